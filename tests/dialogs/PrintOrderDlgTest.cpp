/*
 * Runs the print order dialog through its handlers and checks both page lists, the stored text and
 * the button states after them. A test writes the stored order and exclusions, then SetPages sorts
 * the view's pages into printList and doNotPrintList, and OnInitDialog shows them in the two list
 * boxes. The handlers act on the current selection, so a selection call comes before a move. Moves
 * change the boxes; OnOK brings the result into printList and into ProjectData.log, where a new
 * dialog finds it after the project globals are reset. Page names are built in the current
 * language, so the language is set first.
 */
#include "dialogs/PrintOrderDlg.h"

#include "DialogsFixture.h"
#include "common/LanguageStrings.h"
#include "platform/Cp1252.h"

#include <algorithm>
#include <functional>

using D = PrintOrderDlg;
using Items = std::vector<std::wstring>;

namespace {

// The print items as the view names them in the user-interface language.
std::wstring Situation(const std::wstring& name) {
    // The group word is looked up at the time of the call: names built before a SetLanguage keep
    // the old language's word and no longer suit a dialog opened after it.
    return LoadLanguageString(5732) + L" " + name;
}
std::wstring Table(const std::wstring& name) {
    return LoadLanguageString(4883) + L" " + name;
}
std::wstring SingleLine() {
    return LoadLanguageString(5735);
}
std::wstring CableRoute() {
    // The two words are joined by a bare "&" without blanks, in Dutch "Kabeltracé&Blokschema"; the
    // stored token has to have the same form to match.
    return LoadLanguageString(6239) + L"&" + LoadLanguageString(6242);
}

class PrintOrderDlgTest : public DialogsTest {
protected:
    // Both lists are replaced at once, so nothing of an earlier case remains. The texts go in as
    // given: a case has to write the ';' after its last token itself, or that token does not
    // count.
    void Store(const std::wstring& order, const std::wstring& excluded) {
        ProjectData().SetPrintOrder(order);
        ProjectData().SetDoNotPrintList(excluded);
        // Read back from the file, as at the next print.
        ResetProjectGlobals();
    }
    // The stored line of a key, as bytes of the file.
    std::string StoredLine(const std::string& key) const {
        const std::string file = project.Read("ProjectData.log");
        // The first occurrence of the key counts, and the result holds the key but not the line
        // end. An absent key gives an empty string, so the comparison in the test fails with a
        // readable difference where substr would throw.
        const std::size_t start = file.find(key);
        return start == std::string::npos ? std::string() : file.substr(start, file.find("\r\n", start) - start);
    }
    // The file holds an accented letter such as the é of "Eéndraadschema" as one CP1252 byte, so
    // expected texts are encoded before they are compared with what was read.
    static std::string Bytes(const std::wstring& text) { return platform::EncodeCp1252(text); }

    // The counts always equal the group items of the print list box.
    static void ExpectCountsMatch(const D& dlg, const std::string& step) {
        // The dialog keeps its two counts apart from the box and uses them as the distance a
        // single item jumps over a group. A count that drifts would drop the item inside the
        // group, so this is checked after each step of the moves.
        const auto& box = dlg.PrintListBox();
        auto count = [&box](D::ItemKind kind) {
            return std::count_if(box.begin(), box.end(), [kind](const auto& i) { return D::KindOf(i) == kind; });
        };
        EXPECT_EQ(dlg.tableCount, count(D::ItemKind::Table)) << step;
        EXPECT_EQ(dlg.situationCount, count(D::ItemKind::SituationPlan)) << step;
    }
};

} // namespace

TEST_F(PrintOrderDlgTest, FirstPrintTakesTheViewsOrderWithResetAndMovingOff) {
    const Items pages = {Situation(L"Gelijkvloers"), SingleLine(), Table(L"Verlichting"), CableRoute()};
    D dlg;
    dlg.SetPages(pages);
    EXPECT_EQ(dlg.printList, pages);
    EXPECT_TRUE(dlg.doNotPrintList.empty());
    // defaultOrder is what a reset returns to, and the reset button is off as long as the print
    // list equals it.
    EXPECT_EQ(dlg.defaultOrder, pages);
    EXPECT_EQ(dlg.tableCount, 1);
    EXPECT_EQ(dlg.situationCount, 1);
    dlg.OnInitDialog();
    EXPECT_EQ(dlg.PrintListBox(), pages);
    EXPECT_FALSE(dlg.IsEnabled(D::kResetButton));
    // Nothing is selected yet, so there is nothing to move either way; the button still has its
    // text from the start.
    EXPECT_FALSE(dlg.IsEnabled(D::kMoveButton));
    EXPECT_FALSE(dlg.IsEnabled(D::kUpDown));
    EXPECT_EQ(dlg.Text(D::kMoveButton), L"Naar Niet Print Lijst");
    EXPECT_EQ(dlg.Text(D::kOntwerpCheck), L"Ontwerp");
}

