/*
 * Holds the state and rules of the installation data dialog: texts, choices and enabled flags are
 * kept in maps by control number. SetRecord supplies the record, OnInitDialog turns it into
 * control state in the user's language, the change handlers check each edit and put back an
 * acceptable text, and OnOkButton gathers the controls into the record again in its stored Dutch
 * form. The buildings are the exception: Add, Modify and Remove change the record's three parallel
 * lists at once. A removed building keeps its place there, marked with '-', while the visible list
 * leaves it out, so an index in the visible list counts unmarked buildings only.
 */
#include "project/InstallationDataDlg.h"

#include "common/LanguageStrings.h"
#include "platform/Text.h"
#include "project/CharacterSets.h"
#include "project/UserNotices.h"

#include <algorithm>

namespace {

using Dlg = InstallationDataDlg;

// A notice number has meaning only together with its context: the same number is used here both
// with this context and with an empty one for different cases.
constexpr wchar_t kContext[] = L"InstallationDataDlg";
// Separates the name from the floors in a list entry, as in "Huis     (-1->2)". Entries are both
// built and taken apart with it, so the two sides must keep using the same text.
constexpr wchar_t kEntryOpen[] = L"     (";
// Two characters long; the code that reads the highest floor skips it with a literal + 2.
constexpr wchar_t kEntryArrow[] = L"->";
constexpr wchar_t kCrLf[] = L"\r\n";

// Compared with the visible list, so removed buildings do not count towards it.
constexpr std::int32_t kMaxBuildings = 10;
constexpr std::int32_t kMaxNameLength = 15;
// Counts both end floors: -14 to 0 is 15 floors.
constexpr std::int32_t kMaxFloors = 15;
// The exact length of an EAN that is filled in; an empty one is accepted too.
constexpr std::int32_t kEanLength = 18;
constexpr std::int32_t kMaxCableText = 7;
constexpr std::int32_t kMaxCommentLine = 60;
// Six lines mean five separators in the stored text; PackComments cuts and pads to that.
constexpr std::int32_t kCommentLines = 6;
// The search start of the way-of-mounting texts in the string table.
constexpr std::int32_t kMountingSearchStart = 5165;

// One row for each text of the dialog; OnInitDialog picks the column.
struct Translation {
    Dlg::TextItem item;
    const wchar_t* dutch;
    const wchar_t* french;
    const wchar_t* english;
};

constexpr Translation kTranslations[] = {
    {Dlg::kCaption, L"Installatiedata", L"Donn\u00E9es d'Installation", L"Installation Data"},
    {Dlg::kLabelConnectionType, L"Type Aansluiting:", L"Type Connexion:", L"Connection Type:"},
    {Dlg::kLabelNominalCurrent, L"Nominale Stroomsterkte:", L"Courant Nominal:", L"Nominal Current:"},
    {Dlg::kLabelEarthed, L"Installatie Geaard:", L"Installation Mise \u00E0 la Terre:", L"Installation Grounded:"},
    {Dlg::kLabelEarthingResistance, L"Spreidingsweerstand:", L"R\u00E9sistance de Terre:", L"Ground Resistance:"},
    {Dlg::kLabelComments, L"Opmerkingen:", L"Commentaires:", L"Comments:"},
    {Dlg::kTextCancelButton, L"Annuleren", L"Annuler", L"Cancel"},
    {Dlg::kGroupBuildings, L"Gebouw(en)", L"Immeuble(s)", L"Building(s)"},
    {Dlg::kLabelBuildingName, L"Naam:", L"Nom:", L"Name:"},
    {Dlg::kLabelLowestFloor, L"Laagste Verdieping:", L"\u00C9tage le Plus Bas:", L"Lowest Floor:"},
    {Dlg::kLabelHighestFloor, L"Hoogste Verdieping:", L"Dernier \u00C8tage:", L"Highest Floor:"},
    {Dlg::kTextAddButton, L"Toevoegen", L"Ajouter", L"Add"},
    {Dlg::kTextRemoveButton, L"Verwijderen", L"Supprimer", L"Remove"},
    {Dlg::kTextModifyButton, L"Aanpassen", L"Modifier", L"Modify"},
    {Dlg::kGroupMeterBox, L"Tellerkast Locatie", L"Coffret de Comptage Emplacement", L"Circuit Breaker Box Location"},
    {Dlg::kLabelMeterBoxBuilding, L"Gebouw:", L"Immeuble:", L"Building:"},
    {Dlg::kLabelMeterBoxFloor, L"Verdiep:", L"\u00C9tage:", L"Floor:"},
    {Dlg::kLabelRoom, L"Lokaal:", L"Pi\u00E8ce:", L"Room:"},
    {Dlg::kGroupCable, L"Verbindingskabel (Tellerkast->Verdeelkast)",
     L"C\u00E2ble de Connexion (Coffret de Comptage->Tableau de Distribution)",
     L"Connecting Cable (Circuit Breaker Box->Fuse Box)"},
    {Dlg::kTextOkButton, L"OK", L"OK", L"OK"},
    {Dlg::kLabelEan, L"EAN:", L"EAN:", L"EAN:"},
    {Dlg::kUnitOhm, L"Ohm", L"Ohm", L"Ohm"},
    {Dlg::kUnitAmpere, L"A", L"A", L"A"},
    {Dlg::kUnitSquareMillimetre, L"mm2", L"mm2", L"mm2"},
};

// The cable labels come from the string table in every language.
constexpr std::pair<Dlg::TextItem, std::int32_t> kCableLabels[] = {
    {Dlg::kLabelCableType, 5120},         {Dlg::kLabelCableClass, 5216},
    {Dlg::kLabelWireSection, 5129},       {Dlg::kLabelCores, 5135},
    {Dlg::kLabelEarthInSheath, 5141},     {Dlg::kLabelMounting, 5162},
    {Dlg::kLabelAuxConductorCount, 5138}, {Dlg::kLabelAuxConductorSection, 6491},
};

// The order in which the choice offers them, after its blank item.
constexpr std::int32_t kMountingTexts[] = {5168, 5171, 5174, 5177, 4850, 4856, 4853};

// Point and comma are both accepted while typing; NormaliseDecimal settles on the comma when the
// dialog is confirmed.
bool IsDecimalCharacter(wchar_t c) {
    return platform::IsAsciiDigit(c) || c == L'.' || c == L',';
}

// The longest beginning of a text made of allowed characters.
template <typename Allowed> std::wstring LeadingAllowed(const std::wstring& text, Allowed allowed) {
    // Stops at the first refused character and does not filter the rest: "12a3" gives "12", not
    // "123".
    std::size_t n = 0;
    while (n < text.size() && allowed(text[n])) {
        ++n;
    }
    return text.substr(0, n);
}

bool StartsWithNoCase(const std::wstring& text, const std::wstring& prefix) {
    return platform::StartsWith(platform::ToLower(text), platform::ToLower(prefix));
}

// A stored decimal: a typed point becomes a comma, and zero is no value.
std::wstring NormaliseDecimal(const std::wstring& text) {
    // "2.5" becomes "2,5". The replacement comes before the comparison, so that "0.0" is
    // recognised as "0,0" and stored as empty.
    std::wstring value = platform::Trim(text);
    platform::Replace(value, L'.', L',');
    value = platform::Trim(value);
    return value == L"0" || value == L"0,0" ? std::wstring() : value;
}

// The counterpart of NormaliseDecimal for whole numbers: the text "0" is stored as empty.
std::wstring NoZero(const std::wstring& text) {
    std::wstring value = platform::Trim(text);
    return value == L"0" ? std::wstring() : value;
}

// The comments as stored: six lines joined by ';'. Lines past the sixth are
// dropped, since the stored text holds exactly five ';'.
std::wstring PackComments(const std::wstring& text) {
    // The longer line ends go first, so that a space beside a break disappears with it; replacing
    // the bare break first would leave those spaces in the text. "a \r\nb\r\n\r\nc" becomes
    // "a;b;;c" and is then padded to "a;b;;c;;".
    std::wstring packed = text;
    platform::Replace(packed, L"\r\r\n", kCrLf);
    platform::Replace(packed, L" \r\n", L";");
    platform::Replace(packed, L"\r\n ", L";");
    platform::Replace(packed, kCrLf, L";");
    std::int32_t separators = 0;
    for (std::size_t i = 0; i < packed.size(); ++i) {
        // The sixth ';' would open a seventh line, so the text ends just before it.
        if (packed[i] == L';' && ++separators == kCommentLines) {
            packed.resize(i);
            break;
        }
    }
    // Fewer lines are padded, so an empty text is stored as five ';'.
    while (platform::Count(packed, L';') < kCommentLines - 1) {
        packed += L';';
    }
    return packed;
}

// Both ends are included, so -14 to 0 gives 15 items; a range that runs backwards gives none.
std::vector<std::wstring> FloorItems(std::int32_t from, std::int32_t to) {
    std::vector<std::wstring> items;
    for (std::int32_t floor = from; floor <= to; ++floor) {
        items.push_back(platform::ToText(floor));
    }
    return items;
}

// Appends an item and its ';' to a list, closing a last item that lacks it.
void AppendItem(std::wstring& list, const std::wstring& item) {
    // Without this, adding "Garage" to a list "Huis" would fuse the two names into "HuisGarage;".
    // An empty list gets no leading ';', which would shift the positions.
    if (!list.empty() && list.back() != L';') {
        list += L';';
    }
    list += item + L";";
}

// The stored text of a yes/no choice (" ", yes, no). Its yes item is "Ja" in
// every language, also where the string table cannot turn "Oui" or "Yes"
// back; the other items are translated as shown, so no stays "Neen", "Non"
// or "No" and the blank item is no value.
std::wstring YesNoToDutch(const Dlg::Choice& choice) {
    // Relies on yes standing at position 1 in the Dutch, French and English items alike; the lists
    // in the constructor and in OnInitDialog must keep that order.
    if (choice.selection == 1) {
        return L"Ja";
    }
    return TranslateToDutch(platform::Trim(choice.SelectedText()), false);
}

} // namespace

