/*
 * Carries a whole project to data version 11: it loads the pages into lists, repairs the
 * references between them and saves them again. The fix-ups look names up across boxes,
 * home-automation pages and situation pages, so they can only start when everything is loaded. Two
 * shared aids, the name index and the list of thermostats, exist only while the fix-ups run. The
 * fix-ups build on one another: switched-by lists become links at the switching parts, and those
 * links are then normalised, shared, normalised again and sorted.
 */
#include "upgrade/to11/ProjectTranslator.h"

#include "project/ProjectPageFiles.h"
#include "project/ProjectPaths.h"
#include "project/UserNotices.h"
#include "upgrade/UpgradeChain.h"
#include "upgrade/to11/LaterLayouts.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <vector>

namespace TranslateTo11Data {
namespace {

constexpr wchar_t kProjectDataContext[] = L"ProjectData";
constexpr wchar_t kProjectDataFile[] = L"ProjectData.log";
// The file-error row "the file cannot be read".
constexpr std::int32_t kReadError = 3;
// This prefix and the next are looked for in the page name, after the file prefix is cut off;
// kSituationPrefix is looked for in the whole file name.
constexpr std::wstring_view kCableRoute = L"KabelTrace_";
constexpr std::wstring_view kBlockDiagram = L"Blokschema_";
constexpr std::wstring_view kSituationPrefix = L"Situatieschema_";
constexpr std::int32_t kResidualCurrentDevice = 430;
constexpr std::int32_t kBoxPowerSupply = 540;
constexpr std::int32_t kSelvPowerSupply = 648;
constexpr std::wstring_view kThermostat = L"Thermostaat";
// An appliance taken off its outlet lies this far below and beside it.
constexpr std::int32_t kDetachOffset = 12;

// The name without its prefix and its last four characters (".txt").
std::wstring PageNameOf(const std::wstring& fileName, std::size_t prefixLength) {
    // The size is tested first because the subtraction is unsigned and would wrap round on a short
    // name. With a prefix length of 15, "Situatieschema_1.txt" has 20 characters and leaves 20 -
    // 15 - 4 = 1, the page name "1".
    return fileName.size() < prefixLength + 4 ? std::wstring()
                                              : fileName.substr(prefixLength, fileName.size() - prefixLength - 4);
}

} // namespace

// Each run gets its own translator, so no page of an earlier project can be left in the lists.
bool RunUpgradeStep(UpgradeStepContext& context) {
    ProjectTranslator translator;
    return translator.TranslateProject(context.projectName, context.language, context.boxCount, context.situationCount,
                                       context.selvCount, context.floorplanCount);
}

// A position past the end is cut to the size and then appends. The answer is the element in the
// list, not the container passed in, so the caller can load straight into it.
FloorplanData& ProjectTranslator::InsertFloorplan(std::size_t position, const FloorplanData& container) {
    auto at = floorplans.begin();
    std::advance(at, static_cast<std::ptrdiff_t>(std::min(position, floorplans.size())));
    return *floorplans.insert(at, container);
}

// Stops at the first page that fails and leaves those loaded before it in the lists. One counter
// is handed through all pages; the fix-ups later compare running numbers to see whether two names
// lead to the same element.
bool ProjectTranslator::LoadPages(const std::wstring& projectName, std::int32_t& counter) {
    const std::optional<platform::Path> folder = ProjectFolderOf(projectName);
    if (!folder) {
        return false;
    }
    // These counts keep the floor plans in three runs: plain plans, cable routes, block diagrams.
    // With two plain plans and one route loaded, the next plain plan goes in at index 2, before
    // the route, and the next route at index 3, before the block diagrams, which are simply
    // appended.
    std::size_t plainPlans = 0;
    std::size_t cableRoutes = 0;
    for (const std::wstring& name : PageFilesOf(*folder)) {
        std::size_t prefixLength = 0;
        const PageFileKind kind = KindOfFile(name, prefixLength);
        const std::wstring page = PageNameOf(name, prefixLength);
        bool loaded = true;
        switch (kind) {
        case kFloorplanPage:
            if (page.starts_with(kCableRoute)) {
                loaded = InsertFloorplan(plainPlans + cableRoutes, FloorplanData())
                             .Load(projectName, page.substr(kCableRoute.size()), 1, counter);
                ++cableRoutes;
            } else if (page.starts_with(kBlockDiagram)) {
                loaded = floorplans.emplace_back().Load(projectName, page.substr(kBlockDiagram.size()), 2, counter);
            } else {
                loaded = InsertFloorplan(plainPlans, FloorplanData()).Load(projectName, page, 0, counter);
                ++plainPlans;
            }
            break;
        case kSituationPage:
            // "AccessoryTemp" is a page of later versions.
            if (name.starts_with(kSituationPrefix)) {
                loaded = situationPages.emplace_back().Load(projectName, page, counter);
            }
            break;
        case kBoxPage: {
            std::wstring boxId;
            loaded = boxes.emplace_back().Load(projectName, page, boxId, counter);
            break;
        }
        case kSelvPage:
            loaded = selvPages.emplace_back().Load(projectName, page, counter);
            break;
        default:
            break;
        }
        if (!loaded) {
            return false;
        }
    }
    return true;
}

bool ProjectTranslator::TranslateProject(const std::wstring& projectName, const std::wstring& language,
                                         std::int32_t boxCount, std::int32_t situationCount, std::int32_t selvCount,
                                         std::int32_t floorplanCount) {
    // The lists are node lists: the counts size nothing.
    (void)boxCount;
    (void)situationCount;
    (void)selvCount;
    (void)floorplanCount;
    // A version below 11 that the pages belie is no version to trust: the
    // settings file is refused as unreadable, and nothing is changed.
    if (const std::optional<platform::Path> folder = ProjectFolderOf(projectName)) {
        if (FindLaterLayoutPage(*folder)) {
            ShowNotice(kProjectDataContext, kReadError, true, kProjectDataFile);
            return false;
        }
    }
    std::int32_t counter = 0;
    // SaveAll has not been called yet, so a page that fails to load ends the step before any page
    // is saved.
    if (!LoadPages(projectName, counter)) {
        ShowUpgradeFailure(language);
        return false;
    }
    RunFixUps();
    if (!SaveAll()) {
        ShowUpgradeFailure(language);
        return false;
    }
    return true;
}

// The lists are emptied only when every page has been saved; a failure returns at once and leaves
// them filled.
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
    selvPages.clear();
    boxes.clear();
    situationPages.clear();
    floorplans.clear();
    return true;
}

