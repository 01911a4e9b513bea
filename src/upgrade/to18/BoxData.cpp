/*
 * Reads a distribution box from its page file, writes it back at once and finds its elements by
 * id. Load takes the header values by position, then three titled sections, and copies one reused
 * record into a list for each record read; it goes on to Save only when all of that has worked.
 * Load appends to the lists and empties none, so it expects a fresh object. The searches run over
 * the lists as they stand and answer with a pointer into a list or with a position.
 */
#include "upgrade/to18/BoxData.h"

#include "settings/ConfigFile.h"

namespace TranslateTo18 {

namespace {

// Positions count from 0 and the first match wins: with the ids 7, 9, 4 a search for 4 gives 2,
// and an id that is not in the list gives -1.
template <typename Element> std::int32_t IndexOfId(const std::list<Element>& list, std::int32_t id) {
    std::int32_t index = 0;
    for (const Element& element : list) {
        if (element.GetId() == id) {
            return index;
        }
        ++index;
    }
    return -1;
}

} // namespace

BoxData::BoxData() : file_(L"Verdeelkast_", L"BoxData") {
    file_.SetQuiet(true);
}

bool BoxData::Load(const std::wstring& projectName, const std::wstring& boxName) {
    if (!file_.SetPage(projectName, boxName)) {
        return false;
    }
    {
        // The block ends before the closing call to Save, so this lock and the reader are gone
        // when Save takes a lock of its own on the same file_.
        PageFileLock lock(file_);
        if (!lock.IsHeld()) {
            return false;
        }
        PageFileReader reader(file_);
        if (!reader.Ok()) {
            return false;
        }
        // The header values by position. The optional place block is known by
        // "Gebouw: " in the fourth line; the search for the first title starts
        // at the header line read last.
        bool lineInHand = false;
        // When no line can be read, next gives an empty text and leaves lineInHand false, so a
        // missing header value becomes empty and does not by itself fail the load.
        auto next = [&]() {
            lineInHand = reader.ReadLine();
            return lineInHand ? KeyLineValue(reader.Line()) : std::wstring();
        };
        boxId_ = next();
        earthed_ = next();
        earthingSection_ = next();
        next();
        // Without a place block the fourth line already belongs to what follows the header. With
        // one, next runs three times more, so the seventh line is the one in hand afterwards.
        if (lineInHand && reader.Line().find(L"Gebouw: ") != std::wstring::npos) {
            building_ = KeyLineValue(reader.Line());
            floor_ = next();
            room_ = next();
            next();
        }
        if (lineInHand) {
            // Put back so that ReadSection sees this line too; otherwise a title standing right
            // here would be missed.
            reader.UnreadLine();
        }

        std::wstring text;
        text.clear();
        if (!reader.ReadSection(L"Beveiligingscomponeneten", text)) {
            return false;
        }
        CProtectObject device;
        if (!reader.ReadRecords(
                text, [&](std::wstring_view& rest) { device.ReadLine(rest); },
                [&] { protectionDevices_.push_back(device); })) {
            return false;
        }
        text.clear();
        if (!reader.ReadSection(L"Overige Componenten", text)) {
            return false;
        }
        ExternalElement component;
        if (!reader.ReadRecords(
                text, [&](std::wstring_view& rest) { component.ReadBoxLine(rest, false); },
                [&] { otherComponents_.push_back(component); })) {
            return false;
        }
        text.clear();
        if (!reader.ReadSection(L"Schakelaars", text)) {
            return false;
        }
        Switch boxSwitch;
        if (!reader.ReadRecords(
                text, [&](std::wstring_view& rest) { boxSwitch.ReadLine(rest); },
                [&] { switches_.push_back(boxSwitch); })) {
            return false;
        }
    }
    // The box is written in the new layout before the repairs run.
    return Save();
}

bool BoxData::Save() {
    // Declared before the writer and so destroyed after it: the lock still holds while the commit
    // runs.
    PageFileLock lock(file_);
    if (!lock.IsHeld()) {
        return false;
    }
    PageFileWriter writer(file_);
    writer.WriteHeaderLine(L"Id:", boxId_);
    writer.WriteHeaderLine(L"Geaard:", earthed_);
    writer.WriteHeaderLine(L"Sectie Aardingskabel:", earthingSection_);
    writer.WriteHeaderLine(L"Gebouw:", building_);
    writer.WriteHeaderLine(L"Verdiep:", floor_);
    writer.WriteHeaderLine(L"Lokaal:", room_);
    writer.WriteLine({});
    writer.WriteSection(L"Beveiligingscomponeneten", PageFileWriter::RecordsOf(protectionDevices_));
    writer.WriteSection(L"Overige Componenten", PageFileWriter::RecordsOf(otherComponents_));
    writer.WriteSection(L"Schakelaars", PageFileWriter::RecordsOf(switches_));
    return writer.Commit();
}

// The pointer goes into a std::list, so it outlives the adding or removing of other elements and
// ends only with its own element or the box.
CSituatieschemaObject* BoxData::GetElementById(std::int32_t id) {
    for (Switch& boxSwitch : switches_) {
        if (boxSwitch.GetId() == id) {
            return &boxSwitch;
        }
    }
    for (CProtectObject& device : protectionDevices_) {
        if (device.GetId() == id) {
            return &device;
        }
    }
    if (id == -1) {
        return nullptr;
    }
    for (ExternalElement& component : otherComponents_) {
        if (component.GetId() == id || component.GetContact().GetId() == id) {
            return &component;
        }
    }
    return nullptr;
}

std::int32_t BoxData::FindProtectionDeviceById(std::int32_t id) const {
    return IndexOfId(protectionDevices_, id);
}

// A component answers to two ids with one position: if the first has id 5 and its contact id 6,
// both 5 and 6 give 0.
std::int32_t BoxData::FindOtherComponentById(std::int32_t id) const {
    if (id == -1) {
        return -1;
    }
    std::int32_t index = 0;
    for (const ExternalElement& component : otherComponents_) {
        if (component.GetId() == id || component.GetContact().GetId() == id) {
            return index;
        }
        ++index;
    }
    return -1;
}

std::int32_t BoxData::FindSwitchById(std::int32_t id) const {
    return IndexOfId(switches_, id);
}

} // namespace TranslateTo18
