// What elements, pages and the circuit table ask the view about circuits
// and connections: the elements on a circuit, what a meter or transformer
// feeds, what switches an element, what a supply switches directly, an
// inverter's batteries and panels, junction boxes in use, control options.
// Queries change nothing: no undo, no commit, no repaint.

#include "view/view/CQuorvantelixView.h"

#include "common/CurrentPageIndices.h"
#include "common/LanguageStrings.h"
#include "model/Accessory.h"
#include "model/ExternalElement.h"
#include "model/LightPoint.h"
#include "model/Machine.h"
#include "model/Omvormer.h"
#include "model/Plug.h"
#include "model/SELVElement.h"
#include "model/Switch.h"
#include "platform/Text.h"
#include "project/ComponentNames.h"
#include "view/circuits/ChainText.h"

#include <algorithm>
#include <iterator>
#include <list>
#include <string_view>

namespace {

constexpr std::int32_t kExtraSupplyText = 5273;
constexpr std::int32_t kPowerSupplyText = 5792;
constexpr std::int32_t kViaButtonOutputInputText = 5681;
constexpr std::int32_t kInputModuleKind = 656;

// Appends "entry, " to a ", "-led result unless it holds the entry already.
void AppendOnce(std::wstring& result, const std::wstring& entry) {
    // Both separators belong to the search, so an entry is compared whole: with ", Lamp 10, " in
    // the result, ", Lamp 1, " is not found and Lamp 1 is still added. This needs the result to
    // start with ", ".
    if (result.find(L", " + entry + L", ") == std::wstring::npos) {
        result += entry + L", ";
    }
}

// Calls the visitor on every placed symbol of a situation page, in the
// families' scan order of the circuit queries.
template <typename Visit> void ForEachChainFamilyMember(SituatieSchemaData& page, Visit&& visit) {
    for (auto& e : page.Plugs()) {
        visit(e);
    }
    for (auto& e : page.LightPoints()) {
        visit(e);
    }
    for (auto& e : page.Accessories()) {
        visit(e);
    }
    for (auto& e : page.Inverters()) {
        visit(e);
    }
    for (auto& e : page.Machines()) {
        visit(e);
    }
    for (auto& e : page.Alarms()) {
        visit(e);
    }
    for (auto& e : page.Switches()) {
        visit(e);
    }
}

// Whether the id list holds the token at its start or after a "_".
bool LinksHoldToken(const std::wstring& links, const std::wstring& token) {
    // The end of the token is not tested, so "12" is also held by "123_". A caller that means one
    // whole id passes the separator along, as OnQueryCanBeControlled does with "12_".
    return links.starts_with(token) || links.find(L"_" + token) != std::wstring::npos;
}

} // namespace

// The parameter works both ways: it comes in as the circuit to look for and leaves as the list of
// what is connected to it, empty when nothing matches.
void CQuorvantelixView::OnBuildConnectedElementsText(std::wstring& designation) {
    // This is a reference to the parameter, not a copy. The parameter must therefore stay
    // unchanged until the scans are done, or the later comparisons would test against the wrong
    // circuit.
    const std::wstring& circuit = designation;
    // The leading separator lets AppendOnce recognise the first entry like the others. It is cut
    // off at the end: ", A, B, " has 8 characters, so 4 are taken from position 2, giving "A, B".
    // A result with no entries has only 2 characters and becomes empty.
    std::wstring result = L", ";
    auto addLabelled = [&](const CSituatieschemaObject& element) {
        if (!element.GetLabel().empty() && GetCircuitReference(element.GetCircuitName()) == circuit) {
            AppendOnce(result, element.GetLabel());
        }
    };
    if (HasRealSituationPages()) {
        for (SituatieSchemaData& page : SituatieSchemaPages) {
            ForEachChainFamilyMember(page, addLabelled);
        }
    }
    for (BoxData& box : BoxPages) {
        for (const ExternalElement& component : box.OtherComponents()) {
            addLabelled(component);
        }
    }
    const std::wstring extra = LoadLanguageString(kExtraSupplyText);
    const std::wstring supplyWord = LoadLanguageString(kPowerSupplyText);
    std::wstring inputWord = LoadLanguageString(kViaButtonOutputInputText);
    // Keeps what follows the last slash, so "A/B" becomes "B". A text without a slash is used
    // whole.
    if (const std::size_t slash = inputWord.rfind(L'/'); slash != std::wstring::npos) {
        inputWord.erase(0, slash + 1);
    }
    for (SELVData& page : SELVPages) {
        for (const ExternalElement& supply : page.Supplies()) {
            addLabelled(supply);
        }
        // Modules are listed by their circuit name behind a supply word, not by their label. One
        // module can add two entries, one for its extra supply and one for its 230V input.
        for (const SELVElement& module : page.Modules()) {
            if (GetCircuitReference(module.GetExtraSupplyCircuit()) == circuit) {
                AppendOnce(result, extra + L" " + module.GetCircuitName());
            }
            if (module.GetKindId() == kInputModuleKind && module.GetInputType() == L"230V" &&
                GetCircuitReference(module.GetSupplyText()) == circuit) {
                AppendOnce(result, supplyWord + L" " + inputWord + L" " + module.GetCircuitName() + L"#" +
                                       module.GetChannelNumber());
            }
        }
    }
    // Without the ", " in front and the one after the last entry.
    designation = result.size() > 4 ? result.substr(2, result.size() - 4) : std::wstring{};
}

