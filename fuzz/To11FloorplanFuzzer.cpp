// The pre-11 plan file of the step to 11: any bytes as a plan's page file in
// a project folder. Loading ends, shows nothing (the step shows its one box)
// and changes nothing on disk; a save either fails and changes nothing, or
// succeeds, and saving again writes the same bytes.
#include "FuzzCheck.h"
#include "FuzzProject.h"

#include "platform/TextFile.h"
#include "project/ProjectData.h"
#include "project/UserNotices.h"
#include "upgrade/to11/FloorplanData.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace {

std::string Bytes(const std::filesystem::path& path) {
    return platform::ReadFileBytes(path).value_or(std::string("\x01missing"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ResetProjectGlobals();
    NoticeRecorder notices;
    const std::filesystem::path file = FuzzProjectFolder() / "Grondplan_KabelTrace_P.txt";
    const std::string input(reinterpret_cast<const char*>(data), size);
    QV_FUZZ_CHECK(platform::WriteFileBytes(file, input));

    TranslateTo11Data::FloorplanData plan;
    std::int32_t counter = 0;
    const bool loaded = plan.Load(kFuzzProject, L"P", 1, counter);
    QV_FUZZ_CHECK(notices.notices.empty());
    QV_FUZZ_CHECK(counter >= 0);
    if (!loaded) {
        QV_FUZZ_CHECK(Bytes(file) == input);
        return 0;
    }
    // A damaged page may fail to save; it then stays as it was.
    if (!plan.Save()) {
        QV_FUZZ_CHECK(Bytes(file) == input);
        return 0;
    }
    const std::string saved = Bytes(file);
    QV_FUZZ_CHECK(saved.rfind("Background Set:      ", 0) == 0);
    QV_FUZZ_CHECK(plan.Save());
    QV_FUZZ_CHECK(Bytes(file) == saved);
    QV_FUZZ_CHECK(notices.notices.empty());
    return 0;
}