TEST_F(PrintOrderDlgTest, SetPagesArrangesThePagesByTheStoredLists) {
    const std::wstring s1 = Situation(L"Gelijkvloers"), s2 = Situation(L"Verdieping"), sNew = Situation(L"Zolder");
    const std::wstring t1 = Table(L"Verlichting"), t2 = Table(L"Stopcontacten"), tNew = Table(L"Nieuw");
    const std::wstring e = SingleLine(), k = CableRoute();
    struct Case {
        // The expected lists also show how unmatched pages go in, one by one, each new plan at the
        // front of its group. In the case of tokens that must match exactly, neither plan is
        // recognised: s1 goes into an empty list, then s2 goes before it, which gives s2, s1.
        const char* name;
        std::wstring order, excluded;
        Items pages, print, doNotPrint;
    };
    // Traced for the first case: the order names t2, s2 and s1, which come first in that sequence;
    // the exclusions take out k and t1; e is named in neither text and, as a single item, goes to
    // the end: t2, s2, s1, e. The list of excluded pages follows the stored text, so k stands
    // before t1 although the view has them the other way round.
    const Case cases[] = {
        {"stored order and exclusion", L"Tabel Stopcontacten;Situatieschema Verdieping;Situatieschema Gelijkvloers;",
         L"Kabeltracé&Blokschema;Tabel Verlichting;", Items{s1, s2, e, t1, t2, k}, Items{t2, s2, s1, e}, Items{k, t1}},
        {"tokens match exactly or not at all", L"Situatieschema Gelijkvloers ;situatieschema verdieping;Tabel;", L"",
         Items{s1, s2}, Items{s2, s1}, Items{}},
        {"vanished pages leave no trace", L"Tabel Weg;Situatieschema Gelijkvloers;Situatieschema Weg;", L"Tabel Weg;",
         Items{s1}, Items{s1}, Items{}},
        {"new situation plan and table at the front of their groups, single items at the end",
         L"Situatieschema Gelijkvloers;Situatieschema Verdieping;Tabel Verlichting;Tabel Stopcontacten;", L"",
         Items{sNew, s1, s2, tNew, t1, t2, e, k}, Items{sNew, s1, s2, tNew, t1, t2, e, k}, Items{}},
        {"a new page of an empty group goes to the end", L"Eéndraadschema;", L"", Items{e, t1, s1}, Items{e, t1, s1},
         Items{}},
        {"a last token without its ';' is lost", L"Tabel Verlichting;Situatieschema Gelijkvloers", L"", Items{s1, t1},
         Items{t1, s1}, Items{}},
        {"a page named twice is placed once", L"Tabel Verlichting;Situatieschema Gelijkvloers;Tabel Verlichting;",
         L"Kabeltracé&Blokschema;Kabeltracé&Blokschema;", Items{s1, t1, k}, Items{t1, s1}, Items{k}},
        {"with no stored order an excluded page is not printed", L"", L"Tabel Verlichting;Kabeltracé&Blokschema;",
         Items{s1, e, t1, t2, k}, Items{s1, e, t2}, Items{t1, k}},
        {"an excluded page named in the order too is not printed", L"Tabel Verlichting;Situatieschema Gelijkvloers;",
         L"Tabel Verlichting;", Items{s1, t1}, Items{s1}, Items{t1}},
    };
    for (const auto& c : cases) {
        // The texts have to be stored before SetPages, which reads them to arrange the pages. An
        // empty order leaves the pages in the view's sequence, less the excluded ones.
        Store(c.order, c.excluded);
        D dlg;
        dlg.SetPages(c.pages);
        EXPECT_EQ(dlg.printList, c.print) << c.name;
        EXPECT_EQ(dlg.doNotPrintList, c.doNotPrint) << c.name;
        // The default order is the view's complete list, excluded pages included, because a reset
        // also brings those back.
        EXPECT_EQ(dlg.defaultOrder, c.pages) << c.name;
        dlg.OnInitDialog();
        ExpectCountsMatch(dlg, c.name);
        EXPECT_EQ(dlg.DoNotPrintListBox(), c.doNotPrint) << c.name;
    }
}