// The reference counts as alive when any module bears the name or has it as its upstream.
// Otherwise it is cleared at every situation switch whose whole link text equals it; a longer list
// that merely contains the name does not match and stays.
void ProjectTranslator::ClearDanglingModuleReference(const std::wstring& text) {
    for (const SELVData& page : selvPages) {
        for (const SELVElement& module : page.modules) {
            if (module.name == text || module.upstream == text) {
                return;
            }
        }
    }
    for (SituatieSchemaData& page : situationPages) {
        for (Switch& part : page.switches) {
            if (part.links == text) {
                part.links.clear();
            }
        }
    }
}

// Follows the upstream names from name towards target. When A is fed by B and B by C, asking for A
// and C goes from A over B to C and answers true. A name that no component bears ends the walk
// with false.
bool ProjectTranslator::IsUpstreamOf(const std::wstring& name, const std::wstring& target, bool flag) {
    std::wstring current = name;
    std::set<std::wstring> visited;
    while (current != target) {
        // A chain that comes back to a name it passed never reaches the target.
        if (!visited.insert(current).second) {
            return false;
        }
        const CBoxObject* element = FindComponentByName(current);
        if (!element) {
            return false;
        }
        current = element->upstream;
    }
    // Nothing visited means the loop never ran: name and target were equal from the start, and
    // only then does flag give the answer.
    return visited.empty() ? flag : true;
}

