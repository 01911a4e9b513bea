/*
 * Fills and reads the property grid for page names, supply values and switched elements, and keeps
 * the queue of listed element ids. Showing a page empties the grid and builds one group from the
 * prefix of the page identifier. The supply and matching code works on a grid that is already
 * filled and expects the element's group at index 1, giving up when fewer than two properties
 * exist. Shown captions are brought back to Dutch before they are compared, so the matching does
 * not depend on the display language. The text helpers turn shown names into the stored form that
 * callers pass in.
 */
#include "attributes/AttributeView.h"
#include "platform/Text.h"

#include <cwchar>

#include "common/LanguageStrings.h"
#include "model/Accessory.h"
#include "project/CharacterSets.h"
#include "project/ComponentNames.h"

namespace {

using attributes::AttributeListControl;
using attributes::GridProperty;

constexpr std::int32_t kPlanTriplet = 5729;
constexpr std::int32_t kCableRouteTriplet = 6239;
constexpr std::int32_t kBlockDiagramTriplet = 6242;
constexpr std::int32_t kSituationTriplet = 5732;
constexpr std::int32_t kSingleLineTriplet = 5735;
constexpr std::int32_t kDomoticsTriplet = 5738;
constexpr std::int32_t kTableTriplet = 4883;
constexpr std::int32_t kNameTriplet = 5051;
constexpr std::int32_t kPageNameDescriptionTriplet = 5741;
constexpr std::int32_t kMultipleTriplet = 5540;
constexpr std::int32_t kTransformerKind = 796;

using platform::StartsWith;

std::wstring Dutch(const std::wstring& caption) {
    return TranslateToDutch(caption, false);
}

// --- page attributes ---
// The page kinds by the prefix of the page name, tested in this order.
enum class PageKind { FloorPlan, Situation, SingleLine, Domotics, Table };
struct PagePrefix {
    const wchar_t* prefix;
    PageKind kind;
};
constexpr PagePrefix kPagePrefixes[] = {
    {L"Grondplan_", PageKind::FloorPlan},
    {L"Situatieschema_", PageKind::Situation},
    {L"Eendraadschema_", PageKind::SingleLine},
    {L"SELV_", PageKind::Domotics},
    {L"Table_", PageKind::Table},
};

// The variant counts for floor plans only: 0 gives the plan caption, 1 the cable route, and any
// other value the block diagram.
std::int32_t PageKindTriplet(PageKind kind, std::int32_t variant) {
    switch (kind) {
    case PageKind::FloorPlan:
        return variant == 0 ? kPlanTriplet : variant == 1 ? kCableRouteTriplet : kBlockDiagramTriplet;
    case PageKind::Situation:
        return kSituationTriplet;
    case PageKind::SingleLine:
        return kSingleLineTriplet;
    case PageKind::Domotics:
        return kDomoticsTriplet;
    case PageKind::Table:
        break;
    }
    return kTableTriplet;
}
// --- end page attributes ---

std::wstring CharactersPassing(bool (*check)(wchar_t)) {
    std::wstring set;
    // The counter is wider than 16 bits because a 16-bit one would wrap to 0 before reaching
    // 0x10000 and the loop would not end. Starting at 1 keeps the null character out of the set.
    for (std::uint32_t c = 1; c < 0x10000; ++c) {
        if (check(static_cast<wchar_t>(c))) {
            set += static_cast<wchar_t>(c);
        }
    }
    return set;
}

} // namespace

AttributeView::AttributeView() = default;

const std::wstring& AttributeView::TextChars() {
    // The scan over 65,535 codes runs on the first call only; later calls hand out a reference to
    // the same string.
    static const std::wstring chars = CharactersPassing(&IsGeneralCharacter);
    return chars;
}

const std::wstring& AttributeView::NameChars() {
    static const std::wstring chars = CharactersPassing(&IsNameCharacter);
    return chars;
}

void AttributeView::AddListedElementId(std::int32_t elementId) {
    m_listedIds.push_back(elementId);
}

// Goes in front of everything queued, so repeated calls come out in reverse: adding 5 and then 6
// before a queued 9 yields 6, 5, 9.
void AttributeView::AddLeadingListedElementId(std::int32_t elementId) {
    m_listedIds.insert(m_listedIds.begin(), elementId);
}

// Taking an id also removes it, so each call moves on to the next one. An id of -1 in the queue
// could not be told from an empty queue.
std::int32_t AttributeView::TakeListedId() {
    if (m_listedIds.empty()) {
        return -1;
    }
    const std::int32_t id = m_listedIds.front();
    m_listedIds.erase(m_listedIds.begin());
    return id;
}

void AttributeView::OnEndPropertyEdit() {
    ClearSelection();
}