TEST_F(PrintOrderDlgTest, MovesFollowTheTableOfNeighboursAndKeepTheCounts) {
    const std::wstring s1 = Situation(L"A"), s2 = Situation(L"B"), s3 = Situation(L"C");
    const std::wstring t1 = Table(L"X"), t2 = Table(L"Y");
    const std::wstring e = SingleLine(), k = CableRoute();
    D dlg;
    // Seven pages, so the print list starts with indexes 0 to 6: the plans at 0 to 2, the
    // single-line item at 3, the tables at 4 and 5, the cable route at 6.
    dlg.SetPages({s1, s2, s3, e, t1, t2, k});
    dlg.OnInitDialog();

    enum class List { Print, DoNotPrint };
    // The index to select refers to the list named before it, while the expected selection is that
    // of the print list: it follows a moved item and is -1 once an item has changed lists.
    struct Step {
        const char* name;
        List list;
        std::int32_t select;
        std::function<void(D&)> act;
        Items print, doNotPrint;
        std::int32_t selection;
        bool reset;
    };
    auto up = [](D& d) { d.OnMoveUpDown(-1); };
    auto down = [](D& d) { d.OnMoveUpDown(1); };
    auto move = [](D& d) { d.OnMoveToOtherList(); };
    // The steps share one dialog, and each starts from the lists the one before it left, so a step
    // put in between or taken out changes what the later ones must expect. Distances come from the
    // group counts: in the first step the item at 3 passes three plans and lands at 0; in the
    // second the table at 4 goes up with its whole group past the same three plans and lands at 1.
    const Step steps[] = {
        {"single-line item up over three situation plans",
         List::Print,
         3,
         up,
         Items{e, s1, s2, s3, t1, t2, k},
         {},
         0,
         true},
        {"a table up under a situation plan takes its group above the plans",
         List::Print,
         4,
         up,
         Items{e, t1, t2, s1, s2, s3, k},
         {},
         1,
         true},
        {"a table up under a table swaps the two", List::Print, 2, up, Items{e, t2, t1, s1, s2, s3, k}, {}, 1, true},
        {"a plan up under a table takes its group above the tables",
         List::Print,
         3,
         up,
         Items{e, s1, s2, s3, t2, t1, k},
         {},
         1,
         true},
        {"the first item up does nothing", List::Print, 0, up, Items{e, s1, s2, s3, t2, t1, k}, {}, 0, true},
        {"the last item down does nothing", List::Print, 6, down, Items{e, s1, s2, s3, t2, t1, k}, {}, 6, true},
        {"the cable-route item up over the tables", List::Print, 6, up, Items{e, s1, s2, s3, k, t2, t1}, {}, 4, true},
        {"a plan down over a single item moves its group by one",
         List::Print,
         3,
         down,
         Items{e, k, s1, s2, s3, t2, t1},
         {},
         4,
         true},
        {"a plan up over a single item", List::Print, 2, up, Items{e, s1, s2, s3, k, t2, t1}, {}, 1, true},
        {"a situation plan down under a plan swaps",
         List::Print,
         1,
         down,
         Items{e, s2, s1, s3, k, t2, t1},
         {},
         2,
         true},
        {"a table to the do-not-print list", List::Print, 5, move, Items{e, s2, s1, s3, k, t1}, Items{t2}, -1, true},
        {"the cable-route item to the do-not-print list", List::Print, 4, move, Items{e, s2, s1, s3, t1}, Items{t2, k},
         -1, true},
        {"a plan cannot be left out", List::Print, 1, move, Items{e, s2, s1, s3, t1}, Items{t2, k}, -1, true},
        {"a table back lands at the front of its group", List::DoNotPrint, 0, move, Items{e, s2, s1, s3, t2, t1},
         Items{k}, -1, true},
        {"the cable-route item back goes to the end", List::DoNotPrint, 0, move, Items{e, s2, s1, s3, t2, t1, k},
         Items{}, -1, true},
        {"the single-line item down over the plans",
         List::Print,
         0,
         down,
         Items{s2, s1, s3, e, t2, t1, k},
         {},
         3,
         true},
        {"a plan down over the single-line item goes with its group",
         List::Print,
         2,
         down,
         Items{e, s2, s1, s3, t2, t1, k},
         {},
         3,
         true},
        {"a table down over the cable-route item goes with its group",
         List::Print,
         5,
         down,
         Items{e, s2, s1, s3, k, t2, t1},
         {},
         6,
         true},
    };
    for (const auto& step : steps) {
        // The move handlers take no index, so the selection made here decides which item moves,
        // and for a change of list also the direction.
        if (step.list == List::Print) {
            dlg.OnPrintSelChange(step.select);
        } else {
            dlg.OnDoNotPrintSelChange(step.select);
        }
        step.act(dlg);
        EXPECT_EQ(dlg.PrintListBox(), step.print) << step.name;
        EXPECT_EQ(dlg.DoNotPrintListBox(), step.doNotPrint) << step.name;
        EXPECT_EQ(dlg.PrintSelection(), step.selection) << step.name;
        // None of the steps ends in the view's order, so reset is expected to be on throughout;
        // the way back to off is checked after the loop.
        EXPECT_EQ(dlg.IsEnabled(D::kResetButton), step.reset) << step.name;
        ExpectCountsMatch(dlg, step.name);
    }

    // Reset brings the view's order back; the table count is that of the
    // tables back in the list, so the single-line item jumps over both.
    dlg.OnPrintSelChange(5);
    // The steps end with e, s2, s1, s3, k, t2, t1, so index 5 is a table and one table remains in
    // the print list.
    dlg.OnMoveToOtherList();
    // The count has to be 1 here, otherwise the jump after the reset could not tell a recounted
    // group from a count that never changed.
    ASSERT_EQ(dlg.tableCount, 1);
    dlg.OnResetAll();
    EXPECT_EQ(dlg.PrintListBox(), (Items{s1, s2, s3, e, t1, t2, k}));
    EXPECT_TRUE(dlg.DoNotPrintListBox().empty());
    EXPECT_FALSE(dlg.IsEnabled(D::kResetButton));
    EXPECT_EQ(dlg.PrintSelection(), -1);
    ExpectCountsMatch(dlg, "after reset");
    dlg.OnPrintSelChange(3);
    // The item goes from 3 to 5, past both tables. With the count still at 1 it would land at 4,
    // between them.
    dlg.OnMoveUpDown(1);
    EXPECT_EQ(dlg.PrintListBox(), (Items{s1, s2, s3, t1, t2, e, k}));
    // Moving it back restores the view's order, which turns reset off again.
    dlg.OnMoveUpDown(-1);
    // No new selection was needed for the way back, as the selection had followed the item to 5.
    EXPECT_EQ(dlg.PrintListBox(), dlg.defaultOrder);
    EXPECT_FALSE(dlg.IsEnabled(D::kResetButton));
}