bool ProjectTranslator::IsSwitchedByThermostat(const std::wstring& elementName) {
    // During the fix-ups the prepared list saves a search through every switch of every page for
    // each plug. Without it the pages themselves are searched.
    if (thermostats_) {
        return !elementName.empty() && std::any_of(thermostats_->begin(), thermostats_->end(), [&](const Switch* part) {
            return SituatieSchemaData::SwitchLinksTo(*part, elementName);
        });
    }
    return std::any_of(situationPages.begin(), situationPages.end(), [&](const SituatieSchemaData& page) {
        return page.HasSwitchLinkedTo(elementName, kThermostat);
    });
}

// Uses up the element's switched-by list, entry by entry, and enters linkText at each part named
// there. With linkText "M" and the list "A_B_", A gets "M : 1" and B gets "M : 2" when channels is
// true, and both get "M" when it is false. The list is empty afterwards.
void ProjectTranslator::ConvertSwitchedBy(CSituatieschemaObject& element, const std::wstring& linkText, bool channels) {
    std::int32_t channel = 0;
    while (!element.switchedBy.empty()) {
        std::wstring reference;
        const std::size_t end = element.switchedBy.find(L'_');
        if (end == std::wstring::npos) {
            // A tail without "_" is used up without effect.
            element.switchedBy.erase(0, 1);
        } else {
            reference = element.switchedBy.substr(0, end);
            element.switchedBy.erase(0, end + 1);
        }
        // Counted before the entry is tested, so an empty or a "Schakelaar" entry still uses up
        // its channel: in "_B_" the part B is on channel 2.
        ++channel;
        if (!reference.empty() && reference != L"Schakelaar") {
            ApplyLinkToReference(reference, channels ? linkText + L" : " + NumberText(channel) : linkText);
        }
    }
}

void ProjectTranslator::ResetUnnamed(CSituatieschemaObject& element, bool direct) {
    // Goes first because it needs the supply text that ResetSupply is about to drop.
    ClearTransformerLink(element.supply);
    element.ResetSupply(direct);
    element.ResetReference();
}

