/*
 * Loads a distribution box from its version-11 file, saves it at once in the version-13 layout,
 * and answers look-ups by name or link. A load reads the header, then devices, components and
 * switches in file order, numbering them from one counter that runs on through all three. The
 * look-ups hand out pointers into the box's own lists, which are good only while those elements
 * stay in place. Changes made after the load reach the file only through another save.
 */
#include "upgrade/to13/BoxData.h"

#include "settings/ConfigFile.h"

namespace TranslateTo12Data {
namespace {

// The titles serve both reading and writing, so they must match the files letter for letter, the
// spelling of this one included.
constexpr std::wstring_view kDevices = L"Beveiligingscomponeneten";
constexpr std::wstring_view kComponents = L"Overige Componenten";
constexpr std::wstring_view kSwitches = L"Schakelaars";
constexpr std::int32_t kInternalDimmer = 813;

} // namespace

// Accepts a header of three or of six lines. Building, floor and room are set only when the fourth
// line holds "Gebouw: "; saving writes all six in either case.
void BoxData::ReadHeader(PageFileReader& reader) {
    boxId = reader.ReadHeaderValue();
    earthed = reader.ReadHeaderValue();
    earthingCableSection = reader.ReadHeaderValue();
    if (!reader.ReadLine()) {
        return;
    }
    if (reader.Line().find(L"Gebouw: ") == std::wstring::npos) {
        // A header of three lines: the search for the first title starts at the fourth line.
        reader.UnreadLine();
        return;
    }
    building = KeyLineValue(reader.Line());
    floor = reader.ReadHeaderValue();
    room = reader.ReadHeaderValue();
    // The search for the first title starts at the line after the header.
    if (reader.ReadLine()) {
        reader.UnreadLine();
    }
}

// Appends to the three lists without clearing them, so it needs a box whose lists are empty. It
// fits a file only once, as it expects version-11 lines and leaves version-13 ones. On a failure
// while reading, nothing is saved, but elements already read stay in the lists.
bool BoxData::Load(const std::wstring& projectName, const std::wstring& boxName, std::int32_t& counter) {
    file_ = PageFile(L"Verdeelkast_", L"BoxData");
    file_.SetQuiet(true);
    if (!file_.SetPage(projectName, boxName)) {
        return false;
    }
    {
        // The inner block releases this lock and closes the reader before Save takes a lock of its
        // own on the same file.
        PageFileLock lock(file_);
        if (!lock.IsHeld()) {
            return false;
        }
        PageFileReader reader(file_);
        if (!reader.Ok()) {
            return false;
        }
        ReadHeader(reader);
        // Each element is read by a fresh one: nothing carries over from the element before.
        CProtectObject device;
        ExternalElement component;
        Switch element;
        std::wstring text;
        // For each record the first function reads the element and the second stores a copy of it.
        // The sections are read in the order in which Save writes them.
        if (!reader.ReadSection(kDevices, text) || !reader.ReadRecords(
                                                       text,
                                                       [&](std::wstring_view& rest) {
                                                           device = CProtectObject();
                                                           device.ReadLine(rest, counter);
                                                       },
                                                       [&] { devices.push_back(device); })) {
            return false;
        }
        text.clear();
        if (!reader.ReadSection(kComponents, text) || !reader.ReadRecords(
                                                          text,
                                                          [&](std::wstring_view& rest) {
                                                              component = ExternalElement();
                                                              // A box is not a home-automation page, so the flag
                                                              // is false and "Voeding" becomes 540. Each component
                                                              // advances the counter by two, for itself and its
                                                              // contact.
                                                              component.ReadBoxLine(rest, false, counter);
                                                          },
                                                          [&] { components.push_back(component); })) {
            return false;
        }
        text.clear();
        if (!reader.ReadSection(kSwitches, text) || !reader.ReadRecords(
                                                        text,
                                                        [&](std::wstring_view& rest) {
                                                            element = Switch();
                                                            element.ReadLine(rest, counter);
                                                        },
                                                        [&] { switches.push_back(element); })) {
            return false;
        }
    }
    return Save();
}

// Success is known only from the commit, so its result is what the caller gets. The empty line
// after the header separates it from the first section.
bool BoxData::Save() {
    PageFileLock lock(file_);
    if (!lock.IsHeld()) {
        return false;
    }
    PageFileWriter writer(file_);
    writer.WriteHeaderLine(L"Id:", boxId);
    writer.WriteHeaderLine(L"Geaard:", earthed);
    writer.WriteHeaderLine(L"Sectie Aardingskabel:", earthingCableSection);
    writer.WriteHeaderLine(L"Gebouw:", building);
    writer.WriteHeaderLine(L"Verdiep:", floor);
    writer.WriteHeaderLine(L"Lokaal:", room);
    writer.WriteLine({});
    writer.WriteSection(kDevices, PageFileWriter::RecordsOf(devices));
    writer.WriteSection(kComponents, PageFileWriter::RecordsOf(components));
    writer.WriteSection(kSwitches, PageFileWriter::RecordsOf(switches));
    return writer.Commit();
}

// Components win over devices of the same name, and both win over switches. The result is null
// when nothing matches.
CSituatieschemaObject* BoxData::FindElementByName(std::wstring_view name) {
    for (ExternalElement& component : components) {
        if (component.name == name) {
            return &component;
        }
    }
    for (CProtectObject& device : devices) {
        if (device.name == name) {
            return &device;
        }
    }
    // Switches are compared by label, taken from behind the first colon: "K1:Dim 2" looks for "Dim
    // 2", and a name without a colon is used whole. Only switches of kind 813 are considered.
    const std::size_t colon = name.find(L':');
    const std::wstring_view label = colon == std::wstring_view::npos ? name : name.substr(colon + 1);
    for (Switch& element : switches) {
        if (element.kind == kInternalDimmer && element.label == label) {
            return &element;
        }
    }
    return nullptr;
}

// Adds to the list without clearing it, so several calls can gather into one. An empty name adds
// nothing.
void BoxData::CollectSwitchesLinkedTo(std::wstring_view name, std::vector<CSituatieschemaObject*>& list,
                                      std::int32_t selector) {
    if (name.empty()) {
        return;
    }
    // A negative selector takes the switches only, a positive one the components only, and 0 takes
    // both, switches first.
    if (selector <= 0) {
        for (Switch& element : switches) {
            if (element.LinksContain(name)) {
                list.push_back(&element);
            }
        }
    }
    if (selector >= 0) {
        for (ExternalElement& component : components) {
            // The links are tested on the component, but its contact is what goes into the list,
            // since that is the part that switches.
            if (component.LinksContain(name)) {
                list.push_back(&component.Contact);
            }
        }
    }
}

} // namespace TranslateTo12Data
