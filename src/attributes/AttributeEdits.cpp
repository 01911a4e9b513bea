// The pane's edit return path: an edited property is read, its caption and
// value brought back to the stored Dutch form, checked, relayed to the view or
// the main window, and then accepted or put back.

#include "attributes/AttributeView.h"

#include "common/LanguageStrings.h"
#include "common/MessageCatalogue.h"
#include "project/ComponentNames.h"

#include <algorithm>
#include <cwctype>

namespace {

using attributes::GridProperty;
using attributes::WholeNumber;

constexpr std::int32_t kCircuitWordTriplet = 5183;
constexpr std::int32_t kEarthingWordTriplet = 5567;

// A text shorter than the prefix simply gives false, since compare stops at the end of the text;
// an empty prefix matches every text.
bool StartsWith(const std::wstring& text, const std::wstring& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

std::wstring Dutch(const std::wstring& text) {
    return TranslateToDutch(text, false);
}

// A text of blanks only becomes empty: the first loop runs to the end, and the second then has
// nothing left to cut because it never passes begin.
std::wstring Trimmed(const std::wstring& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && std::iswspace(text[begin])) {
        ++begin;
    }
    while (end > begin && std::iswspace(text[end - 1])) {
        --end;
    }
    return text.substr(begin, end - begin);
}

// Both bounds are included. An empty value is refused before it is read as a number, so it cannot
// pass as one.
bool InRange(const std::wstring& value, std::int32_t low, std::int32_t high) {
    if (value.empty()) {
        return false;
    }
    const std::int32_t number = WholeNumber(value);
    return number >= low && number <= high;
}

} // namespace

// Brings a caption as shown back to the Dutch form that the edit handlers compare with. The
// parent's caption has to be in Dutch already, as the earthing case tests it against Dutch names.
std::wstring AttributeView::NormaliseCaption(const std::wstring& shown, const std::wstring& parentCaption) {
    std::wstring caption;
    const std::wstring circuit = LoadLanguageString(kCircuitWordTriplet) + L" (";
    const std::wstring earthing = L" " + LoadLanguageString(kEarthingWordTriplet);
    if (StartsWith(shown, circuit)) {
        // If the circuit word is "Circuit", then "Circuit (Kitchen)" leaves "Kitchen)" here.
        // Dropping the last character gives "Kitchen", and the result is "Stroombaan (" with the
        // Dutch form of that and a closing parenthesis.
        std::wstring inner = shown.substr(circuit.size());
        // pop_back on an empty string is undefined, and nothing is left when the caption ends
        // right after the opening parenthesis.
        if (!inner.empty()) {
            inner.pop_back();
        }
        caption = L"Stroombaan (" + Dutch(inner) + L")";
    } else if (shown == L"Nombre de Boutons" || shown == L"Nombre de Sorties" || shown == L"Nombre de Entrées" ||
               shown == L"Number of Buttons" || shown == L"Number of Outputs" || shown == L"Number of Inputs") {
        caption = L"Aantal Knoppen/Uitgangen/Ingangen";
    } else if (shown == L"Par Bouton" || shown == L"Par Sortie" || shown == L"Par Entrée" || shown == L"Via Button" ||
               shown == L"Via Output" || shown == L"Via Input") {
        caption = L"Via Knop/Uitgang/Ingang";
    } else if ((parentCaption == L"Omvormer" || parentCaption == L"String") &&
               shown.find(earthing) != std::wstring::npos) {
        // Only the part before the earthing word is translated; the word itself becomes the fixed
        // ending " Aarding", whatever followed it.
        caption = Dutch(shown.substr(0, shown.find(earthing))) + L" Aarding";
    } else {
        caption = Dutch(shown);
    }
    // Runs on the result of every branch above. A circuit caption keeps its parentheses because
    // they hold the circuit's name; other captions lose such a suffix.
    if (caption.find(L"Circuit/") != std::wstring::npos) {
        caption = L"Stroombaan/Contactdoos";
    } else if (!StartsWith(caption, L"Stroombaan")) {
        StripParenthesisSuffix(caption);
    }
    return caption;
}

// Collects in Dutch all that the handlers need to tell rows apart. The page is known by the first
// top-level property, and a missing parent or grandparent leaves its caption empty.
AttributeView::EditedProperty AttributeView::ReadEdit(const GridProperty& property) const {
    EditedProperty edit;
    if (const GridProperty* page = m_wndPropList.GetProperty(0)) {
        edit.pageCaption = Dutch(page->caption);
    }
    // These two pages are treated as the ground plan from here on, so one set of rules serves all
    // three.
    if (edit.pageCaption == L"Kabeltracé" || edit.pageCaption == L"Blokschema") {
        edit.pageCaption = L"Grondplan";
    }
    if (property.parent != nullptr) {
        edit.parentCaption = Dutch(property.parent->caption);
        if (property.parent->parent != nullptr) {
            edit.grandparentCaption = Dutch(property.parent->parent->caption);
        }
    }
    // Has to come after the parent's caption has been read, since NormaliseCaption decides by it.
    edit.caption = NormaliseCaption(property.caption, edit.parentCaption);
    edit.value = property.value;
    edit.depth = property.Depth();
    return edit;
}

// Moves the reference value, so a row holding this same text no longer counts as modified. The row
// is looked up by id, so if it has been removed in the meantime nothing happens.
void AttributeView::AcceptEdit(std::int32_t propertyId, const std::wstring& value) {
    if (GridProperty* property = m_wndPropList.FindById(propertyId)) {
        property->referenceValue = value;
        m_wndPropList.Changed();
    }
}

