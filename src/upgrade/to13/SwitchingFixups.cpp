// The switching fix-ups of the step to 13: one element per output of every
// switch and module, one circuit per switching element, and the switching
// chain that ties every element through the switches, contacts and modules
// that switch it up to what feeds it.
#include "upgrade/to13/ProjectTranslator.h"

#include "platform/Text.h"

#include <algorithm>
#include <array>
#include <functional>

namespace TranslateTo12Data {
namespace {

constexpr std::int32_t kController = 537;
constexpr std::int32_t kInternalDimmer = 813;
constexpr std::int32_t kInputModule = 656;

// What switches others as their feeder: the chain of what it switches starts at it.
bool FeedsWhatItSwitches(std::int32_t kind) {
    return kind == kController || kind == 540 || kind == 648 || kind == kInternalDimmer;
}

bool IsControllerKind(std::int32_t kind) {
    return kind == kController || kind == kInternalDimmer;
}

std::wstring MultipleCircuitsText(const std::wstring& language, const std::wstring& oldLinks,
                                  const std::wstring& circuit) {
    if (language == L"NL") {
        return L"De schakelaar " + oldLinks +
               L" schakelt meerdere stroombanen. Deze versie van Quorvantelix laat dat niet toe. " + circuit +
               L" zal weerhouden worden.";
    }
    if (language == L"FR") {
        return L"Le disjoncteur " + oldLinks +
               L" commute plusieurs circuits.  Cette version de Quorvantelix ne le permet pas. " + circuit +
               L" seront conserv\u00e9s.";
    }
    return L"De switch " + oldLinks +
           L" switches multiple circuits. This version of Quorvantelix does not allow that. " + circuit +
           L" will be kept.";
}

std::wstring ControllerText(const std::wstring& language, const std::wstring& oldLinks) {
    if (language == L"NL") {
        return L"De schakelaar " + oldLinks +
               L" schakelt een controller of dimmer int. stuurkring samen met andere componenten. Deze versie van "
               L"Quorvantelix laat dat niet toe. Enkel de controller of dimmer int. stuurkring zal weerhouden worden.";
    }
    if (language == L"FR") {
        return L"Le disjoncteur " + oldLinks +
               L" commute un contr\u00f4leur ou un variateur commande int. avec d\u2019autres composants.  Cette "
               L"version de Quorvantelix ne le permet pas. Seulement le contr\u00f4leur ou le variateur commande int. "
               L"seront conserv\u00e9s.";
    }
    return L"De switch " + oldLinks +
           L" switches a controller or a dimmmer int. control together with other components. This version of "
           L"Quorvantelix does not allow that. Only the controller or the dimmmer int. control will be kept.";
}

// The circuit an element stands on: a module's is that of its 230 V text.
std::wstring CircuitOfElement(const CSituatieschemaObject& element) {
    if (const auto* module = dynamic_cast<const SELVElement*>(&element)) {
        return CircuitOf(module->input230Text);
    }
    return CircuitOf(element.name);
}

// The output k of a module of several outputs, taken from the module as it
// was read: an input module senses that output's circuit (its links without
// the closing "_") and switches nothing; every module takes that output's
// linked text.
void TakeOutput(SELVElement& part, const SELVElement& module, std::int32_t output) {
    const std::wstring number = platform::ToText(output);
    std::wstring outputLinks = module.GetOutputLinks(number);
    std::wstring channelLink = module.GetChannelLink(number);
    if (module.kind == kInputModule) {
        if (!outputLinks.empty()) {
            outputLinks.pop_back();
        }
        part.input230Text = std::move(outputLinks);
        part.links.clear();
    } else {
        part.links = std::move(outputLinks);
    }
    part.outputLinks = std::move(channelLink);
}

using ChainList = std::vector<CSituatieschemaObject*>;

// Moves an entry to a position of the list as it stands once the entry is out of it.
void MoveTo(ChainList& list, CSituatieschemaObject* entry, std::size_t position) {
    list.erase(std::find(list.begin(), list.end(), entry));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(std::min(position, list.size())), entry);
}

// The entries of positions first to last (excluded) that pass the test, in their current order.
ChainList EntriesIn(const ChainList& list, std::size_t first, std::size_t last,
                    const std::function<bool(const CSituatieschemaObject*)>& test) {
    ChainList entries;
    for (std::size_t i = first; i < std::min(last, list.size()); ++i) {
        if (test(list[i])) {
            entries.push_back(list[i]);
        }
    }
    return entries;
}

bool Holds(const ChainList& list, const CSituatieschemaObject* entry) {
    return std::find(list.begin(), list.end(), entry) != list.end();
}

bool KindIn(const CSituatieschemaObject* entry, std::initializer_list<std::int32_t> kinds) {
    return std::find(kinds.begin(), kinds.end(), entry->kind) != kinds.end();
}

// The order of the switching elements of one element, from its supply down to it.
void OrderChain(ChainList& list) {
    if (list.size() < 2) {
        return;
    }
    // Linked entries first.
    std::size_t linkedCount = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i]->IsLinked()) {
            std::swap(list[i], list[linkedCount]);
            ++linkedCount;
        }
    }
    // Within the linked group, by family: what a pass moves stands before what an earlier one moved.
    const std::array<std::function<bool(const CSituatieschemaObject*)>, 8> passes{
        [](const CSituatieschemaObject* e) {
            return KindIn(e, {627, 645});
        },
        [](const CSituatieschemaObject* e) { return e->kind == 649; },
        [](const CSituatieschemaObject* e) { return e->IsSELVModuleKind(); },
        [](const CSituatieschemaObject* e) { return e->IsExternalElementKind(); },
        [](const CSituatieschemaObject* e) { return e->kind == 641; },
        [](const CSituatieschemaObject* e) { return e->kind == kInternalDimmer; },
        [](const CSituatieschemaObject* e) {
            return KindIn(e, {507, 508, 509, 510});
        },
        [](const CSituatieschemaObject* e) { return e->kind == 625; },
    };
    ChainList moved;
    for (const auto& pass : passes) {
        for (CSituatieschemaObject* entry : EntriesIn(
                 list, 0, linkedCount, [&](const CSituatieschemaObject* e) { return !Holds(moved, e) && pass(e); })) {
            MoveTo(list, entry, 0);
            moved.push_back(entry);
        }
    }
    if (!moved.empty()) {
        for (CSituatieschemaObject* entry :
             EntriesIn(list, 0, linkedCount, [&](const CSituatieschemaObject* e) { return !Holds(moved, e); })) {
            MoveTo(list, entry, 0);
        }
    }
    const std::size_t unmovedCount = linkedCount - moved.size();
    auto twoWay = [](const CSituatieschemaObject* e) { return e->IsTwoWaySwitchKind(); };
    // Two-way switches stand at both ends of the group's unmoved stretch.
    const ChainList linkedTwoWay = EntriesIn(list, 0, unmovedCount, twoWay);
    for (CSituatieschemaObject* entry : linkedTwoWay) {
        MoveTo(list, entry, 0);
    }
    if (linkedTwoWay.size() >= 2) {
        MoveTo(list, list[1], unmovedCount - 1);
    }
    // And at both ends of the entries after the group.
    const ChainList otherTwoWay = EntriesIn(list, linkedCount, list.size(), twoWay);
    for (CSituatieschemaObject* entry : otherTwoWay) {
        MoveTo(list, entry, linkedCount);
    }
    if (otherTwoWay.size() >= 2) {
        MoveTo(list, list[linkedCount], list.size() - 1);
    }
    // Disconnectors and load switches come first of all.
    for (CSituatieschemaObject* entry : EntriesIn(list, linkedCount, list.size(), [](const CSituatieschemaObject* e) {
             return KindIn(e, {798, 799, 800});
         })) {
        MoveTo(list, entry, 0);
    }
}

} // namespace

