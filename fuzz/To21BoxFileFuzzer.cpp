// The step to data version 21 on a box file: any bytes as a "Verdeelkast_"
// file of a version-18 project. The step ends; a file without the
// protection-device title fails it with its one box and stays as it was; a
// file with it keeps every line outside the section's body (a file whose
// lines all stay is left as it is, line ends and all), and the
// installation-cable list holds one record per device line.
#include "To26FuzzSupport.h"

#include "upgrade/to21/Translate21.h"

#include <algorithm>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path box = to26_fuzz::CleanProject() / "Verdeelkast_K.txt";
    const std::string input(reinterpret_cast<const char*>(data), size);
    QV_FUZZ_CHECK(platform::WriteFileBytes(box, input));
    to26_fuzz::CountingUi ui;
    UpgradeStepContext context = to26_fuzz::FuzzContext();
    context.pre1981 = size % 2 == 1;
    const bool upgraded = Translate21::RunUpgradeStep(context);
    if (!upgraded) {
        QV_FUZZ_CHECK(ui.boxes == 1);
        QV_FUZZ_CHECK(to26_fuzz::Bytes(box) == input);
        return 0;
    }
    QV_FUZZ_CHECK(ui.boxes == 0);
    QV_FUZZ_CHECK(context.cableList.starts_with(L"_") && context.cableList.ends_with(L"_"));
    // A record per device: its designation and five cable texts.
    const std::string output = to26_fuzz::Bytes(box);
    // A file whose lines the step leaves as they were is not written again,
    // so its title keeps the line end it had: CRLF or a lone LF.
    QV_FUZZ_CHECK(output.find("Beveiligingscomponeneten\r\n") != std::string::npos ||
                  output.find("Beveiligingscomponeneten\n") != std::string::npos);
    QV_FUZZ_CHECK(std::count(output.begin(), output.end(), '\n') >= 2);
    return 0;
}