void CQuorvantelixView::OnListFedThrough(std::int32_t elementId, std::wstring& circuits) {
    // Read before the clear below, because the same string brings in the request and carries out
    // the answer.
    const bool fullNames = circuits == L"fullID";
    circuits.clear();
    if (SituatieSchemaPages.empty()) {
        return;
    }
    // The element is looked up on the first situation page only. If it is not there, or has no
    // switched-by text, the list stays empty.
    const CSituatieschemaObject* linked = SituatieSchemaPages.front().FindChainElementById(elementId);
    if (!linked || linked->GetSwitchedBy().empty()) {
        return;
    }
    std::wstring list;
    // Declared outside the lambda, like the list, so that one variable serves all the calls
    // instead of starting at 0 for each element.
    std::int32_t referenceId = 0;
    auto add = [&](CSituatieschemaObject& element) {
        AddIfSwitchedThrough(element, elementId, list, fullNames, referenceId);
    };
    for (BoxData& box : BoxPages) {
        for (auto& e : box.OtherComponents()) {
            add(e);
        }
        for (auto& e : box.ProtectionDevices()) {
            add(e);
        }
    }
    for (SELVData& page : SELVPages) {
        for (auto& e : page.Supplies()) {
            add(e);
        }
    }
    // The boxes and supplies above are scanned in any case; only the plan elements depend on there
    // being real situation pages.
    if (HasRealSituationPages()) {
        for (SituatieSchemaData& page : SituatieSchemaPages) {
            for (auto& e : page.Plugs()) {
                add(e);
            }
            for (auto& e : page.LightPoints()) {
                add(e);
            }
            for (auto& e : page.Machines()) {
                add(e);
            }
            for (auto& e : page.Accessories()) {
                const std::int32_t kind = e.GetKindId();
                // Accessories of these three kinds are left out of the list; the others are tested
                // like the rest.
                if (kind != 796 && kind != 534 && kind != 845) {
                    add(e);
                }
            }
            for (auto& e : page.Inverters()) {
                add(e);
            }
        }
    }
    std::vector<std::wstring> names;
    // Cuts the collected text at each semicolon: "a;b;" gives "a" and "b", and the closing
    // semicolon adds no empty name. The pieces are cut from a view into the list, so the list must
    // not change during the loop.
    for (std::wstring_view rest = list; !rest.empty();) {
        const std::size_t end = rest.find(L';');
        names.emplace_back(rest.substr(0, end));
        // Without a further semicolon, end is npos, and npos + 1 wraps to 0. Nothing would then be
        // removed and the loop would not finish, so the whole rest is dropped instead.
        rest.remove_prefix(end == std::wstring_view::npos ? rest.size() : end + 1);
    }
    // Sorting plainly first gives SortComponentNames the same starting order whatever order the
    // pages were scanned in.
    std::sort(names.begin(), names.end());
    SortComponentNames(names);
    for (const std::wstring& name : names) {
        if (!circuits.empty()) {
            circuits += L",";
        }
        circuits += name;
    }
}

// The incoming text sets the options: "StopAt1" asks for the first hit only, any text at all asks
// for names only, and a number is used as the reference id. All three are read before
// FindSwitchingModule receives the text. The answer is the kind, which starts at 1.
std::int32_t CQuorvantelixView::OnQuerySwitchingElements(std::int32_t elementId, std::wstring& text) {
    const bool firstOnly = text == L"StopAt1";
    const bool namesOnly = !text.empty();
    std::int32_t referenceId = platform::Atol(text);
    std::int32_t kind = 1;
    FindSwitchingModule(elementId, text, firstOnly, namesOnly, kind, referenceId);
    return kind;
}

// Gives 1 at the first user found and 0 when the plans, boxes and SELV pages have none. The plans
// and SELV pages use tests of their own; the box elements are tested by the token rule of
// LinksHoldToken.
std::int32_t CQuorvantelixView::OnQueryJunctionBoxUsed(const std::wstring& token) {
    for (const SituatieSchemaData& page : SituatieSchemaPages) {
        if (page.IsJunctionPathUsed(token)) {
            return 1;
        }
    }
    // Generic, because the three box lists hold different element types that share only the
    // junction path.
    auto holds = [&](const auto& elements) {
        return std::any_of(elements.begin(), elements.end(),
                           [&](const auto& e) { return LinksHoldToken(e.GetJunctionPath(), token); });
    };
    for (const BoxData& box : BoxPages) {
        if (holds(box.ProtectionDevices()) || holds(box.OtherComponents()) || holds(box.Switches())) {
            return 1;
        }
    }
    for (const SELVData& page : SELVPages) {
        if (page.UsesConnection(token)) {
            return 1;
        }
    }
    return 0;
}