void ProjectTranslator::SplitSwitches(SituatieSchemaData& page) {
    for (auto it = page.switches.begin(); it != page.switches.end(); ++it) {
        Switch& original = *it;
        original.idList = original.Token();
        const std::int32_t outputs = OutputCountOf(original.outputCount);
        for (std::int32_t output = 2; output <= outputs; ++output) {
            Switch& copy = page.switches.emplace_front(original);
            copy.TakeElementId(elementCounter);
            original.idList += copy.Token();
            copy.links = original.GetOutputLinks(platform::ToText(output));
        }
        original.links = original.GetOutputLinks(L"1");
        // The copies are the first switches of the list now; every part lists the whole group.
        auto copy = page.switches.begin();
        for (std::int32_t output = 2; output <= outputs; ++output, ++copy) {
            copy->idList = original.idList;
        }
    }
}

void ProjectTranslator::SplitModules(SELVData& page) {
    for (auto it = page.modules.begin(); it != page.modules.end(); ++it) {
        SELVElement& original = *it;
        original.partList = original.Token();
        const std::int32_t outputs = OutputCountOf(original.outputCount);
        for (std::int32_t output = 2; output <= outputs; ++output) {
            SELVElement& copy = page.modules.emplace_front(original);
            copy.TakeElementId(elementCounter);
            original.partList += copy.Token();
            TakeOutput(copy, original, output);
        }
        TakeOutput(original, original, 1);
        auto copy = page.modules.begin();
        for (std::int32_t output = 2; output <= outputs; ++output, ++copy) {
            copy->partList = original.partList;
        }
    }
}