// Gives an empty text when nothing is selected (-1) or the index lies outside the items, so
// callers need no check of their own.
std::wstring InstallationDataDlg::Choice::SelectedText() const {
    if (selection < 0 || selection >= static_cast<std::int32_t>(items.size())) {
        return {};
    }
    return items[static_cast<std::size_t>(selection)];
}

// Selects the first item equal to the text, ignoring case. A text that is not among the items
// clears the selection; the previous one does not survive.
void InstallationDataDlg::Choice::SelectText(const std::wstring& text) {
    selection = -1;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (platform::EqualsNoCase(items[i], text)) {
            selection = static_cast<std::int32_t>(i);
            return;
        }
    }
}

// Sets up the items that do not depend on the user's language. OnInitDialog replaces the yes/no
// items for French and English and fills the mounting texts and the buildings.
InstallationDataDlg::InstallationDataDlg() {
    choices_[kConnectionType].items = {L" ", L"230V", L"2x230V", L"3x230V", L"3x400V+N", L"1x400V+N", L"2x230V+N"};
    choices_[kEarthed].items = {L" ", L"Ja", L"Neen"};
    choices_[kEarthInSheath].items = {L" ", L"Ja", L"Neen"};
    choices_[kMounting].items = {};
    // The two ranges meet at 0, so "0" is the last item (index 14) of the lowest floors and the
    // first item (index 0) of the highest ones.
    choices_[kLowestFloor].items = FloorItems(-14, 0);
    choices_[kHighestFloor].items = FloorItems(0, 14);
    choices_[kMeterBoxBuilding].items = {L" "};
    choices_[kMeterBoxFloor].items = {};
    choices_[kBuildingList].items = {};
    // The items of a combo are suggestions: its value lives in controlTexts_ as free text and is
    // checked by OnTextChange, so it has no selection index.
    comboItems_[kNominalCurrent] = {L" ", L"25", L"40", L"50", L"63", L"80"};
    comboItems_[kCableType] = {L" ", L"CRVB", L"EXVB", L"VFVB", L"VOB", L"VOBst", L"VVB", L"XFVB", L"XGB", L"XVB"};
    comboItems_[kCableClass] = {L" ", L"Eca", L"Cca"};
    comboItems_[kWireSection] = {L" ", L"1", L"1,5", L"2,5", L"4", L"6", L"10", L"16"};
    comboItems_[kCores] = {L" ", L"2", L"3", L"4", L"5", L"6"};
    comboItems_[kAuxConductorCount] = {L" ", L"1", L"2", L"3", L"4", L"5", L"6"};
    comboItems_[kAuxConductorSection] = {L" ", L"1", L"1,5", L"2,5", L"4", L"6", L"10", L"16"};
    // Naming the key is enough: operator[] adds an empty text for each editable control.
    for (std::int32_t control :
         {kEarthingResistance, kNominalCurrent, kEan, kBuildingName, kRoom, kCableType, kCableClass, kWireSection,
          kCores, kComments, kAuxConductorCount, kAuxConductorSection}) {
        controlTexts_[control];
    }
}

