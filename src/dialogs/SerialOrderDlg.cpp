/*
 * Runs a dialog that shows one element's connection chain as a drawing and lets the user reorder,
 * add, rename and remove what sits on it. Chain index 0 counts as the right end and higher indexes
 * lie further left, up to the chain end at n - 1, which cannot be selected. A click sets selected,
 * owner and positionIndex, and ShowSelection fits the controls to them. An edit clears the old
 * positions, changes a junction path here or asks the view to change the chain, then has
 * BuildPreview draw again and store the rectangles that the next click and repaint read.
 */
#include "dialogs/SerialOrderDlg.h"

#include "common/DialogTexts.h"
#include "common/IdTokens.h"
#include "common/LanguageStrings.h"
#include "common/MessageCatalogue.h"
#include "dialogs/SerialOrderDrawing.h"
#include "model/Accessory.h"
#include "model/CSituatieschemaObject.h"
#include "model/ExternalElement.h"
#include "model/Machine.h"
#include "model/SELVElement.h"
#include "model/UndoManager.h"
#include "platform/Text.h"
#include "platform/WindowMessages.h"
#include "project/ComponentNames.h"
#include "settings/Config.h"

#include <algorithm>
#include <limits>

namespace {

// Kind ids in the numbering of GetKindId. The last two, 662 and 659, are not compared with an
// object here; they are passed to OnQueryModulesOfKind to collect choices for the meter connection
// list.
constexpr std::int32_t kMeterKind = 534;
constexpr std::int32_t kTransformerKind = 796;
constexpr std::int32_t kJunctionBoxKind = 845;
constexpr std::int32_t kInputModuleKind = 656;
constexpr std::int32_t kTimeSwitchKind = 641;
constexpr std::int32_t kInternalDimmerKind = 813;
constexpr std::int32_t kGatewayKind = 662;
constexpr std::int32_t kDaliGatewayKind = 659;

constexpr std::int32_t kNameText = 5051;
constexpr std::int32_t kJunctionBoxText = 6380;
constexpr std::int32_t kSwitchText = 5231;
constexpr std::int32_t kKwhMeterText = 4766;
constexpr std::int32_t kConnectedToText = 5675;

constexpr DialogTexts kAddGroupText = {L"Toevoegen", L"Ajouter", L"Add"};
constexpr DialogTexts kSelectElementText = {L"Selecteer Element", L"Sélectionnez Élément", L"Select Element"};
constexpr const wchar_t* kTypeText = L"Type";
constexpr const wchar_t* kTransformerText = L"Transfo";
// The closing semicolon matters: FillComboFromList drops whatever follows the last one, and
// FillMeterTransformerLists appends further types straight onto this text.
constexpr const wchar_t* kBuiltInTransformerTypes =
    L"3x400V+N/3x230V;3x230V/3x400V+N;230VAC/24VDC;230VAC/12VDC;230VAC/24VAC;";
// This and the next value are compared with the input type stored on the element, so they must
// stay as they are in the data and not follow the dialog language.
constexpr const wchar_t* kVoltageFree = L"Spanningsloos";
constexpr const wchar_t* kMains = L"230V";

std::wstring Join(const std::vector<std::wstring>& tokens) {
    std::wstring text;
    for (const auto& token : tokens) {
        text += token;
    }
    return text;
}

// The index in the token list of occurrence k of the token, -1 when the list
// holds fewer than k + 1 of them.
std::int32_t OccurrenceIndex(const std::vector<std::wstring>& tokens, const std::wstring& token, std::int32_t k) {
    // A negative k can come from subtracting CountSelectedBeforeOwner from a position index that
    // does not belong to this owner; it must not match anything.
    if (k < 0) {
        return -1;
    }
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        // k goes down only on a match, because the right side of && is skipped otherwise. With
        // tokens a, b, a and k = 1 the first a lowers k to 0 and the second one returns index 2.
        if (tokens[i] == token && k-- == 0) {
            return static_cast<std::int32_t>(i);
        }
    }
    return -1;
}

// Accepts null, so the SelectedIs... tests can be asked while nothing is selected.
bool IsAccessoryOfKind(const CSituatieschemaObject* object, std::int32_t kind) {
    return object != nullptr && object->GetKindId() == kind;
}