void ProjectTranslator::KeepOneCircuitPerSwitch(std::wstring& links) {
    if (std::count(links.begin(), links.end(), L'_') < 2) {
        return;
    }
    const std::wstring oldLinks = links;
    const std::size_t firstEnd = oldLinks.find(L'_');
    const std::wstring firstName = oldLinks.substr(0, firstEnd);
    std::wstring_view rest = std::wstring_view(oldLinks).substr(firstEnd + 1);
    links = oldLinks.substr(0, firstEnd + 1);
    const CSituatieschemaObject* first = FindElementByReference(firstName, -2);
    if (first && IsControllerKind(first->kind)) {
        if (!rest.empty()) {
            ShowMessage(ControllerText(language, oldLinks));
        }
        return;
    }
    // A name that names no element stands on the circuit of the name itself.
    const std::wstring circuit = first ? CircuitOfElement(*first) : CircuitOf(firstName);
    bool told = false;
    while (!rest.empty()) {
        const std::size_t end = rest.find(L'_');
        const std::wstring name(rest.substr(0, end));
        rest = end == std::wstring_view::npos ? std::wstring_view() : rest.substr(end + 1);
        const CSituatieschemaObject* element = FindElementByReference(name, -2);
        if (element && IsControllerKind(element->kind)) {
            ShowMessage(ControllerText(language, oldLinks));
            links = name + L"_";
            return;
        }
        const auto* module = dynamic_cast<const SELVElement*>(element);
        const bool onCircuit = module ? CircuitOf(module->input230Text) == circuit : CircuitOf(name) == circuit;
        if (onCircuit) {
            links += name + L"_";
        } else if (!told) {
            told = true;
            ShowMessage(MultipleCircuitsText(language, oldLinks, circuit));
        }
    }
}

void ProjectTranslator::LinkIndex::Add(std::wstring_view links, CSituatieschemaObject* entry) {
    std::vector<std::wstring_view> names{links};
    for (std::size_t start = 0, end = links.find(L'_'); end != std::wstring_view::npos;
         start = end + 1, end = links.find(L'_', start)) {
        names.push_back(links.substr(start, end - start));
    }
    // Once per name, however often the links hold it.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    for (std::wstring_view name : names) {
        if (!name.empty()) {
            byName.try_emplace(std::wstring(name)).first->second.push_back(entry);
        }
    }
}

bool ProjectTranslator::LinkIndex::Collect(std::wstring_view name, std::vector<CSituatieschemaObject*>& list) const {
    if (name.find(L'_') != std::wstring_view::npos) {
        return false;
    }
    if (const auto found = byName.find(name); found != byName.end()) {
        list.insert(list.end(), found->second.begin(), found->second.end());
    }
    return true;
}

void ProjectTranslator::IndexSwitching() {
    SwitchingIndex& index = switching_.emplace();
    for (BoxData& box : boxes) {
        for (Switch& element : box.switches) {
            index.boxesAndPanels.Add(element.links, &element);
        }
        for (ExternalElement& component : box.components) {
            index.boxesAndPanels.Add(component.links, &component.Contact);
        }
    }
    for (SELVData& page : selvPages) {
        for (SELVElement& module : page.modules) {
            if (module.kind != kInputModule) {
                index.boxesAndPanels.Add(module.links, &module);
            }
        }
    }
    for (SituatieSchemaData& page : situationPages) {
        for (Switch& element : page.switches) {
            index.plans.Add(element.links, &element);
        }
    }
}