TEST_F(PrintOrderDlgTest, SelectionsSetTheButtonsAndTheMoveTextByLanguage) {
    struct Case {
        std::wstring language;
        // The text set when the dialog opens is kept apart from the one set by a selection,
        // because in French they differ: "À Ne Pas Imprimer Liste" at the start, the same with a
        // plain "A" afterwards.
        std::wstring atStart, toDoNotPrint, toPrint;
    };
    const Case cases[] = {
        {L"NL", L"Naar Niet Print Lijst", L"Naar Niet Print Lijst", L"Naar Print Lijst"},
        {L"FR", L"À Ne Pas Imprimer Liste", L"A Ne Pas Imprimer Liste", L"A Imprimer Liste"},
        {L"EN", L"To Do Not Print List", L"To Do Not Print List", L"To Print List"},
    };
    for (const auto& c : cases) {
        SetLanguage(c.language);
        // One excluded table gives the second list an item to select. The stored group word is
        // Dutch whatever the language, while the pages below carry the words of the language just
        // set.
        Store(L"", L"Tabel Weg;");
        D dlg;
        dlg.SetPages({Situation(L"A"), SingleLine(), Table(L"X"), CableRoute(), Table(L"Weg")});
        dlg.OnInitDialog();
        const char* language = c.language == L"NL" ? "NL" : c.language == L"FR" ? "FR" : "EN";
        EXPECT_EQ(dlg.Text(D::kMoveButton), c.atStart) << language;
        struct Selection {
            std::int32_t index;
            bool move, upDown;
        };
        // The print list holds a plan, the single-line item, a table and the cable route, in that
        // order. The first two can be reordered but not left out, so the move button stays off for
        // them; -1 clears the selection and turns both controls off.
        for (const Selection& s : {Selection{0, false, true}, Selection{1, false, true}, Selection{2, true, true},
                                   Selection{3, true, true}, Selection{-1, false, false}}) {
            dlg.OnPrintSelChange(s.index);
            EXPECT_EQ(dlg.IsEnabled(D::kMoveButton), s.move) << language << " item " << s.index;
            EXPECT_EQ(dlg.IsEnabled(D::kUpDown), s.upDown) << language << " item " << s.index;
            EXPECT_EQ(dlg.Text(D::kMoveButton), c.toDoNotPrint) << language;
        }
        // An item of the print list is selected first, so that the next call has a selection to
        // clear. The two boxes share one move button, whose direction depends on which of them
        // holds the selection.
        dlg.OnPrintSelChange(2);
        dlg.OnDoNotPrintSelChange(0);
        EXPECT_EQ(dlg.PrintSelection(), -1) << language;
        EXPECT_EQ(dlg.DoNotPrintSelection(), 0) << language;
        EXPECT_TRUE(dlg.IsEnabled(D::kMoveButton)) << language;
        // Up and down order the print list, so they are off while an excluded page is selected.
        EXPECT_FALSE(dlg.IsEnabled(D::kUpDown)) << language;
        EXPECT_EQ(dlg.Text(D::kMoveButton), c.toPrint) << language;
        dlg.OnPrintSelChange(0);
        EXPECT_EQ(dlg.DoNotPrintSelection(), -1) << language;
        EXPECT_EQ(dlg.Text(D::kOntwerpCheck), LoadLanguageString(6413)) << language;
    }
    EXPECT_TRUE(project.notices.notices.empty());
}

