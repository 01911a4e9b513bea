// The relay rows of the attribute pane, in their order, and the walk that
// applies them to one edit. Captions, pages and parents are compared in their
// Dutch form.

#include "attributes/RelayChain.h"
#include "platform/Text.h"

#include "attributes/AttributeView.h"
#include "common/LanguageStrings.h"
#include "common/MessageCatalogue.h"
#include "project/ComponentNames.h"

#include <algorithm>

namespace attributes {

// Turns one edit in the pane's grid into at most one message to the view or main frame, driven by
// the table kRows. RelayEdit starts the walk in RelayThrough: the first row whose caption fits
// fixes the row number, and the first row of that number whose place fits handles the edit. Its
// steps check or change the value, ComposeRelay builds the number and text, SendRelay calls the
// handler, and EndRelay accepts or refuses by the reply. RelayContext carries the edit through
// these stages, so each one sees what the earlier ones changed.
struct RelayContext {
    AttributeView& pane;
    std::int32_t propertyId;
    AttributeView::EditedProperty& edit;
    std::int32_t wParam = 0;
    std::wstring text;

    GridProperty* Property() const { return pane.Grid().FindById(propertyId); }
    // Shows a changed value in the edited property while it is still in the grid.
    void Show(const std::wstring& value) const {
        if (GridProperty* property = Property()) {
            property->value = value;
            pane.Grid().Changed();
        }
    }
    void Refuse(const wchar_t* context, std::int32_t number) const {
        if (number != 0) {
            ShowMessage(context, number, false, L"");
        }
        pane.RefuseEdit(propertyId);
    }
    // The value of the first property of the parent group (a transformer's
    // or meter's name).
    std::wstring FirstValue() const {
        const GridProperty* property = Property();
        if (property == nullptr || property->parent == nullptr || property->parent->subItems.empty()) {
            return {};
        }
        return property->parent->subItems.front()->value;
    }
};

namespace {

using platform::MainFrameMessages;
using platform::ViewMessages;
using Step = RelayStep;

// These ids fetch captions and names in the pane's language, for comparison with text taken
// directly from the grid or for showing there.
constexpr std::int32_t kSwitchesTriplet = 5555;
constexpr std::int32_t kGeneralApplianceTriplet = 5477;
constexpr std::int32_t kInputModuleTriplet = 5252;

using platform::StartsWith;

bool Includes(const std::wstring& text, const wchar_t* part) {
    return text.find(part) != std::wstring::npos;
}

// The table and the values sent as Dutch text need the Dutch form, while the grid holds text in
// the pane's language; shown text passes through here in between.
std::wstring Dutch(const std::wstring& text) {
    return TranslateToDutch(text, false);
}

// Whether the text is one of the "|"-separated alternatives.
bool OneOf(const std::wstring& text, const wchar_t* alternatives) {
    const std::wstring_view all(alternatives);
    std::size_t begin = 0;
    // The bound includes the size itself so that the last alternative is still tested. For
    // "Grondplan|Situatieschema" the pieces begin at 0 and 10; after the second, begin becomes 25,
    // past the size of 24, and the loop ends.
    while (begin <= all.size()) {
        std::size_t end = all.find(L'|', begin);
        if (end == std::wstring_view::npos) {
            end = all.size();
        }
        // Whole alternatives are compared, so "Schakelaar" does not match inside "Manuele
        // Schakelaar".
        if (all.substr(begin, end - begin) == text) {
            return true;
        }
        begin = end + 1;
    }
    return false;
}

// Tells whether the row's caption test accepts the edited caption, through either of its two
// captions. A row with match Any accepts each caption and relies on its place tests instead.
bool CaptionHolds(const RelayRow& row, const std::wstring& caption) {
    auto one = [&](const wchar_t* wanted) {
        // A row need not have a second caption; a null one matches nothing and must not reach the
        // comparisons below.
        if (wanted == nullptr) {
            return false;
        }
        switch (row.match) {
        case CaptionMatch::Exact:
            return caption == wanted;
        case CaptionMatch::Contains:
            return Includes(caption, wanted);
        case CaptionMatch::BeginsWith:
            return StartsWith(caption, wanted);
        case CaptionMatch::Any:
            return true;
        }
        return false;
    };
    return row.match == CaptionMatch::Any || one(row.caption) || one(row.otherCaption);
}

// The conditions that are set must hold together; a null list, a depth of 0 or a null function
// sets no condition. The row's own function comes last, so it runs only after the page, parents
// and depth have fitted.
bool PlaceHolds(const RelayRow& row, const RelayContext& context) {
    const AttributeView::EditedProperty& edit = context.edit;
    return (row.pages == nullptr || OneOf(edit.pageCaption, row.pages)) &&
           (row.parents == nullptr || OneOf(edit.parentCaption, row.parents)) &&
           (row.grandparents == nullptr || OneOf(edit.grandparentCaption, row.grandparents)) &&
           (row.depth == 0 || edit.depth == row.depth) && (row.when == nullptr || row.when(context));
}

// Counts commas and points together, since either may be typed as the decimal sign: "2,5" gives 1
// and "1.000,5" gives 2.
std::size_t Separators(const std::wstring& value) {
    return static_cast<std::size_t>(std::count(value.begin(), value.end(), L',') +
                                    std::count(value.begin(), value.end(), L'.'));
}

// Runs the row's checks and value changes; false ends the edit.
bool RunSteps(const RelayRow& row, RelayContext& context) {
    // A reference to the edit's own value: what one step changes is what the next step, the
    // composed text and the ending work with.
    std::wstring& value = context.edit.value;
    for (Step step : row.steps) {
        switch (step) {
        case Step::End:
            return true;
        case Step::Separators:
            // A number has at most one decimal sign, so a second one, comma or point, refuses the
            // edit with message 3.
            if (Separators(value) > 1) {
                context.Refuse(L"AttributeView", 3);
                return false;
            }
            break;
        case Step::DecimalComma:
            // The grid is redrawn only when the call reports true; otherwise the text there is
            // left alone.
            if (AttributeView::NormalizeDecimalText(value)) {
                context.Show(value);
            }
            break;
        case Step::Accept:
            // Accepts the value as it is at this point, before the message is sent. Steps placed
            // after it alter only what is sent: for the length of a Zonnepaneel the pane accepts
            // "2,5" and DecimalPoint then makes the message carry "2.5".
            context.pane.AcceptEdit(context.propertyId, value);
            break;
        case Step::Limit:
            // The row supplies the maximum length. A false result ends the edit without sending,
            // and nothing further is refused or shown from here.
            if (!context.pane.TruncateToMaxLength(value, row.limit, context.propertyId)) {
                return false;
            }
            break;
        case Step::TrueFalse:
            // These two words are refused as names or protocols; the comparison is exact, so
            // longer text that merely contains them passes.
            if (value == L"true" || value == L"false") {
                context.Refuse(L"", 14);
                return false;
            }
            break;
        case Step::RefuseEmpty:
            // The row names the message to show; with the number 0, Refuse rejects the edit
            // without a message.
            if (value.empty()) {
                context.Refuse(row.refuseContext, row.refuseNumber);
                return false;
            }
            break;
        case Step::EmptyIsZero:
            // Clearing an appliance count means none: the value becomes "0" for the message, while
            // the grid is not touched.
            if (value.empty()) {
                value = L"0";
            }
            break;
        case Step::DecimalPoint:
            // Changes the value for the message without showing it, so the pane can keep its
            // decimal comma.
            std::replace(value.begin(), value.end(), L',', L'.');
            break;
        case Step::ToDutch:
            value = Dutch(value);
            break;
        case Step::Check:
            // The row's function may correct the value as well as judge it. On false it has
            // already done any refusing itself, so the walk just stops.
            if (row.check != nullptr && !row.check(context)) {
                return false;
            }
            break;
        }
    }
    return true;
}

// Fills the two parts of the message, the number and the text, from the row's settings. It must
// run after RunSteps, because it reads the value the steps have left.
void ComposeRelay(const RelayRow& row, RelayContext& context) {
    const std::wstring& value = context.edit.value;
    switch (row.wParam) {
    case RelayWParam::Code:
        context.wParam = row.code;
        break;
    case RelayWParam::Whole:
        // Only the leading digits count: "45" sends 45, and an empty value sends 0.
        context.wParam = WholeNumber(value);
        break;
    case RelayWParam::MinusWhole:
        // Three sockets are sent as -3, which keeps a count apart from the positive codes that
        // other rows send with the same message.
        context.wParam = -WholeNumber(value);
        break;
    }
    switch (row.text) {
    case RelayText::NoText:
        context.text.clear();
        break;
    case RelayText::Value:
        context.text = value;
        break;
    case RelayText::DutchValue:
        context.text = Dutch(value);
        break;
    case RelayText::KeyValue:
        // The key names the inverter string the edit belongs to and may itself hold a semicolon:
        // key "Omvormer 1;2" with value "5" gives "Omvormer 1;2;5".
        context.text = context.pane.m_pvStringKey + L";" + value;
        break;
    case RelayText::KeyDutchValue:
        context.text = context.pane.m_pvStringKey + L";" + Dutch(value);
        break;
    case RelayText::OldValue: {
        const GridProperty* property = context.Property();
        // A rename sends the old name, a semicolon and the new name, so the receiver can tell
        // which page is meant. If the row has left the grid, the old name is empty and the text
        // starts with the semicolon.
        context.text = (property != nullptr ? property->referenceValue : std::wstring()) + L";" + value;
        break;
    }
    case RelayText::Caption:
        // For the connected appliances the caption itself is the datum: it is sent as text, with
        // the count from the value as the number.
        context.text = context.edit.caption;
        break;
    }
    // The row's own function runs last, so it can replace the number or the text set above.
    if (row.compose != nullptr) {
        row.compose(context);
    }
}

// Settles the edit by the handler's reply. Handlers report failure differently, some with 0 and
// some with -1, so the ending in the table must fit the handler of the row's message.
void EndRelay(const RelayRow& row, RelayContext& context, std::int32_t reply) {
    const std::int32_t id = context.propertyId;
    switch (row.ending) {
    case RelayEnding::None:
        break;
    case RelayEnding::Accept:
        context.pane.AcceptEdit(id, context.edit.value);
        break;
    case RelayEnding::RefuseOnZero:
        // Other replies leave the edit as it stands; acceptance as well needs the ending
        // RefuseOnZeroElseAccept.
        if (reply == 0) {
            context.pane.RefuseEdit(id);
        }
        break;
    case RelayEnding::RefuseOnMinusOne:
        // Here 0 is an ordinary answer and must not refuse the edit.
        if (reply == -1) {
            context.pane.RefuseEdit(id);
        }
        break;
    case RelayEnding::RefuseOnZeroElseAccept:
        if (reply == 0) {
            context.pane.RefuseEdit(id);
        } else {
            context.pane.AcceptEdit(id, context.edit.value);
        }
        break;
    case RelayEnding::Custom:
        // The row's function takes over the whole ending, accepting and refusing included.
        if (row.after != nullptr) {
            row.after(context, reply);
        }
        break;
    }
}

// --- the rows' own checks and compositions ---

// An empty angle is 0; a situation plan turns its symbols by less than half
// a turn, everything else by less than a whole one. A negative angle is out
// of range too (read by its leading digits it would turn silently to 0).
bool CheckAngle(RelayContext& context) {
    std::wstring& value = context.edit.value;
    // The zero is shown as well, so the pane displays the angle that is sent.
    if (value.empty()) {
        value = L"0";
        context.Show(value);
    }
    // Solar panels on the situation plan keep the full range: 200 is accepted for a Zonnepaneel
    // there and refused for another symbol.
    const bool halfTurn = context.edit.pageCaption == L"Situatieschema" && context.edit.parentCaption != L"Zonnepaneel";
    // Reading the first character relies on the empty case having been filled in above. The minus
    // sign is turned into -1 so that the range test below catches it.
    const std::int32_t degrees = value[0] == L'-' ? -1 : WholeNumber(value);
    // The message number follows the range that applied: 16 for the half turn, 15 for the whole
    // one.
    if (degrees < 0 || degrees > (halfTurn ? 179 : 359)) {
        context.Refuse(L"AttributeView", halfTurn ? 16 : 15);
        return false;
    }
    return true;
}

// Refuses just the text "0", with message 4; an empty value goes on to the view.
bool CheckTubeCount(RelayContext& context) {
    if (context.edit.value == L"0") {
        context.Refuse(L"AttributeView", 4);
        return false;
    }
    return true;
}

// A meter's or transformer's edit names the element it belongs to.
void PrefixFirstValue(RelayContext& context) {
    // For a first row with the value T1 and an edit of 24V this gives "T1->24V". The text was
    // composed before this runs, so it has to be set again along with the value.
    context.edit.value = context.FirstValue() + L"->" + context.edit.value;
    context.text = context.edit.value;
}

// A telecom symbol must have a type: clearing the field is refused with message 17 and nothing is
// sent.
bool CheckTelecomType(RelayContext& context) {
    if (context.edit.value.empty()) {
        context.Refuse(L"AttributeView", 17);
        return false;
    }
    return true;
}

// An emptied type falls back to the general appliance, filled in and shown in the pane's language.
// The row's DutchValue setting turns it back into Dutch for the message, so this check lets each
// edit through.
bool EmptyApplianceTypeIsGeneral(RelayContext& context) {
    if (context.edit.value.empty()) {
        context.edit.value = TranslateDutchText(L"Algemeen Toestel", kGeneralApplianceTriplet);
        context.Show(context.edit.value);
    }
    return true;
}

// The module row depends on the appliance type, so it is rebuilt once the view has handled the new
// type, whatever the reply was.
void RebuildApplianceModuleRow(RelayContext& context, std::int32_t) {
    context.pane.RebuildModuleProperty(context.edit.value, context.propertyId);
}

// Tells an accessory's type row from an alarm symbol's by the caption of the first row in the same
// group. The grid's caption is in the pane's language and is translated before the comparison. In
// the table, the row using this test stands before the alarm row that takes the remaining types.
bool FirstRowIsCircuit(const RelayContext& context) {
    const GridProperty* property = context.Property();
    return property != nullptr && property->parent != nullptr && !property->parent->subItems.empty() &&
           Dutch(property->parent->subItems.front()->caption) == L"Stroombaan";
}

// Translates an alarm type while leaving the "PIR " prefix out of the translation: the first four
// characters are cut off, the rest is translated and the prefix is put back. The value is then
// already Dutch, which is why its table row sends it as Value.
bool DutchAlarmType(RelayContext& context) {
    std::wstring& value = context.edit.value;
    if (Includes(value, L"PIR ")) {
        // The size test covers a value that is the prefix alone, which leaves nothing to
        // translate.
        value = L"PIR " + Dutch(value.size() > 4 ? value.substr(4) : std::wstring());
    } else {
        value = Dutch(value);
    }
    return true;
}

// The address handler confirms with 1; any other reply refuses the edit with message 14.
void RefuseUnlessOne(RelayContext& context, std::int32_t reply) {
    if (reply != 1) {
        context.Refuse(L"AttributeView", 14);
    }
}

// A protection device keeps its name when nothing changed; "diff" names the
// differential switch and needs more than the word itself.
bool CheckDeviceName(RelayContext& context) {
    const GridProperty* property = context.Property();
    const std::wstring& value = context.edit.value;
    // Returning false without a refusal ends the edit quietly: no rename is sent and no message
    // appears.
    if (property != nullptr && value == property->referenceValue) {
        return false;
    }
    // The word alone has four characters, so "diff" is refused and "diff1" passes.
    if (Includes(value, L"diff") && value.size() < 5) {
        context.Refuse(L"AttributeView", 8);
        return false;
    }
    return true;
}

// Accepts sizes from 6 to 99. An empty text or one that starts with a non-digit reads as 0 and is
// refused with message 18.
bool CheckTextSize(RelayContext& context) {
    const std::int32_t size = WholeNumber(context.edit.value);
    if (size < 6 || size > 99) {
        context.Refuse(L"AttributeView", 18);
        return false;
    }
    return true;
}

// The table row matches captions that contain "Draadsectie", so variants arrive here too: the
// plain caption sends code 0, a longer one code 11.
void SectionCode(RelayContext& context) {
    context.wParam = context.edit.caption == L"Draadsectie" ? 0 : 11;
}

// On a string, the wire section of the earthing conductor has code 18 and that of the other wires
// code 14, told apart by the word in the caption.
void StringSectionCode(RelayContext& context) {
    context.wParam = Includes(context.edit.caption, L"Aarding") ? 18 : 14;
}

// The counterpart for the cable type: 19 for the earthing cable, 13 for the other one.
void StringCableCode(RelayContext& context) {
    context.wParam = Includes(context.edit.caption, L"Aarding") ? 19 : 13;
}

// Sends the chosen element together with the caption of the row it was chosen in: value A1 under
// the caption Schakelaar gives "A1 TheType:Schakelaar".
void SwitchedByText(RelayContext& context) {
    context.text = context.edit.value + L" TheType:" + context.edit.caption;
    // At depth 4 the key of the selected string goes in front, separated by a semicolon.
    if (context.edit.depth == 4) {
        context.text = context.pane.m_pvStringKey + L";" + context.text;
    }
}

// The row shows names but the view expects an element id, so the chosen option is looked up in the
// property. If the property is gone, -1 is sent.
void ParallelCandidateId(RelayContext& context) {
    const GridProperty* property = context.Property();
    context.wParam = property != nullptr ? context.pane.FindOptionElementId(*property, context.edit.value) : -1;
}

// Looks two levels up, from the row through its group to the group above that. The grid's own
// captions are in the pane's language, so the comparison uses the language string and not a Dutch
// literal. Each parent is tested for null, since a row may sit higher in the tree.
bool UnderSwitchesGroup(const RelayContext& context) {
    const GridProperty* property = context.Property();
    return property != nullptr && property->parent != nullptr && property->parent->parent != nullptr &&
           property->parent->parent->caption == LoadLanguageString(kSwitchesTriplet);
}

// What a switching element switches: the group, ";" and the stored name,
// with the input or the appliance's detail where the group has one.
void SwitchedElementText(RelayContext& context) {
    const GridProperty* property = context.Property();
    const AttributeView::EditedProperty& edit = context.edit;
    // The edit's caption is in Dutch form; the texts taken from the grid below need the caption as
    // shown.
    const std::wstring shownCaption = property != nullptr ? property->caption : edit.caption;
    std::wstring text = edit.parentCaption + L";" + FormatCircuitNamesFromDisplay(edit.caption);
    if (property != nullptr && property->parent != nullptr &&
        property->parent->caption == LoadLanguageString(kInputModuleTriplet)) {
        // An emptied input row falls back to the value it had before, so the text still names an
        // input.
        text += L" : " + (edit.value.empty() ? property->referenceValue : edit.value);
    } else if (edit.parentCaption == L"Toestellen") {
        // An appliance may show a detail in parentheses. The part from " (" onwards is copied
        // unchanged from the shown caption, then a semicolon and the Dutch value follow.
        const std::size_t bracket = shownCaption.find(L" (");
        if (bracket != std::wstring::npos) {
            text += shownCaption.substr(bracket);
        }
        text += L";" + Dutch(edit.value);
    }
    context.text = text;
}

// Keeps the selected string within the new count. The key holds the inverter, a semicolon and the
// string number: with "Omvormer 1;4" and a new count of 3 it becomes "Omvormer 1;1". It does not
// refuse anything, and the key is already corrected when the message goes out.
bool CheckStringCount(RelayContext& context) {
    std::wstring& key = context.pane.m_pvStringKey;
    const std::size_t cut = key.find(L';');
    if (cut != std::wstring::npos && WholeNumber(key.substr(cut + 1)) > WholeNumber(context.edit.value)) {
        key = key.substr(0, cut + 1) + L"1";
    }
    return true;
}

// The count must be given and have at most three characters, so 999 is the largest number; the
// rest is refused with message 1.
bool CheckPanelCount(RelayContext& context) {
    const std::wstring& value = context.edit.value;
    if (value.empty() || value == L"0" || value.size() > 3) {
        context.Refuse(L"AttributeView", 1);
        return false;
    }
    return true;
}

// Allows at most two characters and no "0", refusing with message 11. Unlike a panel count, an
// input count may be left empty.
bool CheckInputCount(RelayContext& context) {
    const std::wstring& value = context.edit.value;
    if (value == L"0" || value.size() > 2) {
        context.Refuse(L"AttributeView", 11);
        return false;
    }
    return true;
}

// The table row also serves the surge rating, so the caption is tested and the limit of 100
// applies to Kortsluitstroom alone. Reading stops at the decimal sign, so "99,9" counts as 99 and
// passes.
bool CheckShortCircuitCurrent(RelayContext& context) {
    if (context.edit.caption == L"Kortsluitstroom" && WholeNumber(context.edit.value) >= 100) {
        context.Refuse(L"AttributeView", 5);
        return false;
    }
    return true;
}

// A room-table cell: the room's name may not be empty, the other columns
// hold at most five characters.
bool CheckTableCell(RelayContext& context) {
    const GridProperty* property = context.Property();
    // The property's data number is the column of the cell; a property no longer in the grid is
    // treated as column 0.
    const std::int32_t column = property != nullptr ? property->data : 0;
    std::wstring& value = context.edit.value;
    // A text that is too long is cut and shown again with a notice, and the edit goes on:
    // "1234567" is sent as "12345".
    if (column != 0 && value.size() > 5) {
        value.resize(5);
        context.Show(value);
        ShowMessage(L"", 15, false, L"5");
    } else if (column == 0 && value.empty()) {
        context.Refuse(L"AttributeView", 2);
        return false;
    }
    return true;
}

// Sends the column number, read from the same field of the property as in CheckTableCell.
void TableColumn(RelayContext& context) {
    const GridProperty* property = context.Property();
    context.wParam = property != nullptr ? property->data : 0;
}

// Choosing a string changes the pane's key, which later edits of that string's rows put in front
// of their values. With value 3, both "Omvormer 1" and "Omvormer 1;2" become "Omvormer 1;3".
void ChooseString(RelayContext& context) {
    std::wstring& key = context.pane.m_pvStringKey;
    const std::size_t cut = key.find(L';');
    key = (cut == std::wstring::npos ? key + L";" : key.substr(0, cut + 1)) + context.edit.value;
}

// A wall's length in whole centimetres, read exactly from its decimal text
// (a binary product of metres and 100 would make 1,15 m into 114 cm); none
// below one centimetre, which would read as the thin-wall toggle.
std::optional<std::int32_t> WallCentimetres(const std::wstring& value) {
    // The sign is tested first because the digit loop would stop at it and read the length as
    // nothing.
    if (value.empty() || value[0] == L'-') {
        return std::nullopt;
    }
    std::size_t at = 0;
    std::int64_t centimetres = 0;
    for (; at < value.size() && value[at] >= L'0' && value[at] <= L'9'; ++at) {
        // Capping after each digit keeps a very long input from overflowing the 64-bit sum, here
        // and in the multiplication by 100 below.
        centimetres = std::min<std::int64_t>(centimetres * 10 + (value[at] - L'0'), 0x7FFFFFFF);
    }
    centimetres *= 100;
    if (at < value.size() && (value[at] == L',' || value[at] == L'.')) {
        // The first decimal counts ten centimetres and the second one; then scale reaches 0 and
        // further digits are ignored. "1,15" becomes 100 + 10 + 5 = 115, and "1,159" gives 115
        // too.
        std::int64_t scale = 10;
        for (++at; at < value.size() && scale > 0 && value[at] >= L'0' && value[at] <= L'9'; ++at, scale /= 10) {
            centimetres += (value[at] - L'0') * scale;
        }
    }
    // Catches "0", text without leading digits and lengths such as "0,005", whose first two
    // decimals are zero.
    if (centimetres < 1) {
        return std::nullopt;
    }
    // The capped metres times 100 can exceed 32 bits, so the result is limited once more before it
    // is narrowed.
    return static_cast<std::int32_t>(std::min<std::int64_t>(centimetres, 0x7FFFFFFF));
}

// Refuses a length that WallCentimetres cannot turn into at least one centimetre, with the same
// message number the row uses for an empty value.
bool CheckWallLength(RelayContext& context) {
    if (!WallCentimetres(context.edit.value)) {
        context.Refuse(L"AttributeView", 2);
        return false;
    }
    return true;
}

// Reads the value a second time because a check can only answer yes or no. CheckWallLength has
// already passed for the same text, so the fallback of 0 is not used there.
void WallLengthCode(RelayContext& context) {
    context.wParam = WallCentimetres(context.edit.value).value_or(0);
}

// The view answers the length it applied, in centimetres: the grid shows it
// in metres with one decimal and a decimal comma.
void ShowAppliedLength(RelayContext& context, std::int32_t reply) {
    if (reply == 0) {
        context.pane.RefuseEdit(context.propertyId);
        return;
    }
    context.pane.AcceptEdit(context.propertyId, context.edit.value);
    // Shown after accepting, so that the length the view applied and not the typed one remains in
    // the grid: a reply of 250 is shown as 2,5.
    context.Show(AttributeView::OneDecimalText(reply / 100.0));
}

// Separates the entry that opens the management of favourites from the names of the favourites
// themselves, which the next table row with this caption sends with the string key.
bool ManagesFavourites(const RelayContext& context) {
    return context.edit.value == L"Beheer Favorieten";
}

// Short names for the message codes, used in the table and in SendRelay. A new message needs a
// case in SendRelay too; without one the edit gets no reply and its ending does not run.
constexpr auto kWall = ViewMessages::kOnSetWallAttribute;
constexpr auto kMirror = ViewMessages::kOnToggleMirror;
constexpr auto kAngle = ViewMessages::kOnSetRotation;
// The rename messages of plan, box, SELV and table pages are addressed to the main frame;
// SendRelay picks them out before it looks for a view.
constexpr auto kPlanRename = MainFrameMessages::kOnRenamePlanPage;
constexpr auto kText = ViewMessages::kOnSetText;
constexpr auto kTextSize = ViewMessages::kOnSetTextSize;
constexpr auto kPlugAppliances = ViewMessages::kOnSetPlugApplianceCount;
constexpr auto kPointSwitch = ViewMessages::kOnToggleConnectionPointSwitch;
constexpr auto kOther = ViewMessages::kOnSetOtherComponentAttribute;
constexpr auto kBoxRename = MainFrameMessages::kOnRenameBoxPage;
constexpr auto kBox = ViewMessages::kOnSetBoxHeaderField;
constexpr auto kDeviceRename = ViewMessages::kOnRenameProtectionDevice;
constexpr auto kUpstream = ViewMessages::kOnSetUpstreamElement;
constexpr auto kProtection = ViewMessages::kOnSetProtectionAttribute;
constexpr auto kModuleSupply = ViewMessages::kOnSetModuleSupply;
constexpr auto kLightChain = ViewMessages::kOnEditLightPointChain;
constexpr auto kShared = ViewMessages::kOnSetSharedCircuit;
constexpr auto kPlug = ViewMessages::kOnSetPlugAttribute;
constexpr auto kPlugFlag = ViewMessages::kOnTogglePlugFlag;
constexpr auto kConnection = ViewMessages::kOnSetApplianceConnection;
constexpr auto kAppliance = ViewMessages::kOnSetApplianceAttribute;
constexpr auto kSwitch = ViewMessages::kOnSetSwitchAttribute;
constexpr auto kSwitched = ViewMessages::kOnLinkSwitchToElement;
constexpr auto kTelecom = ViewMessages::kOnSetTelecomAttribute;
constexpr auto kSelection = ViewMessages::kOnSetSelectionCircuit;
constexpr auto kAccessory = ViewMessages::kOnSetAccessoryField;
constexpr auto kModule = ViewMessages::kOnSetModuleAttribute;
constexpr auto kSelvRename = MainFrameMessages::kOnRenameSelvPage;
constexpr auto kTable = ViewMessages::kOnSetTableCell;
constexpr auto kTableRename = MainFrameMessages::kOnRenameTablePage;
constexpr auto kParallel = ViewMessages::kOnSetParallelWith;
constexpr auto kAlarm = ViewMessages::kOnSetAlarmField;
constexpr auto kChain = ViewMessages::kOnEditSupplyChain;
constexpr auto kInverter = ViewMessages::kOnSetInverterAttribute;
constexpr auto kPanel = ViewMessages::kOnSetSolarPanelAttribute;
constexpr auto kConstruction = ViewMessages::kOnSetFixedConstructionWidth;

using enum CaptionMatch;
using enum RelayWParam;
using enum RelayText;
using enum RelayEnding;

// Builds the step list of a table row. Up to five steps can be given, unused places are End, and
// the sixth place is End in each case, so RunSteps finds a stop.
constexpr std::array<Step, 6> Steps(Step a = Step::End, Step b = Step::End, Step c = Step::End, Step d = Step::End,
                                    Step e = Step::End) {
    return {a, b, c, d, e, Step::End};
}

// The order counts: separators are counted on the typed text, the decimal sign is then normalised,
// and the pane accepts the normalised form.
constexpr auto kNumber = Steps(Step::Separators, Step::DecimalComma, Step::Accept);
constexpr auto kLimit = Steps(Step::Limit);
constexpr auto kComma = Steps(Step::DecimalComma);
constexpr auto kCheck = Steps(Step::Check);
// The decimal sign is settled before the length is limited, so the limit applies to the text that
// is sent.
constexpr auto kCommaLimit = Steps(Step::DecimalComma, Step::Limit);
// For names and types of transformers and meters: the words true and false are refused before the
// text is shortened.
constexpr auto kMeterName = Steps(Step::TrueFalse, Step::Limit);

// clang-format off
const RelayRow kRows[] = {
    {.number = 1, .caption = L"Dikte", .parents = L"Muur", .message = kWall},
    {.number = 1, .caption = L"Dikte", .message = kConstruction, .wParam = Whole},
    {.number = 2, .caption = L"Hoek", .parents = L"Zonnepaneel", .steps = kCheck, .check = CheckAngle, .message = kPanel, .code = 4, .text = Value, .ending = Accept},
    {.number = 2, .caption = L"Hoek", .steps = kCheck, .check = CheckAngle, .message = kAngle, .wParam = Whole, .ending = RefuseOnZeroElseAccept},
    {.number = 3, .caption = L"Spiegel", .message = kMirror, .ending = RefuseOnMinusOne},
    {.number = 4, .caption = L"Ingebouwde Schakelaar", .parents = L"Verlichting", .message = kPointSwitch},
    {.number = 4, .caption = L"Ingebouwde Schakelaar", .message = kPlugFlag, .code = 2},
    {.number = 5, .caption = L"(Half) Waterdicht", .parents = L"Verlichting", .message = kLightChain, .code = -1},
    {.number = 5, .caption = L"(Half) Waterdicht", .parents = L"Contactdoos", .message = kPlug, .code = 5},
    {.number = 5, .caption = L"(Half) Waterdicht", .message = kSwitch, .code = 6},
    {.number = 6, .caption = L"Aansluiting", .message = kLightChain, .code = -8},
    {.number = 7, .caption = L"Aantal Contactdozen", .message = kPlug, .wParam = MinusWhole},
    {.number = 8, .caption = L"Aantal Buislampen", .steps = kCheck, .check = CheckTubeCount, .message = kLightChain, .text = Value},
    {.number = 9, .caption = L"Sectie Aardingskabel", .steps = kNumber, .message = kBox, .text = Value},
    {.number = 10, .caption = L"Geaard", .pages = L"Situatieschema", .parents = L"Omvormer", .message = kInverter},
    {.number = 10, .caption = L"Geaard", .pages = L"Situatieschema", .parents = L"String", .message = kInverter, .code = 8, .text = KeyDutchValue},
    {.number = 10, .caption = L"Geaard", .pages = L"Situatieschema", .message = kPlugFlag},
    {.number = 10, .caption = L"Geaard", .message = kBox, .code = 1, .text = DutchValue},
    {.number = 11, .caption = L"Gebouw", .message = kBox, .code = 2, .text = Value, .ending = RefuseOnZero},
    {.number = 12, .caption = L"Identificatie", .steps = Steps(Step::RefuseEmpty, Step::Limit), .limit = 7, .refuseNumber = 10, .message = kBox, .code = 5, .text = Value, .ending = RefuseOnZeroElseAccept},
    {.number = 13, .caption = L"Verdiep", .message = kBox, .code = 3, .text = Value},
    {.number = 14, .caption = L"Type", .parents = L"Transfo", .grandparents = L"Verlichting", .steps = kMeterName, .limit = 17, .message = kLightChain, .code = -2, .text = Value, .compose = PrefixFirstValue, .ending = RefuseOnZero},
    {.number = 14, .caption = L"Type", .parents = L"Transfo", .steps = kMeterName, .limit = 17, .message = kChain, .text = Value, .compose = PrefixFirstValue, .ending = RefuseOnZero},
    {.number = 14, .caption = L"Type", .pages = L"Situatieschema", .parents = L"Verlichting", .message = kLightChain, .code = -7, .text = DutchValue},
    {.number = 14, .caption = L"Type", .pages = L"Situatieschema", .parents = L"Contactdoos", .message = kPlug, .code = 4, .text = DutchValue},
    {.number = 14, .caption = L"Type", .pages = L"Situatieschema", .parents = L"Schakelaar", .message = kSwitch, .text = DutchValue},
    {.number = 14, .caption = L"Type", .pages = L"Situatieschema", .parents = L"Telecom", .steps = kCheck, .check = CheckTelecomType, .message = kTelecom, .text = DutchValue},
    {.number = 14, .caption = L"Type", .pages = L"Situatieschema", .parents = L"Toestel", .steps = kCheck, .check = EmptyApplianceTypeIsGeneral, .message = kAppliance, .code = 1, .text = DutchValue, .ending = Custom, .after = RebuildApplianceModuleRow},
    {.number = 14, .caption = L"Type", .pages = L"Situatieschema", .parents = L"Omvormer", .message = kInverter, .code = 20, .text = DutchValue},
    {.number = 14, .caption = L"Type", .pages = L"Situatieschema", .when = FirstRowIsCircuit, .message = kAccessory, .code = 3, .text = DutchValue},
    {.number = 14, .caption = L"Type", .pages = L"Situatieschema", .steps = kCheck, .check = DutchAlarmType, .message = kAlarm, .text = Value},
    {.number = 14, .caption = L"Type", .parents = L"Manuele Schakelaar", .message = kSwitch, .text = DutchValue},
    {.number = 14, .caption = L"Type", .message = kProtection, .code = 9, .text = DutchValue},
    {.number = 15, .caption = L"Geluidssterkte", .otherCaption = L"Vervaldatum", .steps = kCommaLimit, .limit = 20, .message = kAlarm, .code = 1, .text = Value},
    {.number = 16, .caption = L"Adres", .steps = kLimit, .limit = 15, .message = kAlarm, .code = 3, .text = Value, .ending = Custom, .after = RefuseUnlessOne},
    {.number = 17, .caption = L"Aantal Fasen", .parents = L"Contactdoos", .message = kPlug, .text = DutchValue},
    {.number = 17, .caption = L"Aantal Fasen", .message = kAccessory, .code = 2, .text = DutchValue},
    {.number = 18, .caption = L"Naam", .parents = L"Transfo", .grandparents = L"Verlichting", .depth = 2, .steps = kMeterName, .limit = 17, .message = kLightChain, .code = -5, .text = Value, .ending = RefuseOnZero},
    {.number = 18, .caption = L"Naam", .parents = L"Transfo", .depth = 2, .steps = kMeterName, .limit = 17, .message = kChain, .code = -1, .text = Value, .ending = RefuseOnZero},
    {.number = 18, .caption = L"Naam", .parents = L"kWh Teller", .grandparents = L"Verlichting", .steps = kMeterName, .limit = 17, .message = kLightChain, .code = -4, .text = Value, .ending = RefuseOnZero},
    {.number = 18, .caption = L"Naam", .parents = L"kWh Teller", .steps = kMeterName, .limit = 17, .message = kChain, .code = -2, .text = Value, .ending = RefuseOnZero},
    {.number = 18, .caption = L"Naam", .pages = L"Grondplan|Situatieschema", .parents = L"Verdeelkast", .message = kChain, .code = -10, .text = Value},
    {.number = 18, .caption = L"Naam", .pages = L"Grondplan|Situatieschema", .parents = L"Transfo", .message = kAccessory, .code = 4, .text = Value},
    {.number = 18, .caption = L"Naam", .pages = L"Grondplan|Situatieschema", .parents = L"Aftakdoos", .steps = Steps(Step::RefuseEmpty), .refuseNumber = 8, .message = kAccessory, .code = 5, .text = Value, .ending = RefuseOnZero},
    {.number = 18, .caption = L"Naam", .pages = L"Grondplan|Situatieschema", .message = kPlanRename, .code = 1, .text = OldValue, .ending = RefuseOnZero},
    {.number = 18, .caption = L"Naam", .pages = L"Tabel", .message = kTableRename, .text = OldValue, .ending = RefuseOnZero},
    {.number = 18, .caption = L"Naam", .parents = L"Verdeelkast", .message = kBoxRename, .text = OldValue, .ending = RefuseOnZero},
    {.number = 18, .caption = L"Naam", .parents = L"Domotica", .message = kSelvRename, .text = OldValue, .ending = RefuseOnZero},
    {.number = 18, .caption = L"Naam", .parents = L"Overig Component", .message = kOther, .code = 1, .text = DutchValue},
    {.number = 18, .caption = L"Naam", .pages = L"Domotica", .steps = Steps(Step::Limit, Step::RefuseEmpty), .limit = 16, .refuseNumber = 8, .message = kModule, .code = 8, .text = DutchValue, .ending = RefuseOnMinusOne},
    {.number = 18, .caption = L"Naam", .steps = kCheck, .check = CheckDeviceName, .message = kDeviceRename, .code = 1, .text = Value},
    {.number = 19, .caption = L"Tekst", .message = kText, .text = Value, .ending = RefuseOnZero},
    {.number = 20, .caption = L"Grootte", .steps = kCheck, .check = CheckTextSize, .message = kTextSize, .wParam = Whole, .ending = RefuseOnZero},
    {.number = 21, .caption = L"Nominale Stroom", .parents = L"Overig Component", .steps = kCommaLimit, .limit = 4, .message = kOther, .code = 3, .text = Value},
    {.number = 21, .caption = L"Nominale Stroom", .parents = L"Manuele Schakelaar", .steps = kCommaLimit, .limit = 4, .message = kSwitch, .code = 14, .text = Value},
    {.number = 21, .caption = L"Nominale Stroom", .steps = kCommaLimit, .limit = 4, .message = kProtection, .code = 6, .text = Value},
    {.number = 22, .caption = L"Aantal Polen", .parents = L"Schakelaar|Manuele Schakelaar", .message = kSwitch, .code = 1, .text = Value},
    {.number = 22, .caption = L"Aantal Polen", .parents = L"Overig Component", .message = kOther, .code = 2, .text = Value},
    {.number = 22, .caption = L"Aantal Polen", .message = kProtection, .code = 7, .text = Value},
    {.number = 23, .caption = L"Nominale Foutstroom", .steps = kComma, .message = kProtection, .code = 8, .text = Value},
    {.number = 24, .caption = L"Fase", .message = kProtection, .code = 18, .text = Value},
    {.number = 25, .caption = L"Stroomopwaarts Element", .message = kUpstream, .text = DutchValue},
    {.number = 26, .match = Contains, .caption = L"Draadsectie", .pages = L"Verdeelkast", .steps = kNumber, .message = kProtection, .text = Value, .compose = SectionCode},
    {.number = 26, .match = Contains, .caption = L"Draadsectie", .parents = L"Batterij", .steps = kNumber, .message = kAlarm, .code = 7, .text = Value},
    {.number = 26, .match = Contains, .caption = L"Draadsectie", .parents = L"Omvormer", .steps = kNumber, .message = kInverter, .code = 12, .text = Value},
    {.number = 26, .match = Contains, .caption = L"Draadsectie", .steps = kNumber, .message = kInverter, .text = KeyValue, .compose = StringSectionCode},
    {.number = 27, .caption = L"Aardingsader in Mantel", .message = kProtection, .code = 1, .text = DutchValue},
    {.number = 28, .caption = L"Aantal Aders", .steps = kComma, .message = kProtection, .code = 2, .text = Value},
    {.number = 29, .caption = L"Aantal Hulpgeleiders", .steps = kComma, .message = kProtection, .code = 10, .text = Value},
    {.number = 30, .caption = L"Aard van Montage", .message = kProtection, .code = 3, .text = DutchValue},
    {.number = 31, .match = Contains, .caption = L"Type Kabel", .pages = L"Verdeelkast", .steps = kLimit, .limit = 7, .message = kProtection, .code = 4, .text = Value},
    {.number = 31, .match = Contains, .caption = L"Type Kabel", .parents = L"Omvormer", .steps = kLimit, .limit = 20, .message = kInverter, .code = 17, .text = Value},
    {.number = 31, .match = Contains, .caption = L"Type Kabel", .parents = L"String", .steps = kLimit, .limit = 20, .message = kInverter, .text = KeyValue, .compose = StringCableCode},
    {.number = 31, .match = Contains, .caption = L"Type Kabel", .steps = kLimit, .limit = 20, .message = kAlarm, .code = 4, .text = Value},
    {.number = 32, .caption = L"Klasse", .steps = kLimit, .limit = 7, .message = kProtection, .code = 19, .text = Value},
    {.number = 33, .caption = L"Stroombaan/Contactdoos", .message = kConnection, .text = Value},
    {.number = 34, .match = Contains, .caption = L"Stroombaan", .pages = L"Situatieschema", .parents = L"Verlichting", .message = kShared, .code = 2, .text = Value, .ending = RefuseOnMinusOne},
    {.number = 34, .match = Contains, .caption = L"Stroombaan", .pages = L"Situatieschema", .parents = L"Lichtpunten|Componenten", .message = kSelection, .text = Value},
    {.number = 34, .match = Contains, .caption = L"Stroombaan", .message = kModuleSupply, .text = Value},
    {.number = 35, .caption = L"Extra Bedrijfsspanning", .message = kModuleSupply, .code = 4, .text = Value},
    {.number = 36, .caption = L"Nieuw", .message = kShared, .code = 2, .text = Value, .ending = RefuseOnMinusOne},
    {.number = 37, .caption = L"Voeding", .message = kModule, .code = 3, .text = Value},
    {.number = 38, .caption = L"Extern Contact", .message = kModule, .code = 10, .text = Value},
    {.number = 39, .caption = L"Controller", .message = kAccessory, .text = Value},
    {.number = 40, .match = Any, .parents = L"Geschakeld Door", .message = kChain, .code = -4, .compose = SwitchedByText},
    {.number = 41, .caption = L"Ingebouwde Transfo", .message = kPlugFlag, .code = 3},
    {.number = 42, .caption = L"Bestaand", .otherCaption = L"Gedeelde Kring", .message = kShared, .text = Value, .ending = RefuseOnMinusOne},
    {.number = 43, .caption = L"Aanraakbeveiliging", .message = kPlugFlag, .code = 1},
    {.number = 44, .caption = L"Montage", .parents = L"Schakelaar", .message = kSwitch, .code = 5, .text = DutchValue},
    {.number = 44, .caption = L"Montage", .message = kPlug, .code = 1, .text = DutchValue},
    {.number = 45, .caption = L"Montagehoogte", .parents = L"Telecom", .steps = Steps(Step::RefuseEmpty), .refuseNumber = 12, .message = kTelecom, .code = 1, .text = DutchValue},
    {.number = 45, .caption = L"Montagehoogte", .message = kPlug, .code = 2, .text = DutchValue},
    {.number = 46, .caption = L"Label", .parents = L"Schakelklok|Manuele Schakelaar|Dimmer Int. Stuurkring", .steps = kLimit, .limit = 16, .message = kSwitch, .code = 7, .text = Value, .ending = RefuseOnZero},
    {.number = 46, .caption = L"Label", .parents = L"Verlichting", .steps = kLimit, .limit = 16, .message = kLightChain, .code = -6, .text = Value},
    {.number = 46, .caption = L"Label", .parents = L"String", .steps = kLimit, .limit = 16, .message = kInverter, .code = 9, .text = KeyValue},
    {.number = 46, .caption = L"Label", .parents = L"Telecom", .steps = kLimit, .limit = 16, .message = kTelecom, .code = 2, .text = Value},
    {.number = 46, .caption = L"Label", .steps = kLimit, .limit = 16, .message = kChain, .code = -10, .text = Value},
    {.number = 47, .caption = L"Vermogen", .parents = L"Toestel", .steps = kNumber, .message = kAppliance, .text = Value},
    {.number = 47, .caption = L"Vermogen", .parents = L"String", .steps = kNumber, .message = kInverter, .code = 7, .text = KeyValue},
    {.number = 47, .caption = L"Vermogen", .parents = L"Batterij", .steps = kNumber, .message = kAlarm, .code = 8, .text = Value},
    {.number = 47, .caption = L"Vermogen", .steps = kNumber, .message = kAccessory, .code = 1, .text = Value},
    {.number = 48, .match = Any, .parents = L"Aangesloten Toestellen", .steps = Steps(Step::EmptyIsZero), .message = kPlugAppliances, .wParam = Whole, .text = Caption},
    {.number = 49, .caption = L"Trekkoord", .message = kSwitch, .code = 2},
    {.number = 50, .match = Any, .parents = L"Parallel Met", .message = kParallel, .compose = ParallelCandidateId},
    {.number = 51, .caption = L"Vertraagde Opening", .message = kSwitch, .code = 4},
    {.number = 52, .caption = L"Met Status Lamp", .message = kSwitch, .code = 3, .text = DutchValue},
    {.number = 53, .caption = L"Met Afscherming", .message = kSwitch, .code = 13},
    {.number = 54, .caption = L"Maximum Verbruik", .steps = kComma, .message = kOther, .text = Value},
    {.number = 55, .caption = L"Totaal Piekvermogen", .steps = Steps(Step::Separators, Step::Limit, Step::DecimalComma, Step::Accept), .limit = 6, .message = kInverter, .code = 5, .text = Value},
    {.number = 56, .match = Any, .depth = 3, .when = UnderSwitchesGroup, .message = kSwitched, .code = -1, .compose = SwitchedElementText},
    {.number = 57, .caption = L"Fabrikant", .parents = L"String", .steps = kLimit, .limit = 20, .message = kInverter, .code = 10, .text = KeyValue},
    {.number = 57, .caption = L"Fabrikant", .steps = kLimit, .limit = 20, .message = kChain, .code = -13, .text = Value},
    {.number = 58, .caption = L"Model", .parents = L"String", .steps = kLimit, .limit = 20, .message = kInverter, .code = 11, .text = KeyValue},
    {.number = 58, .caption = L"Model", .steps = kLimit, .limit = 20, .message = kChain, .code = -14, .text = Value},
    {.number = 59, .caption = L"Protocol", .steps = Steps(Step::TrueFalse), .message = kOther, .code = 4, .text = Value},
    {.number = 60, .caption = L"Type Ingangen", .message = kModule, .code = 4, .text = DutchValue},
    {.number = 61, .caption = L"Aantal Strings", .steps = kCheck, .check = CheckStringCount, .message = kInverter, .code = 1, .text = Value},
    {.number = 62, .caption = L"Aantal Panelen", .steps = kCheck, .check = CheckPanelCount, .message = kInverter, .code = 4, .text = KeyValue},
    {.number = 63, .match = BeginsWith, .caption = L"Aantal ", .pages = L"Domotica", .steps = kCheck, .check = CheckInputCount, .message = kModule, .code = 5, .text = Value, .ending = RefuseOnMinusOne},
    {.number = 63, .match = BeginsWith, .caption = L"Aantal ", .steps = kCheck, .check = CheckInputCount, .message = kSwitch, .code = 8, .text = Value},
    {.number = 64, .caption = L"Verbinding Naar", .message = kModule, .code = 6, .text = DutchValue},
    {.number = 65, .caption = L"Maximum Stroomverbruik", .pages = L"Situatieschema", .steps = kComma, .message = kSwitch, .code = 14, .text = Value},
    {.number = 65, .caption = L"Maximum Stroomverbruik", .steps = kComma, .message = kModule, .code = 7, .text = Value},
    {.number = 66, .caption = L"Aangesloten Op", .parents = L"Schakelaar", .message = kSwitch, .code = 9, .text = Value},
    {.number = 66, .caption = L"Aangesloten Op", .parents = L"kWh Teller", .grandparents = L"Verlichting", .message = kLightChain, .code = -3, .text = Value, .compose = PrefixFirstValue, .ending = RefuseOnZero},
    {.number = 66, .caption = L"Aangesloten Op", .parents = L"kWh Teller", .message = kChain, .code = -3, .text = Value, .compose = PrefixFirstValue, .ending = RefuseOnZero},
    {.number = 66, .caption = L"Aangesloten Op", .message = kUpstream, .text = Value},
    {.number = 67, .caption = L"Kortsluitstroom", .otherCaption = L"Nominale Ontladingsstootstroom", .steps = Steps(Step::Separators, Step::Check, Step::DecimalComma, Step::Accept), .check = CheckShortCircuitCurrent, .message = kProtection, .code = 14, .text = Value},
    {.number = 68, .caption = L"Uitschakelcurve", .message = kProtection, .code = 15, .text = Value},
    {.number = 69, .caption = L"Railklem", .steps = kLimit, .limit = 8, .message = kProtection, .code = 16, .text = Value, .ending = RefuseOnMinusOne},
    {.number = 70, .match = Any, .pages = L"Tabel", .steps = kCheck, .check = CheckTableCell, .message = kTable, .text = Value, .compose = TableColumn},
    {.number = 71, .caption = L"Afstand", .pages = L"Verdeelkast", .steps = Steps(Step::Separators, Step::DecimalComma, Step::Accept, Step::Limit), .limit = 3, .message = kProtection, .code = 17, .text = Value},
    {.number = 71, .caption = L"Afstand", .steps = Steps(Step::Separators, Step::DecimalComma, Step::Accept, Step::Limit), .limit = 3, .message = kInverter, .code = 15, .text = KeyValue},
    {.number = 72, .caption = L"Via Aftakdoos", .parents = L"Verlichting", .message = kLightChain, .code = -9, .text = Value},
    {.number = 72, .caption = L"Via Aftakdoos", .message = kChain, .code = -11, .text = Value},
    {.number = 73, .match = BeginsWith, .caption = L"Via ", .pages = L"Domotica", .message = kModule, .code = 2, .text = Value},
    {.number = 73, .match = BeginsWith, .caption = L"Via ", .message = kSwitch, .code = 12, .text = Value},
    {.number = 74, .caption = L"Lokaal", .message = kBox, .code = 4, .text = Value},
    {.number = 75, .caption = L"Serienummer", .steps = kLimit, .limit = 20, .message = kChain, .code = -12, .text = Value},
    {.number = 76, .caption = L"Uitklinkmechanisme", .message = kProtection, .code = 5, .text = Value},
    {.number = 77, .caption = L"String", .parents = L"Zonnepaneel", .message = kPanel, .code = 1, .text = Value},
    {.number = 77, .caption = L"String", .message = kInverter, .code = 6, .compose = ChooseString},
    {.number = 78, .caption = L"Omvormer", .parents = L"Zonnepaneel", .message = kPanel, .text = Value},
    {.number = 78, .caption = L"Omvormer", .message = kAlarm, .code = 2, .text = Value},
    {.number = 79, .caption = L"Detector", .message = kSwitch, .code = 15, .text = Value},
    {.number = 80, .caption = L"In Verdeelkast", .parents = L"Contactdoos", .message = kPlug, .code = 3},
    {.number = 80, .caption = L"In Verdeelkast", .message = kSwitch, .code = 16},
    {.number = 81, .caption = L"Lokale Drukknop Sturing", .message = kChain, .code = -5},
    {.number = 82, .caption = L"Draadloos Sturing", .message = kChain, .code = -6},
    {.number = 83, .caption = L"Geprogrammeerd Sturing", .message = kChain, .code = -7},
    {.number = 84, .caption = L"Detectie Sturing", .message = kChain, .code = -8},
    {.number = 85, .caption = L"Uitbreiding Met Drukknop Sturing", .message = kChain, .code = -9},
    {.number = 86, .caption = L"Kenmerken Idem Aan String", .message = kInverter, .code = 21, .text = KeyValue},
    {.number = 87, .caption = L"Lengte", .parents = L"Zonnepaneel", .steps = Steps(Step::Separators, Step::DecimalComma, Step::RefuseEmpty, Step::Accept, Step::DecimalPoint), .refuseContext = L"AttributeView", .refuseNumber = 2, .message = kPanel, .code = 3, .text = Value},
    {.number = 87, .caption = L"Lengte", .steps = Steps(Step::Separators, Step::DecimalComma, Step::RefuseEmpty, Step::Check), .refuseContext = L"AttributeView", .refuseNumber = 2, .check = CheckWallLength, .message = kWall, .compose = WallLengthCode, .ending = Custom, .after = ShowAppliedLength},
    {.number = 88, .caption = L"Breedte", .steps = Steps(Step::Separators, Step::DecimalComma, Step::RefuseEmpty, Step::DecimalPoint), .refuseContext = L"AttributeView", .refuseNumber = 2, .message = kPanel, .code = 2, .text = Value},
    {.number = 89, .caption = L"Installatiedatum", .steps = Steps(Step::ToDutch, Step::Limit), .limit = 32, .message = kProtection, .code = 21, .text = Value},
    {.number = 90, .caption = L"Kenmerken van Favoriet", .when = ManagesFavourites, .message = kInverter, .code = 23, .text = Value},
    {.number = 90, .caption = L"Kenmerken van Favoriet", .message = kInverter, .code = 22, .text = KeyValue},
};
// clang-format on

} // namespace

// Reads the digits at the start of the text and stops at the first other character: "25A" gives
// 25, "2,5" gives 2, and an empty text or "-3" gives 0. The result is not negative, so callers for
// whom a minus sign matters must test for it themselves.
std::int32_t WholeNumber(const std::wstring& text) {
    std::int64_t number = 0;
    for (wchar_t c : text) {
        if (c < L'0' || c > L'9') {
            break;
        }
        number = number * 10 + (c - L'0');
        // The 64-bit sum can hold one digit more than the limit, so the test comes in time; larger
        // numbers stop at the greatest 32-bit value.
        if (number > 0x7FFFFFFF) {
            return 0x7FFFFFFF;
        }
    }
    return static_cast<std::int32_t>(number);
}

// The order of the table is part of its meaning. Rows with one number stand together, the
// restricted places before the general one: Dikte under Muur goes to the wall message, any other
// Dikte to the fixed construction. Exact captions stand before wider matches they would fall
// under, as "Via Aftakdoos" before "Via " and "Aantal Polen" before "Aantal ".
std::span<const RelayRow> PropertyRelayRows() {
    return kRows;
}

// Calls the handler for a message code and returns its reply. No value means that there was no
// window to ask or the code is unknown, which must stay distinct from 0, because several endings
// take 0 as a refusal.
std::optional<std::int32_t> SendRelay(std::uint32_t message, std::int32_t wParam, std::wstring& text) {
    // Renaming a page concerns the main frame and not the view on display, so these four are
    // handled first and do not need a view.
    if (message == kPlanRename || message == kBoxRename || message == kSelvRename || message == kTableRename) {
        MainFrameMessages* frame = platform::MainFrame();
        if (frame == nullptr) {
            return std::nullopt;
        }
        switch (message) {
        case kPlanRename:
            // Of the four renames, this one alone passes the number on; the others take just the
            // text.
            return frame->OnRenamePlanPage(wParam, text);
        case kBoxRename:
            return frame->OnRenameBoxPage(text);
        case kSelvRename:
            return frame->OnRenameSelvPage(text);
        // The test above lets in four codes and three have their own case, so the table rename is
        // the one left here.
        default:
            return frame->OnRenameTablePage(text);
        }
    }
    ViewMessages* view = platform::View();
    if (view == nullptr) {
        return std::nullopt;
    }
    // Handlers differ in what they take: some get the number and the text, some just one of them,
    // and the mirror and connection-point switches neither. What a row composes beyond that is
    // dropped here.
    switch (message) {
    case kWall:
        return view->OnSetWallAttribute(wParam);
    case kMirror:
        return view->OnToggleMirror();
    case kAngle:
        return view->OnSetRotation(wParam);
    case kText:
        return view->OnSetText(text);
    case kTextSize:
        return view->OnSetTextSize(wParam);
    case kPlugAppliances:
        return view->OnSetPlugApplianceCount(wParam, text);
    case kPointSwitch:
        return view->OnToggleConnectionPointSwitch();
    case kOther:
        return view->OnSetOtherComponentAttribute(wParam, text);
    case kBox:
        return view->OnSetBoxHeaderField(wParam, text);
    case kDeviceRename:
        // The pane's rename always commits; the handler answers 1.
        view->OnRenameProtectionDevice(text);
        return 1;
    case kUpstream:
        return view->OnSetUpstreamElement(text);
    case kProtection:
        return view->OnSetProtectionAttribute(wParam, text);
    case kModuleSupply:
        return view->OnSetModuleSupply(wParam, text);
    case kLightChain:
        return view->OnEditLightPointChain(wParam, text);
    case kShared:
        return view->OnSetSharedCircuit(wParam, text);
    case kPlug:
        return view->OnSetPlugAttribute(wParam, text);
    case kPlugFlag:
        return view->OnTogglePlugFlag(wParam);
    case kConnection:
        return view->OnSetApplianceConnection(wParam, text);
    case kAppliance:
        return view->OnSetApplianceAttribute(wParam, text);
    case kSwitch:
        return view->OnSetSwitchAttribute(wParam, text);
    case kSwitched:
        return view->OnSetSwitchedElement(wParam, text);
    case kTelecom:
        return view->OnSetTelecomAttribute(wParam, text);
    case kSelection:
        return view->OnSetSelectionCircuit(text);
    case kAccessory:
        return view->OnSetAccessoryField(wParam, text);
    case kModule:
        return view->OnSetModuleAttribute(wParam, text);
    case kTable:
        return view->OnSetTableCell(wParam, text);
    case kParallel:
        return view->OnSetParallelWith(wParam);
    case kAlarm:
        return view->OnSetAlarmField(wParam, text);
    case kChain:
        return view->OnEditSupplyChain(wParam, text);
    case kInverter:
        return view->OnSetInverterAttribute(wParam, text);
    case kPanel:
        return view->OnSetSolarPanelAttribute(wParam, text);
    case kConstruction:
        return view->OnSetFixedConstructionWidth(wParam);
    default:
        // With no reply the walk ends without accepting or refusing, so a row whose code has no
        // case above would leave its edit unsettled.
        return std::nullopt;
    }
}

} // namespace attributes

