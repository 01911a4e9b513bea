// The page files of the data upgrade to version 13: any bytes as a
// version-11 floor plan, situation plan, distribution box and
// home-automation panel, each loaded by the step's container. A load ends
// and shows nothing (the step shows its one box); one that fails leaves the
// file as it was, and one that succeeds saves a file the next step can find
// its sections in. A situation page's load leaves the file as it was but for
// an added empty "Omvormer" section.
#include "FuzzCheck.h"
#include "FuzzProject.h"

#include "platform/TextFile.h"
#include "project/ProjectData.h"
#include "project/UserNotices.h"
#include "upgrade/to13/BoxData.h"
#include "upgrade/to13/FloorplanData.h"
#include "upgrade/to13/SELVData.h"
#include "upgrade/to13/SituatieSchemaData.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>

namespace {

using namespace TranslateTo12Data;

std::string Bytes(const std::filesystem::path& path) {
    return platform::ReadFileBytes(path).value_or(std::string("\x01missing"));
}

// Writes the input as the page file, loads it, and checks what a failed load left.
template <typename Load> bool LoadAs(const std::string& file, const std::string& input, Load load) {
    const std::filesystem::path path = FuzzProjectFolder() / file;
    QV_FUZZ_CHECK(platform::WriteFileBytes(path, input));
    const bool loaded = load();
    if (!loaded) {
        QV_FUZZ_CHECK(Bytes(path) == input);
    }
    return loaded;
}

bool Holds(const std::string& bytes, const std::string& lines) {
    return bytes.find(lines) != std::string::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ResetProjectGlobals();
    NoticeRecorder notices;
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::int32_t counter = 0;

    FloorplanData plan;
    if (LoadAs("Grondplan_F.txt", input, [&] { return plan.Load(kFuzzProject, L"F", 0, counter); })) {
        QV_FUZZ_CHECK(plan.Save());
        const std::string saved = Bytes(FuzzProjectFolder() / "Grondplan_F.txt");
        QV_FUZZ_CHECK(saved.rfind("Background Set:      ", 0) == 0);
        QV_FUZZ_CHECK(Holds(saved, "\r\nTekst\r\n=====\r\n"));
    }

    SituatieSchemaData page;
    if (LoadAs("Situatieschema_F.txt", input, [&] { return page.Load(kFuzzProject, L"F", counter); })) {
        const std::string loaded = Bytes(FuzzProjectFolder() / "Situatieschema_F.txt");
        QV_FUZZ_CHECK(page.omvormerSeen ? loaded == input : Holds(loaded, "Omvormer\r\n========\r\n\r\n\r\n"));
        QV_FUZZ_CHECK(page.Save());
        QV_FUZZ_CHECK(Holds(Bytes(FuzzProjectFolder() / "Situatieschema_F.txt"), "Solar Panel\r\n===========\r\n"));
    }

    BoxData box;
    if (LoadAs("Verdeelkast_F.txt", input, [&] { return box.Load(kFuzzProject, L"F", counter); })) {
        QV_FUZZ_CHECK(Bytes(FuzzProjectFolder() / "Verdeelkast_F.txt").rfind("Id:      ", 0) == 0);
        for (const ExternalElement& component : box.components) {
            QV_FUZZ_CHECK(component.Contact.elementId == component.elementId + 1 ||
                          component.elementId == std::numeric_limits<std::int32_t>::max());
        }
    }

    SELVData panel;
    if (LoadAs("SELV_F.txt", input, [&] { return panel.Load(kFuzzProject, L"F", counter); })) {
        QV_FUZZ_CHECK(panel.Save());
    }
    QV_FUZZ_CHECK(notices.notices.empty());
    return 0;
}