TEST_F(PrintOrderDlgTest, OkStoresDutchGroupWordsAndPageNamesAsTheyStandInEveryLanguage) {
    for (const std::wstring language : {L"NL", L"FR", L"EN"}) {
        SetLanguage(language);
        // Clears what the previous language's pass stored; otherwise its order would arrange these
        // pages and the indexes below would be wrong.
        Store(L"", L"");
        // Page names that hold the group words of every language.
        const std::wstring tDutch = Table(L"Tabel Keuken"), tFrench = Table(L"Table Garage");
        const std::wstring sDutch = Situation(L"Situatieschema Oud"), sEnglish = Situation(L"Situation Diagram 2");
        const std::wstring e = SingleLine(), k = CableRoute();
        const Items pages = {sDutch, sEnglish, e, tDutch, tFrench, k};
        D dlg;
        dlg.SetPages(pages);
        dlg.OnInitDialog();
        // Traced: index 4 is tFrench, which leaves. tDutch at 3 goes up over the single-line item
        // to 2, then over both plans to 0. That leaves tDutch, sDutch, sEnglish, e, k, so index 4
        // is now the cable route, which leaves too.
        dlg.OnPrintSelChange(4);
        dlg.OnMoveToOtherList();
        dlg.OnPrintSelChange(3);
        dlg.OnMoveUpDown(-1);
        dlg.OnMoveUpDown(-1);
        dlg.OnPrintSelChange(4);
        dlg.OnMoveToOtherList();
        dlg.OnOK();
        const Items printed = {tDutch, sDutch, sEnglish, e};
        EXPECT_EQ(dlg.printList, printed);
        // Just the leading group word is turned into Dutch. In English "Table Tabel Keuken"
        // becomes "Tabel Tabel Keuken", and "Situation Diagram Situation Diagram 2" keeps its page
        // name and becomes "Situatieschema Situation Diagram 2". The last token has its ';' too,
        // since reading loses one without it.
        EXPECT_EQ(StoredLine("Print Order: "),
                  Bytes(L"Print Order: Tabel Tabel Keuken;Situatieschema Situatieschema Oud;"
                        L"Situatieschema Situation Diagram 2;Eéndraadschema;"));
        EXPECT_EQ(StoredLine("Do Not Print List: "),
                  Bytes(L"Do Not Print List: Tabel Table Garage;Kabeltracé&Blokschema;"));

        // Makes the second dialog read the lists from the file again, so this checks the whole way
        // out and back.
        ResetProjectGlobals();
        D reopened;
        reopened.SetPages(pages);
        EXPECT_EQ(reopened.printList, printed);
        EXPECT_EQ(reopened.doNotPrintList, (Items{tFrench, k}));
    }
    // Stored under English, shown in French: the same order with French group words.
    SetLanguage(L"FR");
    // The texts are those of the loop's last pass, so English has to stay last in its list of
    // languages for this part to check what it says.
    ResetProjectGlobals();
    D french;
    french.SetPages({Situation(L"Situatieschema Oud"), Situation(L"Situation Diagram 2"), SingleLine(),
                     Table(L"Tabel Keuken"), Table(L"Table Garage"), CableRoute()});
    EXPECT_EQ(french.printList, (Items{L"Table Tabel Keuken", L"Plan de Position Situatieschema Oud",
                                       L"Plan de Position Situation Diagram 2", L"Schéma Unifilaire"}));
    EXPECT_EQ(french.doNotPrintList, (Items{L"Table Table Garage", L"Tracé des Câbles&Schéma Bloc"}));
}

