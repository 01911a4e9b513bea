// The page files of the data upgrade to version 18: any bytes as a version-16
// floor plan, situation plan and distribution box, and as a version-13
// home-automation panel, each loaded by the step's container. A load ends; one
// that fails leaves the file as it was, and one that succeeds saves. A floor
// plan keeps its layout, so its saved file loads again into the same bytes.
#include "FuzzCheck.h"
#include "FuzzProject.h"

#include "platform/TextFile.h"
#include "upgrade/to18/BoxData.h"
#include "upgrade/to18/FloorplanData.h"
#include "upgrade/to18/SELVData.h"
#include "upgrade/to18/SituatieSchemaData.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace {

using namespace TranslateTo18;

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);

    FloorplanData plan;
    if (LoadAs("Grondplan_F.txt", input, [&] { return plan.Load(kFuzzProject, L"F", 0); })) {
        QV_FUZZ_CHECK(plan.Save());
        const std::string saved = Bytes(FuzzProjectFolder() / "Grondplan_F.txt");
        FloorplanData again;
        QV_FUZZ_CHECK(again.Load(kFuzzProject, L"F", 0));
        QV_FUZZ_CHECK(again.Save());
        QV_FUZZ_CHECK(Bytes(FuzzProjectFolder() / "Grondplan_F.txt") == saved);
    }

    SituatieSchemaData page;
    if (LoadAs("Situatieschema_F.txt", input, [&] { return page.Load(kFuzzProject, L"F", false); })) {
        QV_FUZZ_CHECK(page.Save());
        for (const Omvormer& inverter : page.Inverters()) {
            QV_FUZZ_CHECK(inverter.StringsEnded());
        }
    }

    BoxData box;
    if (LoadAs("Verdeelkast_F.txt", input, [&] { return box.Load(kFuzzProject, L"F"); })) {
        QV_FUZZ_CHECK(box.Save());
        for (const ExternalElement& component : box.OtherComponents()) {
            QV_FUZZ_CHECK(box.GetElementById(component.GetContact().GetId()) != nullptr ||
                          component.GetContact().GetId() == -1);
        }
    }

    SELVData panel;
    if (LoadAs("SELV_F.txt", input, [&] { return panel.Load(kFuzzProject, L"F"); })) {
        QV_FUZZ_CHECK(panel.Save());
    }
    return 0;
}
