// The step-26 home-automation page: any bytes as a "SELV_" file of a
// version-21 project. Loading ends and writes nothing; a page it reads it
// saves in the current layout, which the program's own page reads into as
// many modules and supplies.
#include "To26FuzzSupport.h"

#include "upgrade/to26/SELVData.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = to26_fuzz::CleanProject() / "SELV_K.txt";
    const std::string input(reinterpret_cast<const char*>(data), size);
    QV_FUZZ_CHECK(platform::WriteFileBytes(file, input));
    TranslateTo26::SELVData step;
    const bool loaded = step.Load(kFuzzProject, L"K");
    QV_FUZZ_CHECK(to26_fuzz::Bytes(file) == input);
    if (!loaded) {
        return 0;
    }
    for (const TranslateTo26::SELVElement& module : step.Modules()) {
        module.GetChannelNumber();
    }
    QV_FUZZ_CHECK(step.Save());
    to26_fuzz::ExpectTheProgramReadsTheProject();
    SELVData page;
    QV_FUZZ_CHECK(page.Load(kFuzzProject, L"K"));
    QV_FUZZ_CHECK(page.Modules().size() == step.Modules().size());
    QV_FUZZ_CHECK(page.Supplies().size() == step.Supplies().size());
    return 0;
}