void AttributeView::ShowPageAttributes(const std::wstring& pageIdentifier, std::int32_t flag) {
    m_wndPropList.RemoveAll();
    // The home page leaves the grid empty, while an unknown prefix below still gets a group.
    if (pageIdentifier != L"Home_") {
        const PagePrefix* match = nullptr;
        for (const PagePrefix& entry : kPagePrefixes) {
            if (StartsWith(pageIdentifier, entry.prefix)) {
                match = &entry;
                break;
            }
        }
        if (match == nullptr) {
            // A page kind without attributes of its own: an unnamed group.
            m_wndPropList.AddProperty(AttributeListControl::MakeGroup(L""));
        } else {
            // What follows the prefix is the name shown: "Grondplan_Garage" gives "Garage", and
            // "Grondplan_" alone gives an empty name.
            const std::wstring name = pageIdentifier.substr(std::wcslen(match->prefix));
            auto group = AttributeListControl::MakeGroup(LoadLanguageString(PageKindTriplet(match->kind, flag)));
            auto row = AttributeListControl::MakeProperty(LoadLanguageString(kNameTriplet), name,
                                                          LoadLanguageString(kPageNameDescriptionTriplet));
            switch (match->kind) {
            case PageKind::FloorPlan:
                row->validChars = NameChars();
                row->enabled = flag != 2;
                break;
            case PageKind::Situation:
                // Unlike the other page names, this one may also contain an underscore.
                row->validChars = NameChars() + L"_";
                break;
            case PageKind::SingleLine:
                // Shown, never typed over.
                row->openList = false;
                break;
            case PageKind::Domotics:
                row->validChars = NameChars();
                break;
            case PageKind::Table:
                row->validChars = NameChars();
                row->enabled = flag == 0;
                break;
            }
            group->AddSubItem(std::move(row));
            m_wndPropList.AddProperty(std::move(group));
        }
    }
    m_wndPropList.ExpandAll();
}

void AttributeView::ShowMeterOrTransformerLine(std::int32_t code, Accessory* accessory) {
    UpdateSupplyGroupValues(code, accessory);
}

// Code 0 shows the accessory's own values and -3 the text for several different ones; both need an
// accessory to tell transformer from meter. Any other code blanks the two rows, with -1 meaning
// the transformer and the rest the meter.
void AttributeView::UpdateSupplyGroupValues(std::int32_t code, Accessory* accessory) {
    if (m_wndPropList.GetPropertyCount() < 2) {
        return;
    }
    if ((code == 0 || code == -3) && accessory == nullptr) {
        return;
    }
    const bool transformer = (code == 0 || code == -3) ? accessory->GetKindId() == kTransformerKind : code == -1;
    GridProperty* target = nullptr;
    if (const GridProperty* current = m_wndPropList.GetCurrentProperty()) {
        // A selected row decides the sub-group by itself; the transformer test then affects only
        // which texts are fetched, not where they go.
        target = current->parent;
    } else {
        GridProperty& element = *m_wndPropList.GetProperty(1);
        // With nothing selected, the first sub-group found is taken as the transformer's and the
        // entry right after it as the meter's. If no entry follows, target stays null and nothing
        // is written.
        for (std::size_t i = 0; i < element.subItems.size(); ++i) {
            if (element.subItems[i]->isGroup) {
                if (transformer) {
                    target = element.subItems[i].get();
                } else if (i + 1 < element.subItems.size()) {
                    target = element.subItems[i + 1].get();
                }
                break;
            }
        }
    }
    // No target sub-group (a top-level row selected, or none in the group): nothing to rewrite.
    if (target == nullptr || target->subItems.size() < 2) {
        return;
    }
    // Both texts stay empty for codes other than 0 and -3, which is how the rows are cleared.
    std::wstring first;
    std::wstring second;
    if (code == 0) {
        first = accessory->GetLabel();
        second = transformer ? accessory->GetOption() : FormatCircuitNamesForDisplay(accessory->GetLinkedName());
    } else if (code == -3) {
        first = LoadLanguageString(kMultipleTriplet);
        second = first;
    }
    target->subItems[0]->value = first;
    target->subItems[1]->value = second;
    m_wndPropList.Changed();
}

std::int32_t AttributeView::ShowSwitchedItems(std::int32_t familyCode, const std::wstring& text) {
    return MatchSwitchedItem(familyCode, text);
}