// Only stores the record. The controls take their values from it in OnInitDialog, so this has to
// be called first.
void InstallationDataDlg::SetRecord(const InstallationDataRecord& record) {
    record_ = record;
}

// Makes for instance "Huis     (-1->2)". Entries are later compared as whole texts and taken apart
// again by FillMeterBoxFloors and OnBuildingListSelChange, so a change of format has to be made in
// those places too.
std::wstring InstallationDataDlg::BuildingEntry(const std::wstring& name, const std::wstring& lowest,
                                                const std::wstring& highest) {
    return name + kEntryOpen + lowest + kEntryArrow + highest + L")";
}

// Adds an empty text for a control that has none yet; ControlText is the reading side and adds
// nothing.
std::wstring& InstallationDataDlg::TextOf(std::int32_t control) {
    return controlTexts_[control];
}

InstallationDataDlg::Choice& InstallationDataDlg::ChoiceRef(std::int32_t control) {
    return choices_[control];
}

// The static empty text gives the returned reference something that outlives the call when the
// control is unknown.
const std::wstring& InstallationDataDlg::ControlText(std::int32_t control) const {
    static const std::wstring empty;
    auto it = controlTexts_.find(control);
    return it == controlTexts_.end() ? empty : it->second;
}

// An unknown control reads as a choice without items, whose SelectedText is empty.
const InstallationDataDlg::Choice& InstallationDataDlg::ChoiceOf(std::int32_t control) const {
    static const Choice none;
    auto it = choices_.find(control);
    return it == choices_.end() ? none : it->second;
}

const std::vector<std::wstring>& InstallationDataDlg::ComboItems(std::int32_t control) const {
    static const std::vector<std::wstring> none;
    auto it = comboItems_.find(control);
    return it == comboItems_.end() ? none : it->second;
}

// A control is enabled until a handler has said otherwise; only the controls that depend on others
// get an entry in enabled_.
bool InstallationDataDlg::IsEnabled(std::int32_t control) const {
    auto it = enabled_.find(control);
    return it == enabled_.end() || it->second;
}

// Empty for every item until OnInitDialog has filled the texts.
std::wstring InstallationDataDlg::Text(TextItem item) const {
    auto it = texts_.find(item);
    return it == texts_.end() ? std::wstring() : it->second;
}

// Hands over a pending request once: it is cleared here, so the next call returns nothing unless
// another edit was refused meanwhile.
std::optional<InstallationDataDlg::FocusRequest> InstallationDataDlg::TakeFocusRequest() {
    auto request = focusRequest_;
    focusRequest_.reset();
    return request;
}

// Works in a fixed order: the texts and items of the language first, then the record's values,
// since selecting by text needs the items to be there. The building entries are appended, so this
// is meant to run once for a dialog object.
void InstallationDataDlg::OnInitDialog() {
    int column = DialogTextColumn();
    for (const auto& t : kTranslations) {
        // Column 1 is French and 2 is English; any other value falls back to Dutch.
        texts_[t.item] = column == 1 ? t.french : column == 2 ? t.english : t.dutch;
    }
    for (const auto& [item, id] : kCableLabels) {
        texts_[item] = LoadLanguageString(id) + L":";
    }
    // Only the wording changes. Blank, yes and no keep positions 0, 1 and 2, on which yesNoIndex
    // and YesNoToDutch rely.
    if (column == 1) {
        choices_[kEarthed].items = {L"", L"Oui", L"Non"};
        choices_[kEarthInSheath].items = {L"", L"Oui", L"Non"};
    } else if (column == 2) {
        choices_[kEarthed].items = {L"", L"Yes", L"No"};
        choices_[kEarthInSheath].items = {L"", L"Yes", L"No"};
    }
    auto& mounting = choices_[kMounting].items;
    mounting = {L""};
    for (std::int32_t id : kMountingTexts) {
        mounting.push_back(LoadLanguageString(id));
    }

    const auto& r = record_;
    using R = InstallationDataRecord;
    // An empty stored value matches no item, not even the blank " ", and leaves nothing selected;
    // OnOkButton stores both cases as empty.
    choices_[kConnectionType].SelectText(r[R::kConnectionType]);
    TextOf(kEarthingResistance) = r[R::kEarthingResistance];
    TextOf(kNominalCurrent) = r[R::kNominalCurrent];
    TextOf(kEan) = r[R::kEan];
    // The record holds yes as "Ja" whatever the language. Any other text that is not empty counts
    // as no, which covers "Neen", "Non" and "No".
    auto yesNoIndex = [](const std::wstring& value) { return value.empty() ? 0 : value == L"Ja" ? 1 : 2; };
    choices_[kEarthed].selection = yesNoIndex(r[R::kEarthed]);
    enabled_[kEarthingResistance] = r[R::kEarthed] == L"Ja";
    TextOf(kCableType) = r[R::kCableType];
    TextOf(kCableClass) = r[R::kCableClass];
    TextOf(kWireSection) = r[R::kWireSection];
    TextOf(kCores) = r[R::kCores];
    TextOf(kAuxConductorCount) = r[R::kAuxConductorCount];
    TextOf(kAuxConductorSection) = r[R::kAuxConductorSection];

    // Takes off the padding that PackComments added, so that "a;b;;;;" shows as two lines and not
    // as six. Empty lines between filled ones stay.
    std::wstring comments = platform::Trim(r[R::kComments], L";");
    platform::Replace(comments, L";", kCrLf);
    TextOf(kComments) = comments;
    // The last accepted texts start as the stored ones, so the first refused edit brings back what
    // was loaded.
    lastComments_ = comments;

    choices_[kEarthInSheath].selection = yesNoIndex(r[R::kEarthInSheath]);
    // The record holds the Dutch text, so it is translated before it can match an item of the
    // user's language.
    choices_[kMounting].SelectText(TranslateDutchText(r[R::kMounting], kMountingSearchStart));
    enabled_[kRemoveButton] = false;
    enabled_[kModifyButton] = false;

    auto names = platform::SplitItems(r[R::kBuildings], L';');
    auto lowest = platform::SplitItems(r[R::kLowest], L';');
    auto highest = platform::SplitItems(r[R::kHighest], L';');
    // The floor lists may be shorter than the list of names; a missing floor then shows as an
    // empty text.
    auto itemAt = [](const std::vector<std::wstring>& items, std::size_t i) {
        return i < items.size() ? items[i] : std::wstring();
    };
    auto& list = choices_[kBuildingList];
    auto& meterBox = choices_[kMeterBoxBuilding];
    // The index runs over removed buildings as well, because the floors sit at the same positions.
    // With "A;-B;C", C becomes the second visible entry but takes its floors from position 2.
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (!platform::StartsWith(names[i], L"-")) {
            list.items.push_back(BuildingEntry(names[i], itemAt(lowest, i), itemAt(highest, i)));
            meterBox.items.push_back(names[i]);
        }
    }
    meterBox.SelectText(r[R::kMeterBoxBuilding]);
    // Has to come after the loop, because the floors are read from the building's visible entry,
    // and before the floor is selected, because it empties the floor choice.
    FillMeterBoxFloors(r[R::kMeterBoxBuilding]);
    choices_[kMeterBoxFloor].SelectText(r[R::kMeterBoxFloor]);
    TextOf(kRoom) = r[R::kMeterBoxRoom];
    // Both select floor 0: index 14 of -14 to 0, and index 0 of 0 to 14.
    choices_[kLowestFloor].selection = 14;
    choices_[kHighestFloor].selection = 0;
    lastRoom_ = r[R::kMeterBoxRoom];
    lastCableType_ = r[R::kCableType];
    lastCableClass_ = r[R::kCableClass];
    focusRequest_.reset();
}