std::vector<CSituatieschemaObject*> ProjectTranslator::CollectSwitching(const CSituatieschemaObject& element,
                                                                        std::int32_t boxIndex) {
    ChainList list;
    const auto* machine = dynamic_cast<const Machine*>(&element);
    const auto* accessory = dynamic_cast<const Accessory*>(&element);
    // An appliance on a socket outlet hangs on the outlet; an accessory with
    // a controller on the controller.
    if ((machine && element.IsMachineKind() && machine->supplyKind == L"Plug") ||
        (accessory && element.IsAccessoryKind() && !accessory->controller.empty())) {
        return list;
    }
    if (!switching_ || !switching_->boxesAndPanels.Collect(element.name, list)) {
        for (BoxData& box : boxes) {
            box.CollectSwitchesLinkedTo(element.name, list, 0);
        }
        for (SELVData& page : selvPages) {
            page.CollectModulesByJunctionPath(element.name, list);
        }
    }
    // Situation switches name an internally controlled dimmer by its box and
    // label, an input module's output by the module and its number.
    std::wstring linkName = element.name;
    const auto* module = dynamic_cast<const SELVElement*>(&element);
    if (element.kind == kInternalDimmer && boxIndex >= 0 && static_cast<std::size_t>(boxIndex) < boxes.size()) {
        linkName = std::next(boxes.begin(), boxIndex)->GetBoxName() + L":" + element.label;
    } else if (module && element.kind == kInputModule) {
        linkName = element.name + L" : " + module->GetChannelNumber();
    }
    if (!switching_ || !switching_->plans.Collect(linkName, list)) {
        for (SituatieSchemaData& page : situationPages) {
            page.CollectSwitchesLinkedTo(linkName, list);
        }
    }
    return list;
}

std::wstring ProjectTranslator::TopToken(const CSituatieschemaObject& element) {
    // What a look-up finds is never the element itself: it does not feed itself.
    auto tokenOf = [&](const CSituatieschemaObject* found) {
        return found && found != &element ? found->Token() : std::wstring();
    };
    if (element.switchedSupply && !element.directSupply) {
        return tokenOf(FindSupplyAccessory(element.supply, true));
    }
    if (element.referenceFlag) {
        return tokenOf(FindSupplyAccessory(element.firstReference, false));
    }
    if (element.kind == kInternalDimmer) {
        return {};
    }
    if (element.IsProtectionKind()) {
        return FeederToken(element);
    }
    if (element.name.empty()) {
        return {};
    }
    const auto* machine = dynamic_cast<const Machine*>(&element);
    if (machine && element.IsMachineKind() && machine->supplyKind == L"Plug") {
        return tokenOf(FindElementByReference(element.name, 0));
    }
    const auto* accessory = dynamic_cast<const Accessory*>(&element);
    if (accessory && element.IsAccessoryKind() && !accessory->controller.empty()) {
        return tokenOf(FindElementByReference(element.name, 1));
    }
    if (const auto* module = dynamic_cast<const SELVElement*>(&element)) {
        return module->input230Text.empty() ? std::wstring()
                                            : tokenOf(FindElementByReference(CircuitOf(module->input230Text), 1));
    }
    return tokenOf(FindElementByReference(CircuitOf(element.name), 1));
}

void ProjectTranslator::BuildSwitchingChain(CSituatieschemaObject& element, std::int32_t boxIndex) {
    ChainList list = CollectSwitching(element, boxIndex);
    OrderChain(list);
    // A transformer switched together with the element stands between it and its switches.
    CSituatieschemaObject* holder = &element;
    if (element.switchedSupply && element.directSupply) {
        if (Accessory* transformer = FindSupplyAccessory(element.supply, true)) {
            holder = transformer;
        }
    }
    const bool feeds = FeedsWhatItSwitches(element.kind);
    if (!feeds) {
        for (std::size_t i = list.size(); i-- > 0;) {
            CSituatieschemaObject* entry = list[i];
            if (!entry->IsLinked()) {
                holder->switchedBy = entry->Token();
                holder = entry;
                continue;
            }
            // Linked switches switch together: the holder hangs on each of them.
            holder->switchedBy.clear();
            for (std::size_t j = i + 1; j-- > 0;) {
                AddToken(holder->switchedBy, list[j]->Token());
            }
            break;
        }
    }
    const std::wstring top = TopToken(element);
    if (list.empty() || feeds) {
        if (element.kind != kInternalDimmer) {
            holder->switchedBy = top;
        }
    } else {
        bool anyLinked = false;
        for (CSituatieschemaObject* entry : list) {
            if (entry->IsLinked()) {
                entry->switchedBy = top;
                anyLinked = true;
            }
        }
        if (!anyLinked) {
            list.front()->switchedBy = top;
        }
    }
    if (feeds) {
        // The controller, power supply or dimmer feeds what it switches.
        for (CSituatieschemaObject* entry : list) {
            entry->switchedBy = element.Token();
        }
    }
}

void ProjectTranslator::ApplyModuleRule(SELVElement& module) {
    module.upstream = module.moduleTextG;
    if (module.kind == kInputModule) {
        BuildSwitchingChain(module, -1);
    } else {
        module.inputType.clear();
    }
}

} // namespace TranslateTo12Data