TEST_F(PrintOrderDlgTest, TextsStoredWithEveryGroupWordTranslatedReadTheSame) {
    // Earlier versions translated every group word of the stored text, page
    // names included: "Table Tables" was stored as "Tabel Tabels".
    SetLanguage(L"EN");
    // Today's form would be "Tabel Tables;", with the page name untouched, so reading has to
    // accept both forms. The expected order shows that the old one was recognised: as a new page
    // the table would go to the end, not to the front.
    Store(L"Tabel Tabels;Situatieschema Situatieschema 1;Eéndraadschema;", L"Kabeltracé&Blokschema;");
    const Items pages = {L"Situation Diagram Situation Diagram 1", L"One-Wire Diagram", L"Table Tables",
                         L"Cable Route&Block Diagram"};
    D dlg;
    dlg.SetPages(pages);
    EXPECT_EQ(dlg.printList, (Items{L"Table Tables", L"Situation Diagram Situation Diagram 1", L"One-Wire Diagram"}));
    EXPECT_EQ(dlg.doNotPrintList, (Items{L"Cable Route&Block Diagram"}));
}

TEST_F(PrintOrderDlgTest, CheckBoxesChangeTheSettingsAtOnceAndCancelKeepsThemAndStoresNothing) {
    Config* config = Config::Instance();
    // The settings are read beforehand and the checks are relative to them, so the test does not
    // depend on their initial values.
    const bool cover = config->GetAddCoverPage();
    const bool legend = config->GetAddLegend();
    const bool ontwerp = config->GetAddOntwerp();
    const std::string before = project.Read("ProjectData.log");
    D dlg;
    dlg.SetPages({Situation(L"A"), Table(L"X")});
    // The function registered under the dialog's name plays the user while DoModal runs. It gets
    // the form being shown, here dlg itself, which is why the cast to D holds.
    ui.dialogs["PrintOrderDlg"] = [](platform::DialogForm& form) {
        auto& d = static_cast<D&>(form);
        d.OnInitDialog();
        d.OnToggleCoverPage();
        d.OnToggleLegend();
        // The second toggle takes the legend back to its initial state, which shows that the
        // handler switches the setting and does not merely turn it on.
        d.OnToggleLegend();
        d.OnToggleOntwerp();
        d.OnPrintSelChange(1);
        d.OnMoveToOtherList();
        return platform::DialogResult::Cancel;
    };
    EXPECT_EQ(dlg.DoModal(), platform::DialogResult::Cancel);
    EXPECT_EQ(dlg.IsChecked(D::kCoverPageCheck), !cover);
    EXPECT_EQ(dlg.IsChecked(D::kLegendCheck), legend);
    EXPECT_EQ(config->GetAddCoverPage(), !cover);
    EXPECT_EQ(config->GetAddLegend(), legend);
    EXPECT_EQ(config->GetAddOntwerp(), !ontwerp);
    // The table was moved out of the list box before the cancel, yet neither the file nor
    // printList shows it: both take over the boxes on OK, whereas the settings changed at the
    // click.
    EXPECT_EQ(project.Read("ProjectData.log"), before);
    EXPECT_EQ(dlg.printList, (Items{Situation(L"A"), Table(L"X")}));
}
