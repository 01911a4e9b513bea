#pragma once

// The print-order dialog: before the project is printed as one document, the
// user chooses which pages are printed and in which order, and whether the
// cover page, the legend and the cabinet-design pages are added. The view
// hands it the print items in the user-interface language (SetPages), shows it
// and, after Ok, prints `printList` in order.
//
// A print item is one of four kinds: a situation plan (T(5732), a blank, its
// name) and a table (T(4883), a blank, its name) form groups; the single-line
// item (T(5735)) and the cable-route item (T(6239) "&" T(6242)) stand alone.
// T(n) is string-table triplet n in the user-interface language. Tables and
// the cable-route item may be left out of the print.
//
// The project remembers both lists in ProjectData.log ("Print Order: " and
// "Do Not Print List: "), each item followed by ";", with the leading group
// word of an item and the two single items in Dutch, so that a stored order
// reads the same in every language; a page name is stored as it stands, even
// when it holds a group word. The three check boxes change the program's
// settings at once, and Cancel does not undo them.
//
// This class holds the dialog's behaviour and the state of its controls; the
// skin lays out the controls, forwards every event and shows the state.

#include "platform/UiServices.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class PrintOrderDlg : public platform::DialogForm {
public:
    // The controls, by their resource ids.
    enum Control : std::int32_t {
        kCaption = 0,
        kUpDown = 1327,
        kMoveButton = 1328,
        kOkButton = 1329,
        kPrintListBox = 1330,
        kResetButton = 1331,
        kCancelButton = 1332,
        kDoNotPrintListBox = 1333,
        kPrintGroup = 1334,
        kDoNotPrintGroup = 1335,
        kCoverPageCheck = 1425,
        kLegendCheck = 1426,
        kOntwerpCheck = 1511,
    };
    // The picture at the top left.
    static constexpr std::int32_t kPictureResource = 324;

    // The kinds of print items.
    enum class ItemKind { SituationPlan, SingleLine, Table, CableRoute, Other };

    PrintOrderDlg();
    ~PrintOrderDlg() override;
    std::string FormName() const override { return "PrintOrderDlg"; }

    // Arranges the view's print items (in the view's order) by the project's
    // stored order and do-not-print list. Called once before DoModal.
    void SetPages(const std::vector<std::wstring>& pages);
    // Ok after OK (both lists stored, `printList` holds the order to print);
    // Cancel after "Annuleer", Escape or the close box.
    platform::DialogResult DoModal();

    // The items to print, in order: after SetPages as arranged, after OK the
    // print list box as the user left it.
    std::vector<std::wstring> printList;
    // The excluded items as SetPages found them (the list box holds the state).
    std::vector<std::wstring> doNotPrintList;
    // The items in the order the view passed them.
    std::vector<std::wstring> defaultOrder;
    // The table and situation-plan items in the print list box. They are the
    // distances by which an item or a group jumps over the other group.
    std::int32_t tableCount = 0;
    std::int32_t situationCount = 0;

    // --- events, as the skin forwards them ---
    void OnInitDialog();
    void OnToggleCoverPage();
    void OnToggleLegend();
    void OnToggleOntwerp();
    // -1 moves the selected item (or its group) up, +1 down.
    void OnMoveUpDown(std::int32_t delta);
    // The user selected an item of a list box (-1: none).
    void OnPrintSelChange(std::int32_t index);
    void OnDoNotPrintSelChange(std::int32_t index);
    void OnMoveToOtherList();
    void OnResetAll();
    // Stores both lists; the dialog then ends with Ok.
    void OnOK();

    // Moves every item of the print list box that starts with `prefix` by
    // `distance` places, keeping their order, and selects the first (up) or
    // the last (down) of them at its new place. A group moves by its group
    // word, a single item by its full text.
    void MoveBlockUp(const std::wstring& prefix, std::int32_t distance);
    void MoveBlockDown(const std::wstring& prefix, std::int32_t distance);

    // --- what the controls show ---
    const std::vector<std::wstring>& PrintListBox() const { return printBox_; }
    const std::vector<std::wstring>& DoNotPrintListBox() const { return doNotPrintBox_; }
    // The selected index of a list box, -1 for none.
    std::int32_t PrintSelection() const { return printSelection_; }
    std::int32_t DoNotPrintSelection() const { return doNotPrintSelection_; }
    std::wstring Text(Control control) const;
    bool IsEnabled(Control control) const;
    bool IsChecked(Control control) const;

    // The kind of an item text in the user-interface language.
    static ItemKind KindOf(const std::wstring& item);
    // An item as stored: its leading group word, or the whole single item, in
    // Dutch; and back. Both leave a page name as it stands.
    static std::wstring ToStoredItem(const std::wstring& item);
    static std::wstring FromStoredItem(const std::wstring& stored);

private:
    // The items of a stored text that name a page, in stored order, each once.
    std::vector<std::wstring> ReadStoredItems(std::wstring stored, const std::vector<std::wstring>& pages) const;
    static std::wstring StoredText(const std::vector<std::wstring>& items);
    void RecountGroups(const std::vector<std::wstring>& items);
    void ApplyResetRule();
    void SetMoveTextForPrintList(bool atStart);
    void SetMoveTextForDoNotPrintList();
    void ReadCheckBoxes();
    // Puts an item into a print list where a new item of its kind goes: a
    // situation plan before the first situation plan, the single items at the
    // end, any other item (a table) before the first table; each at the end
    // when its group is empty.
    static void InsertByKind(std::vector<std::wstring>& items, const std::wstring& item);

    std::vector<std::wstring> printBox_;
    std::vector<std::wstring> doNotPrintBox_;
    std::int32_t printSelection_ = -1;
    std::int32_t doNotPrintSelection_ = -1;
    std::map<std::int32_t, std::wstring> texts_;
    std::map<std::int32_t, bool> enabled_;
    std::map<std::int32_t, bool> checked_;
};