void AttributeView::RefuseEdit(std::int32_t propertyId) {
    if (GridProperty* property = m_wndPropList.FindById(propertyId)) {
        property->ResetToReference();
        m_wndPropList.Changed();
    }
}

// Takes a copy of the edit, checks it and passes it to one of the two relays. The property pointer
// is not used after ReadEdit, so a relay may lead to the page being rebuilt; later steps find the
// row by its id again.
void AttributeView::OnPropertyChanged(std::int32_t propertyId) {
    GridProperty* property = m_wndPropList.FindById(propertyId);
    if (property == nullptr) {
        return;
    }
    EditedProperty edit = ReadEdit(*property);
    auto refuse = [&](const std::wstring& context, std::int32_t number) {
        if (number != 0) {
            ShowMessage(context, number, false, L"");
        }
        RefuseEdit(propertyId);
    };
    // The shared checks, in their order.
    if (edit.pageCaption == L"Domotica" && edit.caption == L"Naam" && edit.value.find(L" (") != std::wstring::npos &&
        edit.parentCaption != L"Overig Component") {
        // This check precedes the trimming on purpose of order: " (a" is refused here, but trimmed
        // to "(a" it would no longer contain a blank before the parenthesis.
        refuse(L"AttributeView", 6);
        return;
    }
    edit.value = Trimmed(edit.value);
    if (edit.value.find(L':') != std::wstring::npos ||
        (edit.caption == L"Naam" &&
         (edit.parentCaption == L"Smeltzekering" || edit.parentCaption == L"Automatische Schakelaar"))) {
        // The suffix goes first, so that only the circuit names themselves are brought back from
        // their display form.
        StripParenthesisSuffix(edit.value);
        edit.value = FormatCircuitNamesFromDisplay(edit.value);
    }
    if (edit.pageCaption == L"Ontwerp") {
        RelayBoardDesignEdit(propertyId, edit);
        return;
    }
    RelayEdit(propertyId, edit);
}

// Picks the design attribute by the row's caption, or by its parent's for the components. Number
// rows are checked against their range first, and a value outside it gives a message and puts the
// old one back without reaching the view.
void AttributeView::RelayBoardDesignEdit(std::int32_t propertyId, EditedProperty& edit) {
    platform::ViewMessages* view = platform::View();
    auto refuse = [&](std::int32_t number) {
        ShowMessage(L"OntwerpInputDlg", number, false, L"");
        RefuseEdit(propertyId);
    };
    // Without a view the answer is 0, which the callers do not take as a refusal; that is -1.
    auto design = [&](std::int32_t code, std::wstring& text) {
        return view != nullptr ? view->OnSetDesignAttribute(code, text) : 0;
    };
    if (edit.caption == L"Naam") {
        const GridProperty* property = m_wndPropList.FindById(propertyId);
        // The request reads "old;new". The old name comes from the reference value, because the
        // row's value already holds the new one: "Board 1" edited to "Board 2" gives "Board
        // 1;Board 2".
        std::wstring request = (property ? property->referenceValue : std::wstring()) + L";" + edit.value;
        platform::MainFrameMessages* frame = platform::MainFrame();
        // An answer of 0 means not renamed, and a missing main window counts the same, so the old
        // name returns.
        if ((frame != nullptr ? frame->OnRenameDesignPage(request) : 0) == 0) {
            RefuseEdit(propertyId);
        }
    } else if (edit.caption == L"Aantal Rijen") {
        if (!InRange(edit.value, 1, 12)) {
            refuse(1);
            return;
        }
        design(2, edit.value);
    } else if (edit.caption == L"Aantal Modules Per Rij") {
        if (!InRange(edit.value, 1, 40)) {
            refuse(2);
            return;
        }
        design(1, edit.value);
    } else if (edit.caption == L"Labelhoogte") {
        if (!InRange(edit.value, 15, 99)) {
            refuse(3);
            return;
        }
        design(0, edit.value);
        AcceptEdit(propertyId, edit.value);
    } else if (edit.parentCaption == L"Componenten") {
        design(3, edit.value);
    } else if (edit.caption == L"Breedte") {
        if (!InRange(edit.value, 1, 40)) {
            refuse(2);
            return;
        }
        std::wstring none;
        // The width travels in the code itself, negated and with an empty text: 12 is sent as -12.
        // The range check keeps the code between -40 and -1, clear of the codes 0 to 4 used for
        // the other attributes.
        if (design(-WholeNumber(edit.value), none) == -1) {
            RefuseEdit(propertyId);
        } else {
            AcceptEdit(propertyId, edit.value);
        }
    } else if (edit.caption == L"Label") {
        if (!TruncateToMaxLength(edit.value, 16, propertyId)) {
            return;
        }
        if (design(4, edit.value) == -1) {
            RefuseEdit(propertyId);
        }
    }
}

// Returns whether there is still something to relay. With a maximum of 16, a text of 20 characters
// is cut to its first 16, in the row as well; if those equal the reference value, the result is
// false and the caller stops.
bool AttributeView::TruncateToMaxLength(std::wstring& text, std::size_t maximum, std::int32_t propertyId) {
    if (text.size() <= maximum) {
        return true;
    }
    text.resize(maximum);
    GridProperty* property = m_wndPropList.FindById(propertyId);
    if (property != nullptr) {
        property->value = text;
        m_wndPropList.Changed();
    }
    ShowMessage(L"", 15, false, std::to_wstring(maximum));
    return property == nullptr || text != property->referenceValue;
}