// Finds the one table row that handles the edit and runs it through all stages. For Type under
// Contactdoos on a Situatieschema page, the first Type row fixes number 14; the rows for
// transformers and lighting fail on their parents, and the socket row sends code 4.
void AttributeView::RelayThrough(std::span<const attributes::RelayRow> rows, std::int32_t propertyId,
                                 EditedProperty& edit) {
    using namespace attributes;
    // Holds references to the pane and to the caller's edit, so value changes made by the steps
    // are visible to the caller afterwards.
    RelayContext context{*this, propertyId, edit};
    // 0 stands for no number chosen yet, so table rows must be numbered from 1.
    std::int32_t decided = 0;
    for (const RelayRow& row : rows) {
        if (decided != 0 && row.number != decided) {
            return; // the number whose caption held had no alternative for this place
        }
        const bool captionHolds = CaptionHolds(row, edit.caption);
        // The place is tested only for a fitting caption, which spares the row's own function
        // needless lookups in the grid.
        const bool placeHolds = captionHolds && PlaceHolds(row, context);
        if (decided == 0) {
            // An any-caption row's place tests are its caption test.
            if (!(row.match == CaptionMatch::Any ? placeHolds : captionHolds)) {
                continue;
            }
            // Fixed as soon as the caption fits, even when the place does not: later rows with the
            // same number may still take the edit, but those with another number no longer can.
            decided = row.number;
        }
        if (!placeHolds) {
            continue;
        }
        if (!RunSteps(row, context)) {
            // A step or check has already settled the matter, so nothing is sent.
            return;
        }
        ComposeRelay(row, context);
        const std::optional<std::int32_t> reply = SendRelay(row.message, context.wParam, context.text);
        // The ending judges a reply, so it is skipped when no window or handler answered.
        if (reply) {
            EndRelay(row, context, *reply);
        }
        // One row handles an edit; going on would let a more general row of the same number send a
        // second message.
        return;
    }
}

// The entry point for a normal edit, using the standard table; RelayThrough takes the rows as a
// parameter and so can walk another table by the same rules.
void AttributeView::RelayEdit(std::int32_t propertyId, EditedProperty& edit) {
    RelayThrough(attributes::PropertyRelayRows(), propertyId, edit);
}
