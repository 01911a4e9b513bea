// The whole data step to version 16 over a project whose page files come
// from the input: its parts, split at zero bytes, become a plan, a situation
// page, a box and "ProjectData.log", beside a home-automation page. The step
// either succeeds without a box and with the short-circuit key in the log,
// or fails with the one upgrade-failure box; the home-automation page is
// never touched.
#include "To16FuzzSupport.h"

#include "upgrade/UpgradeChain.h"
#include "upgrade/UpgradeStep.h"
#include "upgrade/to16/ProjectTranslator.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    to16_fuzz::RecordingUi ui;
    to16_fuzz::ClearProject();
    const std::string input(reinterpret_cast<const char*>(data), size);
    const char* const names[] = {"Grondplan_P.txt", "Situatieschema_S.txt", "Verdeelkast_K.txt", "ProjectData.log"};
    std::size_t start = 0;
    for (const char* name : names) {
        if (start > input.size()) {
            break;
        }
        const std::size_t end = std::min(input.find('\0', start), input.size());
        QV_FUZZ_CHECK(platform::WriteFileBytes(FuzzProjectFolder() / name, input.substr(start, end - start)));
        start = end + 1;
    }
    const std::string selv = "SELV Componeneten\r\n=================\r\n\r\n\r\n\r\n";
    QV_FUZZ_CHECK(platform::WriteFileBytes(FuzzProjectFolder() / "SELV_D.txt", selv));

    UpgradeStepContext context;
    context.projectName = kFuzzProject;
    context.folder = FuzzProjectFolder();
    context.language = L"NL";
    const bool upgraded = TranslateTo16::RunUpgradeStep(context);
    if (upgraded) {
        QV_FUZZ_CHECK(ui.shown.empty());
        QV_FUZZ_CHECK(to16_fuzz::Bytes(FuzzProjectFolder() / "ProjectData.log").find("Kortsluitstroom In A: ") !=
                      std::string::npos);
    } else {
        QV_FUZZ_CHECK(ui.shown.size() == 1 && ui.shown.front() == L"Quorvantelix|" + UpgradeFailureText(L"NL"));
    }
    QV_FUZZ_CHECK(to16_fuzz::Bytes(FuzzProjectFolder() / "SELV_D.txt") == selv);
    return 0;
}
