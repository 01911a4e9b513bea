/*
 * Lifts one project folder from the version-11 page layouts to those of version 13. The stages run
 * in a fixed order: read every page into lists, repair supply and switching data across those
 * lists, write the pages, then rewrite the project log. All stages share the page lists and the
 * running counters of one translator, and the fix-ups tie elements of different pages together, so
 * they need the whole project loaded. Each stage reports failure by returning false, which ends
 * the run before the next stage begins.
 */
#include "upgrade/to13/ProjectTranslator.h"

#include "platform/TextFile.h"
#include "platform/UiServices.h"
#include "project/ProjectPageFiles.h"
#include "project/ProjectPaths.h"
#include "project/UserNotices.h"
#include "upgrade/UpgradeChain.h"

#include <array>
#include <filesystem>
#include <iterator>

namespace TranslateTo12Data {
namespace {

constexpr std::wstring_view kCableRoute = L"KabelTrace_";
constexpr std::wstring_view kBlockDiagram = L"Blokschema_";
constexpr std::wstring_view kSituationPrefix = L"Situatieschema_";
constexpr char kProjectLog[] = "ProjectData.log";

// The name without its prefix and its last four characters (".txt").
std::wstring PageNameOf(const std::wstring& fileName, std::size_t prefixLength) {
    // "Situatieschema_Plan.txt" has 23 characters and a prefix of 15, so 23 - 15 - 4 = 4
    // characters remain: "Plan". The size test keeps the unsigned subtraction from wrapping on a
    // shorter name.
    return fileName.size() < prefixLength + 4 ? std::wstring()
                                              : fileName.substr(prefixLength, fileName.size() - prefixLength - 4);
}

// A position past the end is cut to the end. The returned reference stays good while other plans
// are inserted, because list nodes do not move.
FloorplanData& InsertAt(std::list<FloorplanData>& plans, std::size_t position) {
    auto at = plans.begin();
    std::advance(at, static_cast<std::ptrdiff_t>(std::min(position, plans.size())));
    return *plans.emplace(at);
}

// The keys of "ProjectData.log" the step sees to, in the order the file
// lists them, with the line a file without the key gets.
struct LogKey {
    std::wstring_view key;
    std::wstring_view defaultLine;
};

// A row's index is the key's number in `kKeyTestOrder`, in `kFormatKey` and in the positions kept
// by `RewriteProjectLog`; moving a row means changing the first two as well.
constexpr std::array<LogKey, 6> kLogKeys{{
    {L"Namen Met Nummers: ", L"Namen Met Nummers: 0"},
    {L"Formaat: ", L"Formaat: 70"},
    {L"Print Order: ", L"Print Order: "},
    {L"Do Not Print List: ", L"Do Not Print List: "},
    {L"Data Versie: ", L"Data Versie: 0"},
    {L"Eendraad Schaal: ", L"Eendraad Schaal: 100"},
}};

// The order in which a line is tested for the keys: a line counts for the
// first key it holds anywhere.
constexpr std::array<std::size_t, 6> kKeyTestOrder{1, 5, 4, 3, 2, 0};
// A symbol size of 0 is no size: the default takes its place.
constexpr std::wstring_view kNoFormat = L"Formaat: 0";
constexpr std::size_t kFormatKey = 1;

// The keys include their closing blank, so a line "Print Order:" without it matches nothing and
// counts as an ordinary line.
std::optional<std::size_t> KeyOf(std::wstring_view line) {
    for (std::size_t key : kKeyTestOrder) {
        if (line.find(kLogKeys[key].key) != std::wstring_view::npos) {
            return key;
        }
    }
    return std::nullopt;
}

} // namespace

bool RunUpgradeStep(UpgradeStepContext& context) {
    // A new translator for each run starts with empty page lists, which the loading relies on.
    ProjectTranslator translator;
    return translator.TranslateProject(context.projectName, context.language, context.boxCount, context.situationCount,
                                       context.selvCount, context.floorplanCount);
}

bool ProjectTranslator::TranslateProject(const std::wstring& project, const std::wstring& languageCode,
                                         std::int32_t boxCount, std::int32_t situationCount, std::int32_t selvCount,
                                         std::int32_t floorplanCount) {
    // The lists are node lists: the counts size nothing.
    (void)boxCount;
    (void)situationCount;
    (void)selvCount;
    (void)floorplanCount;
    projectName = project;
    language = languageCode;
    // Counters and label sets start afresh, but the page lists are not cleared here: they must be
    // empty already, as in a new translator or after a complete save.
    elementCounter = 0;
    transformerCounter = 0;
    meterCounter = 0;
    transformerLabels_.reset();
    meterLabels_.reset();
    if (!LoadPages()) {
        ShowUpgradeFailure(language);
        return false;
    }
    // A failing fix-up has shown its box.
    if (!RunFixUps()) {
        return false;
    }
    // The log is touched only after all pages are written, so a failed save leaves it as it was.
    if (!SaveAll()) {
        ShowUpgradeFailure(language);
        return false;
    }
    // Shows its own failure box, so none is added here.
    return UpdateProjectLog();
}

bool ProjectTranslator::LoadPages() {
    const std::optional<platform::Path> folder = ProjectFolderOf(projectName);
    if (!folder) {
        return false;
    }
    // These counts mark where the next plan of each sort goes. Files met in the order P1, K1, B1,
    // P2, K2 (plan, cable route, block diagram) end as P1, P2, K1, K2, B1: P2 goes in at 1 and K2
    // at 2 + 1 = 3. Ids still follow the order of reading, not that of the list.
    std::size_t plainPlans = 0;
    std::size_t cableRoutes = 0;
    for (const std::wstring& name : PageFilesOf(*folder)) {
        std::size_t prefixLength = 0;
        const PageFileKind kind = KindOfFile(name, prefixLength);
        const std::wstring page = PageNameOf(name, prefixLength);
        // Starts as true so that a skipped file or one of another kind does not end the walk.
        bool loaded = true;
        switch (kind) {
        case kFloorplanPage:
            if (page.starts_with(kCableRoute)) {
                loaded = InsertAt(floorplans, plainPlans + cableRoutes)
                             .Load(projectName, page.substr(kCableRoute.size()), 1, elementCounter);
                ++cableRoutes;
            } else if (page.starts_with(kBlockDiagram)) {
                loaded =
                    floorplans.emplace_back().Load(projectName, page.substr(kBlockDiagram.size()), 2, elementCounter);
            } else {
                loaded = InsertAt(floorplans, plainPlans).Load(projectName, page, 0, elementCounter);
                ++plainPlans;
            }
            break;
        case kSituationPage:
            // "AccessoryTemp.txt" is a page of later versions: a version-11 project's one is skipped.
            if (name.starts_with(kSituationPrefix)) {
                loaded = situationPages.emplace_back().Load(projectName, page, elementCounter);
            }
            break;
        case kBoxPage:
            loaded = boxes.emplace_back().Load(projectName, page, elementCounter);
            break;
        case kSelvPage:
            loaded = selvPages.emplace_back().Load(projectName, page, elementCounter);
            break;
        default:
            break;
        }
        if (!loaded) {
            // The pages read so far stay in the lists; the caller gives up without saving them.
            return false;
        }
    }
    return true;
}

bool ProjectTranslator::SaveAll() {
    for (FloorplanData& plan : floorplans) {
        if (!plan.Save()) {
            return false;
        }
    }
    for (SituatieSchemaData& page : situationPages) {
        if (!page.Save()) {
            return false;
        }
    }
    for (BoxData& box : boxes) {
        if (!box.Save()) {
            return false;
        }
    }
    for (SELVData& page : selvPages) {
        if (!page.Save()) {
            return false;
        }
    }
    // Reached only when every page has been written. After a failure the lists keep their
    // elements, while the pages saved before it are already in the new layout.
    selvPages.clear();
    boxes.clear();
    situationPages.clear();
    floorplans.clear();
    return true;
}

bool ProjectTranslator::CreateAccessoryTemp() {
    // The container joins the end of the list before the write, so it stays there even when the
    // write fails.
    return situationPages.emplace_back().SaveAccessoryTemp(projectName);
}

bool ProjectTranslator::UpdateProjectLog() {
    const std::optional<platform::Path> folder = ProjectFolderOf(projectName);
    if (!folder) {
        ShowUpgradeFailure(language);
        return false;
    }
    const platform::Path file = *folder / kProjectLog;
    platform::TextLines lines;
    std::error_code ec;
    // A missing file is an empty one: it gets every key's default.
    if (std::filesystem::symlink_status(file, ec).type() != std::filesystem::file_type::not_found) {
        std::optional<platform::TextLines> read = platform::ReadLines(file);
        if (!read) {
            ShowUpgradeFailure(language);
            return false;
        }
        lines = std::move(*read);
    }
    if (!platform::WriteLines(file, RewriteProjectLog(lines))) {
        ShowUpgradeFailure(language);
        return false;
    }
    return true;
}

// Works in two passes: the first copies the lines worth keeping and notes where each key landed,
// the second inserts the defaults of missing keys and keeps those positions right. From "A",
// "Formaat: 0", "Data Versie: 11" come A, Namen Met Nummers 0, Formaat 70, the empty Print Order
// and Do Not Print List, Data Versie 11 and Eendraad Schaal 100.
std::vector<std::wstring> RewriteProjectLog(const platform::TextLines& lines) {
    std::vector<std::wstring> kept;
    // Where each key's line stands in the kept lines.
    std::array<std::optional<std::size_t>, kLogKeys.size()> at{};
    std::optional<std::size_t> firstKeyed;
    // Where a symbol size of 0 stood: the default size takes its place.
    std::optional<std::size_t> noFormat;
    for (const std::wstring_view line : lines) {
        const std::optional<std::size_t> key = KeyOf(line);
        if (!key) {
            kept.emplace_back(line);
            continue;
        }
        // The first line of a key wins. This also drops a "Formaat: 0" that follows a real size.
        if (at[*key]) {
            continue;
        }
        // Set even if the line is then dropped as a zero size, so the index may equal the number
        // of kept lines, which is still a valid place to insert.
        if (!firstKeyed) {
            firstKeyed = kept.size();
        }
        // The zero line is not entered in `at`, so a later "Formaat: 50" is still accepted and
        // stays at its own place; `noFormat` then goes unused. The comparison is exact, so a line
        // with anything more in it is kept as a size.
        if (*key == kFormatKey && line == kNoFormat) {
            if (!noFormat) {
                noFormat = kept.size();
            }
            continue;
        }
        at[*key] = kept.size();
        kept.emplace_back(line);
    }
    // A missing key's line goes after the line of the key before it, the
    // first where the keyed lines begin.
    std::size_t cursor = firstKeyed.value_or(kept.size());
    for (std::size_t key = 0; key < kLogKeys.size(); ++key) {
        if (at[key]) {
            // Follows the line wherever it stands, so in a file with its keys in another order a
            // default still lands directly after the key before it.
            cursor = *at[key] + 1;
            continue;
        }
        const std::size_t place = key == kFormatKey && noFormat ? *noFormat : cursor;
        kept.insert(kept.begin() + static_cast<std::ptrdiff_t>(place), std::wstring(kLogKeys[key].defaultLine));
        // The insertion moves every line from `place` on down by one. A remembered position equal
        // to `place` must move too, or it would point at the new default.
        for (std::optional<std::size_t>& position : at) {
            if (position && *position >= place) {
                ++*position;
            }
        }
        if (noFormat && *noFormat >= place) {
            ++*noFormat;
        }
        // Set after the shift, since the loop above would otherwise raise the new line's own
        // position as well.
        at[key] = place;
        cursor = place + 1;
    }
    return kept;
}

void ProjectTranslator::ShowMessage(const std::wstring& text) const {
    ShowNoticeBox(L"Quorvantelix", text, platform::MessageIcon::Information);
}

} // namespace TranslateTo12Data

