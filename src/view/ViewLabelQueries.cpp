/*
 * Answers questions put to the view as a text, mostly by writing the answer over the text that was
 * asked about. Ratings and box identifications come from a walk through the boxes, labels from a
 * search for the named element, which for a list of names is repeated until the answer is settled.
 * What a miss does differs: the rating and box queries return 0 and leave the text alone, while
 * the label queries hand back an empty text. The last handler answers with no text but refreshes
 * an inverter from the element found under its circuit name, with undo recording suspended.
 */
#include "common/ComponentNames.h"
#include "model/ExternalElement.h"
#include "model/Omvormer.h"
#include "model/SELVElement.h"
#include "model/UndoManager.h"
#include "pages/BoxData.h"
#include "pages/PageLists.h"
#include "pages/SELVData.h"
#include "pages/TableData.h"
#include "view/CQuorvantelixView.h"
#include "view/UndoRecording.h"

namespace {

// The components whose contact rating the single-line diagram shows:
// impulse switches, contactors and time relays.
bool IsRatedSwitchingKind(std::int32_t kind) {
    return kind == 630 || kind == 635 || kind == 636;
}

} // namespace

// The first box that knows the designation settles the answer: if its component is not a rated
// switching kind, the result is 0 and no further box is asked. The text is replaced only on
// success.
std::int32_t CQuorvantelixView::OnQuerySwitchingDeviceRating(std::wstring& designation) {
    for (BoxData& box : BoxPages) {
        const ExternalElement* component = box.FindOtherComponentByDesignation(designation);
        if (!component) {
            continue;
        }
        if (!IsRatedSwitchingKind(component->GetKindId())) {
            return 0;
        }
        // Poles "2P" and current "25" give "2P 25A"; without a rated current the poles stand
        // alone.
        std::wstring rating = component->GetContact().GetPoles();
        if (!component->GetRatedCurrent().empty()) {
            rating += L' ';
            rating += component->GetRatedCurrent();
            rating += L'A';
        }
        designation = rating;
        return 1;
    }
    return 0;
}

std::int32_t CQuorvantelixView::OnQueryBoxId(std::wstring& boxPageName) {
    for (const BoxData& box : BoxPages) {
        if (box.GetName() == boxPageName) {
            boxPageName = box.GetIdentification();
            return 1;
        }
    }
    return 0;
}

