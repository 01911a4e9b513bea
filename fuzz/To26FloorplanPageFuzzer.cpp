// The step-26 plan page: any bytes as a "Grondplan_" file of a version-21
// project. Loading ends and writes nothing; a plan it reads it saves in the
// current layout, which the program's own plan page reads into as many
// fixed constructions and texts.
#include "To26FuzzSupport.h"

#include "upgrade/to26/FloorplanData.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = to26_fuzz::CleanProject() / "Grondplan_K.txt";
    const std::string input(reinterpret_cast<const char*>(data), size);
    QV_FUZZ_CHECK(platform::WriteFileBytes(file, input));
    TranslateTo26::FloorplanData step;
    const bool loaded = step.Load(kFuzzProject, L"K", 0);
    QV_FUZZ_CHECK(to26_fuzz::Bytes(file) == input);
    if (!loaded) {
        return 0;
    }
    QV_FUZZ_CHECK(step.Save());
    to26_fuzz::ExpectTheProgramReadsTheProject();
    FloorplanData plan;
    QV_FUZZ_CHECK(plan.Load(kFuzzProject, L"K", 0));
    QV_FUZZ_CHECK(plan.Obstructions().size() == step.Obstructions().size());
    QV_FUZZ_CHECK(plan.Texts().size() == step.Texts().size());
    return 0;
}
