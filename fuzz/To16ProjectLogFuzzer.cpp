// "ProjectData.log" in the data step to version 16: any bytes as the file of
// a project without pages. The step succeeds without a box, keeps every byte
// of the file and adds the short-circuit key only when no line holds it; a
// second run changes nothing.
#include "To16FuzzSupport.h"

#include "upgrade/UpgradeStep.h"
#include "upgrade/to16/ProjectTranslator.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

bool RunStep() {
    UpgradeStepContext context;
    context.projectName = kFuzzProject;
    context.folder = FuzzProjectFolder();
    context.language = L"NL";
    return TranslateTo16::RunUpgradeStep(context);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    to16_fuzz::RecordingUi ui;
    to16_fuzz::ClearProject();
    const std::filesystem::path file = FuzzProjectFolder() / "ProjectData.log";
    const std::string input(reinterpret_cast<const char*>(data), size);
    QV_FUZZ_CHECK(platform::WriteFileBytes(file, input));

    QV_FUZZ_CHECK(RunStep());
    const std::string after = to16_fuzz::Bytes(file);
    const bool hadKey = input.find("Kortsluitstroom In A: ") != std::string::npos;
    if (hadKey) {
        QV_FUZZ_CHECK(after == input);
    } else {
        QV_FUZZ_CHECK(after.compare(0, input.size(), input) == 0);
        QV_FUZZ_CHECK(after.size() >= 25 && after.compare(after.size() - 25, 25, "Kortsluitstroom In A: 0\r\n") == 0);
    }
    QV_FUZZ_CHECK(RunStep());
    QV_FUZZ_CHECK(to16_fuzz::Bytes(file) == after);
    QV_FUZZ_CHECK(ui.shown.empty());
    return 0;
}
