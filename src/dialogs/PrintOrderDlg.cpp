/*
 * Keeps two lists of page names, the pages to print in their order and the pages left out, and
 * lets the user rearrange them. SetPages must run first: it reads both lists from the project and
 * matches them with the pages that exist now. OnInitDialog copies them into printBox_ and
 * doNotPrintBox_, which the selection and move handlers work on, and OnOK copies the boxes back
 * and stores them. Tables and situation plans move past other kinds as whole blocks, over
 * distances taken from tableCount and situationCount. Names are shown in the current language but
 * stored with Dutch group words.
 */
#include "dialogs/PrintOrderDlg.h"

#include "common/DialogTexts.h"
#include "common/LanguageStrings.h"
#include "platform/Text.h"
#include "project/ProjectData.h"
#include "settings/Config.h"

#include <algorithm>

namespace {

// Language string ids. The situation and table words are matched as the start of a page name, the
// single-line word and the joined cable-route words as a whole name.
constexpr std::int32_t kSituationWord = 5732;
constexpr std::int32_t kSingleLineWord = 5735;
constexpr std::int32_t kTableWord = 4883;
constexpr std::int32_t kCableRouteWord = 6239;
constexpr std::int32_t kBlockDiagramWord = 6242;
constexpr std::int32_t kOntwerpWord = 6413;

// The stored, Dutch forms.
constexpr const wchar_t* kDutchSituation = L"Situatieschema";
// These literals are compared with what projects already hold, so a changed spelling would leave
// stored items unrecognised.
constexpr const wchar_t* kDutchSingleLine = L"Eéndraadschema";
constexpr const wchar_t* kDutchTable = L"Tabel";
constexpr const wchar_t* kDutchCableRoute = L"Kabeltracé&Blokschema";

constexpr DialogTexts kCaptionText = {L"Print Volgorde", L"Ordre d'Impression", L"Print Order"};
constexpr DialogTexts kCancelText = {L"Annuleer", L"Annuler", L"Cancel"};
constexpr DialogTexts kResetText = {L"Alles Resetten", L"Réinitialiser Tout", L"Reset All"};
constexpr DialogTexts kPrintGroupText = {L"Te Printen Paginas", L"Pages À Imprimer", L"To Print Pages"};
constexpr DialogTexts kDoNotPrintGroupText = {L"Niet Te Printen Paginas", L"Pages À Ne Imprimer Pas",
                                              L"Not To Print Pages"};
constexpr DialogTexts kCoverPageText = {L"Voorblad", L"Couverture", L"Cover"};
constexpr DialogTexts kLegendText = {L"Legende", L"Légende", L"Legend"};
// The move button: the dialog's own text at start, the texts set after a selection.
constexpr DialogTexts kMoveAtStartText = {L"Naar Niet Print Lijst", L"À Ne Pas Imprimer Liste",
                                          L"To Do Not Print List"};
constexpr DialogTexts kMoveToDoNotPrintText = {L"Naar Niet Print Lijst", L"A Ne Pas Imprimer Liste",
                                               L"To Do Not Print List"};
constexpr DialogTexts kMoveToPrintText = {L"Naar Print Lijst", L"A Imprimer Liste", L"To Print List"};

std::wstring SituationWord() {
    return LoadLanguageString(kSituationWord);
}
std::wstring TableWord() {
    return LoadLanguageString(kTableWord);
}
std::wstring SingleLineItem() {
    return LoadLanguageString(kSingleLineWord);
}
// The joined text is compared as a whole, so the page names given to SetPages must use the same
// "&" without spaces around it.
std::wstring CableRouteItem() {
    return LoadLanguageString(kCableRouteWord) + L"&" + LoadLanguageString(kBlockDiagramWord);
}

bool Contains(const std::vector<std::wstring>& items, const std::wstring& item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

// How earlier versions read a stored text: every group word replaced, page
// names included. A text they stored reads back through this.
std::wstring ReplaceEveryGroupWord(std::wstring text) {
    platform::Replace(text, kDutchSituation, SituationWord());
    platform::Replace(text, kDutchSingleLine, SingleLineItem());
    platform::Replace(text, kDutchTable, TableWord());
    platform::Replace(text, kDutchCableRoute, CableRouteItem());
    return text;
}

} // namespace

PrintOrderDlg::PrintOrderDlg() = default;

PrintOrderDlg::~PrintOrderDlg() = default;

// Judges an item by the words of the current language, so it fits displayed names and not stored
// ones. The two single items are compared whole and come first; tables and situation plans are
// known by their leading word, since the rest of the name varies.
PrintOrderDlg::ItemKind PrintOrderDlg::KindOf(const std::wstring& item) {
    if (item == SingleLineItem()) {
        return ItemKind::SingleLine;
    }
    if (item == CableRouteItem()) {
        return ItemKind::CableRoute;
    }
    if (platform::StartsWith(item, TableWord())) {
        return ItemKind::Table;
    }
    if (platform::StartsWith(item, SituationWord())) {
        return ItemKind::SituationPlan;
    }
    return ItemKind::Other;
}

std::wstring PrintOrderDlg::ToStoredItem(const std::wstring& item) {
    switch (KindOf(item)) {
    case ItemKind::SingleLine:
        return kDutchSingleLine;
    case ItemKind::CableRoute:
        return kDutchCableRoute;
    case ItemKind::Table:
        // Only the leading word is exchanged: the table word followed by " 2" is stored as "Tabel
        // 2". A group word further on in the page's own name stays as it is.
        return kDutchTable + item.substr(TableWord().size());
    case ItemKind::SituationPlan:
        return kDutchSituation + item.substr(SituationWord().size());
    case ItemKind::Other:
        break;
    }
    return item;
}

// The reverse of ToStoredItem: "Tabel 2" becomes the current table word followed by " 2". A text
// that fits none of the Dutch forms comes back unchanged.
std::wstring PrintOrderDlg::FromStoredItem(const std::wstring& stored) {
    if (stored == kDutchSingleLine) {
        return SingleLineItem();
    }
    if (stored == kDutchCableRoute) {
        return CableRouteItem();
    }
    const std::wstring table = kDutchTable;
    if (platform::StartsWith(stored, table)) {
        return TableWord() + stored.substr(table.size());
    }
    const std::wstring situation = kDutchSituation;
    if (platform::StartsWith(stored, situation)) {
        return SituationWord() + stored.substr(situation.size());
    }
    return stored;
}

// Takes the text by value because it is eaten token by token. The result keeps the stored order
// and holds nothing but names found in `pages`.
std::vector<std::wstring> PrintOrderDlg::ReadStoredItems(std::wstring stored,
                                                         const std::vector<std::wstring>& pages) const {
    std::vector<std::wstring> items;
    // Only a token followed by ";" counts: a last token without one is lost.
    for (std::size_t end = stored.find(L';'); end != std::wstring::npos; end = stored.find(L';')) {
        const std::wstring token = stored.substr(0, end);
        stored.erase(0, end + 1);
        std::wstring item = FromStoredItem(token);
        // The replacement of every group word is a second try, made only when exchanging the
        // leading word gives no existing page.
        if (!Contains(pages, item)) {
            item = ReplaceEveryGroupWord(token);
        }
        // Drops pages that no longer exist, and a repeated name after its first place.
        if (Contains(pages, item) && !Contains(items, item)) {
            items.push_back(item);
        }
    }
    return items;
}

// The ";" also follows the last item, because ReadStoredItems passes over a token without one. Two
// tables give "Tabel 1;Tabel 2;".
std::wstring PrintOrderDlg::StoredText(const std::vector<std::wstring>& items) {
    std::wstring text;
    for (const auto& item : items) {
        text += ToStoredItem(item);
        text += L';';
    }
    return text;
}

void PrintOrderDlg::SetPages(const std::vector<std::wstring>& pages) {
    ProjectData data;
    const std::wstring order = data.GetPrintOrder();
    const std::wstring excluded = data.GetDoNotPrintList();

    defaultOrder = pages;
    // An empty text counts as no stored order, so the pages keep the order they were given in.
    printList = order.empty() ? pages : ReadStoredItems(order, pages);
    doNotPrintList = ReadStoredItems(excluded, pages);
    // A page left out of the print is never printed, whatever the order says.
    std::erase_if(printList, [this](const std::wstring& item) { return Contains(doNotPrintList, item); });

    // Pages new since the order was stored: a situation plan or a table at the
    // front of its group, the single items at the end.
    for (const auto& page : pages) {
        if (!Contains(printList, page) && !Contains(doNotPrintList, page)) {
            // Each new page goes in front of the one added before it: with table 1 in the list,
            // new tables 2 and 3 end up as 3, 2, 1.
            InsertByKind(printList, page);
        }
    }
    RecountGroups(printList);
}

platform::DialogResult PrintOrderDlg::DoModal() {
    return platform::Ui().ShowDialog(*this);
}

void PrintOrderDlg::OnInitDialog() {
    const std::int32_t column = DialogTextColumn();
    texts_[kCaption] = kCaptionText.In(column);
    texts_[kCancelButton] = kCancelText.In(column);
    texts_[kResetButton] = kResetText.In(column);
    texts_[kPrintGroup] = kPrintGroupText.In(column);
    texts_[kDoNotPrintGroup] = kDoNotPrintGroupText.In(column);
    texts_[kCoverPageCheck] = kCoverPageText.In(column);
    texts_[kLegendCheck] = kLegendText.In(column);
    texts_[kOntwerpCheck] = LoadLanguageString(kOntwerpWord);
    texts_[kOkButton] = L"OK";
    SetMoveTextForPrintList(true);

    // IsEnabled takes a control without an entry as enabled, so just the controls that start
    // disabled need one here. The reset button gets its entry from ApplyResetRule below.
    enabled_.clear();
    enabled_[kMoveButton] = false;
    enabled_[kUpDown] = false;
    ReadCheckBoxes();

    // From here on the moves change these copies; printList and doNotPrintList follow in OnOK.
    printBox_ = printList;
    doNotPrintBox_ = doNotPrintList;
    printSelection_ = -1;
    doNotPrintSelection_ = -1;
    RecountGroups(printBox_);
    // Has to come after printBox_ is filled, since the rule compares it with defaultOrder.
    ApplyResetRule();
}

void PrintOrderDlg::ReadCheckBoxes() {
    Config* config = Config::Instance();
    checked_[kCoverPageCheck] = config->GetAddCoverPage();
    checked_[kLegendCheck] = config->GetAddLegend();
    checked_[kOntwerpCheck] = config->GetAddOntwerp();
}

// The boxes show the setting as it is afterwards, so a toggle that could not
// be written does not look done.
void PrintOrderDlg::OnToggleCoverPage() {
    // Switches the setting at once, without waiting for OnOK; the same holds for the two toggles
    // below.
    Config::Instance()->ToggleAddCoverPage();
    ReadCheckBoxes();
}

void PrintOrderDlg::OnToggleLegend() {
    Config::Instance()->ToggleAddLegend();
    ReadCheckBoxes();
}

void PrintOrderDlg::OnToggleOntwerp() {
    Config::Instance()->ToggleAddOntwerp();
    ReadCheckBoxes();
}

void PrintOrderDlg::SetMoveTextForPrintList(bool atStart) {
    texts_[kMoveButton] = (atStart ? kMoveAtStartText : kMoveToDoNotPrintText).In(DialogTextColumn());
}

void PrintOrderDlg::SetMoveTextForDoNotPrintList() {
    texts_[kMoveButton] = kMoveToPrintText.In(DialogTextColumn());
}

// The counts serve OnMoveUpDown as the distance for jumping over a whole group, so they must be
// renewed whenever items enter or leave the print box. A change of order alone leaves them valid.
void PrintOrderDlg::RecountGroups(const std::vector<std::wstring>& items) {
    tableCount = 0;
    situationCount = 0;
    for (const auto& item : items) {
        const ItemKind kind = KindOf(item);
        tableCount += kind == ItemKind::Table ? 1 : 0;
        situationCount += kind == ItemKind::SituationPlan ? 1 : 0;
    }
}

void PrintOrderDlg::ApplyResetRule() {
    // The comparison covers order and content, so a page left out enables the button just as a
    // moved one does.
    enabled_[kResetButton] = !printBox_.empty() && printBox_ != defaultOrder;
}

// Puts a situation plan before the first situation plan, and a table or an item of kind Other
// before the first table. With the single-line item at 0 and tables at 1 and 2, a further table
// goes in at 1. The two single items go to the end, as does an item whose group is not in the list
// yet.
void PrintOrderDlg::InsertByKind(std::vector<std::wstring>& items, const std::wstring& item) {
    const ItemKind kind = KindOf(item);
    auto at = items.end();
    if (kind != ItemKind::SingleLine && kind != ItemKind::CableRoute) {
        const ItemKind group = kind == ItemKind::SituationPlan ? ItemKind::SituationPlan : ItemKind::Table;
        at = std::find_if(items.begin(), items.end(), [group](const std::wstring& i) { return KindOf(i) == group; });
    }
    items.insert(at, item);
}

// An index outside the box, such as -1 for no selection, is kept as -1. Selecting here clears the
// selection of the other list, so at most one of the two is set; OnMoveToOtherList relies on that
// to know the source.
void PrintOrderDlg::OnPrintSelChange(std::int32_t index) {
    doNotPrintSelection_ = -1;
    printSelection_ = index >= 0 && index < static_cast<std::int32_t>(printBox_.size()) ? index : -1;
    SetMoveTextForPrintList(false);
    if (printSelection_ < 0) {
        enabled_[kMoveButton] = false;
        enabled_[kUpDown] = false;
        return;
    }
    const ItemKind kind = KindOf(printBox_[printSelection_]);
    // Situation plans, the single-line item and items of kind Other can be reordered but not left
    // out, so the move button stays off for them.
    enabled_[kMoveButton] = kind == ItemKind::Table || kind == ItemKind::CableRoute;
    enabled_[kUpDown] = true;
}

void PrintOrderDlg::OnDoNotPrintSelChange(std::int32_t index) {
    printSelection_ = -1;
    doNotPrintSelection_ = index >= 0 && index < static_cast<std::int32_t>(doNotPrintBox_.size()) ? index : -1;
    // Whatever stands in this list may go back, so the kind is not asked. Up and down stay off
    // because OnMoveUpDown works on the print box alone.
    enabled_[kMoveButton] = doNotPrintSelection_ >= 0;
    enabled_[kUpDown] = false;
    SetMoveTextForDoNotPrintList();
}

void PrintOrderDlg::OnMoveToOtherList() {
    // Both selections are saved before they are cleared below; the indexes would no longer fit
    // once an item has changed lists.
    const std::int32_t fromPrint = printSelection_;
    const std::int32_t fromDoNotPrint = doNotPrintSelection_;
    SetMoveTextForPrintList(false);
    enabled_[kResetButton] = true;
    enabled_[kMoveButton] = false;
    enabled_[kUpDown] = false;
    printSelection_ = -1;
    doNotPrintSelection_ = -1;
    if (fromPrint >= 0) {
        const std::wstring item = printBox_[fromPrint];
        const ItemKind kind = KindOf(item);
        // Only tables and the cable-route item may be left out.
        if (kind == ItemKind::Table || kind == ItemKind::CableRoute) {
            printBox_.erase(printBox_.begin() + fromPrint);
            doNotPrintBox_.push_back(item);
        }
    } else if (fromDoNotPrint >= 0) {
        const std::wstring item = doNotPrintBox_[fromDoNotPrint];
        doNotPrintBox_.erase(doNotPrintBox_.begin() + fromDoNotPrint);
        // The item returns to the place InsertByKind gives it, which need not be where it stood
        // before.
        InsertByKind(printBox_, item);
    }
    RecountGroups(printBox_);
}

// Unlike the moves, this changes printList and doNotPrintList themselves as well as the boxes. The
// project's stored texts stay as they are until OnOK.
void PrintOrderDlg::OnResetAll() {
    SetMoveTextForPrintList(false);
    enabled_[kResetButton] = false;
    enabled_[kMoveButton] = false;
    enabled_[kUpDown] = false;
    printSelection_ = -1;
    doNotPrintSelection_ = -1;
    doNotPrintBox_.clear();
    doNotPrintList.clear();
    printList = defaultOrder;
    printBox_ = printList;
    RecountGroups(printBox_);
}

// Moves the selected item one step. Next to an item of its own group, a table or situation plan
// just swaps places with it; otherwise its whole group moves, and a neighbouring group is jumped
// over as a whole. With plans P1, P2 and tables T1, T2, T3, moving P2 down passes distance 3 and
// gives T1, T2, T3, P1, P2.
void PrintOrderDlg::OnMoveUpDown(std::int32_t delta) {
    const std::int32_t i = printSelection_;
    const auto size = static_cast<std::int32_t>(printBox_.size());
    if (i < 0 || i >= size || delta == 0) {
        return;
    }
    // Only the direction counts: a delta of -3 also moves one step.
    delta = delta < 0 ? -1 : 1;
    // At either end there is no neighbour, and the lookup of i + delta below would leave the box.
    if ((delta < 0 && i == 0) || (delta > 0 && i == size - 1)) {
        return;
    }
    const std::wstring selected = printBox_[i];
    const ItemKind s = KindOf(selected);
    const ItemKind n = KindOf(printBox_[i + delta]);
    auto move = [this, delta](const std::wstring& prefix, std::int32_t distance) {
        if (delta < 0) {
            MoveBlockUp(prefix, distance);
        } else {
            MoveBlockDown(prefix, distance);
        }
    };
    if ((s == ItemKind::SituationPlan && n == ItemKind::SituationPlan) ||
        (s == ItemKind::Table && n == ItemKind::Table)) {
        std::swap(printBox_[i], printBox_[i + delta]);
        printSelection_ = i + delta;
    } else if (s == ItemKind::SituationPlan) {
        move(SituationWord(), n == ItemKind::Table ? tableCount : 1);
    } else if (s == ItemKind::Table) {
        move(TableWord(), n == ItemKind::SituationPlan ? situationCount : 1);
    } else {
        // An item outside the two groups passes its full name as the prefix. The single-line item
        // above three tables moves down by 3 and lands below them all.
        move(selected, n == ItemKind::SituationPlan ? situationCount : n == ItemKind::Table ? tableCount : 1);
    }
    // Only the order has changed, so the group counts still hold.
    ApplyResetRule();
}

// Moves the items that start with the prefix up by the distance, working from the top. Each one
// lands above the places still to be visited, so none is skipped or moved twice. For P1, P2, T1,
// T2 and distance 2, T1 goes from 2 to 0 and T2 from 3 to 1, and the selection ends on T1 at 0.
void PrintOrderDlg::MoveBlockUp(const std::wstring& prefix, std::int32_t distance) {
    std::int32_t first = -1;
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(printBox_.size()); ++i) {
        if (!platform::StartsWith(printBox_[i], prefix)) {
            continue;
        }
        std::wstring item = std::move(printBox_[i]);
        printBox_.erase(printBox_.begin() + i);
        // A block with less room above it than the distance stops at the top.
        const std::int32_t target = std::max(0, i - distance);
        printBox_.insert(printBox_.begin() + target, std::move(item));
        if (first < 0) {
            first = target;
        } else if (target <= first) {
            // `first` follows the item moved first; one inserted at or before it pushes it down a
            // place.
            ++first;
        }
    }
    if (first >= 0) {
        printSelection_ = first;
    }
}