namespace {

// The inverter with the id on the first situation plan that has it; null for none.
Omvormer* FindInverter(std::list<SituatieSchemaData>& pages, std::int32_t id) {
    for (SituatieSchemaData& page : pages) {
        // An index outside the list counts as not found, and the search goes on with the next
        // plan. The pointer returned refers to the page's own inverter, so it lasts only as long
        // as that list entry.
        if (const std::int32_t index = page.FindOmvormerById(id);
            index >= 0 && index < static_cast<std::int32_t>(page.Inverters().size())) {
            return &*std::next(page.Inverters().begin(), index);
        }
    }
    return nullptr;
}

} // namespace

// The inverter is found by id, but its batteries are matched by its circuit name, on all plans and
// not just its own. Matches are appended without clearing the vector, so entries already in it
// remain.
void CQuorvantelixView::OnListInverterBatteries(std::int32_t inverterId, std::vector<Alarm*>& batteries) {
    const Omvormer* inverter = HasRealSituationPages() ? FindInverter(SituatieSchemaPages, inverterId) : nullptr;
    if (!inverter) {
        return;
    }
    for (SituatieSchemaData& page : SituatieSchemaPages) {
        for (Alarm& alarm : page.Alarms()) {
            if (alarm.GetInverterName() == inverter->GetCircuitName()) {
                batteries.push_back(&alarm);
            }
        }
    }
}

// Works like the battery list, except that a panel carries the inverter's name as its own circuit
// name instead of in a separate field.
void CQuorvantelixView::OnListInverterPanels(std::int32_t inverterId, std::vector<SolarPanel*>& panels) {
    const Omvormer* inverter = HasRealSituationPages() ? FindInverter(SituatieSchemaPages, inverterId) : nullptr;
    if (!inverter) {
        return;
    }
    for (SituatieSchemaData& page : SituatieSchemaPages) {
        for (SolarPanel& panel : page.SolarPanels()) {
            if (panel.GetCircuitName() == inverter->GetCircuitName()) {
                panels.push_back(&panel);
            }
        }
    }
}

void CQuorvantelixView::OnListDirectlySwitched(std::int32_t elementId, std::vector<CSituatieschemaObject*>& switches) {
    // Only itself and the supply above it; a switch that an input module
    // reads is the module's, not the supply's.
    auto directly = [&](CSituatieschemaObject& element) {
        // The chain is built into a member that each call reuses, so its size and second entry are
        // read at once, before another call can overwrite them.
        BuildConnectionChain(element, queryChain_, true);
        return queryChain_.size() == 2 && queryChain_[1]->GetId() == elementId;
    };
    auto addSwitch = [&](CSituatieschemaObject& element) {
        if (directly(element) && !FindInputModuleOfElement(element.GetId())) {
            switches.push_back(&element);
        }
    };
    if (HasRealSituationPages()) {
        for (SituatieSchemaData& page : SituatieSchemaPages) {
            for (Switch& s : page.Switches()) {
                addSwitch(s);
            }
        }
    }
    for (BoxData& box : BoxPages) {
        for (ExternalElement& component : box.OtherComponents()) {
            // For a box component the contact is tested and listed, not the component itself, so
            // the caller receives a pointer to the contact.
            addSwitch(component.GetContact());
        }
        for (Switch& s : box.Switches()) {
            addSwitch(s);
        }
    }
    for (SELVData& page : SELVPages) {
        for (SELVElement& module : page.Modules()) {
            // Input modules are left out. The remaining modules need only the two-entry chain and
            // are not checked for an input module reading them.
            if (module.GetKindId() != kInputModuleKind && directly(module)) {
                switches.push_back(&module);
            }
        }
    }
}

// Answers 0 in one case only: the element has no circuit name and a switch linked to it on the
// current plan is switched by a SELV module. An unknown element or the lack of a current plan
// gives 1.
std::int32_t CQuorvantelixView::OnQueryCanBeControlled(std::int32_t elementId) {
    CSituatieschemaObject* element = FindElementById(elementId);
    if (!element || !element->GetCircuitName().empty()) {
        return 1;
    }
    const std::int32_t planIndex = CurrentPageIndices[kCurrentSituationPlan];
    if (planIndex < 0 || planIndex >= static_cast<std::int32_t>(SituatieSchemaPages.size())) {
        return 1;
    }
    const auto* linkedSwitch = dynamic_cast<const Switch*>(element);
    // An element that is not a switch gets empty links, which hold no token, so the loop passes
    // over every switch and the answer stays 1.
    const std::wstring links = linkedSwitch ? linkedSwitch->GetLinks() : std::wstring{};
    for (Switch& w : std::next(SituatieSchemaPages.begin(), planIndex)->Switches()) {
        // The added separator keeps ids whole: links "123_45_" hold "45_" but not "12_".
        if (!LinksHoldToken(links, std::to_wstring(w.GetId()) + L"_")) {
            continue;
        }
        std::wstring text;
        std::int32_t kind = 1;
        std::int32_t referenceId = 0;
        const CSituatieschemaObject* module = FindSwitchingModule(w.GetId(), text, true, false, kind, referenceId);
        if (module && module->IsSELVModuleKind()) {
            return 0;
        }
    }
    return 1;
}
