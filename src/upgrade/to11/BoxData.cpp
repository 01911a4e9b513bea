#include "upgrade/to11/BoxData.h"

#include "settings/ConfigFile.h"
#include "upgrade/to11/PageLines.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace TranslateTo11Data {
namespace {

constexpr wchar_t kDevicesTitle[] = L"Beveiligingscomponeneten";
constexpr wchar_t kComponentsTitle[] = L"Overige Componenten";
constexpr wchar_t kSwitchesTitle[] = L"Schakelaars";
// The older title of the switch section, read as the switch section when it comes first.
constexpr wchar_t kOldSwitchesTitle[] = L"Schakelklokken";
constexpr wchar_t kSwitchesUnderline[] = L"===========";
// The fourth header line holds this when the header has six lines.
constexpr wchar_t kBuildingMark[] = L"Gebouw: ";
constexpr std::int32_t kTimeSwitch = 641;

bool IsTitle(const std::wstring& line, std::wstring_view title) {
    return line == title || (title == kSwitchesTitle && line == kOldSwitchesTitle);
}

// The lines of a page read one after the other; at the end the current line
// is empty and stays so.
class LineCursor {
public:
    explicit LineCursor(PageFileReader& reader) : reader_(reader) {}
    void Next() {
        if (reader_.ReadLine()) {
            current = reader_.Line();
        } else {
            current.clear();
            atEnd = true;
        }
    }
    std::wstring current;
    bool atEnd = false;

private:
    PageFileReader& reader_;
};

// The same over lines held in memory.
class HeldLines {
public:
    explicit HeldLines(const std::vector<std::wstring>& lines) : lines_(lines) {}
    void Next() {
        if (next_ < lines_.size()) {
            current = lines_[next_++];
        } else {
            current.clear();
            atEnd = true;
        }
    }
    // The lines not read yet.
    std::vector<std::wstring>::const_iterator Rest() const { return lines_.begin() + next_; }
    // The index of the current line (the number of lines at the end).
    std::size_t Index() const { return atEnd ? lines_.size() : next_ - 1; }
    std::wstring current;
    bool atEnd = false;

private:
    const std::vector<std::wstring>& lines_;
    std::size_t next_ = 0;
};

// Moves the cursor forward to the title; false when the file ends first.
template <typename Cursor> bool SeekTitle(Cursor& cursor, std::wstring_view title) {
    while (!IsTitle(cursor.current, title)) {
        if (cursor.atEnd) {
            return false;
        }
        cursor.Next();
    }
    return true;
}

} // namespace

bool BoxData::Load(const std::wstring& projectName, const std::wstring& boxName, std::wstring& outBoxId,
                   std::int32_t& counter) {
    file_.SetQuiet(true);
    if (!file_.SetPage(projectName, boxName)) {
        return false;
    }
    {
        PageFileLock lock(file_);
        if (!lock.IsHeld()) {
            return false;
        }
        PageFileReader reader(file_);
        if (!reader.Ok()) {
            return false;
        }
        LineCursor cursor(reader);
        cursor.Next();
        boxId = KeyLineValue(cursor.current);
        cursor.Next();
        earthed = KeyLineValue(cursor.current);
        cursor.Next();
        earthingCableSection = KeyLineValue(cursor.current);
        cursor.Next();
        if (cursor.current.find(kBuildingMark) != std::wstring::npos) {
            building = KeyLineValue(cursor.current);
            cursor.Next();
            floor = KeyLineValue(cursor.current);
            cursor.Next();
            room = KeyLineValue(cursor.current);
            cursor.Next();
        }
        auto section = [&](const wchar_t* title, auto read) {
            std::wstring text;
            if (!SeekTitle(cursor, title)) {
                return false;
            }
            // The underline, then the body up to its empty line.
            cursor.Next();
            cursor.Next();
            while (!cursor.current.empty()) {
                text += cursor.current;
                cursor.Next();
            }
            return read(text);
        };
        // Every element is read by a fresh one: nothing carries over.
        CProtectObject device;
        ExternalElement component;
        Switch part;
        const bool read = section(kDevicesTitle,
                                  [&](const std::wstring& text) {
                                      return reader.ReadRecords(
                                          text,
                                          [&](std::wstring_view& rest) {
                                              device = CProtectObject();
                                              device.ReadLine(rest, counter);
                                          },
                                          [&] { devices.push_back(device); });
                                  }) &&
                          section(kComponentsTitle,
                                  [&](const std::wstring& text) {
                                      return reader.ReadRecords(
                                          text,
                                          [&](std::wstring_view& rest) {
                                              component = ExternalElement();
                                              component.ReadBoxLine(rest, false, counter);
                                          },
                                          [&] { components.push_back(component); });
                                  }) &&
                          section(kSwitchesTitle, [&](const std::wstring& text) {
                              return reader.ReadRecords(
                                  text,
                                  [&](std::wstring_view& rest) {
                                      part = Switch();
                                      part.ReadLine(rest, counter);
                                  },
                                  [&] { switches.push_back(part); });
                          });
        if (!read) {
            return false;
        }
    }
    outBoxId = boxId;
    return Save();
}

