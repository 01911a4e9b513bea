#include "upgrade/to11/SituatieSchemaData.h"

#include "upgrade/to11/PageLines.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>

namespace TranslateTo11Data {
namespace {

constexpr wchar_t kOthersTitle[] = L"Overig";
constexpr wchar_t kFireAlarmTitle[] = L"Fire Alarm";
constexpr std::int32_t kBlindSwitch = 627;

bool IsSingleOutput(const Switch& part) {
    return part.outputCount == L"1";
}

} // namespace

bool SituatieSchemaData::AddFireAlarmSection() {
    PageLines page;
    if (!page.Read(file_)) {
        return false;
    }
    // A body that runs to the end of the file is closed first, so that its
    // rewrite stops before the new title.
    if (!page.lines.empty() && !page.lines.back().empty()) {
        page.lines.emplace_back();
    }
    page.lines.insert(page.lines.end(), {kFireAlarmTitle, L"==========", L"", L""});
    return page.Commit(file_);
}

bool SituatieSchemaData::Load(const std::wstring& projectName, const std::wstring& pageName, std::int32_t& counter) {
    file_.SetQuiet(true);
    if (!file_.SetPage(projectName, pageName)) {
        return false;
    }
    PageFileLock lock(file_);
    if (!lock.IsHeld()) {
        return false;
    }
    std::optional<PageFileReader> reader(std::in_place, file_);
    if (!reader->Ok()) {
        return false;
    }
    Plug plug;
    LightPoint lightPoint;
    Machine machine;
    Switch switchElement;
    Telecom telecom;
    Accessory accessory;
    Alarm alarm;
    // Whether the file lacks "Fire Alarm" after "Overig" and gains it at its
    // end; it is written only once the whole page has been read, so a page
    // that fails to load stays as it was.
    bool addFireAlarm = false;
    auto section = [&](const wchar_t* title, auto& element, auto& list) {
        std::wstring text;
        if (!reader->ReadSection(title, text) && !(addFireAlarm && std::wstring_view(title) == kFireAlarmTitle)) {
            return false;
        }
        const bool read = reader->ReadRecords(
            text, [&](std::wstring_view& rest) { element.ReadLine(rest, counter); }, [&] { list.push_back(element); });
        if (!read) {
            return false;
        }
        if (std::wstring_view(title) != kOthersTitle || fireAlarmSeen) {
            return true;
        }
        // The next title is looked for from the file's start, so that it is
        // found wherever it stands.
        while (reader->ReadLine()) {
            if (reader->Line() == kFireAlarmTitle) {
                fireAlarmSeen = true;
                break;
            }
        }
        addFireAlarm = !fireAlarmSeen;
        reader.emplace(file_);
        return reader->Ok();
    };
    return section(L"Contactdoos", plug, plugs) && section(L"Verlichting", lightPoint, lightPoints) &&
           section(L"Machines", machine, machines) && section(L"Schakelaar", switchElement, switches) &&
           section(L"Telecom", telecom, telecoms) && section(kOthersTitle, accessory, accessories) &&
           section(kFireAlarmTitle, alarm, alarms) && (!addFireAlarm || AddFireAlarmSection());
}

bool SituatieSchemaData::Save() {
    PageFileLock lock(file_);
    if (!lock.IsHeld()) {
        return false;
    }
    PageLines page;
    const std::vector<std::wstring_view> titles{L"Contactdoos", L"Verlichting", L"Machines",    L"Schakelaar",
                                                L"Telecom",     kOthersTitle,   kFireAlarmTitle};
    // Each section up to "Overig" is the one the load read, the first of its
    // title after the section before it, so that a stray section before its
    // place stays as it stands; "Fire Alarm", which the load looks for from
    // the file's start, is the first of the file.
    // Where each of those titles stands: a rewrite changes only the lines
    // after its title, so each place holds through the later rewrites.
    std::size_t next = 0;
    std::array<std::size_t, 6> titleAt{};
    const auto inOrder = [&](std::size_t section, const std::wstring& records) {
        PageLines::Section found;
        if (!page.ReplaceBody(titles[section], records, titles, next, &found)) {
            return false;
        }
        titleAt[section] = found.title;
        next = found.end;
        return true;
    };
    // A "Fire Alarm" whose underline's place holds the title of one of those
    // sections shares that section's lines: its rewrite would take them for
    // the alarms', so the save fails and the page stays whole.
    const auto alarmsApart = [&] {
        const auto at = std::find(page.lines.begin(), page.lines.end(), titles[6]);
        const auto underline = static_cast<std::size_t>(std::distance(page.lines.begin(), at)) + 1;
        return std::find(titleAt.begin(), titleAt.end(), underline) == titleAt.end();
    };
    return page.Read(file_) && inOrder(0, PageFileWriter::RecordsOf(plugs)) &&
           inOrder(1, PageFileWriter::RecordsOf(lightPoints)) && inOrder(2, PageFileWriter::RecordsOf(machines)) &&
           inOrder(3, PageFileWriter::RecordsOf(switches)) && inOrder(4, PageFileWriter::RecordsOf(telecoms)) &&
           inOrder(5, PageFileWriter::RecordsOf(accessories)) && alarmsApart() &&
           page.ReplaceBody(titles[6], PageFileWriter::RecordsOf(alarms), titles) && page.Commit(file_);
}

CSituatieschemaObject* SituatieSchemaData::FindElementByName(std::wstring_view name) {
    for (Plug& element : plugs) {
        if (element.name == name) {
            return &element;
        }
    }
    for (LightPoint& element : lightPoints) {
        if (element.name == name) {
            return &element;
        }
    }
    for (Machine& element : machines) {
        if (element.name == name) {
            return &element;
        }
    }
    for (Accessory& element : accessories) {
        if (element.name == name) {
            return &element;
        }
    }
    return nullptr;
}

void SituatieSchemaData::CountElementsSuppliedBy(std::wstring_view text, std::int32_t& counter) const {
    auto count = [&](const auto& list) {
        for (const auto& element : list) {
            counter += element.IsSuppliedBy(text) ? 1 : 0;
        }
    };
    count(accessories);
    count(lightPoints);
    count(plugs);
    count(machines);
}

void SituatieSchemaData::ClearReferencesTo(std::wstring_view name) {
    auto clear = [&](auto& list) {
        for (auto& element : list) {
            if (element.secondReference == name) {
                element.secondReference.clear();
            }
        }
    };
    clear(accessories);
    clear(lightPoints);
    clear(plugs);
    clear(machines);
}

void SituatieSchemaData::CopySupplyToLightPoints(const CSituatieschemaObject& element) {
    for (LightPoint& lightPoint : lightPoints) {
        if (lightPoint.name != element.name) {
            continue;
        }
        lightPoint.directSupply = element.directSupply;
        if (!element.directSupply) {
            lightPoint.switchedSupply = element.switchedSupply;
            lightPoint.supply = element.supply;
            lightPoint.secondSupply = element.secondSupply;
        }
    }
}

void SituatieSchemaData::CountSwitchingLinksTo(bool blinds, const std::wstring& text, std::int32_t& counter) const {
    bool plainCounted = false;
    for (const Switch& part : switches) {
        const bool blind = part.kind == kBlindSwitch;
        if (IsSingleOutput(part)) {
            if (part.IsLinked() && part.links == text) {
                if (blinds && blind) {
                    ++counter;
                } else if (!blinds && !blind && !plainCounted) {
                    ++counter;
                    plainCounted = true;
                }
            }
            continue;
        }
        if (!part.IsLinked() || blind) {
            continue;
        }
        const std::int32_t count = part.OutputCountValue();
        for (std::int32_t k = 1; k <= count; ++k) {
            counter += part.GetOutputLinks(NumberText(k)) == text ? 1 : 0;
        }
    }
}

void SituatieSchemaData::RenameLinks(const std::wstring& newText, bool blinds, const std::wstring& oldText,
                                     std::int32_t linkCount) {
    for (Switch& part : switches) {
        const bool blind = part.kind == kBlindSwitch;
        if (IsSingleOutput(part)) {
            if (part.IsLinked() && part.links == oldText && blind == blinds) {
                if (!newText.empty()) {
                    part.links = newText;
                } else if (linkCount == 1) {
                    part.SetLinked(false);
                }
            }
            continue;
        }
        if (blind) {
            continue;
        }
        const std::int32_t count = part.OutputCountValue();
        for (std::int32_t k = 1; k <= count; ++k) {
            const std::wstring output = NumberText(k);
            if (!part.IsLinked() || part.GetOutputLinks(output) != oldText) {
                continue;
            }
            if (!newText.empty()) {
                part.RemoveOutputLinks(output);
                part.InsertOutputLinks(newText, output);
            } else if (linkCount == 1) {
                part.SetLinked(false);
            }
        }
    }
}

void SituatieSchemaData::RebuildSwitchingLinks(const std::wstring& newLinks, std::wstring_view item,
                                               const std::wstring& oldLinks, bool blindsOnly, bool linkedOnly) {
    for (Switch& part : switches) {
        if (!linkedOnly || part.IsLinked()) {
            part.ReplaceLinks(newLinks, item, oldLinks, blindsOnly);
        }
    }
}

void SituatieSchemaData::CollectSwitchesLinkedTo(std::wstring_view name, std::vector<const Switch*>& found) const {
    if (name.empty()) {
        return;
    }
    for (const Switch& part : switches) {
        if (SwitchLinksTo(part, name)) {
            found.push_back(&part);
        }
    }
}

bool SituatieSchemaData::SwitchLinksTo(const Switch& part, std::wstring_view name) {
    return part.links.find(L'_') != std::wstring::npos && part.FindOutputOf(name) != 0;
}

bool SituatieSchemaData::HasSwitchLinkedTo(std::wstring_view name, std::wstring_view typeName) const {
    // The type name first: it is cheap, and few switches have the one asked for.
    return !name.empty() && std::any_of(switches.begin(), switches.end(), [&](const Switch& part) {
        return part.typeName == typeName && SwitchLinksTo(part, name);
    });
}

void SituatieSchemaData::RemoveLinkFromSwitches(std::wstring_view name, bool all) {
    for (Switch& part : switches) {
        if (all || part.links.find(L'_') != std::wstring::npos) {
            part.RemoveLink(part.links, name, true);
        }
    }
}

} // namespace TranslateTo11Data
