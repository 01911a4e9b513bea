// The version-13 box file of the data step to version 16: any bytes as a box
// file. Loading shows nothing and, when it fails, leaves the file as it was;
// a box that loads has written its six header lines and three sections, one
// line per element. The partial sort and the renaming then run over its
// devices and keep every device, found again by its id.
#include "To16FuzzSupport.h"

#include "upgrade/to16/BoxData.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

std::vector<std::int32_t> SortedIds(const TranslateTo16::BoxData& box) {
    std::vector<std::int32_t> ids;
    for (const TranslateTo16::CProtectObject& device : box.ProtectionDevices()) {
        ids.push_back(device.GetId());
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    to16_fuzz::RecordingUi ui;
    const std::filesystem::path file = FuzzProjectFolder() / "Verdeelkast_K.txt";
    const std::string input(reinterpret_cast<const char*>(data), size);
    QV_FUZZ_CHECK(platform::WriteFileBytes(file, input));

    TranslateTo16::BoxData box;
    const bool loaded = box.Load(kFuzzProject, L"K");
    QV_FUZZ_CHECK(ui.shown.empty());
    if (!loaded) {
        QV_FUZZ_CHECK(to16_fuzz::Bytes(file) == input);
        return 0;
    }
    const std::vector<std::string> lines = to16_fuzz::LinesOf(to16_fuzz::Bytes(file));
    QV_FUZZ_CHECK(lines.size() > 7);
    const char* const keys[] = {"Id:      ",     "Geaard:      ",  "Sectie Aardingskabel:      ",
                                "Gebouw:      ", "Verdiep:      ", "Lokaal:      "};
    for (std::size_t i = 0; i < 6; ++i) {
        QV_FUZZ_CHECK(lines[i].rfind(keys[i], 0) == 0);
    }
    QV_FUZZ_CHECK(lines[6].empty());
    std::size_t at = 7;
    at = to16_fuzz::CheckSection(lines, at, "Beveiligingscomponeneten", box.ProtectionDevices().size());
    at = to16_fuzz::CheckSection(lines, at, "Overige Componenten", box.OtherComponents().size());
    at = to16_fuzz::CheckSection(lines, at, "Schakelaars", box.Switches().size());
    QV_FUZZ_CHECK(at == lines.size());

    const std::vector<std::int32_t> ids = SortedIds(box);
    box.SortProtectionDevices();
    QV_FUZZ_CHECK(SortedIds(box) == ids);
    for (std::size_t i = 0; i < box.ProtectionDevices().size() && i < 8; ++i) {
        auto& device = *std::next(box.ProtectionDevices().begin(), static_cast<std::ptrdiff_t>(i));
        const std::int32_t id = device.GetId();
        const std::wstring name = device.GetCircuitName() + L"1";
        TranslateTo16::CProtectObject& renamed = box.RenameProtection(device, name);
        QV_FUZZ_CHECK(renamed.GetId() == id);
        box.IsProtectionNameFree(renamed.GetShortName());
    }
    QV_FUZZ_CHECK(SortedIds(box) == ids);
    QV_FUZZ_CHECK(box.Save());
    QV_FUZZ_CHECK(ui.shown.empty());
    return 0;
}
