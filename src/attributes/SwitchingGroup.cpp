// What a switching element switches: the "Parallel Met" candidate rows, the
// category lists of the "Schakelt" group and the group itself, which the
// switch page, the home-automation module page and a box component's page share.

#include "attributes/AttributeView.h"

#include "attributes/SwitchPaneSupport.h"
#include "common/LanguageStrings.h"
#include "model/SELVElement.h"
#include "model/Switch.h"
#include "project/ComponentNames.h"
#include "settings/Config.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <unordered_set>

namespace {

using attributes::AttributeListControl;
using attributes::GridProperty;
using namespace switch_pane;

constexpr std::int32_t kYesTriplet = 5045;
constexpr std::int32_t kSocketGroupTriplet = 5558;
constexpr std::int32_t kApplianceGroupTriplet = 5564;
constexpr std::int32_t kInputRowDescriptionTriplet = 5759;
constexpr std::int32_t kYesNoRowDescriptionTriplet = 5789;
constexpr std::int32_t kSwitchesGroupTriplet = 5555;
constexpr std::int32_t kPositionTriplet = 5681;
constexpr std::int32_t kPositionDescriptionTriplet = 5630;
constexpr std::int32_t kExternalContactTriplet = 5777;
constexpr std::int32_t kExternalContactDescriptionTriplet = 5780;
constexpr std::int32_t kLabelTriplet = 5111;
constexpr std::int32_t kLabelDescriptionTriplet = 5114;
constexpr std::int32_t kParallelGroupTriplet = 5579;
constexpr std::int32_t kLightPointsTriplet = 5561;
constexpr std::int32_t kOtherTriplet = 5885;
constexpr std::int32_t kOtherComponentsTriplet = 5573;
constexpr std::int32_t kInternalDimmerTriplet = 4736;
constexpr std::int32_t kProtectionComponentsTriplet = 5876;
constexpr std::int32_t kInputModuleTriplet = 5252;

// The Dutch type name of the element at the end of a connection chain; it also serves as the
// reference value that suppresses most category lists.
constexpr const wchar_t* kMeterCabinet = L"Tellerkast";

// The "Parallel Met" rows of the ordinary switch types, in their order.
struct CandidateRow {
    // The kind goes to the view's query; the two ids give the row its caption and description.
    std::int32_t kind;
    std::int32_t nameId;
    std::int32_t descriptionId;
};
// Table order is row order, and also the order in which the option ids are collected.
constexpr CandidateRow kSwitchCandidates[] = {
    {0, 5231, 4730}, {625, 5612, 5657}, {1, 5606, 4730}, {641, 5552, 5663}, {813, 4736, 4733}, {2, 5180, 5660},
};
constexpr std::int32_t kTimeSwitchCandidateKind = 641;
constexpr CandidateRow kShutterCandidate = {627, 5615, 5666};
// Only the two text ids are taken from here; the call works out the module kind from the type of
// the element.
constexpr CandidateRow kModuleCandidate = {0, 5786, 5234};

} // namespace

// Adds one candidate row from a view reply and files the ids of its options. Across several calls
// m_optionIds grows in row order, while each call takes its own share off the front of
// m_listedIds, so the caller clears both lists before the first row. The expand flag is only ever
// set to true, which lets one flag collect the result of a series of calls.
void AttributeView::AddParallelCandidates(bool* expand, bool allowMarked, CandidateQuery query, std::int32_t kind,
                                          std::int32_t nameId, std::int32_t descriptionId, GridProperty& parent) {
    platform::ViewMessages& view = View();
    std::wstring reply;
    if (query == CandidateQuery::Switches) {
        view.OnListParallelSwitchChoices(kind, reply);
    } else {
        view.OnListModuleParallelTexts(kind, reply);
    }
    std::wstring value;
    // A double semicolon marks the text before it as the present partner. "P;;Q;R" gives the value
    // "P" and, after the replacement, the entries "P", "Q" and "R", so the partner stays among the
    // options.
    const std::size_t partner = reply.find(L";;");
    if (partner != std::wstring::npos) {
        value = reply.substr(0, partner);
        platform::Replace(reply, L";;", L";");
        if (expand != nullptr) {
            *expand = true;
        }
    }
    auto row = AttributeListControl::MakeProperty(LoadLanguageString(nameId), value, LoadLanguageString(descriptionId));
    // The blank option gets no id, so within a row the ids begin with the second option.
    row->options.push_back(std::wstring());
    // A set beside the options keeps a long reply linear.
    std::unordered_set<std::wstring> offered{std::wstring()};
    // The view reported one id per entry, in reply order: every entry takes
    // one, offered or not, so that the ids stay in step with the entries. An
    // entry the view gave no id gets -1 rather than a read past the list.
    std::size_t nextId = 0;
    // With the ids 11, 12 and 13 for the reply "A;A;B", the options become blank, "A" and "B" and
    // the stored ids 11 and 13. Id 12 is used up by the repeated entry.
    for (std::wstring& entry : platform::SplitItems(reply, L';')) {
        const std::int32_t id = nextId < m_listedIds.size() ? m_listedIds[nextId] : -1;
        ++nextId;
        // An entry with a "#" is offered only when the caller allows it. The test comes after the
        // id is taken, so leaving the entry out does not shift the ids behind it.
        if (!allowMarked && entry.find(L'#') != std::wstring::npos) {
            continue;
        }
        if (offered.insert(entry).second) {
            row->options.push_back(std::move(entry));
            m_optionIds.push_back(id);
        }
    }
    // Removes exactly the ids used up above, leaving any others in front for the next call. The
    // smaller of the two numbers is needed because the reply may have more entries than there were
    // ids.
    m_listedIds.erase(m_listedIds.begin(),
                      m_listedIds.begin() + static_cast<std::ptrdiff_t>(std::min(nextId, m_listedIds.size())));
    row->openList = false;
    parent.AddSubItem(std::move(row));
}

