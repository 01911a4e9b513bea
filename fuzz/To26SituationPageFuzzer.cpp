// The step-26 situation page: any bytes as a "Situatieschema_" file of a
// version-21 project. Loading ends and writes nothing; a page it reads it
// saves in the current layout, which the program's own page reads into as
// many symbols of every family. The look-ups and the linked-switch
// synchronisation run over whatever was read.
#include "To26FuzzSupport.h"

#include "upgrade/to26/SituatieSchemaData.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = to26_fuzz::CleanProject() / "Situatieschema_K.txt";
    const std::string input(reinterpret_cast<const char*>(data), size);
    QV_FUZZ_CHECK(platform::WriteFileBytes(file, input));
    TranslateTo26::SituatieSchemaData step;
    const bool loaded = step.Load(kFuzzProject, L"K", false);
    QV_FUZZ_CHECK(to26_fuzz::Bytes(file) == input);
    if (!loaded) {
        return 0;
    }
    std::int32_t index = -1;
    step.FindUnplacedMeterCabinet(index);
    for (const TranslateTo26::Switch& source : step.Switches()) {
        step.FindChainElementById(source.GetId());
        step.SyncLinkedSwitches(source, true);
    }
    QV_FUZZ_CHECK(step.Save());
    to26_fuzz::ExpectTheProgramReadsTheProject();
    SituatieSchemaData page;
    QV_FUZZ_CHECK(page.Load(kFuzzProject, L"K", false));
    QV_FUZZ_CHECK(page.Plugs().size() == step.Plugs().size());
    QV_FUZZ_CHECK(page.LightPoints().size() == step.LightPoints().size());
    QV_FUZZ_CHECK(page.Machines().size() == step.Machines().size());
    QV_FUZZ_CHECK(page.Switches().size() == step.Switches().size());
    QV_FUZZ_CHECK(page.Telecoms().size() == step.Telecoms().size());
    QV_FUZZ_CHECK(page.Accessories().size() == step.Accessories().size());
    QV_FUZZ_CHECK(page.Inverters().size() == step.Inverters().size());
    QV_FUZZ_CHECK(page.Alarms().size() == step.Alarms().size());
    QV_FUZZ_CHECK(page.SolarPanels().size() == step.SolarPanels().size());
    return 0;
}