// The mirror of MoveBlockUp, working from the bottom so that moved items land below the places
// still to be visited. For P1, P2, T1, T2, T3 and distance 3, P2 goes from 1 to 4, then P1 from 0
// to 3, and the selection ends on P2 at 4.
void PrintOrderDlg::MoveBlockDown(const std::wstring& prefix, std::int32_t distance) {
    std::int32_t last = -1;
    for (std::int32_t i = static_cast<std::int32_t>(printBox_.size()) - 1; i >= 0; --i) {
        if (!platform::StartsWith(printBox_[i], prefix)) {
            continue;
        }
        std::wstring item = std::move(printBox_[i]);
        printBox_.erase(printBox_.begin() + i);
        // Taking out an item above the tracked one moves that one up a place: in the example
        // `last` drops from 4 to 3, and inserting P1 at 3 brings it back to 4.
        if (last > i) {
            --last;
        }
        // The size is read after the erase, so the largest target is the end of the shortened
        // list.
        const std::int32_t target = std::min(static_cast<std::int32_t>(printBox_.size()), i + distance);
        printBox_.insert(printBox_.begin() + target, std::move(item));
        if (last < 0) {
            last = target;
        } else if (target <= last) {
            ++last;
        }
    }
    if (last >= 0) {
        printSelection_ = last;
    }
}

void PrintOrderDlg::OnOK() {
    printList = printBox_;
    doNotPrintList = doNotPrintBox_;
    ProjectData data;
    // Both texts are written together, so that a page moved between the lists does not stay in its
    // old one.
    data.SetPrintOrder(StoredText(printList));
    data.SetDoNotPrintList(StoredText(doNotPrintList));
}

std::wstring PrintOrderDlg::Text(Control control) const {
    auto it = texts_.find(control);
    return it == texts_.end() ? std::wstring() : it->second;
}

bool PrintOrderDlg::IsEnabled(Control control) const {
    auto it = enabled_.find(control);
    // No entry means enabled, whereas in IsChecked no entry means unchecked.
    return it == enabled_.end() || it->second;
}

bool PrintOrderDlg::IsChecked(Control control) const {
    auto it = checked_.find(control);
    return it != checked_.end() && it->second;
}
