// The whole step to data version 26 on a fuzzed project: the input, split
// at its NUL bytes, gives a box file, a situation page, a home-automation
// page, a plan and the accessory page, in that order. The step ends with at
// most its error box and its one protection warning; a project it upgrades
// the program's own pages read back.
#include "To26FuzzSupport.h"

#include "upgrade/to26/TranslateTo26.h"

#include <array>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path& folder = to26_fuzz::CleanProject();
    static constexpr std::array<const char*, 5> kFiles{"Verdeelkast_K.txt", "Situatieschema_K.txt", "SELV_K.txt",
                                                       "Grondplan_K.txt", "AccessoryTemp.txt"};
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::size_t start = 0;
    for (const char* name : kFiles) {
        if (start > input.size()) {
            break;
        }
        const std::size_t end = std::min(input.find('\0', start), input.size());
        QV_FUZZ_CHECK(platform::WriteFileBytes(folder / name, input.substr(start, end - start)));
        start = end + 1;
    }
    to26_fuzz::CountingUi ui;
    UpgradeStepContext context = to26_fuzz::FuzzContext();
    const bool upgraded = TranslateTo26::RunUpgradeStep(context);
    QV_FUZZ_CHECK(ui.boxes <= (upgraded ? 1 : 2));
    if (upgraded) {
        to26_fuzz::ExpectTheProgramReadsTheProject();
    }
    return 0;
}
