// The version-13 floor-plan page of the data step to version 16: any bytes
// as a plan file. Loading shows nothing and leaves the file as it was when
// it fails; a plan that loads is written in the version-16 layout, which the
// step's reader takes again into as many elements, and which a second round
// writes the same (after the calibration length settled on single precision).
#include "To16FuzzSupport.h"

#include "upgrade/to16/FloorplanData.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

std::vector<std::size_t> Counts(const TranslateTo16::FloorplanData& plan) {
    return {static_cast<std::size_t>(plan.GetWalls().GetCount()), plan.GetDoors().size(), plan.GetObstructions().size(),
            plan.GetTexts().size()};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    to16_fuzz::RecordingUi ui;
    const std::filesystem::path file = FuzzProjectFolder() / "Grondplan_F.txt";
    const std::string input(reinterpret_cast<const char*>(data), size);
    QV_FUZZ_CHECK(platform::WriteFileBytes(file, input));

    TranslateTo16::FloorplanData plan;
    const bool loaded = plan.Load(kFuzzProject, L"F", 0);
    QV_FUZZ_CHECK(ui.shown.empty());
    if (!loaded) {
        QV_FUZZ_CHECK(to16_fuzz::Bytes(file) == input);
        return 0;
    }
    QV_FUZZ_CHECK(plan.Save());
    TranslateTo16::FloorplanData again;
    QV_FUZZ_CHECK(again.Load(kFuzzProject, L"F", 0));
    QV_FUZZ_CHECK(Counts(again) == Counts(plan));
    QV_FUZZ_CHECK(again.Save());
    const std::string second = to16_fuzz::Bytes(file);
    TranslateTo16::FloorplanData third;
    QV_FUZZ_CHECK(third.Load(kFuzzProject, L"F", 0) && third.Save());
    QV_FUZZ_CHECK(to16_fuzz::Bytes(file) == second);
    QV_FUZZ_CHECK(ui.shown.empty());
    return 0;
}