// Codes 0 to 4 look for a category group and compare the captions of its rows. Codes 7, 8 and 19
// look for a row inside "Parallel Met" and compare its value and options. An unknown code gives 0
// before the grid is touched.
std::int32_t AttributeView::MatchSwitchedItem(std::int32_t familyCode, const std::wstring& text) const {
    const wchar_t* wanted = nullptr;
    switch (familyCode) {
    case 0:
        wanted = L"Verlichtingspunten";
        break;
    case 1:
        wanted = L"Contactdozen";
        break;
    case 2:
        wanted = L"Toestellen";
        break;
    case 3:
        wanted = L"Overige";
        break;
    case 4:
        wanted = L"PV";
        break;
    case 7:
        wanted = L"Melder";
        break;
    case 8:
        wanted = L"Schakelaar";
        break;
    case 19:
        wanted = L"Drukknop";
        break;
    default:
        return 0;
    }
    if (m_wndPropList.GetPropertyCount() < 2) {
        return 0;
    }
    const GridProperty& element = *m_wndPropList.GetProperty(1);
    // The switching group has to be the last entry of the element's group; a row added after it
    // would make every lookup return 0.
    if (element.subItems.empty() || Dutch(element.subItems.back()->caption) != L"Schakelt") {
        return 0;
    }
    const auto& items = element.subItems.back()->subItems;
    for (std::size_t i = 0; i < items.size(); ++i) {
        std::wstring caption = Dutch(items[i]->caption);
        if (StartsWith(caption, L"Via ")) {
            // The selector and the item after it are skipped.
            i += 2;
            if (i >= items.size()) {
                return 0;
            }
            caption = Dutch(items[i]->caption);
        }
        const GridProperty& item = *items[i];
        // For the parallel families, the first entry reached that is not "Parallel Met" ends the
        // search.
        if (familyCode > 4) {
            if (caption != L"Parallel Met") {
                return 0;
            }
            for (const auto& row : item.subItems) {
                if (Dutch(row->caption) != wanted) {
                    continue;
                }
                // The value is tested before the options, because the current choice may be among
                // the options too and would then be reported as 1 instead of 2.
                if (row->value == text) {
                    return 2;
                }
                for (const auto& option : row->options) {
                    if (option == text) {
                        return 1;
                    }
                }
                return 0;
            }
            continue;
        }
        if (caption != wanted) {
            continue;
        }
        for (const auto& listed : item.subItems) {
            // A copy is cut and converted, so the caption in the grid stays as shown.
            std::wstring name = listed->caption;
            StripParenthesisSuffix(name);
            if (FormatCircuitNamesFromDisplay(name) == text) {
                return 1;
            }
        }
        // The first group with the wanted caption settles the answer; later groups are not
        // searched.
        return 0;
    }
    return 0;
}

// Everything from the first " (" goes, including later text: "A (B) C" becomes "A". A bracket
// without a blank before it is kept.
void AttributeView::StripParenthesisSuffix(std::wstring& text) {
    const std::size_t at = text.find(L" (");
    if (at != std::wstring::npos) {
        text.erase(at);
    }
}

bool AttributeView::NormalizeDecimalText(std::wstring& text) {
    bool changed = false;
    for (wchar_t& c : text) {
        if (c == L'.') {
            c = L',';
            changed = true;
        }
    }
    // Tested after the replacement, so "0.0" is caught as "0,0" and emptied. "0.00" becomes "0,00"
    // and stays.
    if (text == L"0" || text == L"0,0") {
        text.clear();
        changed = true;
    }
    return changed;
}

// The value must be in stored form, without a label. The result is right only while m_optionIds
// follows the order in which the group's rows offer their non-empty options.
std::int32_t AttributeView::FindOptionElementId(const GridProperty& property, const std::wstring& value) const {
    if (value.empty()) {
        return -1;
    }
    // Position in m_optionIds, running on across the rows of the group. If an earlier row offers
    // "", A and B, and this one "", C and D, then D has index 3.
    std::size_t index = 0;
    if (property.parent != nullptr) {
        for (const auto& sibling : property.parent->subItems) {
            if (sibling.get() == &property) {
                break;
            }
            for (const auto& option : sibling->options) {
                index += option.empty() ? 0 : 1;
            }
        }
    }
    for (const auto& option : property.options) {
        if (option.empty()) {
            continue;
        }
        // An option is matched by its stored name: no " (label)", no trailing blanks.
        std::wstring name = option;
        StripParenthesisSuffix(name);
        // For a name of blanks only, the search gives npos, and adding 1 wraps to 0, so the whole
        // text is erased.
        name.erase(name.find_last_not_of(L" \t\r\n") + 1);
        if (FormatCircuitNamesFromDisplay(name) == value) {
            // With more options than recorded ids, the lookup gives -1 instead of reading past the
            // end.
            return index < m_optionIds.size() ? m_optionIds[index] : -1;
        }
        ++index;
    }
    return -1;
}