// Passes each edit to the check of its control. The handlers store the text themselves and may
// replace it, so the caller has to show ControlText again afterwards.
void InstallationDataDlg::OnTextChange(std::int32_t control, const std::wstring& text) {
    switch (control) {
    case kNominalCurrent:
        OnNominalCurrentChange(text);
        break;
    case kEarthingResistance:
        OnEarthingResistanceChange(text);
        break;
    case kCableType:
        OnCableTypeChange(text);
        break;
    case kCableClass:
        OnCableClassChange(text);
        break;
    case kWireSection:
        OnWireSectionChange(text);
        break;
    case kCores:
        OnCoresChange(text);
        break;
    case kAuxConductorCount:
        OnAuxConductorCountChange(text);
        break;
    case kAuxConductorSection:
        OnAuxSectionChange(text);
        break;
    case kComments:
        OnCommentsChange(text);
        break;
    case kRoom:
        OnRoomChange(text);
        break;
    case kBuildingName:
        OnBuildingNameChange(text);
        break;
    case kEan:
        // A number-style edit: only digits can be typed.
        if (std::all_of(text.begin(), text.end(), platform::IsAsciiDigit)) {
            // A text with any other character leaves the previous one in place without a notice.
            // An empty text passes, so the field can be cleared; the length is only checked by
            // OnOkButton.
            TextOf(kEan) = text;
        }
        break;
    default:
        break;
    }
}

// Choices on which other controls depend have their own handler; for the rest it is enough to keep
// the index until OnOkButton reads it.
void InstallationDataDlg::OnSelectionChange(std::int32_t control, std::int32_t selection) {
    switch (control) {
    case kEarthed:
        OnEarthedChange(selection);
        break;
    case kMeterBoxBuilding:
        OnMeterBoxBuildingChange(selection);
        break;
    case kBuildingList:
        OnBuildingListSelChange(selection);
        break;
    case kLowestFloor:
        OnLowestFloorChange(selection);
        break;
    case kHighestFloor:
        OnHighestFloorChange(selection);
        break;
    case kConnectionType:
    case kEarthInSheath:
    case kMounting:
    case kMeterBoxFloor:
        ChoiceRef(control).selection = selection;
        break;
    default:
        break;
    }
}

// OK is not handled here: OnOkButton returns whether the dialog may close.
void InstallationDataDlg::OnButton(std::int32_t control) {
    switch (control) {
    case kAddButton:
        OnAddBuilding();
        break;
    case kModifyButton:
        OnModifyBuilding();
        break;
    case kRemoveButton:
        OnRemoveBuilding();
        break;
    default:
        break;
    }
}

// Compares the Dutch value and not the shown text, so the rule holds in every language.
void InstallationDataDlg::OnEarthedChange(std::int32_t selection) {
    auto& earthed = ChoiceRef(kEarthed);
    earthed.selection = selection;
    std::wstring value = YesNoToDutch(earthed);
    record_[InstallationDataRecord::kEarthed] = value;
    enabled_[kEarthingResistance] = value == L"Ja";
    if (value != L"Ja") {
        // Without earthing there is no resistance to store. The old value does not return when yes
        // is chosen again.
        TextOf(kEarthingResistance).clear();
    }
}

