// The naming and supply fix-ups of the step to 11: unnamed box switches get
// a label, what hangs directly on a residual-current device is emptied and
// unlinked, supply chains are tested for loops, and a transformer, a
// reference or a shared switch that an emptied element leaves behind is
// cleared.

#include "upgrade/to11/ProjectTranslator.h"

#include <set>

namespace TranslateTo11Data {
namespace {

constexpr std::int32_t kTransformer = 796;
constexpr std::int32_t kDetector = 625;
constexpr std::int32_t kInputModule = 656;
constexpr std::int32_t kBoxPowerSupply = 540;

bool IsDigit(wchar_t c) {
    return c >= L'0' && c <= L'9';
}

// Components whose shared switch stops counting as linked when they are emptied.
bool ReleasesSharedSwitch(std::int32_t kind) {
    return kind == 630 || kind == 635 || kind == 636 || kind == 637;
}

// Whether the links are L, or hold L as one output's links.
bool HoldsLinks(const std::wstring& links, const std::wstring& wanted) {
    // The "::" must stand right before the wanted text, so for "S1" both "S1" and "1::S1" match
    // while "XS1" does not. An empty wanted text would match any links with a "::" in them;
    // ReleaseSharedSwitch returns early on empty links, so that case does not arise.
    return links == wanted || links.find(L"::" + wanted) != std::wstring::npos;
}

} // namespace

// The counter starts at 1 and goes through the boxes one after another, so the number takes the
// whole project into account and not just the box that holds the switch. A kind without a prefix
// below keeps the bare number as its label.
void ProjectTranslator::NumberBoxSwitch(Switch& part) {
    std::int32_t counter = 1;
    for (const BoxData& box : boxes) {
        box.RaiseSwitchNumber(counter, part.kind);
    }
    part.label = NumberText(counter);
    switch (part.kind) {
    case 641:
        part.label = L"SK" + part.label;
        break;
    case 800:
        part.label = L"MS" + part.label;
        break;
    case 813:
        part.label = L"DIS" + part.label;
        break;
    default:
        break;
    }
}

// Boxes are searched before SELV pages and the first hit wins, so a name present in both resolves
// to the box element. The result is null when neither has it, which SupplyChainReaches takes as
// the end of a chain.
CBoxObject* ProjectTranslator::FindComponentByName(std::wstring_view reference) {
    for (BoxData& box : boxes) {
        if (CBoxObject* element = box.FindComponentByReference(reference)) {
            return element;
        }
    }
    for (SELVData& page : selvPages) {
        if (CBoxObject* element = page.FindSupplyOrModuleByName(reference)) {
            return element;
        }
    }
    return nullptr;
}

// Follows the upstream names from name until target turns up, a name has no element, or a name
// repeats. With again false, a start equal to target gives false, as no step has been taken yet.
// For target "A" and a start "B" whose upstream is "A", the first round moves on to "A" and sets
// again, and the second round returns true.
bool ProjectTranslator::SupplyChainReaches(std::wstring name, const std::wstring& target, bool again) {
    std::set<std::wstring> visited;
    for (;;) {
        if (!again && name == target) {
            return false;
        }
        // The empty test must come first, because back() on an empty string is undefined. Target,
        // visited set and lookup all work on the name without its number, so numbered outputs of
        // one element count as the same link in the chain.
        const std::wstring base = !name.empty() && IsDigit(name.back()) ? GetNameWithoutNumber(name) : name;
        if (base == target) {
            return true;
        }
        // Stored names may loop without passing the target.
        if (!visited.insert(base).second) {
            return false;
        }
        const CBoxObject* element = FindComponentByName(base);
        if (!element) {
            return false;
        }
        name = element->upstream;
        again = true;
    }
}

// Clears a transformer's label only when exactly one element still uses it. Callers must therefore
// call this before they reset their own supply: the count of 1 is the element being emptied. After
// the reset it would be 0, or would stand for another element that still needs the transformer.
void ProjectTranslator::ClearTransformerLink(const std::wstring& text) {
    if (text.empty()) {
        return;
    }
    std::int32_t count = 0;
    for (const SituatieSchemaData& page : situationPages) {
        page.CountElementsSuppliedBy(text, count);
    }
    for (const BoxData& box : boxes) {
        box.CountElementsSuppliedBy(text, count);
    }
    if (count != 1) {
        return;
    }
    Accessory* candidate = nullptr;
    bool emptyLabelMet = false;
    for (SituatieSchemaData& page : situationPages) {
        for (Accessory& accessory : page.accessories) {
            if (accessory.kind != kTransformer) {
                continue;
            }
            if (accessory.label == text) {
                candidate = &accessory;
            }
            emptyLabelMet = emptyLabelMet || accessory.label.empty();
            // At most one label is cleared per call, and which one depends on the order. For text
            // "T1", the labels "T1", "", "T1" lose the first, since the empty label ends the
            // search there; "T1", "T1", "" lose the second, since a later match replaces the
            // candidate until an empty label is met.
            if (emptyLabelMet && candidate) {
                candidate->label.clear();
                return;
            }
        }
    }
    if (candidate) {
        candidate->label.clear();
    }
}

void ProjectTranslator::ClearReferencesTo(const std::wstring& name) {
    for (SituatieSchemaData& page : situationPages) {
        page.ClearReferencesTo(name);
    }
    for (BoxData& box : boxes) {
        box.ClearReferencesTo(name);
    }
    for (SELVData& page : selvPages) {
        page.ClearReferencesTo(name);
    }
}

// Looks for the one other linked part with the same links and unlinks it; with none or several,
// nothing changes. The running number keeps the element being emptied from being found as its own
// partner.
void ProjectTranslator::ReleaseSharedSwitch(const std::wstring& links, std::int32_t runningNumber) {
    if (links.empty()) {
        return;
    }
    CSwitchingObject* candidate = nullptr;
    bool plain = false;
    // A second part that counts means the links are shared by more than one: nothing is released.
    for (SituatieSchemaData& page : situationPages) {
        for (Switch& part : page.switches) {
            if (part.runningNumber == runningNumber || !part.IsLinked() || !HoldsLinks(part.links, links)) {
                continue;
            }
            // After an ordinary switch only push buttons and detectors count.
            const bool pushOrDetector = part.kind == kDetector || part.typeName == L"Drukknop";
            // Two ordinary switches thus count as one part, with the first as candidate, while an
            // ordinary switch followed by a push button makes two and ends the search. The order
            // matters: after a push button, an ordinary switch does count as a second part.
            if (plain && !pushOrDetector) {
                continue;
            }
            if (candidate) {
                return;
            }
            candidate = &part;
            plain = !pushOrDetector;
        }
    }
    // Returns false only when a second part is found, which tells the caller to stop; a skipped
    // part and a first candidate both give true. With entryToo the links may also sit in one
    // output's entry, as is needed for modules.
    auto consider = [&](CSwitchingObject& part, std::int32_t number, bool entryToo) {
        if (number == runningNumber || !part.IsLinked() ||
            !(entryToo ? HoldsLinks(part.links, links) : part.links == links)) {
            return true;
        }
        if (candidate) {
            return false;
        }
        candidate = &part;
        return true;
    };
    for (BoxData& box : boxes) {
        for (Switch& part : box.switches) {
            if ((part.kind == 641 || part.kind == 813) && !consider(part, part.runningNumber, false)) {
                return;
            }
        }
        for (ExternalElement& component : box.components) {
            if (!consider(component, component.runningNumber, false)) {
                return;
            }
        }
    }
    for (SELVData& page : selvPages) {
        for (SELVElement& module : page.modules) {
            if (!consider(module, module.runningNumber, true)) {
                return;
            }
        }
    }
    if (candidate) {
        candidate->SetLinked(false);
    }
}

// The index must be that of an existing box, as it is not checked. Only this box's components are
// emptied, but SELV pages and situation pages are gone through in full. In each element, whatever
// reads its links, name or supply has to run before that field is cleared.
void ProjectTranslator::ClearComponentsOnResidualCurrentDevice(const CProtectObject& device, std::int32_t boxIndex) {
    const std::wstring feeder = device.name;
    BoxData& box = *std::next(boxes.begin(), boxIndex);
    for (ExternalElement& component : box.components) {
        if (component.upstream != feeder) {
            continue;
        }
        if (ReleasesSharedSwitch(component.kind)) {
            ReleaseSharedSwitch(std::wstring(component.links), component.runningNumber);
        }
        const std::wstring name = component.name;
        if (component.kind == kBoxPowerSupply) {
            ClearReferencesTo(name);
            RemoveLinksTo(name, boxIndex, true);
        } else {
            RemoveLinksTo(name, -1, true);
        }
        ClearTransformerLink(std::wstring(component.supply));
        component.ResetSupply(false);
        component.ResetReference();
        component.links.clear();
        component.upstream.clear();
        component.name.clear();
    }
    // Counts pages, not supplies, so it has to advance on pages without a match as well.
    std::int32_t pageIndex = 0;
    for (SELVData& page : selvPages) {
        for (ExternalElement& supply : page.supplies) {
            if (supply.upstream != feeder) {
                continue;
            }
            const std::wstring name = supply.name;
            ClearReferencesTo(name);
            RemoveLinksTo(name, pageIndex, true);
            supply.links.clear();
            supply.upstream.clear();
            supply.name.clear();
        }
        ++pageIndex;
    }
    for (SELVData& page : selvPages) {
        for (SELVElement& module : page.modules) {
            if (GetNameWithoutNumber(module.moduleTextE) == feeder) {
                module.moduleTextE.clear();
            }
            // The feeder must not be empty here, because find with an empty text succeeds at
            // position 0 and would let any such module through. The find is only a coarse filter;
            // the comparison per output below decides.
            if (module.kind != kInputModule || module.inputType != L"230V" || feeder.empty() ||
                module.links.find(feeder) == std::wstring::npos) {
                continue;
            }
            const std::int32_t count = module.OutputCountValue();
            for (std::int32_t n = 1; n <= count; ++n) {
                const std::wstring output = NumberText(n);
                if (GetNameWithoutNumber(module.GetOutputLinks(output)) == feeder) {
                    // Outputs are numbered from 1, and a link to one is written as module name and
                    // number: output 2 of "M1" is "M1 : 2".
                    RemoveLinksTo(module.name + L" : " + output, -1, true);
                    module.RemoveOutputLinks(output);
                }
            }
        }
    }
    // Placed elements are matched by their own name without its number, unlike box components and
    // supplies, whose upstream must equal the device name exactly.
    auto onCircuit = [&](const CSituatieschemaObject& element) { return GetNameWithoutNumber(element.name) == feeder; };
    auto emptyPlaced = [&](CSituatieschemaObject& element) {
        RemoveLinksTo(std::wstring(element.name), -1, true);
        ClearTransformerLink(std::wstring(element.supply));
        element.ResetSupply(true);
        element.ResetReference();
        element.name.clear();
    };
    for (SituatieSchemaData& page : situationPages) {
        for (Plug& plug : page.plugs) {
            if (onCircuit(plug)) {
                emptyPlaced(plug);
            }
        }
        for (Machine& machine : page.machines) {
            if (onCircuit(machine)) {
                emptyPlaced(machine);
            }
        }
        for (LightPoint& light : page.lightPoints) {
            if (onCircuit(light)) {
                emptyPlaced(light);
            }
        }
        for (Accessory& accessory : page.accessories) {
            if (onCircuit(accessory)) {
                // Accessories do not go through emptyPlaced because their supply is reset with
                // false instead of true.
                RemoveLinksTo(std::wstring(accessory.name), -1, true);
                accessory.name.clear();
                ClearTransformerLink(std::wstring(accessory.supply));
                accessory.ResetSupply(false);
                accessory.ResetReference();
            }
        }
        for (Alarm& alarm : page.alarms) {
            if (onCircuit(alarm)) {
                ClearTransformerLink(std::wstring(alarm.supply));
                alarm.ResetSupply(true);
                alarm.name.clear();
            }
        }
    }
}

} // namespace TranslateTo11Data