namespace TranslateTo12Data {
namespace {

// Kinds whose switching chains the step leaves alone: transformers, meter
// cabinets and kWh meters (made by the supply fix-ups), general accessories
// and earthing disconnectors.
bool IsChainlessAccessory(std::int32_t kind) {
    return kind == 796 || kind == 534 || kind == 531 || kind == 720;
}

// The only kind of box switch that gets a chain of its own, and the only caller that passes a real
// box index.
constexpr std::int32_t kInternalDimmer = 813;

} // namespace

// The order is binding: first everything that adds elements or changes names, then the cutting of
// links, then the chains. Each of the two indexes is built from the state the phase before it
// leaves behind. Every early return lies before the first index is built, so a failed run leaves
// neither index set.
bool ProjectTranslator::RunFixUps() {
    for (FloorplanData& plan : floorplans) {
        RemoveZeroLengthWalls(plan);
    }
    // A loop of its own, so that every page has its labels before the first supply data is
    // converted.
    for (SituatieSchemaData& page : situationPages) {
        LabelTransformersAndMeterCabinets(page);
    }
    for (SituatieSchemaData& page : situationPages) {
        for (Plug& plug : page.plugs) {
            if (!ConvertSupplyAttributes(plug)) {
                return false;
            }
        }
        for (auto lightPoint = page.lightPoints.begin(); lightPoint != page.lightPoints.end(); ++lightPoint) {
            // The conversion receives the light point by reference and may change its supply, so
            // the old text is copied first for the sharing step.
            const std::wstring savedSupply = lightPoint->supply;
            if (!ConvertSupplyAttributes(*lightPoint)) {
                return false;
            }
            ShareLightPointSupply(page.lightPoints, lightPoint, savedSupply);
        }
        for (Machine& machine : page.machines) {
            if (!ConvertSupplyAttributes(machine)) {
                return false;
            }
        }
        // The supply accessories made on the way join the list and are met too; they carry no supply data.
        for (Accessory& accessory : page.accessories) {
            // Appending to a `std::list` leaves the loop's iterators valid, so the list may grow
            // during this walk; a vector would not allow it.
            if (!ConvertSupplyAttributes(accessory)) {
                return false;
            }
        }
        for (Omvormer& inverter : page.inverters) {
            if (!ConvertSupplyAttributes(inverter)) {
                return false;
            }
        }
        // Comes before the names are indexed, so the index also covers the switches made here.
        SplitSwitches(page);
    }
    // In a project without situation plans the loop above does nothing, and a box element can be
    // the first to need a container for supply accessories. The loops below then meet that
    // container like any other page.
    for (BoxData& box : boxes) {
        for (ExternalElement& component : box.components) {
            if (!ConvertSupplyAttributes(component)) {
                return false;
            }
        }
        for (CProtectObject& device : box.devices) {
            if (!ConvertSupplyAttributes(device)) {
                return false;
            }
            // Has to see the device as the conversion left it, not as it was read.
            ResetUnsuppliedDevice(device);
        }
    }
    for (SELVData& page : selvPages) {
        SplitModules(page);
    }

    // From here on no element is added and no name changes.
    IndexSituationNames();
    for (SituatieSchemaData& page : situationPages) {
        for (Switch& element : page.switches) {
            // Edits the link text in place. That is why the switching index, which is keyed by
            // links, is built only after these three loops.
            KeepOneCircuitPerSwitch(element.links);
        }
    }
    for (BoxData& box : boxes) {
        for (ExternalElement& component : box.components) {
            KeepOneCircuitPerSwitch(component.links);
        }
        for (Switch& element : box.switches) {
            KeepOneCircuitPerSwitch(element.links);
        }
    }
    for (SELVData& page : selvPages) {
        for (SELVElement& module : page.modules) {
            KeepOneCircuitPerSwitch(module.links);
        }
    }

    // From here on no links change and no switching element is added.
    IndexSwitching();
    for (SituatieSchemaData& page : situationPages) {
        for (Plug& plug : page.plugs) {
            // -1 means that the element is not a box switch.
            BuildSwitchingChain(plug, -1);
        }
        for (LightPoint& lightPoint : page.lightPoints) {
            BuildSwitchingChain(lightPoint, -1);
        }
        for (Machine& machine : page.machines) {
            BuildSwitchingChain(machine, -1);
        }
        for (Accessory& accessory : page.accessories) {
            if (!IsChainlessAccessory(accessory.kind)) {
                BuildSwitchingChain(accessory, -1);
            }
        }
        for (Omvormer& inverter : page.inverters) {
            BuildSwitchingChain(inverter, -1);
        }
    }
    for (SELVData& page : selvPages) {
        for (SELVElement& module : page.modules) {
            // Modules are not chained directly here, because the rule builds a chain for input
            // modules only.
            ApplyModuleRule(module);
        }
        for (ExternalElement& supply : page.supplies) {
            BuildSwitchingChain(supply, -1);
        }
    }
    // Counts every box, with or without a dimmer, so that it equals the box's position in the
    // list.
    std::int32_t boxIndex = 0;
    for (BoxData& box : boxes) {
        for (ExternalElement& component : box.components) {
            BuildSwitchingChain(component, -1);
        }
        for (Switch& element : box.switches) {
            if (element.kind == kInternalDimmer) {
                BuildSwitchingChain(element, boxIndex);
            }
        }
        for (CProtectObject& device : box.devices) {
            BuildSwitchingChain(device, -1);
        }
        ++boxIndex;
    }
    // Both indexes hold plain pointers into the page lists, so they are dropped before the save
    // empties those lists.
    switching_.reset();
    situationNames_.reset();
    return true;
}

} // namespace TranslateTo12Data