// Accepts a text of digits, spaces around it allowed, and otherwise cuts it to its leading digits
// with a notice: "25a" becomes "25". An empty text is accepted.
void InstallationDataDlg::CheckDigits(std::int32_t control, const std::wstring& text) {
    std::wstring& shown = TextOf(control);
    shown = text;
    std::wstring value = platform::Trim(text);
    std::wstring digits = LeadingAllowed(value, platform::IsAsciiDigit);
    // Only the nominal current is limited in length, to three digits: "1234" consists of digits
    // but is still refused and cut to "123".
    if (control == kNominalCurrent) {
        if (digits.size() == value.size() && value.size() <= 3) {
            return;
        }
        ShowNotice(kContext, 1, false, L"");
        shown = platform::Left(digits, 3);
    } else {
        if (digits.size() == value.size()) {
            return;
        }
        ShowNotice(L"", 1, false, L"");
        shown = digits;
    }
    focusRequest_ = FocusRequest{control, true};
}

// Cuts a text to its longest acceptable beginning: "2a,5" becomes "2" and "1,5,2" becomes "1,5".
// An accepted text is shown exactly as typed, a point included.
void InstallationDataDlg::CheckDecimal(std::int32_t control, const std::wstring& text, bool focus) {
    std::wstring& shown = TextOf(control);
    shown = text;
    std::wstring value = platform::Trim(text);
    bool changed = false;
    std::wstring allowed = LeadingAllowed(value, IsDecimalCharacter);
    if (allowed.size() != value.size()) {
        ShowNotice(L"", 1, false, L"");
        value = allowed;
        changed = true;
    }
    // One decimal separator in all, point or comma.
    std::int32_t separators = 0;
    // Runs on what the first check left over, so one text can raise both notices: "1,2,3x" is
    // first cut to "1,2,3" and then to "1,2".
    for (std::size_t i = 0; i < value.size(); ++i) {
        if ((value[i] == L'.' || value[i] == L',') && ++separators == 2) {
            ShowNotice(L"", 1, false, L"");
            value.resize(i);
            changed = true;
            break;
        }
    }
    if (changed) {
        shown = value;
        if (focus) {
            focusRequest_ = FocusRequest{control, true};
        }
    }
}

// Unlike the number checks, this one does not cut a refused text but restores the last accepted
// one, which the caller keeps for each control. A maxLength of 0 means no limit.
void InstallationDataDlg::CheckFreeText(std::int32_t control, const std::wstring& text, std::wstring& lastAccepted,
                                        std::int32_t maxLength) {
    std::wstring& shown = TextOf(control);
    shown = text;
    std::wstring value = platform::Trim(text);
    std::int32_t message = 0;
    if (!AllGeneralCharacters(value)) {
        message = 1;
    } else if (maxLength > 0 && static_cast<std::int32_t>(value.size()) > maxLength) {
        message = 15;
    }
    if (message == 0) {
        // The trimmed text is remembered, while the edit goes on showing what was typed; trimming
        // the edit here would take away a space as it is typed between two words.
        lastAccepted = value;
        return;
    }
    // Message 15 takes the limit as its text; message 1 needs none.
    ShowNotice(L"", message, false, message == 15 ? platform::ToText(maxLength) : L"");
    shown = lastAccepted;
    focusRequest_ = FocusRequest{control, true};
}

void InstallationDataDlg::OnNominalCurrentChange(const std::wstring& text) {
    CheckDigits(kNominalCurrent, text);
}

// The only decimal field that asks for no focus after a correction.
void InstallationDataDlg::OnEarthingResistanceChange(const std::wstring& text) {
    CheckDecimal(kEarthingResistance, text, false);
}

void InstallationDataDlg::OnCableTypeChange(const std::wstring& text) {
    CheckFreeText(kCableType, text, lastCableType_, kMaxCableText);
}

void InstallationDataDlg::OnCableClassChange(const std::wstring& text) {
    CheckFreeText(kCableClass, text, lastCableClass_, kMaxCableText);
}

void InstallationDataDlg::OnWireSectionChange(const std::wstring& text) {
    CheckDecimal(kWireSection, text, true);
}

void InstallationDataDlg::OnCoresChange(const std::wstring& text) {
    CheckDigits(kCores, text);
}

void InstallationDataDlg::OnAuxConductorCountChange(const std::wstring& text) {
    CheckDigits(kAuxConductorCount, text);
}

void InstallationDataDlg::OnAuxSectionChange(const std::wstring& text) {
    CheckDecimal(kAuxConductorSection, text, true);
}

// 0 switches the length check off: a room name only has to consist of allowed characters.
void InstallationDataDlg::OnRoomChange(const std::wstring& text) {
    CheckFreeText(kRoom, text, lastRoom_, 0);
}

// Checks line by line, so that the line breaks stay out of the character check and the limit of 60
// applies to each line. One refused line restores the whole previous text. The number of lines is
// not limited here; PackComments drops those past the sixth.
void InstallationDataDlg::OnCommentsChange(const std::wstring& text) {
    std::wstring& shown = TextOf(kComments);
    shown = text;
    std::wstring rest = text;
    while (true) {
        std::int32_t end = platform::Find(rest, kCrLf);
        std::wstring line = platform::Trim(end < 0 ? rest : platform::Left(rest, end));
        std::int32_t message = 0;
        if (!AllGeneralCharacters(line)) {
            message = 1;
        } else if (static_cast<std::int32_t>(line.size()) > kMaxCommentLine) {
            message = 15;
        }
        if (message != 0) {
            ShowNotice(L"", message, false, message == 15 ? platform::ToText(kMaxCommentLine) : L"");
            shown = lastComments_;
            focusRequest_ = FocusRequest{kComments, false};
            return;
        }
        // The last line has no line break after it, so it is checked before the loop ends.
        if (end < 0) {
            break;
        }
        // Skips the line and the two characters of its line break.
        rest = platform::Mid(rest, end + 2);
    }
    lastComments_ = text;
}

// Another building has other floors, so the floor choice is rebuilt before floor 0 is selected.
// For the blank item there are no floors and the selection stays empty.
void InstallationDataDlg::OnMeterBoxBuildingChange(std::int32_t selection) {
    auto& building = ChoiceRef(kMeterBoxBuilding);
    building.selection = selection;
    FillMeterBoxFloors(platform::Trim(building.SelectedText()));
    ChoiceRef(kMeterBoxFloor).SelectText(L"0");
}