bool BoxData::Save() {
    PageFileLock lock(file_);
    if (!lock.IsHeld()) {
        return false;
    }
    PageLines page;
    if (!page.Read(file_)) {
        return false;
    }
    // Rewrites the whole file with one section's body replaced, as the
    // version-11 layout has it: the six header lines, the kept lines, the
    // title (the switch section's always "Schakelaars"), the new body, and
    // the lines from the old body's empty line on. Each section is the one
    // the load read: its title searched for from where the section before
    // it ended, so that a stray title earlier in a damaged file (the old
    // switch title before the devices, say) is kept as it stands rather than
    // taken for the section, whose rewrite would then swallow another's title.
    // Where the next section's search starts: the line after the last body
    // written, in the rewritten lines (their header as long as the old).
    std::size_t searchFrom = 0;
    auto writeSection = [&](const wchar_t* title, const std::wstring& records) {
        HeldLines lines(page.lines);
        for (int i = 0; i < 4; ++i) {
            lines.Next();
        }
        if (lines.current.find(kBuildingMark) != std::wstring::npos) {
            for (int i = 0; i < 3; ++i) {
                lines.Next();
            }
        }
        // The header's empty line gives way to the one written below. The
        // load looks for the devices from that line on, so a title standing
        // there is the section it read and stays.
        if (!IsTitle(lines.current, title)) {
            lines.Next();
        }
        std::vector<std::wstring> kept{
            KeyLine(L"Id:", boxId),
            KeyLine(L"Geaard:", earthed),
            KeyLine(L"Sectie Aardingskabel:", earthingCableSection),
            KeyLine(L"Gebouw:", building),
            KeyLine(L"Verdiep:", floor),
            KeyLine(L"Lokaal:", room),
            L"",
        };
        while (!lines.atEnd && lines.Index() < searchFrom) {
            kept.push_back(lines.current);
            lines.Next();
        }
        while (!IsTitle(lines.current, title)) {
            if (lines.atEnd) {
                return false;
            }
            kept.push_back(lines.current);
            lines.Next();
        }
        const bool switchSection = std::wstring_view(title) == kSwitchesTitle;
        kept.push_back(switchSection ? kSwitchesTitle : lines.current);
        lines.Next();
        if (switchSection) {
            kept.push_back(kSwitchesUnderline);
        } else if (!lines.atEnd) {
            kept.push_back(lines.current);
        }
        const std::vector<std::wstring> body = PageLines::RecordLines(records);
        kept.insert(kept.end(), body.begin(), body.end());
        searchFrom = kept.size();
        // A damaged box whose old body holds a section title would lose
        // that section: the save fails instead.
        do {
            lines.Next();
            if (IsTitle(lines.current, kDevicesTitle) || IsTitle(lines.current, kComponentsTitle) ||
                IsTitle(lines.current, kSwitchesTitle)) {
                return false;
            }
        } while (!lines.atEnd && !lines.current.empty());
        if (!lines.atEnd) {
            kept.push_back(lines.current);
            kept.insert(kept.end(), lines.Rest(), page.lines.cend());
        }
        page.lines = std::move(kept);
        return true;
    };
    return writeSection(kDevicesTitle, PageFileWriter::RecordsOf(devices)) &&
           writeSection(kComponentsTitle, PageFileWriter::RecordsOf(components)) &&
           writeSection(kSwitchesTitle, PageFileWriter::RecordsOf(switches)) && page.Commit(file_);
}

std::wstring BoxData::GetBoxName() const {
    return file_.PageName();
}

ExternalElement* BoxData::FindExternalElement(std::wstring_view name) {
    for (ExternalElement& component : components) {
        if (component.name == name) {
            return &component;
        }
    }
    return nullptr;
}

Switch* BoxData::FindSwitch(std::wstring_view label) {
    for (Switch& part : switches) {
        if (part.label == label) {
            return &part;
        }
    }
    return nullptr;
}

