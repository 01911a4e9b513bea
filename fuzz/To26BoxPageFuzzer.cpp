// The step-26 box page: any bytes as a "Verdeelkast_" file of a version-21
// project. Loading ends, and a file it cannot read stays as it was; a box it
// reads it writes at once in the current layout, which the program's own box
// page reads into as many devices, components and switches.
#include "To26FuzzSupport.h"

#include "upgrade/to26/BoxData.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = to26_fuzz::CleanProject() / "Verdeelkast_K.txt";
    const std::string input(reinterpret_cast<const char*>(data), size);
    QV_FUZZ_CHECK(platform::WriteFileBytes(file, input));
    TranslateTo26::BoxData step;
    if (!step.Load(kFuzzProject, L"K")) {
        QV_FUZZ_CHECK(to26_fuzz::Bytes(file) == input);
        return 0;
    }
    for (const TranslateTo26::ExternalElement& component : step.OtherComponents()) {
        step.GetElementById(component.Contact().GetId());
    }
    to26_fuzz::ExpectTheProgramReadsTheProject();
    BoxData box;
    QV_FUZZ_CHECK(box.Load(kFuzzProject, L"K", L""));
    QV_FUZZ_CHECK(box.ProtectionDevices().size() == step.ProtectionDevices().size());
    QV_FUZZ_CHECK(box.OtherComponents().size() == step.OtherComponents().size());
    QV_FUZZ_CHECK(box.Switches().size() == step.Switches().size());
    return 0;
}