// Rebuilds the floor choice from the building's visible entry and leaves it without a selection;
// the caller selects a floor afterwards. No building, or one that is not listed, gives an empty
// choice.
void InstallationDataDlg::FillMeterBoxFloors(const std::wstring& building) {
    auto& floors = ChoiceRef(kMeterBoxFloor);
    floors.items.clear();
    floors.selection = -1;
    if (building.empty()) {
        return;
    }
    std::int32_t index = FindEntryWithPrefix(building);
    if (index < 0) {
        return;
    }
    const std::wstring& entry = ChoiceOf(kBuildingList).items[static_cast<std::size_t>(index)];
    // The position just after the parenthesis. In "Huis     (-1->2)" it is 10 and the arrow stands
    // at 12, so the lowest floor is "-1" and the rest is "2)", giving the floors -1 to 2.
    // Searching for the arrow from here passes over a "->" inside the name.
    std::int32_t open = platform::Find(entry, kEntryOpen) + static_cast<std::int32_t>(std::wstring(kEntryOpen).size());
    std::int32_t arrow = platform::Find(entry, kEntryArrow, open);
    std::int32_t low = platform::Atol(platform::Mid(entry, open, arrow - open));
    std::int32_t high = platform::Atol(platform::Mid(entry, arrow + 2));
    // A building spans at most 15 floors, so the list stays short.
    for (std::int32_t floor = low; floor <= high && floor - low < kMaxFloors; ++floor) {
        floors.items.push_back(platform::ToText(floor));
    }
}

// Returns false to refuse the OK. The building lists are not gathered here, because the building
// buttons have already changed them in the record.
bool InstallationDataDlg::OnOkButton() {
    using R = InstallationDataRecord;
    std::wstring name = TypedBuildingName();
    std::wstring low = ChoiceOf(kLowestFloor).SelectedText();
    std::wstring high = ChoiceOf(kHighestFloor).SelectedText();
    // A name still in the edit that matches no entry, floors included, was probably meant to be
    // added or modified; going on would lose it, so the user is asked first.
    if (!name.empty() && !ListHoldsEntry(BuildingEntry(name, low, high))) {
        if (AskNotice(kContext, 1, L"") != platform::Answer::Yes) {
            return false;
        }
    }
    record_[R::kEan] = platform::Trim(ControlText(kEan));
    // An EAN may be left out, but one that is filled in must have all 18 digits.
    if (!record_[R::kEan].empty() && static_cast<std::int32_t>(record_[R::kEan].size()) != kEanLength) {
        ShowNotice(kContext, 2, false, L"");
        return false;
    }
    // Trimming turns the blank item " " into an empty text, the stored form of no choice.
    auto selected = [this](std::int32_t control) { return platform::Trim(ChoiceOf(control).SelectedText()); };
    record_[R::kConnectionType] = selected(kConnectionType);
    record_[R::kEarthingResistance] = NormaliseDecimal(ControlText(kEarthingResistance));
    record_[R::kEarthed] = YesNoToDutch(ChoiceOf(kEarthed));
    record_[R::kNominalCurrent] = NoZero(ControlText(kNominalCurrent));
    record_[R::kMeterBoxBuilding] = selected(kMeterBoxBuilding);
    record_[R::kMeterBoxFloor] = selected(kMeterBoxFloor);
    record_[R::kMeterBoxRoom] = platform::Trim(ControlText(kRoom));
    record_[R::kCableType] = platform::Trim(ControlText(kCableType));
    record_[R::kCableClass] = platform::Trim(ControlText(kCableClass));
    record_[R::kWireSection] = NormaliseDecimal(ControlText(kWireSection));
    record_[R::kCores] = NoZero(ControlText(kCores));
    record_[R::kAuxConductorCount] = NoZero(ControlText(kAuxConductorCount));
    record_[R::kAuxConductorSection] = NormaliseDecimal(ControlText(kAuxConductorSection));
    record_[R::kEarthInSheath] = YesNoToDutch(ChoiceOf(kEarthInSheath));
    // Back to Dutch, the language OnInitDialog expects the stored text to be in.
    record_[R::kMounting] = TranslateToDutch(selected(kMounting), false);
    record_[R::kComments] = PackComments(platform::Trim(ControlText(kComments)));
    return true;
}

// --- The building group ---

std::wstring InstallationDataDlg::TypedBuildingName() const {
    // The building handlers compare and store this form and not the raw edit, so that outer or
    // doubled spaces do not make a different building.
    std::wstring name = platform::Trim(ControlText(kBuildingName));
    platform::Replace(name, L"  ", L" ");
    return name;
}

std::int32_t InstallationDataDlg::FindEntryWithPrefix(const std::wstring& name) const {
    const auto& entries = ChoiceOf(kBuildingList).items;
    // The separator belongs to the prefix, so that "Huis" does not match the entry of "Huis 2".
    std::wstring prefix = name + kEntryOpen;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (StartsWithNoCase(entries[i], prefix)) {
            return static_cast<std::int32_t>(i);
        }
    }
    return -1;
}

// Compares the whole entry, so a building with the same name but other floors does not count;
// FindEntryWithPrefix is the check by name alone.
bool InstallationDataDlg::ListHoldsEntry(const std::wstring& entry) const {
    const auto& entries = ChoiceOf(kBuildingList).items;
    return std::any_of(entries.begin(), entries.end(),
                       [&entry](const std::wstring& e) { return platform::EqualsNoCase(e, entry); });
}

// Brings the group back to its starting state after a change to the list. Clearing the selection
// matters: its index may no longer belong to the same entry.
void InstallationDataDlg::ResetBuildingGroup() {
    TextOf(kBuildingName).clear();
    lastBuildingName_.clear();
    ChoiceRef(kLowestFloor).SelectText(L"0");
    ChoiceRef(kHighestFloor).SelectText(L"0");
    ChoiceRef(kBuildingList).selection = -1;
    enabled_[kRemoveButton] = false;
    enabled_[kModifyButton] = false;
}