// A bitmap coordinate times num / den, truncated toward zero.
std::int32_t ScaleCoordinate(std::int32_t value, std::int32_t num, std::int32_t den) {
    if (den <= 0) {
        return value;
    }
    // The product is formed in 64 bits, since a coordinate times a bitmap size may not fit in 32.
    // For example 200 * 100 / 300 gives 66; the result is clamped before it is narrowed.
    const std::int64_t scaled = std::int64_t{value} * num / den;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(scaled, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

platform::Rect Offset(const platform::Rect& r, std::int32_t dx, std::int32_t dy) {
    return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

} // namespace

SerialOrderDlg::SerialOrderDlg() {
    // Rectangles are written left, top, right, bottom throughout. This one is the area covered by
    // the last drawing, in bitmap coordinates before centring.
    extents = {0, 0, 0, 0};
    for (Control control :
         {kCaption, kMoveLeftButton, kMoveRightButton, kOkButton, kRemoveButton, kAddKwhMeterButton,
          kAddTransformerButton, kSelectionGroup, kNameCombo, kTypeCombo, kPreview, kUndoButton, kRedoButton, kAddGroup,
          kMeterConnectionCombo, kNameLabel, kTypeLabel, kJunctionBoxLabel, kJunctionBoxCombo}) {
        // Indexing the map creates a default state for the control, so that State finds an entry
        // for it from the start.
        controls_[control];
    }
    // The resource's Dutch texts.
    SetText(kAddGroup, kAddGroupText.dutch);
    SetText(kSelectionGroup, kSelectElementText.dutch);
    SetText(kJunctionBoxLabel, L"Aftakdoos");
    SetText(kNameLabel, L"Naam");
    SetText(kTypeLabel, kTypeText);
    SetText(kMoveLeftButton, L"<<<");
    SetText(kMoveRightButton, L">>>");
    SetText(kRemoveButton, L"Verwijderen");
    SetText(kAddTransformerButton, L"Transfo Toevoegen");
    SetText(kAddKwhMeterButton, L"kwh Toevegen");
    SetText(kUndoButton, L"Undo");
    SetText(kRedoButton, L"Redo");
    SetText(kOkButton, L"OK");
    SetText(kCaption, L"Volgorde");
    Show(kMeterConnectionCombo, false);
}

SerialOrderDlg::~SerialOrderDlg() = default;

const SerialOrderDlg::ControlState& SerialOrderDlg::State(Control control) const {
    // A control without an entry reads as a default state; a static object is needed because the
    // method returns a reference.
    static const ControlState none;
    auto it = controls_.find(control);
    return it == controls_.end() ? none : it->second;
}

void SerialOrderDlg::SetDrawing(SerialOrderDrawing* drawing) {
    // The pointer is kept but not owned, so the drawing must live as long as the dialog builds
    // previews. With null, BuildPreview falls back to FamilySerialOrderDrawing.
    drawing_ = drawing;
}

platform::DialogResult SerialOrderDlg::DoModal() {
    return platform::Ui().ShowDialog(*this);
}

// --- the chain ---

std::int32_t SerialOrderDlg::ChainSize() const {
    return element == nullptr ? 0 : static_cast<std::int32_t>(element->GetConnectionChain().size());
}

// Returns null outside the chain. Many callers use the result without a test, which holds only
// because their loops stay within 0 to ChainSize() - 1; keep that in mind when changing a bound.
CSituatieschemaObject* SerialOrderDlg::C(std::int32_t i) const {
    if (i < 0 || i >= ChainSize()) {
        return nullptr;
    }
    return element->GetConnectionChain()[static_cast<std::size_t>(i)];
}

std::int32_t SerialOrderDlg::ChainIndexOf(const CSituatieschemaObject* object, std::int32_t first,
                                          std::int32_t last) const {
    if (object == nullptr) {
        return -1;
    }
    for (std::int32_t i = std::max(first, 0); i <= last && i < ChainSize(); ++i) {
        // Compares ids and not pointers, so an object that stands for the same element is still
        // found. The last index is inclusive, and -1 means not found.
        if (C(i) != nullptr && C(i)->GetId() == object->GetId()) {
            return i;
        }
    }
    return -1;
}

const std::vector<CSituatieschemaObject*>& SerialOrderDlg::JunctionBoxesOf(CSituatieschemaObject* object) {
    // The one vector boxes_ is shared by all callers, so a returned reference holds its contents
    // only until the next call. Inside a loop over the result, do not call this again or call
    // BuildPreview, which does so.
    boxes_.clear();
    auto* view = platform::View();
    if (object == nullptr || object->GetJunctionPath().empty() || view == nullptr) {
        return boxes_;
    }
    // The vector is both input and output: the view receives the object whose path is to be
    // resolved and leaves the junction boxes in its place.
    boxes_.push_back(object);
    view->OnResolveJunctionPath(boxes_);
    return boxes_;
}

std::wstring SerialOrderDlg::SelectedToken() const {
    return selected == nullptr ? std::wstring() : selected->GetIdPrefix();
}

bool SerialOrderDlg::SelectedIsJunctionBox() const {
    return IsAccessoryOfKind(selected, kJunctionBoxKind);
}

bool SerialOrderDlg::SelectedIsMeterOrTransformer() const {
    return IsAccessoryOfKind(selected, kMeterKind) || IsAccessoryOfKind(selected, kTransformerKind);
}

bool SerialOrderDlg::ElementIsInputModuleOfType(const wchar_t* inputType) const {
    if (element == nullptr || element->GetKindId() != kInputModuleKind) {
        return false;
    }
    // The kind id alone does not give access to the input type, so the cast must succeed as well;
    // otherwise the answer is false.
    const auto* module = dynamic_cast<const SELVElement*>(element);
    return module != nullptr && module->GetInputType() == inputType;
}

// Picks the view's light point or supply handler by the element's kind. A code is an object's id
// for a rename or removal, or 0, -2 or -3 to add or change a transformer or meter. The result is
// the id to select after an addition, or -1 without a view.
std::int32_t SerialOrderDlg::SendChainRequest(std::int32_t code, const std::wstring& text) const {
    auto* view = platform::View();
    if (view == nullptr) {
        return -1;
    }
    if (element != nullptr && element->IsLightPointKind()) {
        return view->OnEditLightPointChain(code, text);
    }
    return view->OnEditSupplyChain(code, text);
}

// --- controls ---

void SerialOrderDlg::EmptyCombo(Control control) {
    ControlState& state = Mutable(control);
    state.items.clear();
    state.selection = -1;
    state.text.clear();
}

// The combos sort their items themselves, without regard to case.
void SerialOrderDlg::AddComboItem(Control control, const std::wstring& item) {
    ControlState& state = Mutable(control);
    // The upper bound puts a new item behind those that are equal without regard to case, so the
    // order of the calls decides between such items.
    auto at = std::upper_bound(
        state.items.begin(), state.items.end(), item,
        [](const std::wstring& a, const std::wstring& b) { return platform::CompareNoCase(a, b) < 0; });
    const auto index = static_cast<std::int32_t>(at - state.items.begin());
    state.items.insert(at, item);
    // Keeps the same item selected when another is inserted at or before it. With items a, c and
    // selection 1, adding b at index 1 moves the selection to 2; a selection of -1 stays as it is.
    if (state.selection >= index) {
        ++state.selection;
    }
}

void SerialOrderDlg::OnEditText(Control control, const std::wstring& text) {
    // Text is accepted for the two combos that can be typed in. It is just stored here and takes
    // effect in CommitTypedText.
    if (control == kNameCombo || control == kTypeCombo) {
        Mutable(control).text = text;
    }
}

// --- opening ---

void SerialOrderDlg::OnInitDialog() {
    language = Config::Instance()->GetLanguage();
    const std::int32_t column = DialogTextColumn();
    SetText(kCaption, element == nullptr ? std::wstring() : FormatCircuitNamesForDisplay(element->GetCircuitName()));
    SetText(kAddGroup, kAddGroupText.In(column));
    SetText(kNameLabel, LoadLanguageString(kNameText));
    SetText(kJunctionBoxLabel, LoadLanguageString(kJunctionBoxText));
    // No redraw yet, as BuildPreview at the end does it. This call also enables the junction box
    // combo, so the line that sets that combo by the solar panel test has to come later.
    ClearSelection(false);

    const bool solarPanel = element != nullptr && element->GetKindId() == CQuorvantelixDraw::kKindSolarPanel;
    const bool inputModule = element != nullptr && element->GetKindId() == kInputModuleKind;
    // Meters and transformers cannot be added to a solar panel, and to an input module only when
    // its input type is 230V.
    const bool canAdd = element != nullptr && !solarPanel && (!inputModule || ElementIsInputModuleOfType(kMains));
    Enable(kAddTransformerButton, canAdd);
    Enable(kAddKwhMeterButton, canAdd);

    EmptyCombo(kJunctionBoxCombo);
    Enable(kJunctionBoxCombo, !solarPanel);
    if (!solarPanel) {
        std::wstring labels;
        if (auto* view = platform::View()) {
            view->OnQueryJunctionBoxes(1, labels);
        }
        FillComboFromList(labels, kJunctionBoxCombo);
    }

    // Both the flag and the floor must be set before BuildPreview, which derives the undo and redo
    // buttons from them. The floor marks the state at opening, so the undo button is enabled only
    // for changes made after it.
    editedSinceOpen = false;
    UndoManager::Instance()->SetUndoFloor();
    BuildPreview();
}

// --- the selection panel ---

void SerialOrderDlg::ClearSelection(bool redraw) {
    SetText(kSelectionGroup, kSelectElementText.In(DialogTextColumn()));
    SetText(kTypeLabel, kTypeText);
    EmptyCombo(kNameCombo);
    EmptyCombo(kTypeCombo);
    EmptyCombo(kMeterConnectionCombo);
    // Only the choice is cleared here, not the items: the list of junction boxes is filled once in
    // OnInitDialog and must survive a change of selection.
    Mutable(kJunctionBoxCombo).selection = -1;
    Mutable(kJunctionBoxCombo).text.clear();
    Enable(kNameCombo, false);
    Enable(kTypeCombo, false);
    Enable(kMeterConnectionCombo, false);
    Show(kTypeCombo, true);
    Show(kMeterConnectionCombo, false);
    Enable(kRemoveButton, false);
    Enable(kMoveLeftButton, false);
    Enable(kMoveRightButton, false);
    Enable(kJunctionBoxCombo, true);
    selected = nullptr;
    owner = nullptr;
    positionIndex = -1;
    if (redraw) {
        Redraw();
    }
}

// Derives the whole panel from selected, owner and positionIndex, so these must be set first. The
// move buttons need the position rectangles too, and therefore a finished BuildPreview.
void SerialOrderDlg::ShowSelection() {
    if (selected == nullptr) {
        ClearSelection(true);
        return;
    }
    // The token is a copy of the object's id prefix, the form in which junction paths and
    // switched-by lists refer to it.
    const std::wstring t = SelectedToken();
    Enable(kRemoveButton, true);
    Enable(kJunctionBoxCombo, true);
    EmptyCombo(kNameCombo);
    EmptyCombo(kTypeCombo);
    EmptyCombo(kMeterConnectionCombo);
    Mutable(kJunctionBoxCombo).selection = -1;
    Mutable(kJunctionBoxCombo).text.clear();

    const std::int32_t kind = selected->GetKindId();
    if (kind == kTransformerKind || kind == kMeterKind) {
        const bool transformer = kind == kTransformerKind;
        Show(kTypeCombo, transformer);
        Enable(kTypeCombo, transformer);
        Show(kMeterConnectionCombo, !transformer);
        Enable(kMeterConnectionCombo, !transformer);
        Enable(kNameCombo, true);
        // The label must be set after EmptyCombo, which clears the text as well. CommitTypedText
        // later compares the text with the label to see whether something was typed.
        SetText(kNameCombo, selected->GetLabel());
        FillMeterTransformerLists(transformer);
        const auto* accessory = dynamic_cast<const Accessory*>(selected);
        if (transformer) {
            SetText(kTypeLabel, kTypeText);
            SetText(kSelectionGroup, kTransformerText);
            SetText(kTypeCombo, accessory != nullptr ? accessory->GetOption() : std::wstring());
        } else {
            SetText(kTypeLabel, LoadLanguageString(kConnectedToText));
            SetText(kSelectionGroup, LoadLanguageString(kKwhMeterText));
            ControlState& connection = Mutable(kMeterConnectionCombo);
            const std::wstring linked = accessory != nullptr ? accessory->GetLinkedName() : std::wstring();
            // The linked name must match an item exactly. An unlinked meter has an empty name and
            // so selects the empty item that FillComboFromList puts in this list; a name that is
            // not offered leaves no selection.
            auto it = std::find(connection.items.begin(), connection.items.end(), linked);
            connection.selection =
                it == connection.items.end() ? -1 : static_cast<std::int32_t>(it - connection.items.begin());
            connection.text = it == connection.items.end() ? std::wstring() : *it;
        }
    } else {
        Enable(kNameCombo, false);
        Enable(kTypeCombo, false);
        Enable(kMeterConnectionCombo, false);
        Show(kTypeCombo, true);
        Show(kMeterConnectionCombo, false);
        SetText(kTypeLabel, kTypeText);
        if (kind == kJunctionBoxKind) {
            SetText(kSelectionGroup, LoadLanguageString(kJunctionBoxText));
        } else {
            SetText(kSelectionGroup, LoadLanguageString(kSwitchText));
            // Elements that are not a meter, transformer or junction box can take a junction box
            // in front of them, except on a voltage-free input module.
            Enable(kJunctionBoxCombo, !ElementIsInputModuleOfType(kVoltageFree));
        }
    }

    if (kind == kJunctionBoxKind) {
        const std::vector<std::wstring> path =
            owner != nullptr ? SplitIdTokens(owner->GetJunctionPath()) : std::vector<std::wstring>();
        const std::wstring first = path.empty() ? std::wstring() : path.front();
        const std::wstring last = path.empty() ? std::wstring() : path.back();
        // The number of rectangles is the number of times this box was drawn over the whole chain,
        // so m - 1 is its rightmost occurrence.
        const auto m = static_cast<std::int32_t>(selected->GetPositionRects().size());
        if (owner == nullptr) {
            Enable(kMoveLeftButton, false);
            Enable(kMoveRightButton, false);
        } else if (ElementIsInputModuleOfType(kVoltageFree)) {
            // Underscores are counted in place of tokens. On this type of module the boxes move
            // just within the element's own path, so with fewer than two there is nothing to swap
            // with.
            const std::int32_t k = platform::Count(element->GetJunctionPath(), L'_');
            Enable(kMoveLeftButton, k >= 2 && !(positionIndex == 0 && first == t));
            Enable(kMoveRightButton, k >= 2 && !(positionIndex == m - 1 && last == t));
        } else {
            // Left stops where the box is the first token of the leftmost owner, right where it is
            // the last token of the element itself. The position index is tested too, because the
            // same box may occur in several paths: first == t alone does not tell which occurrence
            // is selected.
            Enable(kMoveLeftButton, !(IsOwnerFirstAfterChainEnd() && positionIndex == 0 && first == t));
            Enable(kMoveRightButton, !(owner == element && positionIndex == m - 1 && last == t));
        }
    } else {
        const std::wstring& switchedBy = selected->GetSwitchedBy();
        const CSituatieschemaObject* end = C(ChainSize() - 1);
        const std::wstring endToken = end != nullptr ? end->GetIdPrefix() : std::wstring();
        // A switch fed directly by the chain end, or by nothing, has no place further left.
        Enable(kMoveLeftButton, !switchedBy.empty() && switchedBy != endToken);
        const std::wstring& elementSwitchedBy = element != nullptr ? element->GetSwitchedBy() : std::wstring();
        const bool feedsElement =
            platform::StartsWith(elementSwitchedBy, t) || elementSwitchedBy.find(L"_" + t) != std::wstring::npos;
        Enable(kMoveRightButton, !feedsElement);
    }
    Redraw();
}

// Tells whether the owner is the leftmost holder of a junction path. Elements switched by the same
// list form one block that is read from its lowest index up, so in a block next to the chain end
// the lowest index is the first, not n - 2.
bool SerialOrderDlg::IsOwnerFirstAfterChainEnd() const {
    const std::int32_t n = ChainSize();
    if (owner == nullptr || n < 2) {
        return false;
    }
    if (!owner->IsSwitchingKind()) {
        return owner == C(n - 2);
    }
    const std::wstring& switchedBy = owner->GetSwitchedBy();
    if (switchedBy != C(n - 1)->GetIdPrefix()) {
        return false;
    }
    const std::int32_t f = ChainIndexOf(owner, 1, n - 2);
    if (f < 0) {
        return false;
    }
    // One neighbour with the same list is enough to make a block. The owner is then first in it
    // when the element below does not share the list.
    if (C(f - 1)->GetSwitchedBy() == switchedBy || C(f + 1)->GetSwitchedBy() == switchedBy) {
        return C(f - 1)->GetSwitchedBy() != switchedBy;
    }
    return owner == C(n - 2);
}

void SerialOrderDlg::FillComboFromList(std::wstring list, Control combo) {
    std::vector<std::wstring> entries;
    // Text after the last semicolon is dropped, so "a;b" yields only a. Two semicolons in a row
    // yield an empty entry.
    for (std::size_t end = list.find(L';'); end != std::wstring::npos; end = list.find(L';')) {
        entries.push_back(list.substr(0, end));
        list.erase(0, end + 1);
    }
    std::sort(entries.begin(), entries.end());
    SortComponentNames(entries);
    // Offers an empty choice in these two lists. The test for an empty list keeps it to one when a
    // list is filled in several calls, as the meter connections are.
    if ((combo == kTypeCombo || combo == kMeterConnectionCombo) && State(combo).items.empty()) {
        AddComboItem(combo, std::wstring());
    }
    for (const auto& entry : entries) {
        AddComboItem(combo, entry);
    }
}

// Entries from the view have the form name_type, split at the first underscore. An entry
// T1_230VAC/24VDC offers the name T1, and its type is not added again because the built-in list
// has it.
void SerialOrderDlg::FillMeterTransformerLists(bool transformer) {
    if (element == nullptr || selected == nullptr) {
        return;
    }
    auto* view = platform::View();
    // The text goes in as the circuit reference and comes back as the list of entries. Without a
    // view it is cleared, or the reference itself would be split and offered as names.
    std::wstring offered = element->GetCircuitReferenceText();
    if (view != nullptr) {
        if (transformer) {
            view->OnQueryTransformers(2, offered);
        } else {
            view->OnQueryKwhMeters(1, offered);
        }
    } else {
        offered.clear();
    }
    const auto* appliance = dynamic_cast<const Machine*>(element);
    const bool pluggedAppliance = element->IsMachineKind() && appliance != nullptr && appliance->IsPluggedInto(nullptr);
    const std::vector<std::wstring> entries = platform::SplitItems(offered, L';');
    // For a plugged-in appliance no other names are offered, so the list holds just the selected
    // one added below.
    if (!pluggedAppliance) {
        std::wstring labels;
        for (const auto& entry : entries) {
            labels += entry.substr(0, entry.find(L'_')) + L";";
        }
        FillComboFromList(labels, kNameCombo);
    }
    // The selected name is offered even where the view's list leaves it out.
    const auto& names = Items(kNameCombo);
    if (std::find(names.begin(), names.end(), selected->GetLabel()) == names.end()) {
        AddComboItem(kNameCombo, selected->GetLabel());
    }

    if (!transformer) {
        // The pairs hold a code and the query to use: 1 goes to the feeding elements, 662 and 659
        // to the modules of that kind. The three answers are gathered in one list.
        for (const auto& [code, query] :
             {std::pair{1, 0}, std::pair{kGatewayKind, 1}, std::pair{kDaliGatewayKind, 1}}) {
            std::wstring choices;
            if (view != nullptr) {
                if (query == 0) {
                    view->OnQueryFeedingElements(code, choices);
                } else {
                    view->OnQueryModulesOfKind(code, choices);
                }
            }
            FillComboFromList(choices, kMeterConnectionCombo);
        }
        return;
    }
    std::wstring types = kBuiltInTransformerTypes;
    for (const auto& entry : entries) {
        const std::size_t underscore = entry.find(L'_');
        if (underscore == std::wstring::npos) {
            continue;
        }
        const std::wstring value = entry.substr(underscore + 1);
        // A type is compared with its semicolons around it, so that one type that is part of
        // another still counts as new. The first entry has no semicolon before it and needs the
        // separate test at the start.
        if (!platform::StartsWith(types, value + L";") && types.find(L";" + value + L";") == std::wstring::npos) {
            types += value + L";";
        }
    }
    FillComboFromList(types, kTypeCombo);
}

// --- keys and typed names ---

bool SerialOrderDlg::PreTranslateMessage(Input input) {
    // Typed text is committed before the click is handled, as the click may change the selection
    // that the text belongs to. The click itself is not consumed here.
    if (input == Input::LeftButtonDown && SelectedIsMeterOrTransformer()) {
        CommitTypedText();
    }
    if (input == Input::EnterKey) {
        if (SelectedIsMeterOrTransformer()) {
            CommitTypedText();
        }
        // Enter and Escape are reported as handled, so they do not reach the dialog and close it.
        // Enter serves to commit the typed name or type.
        return true;
    }
    return input == Input::EscapeKey;
}

void SerialOrderDlg::CommitTypedText() {
    // The lock makes a nested call return at once, for instance when the message box or a change
    // of focus leads back here. It is released at the end, so a new early return in between would
    // block later commits.
    if (updateLock_ || selected == nullptr) {
        return;
    }
    updateLock_ = true;
    const std::wstring text = platform::Trim(Text(kNameCombo));
    const std::wstring label = selected->GetLabel();
    // The name goes first, and the type is looked at only if the name is unchanged. When both were
    // typed over, this call sends just the name.
    if (text != label) {
        if (text.empty()) {
            ShowMessage(L"", 10, false, L"");
            SetText(kNameCombo, label);
            FocusOk();
        } else if (text == L"true" || text == L"false") {
            ShowMessage(L"", 14, false, L"");
            SetText(kNameCombo, label);
            FocusOk();
        } else if (static_cast<std::int32_t>(text.size()) <= kMaxNameLength) {
            ApplyMeterTransformerEdit(true, text, selected->GetKindId());
        } else {
            const std::wstring cut = text.substr(0, kMaxNameLength);
            SetText(kNameCombo, cut);
            ShowMessage(L"", 15, false, std::to_wstring(kMaxNameLength));
            // The shortened text is compared again, as it may equal the present label; in that
            // case there is nothing to send. The selection is tested once more because the message
            // was shown in between.
            if (selected != nullptr && cut != selected->GetLabel()) {
                ApplyMeterTransformerEdit(true, cut, selected->GetKindId());
            } else {
                FocusOk();
            }
        }
    } else if (IsAccessoryOfKind(selected, kTransformerKind)) {
        const std::wstring type = platform::Trim(Text(kTypeCombo));
        const auto* transformer = dynamic_cast<const Accessory*>(selected);
        if (transformer != nullptr && type != transformer->GetOption()) {
            ApplyMeterTransformerEdit(false, type, kTransformerKind);
        } else {
            FocusOk();
        }
    } else {
        FocusOk();
    }
    updateLock_ = false;
}

void SerialOrderDlg::OnTimer() {
    timerArmed_ = false;
    FocusOk();
    // Refreshes the panel after an edit handler has returned. If that handler did not find the
    // object again, selected is null and this clears the panel.
    ShowSelection();
}

// --- edits ---

void SerialOrderDlg::RebuildOwnerPath(const std::vector<std::wstring>& tokens) {
    // Token by token, so that the owner's undo snapshot, taken at the first
    // change of the step, holds the path from before the edit.
    std::wstring path;
    // The owner must not be null. For tokens 1_ and 2_ the path becomes empty, then 1_, then 1_2_.
    owner->SetJunctionPath(path);
    for (const auto& token : tokens) {
        path += token;
        owner->SetJunctionPath(path);
    }
}

std::int32_t SerialOrderDlg::CountSelectedInPath(const std::wstring& path) const {
    const std::wstring t = SelectedToken();
    if (t.empty()) {
        return 0;
    }
    // Whole tokens are counted and not substrings, so 4_ is not found in 14_.
    const std::vector<std::wstring> tokens = SplitIdTokens(path);
    return static_cast<std::int32_t>(std::count(tokens.begin(), tokens.end(), t));
}

// Counts how often the selected box occurs to the left of the owner's path. Subtracting this from
// positionIndex, which runs over the whole chain, gives the occurrence within the owner. With one
// occurrence further left and positionIndex 2, the owner's occurrence is 2 - 1 = 1.
std::int32_t SerialOrderDlg::CountSelectedBeforeOwner() const {
    std::int32_t sum = 0;
    std::int32_t i = ChainSize() - 2;
    while (i >= 0) {
        CSituatieschemaObject* at = C(i);
        if (at->IsSwitchingKind() && i != 0) {
            // The group drawn as one block: i and the elements below it
            // switched by the same list, from its lowest index up.
            std::int32_t low = i;
            while (low - 1 >= 0 && C(low - 1)->GetSwitchedBy() == at->GetSwitchedBy()) {
                --low;
            }
            // Blocks are visited from the chain end down, but a block's own members from low to
            // high. With 1, 2 and 3, 4 as blocks and 5 as the chain end, the order is 3, 4, 1, 2,
            // 0. The two MoveJunctionBox methods must follow the same order.
            for (std::int32_t j = low; j <= i; ++j) {
                if (C(j) == owner) {
                    return sum;
                }
                sum += CountSelectedInPath(C(j)->GetJunctionPath());
            }
            i = low - 1;
            continue;
        }
        if (at == owner) {
            return sum;
        }
        sum += CountSelectedInPath(at->GetJunctionPath());
        --i;
    }
    return sum;
}

// Hands the first token of the owner's path to the holder that comes just before it in the
// left-to-right order. Returns false, with the paths unchanged, when there is none. The caller
// checks that the first token is the selected box and commits the undo step.
bool SerialOrderDlg::MoveJunctionBoxToUpstreamOwner() {
    const std::int32_t n = ChainSize();
    const std::int32_t h = ChainIndexOf(owner, 0, n - 2);
    if (h < 0) {
        return false;
    }
    const std::wstring& switchedBy = owner->GetSwitchedBy();
    const bool inGroup = h > 0 && owner->IsSwitchingKind() &&
                         (C(h - 1)->GetSwitchedBy() == switchedBy || C(h + 1)->GetSwitchedBy() == switchedBy);
    // The walks stay within c0 .. c(n-2): the chain end holds no path.
    std::int32_t target = -1;
    // Within a block the holder to the left has the next lower index.
    if (inGroup && C(h - 1)->GetSwitchedBy() == switchedBy) {
        target = h - 1;
    } else if (inGroup) {
        std::int32_t j = h + 1;
        while (j <= n - 2 && C(j)->GetSwitchedBy() == switchedBy) {
            ++j;
        }
        // From the lowest member, the walk leaves the block and then runs to the highest index of
        // the next one, its last member. With blocks 1, 2 and 3, 4, a box at owner 1 goes to 4.
        if (j <= n - 2) {
            while (j + 1 <= n - 2 && C(j + 1)->GetSwitchedBy() == C(j)->GetSwitchedBy()) {
                ++j;
            }
            target = j;
        }
    } else if (h + 1 <= n - 2 && C(h + 1)->IsSwitchingKind()) {
        if (h + 2 == n - 1) {
            target = h + 1;
        } else {
            // Looks for the highest index that shares the list of h + 1. If no other list turns
            // up, the block reaches to n - 2.
            target = n - 2;
            for (std::int32_t j = h + 2; j <= n - 2; ++j) {
                if (C(j)->GetSwitchedBy() != C(h + 1)->GetSwitchedBy()) {
                    target = j - 1;
                    break;
                }
            }
        }
    } else if (h + 1 <= n - 2) {
        target = h + 1;
    }
    if (target < 0) {
        return false;
    }
    std::vector<std::wstring> tokens = SplitIdTokens(owner->GetJunctionPath());
    if (tokens.empty()) {
        return false;
    }
    const std::wstring t = tokens.front();
    tokens.erase(tokens.begin());
    owner->SetJunctionPath(Join(tokens));
    CSituatieschemaObject* next = C(target);
    // The box enters at the end of the new path, the place nearest to where it left. The owner
    // moves along with it, so that SelectById looks in the right path.
    next->SetJunctionPath(next->GetJunctionPath() + t);
    owner = next;
    return true;
}

// The mirror image of the upstream move: the last token of the owner goes to the front of the next
// holder to the right. Index 0 is the right end, so an owner there has no target.
bool SerialOrderDlg::MoveJunctionBoxToDownstreamOwner() {
    const std::int32_t n = ChainSize();
    const std::int32_t h = ChainIndexOf(owner, 0, n - 2);
    if (h <= 0) {
        return false;
    }
    const std::wstring& switchedBy = owner->GetSwitchedBy();
    const bool inGroup = owner->IsSwitchingKind() &&
                         (C(h - 1)->GetSwitchedBy() == switchedBy || C(h + 1)->GetSwitchedBy() == switchedBy);
    std::int32_t target = -1;
    if (inGroup && h + 1 <= n - 2 && C(h + 1)->GetSwitchedBy() == switchedBy) {
        target = h + 1;
    } else if (inGroup) {
        // From the last member of a block, the walk goes below the block and on to the lowest
        // index of the next one, which is its first member. With blocks 1, 2 and 3, 4, a box at
        // owner 4 goes to 1.
        std::int32_t j = h - 1;
        while (j > 0 && C(j)->GetSwitchedBy() == switchedBy) {
            --j;
        }
        while (j - 1 >= 0 && C(j - 1)->GetSwitchedBy() == C(j)->GetSwitchedBy()) {
            --j;
        }
        target = j;
    } else if (h == 1) {
        target = 0;
    } else if (C(h - 1)->IsSwitchingKind()) {
        // The element below may itself be in a block, and the block is entered at its lowest
        // index. Index 0 holds if the same list runs all the way down.
        target = 0;
        for (std::int32_t j = h - 2; j >= 0; --j) {
            if (C(j)->GetSwitchedBy() != C(h - 1)->GetSwitchedBy()) {
                target = j + 1;
                break;
            }
        }
    } else {
        target = h - 1;
    }
    std::vector<std::wstring> tokens = SplitIdTokens(owner->GetJunctionPath());
    if (tokens.empty()) {
        return false;
    }
    const std::wstring t = tokens.back();
    tokens.pop_back();
    owner->SetJunctionPath(Join(tokens));
    CSituatieschemaObject* next = C(target);
    next->SetJunctionPath(t + next->GetJunctionPath());
    owner = next;
    return true;
}

void SerialOrderDlg::Move(std::int32_t direction) {
    if (selected == nullptr) {
        return;
    }
    // Taken before the edit, because the view may replace the objects; SelectById uses it to find
    // the selection again.
    const std::int32_t id = selected->GetId();
    const bool junctionBox = SelectedIsJunctionBox();
    // Clears the rectangles but not positionIndex, which is still needed to tell the occurrences
    // apart. The counts below read the paths and do not need the rectangles.
    ResetChainPreviewState();
    if (!junctionBox) {
        if (auto* view = platform::View()) {
            view->OnMoveInSeries(direction, *selected);
        }
    } else if (owner != nullptr) {
        const std::wstring t = SelectedToken();
        std::vector<std::wstring> tokens = SplitIdTokens(owner->GetJunctionPath());
        const std::int32_t c = CountSelectedInPath(owner->GetJunctionPath());
        const bool startsWithT = !tokens.empty() && tokens.front() == t;
        const bool endsWithT = !tokens.empty() && tokens.back() == t;
        std::int32_t at = -1;
        std::int32_t k = 0;
        if (c == 1) {
            at = OccurrenceIndex(tokens, t, 0);
        } else {
            k = positionIndex - CountSelectedBeforeOwner();
            at = OccurrenceIndex(tokens, t, k);
        }
        bool changed = false;
        if (direction < 0) {
            // At the edge of the path the box changes owner, otherwise it swaps with its
            // neighbour. If it occurs more than once, it must also be the first occurrence: in
            // 1_2_1_ the second 1_ has k = 1 and swaps with 2_, although the path starts with 1_.
            if ((c == 1 || k == 0) && startsWithT) {
                changed = MoveJunctionBoxToUpstreamOwner();
            } else if (at > 0) {
                std::swap(tokens[static_cast<std::size_t>(at)], tokens[static_cast<std::size_t>(at - 1)]);
                RebuildOwnerPath(tokens);
                changed = true;
            }
        } else {
            if ((c == 1 || k == c - 1) && endsWithT) {
                changed = MoveJunctionBoxToDownstreamOwner();
            } else if (at >= 0 && at + 1 < static_cast<std::int32_t>(tokens.size())) {
                std::swap(tokens[static_cast<std::size_t>(at)], tokens[static_cast<std::size_t>(at + 1)]);
                RebuildOwnerPath(tokens);
                changed = true;
            }
        }
        // One commit covers the whole step, whether it touched one path or two. positionIndex
        // stays valid without a change, since neither a swap nor a change of owner alters the
        // order of the occurrences of the same box.
        if (changed) {
            UndoManager::Instance()->Commit(true);
        }
    }
    BuildPreview();
    SelectById(id, junctionBox);
}

void SerialOrderDlg::OnMoveLeft() {
    Move(-1);
}

void SerialOrderDlg::OnMoveRight() {
    Move(1);
}

void SerialOrderDlg::OnRemove() {
    if (selected == nullptr) {
        return;
    }
    if (SelectedIsJunctionBox()) {
        ResetChainPreviewState();
        if (owner != nullptr) {
            const std::wstring t = SelectedToken();
            const std::wstring path = owner->GetJunctionPath();
            const std::int32_t c = CountSelectedInPath(path);
            bool changed = false;
            // With a single occurrence the position does not matter, and the path can be edited as
            // text and set in one call.
            if (c == 1) {
                std::wstring rest = path;
                if (platform::StartsWith(path, t)) {
                    rest = path.substr(t.size());
                } else {
                    // The leading underscore ends the token before, so it is put back. Removing 4_
                    // from 14_4_ turns _4_ into _ and leaves 14_, without touching the 4_ inside
                    // 14_.
                    platform::Replace(rest, L"_" + t, L"_");
                }
                owner->SetJunctionPath(rest);
                changed = true;
            } else {
                std::vector<std::wstring> tokens = SplitIdTokens(path);
                const std::int32_t at = OccurrenceIndex(tokens, t, positionIndex - CountSelectedBeforeOwner());
                if (at >= 0) {
                    tokens.erase(tokens.begin() + at);
                    RebuildOwnerPath(tokens);
                    changed = true;
                }
            }
            if (changed) {
                UndoManager::Instance()->Commit(true);
            }
        }
        BuildPreview();
    } else {
        // An empty text is what tells the view to remove, where a rename sends the new name.
        SendElementEdit(L"", selected->GetId());
    }
    // The removed object may no longer exist, so the selection is dropped and not looked up again.
    ClearSelection(true);
}

// Sends a rename or removal to the view and rebuilds the preview. Afterwards selected may point to
// an object that was replaced: a caller has to clear it or find it again before using it.
void SerialOrderDlg::SendElementEdit(const std::wstring& text, std::int32_t id) {
    // The view may replace the chain's elements: the owner is found again by id.
    const std::int32_t ownerId = owner != nullptr ? owner->GetId() : -1;
    ResetChainPreviewState();
    auto* view = platform::View();
    if (SelectedIsMeterOrTransformer()) {
        SendChainRequest(id, text);
    } else if (selected != nullptr && view != nullptr) {
        // The view takes these out of the chain by their type; an ordinary
        // switch is relinked instead.
        std::wstring type;
        // Stays true for the kinds that are requested by type name; the last branch resets it for
        // an ordinary switch.
        bool byType = true;
        const std::int32_t kind = selected->GetKindId();
        if (selected->IsExternalElementKind()) {
            type = ExternalElement::KindTypeName(kind);
        } else if (selected->IsSELVModuleKind()) {
            type = L"Domotica Module";
        } else if (selected->IsDisconnectorKind()) {
            type = L"Manuele Schakelaar";
        } else if (kind == kTimeSwitchKind || kind == kInternalDimmerKind) {
            type = selected->GetTypeName();
        } else {
            byType = false;
        }
        if (byType) {
            view->OnEditSupplyChain(-4, L" TheType:" + type);
        } else if (element != nullptr) {
            view->OnLinkSwitchToElement(selected->GetId(), *element);
        }
    }
    if (view != nullptr) {
        // The element must be set anew before the owner is looked up and the preview is built, as
        // both go through its chain.
        view->OnRetargetSerialOrder();
    }
    ReFindOwner(ownerId);
    BuildPreview();
}

void SerialOrderDlg::AddMeterOrTransformer(bool meter) {
    ResetChainPreviewState();
    const bool lightPoint = element != nullptr && element->IsLightPointKind();
    // The code depends on what is added and on the element: -3 for a meter, -2 for a transformer
    // on a light point, 0 for one elsewhere. The text "->" has no name before the arrow and so
    // asks for a new object.
    const std::int32_t code = meter ? -3 : lightPoint ? -2 : 0;
    const std::int32_t ownerId = owner != nullptr ? owner->GetId() : -1;
    const std::int32_t id = SendChainRequest(code, L"->");
    if (auto* view = platform::View()) {
        view->OnRetargetSerialOrder();
    }
    ReFindOwner(ownerId);
    BuildPreview();
    SelectById(id, false);
}

void SerialOrderDlg::OnAddKwhMeter() {
    AddMeterOrTransformer(true);
}

void SerialOrderDlg::OnAddTransformer() {
    AddMeterOrTransformer(false);
}

void SerialOrderDlg::OnJunctionBoxChange(std::int32_t index) {
    ControlState& combo = Mutable(kJunctionBoxCombo);
    if (index < 0 || index >= static_cast<std::int32_t>(combo.items.size()) || element == nullptr) {
        return;
    }
    combo.selection = index;
    combo.text = combo.items[static_cast<std::size_t>(index)];
    const std::wstring label = combo.text;
    ResetChainPreviewState();
    // The new box goes in front of the selected object, or of the element if nothing is selected.
    // While a box is selected its owner is kept, so the new one joins the same path.
    if (selected == nullptr) {
        owner = element;
    } else if (!SelectedIsJunctionBox()) {
        owner = selected;
    }
    if (owner == nullptr) {
        owner = element;
    }
    auto* view = platform::View();
    if (view != nullptr) {
        view->OnAddJunctionBox(owner->GetId(), label);
    }
    const auto& boxes = JunctionBoxesOf(owner);
    // The last box of the path is taken to be the one just added. It has to be read before
    // BuildPreview, because boxes refers to the shared vector that is refilled there.
    selected = boxes.empty() ? nullptr : boxes.back();
    BuildPreview();
    if (selected != nullptr) {
        // The rectangles exist only after BuildPreview. For the element itself the last one is
        // right, as it is the rightmost holder. For another owner the search runs from the right
        // for the first rectangle left of that owner; later ones belong to holders further right.
        const auto& rects = selected->GetPositionRects();
        if (owner == element) {
            positionIndex = static_cast<std::int32_t>(rects.size()) - 1;
        } else if (!owner->GetPositionRects().empty()) {
            const std::int32_t ownerLeft = owner->GetPositionRects().front().left;
            for (std::int32_t i = static_cast<std::int32_t>(rects.size()) - 1; i >= 0; --i) {
                if (rects[static_cast<std::size_t>(i)].left < ownerLeft) {
                    positionIndex = i;
                    break;
                }
            }
        }
    }
    ShowSelection();
}

// Copies the chosen item into the text as well, so that both agree for the later comparison. An
// index outside the list changes nothing and returns false.
bool SerialOrderDlg::PickComboItem(Control control, std::int32_t index) {
    ControlState& combo = Mutable(control);
    if (index < 0 || index >= static_cast<std::int32_t>(combo.items.size())) {
        return false;
    }
    combo.selection = index;
    combo.text = combo.items[static_cast<std::size_t>(index)];
    return true;
}

void SerialOrderDlg::OnNameChange(std::int32_t index) {
    if (selected == nullptr || !PickComboItem(kNameCombo, index)) {
        return;
    }
    const std::wstring text = Mutable(kNameCombo).text;
    // Choosing the present name again must not cause an edit or an undo step.
    if (text != selected->GetLabel()) {
        ApplyMeterTransformerEdit(true, text, selected->GetKindId());
    }
}

void SerialOrderDlg::OnTransformerTypeChange(std::int32_t index) {
    const auto* transformer = dynamic_cast<const Accessory*>(selected);
    if (transformer == nullptr || !PickComboItem(kTypeCombo, index)) {
        return;
    }
    const std::wstring text = Mutable(kTypeCombo).text;
    if (text != transformer->GetOption()) {
        ApplyMeterTransformerEdit(false, text, selected->GetKindId());
    }
}

void SerialOrderDlg::OnMeterConnectionChange(std::int32_t index) {
    const auto* meter = dynamic_cast<const Accessory*>(selected);
    if (meter == nullptr || !PickComboItem(kMeterConnectionCombo, index)) {
        return;
    }
    const std::wstring chosen = Mutable(kMeterConnectionCombo).text;
    if (chosen == meter->GetLinkedName()) {
        return;
    }
    const std::int32_t id = selected->GetId();
    ResetChainPreviewState();
    // The text before the arrow names the meter and the text after it the new connection; an empty
    // choice leaves nothing after the arrow.
    SendChainRequest(-3, selected->GetLabel() + L"->" + chosen);
    BuildPreview();
    // The view may have replaced the meter: the panel's refresh finds it again.
    selected = nullptr;
    for (std::int32_t i = 1; i <= ChainSize() - 2; ++i) {
        if (C(i)->GetId() == id) {
            selected = C(i);
            break;
        }
    }
    // The panel is not refreshed here but in OnTimer, after the combo's own handler has returned.
    StartTimer();
}

void SerialOrderDlg::ApplyMeterTransformerEdit(bool rename, const std::wstring& text, std::int32_t kind) {
    if (selected == nullptr) {
        return;
    }
    if (rename) {
        if (text != selected->GetLabel()) {
            SendElementEdit(text, selected->GetId());
            // After a rename the object is found again by kind and new label, not by id. Without a
            // match selected stays null and the timer clears the panel.
            selected = nullptr;
            for (std::int32_t i = 1; i <= ChainSize() - 2; ++i) {
                if (C(i)->GetKindId() == kind && C(i)->GetLabel() == text) {
                    selected = C(i);
                }
            }
        }
    } else {
        const auto* transformer = dynamic_cast<const Accessory*>(selected);
        if (transformer != nullptr && text != transformer->GetOption()) {
            const std::int32_t id = selected->GetId();
            ResetChainPreviewState();
            const bool lightPoint = element != nullptr && element->IsLightPointKind();
            // The label identifies the transformer and the text after the arrow is its new type.
            // The codes are the same as for adding one; the label before the arrow makes the
            // difference.
            SendChainRequest(lightPoint ? -2 : 0, selected->GetLabel() + L"->" + text);
            BuildPreview();
            selected = nullptr;
            for (std::int32_t i = 1; i <= ChainSize() - 2; ++i) {
                if (C(i)->GetId() == id) {
                    selected = C(i);
                    break;
                }
            }
        }
    }
    StartTimer();
}

// Restores the selection after a rebuild. A junction box is looked up in the owner's path, so
// ReFindOwner must have run first if the view may have replaced objects. If the id is gone, the
// panel is cleared.
void SerialOrderDlg::SelectById(std::int32_t id, bool junctionBox) {
    CSituatieschemaObject* found = nullptr;
    if (junctionBox) {
        for (CSituatieschemaObject* box : JunctionBoxesOf(owner)) {
            if (box->GetId() == id) {
                found = box;
                break;
            }
        }
    } else {
        for (std::int32_t i = 1; i <= ChainSize() - 2; ++i) {
            if (C(i)->GetId() == id) {
                found = C(i);
                break;
            }
        }
    }
    if (found == nullptr) {
        selected = nullptr;
        owner = nullptr;
        positionIndex = -1;
        ClearSelection(true);
        return;
    }
    selected = found;
    ShowSelection();
}

// The view may have put other objects in place of the chain's elements: the
// owner is found again by its id, so that no pointer outlives its element.
void SerialOrderDlg::ReFindOwner(std::int32_t ownerId) {
    CSituatieschemaObject* found = nullptr;
    // An id of -1 stands for no owner and skips the search, leaving owner null. Index 0 is
    // included, as the element can hold a path too; the chain end is not.
    for (std::int32_t i = 0; i <= ChainSize() - 2 && ownerId != -1; ++i) {
        if (C(i)->GetId() == ownerId) {
            found = C(i);
            break;
        }
    }
    owner = found;
}

void SerialOrderDlg::OnUndo() {
    // Ids are noted before the undo, because the objects behind selected and owner may be replaced
    // by it. The order after it is fixed: retarget the dialog, find the owner, build the preview,
    // then select, since each step uses the result of the one before.
    const std::int32_t id = selected != nullptr ? selected->GetId() : -1;
    const bool junctionBox = SelectedIsJunctionBox();
    const std::int32_t ownerId = owner != nullptr ? owner->GetId() : -1;
    ResetChainPreviewState();
    UndoManager::Instance()->Undo(false);
    if (auto* view = platform::View()) {
        view->OnRetargetSerialOrder();
    }
    ReFindOwner(ownerId);
    BuildPreview();
    SelectById(id, junctionBox);
}

void SerialOrderDlg::OnRedo() {
    const std::int32_t id = selected != nullptr ? selected->GetId() : -1;
    const bool junctionBox = SelectedIsJunctionBox();
    const std::int32_t ownerId = owner != nullptr ? owner->GetId() : -1;
    ResetChainPreviewState();
    // Follows the same order as OnUndo, for the same reasons.
    UndoManager::Instance()->Redo();
    if (auto* view = platform::View()) {
        view->OnRetargetSerialOrder();
    }
    ReFindOwner(ownerId);
    BuildPreview();
    SelectById(id, junctionBox);
}

// --- the preview ---

void SerialOrderDlg::CreatePreviewSurface(platform::DeviceContext& textContext) {
    // Only the address is kept, so the context must stay valid while previews are built. Without
    // one, BuildPreview measures texts with the preview's own context.
    textDC_ = &textContext;
    ReplaceBitmap();
}

void SerialOrderDlg::EnsureSurface() {
    if (previewDC_ == nullptr || preview_.Width() != previewWidth || preview_.Height() != previewHeight) {
        ReplaceBitmap();
    }
}

void SerialOrderDlg::ReplaceBitmap() {
    preview_ = platform::Bitmap(previewWidth, previewHeight, platform::kWhite);
    // The context is made once, on the preview_ member itself. Later bitmaps are assigned into
    // that member and the context is kept.
    if (previewDC_ == nullptr) {
        previewDC_ = std::make_unique<platform::DeviceContext>(preview_);
    }
}

void SerialOrderDlg::ResetChainPreviewState() {
    // Removes the rectangles of the last drawing from the chain and its boxes. It has to run
    // before an edit, while the old objects are still reachable through the chain; otherwise
    // rectangles would pile up or outlive their place.
    for (std::int32_t i = 0; i < ChainSize(); ++i) {
        C(i)->ClearPositions();
        for (CSituatieschemaObject* box : JunctionBoxesOf(C(i))) {
            box->ClearPositions();
        }
    }
    EnsureSurface();
    preview_.Fill(platform::kWhite);
    // An empty area at the starting point, 50 from the left and 50 above the lower edge. The
    // drawing receives it and widens it to what it covers.
    extents = {50, previewHeight - 50, 50, previewHeight - 50};
}

void SerialOrderDlg::ResetPreviewSurface() {
    ResetChainPreviewState();
    if (!IsDefaultSize()) {
        previewWidth = kDisplayWidth;
        previewHeight = kDisplayHeight;
        ReplaceBitmap();
    }
    preview_.Fill(platform::kWhite);
}

// Position rectangles are stored in display coordinates, so that a click can be compared without
// conversion. ToBitmap is the way back for the frames. Both truncate, so a round trip may shift a
// little: with widths 300 and 100, 200 becomes 66 and then 198.
platform::Rect SerialOrderDlg::ToDisplay(const platform::Rect& r) const {
    if (IsDefaultSize()) {
        return r;
    }
    return {ScaleCoordinate(r.left, kDisplayWidth, previewWidth), ScaleCoordinate(r.top, kDisplayHeight, previewHeight),
            ScaleCoordinate(r.right, kDisplayWidth, previewWidth),
            ScaleCoordinate(r.bottom, kDisplayHeight, previewHeight)};
}

platform::Rect SerialOrderDlg::ToBitmap(const platform::Rect& r) const {
    if (IsDefaultSize()) {
        return r;
    }
    return {ScaleCoordinate(r.left, previewWidth, kDisplayWidth), ScaleCoordinate(r.top, previewHeight, kDisplayHeight),
            ScaleCoordinate(r.right, previewWidth, kDisplayWidth),
            ScaleCoordinate(r.bottom, previewHeight, kDisplayHeight)};
}

void SerialOrderDlg::BuildPreview() {
    SerialOrderDrawing& drawing = drawing_ != nullptr ? *drawing_ : FamilySerialOrderDrawing();
    // Drawn once, and once more after the bitmap grew to what that drawing
    // needed; the second drawing is kept whatever it needs.
    for (std::int32_t attempt = 0; attempt < 2; ++attempt) {
        // Also needed before the second drawing, which would otherwise add its rectangles to those
        // of the first.
        ResetChainPreviewState();
        if (element == nullptr) {
            break;
        }
        platform::DeviceContext& textContext = textDC_ != nullptr ? *textDC_ : *previewDC_;
        drawing.DrawElement(*element, extents, textContext, *previewDC_);
        const auto* appliance = dynamic_cast<const Machine*>(element);
        drawing.FlushTexts(element->IsProtectionKind(), element->GetKindId() == CQuorvantelixDraw::kKindSolarPanel,
                           element->IsMachineKind() && appliance != nullptr && appliance->IsPluggedInto(nullptr),
                           *previewDC_);
        // Room for the drawing plus a margin of 50 on both sides: an area from 50 to 650 needs a
        // width of 700. The sum is formed in 64 bits, since the extents may be very large.
        const std::int64_t needW = std::int64_t{extents.right} - extents.left + 100;
        const std::int64_t needH = std::int64_t{extents.bottom} - extents.top + 100;
        if ((previewWidth >= needW && previewHeight >= needH) || attempt == 1) {
            break;
        }
        // A damaged or runaway drawing may claim any size; the bitmap stops
        // at a size memory holds, and the drawing is then shown cut.
        constexpr std::int64_t kMaxWidth = 8192;
        constexpr std::int64_t kMaxHeight = 4096;
        // A side only grows here and keeps its size if it was large enough. ResetPreviewSurface is
        // what brings the default size back.
        previewWidth = static_cast<std::int32_t>(std::max<std::int64_t>(previewWidth, std::min(needW, kMaxWidth)));
        previewHeight = static_cast<std::int32_t>(std::max<std::int64_t>(previewHeight, std::min(needH, kMaxHeight)));
        ReplaceBitmap();
    }

    const std::int32_t n = ChainSize();
    const std::int32_t dx = 50 - extents.left;
    // Moves the drawing so that it starts at x = 50 and is centred in height. With height 400 and
    // extents from 150 to 350, the new top is (400 + 150 - 350) / 2 = 100, so dy is -50.
    // OnDrawItem computes the same top, and the two must agree or clicks would miss the picture.
    const std::int32_t dy = (previewHeight + extents.top - extents.bottom) / 2 - extents.top;
    for (std::int32_t i = 0; i <= n - 2; ++i) {
        CSituatieschemaObject* at = C(i);
        if (!at->GetPositionRects().empty()) {
            at->SetPositionRect(0, ToDisplay(Offset(at->GetPositionRects().front(), dx, dy)));
        }
        for (CSituatieschemaObject* box : JunctionBoxesOf(at)) {
            const auto& rects = box->GetPositionRects();
            const auto& placed = box->GetPositionPlaced();
            for (std::size_t r = 0; r < rects.size() && r < placed.size(); ++r) {
                // The same box can be reached through several owners. The flag keeps a rectangle
                // that was already moved and scaled from being converted a second time.
                if (!placed[r]) {
                    box->PlacePositionRect(r, ToDisplay(Offset(rects[r], dx, dy)), std::to_wstring(i));
                }
            }
        }
    }

    UndoManager& history = *UndoManager::Instance();
    Enable(kUndoButton, history.IsAboveUndoFloor());
    // Uses the flag from before this build, and the next line updates it. After opening it is
    // false, so redo steps left from earlier work are not offered. The first edit sets it, and an
    // undo after that can then enable redo.
    Enable(kRedoButton, editedSinceOpen && history.CanRedo());
    editedSinceOpen = editedSinceOpen || history.IsAboveUndoFloor();
    Redraw();
}

void SerialOrderDlg::OnDrawItem(platform::DeviceContext& target) {
    EnsureSurface();
    if (compose_.Width() != previewWidth || compose_.Height() != previewHeight) {
        compose_ = platform::Bitmap(previewWidth, previewHeight, platform::kWhite);
    } else {
        compose_.Fill(platform::kWhite);
    }
    platform::DeviceContext dc(compose_);
    // Same size in source and target, so the copy shifts the drawing without scaling it; the shift
    // matches the one BuildPreview applied to the rectangles.
    const std::int32_t top = (previewHeight + extents.top - extents.bottom) / 2;
    dc.StretchCopy({50, top, 50 + extents.right - extents.left, top + extents.bottom - extents.top}, preview_,
                   {extents.left, extents.top, extents.right, extents.bottom}, platform::StretchMode::Nearest);

    if (selected != nullptr) {
        const auto& own = selected->GetPositionRects();
        const bool junctionBox = SelectedIsJunctionBox();
        // A junction box may have several rectangles and frames the selected occurrence; other
        // objects use their first rectangle.
        const std::int32_t index = junctionBox ? positionIndex : 0;
        // A rectangle the last drawing did not make frames nothing.
        if (index >= 0 && index < static_cast<std::int32_t>(own.size())) {
            const platform::Rect r = own[static_cast<std::size_t>(index)];
            // Without a brush the frames stay hollow and leave the drawing below visible.
            dc.SetBrush(platform::Brush::Null());
            dc.SetPen(selectionPen);
            dc.Rectangle(ToBitmap(r));

            platform::Rect g = r;
            const std::int32_t n = ChainSize();
            if (!junctionBox && selected->IsSwitchingKind()) {
                for (std::int32_t j = 1; j <= n - 2; ++j) {
                    CSituatieschemaObject* cj = C(j);
                    if (cj->GetSwitchedBy() != selected->GetSwitchedBy() || cj->GetPositionRects().empty()) {
                        continue;
                    }
                    const platform::Rect& q = cj->GetPositionRects().front();
                    g.top = std::min(g.top, q.top);
                    g.bottom = std::max(g.bottom, q.bottom);
                    g.right = std::max(g.right, q.right);
                    // The second frame surrounds the whole block switched by the same list. To the
                    // left it allows 40 for each junction box in a member's path: a left edge of
                    // 200 with two boxes gives 120.
                    g.left = std::min(g.left, q.left - 40 * platform::Count(cj->GetJunctionPath(), L'_'));
                }
            } else if (!junctionBox && !selected->GetJunctionPath().empty()) {
                const std::int32_t b = ChainIndexOf(selected, 0, n - 1);
                // Boxes can occur before other holders too. Only rectangles to the right of the
                // next element upstream lie between it and the selected object and may widen the
                // frame.
                std::int32_t limit = 0;
                if (b >= 0 && b + 1 < n - 1 && !C(b + 1)->GetPositionRects().empty()) {
                    limit = C(b + 1)->GetPositionRects().front().right;
                }
                for (CSituatieschemaObject* box : JunctionBoxesOf(selected)) {
                    for (const auto& q : box->GetPositionRects()) {
                        if (q.left > limit && q.left < g.left) {
                            g.left = q.left;
                        }
                    }
                }
            }
            // The margins are added in display coordinates and scaled along with the rectangle.
            g = {g.left - 5, g.top - 20, g.right + 5, g.bottom + 10};
            dc.SetPen(groupPen);
            dc.Rectangle(ToBitmap(g));
        }
    }

    // At default size bitmap and display coincide and a plain copy does; a larger bitmap is scaled
    // down to fit the display.
    if (IsDefaultSize()) {
        target.Copy(0, 0, compose_);
    } else {
        target.StretchCopy({0, 0, kDisplayWidth, kDisplayHeight}, compose_, {0, 0, previewWidth, previewHeight},
                           platform::StretchMode::Halftone);
    }
}

void SerialOrderDlg::OnLButtonDown(platform::Point point) {
    // The right and lower edges are exclusive, so valid coordinates run from 0 to kDisplayWidth -
    // 1 and kDisplayHeight - 1.
    if (point.x >= 0 && point.y >= 0 && point.x < kDisplayWidth && point.y < kDisplayHeight) {
        HitTestPreview(point);
    }
}

void SerialOrderDlg::HitTestPreview(platform::Point pt) {
    const std::int32_t n = ChainSize();
    // Chain elements are tested before junction boxes and win where rectangles overlap. Index 0
    // and the chain end are left out, so the element itself cannot be selected.
    for (std::int32_t j = 1; j <= n - 2; ++j) {
        const auto& rects = C(j)->GetPositionRects();
        if (!rects.empty() && rects.front().Contains(pt)) {
            selected = C(j);
            owner = nullptr;
            positionIndex = -1;
            ShowSelection();
            return;
        }
    }
    CSituatieschemaObject* hit = nullptr;
    platform::Rect hitRect;
    for (std::int32_t k = 0; k <= n - 2 && hit == nullptr; ++k) {
        for (CSituatieschemaObject* box : JunctionBoxesOf(C(k))) {
            const auto& rects = box->GetPositionRects();
            for (std::size_t i = 0; i < rects.size(); ++i) {
                if (rects[i].Contains(pt)) {
                    hit = box;
                    hitRect = rects[i];
                    positionIndex = static_cast<std::int32_t>(i);
                    break;
                }
            }
            if (hit != nullptr) {
                break;
            }
        }
    }
    if (hit == nullptr) {
        selected = nullptr;
        owner = nullptr;
        positionIndex = -1;
        ClearSelection(true);
        return;
    }
    selected = hit;
    const std::int32_t cx = hitRect.left + (hitRect.right - hitRect.left) / 2;
    const std::int32_t cy = hitRect.bottom - (hitRect.bottom - hitRect.top) / 2;
    // Larger than the distances expected in the bitmap, so the first suitable element is taken.
    std::int64_t best = 2 * std::int64_t{previewWidth};
    for (std::int32_t j = 0; j <= n - 2; ++j) {
        const auto& rects = C(j)->GetPositionRects();
        if (rects.empty()) {
            continue;
        }
        const platform::Rect& q = rects.front();
        const std::int64_t distance = std::int64_t{q.left} - cx;
        // A box is drawn to the left of its owner, so the owner is the nearest element to the
        // right whose height range contains the centre of the box. With the centre at x = 100 and
        // left edges at 150 and 260, the distances are 50 and 160 and the first one wins. Index 0
        // takes part here, as it can own boxes.
        if (q.top < cy && cy < q.bottom && q.left > cx && distance < best) {
            best = distance;
            owner = C(j);
        }
    }
    ShowSelection();
}