// Reduces a list of names separated by semicolons to one label: empty when none is found, the
// label itself when all that have one agree, and the first label with ",..." behind it when they
// differ. Labels "Hall", "Hall", "Stairs" give "Hall,...".
void CQuorvantelixView::OnQueryCommonLabel(std::int32_t code, std::wstring& names) {
    // A doubled separator is taken out and passed on to the look-up as a flag.
    bool doubled = false;
    for (std::size_t at = names.find(L";;"); at != std::wstring::npos; at = names.find(L";;")) {
        names.erase(at, 2);
        doubled = true;
    }
    std::wstring list = names;
    if (!list.empty()) {
        // The closing separator guarantees that the loop below finds one for the last name too.
        // Without it, end + 1 would wrap to 0, nothing would be erased and the loop would not end.
        list += L';';
    }
    // The page name of the first box that knows the reference's box, or empty.
    auto resolveBoxName = [this](const std::wstring& reference) {
        for (const BoxData& box : BoxPages) {
            std::wstring page = box.ResolveBoxName(reference);
            if (!page.empty()) {
                return page;
            }
        }
        return std::wstring();
    };
    // The page name of the box whose references carry no prefix.
    const std::wstring plainBox = resolveBoxName(L"A");
    std::wstring label;
    auto takeLabel = [&label](const std::wstring& own) {
        if (own.empty()) {
            return;
        }
        if (label.empty()) {
            label = own;
        } else if (own != label) {
            label += L",...";
        }
    };
    // Once the label ends in ",..." further names cannot change the answer, so the rest of the
    // list is not looked up.
    while (!list.empty() && label.find(L",...") == std::wstring::npos) {
        const std::size_t end = list.find(L';');
        std::wstring name = list.substr(0, end);
        list.erase(0, end + 1);
        if (name.empty()) {
            continue; // a trailing separator names nothing
        }
        // Names are searched with the box's page name in front. If "B" resolves to "Garage", "B:3"
        // becomes "Garage:3"; a prefix that no box resolves stays as it was.
        const std::size_t colon = name.find(L':');
        if (colon == std::wstring::npos) {
            name = plainBox + L":" + name;
        } else {
            const std::wstring page = resolveBoxName(name.substr(0, colon));
            if (!page.empty()) {
                name = page + name.substr(colon);
            }
        }
        CSituatieschemaObject* element = nullptr;
        if (code == 4) {
            // A PV string "inverter_string" is looked up as "inverter.string".
            const std::size_t first = name.find(L'_');
            // The inverter is the part before the first underscore and the string the part after
            // the last one. Without an underscore the string is empty and the name searched ends
            // in a dot.
            const std::size_t last = name.rfind(L'_');
            const std::wstring inverter = FormatCircuitNamesFromDisplay(name.substr(0, first));
            const std::wstring string = last == std::wstring::npos ? std::wstring() : name.substr(last + 1);
            element = FindElementByName(inverter + L"." + string, -2, doubled, 1, false, -1);
        } else {
            element = FindElementByName(FormatCircuitNamesFromDisplay(name), -2, doubled, -2, false, -1);
        }
        // A name that leads to no element is skipped and does not affect the label.
        if (!element) {
            continue;
        }
        if (!element->IsLightPointKind()) {
            takeLabel(element->GetLabel());
            continue;
        }
        // A light point speaks for its circuit: a labelled partner that
        // differs makes the label several; the first one found gives the
        // named light point's own label.
        std::vector<CQuorvantelixDraw*> group{element};
        ConfirmCircuitLightPointsChange(group, true);
        for (CQuorvantelixDraw* member : group) {
            const auto* point = dynamic_cast<const CSituatieschemaObject*>(member);
            if (!point || point->GetLabel().empty()) {
                continue;
            }
            if (label.empty()) {
                label = element->GetLabel();
            } else if (point->GetLabel() != label) {
                label += L",...";
                break;
            }
        }
    }
    names = label;
}

// A name that is not found comes back empty, so the caller never mistakes the name it asked about
// for a label.
void CQuorvantelixView::OnQueryLabelByName(std::int32_t pageKinds, std::wstring& name) {
    const CSituatieschemaObject* element =
        FindElementByName(name, pageKinds, false, pageKinds != 0 ? -1 : 0, false, -1);
    name = element ? element->GetLabel() : std::wstring();
}

// The answer is in the text alone, as the return value is 0 on every path. Clearing first leaves
// it empty when the current part is no SELV element or its page is not found.
std::int32_t CQuorvantelixView::OnQueryModulePartsLabel(std::wstring& text) {
    text.clear();
    const auto* module = dynamic_cast<const SELVElement*>(CurrentDesignPart);
    if (!module) {
        return 0;
    }
    if (const SELVData* page = ElementAt(SELVPages, module->GetPageIndex())) {
        text = page->GetPartsLabel(*module);
    }
    return 0;
}

std::int32_t CQuorvantelixView::OnQueryTableColumnHelp(std::int32_t column, std::wstring& text) {
    text = TableData::GetColumnHelpText(column);
    return 1;
}

void CQuorvantelixView::OnRefreshInverterCopy(Omvormer& inverter) {
    const auto* source =
        dynamic_cast<const Omvormer*>(FindElementByName(inverter.GetCircuitName(), 0, false, 0, false, -1));
    // The search can return the inverter itself, which must not be copied onto itself; an element
    // of another type has already become null in the cast.
    if (!source || source == &inverter) {
        return;
    }
    // The suspension lasts as long as this object, so it needs a name: an unnamed temporary would
    // end before the copy starts.
    const UndoRecordingSuspension suspension;
    inverter.CopyFrom(*source);
}