void InstallationDataDlg::OnBuildingNameChange(const std::wstring& text) {
    std::wstring& shown = TextOf(kBuildingName);
    shown = text;
    std::wstring value = platform::Trim(text);
    if (!AllGeneralCharacters(value)) {
        ShowNotice(L"", 1, false, L"");
        // Restores the last accepted name. The buttons need no update, since they still match that
        // name.
        shown = lastBuildingName_;
        focusRequest_ = FocusRequest{kBuildingName, true};
        return;
    }
    lastBuildingName_ = value;
    UpdateRemoveButton();
    // Modify needs an entry to write to as well as a name, while Remove depends on an exact match
    // with an entry.
    enabled_[kModifyButton] = !value.empty() && ChoiceOf(kBuildingList).selection >= 0;
}

void InstallationDataDlg::UpdateRemoveButton() {
    std::wstring name = TypedBuildingName();
    std::wstring low = ChoiceOf(kLowestFloor).SelectedText();
    std::wstring high = ChoiceOf(kHighestFloor).SelectedText();
    // Changing the name or a floor away from a listed entry disables Remove until the three match
    // an entry again.
    enabled_[kRemoveButton] =
        !name.empty() && !low.empty() && !high.empty() && ListHoldsEntry(BuildingEntry(name, low, high));
}

void InstallationDataDlg::OnLowestFloorChange(std::int32_t selection) {
    auto& lowest = ChoiceRef(kLowestFloor);
    lowest.selection = selection;
    std::int32_t low = platform::Atol(lowest.SelectedText());
    std::int32_t high = platform::Atol(ChoiceOf(kHighestFloor).SelectedText());
    // Both ends count: from -5 to 10 is 16 floors, so the highest becomes -5 + 15 - 1 = 9. With a
    // lowest floor of -14 to 0 the result lies within 0 to 14 and is thus an item of the other
    // choice.
    if (high - low + 1 > kMaxFloors) {
        ShowNotice(kContext, 3, false, L"");
        ChoiceRef(kHighestFloor).SelectText(platform::ToText(low + kMaxFloors - 1));
    }
    UpdateRemoveButton();
}

void InstallationDataDlg::OnHighestFloorChange(std::int32_t selection) {
    auto& highest = ChoiceRef(kHighestFloor);
    highest.selection = selection;
    std::int32_t high = platform::Atol(highest.SelectedText());
    std::int32_t low = platform::Atol(ChoiceOf(kLowestFloor).SelectedText());
    // The mirror of OnLowestFloorChange: the floor just chosen stays and the other one gives way.
    // From -3 to 14 is 18 floors, so the lowest becomes 0.
    if (high - low + 1 > kMaxFloors) {
        ShowNotice(kContext, 3, false, L"");
        ChoiceRef(kLowestFloor).SelectText(platform::ToText(high - (kMaxFloors - 1)));
    }
    UpdateRemoveButton();
}

void InstallationDataDlg::OnBuildingListSelChange(std::int32_t selection) {
    auto& list = ChoiceRef(kBuildingList);
    // Modify writes to the selected entry, so a selection is always one of the list's.
    list.selection = selection < static_cast<std::int32_t>(list.items.size()) ? std::max(selection, -1) : -1;
    std::wstring entry = list.SelectedText();
    // Without a selected entry the name, the floors and the buttons stay as they are.
    if (list.selection < 0 || entry.empty()) {
        return;
    }
    // In "Huis     (-1->2)" the separator is at 4, the lowest floor starts at 10, the arrow is at
    // 12 and the closing parenthesis at 15. That gives "Huis", "-1" and, with length 15 - 12 - 2 =
    // 1, "2".
    std::int32_t open = platform::Find(entry, kEntryOpen);
    std::int32_t lowStart = open + static_cast<std::int32_t>(std::wstring(kEntryOpen).size());
    std::int32_t arrow = platform::Find(entry, kEntryArrow, lowStart);
    std::int32_t close = platform::Find(entry, L')', arrow);
    // Putting the name into its edit runs the edit's own check, as typing would.
    OnBuildingNameChange(platform::Left(entry, open));
    ChoiceRef(kLowestFloor).SelectText(platform::Mid(entry, lowStart, arrow - lowStart));
    ChoiceRef(kHighestFloor).SelectText(platform::Mid(entry, arrow + 2, close - arrow - 2));
    // Set here because the name check above judged Remove by the floors of the previous entry, and
    // selecting the floors directly does not judge it again.
    enabled_[kRemoveButton] = true;
    enabled_[kModifyButton] = true;
}

void InstallationDataDlg::OnAddBuilding() {
    using R = InstallationDataRecord;
    std::wstring name = TypedBuildingName();
    std::int32_t message = 0;
    bool general = false;
    // The checks run in order and only the first failure is told; nothing has been changed by
    // then.
    if (name.empty()) {
        message = 5;
    } else if (static_cast<std::int32_t>(name.size()) > kMaxNameLength) {
        message = 6;
    } else if (static_cast<std::int32_t>(ChoiceOf(kBuildingList).items.size()) >= kMaxBuildings) {
        message = 9;
    } else if (platform::StartsWith(name, L"-")) {
        // A leading '-' marks a removed building in the record, so such a name would vanish from
        // the list at the next load.
        message = 8;
    } else if (FindEntryWithPrefix(name) >= 0) {
        message = 5;
        // The number is also used for the empty name above; the flag selects the empty context and
        // so tells the two apart.
        general = true;
    }
    if (message != 0) {
        ShowNotice(general ? L"" : kContext, message, false, L"");
        return;
    }
    std::wstring low = ChoiceOf(kLowestFloor).SelectedText();
    std::wstring high = ChoiceOf(kHighestFloor).SelectedText();
    // One item goes to each list, as a building's name and floors share a position. Adding at the
    // end leaves the positions of the others alone, and those are the building numbers.
    AppendItem(record_[R::kBuildings], name);
    AppendItem(record_[R::kLowest], low);
    AppendItem(record_[R::kHighest], high);
    ChoiceRef(kBuildingList).items.push_back(BuildingEntry(name, low, high));
    // This choice starts with a blank item, so its indexes do not match those of the building
    // list; buildings are looked up in it by name.
    ChoiceRef(kMeterBoxBuilding).items.push_back(name);
    ResetBuildingGroup();
}

