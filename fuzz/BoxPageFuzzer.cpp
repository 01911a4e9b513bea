// The distribution-box page file: any bytes as a box's page file in a project
// folder. Loading ends, with the read error as the only notice a damaged
// record gives, and leaves the file as it was when it fails; a box that loads
// saves a file that loads again into the same header and components and saves
// the same bytes (the switches' geometry aside). The names, lookups, choice
// lists and hit tests then run over whatever was read.
#include "FuzzCheck.h"
#include "FuzzProject.h"

#include "model/UndoManager.h"
#include "pages/BoxData.h"
#include "platform/Cp1252.h"
#include "platform/TextFile.h"
#include "project/ProjectData.h"
#include "project/UserNotices.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The page file every input is written to.
const std::filesystem::path& PageFilePath() {
    static const std::filesystem::path path = FuzzProjectFolder() / "Verdeelkast_K.txt";
    return path;
}

// The header texts and the ids of every list in order: what a load and a save must keep.
std::vector<std::wstring> State(const BoxData& box) {
    std::vector<std::wstring> state{box.GetIdentification(), box.GetEarthed(), box.GetEarthCableSection(),
                                    box.GetBuilding(),       box.GetFloor(),   box.GetRoom()};
    auto add = [&](const auto& list) {
        std::wstring ids;
        for (const auto& e : list) {
            ids += std::to_wstring(e.GetId()) + L",";
        }
        state.push_back(ids);
    };
    add(box.ProtectionDevices());
    add(box.OtherComponents());
    add(box.Switches());
    for (const ExternalElement& c : box.OtherComponents()) {
        state.push_back(std::to_wstring(c.GetContact().GetId()));
    }
    return state;
}

std::string Bytes(const std::filesystem::path& path) {
    return platform::ReadFileBytes(path).value_or(std::string("\x01missing"));
}

// The bytes with every line ended by CR LF, as a save writes them.
std::string WithCrLf(const std::string& bytes) {
    std::string text;
    platform::TextLineReader lines(bytes, true);
    std::wstring line;
    while (lines.ReadLine(line)) {
        text += platform::EncodeCp1252(line) + "\r\n";
    }
    return text;
}

// Walks the box's operations over what was read.
void UseBox(BoxData& box) {
    std::int32_t index = -1;
    for (platform::Point point : {platform::Point{100, 100}, platform::Point{0, 0}, platform::Point{-1, -1}}) {
        box.HitTest(point, index);
        box.FindComponentAtDiagramPoint(point, L"Blad1", index);
    }
    std::vector<CQuorvantelixDraw*> found;
    box.CollectInRect(found, {-100000, -100000, 100000, 100000});
    std::wstring text;
    for (const CProtectObject& d : box.ProtectionDevices()) {
        box.GetElementById(d.GetId());
        box.GetProtectionDeviceByDesignation(d.GetCircuitName());
        box.IsDeviceNameFree(d.GetShortName(false));
        box.IsCircuitNameFree(d.GetShortName(false));
        box.RaiseCircuitCounter(d.GetCircuitName() + L"7");
        text = d.GetCircuitName();
        box.GetDesignationsAfter(text);
        box.IsModuleBoundary(d.GetDesignName(), d.GetDesignRow(), d.GetDesignColumn(), -1);
        box.FindComponentAtDesignPosition(d.GetDesignName(), d.GetDesignRow(), d.GetDesignColumn());
        box.FindComponentAtDesignPoint(d.GetDesignName(), {500, 500}, 20.0, 60.0, {0, 0});
    }
    for (const ExternalElement& c : box.OtherComponents()) {
        box.FindOtherComponentById(c.GetContact().GetId());
        box.FindComponentByDesignation(c.GetCircuitName());
        box.IsInJunctionPath(c.GetIdPrefix());
        box.ListOtherComponentsOfKind(c.GetKindId(), text, 230, -1, false);
    }
    for (const Switch& s : box.Switches()) {
        box.NextSwitchLabelNumber(s.GetKindId());
        box.CanAddSwitchType(s.GetLabel(), s.GetTypeName());
        box.FindElementById(s.GetId());
        box.GetSwitchByLabel(s.GetLabel());
    }
    for (std::int32_t kind : {431, -4, 635, -5, 641, 540}) {
        for (std::int32_t at : {-1, 0, 1, 1000}) {
            box.GetComponentByKindAndIndex(kind, at);
        }
    }
    box.GetNextCircuitName(false);
    box.GetNextCircuitName(true);
    box.ListCircuitDesignations(text);
    box.ResolveBoxName(box.GetIdentification());
    for (std::int32_t family : {0, 1, 2}) {
        box.ListUnplacedComponents(text, family);
    }
    box.ListUpstreamDeviceChoices(text, true, -1, true);
    box.ListDevicesFedBy(false, 1, text);
    box.ListSwitchedSupplies(text);
    box.ListSwitchesForLinking(3, text, 230, false);
    box.ListInternalDimmerSwitches(text);
    box.CollectParallelTexts(text, -1, 2);
    box.ListOtherComponentChoices(4, text, -1, true, L"K:A");
    box.RaiseCircuitCountersFromComponents();
    box.RenumberAfterCircuitRemoval(L"K:A", 1);
    box.SortProtectionDevices();
    if (!box.ProtectionDevices().empty()) {
        box.RenameProtectionDevice(&box.ProtectionDevices().back(), L"0", true);
    }
    box.ScaleDiagramPositions(0.5, 2.0);
    box.ClearDiagramPositions();
    box.ClearPhases();
    box.CheckLocation();
    CProtectObject device;
    device.SetKindId(CProtectObject::kCircuitBreaker, false, false);
    box.AddProtectionDevice(device, 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path& file = PageFilePath();
    ResetProjectGlobals();
    UndoManager::DestroyInstance();
    ProjectData().SetFormat(70);
    NoticeRecorder notices;
    const std::string input(reinterpret_cast<const char*>(data), size);
    QV_FUZZ_CHECK(platform::WriteFileBytes(file, input));

    BoxData box;
    const bool loaded = box.Load(kFuzzProject, L"K", L"A");
    QV_FUZZ_CHECK(notices.notices.size() <= 1);
    if (!notices.notices.empty()) {
        const Notice& notice = notices.notices.front();
        QV_FUZZ_CHECK(!loaded && notice.fileError && notice.number == 3 && notice.context == L"BoxData");
    }
    if (!loaded) {
        QV_FUZZ_CHECK(Bytes(file) == input);
        UseBox(box);
        return 0;
    }

    QV_FUZZ_CHECK(box.Save());
    // A file that already held the saved lines is left as it was, with its own line ends.
    const std::string saved = WithCrLf(Bytes(file));
    BoxData again;
    QV_FUZZ_CHECK(again.Load(kFuzzProject, L"K", L"A"));
    QV_FUZZ_CHECK(State(again) == State(box));
    QV_FUZZ_CHECK(again.Save());
    // Byte for byte up to the switches: a switch re-applies its symbol's
    // length on every read, which may move its end point by a unit or two.
    const std::string resaved = WithCrLf(Bytes(file));
    const std::size_t switches = saved.find("\r\nSchakelaars\r\n");
    QV_FUZZ_CHECK(switches != std::string::npos && resaved.compare(0, switches, saved, 0, switches) == 0);
    QV_FUZZ_CHECK(std::count(resaved.begin(), resaved.end(), '\n') == std::count(saved.begin(), saved.end(), '\n'));
    QV_FUZZ_CHECK(notices.notices.empty());
    UseBox(box);
    return 0;
}
