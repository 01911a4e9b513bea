// The version-13 situation-plan page of the data step to version 16: any
// bytes as a page file. Loading shows nothing and leaves the file as it was
// when it fails; a page that loads is written as the nine sections of the
// version-16 frame, one line per element, with an empty "Solar Panel".
#include "To16FuzzSupport.h"

#include "upgrade/to16/SituatieSchemaData.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    to16_fuzz::RecordingUi ui;
    const std::filesystem::path file = FuzzProjectFolder() / "Situatieschema_S.txt";
    const std::string input(reinterpret_cast<const char*>(data), size);
    QV_FUZZ_CHECK(platform::WriteFileBytes(file, input));

    TranslateTo16::SituatieSchemaData page;
    const bool loaded = page.Load(kFuzzProject, L"S", false);
    QV_FUZZ_CHECK(ui.shown.empty());
    if (!loaded) {
        QV_FUZZ_CHECK(to16_fuzz::Bytes(file) == input);
        return 0;
    }
    QV_FUZZ_CHECK(page.Save());
    const std::vector<std::string> lines = to16_fuzz::LinesOf(to16_fuzz::Bytes(file));
    std::size_t at = 0;
    at = to16_fuzz::CheckSection(lines, at, "Contactdoos", page.GetPlugs().size());
    at = to16_fuzz::CheckSection(lines, at, "Verlichting", page.GetLightPoints().size());
    at = to16_fuzz::CheckSection(lines, at, "Machines", page.GetMachines().size());
    at = to16_fuzz::CheckSection(lines, at, "Schakelaar", page.GetSwitches().size());
    at = to16_fuzz::CheckSection(lines, at, "Telecom", page.GetTelecoms().size());
    at = to16_fuzz::CheckSection(lines, at, "Overig", page.GetAccessories().size());
    at = to16_fuzz::CheckSection(lines, at, "Fire Alarm", page.GetAlarms().size());
    at = to16_fuzz::CheckSection(lines, at, "Omvormer", page.GetInverters().size());
    QV_FUZZ_CHECK(lines.size() == at + 4);
    QV_FUZZ_CHECK(lines[at] == "Solar Panel" && lines[at + 1] == "===========" && lines[at + 2].empty() &&
                  lines[at + 3].empty());
    QV_FUZZ_CHECK(ui.shown.empty());
    return 0;
}