void ProjectTranslator::RunFixUps() {
    IndexSituationNames();
    // No fix-up adds a switch or changes a type name.
    thermostats_.emplace();
    for (const SituatieSchemaData& page : situationPages) {
        for (const Switch& part : page.switches) {
            if (part.typeName == kThermostat) {
                thermostats_->push_back(&part);
            }
        }
    }
    // 1. What hangs on residual-current devices, and labels for unnamed box switches.
    std::int32_t boxIndex = 0;
    // The fix-up of residual-current devices wants the position of the box in the list, so
    // boxIndex must go up once for every box, also for one without such a device.
    for (BoxData& box : boxes) {
        for (const CProtectObject& device : box.devices) {
            if (device.kind == kResidualCurrentDevice) {
                ClearComponentsOnResidualCurrentDevice(device, boxIndex);
            }
        }
        for (Switch& part : box.switches) {
            if (part.label.empty()) {
                NumberBoxSwitch(part);
            }
        }
        ++boxIndex;
    }
    // 2. Box supply chains and switched-by lists.
    for (BoxData& box : boxes) {
        for (CProtectObject& device : box.devices) {
            // A device without a feeder is reset as directly supplied; the unnamed components
            // further down are reset with false instead.
            if (device.upstream.empty()) {
                ResetUnnamed(device, true);
            } else if (const CBoxObject* feeder = FindComponentByName(device.upstream);
                       feeder && (feeder->runningNumber == device.runningNumber ||
                                  SupplyChainReaches(feeder->name, device.name, false))) {
                // Fed by itself, or by an element downstream of it.
                device.upstream.clear();
            }
            std::wstring& rail = device.deviceTexts[13];
            if (rail == L"Kamgeleider (Rail)") {
                rail = L"Rail";
            }
        }
        for (ExternalElement& component : box.components) {
            // Without a name there is no text to enter as a link, so the switched-by list is not
            // converted.
            if (component.name.empty()) {
                ResetUnnamed(component, false);
                continue;
            }
            // Must come before the conversion: afterwards it would also remove the links that the
            // conversion enters under this same name.
            if (component.kind == kBoxPowerSupply) {
                RemoveLinksTo(std::wstring(component.name), -1, false);
            }
            ConvertSwitchedBy(component, std::wstring(component.name), false);
        }
    }
    // 3. Home-automation pages.
    for (SELVData& page : selvPages) {
        for (SELVElement& module : page.modules) {
            if (!module.upstream.empty()) {
                CBoxObject* feeder = FindComponentByName(module.upstream);
                // A feeder of type "Voeding" is never taken for part of a loop. Any other feeder
                // is one when it is the module itself or when its own upstream chain leads back to
                // the module.
                if (feeder && feeder->typeName != L"Voeding" &&
                    (feeder->runningNumber == module.runningNumber ||
                     IsUpstreamOf(std::wstring(feeder->name), module.name, false))) {
                    // The name is copied and the field cleared before the check, since the
                    // module's own upstream would otherwise count as a use of the name and keep
                    // the reference alive.
                    const std::wstring loop = module.upstream;
                    module.upstream.clear();
                    ClearDanglingModuleReference(loop);
                } else if (auto* supply = dynamic_cast<ExternalElement*>(feeder);
                           supply && !module.moduleTextC.empty() &&
                           (supply->kind == kBoxPowerSupply || supply->kind == kSelvPowerSupply)) {
                    // The text moves from the module to its supply. When several modules on one
                    // supply carry a text, each overwrites the one before, so the last one stands.
                    // A feeder that was not found is null, and the cast then yields null and skips
                    // this branch.
                    supply->componentText2 = module.moduleTextC;
                    module.moduleTextC.clear();
                }
            }
            // Modules are the only elements converted with numbered channels; this is where the "
            // : " references handled in steps 6 and 7 are made.
            ConvertSwitchedBy(module, std::wstring(module.name), true);
        }
        for (const ExternalElement& supply : page.supplies) {
            RemoveLinksTo(std::wstring(supply.name), -1, false);
        }
    }
    // 4. Situation pages.
    for (SituatieSchemaData& page : situationPages) {
        for (LightPoint& light : page.lightPoints) {
            if (light.name.empty()) {
                ResetUnnamed(light, true);
            } else {
                ConvertSwitchedBy(light, std::wstring(light.name), false);
            }
        }
        for (Plug& plug : page.plugs) {
            if (plug.name.empty()) {
                ResetUnnamed(plug, true);
                continue;
            }
            // Comes before the thermostat test, which reads the links at the switches, so that the
            // plug's own switched-by list has been turned into links by then.
            ConvertSwitchedBy(plug, std::wstring(plug.name), false);
            if (!IsSwitchedByThermostat(plug.name)) {
                continue;
            }
            // A thermostat must not switch these appliances through their outlet.
            for (Machine& machine : page.machines) {
                // Several appliances may stand on one outlet, so the loop goes on after a hit. An
                // outlet at x1 = 100, y1 = 200 puts the appliance at 88, 212 to 112, 212. Without
                // its name and with the other supply kind it no longer passes IsPluggedInto.
                if (machine.IsPluggedInto(plug) && !machine.IsUnlistedAppliance()) {
                    machine.x1 = plug.x1 - kDetachOffset;
                    machine.y1 = plug.y1 + kDetachOffset;
                    machine.x2 = plug.x1 + kDetachOffset;
                    machine.y2 = plug.y1 + kDetachOffset;
                    machine.name.clear();
                    machine.supplyKind = L"ProtectionObject";
                }
            }
        }
        // Has to follow the loop over the plugs: an appliance just detached there has no name any
        // more and is reset here as directly supplied.
        for (Machine& machine : page.machines) {
            if (machine.name.empty()) {
                ResetUnnamed(machine, true);
            } else {
                ConvertSwitchedBy(machine, std::wstring(machine.name), false);
            }
        }
        for (Accessory& accessory : page.accessories) {
            if (accessory.name.empty()) {
                ResetUnnamed(accessory, false);
            } else {
                ConvertSwitchedBy(accessory, std::wstring(accessory.name), false);
            }
        }
        for (const Switch& part : page.switches) {
            // Lists end their entries with "_", so a link text without one is a single bare
            // reference, which may name a module that is gone.
            if (!part.links.empty() && part.links.find(L'_') == std::wstring::npos) {
                // A copy is passed because the call clears links at these same switches; a
                // reference to part.links would turn empty in the middle of its comparisons.
                ClearDanglingModuleReference(std::wstring(part.links));
            }
        }
    }
    // 5. The first normalisation.
    for (SituatieSchemaData& page : situationPages) {
        for (Switch& part : page.switches) {
            NormaliseSwitchingLinks(part);
        }
    }
    for (BoxData& box : boxes) {
        for (ExternalElement& component : box.components) {
            NormaliseSwitchingLinks(component);
        }
        for (Switch& part : box.switches) {
            NormaliseSwitchingLinks(part);
        }
    }
    // 6. Link lists holding channel references go to every part that links one of their entries.
    auto holdsChannels = [](const CSwitchingObject& part) {
        // " : " is the mark ConvertSwitchedBy puts between a module's name and the channel number.
        return part.IsLinked() && part.links.find(L" : ") != std::wstring::npos;
    };
    for (SituatieSchemaData& page : situationPages) {
        for (Switch& part : page.switches) {
            if (!holdsChannels(part)) {
                continue;
            }
            // With one output the link text is a single list and can be shared whole. Otherwise
            // each output has its own list, numbered from 1, and they are shared one by one so
            // that links of different outputs do not mix.
            if (part.outputCount == L"1") {
                ShareLinkList(part.links, false, false);
                continue;
            }
            const std::int32_t count = part.OutputCountValue();
            for (std::int32_t n = 1; n <= count; ++n) {
                ShareLinkList(part.GetOutputLinks(NumberText(n)), false, false);
            }
        }
    }
    for (BoxData& box : boxes) {
        for (ExternalElement& component : box.components) {
            if (holdsChannels(component)) {
                ShareLinkList(component.links, false, false);
            }
        }
        for (Switch& part : box.switches) {
            if (holdsChannels(part)) {
                ShareLinkList(part.links, false, false);
            }
        }
    }
    // 7. The second normalisation, on the same parts.
    for (SituatieSchemaData& page : situationPages) {
        for (Switch& part : page.switches) {
            // The test is made again on the links as step 6 left them, not on a remembered set of
            // parts.
            if (holdsChannels(part)) {
                NormaliseSwitchingLinks(part);
            }
        }
    }
    for (BoxData& box : boxes) {
        for (ExternalElement& component : box.components) {
            if (holdsChannels(component)) {
                NormaliseSwitchingLinks(component);
            }
        }
        for (Switch& part : box.switches) {
            if (holdsChannels(part)) {
                NormaliseSwitchingLinks(part);
            }
        }
    }
    // 8. and 9. Sorted links.
    for (SituatieSchemaData& page : situationPages) {
        for (Switch& part : page.switches) {
            // A bare reference without "_" is no list, so there is nothing to sort.
            if (part.links.find(L'_') == std::wstring::npos) {
                continue;
            }
            if (part.outputCount == L"1") {
                CSwitchingObject::SortLinks(part.links);
                continue;
            }
            const std::int32_t count = part.OutputCountValue();
            for (std::int32_t n = 1; n <= count; ++n) {
                const std::wstring output = NumberText(n);
                std::wstring links = part.GetOutputLinks(output);
                CSwitchingObject::SortLinks(links);
                // The old list is taken out before the sorted one goes in, so the output does not
                // end up with both. Sorting output by output keeps each link at its own output.
                part.RemoveOutputLinks(output);
                part.InsertOutputLinks(links, output);
            }
        }
    }
    for (BoxData& box : boxes) {
        for (ExternalElement& component : box.components) {
            // The parts in a box are treated as having one list each, here as in the sharing
            // above, so no output is singled out.
            CSwitchingObject::SortLinks(component.links);
        }
        for (Switch& part : box.switches) {
            CSwitchingObject::SortLinks(part.links);
        }
    }
    // The thermostat list points at switches inside situationPages, which SaveAll empties after a
    // successful save, so it must not outlive the fix-ups. From here on IsSwitchedByThermostat
    // searches the pages again.
    situationNames_.reset();
    thermostats_.reset();
}

} // namespace TranslateTo11Data