void InstallationDataDlg::OnModifyBuilding() {
    using R = InstallationDataRecord;
    std::int32_t selected = ChoiceOf(kBuildingList).selection;
    // Covers a call without a selected entry, where there is nothing to write to.
    if (selected < 0) {
        return;
    }
    std::wstring name = TypedBuildingName();
    std::int32_t message = 0;
    bool general = false;
    if (name.empty()) {
        message = 5;
    } else if (static_cast<std::int32_t>(name.size()) > kMaxNameLength) {
        message = 6;
    } else if (platform::StartsWith(name, L"-")) {
        message = 8;
    } else {
        std::int32_t existing = FindEntryWithPrefix(name);
        // Finding the selected entry itself is fine: that happens when only the floors or the case
        // of the name change.
        if (existing >= 0 && existing != selected) {
            message = 5;
            general = true;
        }
    }
    if (message != 0) {
        ShowNotice(general ? L"" : kContext, message, false, L"");
        return;
    }
    std::wstring low = ChoiceOf(kLowestFloor).SelectedText();
    std::wstring high = ChoiceOf(kHighestFloor).SelectedText();

    // The selected entry is the building after `selected` unmarked ones; the
    // marked ones keep their places around it.
    auto names = platform::SplitItems(record_[R::kBuildings], L';');
    auto lowest = platform::SplitItems(record_[R::kLowest], L';');
    auto highest = platform::SplitItems(record_[R::kHighest], L';');
    std::wstring oldName;
    std::int32_t unmarked = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (platform::StartsWith(names[i], L"-")) {
            continue;
        }
        // With "A;-B;C" and selection 1, A counts as 0, "-B" is skipped and C matches at position
        // 2.
        if (unmarked++ == selected) {
            oldName = names[i];
            names[i] = name;
            // A floor list shorter than the list of names is extended first, so that the write at
            // this position stays inside it.
            lowest.resize(std::max(lowest.size(), i + 1));
            highest.resize(std::max(highest.size(), i + 1));
            lowest[i] = low;
            highest[i] = high;
            break;
        }
    }
    record_[R::kBuildings] = platform::JoinItems(names, L';');
    record_[R::kLowest] = platform::JoinItems(lowest, L';');
    record_[R::kHighest] = platform::JoinItems(highest, L';');

    auto& entries = ChoiceRef(kBuildingList).items;
    // Uses the local copy of the index, since ResetBuildingGroup clears the selection.
    entries[static_cast<std::size_t>(selected)] = BuildingEntry(name, low, high);
    ResetBuildingGroup();

    auto& meterBox = ChoiceRef(kMeterBoxBuilding);
    // Has to be known before the old name is taken out, because that clears the selection.
    bool wasShown = platform::EqualsNoCase(platform::Trim(meterBox.SelectedText()), oldName);
    RemoveMeterBoxBuilding(oldName);
    // The changed name moves to the end of this choice, which does no harm, as it is looked up by
    // name.
    meterBox.items.push_back(name);
    if (wasShown) {
        meterBox.selection = static_cast<std::int32_t>(meterBox.items.size()) - 1;
        // Reads the new floors, since the visible entry was replaced above. The old floor may no
        // longer exist, so the choice goes back to 0.
        FillMeterBoxFloors(name);
        ChoiceRef(kMeterBoxFloor).SelectText(L"0");
    }
}

void InstallationDataDlg::OnRemoveBuilding() {
    using R = InstallationDataRecord;
    // Remove acts on the building whose name and floors are shown, which is
    // the listed entry that enabled the button; a typed text that names no
    // entry removes nothing.
    std::wstring entry = BuildingEntry(TypedBuildingName(), ChoiceOf(kLowestFloor).SelectedText(),
                                       ChoiceOf(kHighestFloor).SelectedText());
    auto& entries = ChoiceRef(kBuildingList).items;
    auto found = std::find_if(entries.begin(), entries.end(),
                              [&entry](const std::wstring& e) { return platform::EqualsNoCase(e, entry); });
    if (found == entries.end()) {
        return;
    }
    // Taken before the erase, which makes the iterator unusable.
    auto index = static_cast<std::int32_t>(found - entries.begin());
    auto names = platform::SplitItems(record_[R::kBuildings], L';');
    std::wstring name;
    std::int32_t unmarked = 0;
    for (auto& item : names) {
        if (platform::StartsWith(item, L"-")) {
            continue;
        }
        if (unmarked++ == index) {
            name = item;
            // The name is marked and not taken out, so that the buildings after it keep their
            // numbers and the floor lists still line up: removing B from "A;B;C" gives "A;-B;C".
            item = L"-" + item;
            break;
        }
    }
    record_[R::kBuildings] = platform::JoinItems(names, L';');
    entries.erase(found);
    ResetBuildingGroup();

    auto& meterBox = ChoiceRef(kMeterBoxBuilding);
    bool wasShown = platform::EqualsNoCase(platform::Trim(meterBox.SelectedText()), name);
    RemoveMeterBoxBuilding(name);
    if (wasShown) {
        // The meter box has lost its building, so neither a building nor a floor remains selected
        // and OnOkButton stores both as empty.
        meterBox.selection = -1;
        FillMeterBoxFloors(L"");
    }
}

// Takes the first item with this name out of the choice, ignoring case; a name that is not there
// changes nothing.
void InstallationDataDlg::RemoveMeterBoxBuilding(const std::wstring& name) {
    auto& meterBox = ChoiceRef(kMeterBoxBuilding);
    for (std::size_t i = 0; i < meterBox.items.size(); ++i) {
        if (platform::EqualsNoCase(meterBox.items[i], name)) {
            auto index = static_cast<std::int32_t>(i);
            meterBox.items.erase(meterBox.items.begin() + static_cast<std::ptrdiff_t>(i));
            // The selection stays on the building it was on.
            if (meterBox.selection == index) {
                // The selected building itself is gone, so nothing is selected; keeping the index
                // would silently point at the next one.
                meterBox.selection = -1;
            } else if (meterBox.selection > index) {
                // The items after the removed one move up: with item 1 taken out, a selection of 3
                // becomes 2.
                --meterBox.selection;
            }
            return;
        }
    }
}
