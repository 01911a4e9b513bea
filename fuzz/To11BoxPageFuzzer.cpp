// The pre-11 box file of the step to 11: any bytes as a box's file in a
// project folder. Loading (which writes the version-11 file at once) ends,
// shows nothing and leaves the file as it was when it fails; saving a box
// that loaded writes the same bytes again. The box's look-ups and link
// operations then run over whatever was read.
#include "FuzzCheck.h"
#include "FuzzProject.h"

#include "platform/TextFile.h"
#include "project/ProjectData.h"
#include "project/UserNotices.h"
#include "upgrade/to11/BoxData.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

std::string Bytes(const std::filesystem::path& path) {
    return platform::ReadFileBytes(path).value_or(std::string("\x01missing"));
}

void UseBox(TranslateTo11Data::BoxData& box) {
    std::int32_t count = 1;
    for (std::int32_t kind : {641, 800, 813, 798}) {
        box.RaiseSwitchNumber(count, kind);
    }
    std::vector<std::wstring> names;
    for (const TranslateTo11Data::CProtectObject& device : box.devices) {
        names.push_back(device.name);
        box.CountElementsSuppliedBy(device.supply, count);
    }
    std::vector<std::wstring> links;
    for (const TranslateTo11Data::ExternalElement& component : box.components) {
        names.push_back(component.name);
        links.push_back(component.links);
    }
    for (const std::wstring& name : names) {
        box.FindComponentByReference(name);
        box.FindElementByName(name);
        box.FindSwitch(name);
        box.ClearReferencesTo(name);
    }
    for (const std::wstring& text : links) {
        box.CountSwitchingLinksTo(text, count);
        box.RebuildSwitchingLinks(text + L"1_", L"1", text, false);
        box.RenameLinks(L"", text, 1);
        box.UpdateSwitchLinks(L"1", false);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ResetProjectGlobals();
    NoticeRecorder notices;
    const std::filesystem::path file = FuzzProjectFolder() / "Verdeelkast_K.txt";
    const std::string input(reinterpret_cast<const char*>(data), size);
    QV_FUZZ_CHECK(platform::WriteFileBytes(file, input));

    TranslateTo11Data::BoxData box;
    std::int32_t counter = 0;
    std::wstring id;
    const bool loaded = box.Load(kFuzzProject, L"K", id, counter);
    QV_FUZZ_CHECK(notices.notices.empty());
    if (!loaded) {
        QV_FUZZ_CHECK(Bytes(file) == input);
        UseBox(box);
        return 0;
    }
    QV_FUZZ_CHECK(id == box.boxId);
    const std::string saved = Bytes(file);
    QV_FUZZ_CHECK(box.Save());
    QV_FUZZ_CHECK(Bytes(file) == saved);
    UseBox(box);
    QV_FUZZ_CHECK(notices.notices.empty());
    return 0;
}
