// The switching-link fix-ups of the step to 11: a switched-by reference
// becomes a link on the switching part it names, and the links of every part
// are tidied output by output.

#include "upgrade/to11/ProjectTranslator.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <set>

namespace TranslateTo11Data {
namespace {

// Stands between a module's name and its output number in a reference, as in "Licht : 2".
constexpr std::wstring_view kModuleSeparator = L" : ";
constexpr std::int32_t kInputModule = 656;

bool Holds(std::wstring_view text, std::wstring_view what) {
    return text.find(what) != std::wstring_view::npos;
}

// The text before the first " : ", or all of it.
std::wstring_view BeforeModuleSeparator(std::wstring_view text) {
    const std::size_t at = text.find(kModuleSeparator);
    return at == std::wstring_view::npos ? text : text.substr(0, at);
}

// The front token of a list up to and including its first "_"; a rest
// without "_" is one last token.
std::wstring_view TakeToken(std::wstring_view& list) {
    // "K1_K2_" gives "K1_" and leaves "K2_". The "_" stays with the token, so tokens strung
    // together again make the same list. A non-empty list gets shorter with each call, which ends
    // the callers' loops. The token is a view into the caller's text and must not outlive it.
    const std::size_t end = list.find(L'_');
    const std::wstring_view token = end == std::wstring_view::npos ? list : list.substr(0, end + 1);
    list.remove_prefix(token.size());
    return token;
}

// Counts without overlap. The text looked for must not be empty, since the search would then find
// it at the same place for ever.
std::int32_t Occurrences(std::wstring_view text, std::wstring_view what) {
    std::int32_t count = 0;
    for (std::size_t at = text.find(what); at != std::wstring_view::npos; at = text.find(what, at + what.size())) {
        ++count;
    }
    return count;
}

// The links of one output: the whole links of a one-output part.
std::wstring LinksOfOutput(const CSwitchingObject& part, const std::wstring& output) {
    // The output count is kept as text. With "1" the whole list is the answer and the output
    // number is not looked at.
    return part.outputCount == L"1" ? part.links : part.GetOutputLinks(output);
}

// Replaces the links of one output: with several outputs the old entry is taken out first and the
// new list put in after it.
void StoreIntoOutput(CSwitchingObject& part, const std::wstring& output, const std::wstring& links) {
    if (part.outputCount == L"1") {
        part.links = links;
        return;
    }
    part.RemoveOutputLinks(output);
    part.InsertOutputLinks(links, output);
}

// The list without every token that is the item ("item_", or a last part
// "item" without "_").
std::wstring WithoutToken(std::wstring_view list, std::wstring_view item) {
    std::wstring rest;
    while (!list.empty()) {
        const std::wstring_view token = TakeToken(list);
        const std::wstring_view name = token.ends_with(L'_') ? token.substr(0, token.size() - 1) : token;
        // Whole tokens are compared, so "K1" does not touch "K12": "K1_K12_K1" without "K1" gives
        // "K12_".
        if (name != item) {
            rest += token;
        }
    }
    return rest;
}

// The types for which RemoveCoveredOutputLinks follows the device's own upstream name instead of
// the circuit in its name.
bool IsProtectionType(std::wstring_view type) {
    return type == L"Automatische Schakelaar" || type == L"Smeltzekering" || type == L"Verliesstroomschakelaar" ||
           type == L"Overspanningsbeveiliging";
}

// For these types AlignSameSupply also copies the supply to the light points of each page.
bool IsLightTypeSharingItsSupply(std::wstring_view type) {
    return type == L"Nood" || type == L"Wand" || type == L"Aansluitpunt" || type == L"Spot" || type == L"LED" ||
           type == L"TL";
}

} // namespace

// Resolves a reference to the part it names and links the element there. "A:K3" is looked for in
// box "A", first as a component under the full reference and then as a switch under "K3"; "Licht :
// 2" means output 2 of the module "Licht". A reference that names nothing changes nothing.
void ProjectTranslator::ApplyLinkToReference(const std::wstring& reference, const std::wstring& elementName) {
    for (BoxData& box : boxes) {
        // The ':' belongs to the prefix, so that box "A" does not claim the references of a box
        // "AB".
        const std::wstring prefix = box.GetBoxName() + L":";
        if (!reference.starts_with(prefix)) {
            continue;
        }
        if (ExternalElement* component = box.FindExternalElement(reference)) {
            ApplySwitchingLink(*component, elementName, 1, false);
            break;
        }
        if (Switch* part = box.FindSwitch(std::wstring_view(reference).substr(prefix.size()))) {
            // Toggles, unlike the link on a component or module: naming the same element a second
            // time takes it off the switch again.
            ApplySwitchingLink(*part, elementName, 1, true);
            break;
        }
    }
    // A hit in a box leaves the loop but not the method, so a reference that holds " : " is still
    // tried as a module output.
    const std::size_t separator = reference.find(kModuleSeparator);
    if (separator == std::wstring::npos) {
        return;
    }
    const std::wstring moduleName = reference.substr(0, separator);
    const std::int32_t output = NumberValue(std::wstring_view(reference).substr(separator + kModuleSeparator.size()));
    for (SELVData& page : selvPages) {
        if (SELVElement* module = page.FindModuleByName(moduleName)) {
            ApplySwitchingLink(*module, elementName, output, false);
            return;
        }
    }
}

// Adds the element to one output of the part, or, with toggle, takes it off when it is already
// there. Either way the change is worked out on a local list, stored in the part, carried over to
// the situation plans, boxes and home-automation pages, and followed by aligning the elements on
// the same supply. An element already present without toggle changes no further part.
void ProjectTranslator::ApplySwitchingLink(CSwitchingObject& part, const std::wstring& elementName,
                                           std::int32_t outputNumber, bool toggle) {
    const std::wstring output = NumberText(outputNumber);
    // Copied before any change, because the containers are given both the old and the new list.
    const std::wstring oldLinks = LinksOfOutput(part, output);
    std::wstring links = oldLinks;
    // Has to be read now: UpdateLinkedFlagFromModules may change the flag further down, and the
    // difference decides whether the other parts are rebuilt.
    const bool linkedBefore = part.IsLinked();
    const std::wstring& type = part.TypeNameOfOwner();
    const bool blinds = Holds(type, L"Rolluik");
    // For this type the rebuild and the renaming below leave out the situation plans and boxes and
    // go to the home-automation pages alone.
    const bool valve = type == L"Ventielsturing";
    // The element is looked up again where it is used: the fix-ups below
    // change links and supply flags, never the lists it lies in.
    const bool elementExists = FindElementByName(BeforeModuleSeparator(elementName)) != nullptr;
    auto alignElement = [&] {
        if (const CSituatieschemaObject* element = FindElementByName(BeforeModuleSeparator(elementName))) {
            AlignSameSupply(*element);
        }
    };
    // Must be asked before the earlier references to the module are removed, since that removal
    // works on the same list and could take out the very token looked for.
    const bool present = CSwitchingObject::HasLinkToken(links, elementName, false);
    const bool moduleReference = Holds(elementName, kModuleSeparator);
    if (moduleReference) {
        // Every earlier reference to the same module leaves the output.
        part.RemoveLink(links, BeforeModuleSeparator(elementName), present);
    }
    if (!present) {
        CSwitchingObject::InsertLinkSorted(links, elementName + L"_");
        if (moduleReference) {
            // Stored early for module references, because the flag update reads the part's own
            // lists and would otherwise miss the new link.
            StoreIntoOutput(part, output, links);
            UpdateLinkedFlagFromModules(part);
        }
        // Runs only when this link has just turned the part from unlinked to linked.
        if (!linkedBefore && part.IsLinked()) {
            if (!valve) {
                for (SituatieSchemaData& page : situationPages) {
                    page.RebuildSwitchingLinks(links, elementName, oldLinks, blinds, true);
                }
                for (BoxData& box : boxes) {
                    box.RebuildSwitchingLinks(links, elementName, oldLinks, true);
                }
            }
            for (SELVData& page : selvPages) {
                page.RewriteModuleLinks(links, elementName, oldLinks, blinds, valve, true);
            }
        }
        if (part.IsLinked()) {
            ShareLinkList(links, blinds, valve);
        }
        // The part itself can lie in one of the containers just walked, so its own output is
        // written after them.
        StoreIntoOutput(part, output, links);
        if (const CSituatieschemaObject* element = FindElementByName(BeforeModuleSeparator(elementName));
            element && element->directSupply && !element->supply.empty()) {
            AlignSameSupply(*element);
        }
        // Done after the store, since the check reads the links from the part and not from the
        // local list.
        if (elementExists) {
            RemoveCoveredOutputLinks(output, part);
        }
        return;
    }
    if (!toggle) {
        return;
    }
    part.RemoveLink(links, elementName, true);
    StoreIntoOutput(part, output, links);
    if (moduleReference) {
        UpdateLinkedFlagFromModules(part);
    }
    // Removing a module reference may have changed the flag, so being linked on either side of the
    // removal is enough.
    if (linkedBefore || part.IsLinked()) {
        std::int32_t count = 0;
        // Counted only when the last link has gone; otherwise the renaming gets 0. All counting
        // has to end before the first rename, which changes the lists being counted.
        if (links.empty()) {
            for (const SituatieSchemaData& page : situationPages) {
                page.CountSwitchingLinksTo(blinds, oldLinks, count);
            }
            for (const BoxData& box : boxes) {
                box.CountSwitchingLinksTo(oldLinks, count);
            }
            for (const SELVData& page : selvPages) {
                page.CountLinksTo(blinds, valve, oldLinks, count);
            }
        }
        if (!valve) {
            for (SituatieSchemaData& page : situationPages) {
                page.RenameLinks(links, blinds, oldLinks, count);
            }
            for (BoxData& box : boxes) {
                box.RenameLinks(links, oldLinks, count);
            }
        }
        for (SELVData& page : selvPages) {
            page.RenameLinks(links, blinds, valve, oldLinks, count);
        }
    }
    if (elementExists) {
        alignElement();
    }
}

// Takes off the output each token that another token of it already reaches through the supply
// chain. With "A:K_A:Q3_", the element "A:Q3" belongs to circuit "A:Q"; if component "A:Q" has
// "A:K" upstream, "A:Q3" goes and "A:K_" stays.
void ProjectTranslator::RemoveCoveredOutputLinks(const std::wstring& output, CSwitchingObject& part) {
    // The walk goes over the output as it was; the part changes meanwhile.
    const std::wstring outputLinks = LinksOfOutput(part, output);
    // With fewer than two closed tokens there is nothing else that could cover one.
    if (Occurrences(outputLinks, L"_") <= 1) {
        return;
    }
    std::wstring_view rest = outputLinks;
    while (!rest.empty()) {
        std::wstring_view token = TakeToken(rest);
        if (token.ends_with(L'_')) {
            token.remove_suffix(1);
        }
        const std::wstring name(BeforeModuleSeparator(token));
        const CSituatieschemaObject* element = FindElementByName(name);
        // An unknown name ends the whole walk, so the tokens after it stay unexamined.
        if (!element) {
            return;
        }
        // The output's other tokens: a token never covers itself, so a name
        // without a number ("Keuken", the module "Licht") stays in the output
        // that names it.
        const std::wstring tokenText(token);
        // Read anew for each token, because an earlier round may have shortened the output. Two
        // tokens that cover each other therefore cannot both go: the second no longer finds the
        // first.
        const std::wstring current = LinksOfOutput(part, output);
        // A temporary part carries the remaining tokens, so that the ordinary link checks can be
        // asked of them as its output 1.
        CSwitchingObject others;
        others.links = WithoutToken(current, tokenText);
        const std::wstring single = L"1";
        bool covered = false;
        if (element->kind == kInputModule) {
            // Only a module's output reference can be resolved; any other counts as not covered.
            std::wstring reference(token);
            if (Holds(reference, kModuleSeparator) && ResolveModuleOutputReference(reference)) {
                // The reference now holds what the module's output switches. If "Licht : 2" holds
                // "A:Q1_", it has become "A:Q1" and the circuit is "A:Q".
                const std::wstring circuit = GetNameWithoutNumber(reference);
                covered = others.OutputLinksContain(circuit, single);
                if (!covered) {
                    if (const CBoxObject* component = FindComponentByName(circuit)) {
                        // Starts one step up, since the circuit itself has just been checked.
                        covered = OutputLinksCoverChain(others, single, component->upstream);
                    }
                }
            }
        } else if (IsProtectionType(element->typeName)) {
            // The type name alone does not make it a device: an element of another class gives
            // null here and counts as not covered.
            if (const auto* device = dynamic_cast<const CProtectObject*>(element)) {
                covered = OutputLinksCoverChain(others, single, device->upstream);
            }
        } else {
            covered = OutputLinksCoverChain(others, single, GetNameWithoutNumber(element->name));
        }
        // A token that left the output meanwhile is not entered again.
        if (covered && CSwitchingObject::HasLinkToken(current, tokenText, false)) {
            // The token is present, so the toggle takes the removing branch, which does not call
            // this method again.
            ApplySwitchingLink(part, tokenText, NumberValue(output), true);
        }
    }
}

// Climbs from the name through the upstream names of the components and is true as soon as the
// output holds one of them. It ends with false at a name that is no component.
bool ProjectTranslator::OutputLinksCoverChain(const CSwitchingObject& part, const std::wstring& output,
                                              std::wstring name) {
    if (part.OutputLinksContain(name, output)) {
        return true;
    }
    std::set<std::wstring> visited;
    for (;;) {
        // Stored names may loop without meeting the output's names.
        if (!visited.insert(name).second) {
            return false;
        }
        const CBoxObject* component = FindComponentByName(name);
        if (!component) {
            return false;
        }
        name = component->upstream;
        if (part.OutputLinksContain(name, output)) {
            return true;
        }
    }
}

// Replaces a reference such as "Licht : 2" with the links of that output, less their last
// character, the closing "_". On false the reference is unchanged. True does not promise a name:
// an empty output gives an empty text, and one with two links "A_B_" gives "A_B".
bool ProjectTranslator::ResolveModuleOutputReference(std::wstring& reference) {
    const std::size_t separator = reference.find(kModuleSeparator);
    if (separator == std::wstring::npos) {
        return false;
    }
    // The look-up by name may return an element of a situation plan or box; the cast turns that,
    // like a name not found, into null.
    const auto* module = dynamic_cast<const SELVElement*>(FindElementByName(reference.substr(0, separator)));
    if (!module) {
        return false;
    }
    std::wstring links = module->GetOutputLinks(reference.substr(separator + kModuleSeparator.size()));
    if (!links.empty()) {
        links.pop_back();
    }
    reference = std::move(links);
    return true;
}

// Builds the name index afresh, dropping an earlier one. It keeps pointers, so the indexed
// elements must stay where they are while it is in use. Elements of the same name are kept in page
// order and, within a page, as plugs, light points, machines, accessories.
void ProjectTranslator::IndexSituationNames() {
    auto& index = situationNames_.emplace();
    auto add = [&](auto& list) {
        for (CSituatieschemaObject& element : list) {
            if (!element.name.empty()) {
                index[element.name].push_back(&element);
            }
        }
    };
    for (SituatieSchemaData& page : situationPages) {
        add(page.plugs);
        add(page.lightPoints);
        add(page.machines);
        add(page.accessories);
    }
}

// Uses the index when there is one and otherwise asks page after page. Empty names are not indexed
// and always take the slower way.
CSituatieschemaObject* ProjectTranslator::FindSituationElementByName(std::wstring_view name) {
    if (situationNames_ && !name.empty()) {
        const auto found = situationNames_->find(name);
        if (found == situationNames_->end()) {
            return nullptr;
        }
        // An entry may be out of date: an element renamed since the indexing no longer counts
        // under its old name. Under its new name it is not found until the index is built again.
        const auto bearer = std::find_if(found->second.begin(), found->second.end(),
                                         [&](const CSituatieschemaObject* element) { return element->name == name; });
        return bearer == found->second.end() ? nullptr : *bearer;
    }
    for (SituatieSchemaData& page : situationPages) {
        if (CSituatieschemaObject* element = page.FindElementByName(name)) {
            return element;
        }
    }
    return nullptr;
}

// Situation plans come first, then the boxes whose name begins the text, then the home-automation
// pages; the first hit wins. A miss in a matching box does not end the search.
CSituatieschemaObject* ProjectTranslator::FindElementByName(std::wstring_view name) {
    if (CSituatieschemaObject* element = FindSituationElementByName(name)) {
        return element;
    }
    for (BoxData& box : boxes) {
        if (name.starts_with(box.GetBoxName() + L":")) {
            if (CSituatieschemaObject* element = box.FindElementByName(name)) {
                return element;
            }
        }
    }
    for (SELVData& page : selvPages) {
        if (CSituatieschemaObject* element = page.FindElementByName(name)) {
            return element;
        }
    }
    return nullptr;
}

// Classes a list by its first token alone: 0 for an empty list or an unknown module, 1 for a token
// that is no module reference or a module on 230V, 2 for 12V, 3 for 24V and 4 for any other input
// type. "Licht : 2_K1_" gives 3 when the module "Licht" has input type "24V".
std::int32_t ProjectTranslator::GetLinkedModuleVoltageClass(std::wstring_view links) {
    if (links.empty()) {
        return 0;
    }
    const std::size_t end = links.find(L'_');
    // A list without any "_" gives an empty token here and so searches for a module with an empty
    // name.
    const std::wstring_view first = end == std::wstring_view::npos ? std::wstring_view() : links.substr(0, end + 1);
    const std::size_t separator = first.find(kModuleSeparator);
    if (!first.empty() && separator == std::wstring_view::npos) {
        return 1;
    }
    const std::wstring_view moduleName = first.empty() ? first : first.substr(0, separator);
    for (SELVData& page : selvPages) {
        for (const SELVElement& module : page.modules) {
            if (module.name == moduleName) {
                if (module.inputType == L"230V") {
                    return 1;
                }
                if (module.inputType == L"12V") {
                    return 2;
                }
                return module.inputType == L"24V" ? 3 : 4;
            }
        }
    }
    return 0;
}

// Derives the linked flag from the voltage class: above 1 sets it, while 230V and an unknown
// module clear it. A part without module references keeps the flag it has.
void ProjectTranslator::UpdateLinkedFlagFromModules(CSwitchingObject& part) {
    if (part.outputCount == L"1") {
        if (Holds(part.links, kModuleSeparator)) {
            part.SetLinked(GetLinkedModuleVoltageClass(part.links) > 1);
        }
        return;
    }
    const std::int32_t count = part.OutputCountValue();
    for (std::int32_t n = 1; n <= count; ++n) {
        const std::wstring links = part.GetOutputLinks(NumberText(n));
        if (Holds(links, kModuleSeparator)) {
            // The part has one flag for all its outputs, so the last output that holds a module
            // reference decides.
            part.SetLinked(GetLinkedModuleVoltageClass(links) > 1);
        }
    }
}

// Cleans each output in two passes, first repeated references to a module and then mixed voltages,
// and sets the linked flag last, so that it follows from the cleaned lists.
void ProjectTranslator::NormaliseSwitchingLinks(CSwitchingObject& part) {
    auto normalised = [&](std::wstring links) {
        // Of several references to one module only the last stays.
        if (Occurrences(links, kModuleSeparator) > 1) {
            std::wstring rebuilt;
            std::wstring_view rest = links;
            while (!rest.empty()) {
                const std::wstring_view token = TakeToken(rest);
                const std::size_t separator = token.find(kModuleSeparator);
                const std::wstring_view module =
                    separator == std::wstring_view::npos ? std::wstring_view() : token.substr(0, separator);
                // Looks only at what comes after the token, which is why the last reference
                // survives: "Licht : 1_Licht : 3_" becomes "Licht : 3_".
                if (!CSwitchingObject::HasLinkToken(rest, module, true)) {
                    rebuilt += token;
                }
            }
            links = std::move(rebuilt);
        }
        // One voltage class per output, the first token's. A last token
        // without "_" is classed as the token it would be with one.
        auto classOf = [&](std::wstring_view token) {
            return token.ends_with(L'_') ? GetLinkedModuleVoltageClass(token)
                                         : GetLinkedModuleVoltageClass(std::wstring(token) + L"_");
        };
        if (Holds(links, kModuleSeparator) && Occurrences(links, L"_") > 1) {
            std::wstring rebuilt;
            std::wstring_view rest = links;
            std::optional<std::int32_t> voltageClass;
            while (!rest.empty()) {
                const std::wstring_view token = TakeToken(rest);
                if (!voltageClass) {
                    // A first token that is no module reference fixes class 1. With "Licht" on
                    // 24V, "K1_Licht : 2_" therefore becomes "K1_", as class 3 differs from 1.
                    voltageClass = Holds(token, kModuleSeparator) ? classOf(token) : 1;
                    rebuilt = token;
                } else if (classOf(token) == *voltageClass) {
                    rebuilt += token;
                }
            }
            links = std::move(rebuilt);
        }
        return links;
    };
    if (part.outputCount == L"1") {
        part.links = normalised(part.links);
    } else if (part.links.find(L'_') != std::wstring::npos) {
        // A list of several outputs without a single "_" has no output entry
        // to normalise: every output would read it whole and write it back
        // beside itself, doubling it once per output.
        const std::int32_t count = part.OutputCountValue();
        for (std::int32_t n = 1; n <= count; ++n) {
            const std::wstring output = NumberText(n);
            const std::wstring links = normalised(part.GetOutputLinks(output));
            part.RemoveOutputLinks(output);
            part.InsertOutputLinks(links, output);
        }
    }
    UpdateLinkedFlagFromModules(part);
}

// Takes the name out of the links of all switching parts. A supply of -1 means that there is none
// to consider; with any other value the name also disappears as upstream of the modules, and input
// modules that hang on it lose their own references. An empty name does nothing.
void ProjectTranslator::RemoveLinksTo(const std::wstring& name, std::int32_t supply, bool all) {
    if (name.empty()) {
        return;
    }
    const bool hasSupply = supply != -1;
    if (hasSupply) {
        for (SELVData& page : selvPages) {
            for (SELVElement& module : page.modules) {
                if (module.upstream == name) {
                    module.upstream.clear();
                }
            }
            ClearDanglingModuleReference(name);
            for (SELVElement& module : page.modules) {
                if (module.kind != kInputModule || (module.inputType != L"12V" && module.inputType != L"24V")) {
                    continue;
                }
                const std::int32_t count = module.OutputCountValue();
                for (std::int32_t n = 1; n <= count; ++n) {
                    std::wstring links = module.GetOutputLinks(NumberText(n));
                    // A list that is a lone "_" is left as it is and so never turns into an empty
                    // text.
                    if (links.size() > 1 && links.back() == L'_') {
                        links.pop_back();
                    }
                    // Applies when the name is all the output holds. If output 2 of the input
                    // module "In" holds "K3_" and "K3" goes, the references "In : 2" go too. The
                    // inner call passes -1, so it does not search the input modules again.
                    if (links == name) {
                        RemoveLinksTo(module.name + L" : " + NumberText(n), -1, true);
                    }
                }
            }
        }
    }
    for (SituatieSchemaData& page : situationPages) {
        page.RemoveLinkFromSwitches(name, all);
    }
    for (BoxData& box : boxes) {
        box.UpdateSwitchLinks(name, all);
    }
    // Has to follow the search through the input modules above, which recognises their outputs by
    // the name that is removed here.
    for (SELVData& page : selvPages) {
        page.RemoveLinkFromModules(name, all, hasSupply);
    }
}

// Passes the full list to all containers once for each of its tokens: "K1_K2_" goes round with
// "K1" and then with "K2". The list is taken by value because rest is a view into it, which must
// hold while the containers change their links.
void ProjectTranslator::ShareLinkList(std::wstring links, bool blinds, bool valve) {
    std::wstring_view rest = links;
    while (!rest.empty()) {
        // A rest without "_" gives the empty token, which reaches what the
        // container operations match with an empty item (every module whose
        // links hold a "_"). Repeating it for every character of that rest,
        // as the rest is used up, would pass the same token again: once is
        // enough, and a long damaged rest cannot cost its length over and
        // over.
        const std::size_t end = rest.find(L'_');
        const std::wstring item(end == std::wstring_view::npos ? std::wstring_view() : rest.substr(0, end));
        rest.remove_prefix(end == std::wstring_view::npos ? rest.size() : end + 1);
        for (SituatieSchemaData& page : situationPages) {
            page.RebuildSwitchingLinks(links, item, L"", blinds, false);
        }
        for (BoxData& box : boxes) {
            box.RebuildSwitchingLinks(links, item, L"", false);
        }
        for (SELVData& page : selvPages) {
            page.RewriteModuleLinks(links, item, L"", blinds, valve, false);
        }
    }
}

// Gives the named element the same switching links as the model. Its old links go first, so that
// none remains on a part that does not switch the model; then each switch, box component and
// module is asked to link the name beside the model.
void ProjectTranslator::LinkLikeElement(const std::wstring& name, const std::wstring& model) {
    RemoveLinksTo(name, -1, true);
    for (SituatieSchemaData& page : situationPages) {
        for (Switch& part : page.switches) {
            part.LinkBeside(name, model);
        }
    }
    for (BoxData& box : boxes) {
        for (ExternalElement& component : box.components) {
            component.LinkBeside(name, model);
        }
        for (Switch& part : box.switches) {
            part.LinkBeside(name, model);
        }
    }
    for (SELVData& page : selvPages) {
        for (SELVElement& module : page.modules) {
            module.LinkBeside(name, model);
        }
    }
}

// Brings the elements that share this one's supply into line: they take over its direct flag, and
// if that is set they are linked wherever this element is. Modules of the home-automation pages
// are not walked.
void ProjectTranslator::AlignSameSupply(const CSituatieschemaObject& element) {
    // The element's own fields, as they are when the alignment starts.
    const std::wstring supply = element.supply;
    const std::wstring name = element.name;
    const std::wstring type = element.typeName;
    const bool direct = element.directSupply;
    // Without the test for an empty supply, all elements that have none would match one another.
    auto matches = [&](const CSituatieschemaObject& other) { return !supply.empty() && other.supply == supply; };
    auto align = [&](CSituatieschemaObject& other) {
        // Set before the test, which therefore asks for the new value: with direct false the
        // others get the flag but keep their links.
        other.directSupply = direct;
        if (other.name != name && other.directSupply) {
            LinkLikeElement(std::wstring(other.name), name);
        }
    };
    for (SituatieSchemaData& page : situationPages) {
        // Here and for the light points an element of the same name takes part too and gets the
        // flag; the name test in align keeps it from being linked to itself. The other lists leave
        // such an element out altogether.
        for (Accessory& accessory : page.accessories) {
            if (matches(accessory)) {
                align(accessory);
            }
        }
        for (LightPoint& light : page.lightPoints) {
            if (matches(light)) {
                align(light);
            }
        }
        // Copying again gives the same: once for a page that has light points.
        if (!page.lightPoints.empty() && IsLightTypeSharingItsSupply(type)) {
            page.CopySupplyToLightPoints(element);
        }
        for (Plug& plug : page.plugs) {
            if (matches(plug) && plug.name != name) {
                align(plug);
            }
        }
        for (Machine& machine : page.machines) {
            if (matches(machine) && machine.name != name) {
                align(machine);
            }
        }
    }
    for (BoxData& box : boxes) {
        for (ExternalElement& component : box.components) {
            if (matches(component) && component.name != name) {
                align(component);
            }
        }
        for (CProtectObject& device : box.devices) {
            if (matches(device) && device.name != name) {
                align(device);
            }
        }
    }
}

} // namespace TranslateTo11Data