CBoxObject* BoxData::FindElementByName(std::wstring_view name) {
    if (ExternalElement* component = FindExternalElement(name)) {
        return component;
    }
    for (CProtectObject& device : devices) {
        if (device.name == name) {
            return &device;
        }
    }
    return nullptr;
}

CBoxObject* BoxData::FindComponentByReference(std::wstring_view reference) {
    const std::size_t colon = reference.find(L':');
    // A reference without ':' names no box.
    if (colon == std::wstring_view::npos || reference.substr(0, colon) != GetBoxName()) {
        return nullptr;
    }
    for (CProtectObject& device : devices) {
        if (device.name == reference) {
            return &device;
        }
    }
    return FindExternalElement(reference);
}

void BoxData::RaiseSwitchNumber(std::int32_t& counter, std::int32_t kind) const {
    std::wstring_view prefix;
    switch (kind) {
    case 641:
        prefix = L"SK";
        break;
    case 800:
        prefix = L"MS";
        break;
    case 813:
        prefix = L"DIS";
        break;
    default:
        break;
    }
    for (const Switch& part : switches) {
        if (part.kind != kind) {
            continue;
        }
        std::int64_t number = 0;
        const std::wstring_view label = part.label;
        if (!prefix.empty() && label.starts_with(prefix)) {
            const std::wstring_view rest = label.substr(prefix.size());
            if (std::all_of(rest.begin(), rest.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; })) {
                number = NumberValue(rest);
            }
        }
        // A number at the top of the range cannot be raised above.
        counter = static_cast<std::int32_t>(std::min<std::int64_t>(std::max<std::int64_t>(counter, number + 1),
                                                                   std::numeric_limits<std::int32_t>::max()));
    }
}

void BoxData::CountElementsSuppliedBy(std::wstring_view text, std::int32_t& counter) const {
    for (const ExternalElement& component : components) {
        counter += component.IsSuppliedBy(text) ? 1 : 0;
    }
    for (const CProtectObject& device : devices) {
        counter += device.IsSuppliedBy(text) ? 1 : 0;
    }
}

void BoxData::CountSwitchingLinksTo(const std::wstring& text, std::int32_t& counter) const {
    for (const Switch& part : switches) {
        counter += part.IsLinked() && part.links == text ? 1 : 0;
    }
    for (const ExternalElement& component : components) {
        counter += component.IsLinked() && component.links == text ? 1 : 0;
    }
}

void BoxData::UpdateSwitchLinks(std::wstring_view item, bool all) {
    for (Switch& part : switches) {
        if (all || part.links.find(L'_') != std::wstring::npos) {
            part.RemoveLink(part.links, item, true);
        }
    }
    for (ExternalElement& component : components) {
        if (all || component.links.find(L'_') != std::wstring::npos) {
            component.RemoveLink(component.links, item, true);
        }
    }
}

void BoxData::RebuildSwitchingLinks(const std::wstring& newLinks, std::wstring_view item, const std::wstring& oldLinks,
                                    bool linkedOnly) {
    auto rebuild = [&](CSwitchingObject& part) {
        if (linkedOnly && !part.IsLinked()) {
            return;
        }
        if (CSwitchingObject::HasLinkToken(part.links, item, false) || (part.links == oldLinks && !oldLinks.empty())) {
            std::wstring target = newLinks;
            if (part.links != newLinks) {
                CSwitchingObject::MergeLinks(part.links, target);
            }
            part.links = target;
            part.SetLinked(true);
        }
    };
    for (ExternalElement& component : components) {
        rebuild(component);
    }
    for (Switch& part : switches) {
        if (part.kind == kTimeSwitch) {
            rebuild(part);
        }
    }
}

void BoxData::ClearReferencesTo(std::wstring_view name) {
    for (ExternalElement& component : components) {
        if (component.secondReference == name) {
            component.secondReference.clear();
        }
    }
    for (CProtectObject& device : devices) {
        if (device.secondReference == name) {
            device.secondReference.clear();
        }
    }
}

void BoxData::RenameLinks(const std::wstring& newName, const std::wstring& oldName, std::int32_t mode) {
    auto rename = [&](CSwitchingObject& part) {
        if (!part.IsLinked() || part.links != oldName) {
            return;
        }
        if (!newName.empty()) {
            part.links = newName;
        } else if (mode == 1) {
            part.SetLinked(false);
        }
    };
    for (Switch& part : switches) {
        rename(part);
    }
    for (ExternalElement& component : components) {
        rename(component);
    }
}

} // namespace TranslateTo11Data