// Turns a semicolon list of candidates into rows of the group and tells whether the group should
// be expanded. Entries with a "#" are gathered into one row per module, the others become yes/no
// rows. The list is emptied, and the links are a private copy, so crossing links off here does not
// affect the caller. The group must already have its caption, which selects the handling of
// repeated names.
bool AttributeView::FillSwitchedList(std::wstring& list, std::wstring links, GridProperty& group) {
    const std::wstring& groupName = group.caption;
    // With a semicolon in front and one behind each link, a search for ";A1;" matches whole names
    // and does not find "A10". The closing semicolon has to come from the caller.
    links.insert(0, L";");
    // A last entry without its ";" counts too, empty ones do not.
    std::vector<std::wstring> entries = platform::SplitItems(list, L';');
    std::erase(entries, std::wstring());
    list.clear();
    // Sorting is finished before indices are handed out. From here on the vector must not change,
    // because the links between entries, the module table and the loop's reference all point into
    // it.
    std::sort(entries.begin(), entries.end());
    SortComponentNames(entries);

    // The entries left, as a linked list over their indices, and the entries
    // of every input module in list order: each entry is visited once.
    const std::size_t count = entries.size();
    // The index one past the end serves as the end mark; the last entry's next index gets that
    // value by itself.
    const std::size_t none = count;
    std::vector<std::size_t> next(count), previous(count);
    for (std::size_t i = 0; i < count; ++i) {
        next[i] = i + 1;
        previous[i] = i == 0 ? none : i - 1;
    }
    std::size_t head = count == 0 ? none : 0;
    std::vector<bool> removed(count, false);
    // Takes an entry out in constant time by joining its neighbours, and moves the head when the
    // first one goes. The entry's own next index is left as it was.
    auto remove = [&](std::size_t i) {
        removed[i] = true;
        if (previous[i] != none) {
            next[previous[i]] = next[i];
        } else {
            head = next[i];
        }
        if (next[i] != none) {
            previous[next[i]] = previous[i];
        }
    };
    // Groups the indices by the text before the "#", so that one module's inputs are found without
    // searching the list again.
    std::map<std::wstring, std::vector<std::size_t>> moduleEntries;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t hash = entries[i].find(L'#');
        if (hash != std::wstring::npos) {
            moduleEntries[entries[i].substr(0, hash)].push_back(i);
        }
    }

    const std::wstring yes = LoadLanguageString(kYesTriplet);
    // Only the appliance and socket groups ask the view about repeated names. They are recognised
    // by their translated caption.
    const bool countsRuns =
        groupName == LoadLanguageString(kApplianceGroupTriplet) || groupName == LoadLanguageString(kSocketGroupTriplet);
    bool linkedFound = false;
    // Each pass removes at least one entry, which is what ends the loop. In a run of equal names
    // the last may be taken first; the first then stays at the head and is handled in a later
    // pass.
    while (head != none) {
        const std::size_t first = head;
        const std::wstring& entry = entries[first];
        const std::size_t hash = entry.find(L'#');
        if (hash != std::wstring::npos) {
            // An input of a home-automation input module: one row per module.
            const std::wstring name = entry.substr(0, hash);
            std::wstring cut = entry;
            StripParenthesisSuffix(cut);
            const std::size_t cutHash = cut.find(L'#');
            // The key keeps the "#", so the entry "M1#2" looks for ";M1#" and matches a link to
            // any input of that module.
            const std::wstring linkKey = L";" + (cutHash == std::wstring::npos ? cut : cut.substr(0, cutHash + 1));
            std::wstring value;
            if (!cut.empty() && links.find(linkKey) != std::wstring::npos) {
                const std::size_t at = links.find(L";" + name + L"#");
                std::int64_t number = 0;
                if (at != std::wstring::npos) {
                    // Leading digits; a run too long for a number stops adding to it.
                    for (std::size_t i = at + name.size() + 2;
                         i < links.size() && links[i] >= L'0' && links[i] <= L'9' && number < 100000000000000; ++i) {
                        number = number * 10 + (links[i] - L'0');
                    }
                }
                value = std::to_wstring(number);
                linkedFound = true;
            }
            auto row = AttributeListControl::MakeProperty(name, value, LoadLanguageString(kInputRowDescriptionTriplet));
            row->options.push_back(std::wstring());
            std::unordered_set<std::wstring> offered{std::wstring()};
            // All the module's inputs go into this one row: "M1#2" and "M1#4" give the options "2"
            // and "4". Repeated inputs are offered once but still taken out of the list. The check
            // for removed entries is needed because a run in the yes/no branch may already have
            // used one.
            for (const std::size_t i : moduleEntries[name]) {
                if (removed[i]) {
                    continue;
                }
                std::wstring input = entries[i].substr(name.size() + 1);
                if (offered.insert(input).second) {
                    row->options.push_back(std::move(input));
                }
                remove(i);
            }
            row->openList = false;
            group.AddSubItem(std::move(row));
            continue;
        }

        // A yes/no row: whether the element switches this candidate.
        std::wstring name = entry;
        StripParenthesisSuffix(name);
        bool linked = !name.empty() && links.find(L";" + name + L";") != std::wstring::npos;
        std::size_t chosen = first;
        if (linked && countsRuns) {
            // Several candidates of one name: the view says whether the last
            // of them is the one switched.
            for (std::size_t i = next[first]; i != none && StartsWith(entries[i], name); i = next[i]) {
                chosen = i;
            }
            if (chosen != first) {
                name = entries[chosen];
                StripParenthesisSuffix(name);
            }
            // The view's answer replaces the result of the text search. A reply of 1 counts as
            // linked, and the first argument is 0 for appliances and 1 for sockets.
            linked = View().OnQueryChoiceExcluded(groupName == LoadLanguageString(kApplianceGroupTriplet) ? 0 : 1,
                                                  entries[chosen]) == 1;
        }
        auto row = AttributeListControl::MakeProperty(entries[chosen], linked ? yes : std::wstring(),
                                                      LoadLanguageString(kYesNoRowDescriptionTriplet));
        row->options = {std::wstring(), yes};
        if (linked) {
            linkedFound = true;
            // Each link matches one entry only.
            const std::size_t at = links.find(L";" + name + L";");
            if (at != std::wstring::npos) {
                // Erases the name and its closing semicolon but keeps the one in front: ";A;B;"
                // without "A" is ";B;", in which "B" can still be found. Another candidate of the
                // same name then no longer matches this link.
                links.erase(at + 1, name.size() + 1);
            }
        }
        // It is the chosen entry that leaves the list, which need not be the first one.
        remove(chosen);
        row->openList = false;
        group.AddSubItem(std::move(row));
    }
    if (linkedFound) {
        return true;
    }
    // Without a linked candidate the user's setting decides; with one the group is expanded
    // regardless.
    return !Config::Instance()->GetCollapseSwitches();
}

// Adds the group of everything the element switches or could switch. It reads the present links
// first, then adds the optional position rows, the parallel candidates and the category lists. The
// links and the reference circuit worked out on the way feed all the later lists, so that order
// must stay.
void AttributeView::AddSwitchingGroup(CQuorvantelixDraw& element, GridProperty& parent, bool withPosition) {
    platform::ViewMessages& view = View();
    const std::wstring type = element.GetTypeName();
    // The element may be placed on the plan, a home-automation module, a switch, or none of these;
    // each pointer is tested before use.
    auto* placed = dynamic_cast<CSituatieschemaObject*>(&element);
    auto* module = dynamic_cast<SELVElement*>(&element);
    auto* contact = dynamic_cast<Switch*>(&element);

    bool listsExpanded = !Config::Instance()->GetCollapseSwitches();
    std::wstring links = L"0";
    // The code says where the links belong. With 1 the category lists offer candidates; with 2 a
    // push button's links fill the internal dimmer group, with 3 the links fill the other
    // components and with 4 the PV group. Groups that do not suit the code are mostly still added,
    // but empty.
    const std::int32_t linkCode = view.OnQuerySwitchingElements(element.GetId(), links);
    // "A;;" becomes "A" and then "A;", so every non-empty text ends in the single semicolon that
    // FillSwitchedList needs for its search. Empty links stay empty, which is tested several times
    // below.
    platform::Replace(links, L";;", L"");
    if (!links.empty() && links.back() != L';') {
        links += L';';
    }
    // A time switch turns the sign of most of the codes passed to the view below.
    const std::int32_t sign = type == L"Schakelklok" ? -1 : 1;

    // These elements must be a switch with a single pole to use an input; the remaining ones are
    // judged by their kind.
    const bool buttonLike =
        type == L"Schakelklok" ||
        (HasSelvPages() && linkCode == 1 && IsOneOf(type, {L"Melder", L"Gewoon", L"Drukknop", L"Thermostaat"}));
    bool inputCapable = false;
    if (buttonLike) {
        inputCapable = contact != nullptr && contact->GetPoles() == L"1P";
    } else {
        const std::int32_t kind = element.GetKindId();
        inputCapable = kind == 630 || kind == 635 || kind == 636 || kind == 533;
    }
    if (inputCapable && placed != nullptr) {
        const auto& chain = placed->GetConnectionChain();
        // Index 0 is passed over. A single module further along the chain is enough to rule out an
        // input.
        for (std::size_t i = 1; i < chain.size(); ++i) {
            if (chain[i]->IsSELVModuleKind()) {
                inputCapable = false;
                break;
            }
        }
    }

    GridProperty& group =
        *parent.AddSubItem(AttributeListControl::MakeGroup(LoadLanguageString(kSwitchesGroupTriplet)));

    if (withPosition) {
        // One language string carries several captions separated by slashes. From "X/Y/Z" a switch
        // takes "X" and a module takes "Y", shown as "Via Y". Without a slash a switch uses the
        // whole text, and a module gets "Via " with nothing behind it.
        const std::wstring via = LoadLanguageString(kPositionTriplet);
        const std::size_t slash = via.find(L'/');
        std::wstring name;
        std::wstring value;
        std::int32_t positions = 0;
        if (module != nullptr) {
            const std::size_t second = slash == std::wstring::npos ? slash : via.find(L'/', slash + 1);
            const std::wstring output =
                slash == std::wstring::npos
                    ? std::wstring()
                    : via.substr(slash + 1, second == std::wstring::npos ? second : second - slash - 1);
            name = L"Via " + output;
            value = module->GetChannelNumber();
            positions = module->GetChannelCount();
        } else {
            name = via.substr(0, slash);
            // An element that is neither a module nor a switch shows position "1" and has no
            // positions to choose from.
            value = contact != nullptr ? contact->GetPositionInLinks() : L"1";
            positions = contact != nullptr ? contact->GetLinkCount() : 0;
        }
        auto position =
            AttributeListControl::MakeProperty(name, value, LoadLanguageString(kPositionDescriptionTriplet));
        position->validChars = kDigits;
        for (std::int32_t i = 1; i <= positions; ++i) {
            position->options.push_back(std::to_wstring(i));
        }
        position->openList = false;
        group.AddSubItem(std::move(position));

        if (module != nullptr) {
            auto external = AttributeListControl::MakeProperty(LoadLanguageString(kExternalContactTriplet),
                                                               module->GetExternalContact(),
                                                               LoadLanguageString(kExternalContactDescriptionTriplet));
            external->validChars = TextChars();
            // An external contact can be entered only as long as the output has no links.
            external->enabled = links.empty();
            group.AddSubItem(std::move(external));
            // An output that drives an external contact needs no lists: the group ends here with
            // the position and contact rows and without a label.
            if (!module->GetExternalContact().empty()) {
                return;
            }
        }
        auto label = AttributeListControl::MakeProperty(LoadLanguageString(kLabelTriplet),
                                                        placed != nullptr ? placed->GetLabel() : std::wstring(),
                                                        LoadLanguageString(kLabelDescriptionTriplet));
        label->validChars = TextChars();
        group.AddSubItem(std::move(label));
    }

    // The code decides which sources apply. With -1 or 230 a reference circuit is worked out; with
    // 1 the parallel group and the input modules are left out; the PV group uses inverters,
    // strings or both.
    const std::int32_t moduleCode = view.OnQuerySwitchingVoltage(element.GetId());

    const bool shutter = type.find(L"Rolluik") != std::wstring::npos;
    const bool valve = type == L"Ventielsturing";
    const bool thermostat = type == L"Thermostaat";
    const bool timeSwitch = type == L"Schakelklok";
    if (moduleCode != 1 && !IsOneOf(type, {L"Thermostaat", L"Lastscheider", L"Lastschakelaar", L"Scheider"}) &&
        linkCode == 1) {
        // The ids collected from here on run through all the candidate rows, so both lists start
        // empty once for the whole group and not for each row.
        m_listedIds.clear();
        m_optionIds.clear();
        GridProperty& parallel =
            *group.AddSubItem(AttributeListControl::MakeGroup(LoadLanguageString(kParallelGroupTriplet)));
        if (!shutter && !valve) {
            for (const CandidateRow& candidate : kSwitchCandidates) {
                // A time switch is not offered other time switches as partners.
                if (candidate.kind == kTimeSwitchCandidateKind && timeSwitch) {
                    continue;
                }
                AddParallelCandidates(&listsExpanded, inputCapable, CandidateQuery::Switches, candidate.kind,
                                      candidate.nameId, candidate.descriptionId, parallel);
            }
        } else if (shutter) {
            AddParallelCandidates(&listsExpanded, inputCapable, CandidateQuery::Switches, kShutterCandidate.kind,
                                  kShutterCandidate.nameId, kShutterCandidate.descriptionId, parallel);
        }
        // Ordinary types get all the switch rows plus modules of kind 0, a shutter gets its own
        // single switch row plus kind 645, and a valve control gets modules of kind 649 alone.
        const std::int32_t moduleKind = !shutter && !valve ? 0 : shutter ? 645 : 649;
        AddParallelCandidates(&listsExpanded, inputCapable, CandidateQuery::Modules, moduleKind,
                              kModuleCandidate.nameId, kModuleCandidate.descriptionId, parallel);
        // Set after the last row, because a partner found in any of them expands the whole group.
        parallel.expanded = listsExpanded;
    }

    // The circuit the element is fed from filters the category lists.
    std::wstring reference;
    if (moduleCode == -1 || moduleCode == 230) {
        // Only the first link is looked at: "A;B;" gives "A". Without a "#" the reference comes
        // from the last element of the connection chain, provided the chain has more than one;
        // otherwise it stays empty.
        const std::wstring firstLink = links.substr(0, links.find(L';'));
        if (firstLink.find(L'#') == std::wstring::npos) {
            if (placed != nullptr && placed->GetConnectionChain().size() > 1) {
                const CSituatieschemaObject& end = *placed->GetConnectionChain().back();
                reference = end.GetTypeName() == kMeterCabinet ? std::wstring(kMeterCabinet)
                                                               : GetCircuitReference(end.GetCircuitName());
            }
        } else {
            // The text before the "#" names the module. The view gets that name in supply and puts
            // the supply's name in its place; if it returns an empty text, the module name itself
            // remains the reference.
            reference = links.substr(0, links.find(L'#'));
            std::wstring supply = reference;
            view.OnQueryModuleSupplyName(supply);
            if (!supply.empty()) {
                reference = GetCircuitReference(supply);
            }
        }
    }

    // With a meter cabinet at the end of the chain, the protection components are the only
    // category below that can still appear.
    const bool meterCabinet = reference == kMeterCabinet;
    const bool ordinary = !meterCabinet && !shutter && !valve;
    // One variable serves all the lists. It goes to the view holding the reference and comes back
    // as the candidate list, and the lambda that fills a group empties it for the next one.
    std::wstring query;
    auto addGroup = [&](std::int32_t triplet) -> GridProperty& {
        return *group.AddSubItem(AttributeListControl::MakeGroup(LoadLanguageString(triplet)));
    };
    auto fill = [&](GridProperty& category) {
        category.expanded = FillSwitchedList(query, links, category);
        query.clear();
    };

    if (ordinary && !thermostat) {
        GridProperty& lightPoints = addGroup(kLightPointsTriplet);
        if (linkCode == 1) {
            query = reference;
            view.OnListLightPointChoices(timeSwitch ? 1 : 0, query);
            fill(lightPoints);
        }
    }
    if (ordinary) {
        GridProperty& sockets = addGroup(kSocketGroupTriplet);
        if (linkCode == 1) {
            query = reference;
            view.OnListPlugAndMachineChoices(thermostat ? 2 : sign, query);
            fill(sockets);
        }
    }
    if (!meterCabinet) {
        // Shutters and valve controls reach this group too, with code 3; a thermostat passes 2 and
        // the others pass the sign.
        GridProperty& appliances = addGroup(kApplianceGroupTriplet);
        if (linkCode == 1) {
            query = reference;
            view.OnListMachineChoices(ordinary && !thermostat ? sign : thermostat ? 2 : 3, query);
            fill(appliances);
        }
    }
    if (ordinary && !thermostat) {
        GridProperty& other = addGroup(kOtherTriplet);
        if (linkCode == 1) {
            query = reference;
            view.OnListAccessoryChoices(sign, query);
            fill(other);
        }
    }
    if (ordinary) {
        GridProperty& components = addGroup(kOtherComponentsTriplet);
        // With code 3 the links themselves are the list, so the group shows what is already
        // switched. With code 2 the group stays empty, since those links belong to the dimmer
        // group.
        if (linkCode == 3) {
            query = links;
            fill(components);
        } else if (linkCode != 2) {
            query = reference;
            // The argument adds up 1 for a time switch, 2 for a thermostat and 4 when there are
            // links: a thermostat with links passes 6. The two types exclude each other, so 3 and
            // 7 do not occur.
            view.OnListSwitchedByChoices((timeSwitch ? 1 : 0) + (thermostat ? 2 : 0) + (links.empty() ? 0 : 4), query);
            fill(components);
        }
    }
    if (ordinary && type == L"Drukknop") {
        GridProperty& dimmers = addGroup(kInternalDimmerTriplet);
        if (linkCode == 2) {
            query = links;
            // Box dimmers are offered as new choices only while the push button has no links at
            // all.
            fill(dimmers);
        } else if (linkCode != 3 && links.empty()) {
            query.clear();
            view.OnListBoxSwitchChoices(0, query);
            fill(dimmers);
        }
    }
    if (!shutter && !valve && !thermostat) {
        GridProperty& protection = addGroup(kProtectionComponentsTriplet);
        if (linkCode == 1) {
            query = reference;
            // Without a reference the general list of protection devices is used, with one only
            // the devices fed from it. The filter then works on the query in place, so it has to
            // run before the rows are made.
            if (reference.empty()) {
                view.OnListProtectionDeviceChoices(timeSwitch ? 0 : 4, query);
            } else {
                view.OnListFedProtectionDevices(timeSwitch ? 0 : 1, query);
            }
            view.OnFilterBoxComponentChoices(query);
            fill(protection);
        }
    }
    if (!meterCabinet && inputCapable && moduleCode != 1) {
        GridProperty& inputs = addGroup(kInputModuleTriplet);
        query.clear();
        // The size is the voltage code without its sign, and the sign marks a time switch: -1
        // becomes 1, and 230 for a time switch becomes -230. The link code is not looked at for
        // this group.
        view.OnQueryModulesOfKind(sign * std::abs(moduleCode), query);
        fill(inputs);
    }
    if (ordinary && !thermostat) {
        GridProperty& pv = *group.AddSubItem(AttributeListControl::MakeGroup(L"PV"));
        query.clear();
        // With code -1 both this query and the string query below can run, the second being passed
        // whatever the first left; 230 uses this one alone and 1 only the other.
        if ((moduleCode == -1 || moduleCode == 230) && linkCode == 1) {
            query = reference;
            view.OnListOmvormerChoices(sign, query);
        }
        if (moduleCode == 1 || moduleCode == -1) {
            if (linkCode == 4) {
                // The two replacements leave different marks: from "A_1;" the query gets "A*1;"
                // while the links become "A.1;". The links are changed for good, which is possible
                // here because no later group reads them.
                std::replace(links.begin(), links.end(), L'_', L'*');
                query = links;
                std::replace(links.begin(), links.end(), L'*', L'.');
            }
            view.OnListPvStringChoices(sign, query);
        }
        // A query that still equals the reference brought no candidates. Filling the group with it
        // would show the circuit itself as a row.
        if (query != reference) {
            fill(pv);
        }
    }
}
