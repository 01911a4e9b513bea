/*
 * Sends the main frame its page commands and checks what reaches the view, which messages appear
 * and which page ends up current. A test opens a project folder of page files, queues the answers
 * that the scripted dialogs will give, calls OnCommand or OnComboChanged, and then reads the
 * view's recorded calls, the shown messages and the frame's page indices. Calls, prompts and
 * queued answers pile up across commands within a test, so they are cleared or assigned anew
 * before a step that counts them. The view double writes and removes real files, which ties the
 * menu indices a test expects to the files present at that moment.
 */
#include "app/CMainFrame.h"

#include "app/CommandIds.h"
#include "common/QuestionDlg.h"
#include "dialogs/SelectNewType.h"
#include "model/CQuorvantelixDraw.h"
#include "pages/OntwerpInputDlg.h"
#include "project/InstallationDataDlg.h"
#include "settings/SelectDlg.h"

#include "app/FrameProjectFixture.h"

#include <algorithm>
#include <deque>

using namespace command_ids;

namespace app_tests {
namespace {

// The folder under which the view double, Exists and the tests that write page contents all meet;
// page files sit directly in it, named by a kind prefix plus the page name.
platform::Path VillaFile(const std::wstring& file) {
    return platform::ProjectsFolder() / "Villa" / platform::ToPath(file);
}

// A view that adds and deletes page files as the real one does, so that the
// frame's menus, built from the folder, follow; every call is recorded.
class PageView : public RecordingView {
public:
    // Must be set before a floor plan is deleted, since DeleteFloorplanPage reads the page's kind
    // from this frame's ribbon. The fixture's constructor sets it.
    CMainFrame* frame = nullptr;
    // When false, Make writes no file and the add methods report failure, as if the page could not
    // be made.
    bool adds = true;
    // The answer of IsProjectSaved. SaveAllPages sets it back to true, so a test that wants
    // unsaved changes a second time has to clear it again.
    bool saved = true;
    // The answer of ApplySymbolSize; false stands for symbols that do not fit at the asked size.
    bool symbolSizeFits = true;
    bool background = false;
    std::vector<std::wstring> blocks; // "label kind" on the current floor plan
    // Box name to the building it stands in. The meter cabinet is looked up here too, under the
    // key "Tellerkast" in every interface language.
    std::map<std::wstring, std::wstring> boxBuildings;
    // Indexed by the place of a circuit list among the circuit lists, not among all items of the
    // tables tab. Places past the end count as lists without circuits.
    std::vector<bool> listsWithCircuits;

    // Records the call before making the file, so a failed add still shows up. Name "Route" with
    // kind 1 and the copy flag records "add plan Route Villa 1 copy" when the project is Villa,
    // and makes Grondplan_KabelTrace_Route.txt.
    bool AddFloorplanPage(const std::wstring& name, const std::wstring& project, std::int32_t kind,
                          bool copied) override {
        calls.push_back(L"add plan " + name + L" " + project + L" " + std::to_wstring(kind) +
                        (copied ? L" copy" : L""));
        // The kind is kept in the file name alone: 0 is a plain floor plan, 1 a cable route, and
        // other values give a block diagram. This is why two plans of different kinds may share a
        // name.
        const wchar_t* prefix = kind == 0   ? L"Grondplan_"
                                : kind == 1 ? L"Grondplan_KabelTrace_"
                                            : L"Grondplan_Blokschema_";
        return Make(prefix + name);
    }
    bool AddSituatieSchemaPage(const std::wstring& name, bool copied, bool temporary) override {
        calls.push_back(L"add situation " + name + (copied ? L" copy" : L"") + (temporary ? L" temp" : L""));
        return Make(L"Situatieschema_" + name);
    }
    bool AddBoxPage(const std::wstring& name, const std::wstring&) override {
        calls.push_back(L"add box " + name);
        return Make(L"Verdeelkast_" + name);
    }
    bool AddSELVPage(const std::wstring& name, const std::wstring&) override {
        calls.push_back(L"add selv " + name);
        return Make(L"SELV_" + name);
    }
    bool AddOntwerpPage(const std::wstring& name, const CabinetLayout& layout) override {
        // The row count is the first text the scripted design dialog passes on, so "2" typed there
        // ends up as the last part of "add design True 2".
        calls.push_back(L"add design " + name + L" " + layout.rowCount);
        return Make(L"Ontwerp_" + name);
    }
    bool AddTablePage(const std::wstring& name, const std::wstring&, std::int32_t state) override {
        calls.push_back(L"add table " + name + L" " + std::to_wstring(state));
        return Make(L"Table_" + name);
    }
    // The index refers to the menu as it stands during the call. The frame therefore has to call
    // this while the page's item is still in the menu, and rebuild the menu afterwards.
    void DeleteFloorplanPage(const std::wstring& name, std::int32_t index) override {
        calls.push_back(L"delete plan " + name + L" " + std::to_wstring(index));
        // The kind of the page from its menu item's picture, as the view knows it from its page.
        const auto& items = frame->Ribbon().Find(ID_PAGINAS_GRONDPLAN)->subItems;
        // An index outside the menu makes at() throw, so a wrong index from the frame fails the
        // test instead of removing some other page's file.
        const std::int32_t image = items.at(static_cast<std::size_t>(index)).stripImage;
        const wchar_t* prefix = image == 28   ? L"Grondplan_"
                                : image == 29 ? L"Grondplan_KabelTrace_"
                                              : L"Grondplan_Blokschema_";
        // A file that is not there is no error for remove(); the tests see a wrong name in the
        // recorded call or in the page count.
        std::filesystem::remove(VillaFile(prefix + name + L".txt"));
    }
    // The file is found by the caption; the index is only recorded, so that tests can check the
    // order and the shifting of places.
    void DeleteSituatieSchemaPage(std::int32_t index, const std::wstring& caption) override {
        calls.push_back(L"delete situation " + std::to_wstring(index) + L" " + caption);
        std::filesystem::remove(VillaFile(L"Situatieschema_" + caption + L".txt"));
    }
    void DeleteBoxPage(const std::wstring& name) override { Delete(L"box", L"Verdeelkast_", name); }
    void DeleteSELVPage(const std::wstring& name) override { Delete(L"selv", L"SELV_", name); }
    void DeleteOntwerpPage(const std::wstring& name) override { Delete(L"design", L"Ontwerp_", name); }
    void DeleteTablePage(const std::wstring& name) override { Delete(L"table", L"Table_", name); }
    bool IsProjectSaved() override { return saved; }
    void SaveAllPages() override {
        calls.push_back(L"save");
        saved = true;
    }
    bool ApplySymbolSize(double fraction) override {
        // Adding 0.5 before the cut to int rounds to the nearest percentage. Without it 0.57 *
        // 100.0, which comes out just under 57, would be recorded as 56.
        calls.push_back(L"symbol size " + std::to_wstring(static_cast<int>(fraction * 100.0 + 0.5)));
        return symbolSizeFits;
    }
    void RefreshPlansFromInstallationData(bool changed) override {
        calls.push_back(changed ? L"refresh changed" : L"refresh");
    }
    void SelectUnconnectedElements(const std::wstring& name) override { calls.push_back(L"loose " + name); }
    // The parts text is replaced but the page names are appended, so what the caller already had
    // in the second string is kept.
    void BuildPartsList(std::wstring& parts, std::wstring& pages, bool include) override {
        parts = L"Stopcontact_1;";
        pages += loosePages;
        calls.push_back(include ? L"parts loose" : L"parts");
    }
    void ExportCircuitList(const std::wstring& name) override { calls.push_back(L"export " + name); }
    bool IsBackgroundShown() override { return background; }
    // A block matches on its whole "label kind" text: "A 1" is box A, "Hoofdgebouw 0" a building.
    // The last argument is ignored, so the blocks count for whichever plan is asked about.
    bool FloorplanHasBlock(const std::wstring& label, std::int32_t kind, std::int32_t) override {
        return std::find(blocks.begin(), blocks.end(), label + L" " + std::to_wstring(kind)) != blocks.end();
    }
    // Looking up an unknown box adds it with an empty building name and returns that, so a box
    // left out of the map counts as standing in no named building.
    std::wstring GetBoxBuilding(const std::wstring& box, bool) override { return boxBuildings[box]; }
    bool HasCircuitsForListItem(std::int32_t position) override {
        return position < static_cast<std::int32_t>(listsWithCircuits.size()) &&
               listsWithCircuits[static_cast<std::size_t>(position)];
    }
    void RunPrintCommand() override { calls.push_back(L"print"); }
    void ShowPrintPreview() override { calls.push_back(L"preview"); }
    void ClearCircuitListTexts(bool clear) override { calls.push_back(clear ? L"clear texts" : L"reset texts"); }
    void ExportLabels() override { calls.push_back(L"labels"); }
    bool ToggleHorizontalVerticalOnly() override {
        calls.push_back(L"horizontal vertical");
        return true;
    }
    void ToggleBackground() override { calls.push_back(L"background"); }
    // Page names, each ended by a semicolon, handed out by BuildPartsList. A page may occur more
    // than once, as in "A;Domo;A;".
    std::wstring loosePages;

private:
    // Writes a one-letter page file, replacing the contents of one already there. The temporary
    // stream is closed at the end of its statement, so the file is complete on disk before the
    // frame looks at the folder again.
    bool Make(const std::wstring& stem) {
        if (adds) {
            std::ofstream(VillaFile(stem + L".txt")) << "x";
        }
        return adds;
    }
    void Delete(const std::wstring& what, const std::wstring& prefix, const std::wstring& name) {
        calls.push_back(L"delete " + what + L" " + name);
        std::filesystem::remove(VillaFile(prefix + name + L".txt"));
    }
};

// Replaces the dialogs that the page commands open by scripts fed from queues. Each script keeps
// what the dialog showed and takes one answer from the front of its queue; an empty queue means
// Cancel, which is how tests play a user who gives up.
class PageCommandsTest : public FrameProjectTest {
protected:
    PageCommandsTest() {
        // The view needs the frame and the frame needs the view. Both exist by now, because the
        // base class and the members are constructed before this body runs.
        pages.frame = &frame;
        frame.Attach(&skin, &pages);
        // The prompt is stored before the queue is looked at, so prompts also counts questions
        // that were cancelled. The Cancel on an empty queue ends a command that would otherwise
        // keep asking for a better name.
        ui.dialogs["QuestionDlg"] = [this](platform::DialogForm& form) {
            auto& dialog = static_cast<QuestionDlg&>(form);
            prompts.push_back(dialog.GetPrompt());
            if (names.empty()) {
                return platform::DialogResult::Cancel;
            }
            // Copied rather than referenced, since pop_front() destroys the element that front()
            // refers to.
            const std::wstring name = names.front();
            names.pop_front();
            dialog.OnInitDialog();
            return dialog.OnOK(name) ? platform::DialogResult::Ok : platform::DialogResult::Cancel;
        };
        // "Nieuw" ticks the first choice; other texts, in these tests "Kopie", leave it unticked
        // and so ask for a copy. The message is read after OnInitDialog and is kept even when the
        // dialog is then cancelled.
        ui.dialogs["SelectNewType"] = [this](platform::DialogForm& form) {
            auto& dialog = static_cast<SelectNewType&>(form);
            dialog.OnInitDialog();
            newOrCopyTexts.push_back(dialog.Message());
            if (newOrCopy.empty()) {
                return platform::DialogResult::Cancel;
            }
            dialog.SetFirstChecked(newOrCopy.front() == L"Nieuw");
            newOrCopy.pop_front();
            dialog.Result = dialog.OnOk();
            return platform::DialogResult::Ok;
        };
        // The entries are stored before an answer is given, so a test can check what was on offer
        // without choosing anything.
        ui.dialogs["SelectDlg"] = [this](platform::DialogForm& form) {
            auto& dialog = static_cast<SelectDlg&>(form);
            dialog.OnInitDialog();
            offered.push_back(dialog.Entries());
            if (choices.empty()) {
                return platform::DialogResult::Cancel;
            }
            const std::wstring choice = choices.front();
            choices.pop_front();
            const auto& entries = dialog.Entries();
            const auto at = std::find(entries.begin(), entries.end(), choice);
            // A choice that is not among the entries becomes -1, no selection, and OnOkButton
            // decides what that means. With entries Kelder and Zolder, "Zolder" gives 1 and
            // "Garage" gives -1.
            dialog.OnListSelChange(at == entries.end() ? -1 : static_cast<std::int32_t>(at - entries.begin()));
            // "Naar Elementen" ends the loose-element choice with cancel.
            if (toElements) {
                return platform::DialogResult::Cancel;
            }
            return dialog.OnOkButton() ? platform::DialogResult::Ok : platform::DialogResult::Cancel;
        };
        // Each design gets the same three texts; the tests look at the first one, which comes back
        // as the row count.
        ui.dialogs["OntwerpInputDlg"] = [](platform::DialogForm& form) {
            auto& dialog = static_cast<OntwerpInputDlg&>(form);
            return dialog.OnOK({L"2", L"12", L"20"}) ? platform::DialogResult::Ok : platform::DialogResult::Cancel;
        };
    }

    bool Exists(const std::wstring& file) { return std::filesystem::exists(VillaFile(file)); }
    // Keeps the recorded order, so comparing with a list also checks the sequence. The prefix is
    // plain text: "add" finds the added pages of all kinds, and "refresh" also finds "refresh
    // changed".
    std::vector<std::wstring> Calls(const std::wstring& prefix) {
        std::vector<std::wstring> found;
        for (const std::wstring& call : pages.calls) {
            if (call.compare(0, prefix.size(), prefix) == 0) {
                found.push_back(call);
            }
        }
        return found;
    }

    PageView pages;
    // Answers to the name question, used from the front. Names left over from one command would
    // answer the next, so tests assign the whole queue instead of adding to it.
    std::deque<std::wstring> names;
    std::deque<std::wstring> newOrCopy;
    std::deque<std::wstring> choices;
    // When true the list dialog still selects the chosen entry but returns Cancel, the way a user
    // leaves it to go to the loose elements.
    bool toElements = false;
    std::vector<std::wstring> prompts;
    std::vector<std::wstring> newOrCopyTexts;
    // One list per time the choice dialog was opened, so its size tells how often the frame asked
    // and back() what it offered last.
    std::vector<std::vector<std::wstring>> offered;
};

// Counting from 100 keeps the numbers at three digits, so the names sort in number order: a count
// of 20 gives P100 to P119.
std::vector<std::wstring> Numbered(const std::wstring& prefix, int count) {
    std::vector<std::wstring> files;
    for (int i = 0; i < count; ++i) {
        files.push_back(prefix + L"P" + std::to_wstring(100 + i) + L".txt");
    }
    return files;
}

// Takes the first list by value, so it can be extended and returned without touching the caller's
// list.
std::vector<std::wstring> Join(std::vector<std::wstring> a, const std::vector<std::wstring>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

// The limit has to be checked before the name question: the user gets one message and no prompt.
// The file counts sit exactly on each limit, apart from one case that lies above it.
TEST_F(PageCommandsTest, EveryNewPageCommandStopsAtItsLimitAndAbove) {
    // 20 plain plans and 6 cable routes make 26, so neither kind reaches the limit alone. The
    // refusal shows that the kinds are counted together, and the same total stops a block diagram.
    const auto floorPlans = Join(Numbered(L"Grondplan_", 20), Numbered(L"Grondplan_KabelTrace_", 6));
    struct Case {
        std::int32_t command;
        std::vector<std::wstring> files;
        const wchar_t* message;
    };
    const Case cases[] = {
        {ID_ADDFLOORPLAN, floorPlans, L"maximaal 26 grondplannen"},
        {ID_ADDKABELTRACE, floorPlans, L"maximaal 26 grondplannen"},
        {ID_ADDBLOK, floorPlans, L"maximaal 26 grondplannen"},
        // Pages copied in by hand beyond the limit stop the command just the same.
        {ID_ADDFLOORPLAN, Numbered(L"Grondplan_", 30), L"maximaal 26 grondplannen"},
        {ID_NIEUWEPAGINA_SITUATIESCHEMA, Join({L"Grondplan_Kelder.txt"}, Numbered(L"Situatieschema_Kelder_", 50)),
         L"maximaal 50 situatieschema"},
        {ID_NEW_VERDEELKAST, Numbered(L"Verdeelkast_", 15), L"maximaal 15 verdeelkasten"},
        // Home-automation pages share the boxes' message.
        {ID_NEW_SELV, Numbered(L"SELV_", 15), L"maximaal 15 verdeelkasten"},
        {ID_NEW_ONTWERP, Numbered(L"Ontwerp_", 30), L"maximaal 30 ontwerpen"},
        {ID_EXTEFFECTS, Numbered(L"Table_", 15), L"maximaal 15 tabellen"},
    };
    for (const Case& c : cases) {
        // Files of the previous case would count towards this one's limit, so the folder is
        // emptied before the project is set up again.
        std::filesystem::remove_all(Folder());
        OpenVilla(c.files);
        ui.shown.clear();
        prompts.clear();
        names = {L"Nieuw"};
        frame.OnCommand(c.command);
        // An ASSERT, because the next line reads the first message and there may be none.
        ASSERT_EQ(ui.Messages().size(), 1u) << c.command;
        EXPECT_NE(ui.Messages()[0].find(c.message), std::wstring::npos) << c.command;
        EXPECT_TRUE(prompts.empty()) << c.command;
    }
    // Without a building the cable-route and block-diagram commands say so first.
    std::filesystem::remove_all(Folder());
    // The plans are at the limit of 26 as well, so both refusals apply here; the single message
    // about the building shows which check comes first.
    OpenVilla(floorPlans, L"");
    for (std::int32_t command : {ID_ADDKABELTRACE, ID_ADDBLOK}) {
        ui.shown.clear();
        frame.OnCommand(command);
        ASSERT_EQ(ui.Messages().size(), 1u);
        EXPECT_NE(ui.Messages()[0].find(L"minstens 1 gebouw"), std::wstring::npos);
    }
}

// Each case types a few names that must be refused and a last one that must be accepted. Refused
// names are answered with a message and a new question, and one page is added at the end.
TEST_F(PageCommandsTest, TheNameQuestionAsksAgainUntilANameIsAccepted) {
    // 50 characters is the longest name accepted and 51 the shortest refused for its length.
    const std::wstring fifty(50, L'a');
    const std::wstring fiftyOne(51, L'a');
    struct Case {
        std::int32_t command;
        std::vector<std::wstring> typed;
        std::vector<std::wstring> refusals; // the start of each message, in order
        // The one add call expected, with the name exactly as typed.
        std::wstring added;
        std::wstring prompt;
    };
    const Case cases[] = {
        // Only the page file of the kind counts, without regard to case: a floor
        // plan may be named like a cable-route plan.
        {ID_ADDFLOORPLAN,
         {L"kelder", fiftyOne, L"Route"},
         {L"Deze naam", L"Een naam"},
         L"add plan Route Villa 0",
         L"Gelieve een unieke naam voor het nieuwe diagram in te vullen."},
        {ID_ADDKABELTRACE,
         {L"ROUTE", fifty},
         {L"Deze naam"},
         L"add plan " + fifty + L" Villa 1 copy",
         L"Gelieve een unieke naam voor het nieuwe diagram in te vullen."},
        {ID_NEW_VERDEELKAST,
         {L"a", fiftyOne, L"B"},
         {L"Deze naam", L"Een naam"},
         L"add box B",
         L"Gelieve een unieke naam voor de nieuwe verdeelkast in te vullen."},
        {ID_NEW_SELV,
         {L"Domo", fifty},
         {L"Deze naam"},
         L"add selv " + fifty,
         L"Gelieve een unieke naam voor de nieuwe verdeelkast in te vullen."},
        {ID_NEW_ONTWERP,
         {L"Kast", fiftyOne, L"true", L"True"},
         {L"Deze naam", L"Een naam", L""},
         L"add design True 2",
         L"Gelieve een unieke naam voor het nieuwe diagram in te vullen."},
        {ID_EXTEFFECTS,
         {L"Invloed", L"Buiten"},
         {L"Deze naam"},
         L"add table Buiten 0",
         L"Gelieve een unieke naam voor de nieuwe uitwendige invloedsfactoren tabel in te vullen."},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(Folder());
        OpenVilla({L"Grondplan_Kelder.txt", L"Grondplan_KabelTrace_Route.txt", L"Verdeelkast_A.txt", L"SELV_Domo.txt",
                   L"Ontwerp_Kast.txt", L"Table_Invloed.txt"});
        ui.shown.clear();
        pages.calls.clear();
        prompts.clear();
        names = std::deque<std::wstring>(c.typed.begin(), c.typed.end());
        // Answers the commands that ask for a new page or a copy. The assignment drops an answer
        // that the previous case did not use.
        newOrCopy = {L"Nieuw"};
        frame.OnCommand(c.command);
        const std::vector<std::wstring> messages = ui.Messages();
        // Equal sizes are also what makes the index into the expected refusals valid in the loop
        // below.
        ASSERT_EQ(messages.size(), c.refusals.size()) << c.command;
        for (std::size_t i = 0; i < messages.size(); ++i) {
            // Only the start of the message is compared. An empty expected text matches whatever
            // was said, so for the design name "true" the case checks just that a message came,
            // while "True" is then accepted.
            EXPECT_EQ(messages[i].compare(0, c.refusals[i].size(), c.refusals[i]), 0) << c.command << " " << i;
        }
        // One prompt for each typed name: every refusal asked again, and the accepted name ended
        // the questions.
        EXPECT_EQ(prompts.size(), c.typed.size()) << c.command;
        EXPECT_EQ(prompts.front(), c.prompt) << c.command;
        EXPECT_EQ(Calls(L"add"), std::vector<std::wstring>{c.added}) << c.command;
    }
}

// After an add the frame has to look up where the new page landed in the rebuilt menu, since
// sorting may put it before or between the old ones.
TEST_F(PageCommandsTest, ANewPageIsMadeCurrentAndShown) {
    OpenVilla({L"Grondplan_Kelder.txt", L"Grondplan_Zolder.txt", L"Situatieschema_Zolder_Slaap.txt",
               L"Verdeelkast_A.txt", L"Verdeelkast_C.txt"});
    pages.zoom = 80;
    // Tabs are known by number, here and in GetCurrentPageIndex: 1 boxes, 2 home automation, 4
    // floor plans, 5 situation plans, 6 diagram sheets and 7 tables followed by the circuit lists.
    skin.active = 1;
    names = {L"B"};
    frame.OnCommand(ID_NEW_VERDEELKAST);
    // The box lies at its menu place, between A and C.
    EXPECT_EQ(frame.GetCurrentPageIndex(1), 1);
    EXPECT_EQ(Calls(L"move"), std::vector<std::wstring>{L"move box 1 -1"});
    EXPECT_EQ(BoxText(1, ID_ZOOM), L"80%");

    skin.active = 5;
    // A value to recognise in the format box of the situation tab once the new plan is shown.
    ProjectData().SetFormat(85);
    names = {L"Bad"};
    // The chosen floor plan becomes the first part of the page name: Kelder and Bad give
    // Kelder_Bad, which sorts before Zolder_Slaap and so gets index 0.
    choices = {L"Kelder"};
    newOrCopy = {L"Nieuw"};
    // The calls of the box made above would otherwise turn up among the add and move calls checked
    // next.
    pages.calls.clear();
    frame.OnCommand(ID_NIEUWEPAGINA_SITUATIESCHEMA);
    EXPECT_EQ(Calls(L"add"), std::vector<std::wstring>{L"add situation Kelder_Bad"});
    EXPECT_EQ(frame.GetCurrentPageIndex(5), 0);
    EXPECT_EQ(Calls(L"move"), std::vector<std::wstring>{L"move situation 0 0 -1 1"});
    EXPECT_EQ(BoxText(5, ID_FORMAT), L"85%");
    // The floor plans were offered, not the cable routes.
    EXPECT_EQ(offered.back(), (std::vector<std::wstring>{L"Kelder", L"Zolder"}));
}

// A copy is taken from the page file on disk, so changes that are still in memory have to be saved
// first or the copy would miss them.
TEST_F(PageCommandsTest, ACopyWithUnsavedChangesIsSavedOrAskedFirst) {
    OpenVilla({L"Grondplan_Kelder.txt", L"Situatieschema_Kelder_Hal.txt"});
    // Autosave off and No: nothing is made.
    pages.saved = false;
    names = {L"Gang"};
    newOrCopy = {L"Kopie"};
    ui.answers = {platform::Answer::No};
    frame.OnCommand(ID_NIEUWEPAGINA_SITUATIESCHEMA);
    EXPECT_TRUE(Calls(L"add").empty());
    EXPECT_TRUE(Calls(L"save").empty());

    // Yes saves, the chosen plan's file is copied onto the new one on its floor plan.
    std::ofstream(VillaFile(L"Situatieschema_Kelder_Hal.txt")) << "inhoud";
    // The first attempt used up its answer to this question, so each queue is filled again for the
    // second one.
    newOrCopy = {L"Kopie"};
    choices = {L"Kelder_Hal"};
    names = {L"Gang"};
    ui.answers = {platform::Answer::Yes};
    frame.OnCommand(ID_NIEUWEPAGINA_SITUATIESCHEMA);
    EXPECT_EQ(Calls(L"save").size(), 1u);
    EXPECT_EQ(Calls(L"add"), std::vector<std::wstring>{L"add situation Kelder_Gang copy"});
    // Read back from disk, as the recorded call shows only that a copy was asked for and not the
    // order in which the file was written.
    std::ifstream copied(VillaFile(L"Situatieschema_Kelder_Gang.txt"));
    std::string text;
    copied >> text;
    EXPECT_EQ(text, "x"); // the double made the page file after the copy

    // With automatic saving on, a copy of a floor plan saves without asking.
    Config::Instance()->ToggleAutoSave();
    // The save above set this to true; without unsaved changes there would be nothing to save
    // here.
    pages.saved = false;
    pages.calls.clear();
    ui.shown.clear();
    names = {L"Kopie1"};
    newOrCopy = {L"Kopie"};
    choices = {L"Kelder"};
    frame.OnCommand(ID_ADDFLOORPLAN);
    EXPECT_EQ(Calls(L"save").size(), 1u);
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_EQ(Calls(L"add"), std::vector<std::wstring>{L"add plan Kopie1 Villa 0 copy"});
    EXPECT_EQ(newOrCopyTexts.back(),
              L"Wenst u een nieuw leeg grondplan te maken of te starten met een kopie van een bestaand grondplan?");
}

// A block diagram belongs to one building, so the user picks a building instead of typing a name,
// and each building can have one at most.
TEST_F(PageCommandsTest, ABlockDiagramIsMadeForAChosenBuildingOnly) {
    // The second argument is the building list: names ended by semicolons, with a minus in front
    // of a removed one. A building's place in it, counted from 0, is the number in its page name,
    // so Garage is Gebouw_1.
    OpenVilla({L"Grondplan_Kelder.txt", L"Grondplan_Blokschema_Gebouw_0.txt"}, L"Hoofdgebouw;Garage;-Oud;");
    choices = {L"Garage"};
    frame.OnCommand(ID_ADDBLOK);
    // Buildings with a block diagram or removed are not offered.
    EXPECT_EQ(offered.back(), std::vector<std::wstring>{L"Garage"});
    EXPECT_EQ(Calls(L"add"), std::vector<std::wstring>{L"add plan Gebouw_1 Villa 2"});
    // Kelder is 0 and the two block diagrams follow as 1 and 2.
    EXPECT_EQ(frame.GetCurrentPageIndex(4), 2);
    // The frame shows the building's name in place of its number, while the view and the file go
    // by Gebouw_1.
    EXPECT_EQ(frame.GetFloorPlanName(2), L"Gebouw_Garage");

    // Every building has one: the empty choice makes nothing.
    pages.calls.clear();
    choices = {L"Garage"};
    // Garage is no longer among the entries, so the script selects -1 and no building is chosen.
    frame.OnCommand(ID_ADDBLOK);
    EXPECT_TRUE(offered.back().empty());
    EXPECT_TRUE(Calls(L"add").empty());
}

// Choosing a tab without pages starts making a page. The queues are empty, so each question is
// cancelled, and the user must not be left on an empty tab.
TEST_F(PageCommandsTest, CancellingOnATabWithoutPagesReturnsHome) {
    OpenVilla({});
    for (std::int32_t tab : {1, 2, 3, 4, 5, 7}) {
        skin.activated.clear();
        ChooseTab(tab);
        EXPECT_EQ(skin.active, 0) << tab;
    }
    // With a floor plan, cancelling the floor-plan choice of a new situation plan ends on Home too.
    Touch(L"Grondplan_Kelder.txt");
    // The menus are built from the folder, so a file added by hand is seen only after a rebuild.
    Rebuild();
    ChooseTab(5);
    EXPECT_EQ(offered.back(), std::vector<std::wstring>{L"Kelder"});
    EXPECT_EQ(skin.active, 0);
    // A page that is made keeps its tab.
    names = {L"A"};
    ChooseTab(1);
    EXPECT_EQ(skin.active, 1);
    EXPECT_EQ(frame.GetCurrentPageIndex(1), 0);
}

// The plan kind is asked while there is no floor plan page at all. Once a page of one of the kinds
// exists, here a cable route, the same command goes on without that question.
TEST_F(PageCommandsTest, NewOnTheFloorPlanTabAsksThePlanKindOnlyWithoutFloorPlanPages) {
    OpenVilla({});
    choices = {L"Kabeltracé"};
    names = {L"Route"};
    frame.OnCommand(ID_NIEUWEPAGINA_GRONDPLAN);
    EXPECT_EQ(offered.back(), (std::vector<std::wstring>{L"Grondplan", L"Kabeltracé", L"Blokschema"}));
    // The copy flag is set although no answer to the new-or-copy question was queued: a cable
    // route is added that way without asking.
    EXPECT_EQ(Calls(L"add"), std::vector<std::wstring>{L"add plan Route Villa 1 copy"});
    const std::size_t asked = offered.size();
    // No name is queued this time, so the command ends without a page; the check is only about the
    // number of list choices.
    frame.OnCommand(ID_NIEUWEPAGINA_GRONDPLAN);
    EXPECT_EQ(offered.size(), asked);
}

// Situation plans belong to a floor plan through the first part of their name, so those of Begane
// go with it. They go from the highest index down, because each removal shifts the items after it
// and leaves the lower indices valid.
TEST_F(PageCommandsTest, DeletingAFloorPlanTakesItsSituationPlansLastFirst) {
    OpenVilla({L"Grondplan_Begane.txt", L"Grondplan_Zolder.txt", L"Grondplan_KabelTrace_Zolder.txt",
               L"Situatieschema_Begane_Hal.txt", L"Situatieschema_Begane_Keuken.txt",
               L"Situatieschema_Zolder_Slaap.txt", L"Situatieschema_Begane_Wc.txt"});
    // The menu is sorted by name, not by the order in which the files were listed: Hal 0, Keuken
    // 1, Wc 2 and then Zolder_Slaap 3.
    ASSERT_EQ(frame.GetSituationPlanName(2), L"Begane_Wc");
    // The Zolder plan is the current situation plan; it must stay so after the others go.
    frame.SetCurrentPageIndex(4, 0);
    frame.SetCurrentPageIndex(5, 3);
    ASSERT_EQ(frame.GetSituationPlanName(3), L"Zolder_Slaap");
    // One answer is queued for the whole deletion of four pages.
    ui.answers = {platform::Answer::Yes};
    frame.OnCommand(ID_DELETEFLOORPLAN);
    EXPECT_EQ(Calls(L"delete"),
              (std::vector<std::wstring>{L"delete plan Begane 0", L"delete situation 2 Begane_Wc",
                                         L"delete situation 1 Begane_Keuken", L"delete situation 0 Begane_Hal"}));
    // Three plans before it are gone, so the current plan moves from 3 to 0 while staying the same
    // page.
    EXPECT_EQ(frame.GetCurrentPageIndex(5), 0);
    EXPECT_EQ(frame.GetSituationPlanName(0), L"Zolder_Slaap");
    EXPECT_EQ(frame.GetCurrentPageIndex(4), 0);
    EXPECT_EQ(frame.GetFloorPlanName(0), L"Zolder");

    // A cable-route plan of the same name takes no situation plan with it.
    pages.calls.clear();
    // Both remaining plans are named Zolder: the plain one at 0 and the cable route at 1. The
    // situation plan belongs to the plain one.
    frame.SetCurrentPageIndex(4, 1);
    ui.answers = {platform::Answer::Yes};
    frame.OnCommand(ID_DELETEFLOORPLAN);
    EXPECT_EQ(Calls(L"delete"), std::vector<std::wstring>{L"delete plan Zolder 1"});
    EXPECT_TRUE(Exists(L"Situatieschema_Zolder_Slaap.txt"));
}

// The name shown holds the building's name, but the view finds the file by number, so the frame
// has to hand over Gebouw_1. With the last plan gone the index becomes -1.
TEST_F(PageCommandsTest, DeletingABlockDiagramPassesItsPageName) {
    OpenVilla({L"Grondplan_Blokschema_Gebouw_1.txt"});
    frame.SetCurrentPageIndex(4, 0);
    ASSERT_EQ(frame.GetFloorPlanName(0), L"Gebouw_Garage");
    ui.answers = {platform::Answer::Yes};
    frame.OnCommand(ID_DELETEFLOORPLAN);
    EXPECT_EQ(Calls(L"delete"), std::vector<std::wstring>{L"delete plan Gebouw_1 0"});
    EXPECT_EQ(frame.GetCurrentPageIndex(4), -1);
}

TEST_F(PageCommandsTest, DeletingTheOtherKindsAsksShowsTheFirstOrReturnsHome) {
    OpenVilla({L"SELV_Domo.txt", L"SELV_Garage.txt", L"Table_Buiten.txt", L"Verdeelkast_A.txt"});
    skin.active = 2;
    // Garage, the second of the two pages, so that after its deletion there is a first page left
    // to show.
    frame.SetCurrentPageIndex(2, 1);
    // No changes nothing; the home-automation page asks the box question.
    ui.answers = {platform::Answer::No};
    frame.OnCommand(ID_DELETE_SELV);
    EXPECT_TRUE(Calls(L"delete").empty());
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text.find(L"Bent u zeker dat u de actieve verdeelkast"), 0u);
    EXPECT_NE(ui.shown[0].text.find(L"op.\n\r\n\rLET OP"), std::wstring::npos);
    ui.answers = {platform::Answer::Yes};
    frame.OnCommand(ID_DELETE_SELV);
    EXPECT_EQ(Calls(L"delete"), std::vector<std::wstring>{L"delete selv Garage"});
    EXPECT_EQ(frame.GetCurrentPageIndex(2), 0);
    // The second number is the index of the home-automation page now shown; a box page is given as
    // the first number instead.
    EXPECT_EQ(pages.calls.back(), L"diagram -1 0 -1");

    // While a circuit list is shown the table command deletes nothing.
    skin.active = 7;
    pages.calls.clear();
    // The project has one table, at 0, so index 1 is already a circuit list. Circuit lists have no
    // table file to delete.
    frame.SetCurrentPageIndex(7, 1);
    // Yes is ready, so the empty list of deletions shows that the command itself held back and not
    // that the user refused.
    ui.answers = {platform::Answer::Yes};
    frame.OnCommand(ID_DELETETABLE);
    EXPECT_TRUE(Calls(L"delete").empty());
    // The last table: index -1 and Home.
    frame.SetCurrentPageIndex(7, 0);
    frame.OnCommand(ID_DELETETABLE);
    EXPECT_EQ(Calls(L"delete"), std::vector<std::wstring>{L"delete table Buiten"});
    EXPECT_EQ(frame.GetCurrentPageIndex(7), -1);
    EXPECT_EQ(skin.active, 0);
}

// An entry is checked for range and form first, then compared with the stored value, then
// confirmed by the user, and then tried by the view. If a step fails, the box goes back to the
// stored 70%.
TEST_F(PageCommandsTest, TheFormatBoxAcceptsOnlyWholePercentagesFrom55To100) {
    OpenVilla({L"Situatieschema_Kelder_Hal.txt"});
    skin.active = 5;
    struct Case {
        const wchar_t* entry;
        // Whether the user is asked to confirm. As the answer is Yes, this also tells whether the
        // view is asked to apply the size.
        bool asked;
        bool fits;
        const wchar_t* message; // start of the message, or empty
        const wchar_t* shown;
    };
    // The percent sign may be left out on entry but is always shown. "7O" ends in a letter, and
    // 99999999999 does not fit in 32 bits, so it has to be refused without overflowing into a
    // valid number. "90" passes the range check and the question, but the view finds it does not
    // fit.
    const Case cases[] = {
        {L"55%", true, true, L"", L"55%"},
        {L"100", true, true, L"", L"100%"},
        {L"90", true, false, L"Het is niet mogelijk om Formaat te vergroten tot 90% omdat", L"70%"},
        {L"54", false, true, L"Formaat mag enkel", L"70%"},
        {L"101%", false, true, L"Formaat mag enkel", L"70%"},
        {L"7O", false, true, L"Formaat mag enkel", L"70%"},
        {L"", false, true, L"Formaat mag enkel", L"70%"},
        {L"99999999999", false, true, L"Formaat mag enkel", L"70%"},
        // The stored value asks nothing.
        {L"70%", false, true, L"", L"70%"},
    };
    for (const Case& c : cases) {
        // An accepted entry changes the stored value, so it is set back to 70 to make the cases
        // independent of their order.
        ProjectData().SetFormat(70);
        ui.shown.clear();
        pages.calls.clear();
        pages.symbolSizeFits = c.fits;
        ui.answers = {platform::Answer::Yes};
        frame.OnComboChanged(ID_FORMAT, c.entry);
        const bool asked = !ui.shown.empty() && ui.shown[0].question;
        EXPECT_EQ(asked, c.asked) << c.entry;
        EXPECT_EQ(Calls(L"symbol").size(), c.asked ? 1u : 0u) << c.entry;
        const std::vector<std::wstring> messages = ui.Messages();
        // An empty expected text means that no message may appear.
        if (*c.message) {
            ASSERT_EQ(messages.size(), 1u) << c.entry;
            EXPECT_EQ(messages[0].find(c.message), 0u) << c.entry;
        } else {
            EXPECT_TRUE(messages.empty()) << c.entry;
        }
        EXPECT_EQ(BoxText(5, ID_FORMAT), c.shown) << c.entry;
    }
}

// Unlike the format box, a value that is too low is corrected without a message; a value above the
// largest scale and text that is no number are refused and leave the stored scale alone.
TEST_F(PageCommandsTest, TheDisplayScaleIsRaisedTo50AndHeldToTheLargestScale) {
    OpenVilla({L"Verdeelkast_A.txt"});
    skin.active = 6;
    // The second number is the largest scale allowed: 120 is accepted below and 130 is not.
    frame.OnDiagramScaleRange(100, 120);
    struct Case {
        const wchar_t* entry;
        const wchar_t* message;
        std::int32_t stored;
        bool regenerated;
    };
    // "20%" is stored as 50, and "100" equals the stored scale, so the diagram is not made again
    // for it.
    const Case cases[] = {
        {L"20%", L"", 50, true},
        {L"120", L"", 120, true},
        {L"130", L"Deze bewerking is niet mogelijk", 100, false},
        {L"8a", L"Weergave mag enkel", 100, false},
        {L"", L"Weergave mag enkel", 100, false},
        {L"100", L"", 100, false},
    };
    for (const Case& c : cases) {
        // Puts the scale back to the value that the refusals and the unchanged case are measured
        // against.
        ProjectData().SetEendraadScale(100);
        ui.shown.clear();
        pages.calls.clear();
        frame.OnComboChanged(ID_WEERGAVE, c.entry);
        const std::vector<std::wstring> messages = ui.Messages();
        if (*c.message) {
            ASSERT_EQ(messages.size(), 1u) << c.entry;
            EXPECT_EQ(messages[0].find(c.message), 0u) << c.entry;
            EXPECT_EQ(BoxText(6, ID_WEERGAVE), L"100%") << c.entry;
        } else {
            EXPECT_TRUE(messages.empty()) << c.entry;
        }
        EXPECT_EQ(ProjectData().GetEendraadScale(), c.stored) << c.entry;
        EXPECT_EQ(Calls(L"diagram").size(), c.regenerated ? 1u : 0u) << c.entry;
    }
}

// Switching on asks first and switching off does not. Both the stored setting and the diagram have
// to follow, the latter for box page 0.
TEST_F(PageCommandsTest, NamesWithNumbersAskOnlyWhenSwitchedOn) {
    OpenVilla({L"Verdeelkast_A.txt"});
    frame.SetCurrentPageIndex(1, 0);
    ui.answers = {platform::Answer::No};
    frame.OnCommand(ID_USENUMBERS);
    EXPECT_FALSE(ProjectData().GetNamesWithNumbers());
    ui.answers = {platform::Answer::Yes};
    frame.OnCommand(ID_USENUMBERS);
    EXPECT_TRUE(ProjectData().GetNamesWithNumbers());
    EXPECT_TRUE(frame.GetCommandState(ID_USENUMBERS).checked);
    // Remembered so that the next command can be shown to have added no question.
    const std::size_t questions = ui.shown.size();
    frame.OnCommand(ID_USENUMBERS);
    EXPECT_EQ(ui.shown.size(), questions);
    EXPECT_FALSE(ProjectData().GetNamesWithNumbers());
    EXPECT_EQ(pages.calls.back(), L"diagram 0 -1 -1");
}

// Removing a building in the dialog only marks it with a minus, so the places in the list, and
// with them the numbers in the page names of the other buildings, stay as they are.
TEST_F(PageCommandsTest, TheInstallationDataDropsTheBlockDiagramsOfRemovedBuildings) {
    OpenVilla({L"Grondplan_Kelder.txt", L"Grondplan_KabelTrace_Route.txt", L"Grondplan_Blokschema_Gebouw_0.txt",
               L"Grondplan_Blokschema_Gebouw_1.txt", L"Grondplan_Blokschema_Gebouw_2.txt"},
              L"Hoofdgebouw;Garage;Schuur;");
    // Gebouw_2, the last of the five plans and one of those about to go, so the frame must find
    // another current page.
    frame.SetCurrentPageIndex(4, 4);
    std::wstring edited = L"Hoofdgebouw;-Garage;-Schuur;";
    // The text is captured by reference, so assigning to it later changes what the same script
    // enters the next time.
    ui.dialogs["InstallationDataDlg"] = [&edited](platform::DialogForm& form) {
        auto& dialog = static_cast<InstallationDataDlg&>(form);
        InstallationDataRecord record = dialog.Record();
        record[InstallationDataRecord::kBuildings] = edited;
        dialog.SetRecord(record);
        return platform::DialogResult::Ok;
    };
    ui.answers = {platform::Answer::Yes, platform::Answer::Yes};
    frame.OnCommand(ID_ADDINSTALLATIONDATA);
    // Both deletions name index 3: once Gebouw_1 is gone, Gebouw_2 has moved from 4 to 3. Indices
    // gathered beforehand would point past the end of the menu.
    EXPECT_EQ(Calls(L"delete"), (std::vector<std::wstring>{L"delete plan Gebouw_1 3", L"delete plan Gebouw_2 3"}));
    EXPECT_EQ(frame.GetPageCount(4), 3);
    // Three plans remain, and the current index 4 falls back to the last of them, 2.
    EXPECT_EQ(frame.GetCurrentPageIndex(4), 2);
    // The exact list matters, because the prefix would also find "refresh changed".
    EXPECT_EQ(Calls(L"refresh"), std::vector<std::wstring>{L"refresh"});
    // The save comes last, after the pages and plans have been brought into line with the new
    // data.
    EXPECT_EQ(pages.calls.back(), L"save");

    // The last building removed: every block diagram and every cable-route plan go.
    pages.calls.clear();
    edited = L"-Hoofdgebouw;-Garage;-Schuur;";
    ui.answers = {platform::Answer::Yes, platform::Answer::Yes};
    frame.OnCommand(ID_ADDINSTALLATIONDATA);
    // Cable routes need a building just as block diagrams do. The plain floor plan Kelder does
    // not, and it stays.
    EXPECT_EQ(Calls(L"delete"), (std::vector<std::wstring>{L"delete plan Gebouw_0 2", L"delete plan Route 1"}));
    EXPECT_EQ(frame.GetPageCount(4), 1);
    EXPECT_EQ(frame.GetFloorPlanName(0), L"Kelder");

    // A cancelled dialog changes nothing.
    pages.calls.clear();
    ui.dialogs["InstallationDataDlg"] = [](platform::DialogForm&) { return platform::DialogResult::Cancel; };
    frame.OnCommand(ID_ADDINSTALLATIONDATA);
    EXPECT_TRUE(pages.calls.empty());
}

// Command states are worked out when asked for, from the open project, the current page on each
// tab and answers from the view, so the test changes one of these and asks again.
TEST_F(PageCommandsTest, TheCommandStatesFollowTheProject) {
    // No project: the project commands are off, the check boxes unchecked whatever the settings say.
    Config::Instance()->ToggleAutoSave();
    for (std::int32_t command : {ID_SAVE, ID_SAVEAS, ID_FILE_PRINT, ID_CLOSE, ID_PREVIEWPRINT, ID_PARTLIST,
                                 ID_UPDATEADMINDATA, ID_ADDINSTALLATIONDATA, ID_AUTOSAVE, ID_SAMENSCHAKELT}) {
        EXPECT_FALSE(frame.GetCommandState(command).enabled) << command;
    }
    // The setting was just switched on, and the same query gives checked once a project is open.
    EXPECT_FALSE(frame.GetCommandState(ID_AUTOSAVE).checked);

    OpenVilla({L"Grondplan_Kelder.txt", L"Grondplan_KabelTrace_Route.txt", L"Table_Buiten.txt", L"Verdeelkast_A.txt",
               L"Verdeelkast_B.txt", L"Ontwerp_Kast.txt"});
    EXPECT_TRUE(frame.GetCommandState(ID_SAVE).enabled);
    EXPECT_TRUE(frame.GetCommandState(ID_AUTOSAVE).checked);
    EXPECT_FALSE(frame.GetCommandState(ID_UNDO).enabled);

    // The tables tab: a table, then a circuit list with three row pages.
    frame.SetCurrentPageIndex(7, 0);
    EXPECT_TRUE(frame.GetCommandState(ID_DELETETABLE).enabled);
    EXPECT_FALSE(frame.GetCommandState(ID_POPRINT).enabled);
    // Three row pages, numbered 0 to 2, for the list that is shown next.
    pages.rowPages = 3;
    frame.OnCommand(1638); // the second circuit list: box A's, after the design's
    // The table is 0, the design's list 1 and box A's list 2.
    EXPECT_EQ(frame.GetCurrentPageIndex(7), 2);
    EXPECT_FALSE(frame.GetCommandState(ID_DELETETABLE).enabled);
    EXPECT_TRUE(frame.GetCommandState(ID_POPRINT).enabled);
    EXPECT_FALSE(frame.GetCommandState(ID_POVORIGE).enabled);
    EXPECT_TRUE(frame.GetCommandState(ID_POVOLGENDE).enabled);
    frame.OnCommand(ID_POVOLGENDE);
    frame.OnCommand(ID_POVOLGENDE);
    frame.OnCommand(ID_POVOLGENDE); // beyond the last row page: nothing
    EXPECT_EQ(frame.GetTableRowPage(), 2);
    EXPECT_FALSE(frame.GetCommandState(ID_POVOLGENDE).enabled);
    EXPECT_TRUE(frame.GetCommandState(ID_POVORIGE).enabled);
    // Printing a circuit list exports it under the name of the page it belongs to.
    frame.OnCommand(ID_POPRINT);
    EXPECT_EQ(pages.calls.back(), L"export Verdeelkast_A");
    // The list shown loses its circuits: it is forgotten.
    pages.listsWithCircuits = {true, true, false};
    EXPECT_TRUE(frame.GetCommandState(1638).checked);
    EXPECT_FALSE(frame.GetCommandState(1639).enabled);
    // This changes only the view's answer. The frame can find out when it next asks for the state,
    // which is why that query comes before the check of the current index.
    pages.listsWithCircuits = {true, false};
    EXPECT_FALSE(frame.GetCommandState(1638).enabled);
    EXPECT_EQ(frame.GetCurrentPageIndex(7), -1);

    // Sheets: the first has no previous, the last no next.
    frame.FillSheetMenu({L"Blad 1", L"Blad 2"});
    frame.SetCurrentSheetIndex(0);
    EXPECT_FALSE(frame.GetCommandState(ID_PREVIOUSEENDRAAD).enabled);
    EXPECT_TRUE(frame.GetCommandState(ID_NEXTEENDRAAD).enabled);
    // The second call is made on the last sheet and must leave the index at 1.
    frame.OnCommand(ID_NEXTEENDRAAD);
    frame.OnCommand(ID_NEXTEENDRAAD);
    EXPECT_EQ(frame.GetCurrentPageIndex(6), 1);
    EXPECT_FALSE(frame.GetCommandState(ID_NEXTEENDRAAD).enabled);
    EXPECT_TRUE(frame.GetCommandState(1159).checked);
    EXPECT_FALSE(frame.GetCommandState(1158).checked);

    // The cable-route plan: its building and box blocks.
    frame.SetCurrentPageIndex(4, 1);
    pages.floorPlanKind = 1;
    // The building Hoofdgebouw and box A are on the plan; box B, the meter cabinet and Garage are
    // not.
    pages.blocks = {L"Hoofdgebouw 0", L"A 1"};
    pages.boxBuildings = {{L"A", L"Hoofdgebouw"}, {L"B", L"Hoofdgebouw"}, {L"Tellerkast", L"Garage"}};
    frame.FillBuildingMenu(L"Hoofdgebouw;Garage;");
    EXPECT_TRUE(frame.GetCommandState(ID_ADDGEBOUW).enabled);
    // A building can be placed once. A box can be placed if it is not there yet and the block of
    // its building is, and the meter cabinet, listed after the boxes, follows the same rule.
    EXPECT_FALSE(frame.GetCommandState(1380).enabled);
    EXPECT_TRUE(frame.GetCommandState(1381).enabled);
    EXPECT_FALSE(frame.GetCommandState(1353).enabled); // A is placed
    EXPECT_TRUE(frame.GetCommandState(1354).enabled);  // B's building is there
    EXPECT_FALSE(frame.GetCommandState(1355).enabled); // the meter cabinet's building is not
    pages.blocks.push_back(L"Garage 0");
    EXPECT_TRUE(frame.GetCommandState(1355).enabled);
    EXPECT_TRUE(frame.GetCommandState(1068).checked);
    EXPECT_TRUE(frame.GetCommandState(ID_CALIBRATELENGTH).enabled);
    // On a block diagram there is no length to calibrate and no box to place, so the same queries
    // now give disabled.
    pages.floorPlanKind = 2;
    EXPECT_FALSE(frame.GetCommandState(ID_CALIBRATELENGTH).enabled);
    EXPECT_FALSE(frame.GetCommandState(ID_ADDVERDEELKAST).enabled);

    pages.meterCabinet = true;
    EXPECT_FALSE(frame.GetCommandState(ID_TELLERKAST).enabled);
    EXPECT_FALSE(pages.askedAllPages);
}

// The caption is set when the menu is built, so a later change of language would leave the old
// one. Asking for the item's state brings it up to date.
TEST_F(PageCommandsTest, TheMeterCabinetItemIsShownInTheInterfaceLanguage) {
    OpenVilla({L"Verdeelkast_A.txt"});
    SetLanguage(L"EN");
    frame.RebuildPageMenus(1);
    SetLanguage(L"FR");
    // The meter cabinet comes after the boxes; with box A alone it has the second number, 1354.
    // The same element is looked at before and after the query.
    RibbonElement* item = frame.Ribbon().Find(1354);
    ASSERT_EQ(item->caption, L"Circuit Breaker Box");
    pages.floorPlanKind = 1;
    // The key stays Dutch although the interface is not: the building is looked up by a fixed name
    // and not by the caption.
    pages.boxBuildings = {{L"Tellerkast", L"Garage"}};
    pages.blocks = {L"Garage 0"};
    EXPECT_TRUE(frame.GetCommandState(1354).enabled);
    EXPECT_EQ(item->caption, L"Coffret de Comptage");
}

// If no page has loose elements the parts list opens at once. Otherwise the user first picks from
// those pages, and then either goes on to the list or goes to the chosen page.
TEST_F(PageCommandsTest, ThePartsListOffersThePagesWithLooseElementsFirst) {
    OpenVilla({L"Grondplan_Kelder.txt", L"Situatieschema_Kelder_Hal.txt", L"Verdeelkast_A.txt", L"SELV_Domo.txt"});
    ui.dialogs["PartsListDlg"] = [](platform::DialogForm&) { return platform::DialogResult::Ok; };
    frame.OnCommand(ID_PARTLIST);
    EXPECT_EQ(ui.dialogsShown.back(), "PartsListDlg");

    // A is reported twice but may be offered only once.
    pages.loosePages = L"A;Domo;A;";
    choices = {L"Domo"};
    frame.OnCommand(ID_PARTLIST);
    EXPECT_EQ(offered.back(), (std::vector<std::wstring>{L"A", L"Domo"}));
    EXPECT_EQ(ui.dialogsShown.back(), "PartsListDlg");

    // "Naar Elementen": the chosen page is shown with its loose elements.
    toElements = true;
    choices = {L"Domo"};
    pages.calls.clear();
    frame.OnCommand(ID_PARTLIST);
    // The frame finds the tab from the page name alone: Domo is a home-automation page, so tab 2
    // opens and the other tabs keep their state.
    EXPECT_EQ(skin.active, 2);
    EXPECT_EQ(frame.GetCurrentPageIndex(2), 0);
    EXPECT_EQ(frame.GetCurrentPageIndex(5), -1);
    EXPECT_EQ(pages.calls.back(), L"loose Domo");
}

// Each command has to end in the call listed for it. Commands that depend on a page use the
// circuit list and the second sheet made current here.
TEST_F(PageCommandsTest, TheViewCommandsHandTheViewWhatItNeeds) {
    OpenVilla({L"Ontwerp_Kast.txt", L"Table_Buiten.txt", L"Table_Binnen.txt", L"Verdeelkast_A.txt"});
    // The first circuit list is the design's, after the two tables.
    frame.SetCurrentPageIndex(7, 2);
    frame.FillSheetMenu({L"Blad 1", L"Blad 2"});
    // The second sheet, so that there is a previous one to go to.
    frame.SetCurrentSheetIndex(1);
    struct Case {
        std::int32_t command;
        const wchar_t* call;
    };
    // The order matters at the end: the last command moves to the first sheet, and the check after
    // the loop starts from there.
    const Case cases[] = {
        {ID_FILE_PRINT, L"print"},
        {ID_PREVIEWPRINT, L"preview"},
        {ID_POCLEAR, L"clear texts"},
        {ID_PORESET, L"reset texts"},
        {ID_PRINTLABELS, L"labels"},
        {ID_POPRINT, L"export Ontwerp_Kast"},
        {ID_NOTCONNECTED, L"loose "},
        {ID_SHOWPDF, L"background"},
        {ID_HORVERTLINES, L"horizontal vertical"},
        {ID_KORTSLUITINAMPERE, L"diagram -1 -1 1"},
        {ID_PREVIOUSEENDRAAD, L"sheet 0"},
    };
    for (const Case& c : cases) {
        pages.calls.clear();
        frame.OnCommand(c.command);
        // Stops the test here, since back() on an empty list is undefined.
        ASSERT_FALSE(pages.calls.empty()) << c.command;
        EXPECT_EQ(pages.calls.back(), c.call) << c.command;
    }
    EXPECT_TRUE(ProjectData().GetShortCircuitCurrent());
    // On the first sheet there is no previous one to show.
    pages.calls.clear();
    frame.OnCommand(ID_PREVIOUSEENDRAAD);
    EXPECT_TRUE(pages.calls.empty());
    EXPECT_EQ(frame.GetCurrentPageIndex(6), 0);

    // Undo and redo go to the undo history, and only when it has a step to go to.
    UndoManager::Instance()->RecordChange(std::make_unique<CQuorvantelixDraw>(), L"", false);
    // The change is first recorded and then committed, which gives the history the one step that
    // undo and redo move over.
    UndoManager::Instance()->Commit(true);
    EXPECT_TRUE(frame.GetCommandState(ID_UNDO).enabled);
    frame.OnCommand(ID_UNDO);
    EXPECT_FALSE(frame.GetCommandState(ID_UNDO).enabled);
    EXPECT_TRUE(frame.GetCommandState(ID_REDO).enabled);
    frame.OnCommand(ID_REDO);
    EXPECT_FALSE(frame.GetCommandState(ID_REDO).enabled);

    // Automatic saving is the settings' flag.
    const bool before = Config::Instance()->GetAutoSave();
    frame.OnCommand(ID_AUTOSAVE);
    // Compared with the value read before the command, so the check holds whichever way the
    // setting stood.
    EXPECT_NE(Config::Instance()->GetAutoSave(), before);
    EXPECT_EQ(frame.GetCommandState(ID_AUTOSAVE).checked, !before);
}

// The commands also work without a project, as none is opened here. The pad is toggled through the
// skin, and a skin that cannot make one leads to a message.
TEST_F(PageCommandsTest, ThePositionPadToggleOrTellsItIsMissing) {
    frame.OnCommand(ID_POSITIONFLOORPLAN);
    EXPECT_TRUE(skin.padShown);
    EXPECT_TRUE(frame.GetCommandState(ID_POSITIONFLOORPLAN).checked);
    frame.OnCommand(ID_POSITIONFLOORPLAN);
    EXPECT_FALSE(skin.padShown);
    frame.OnCommand(ID_HORVERTLINES);
    EXPECT_TRUE(frame.GetCommandState(ID_HORVERTLINES).checked);

    // A second frame with its own skin, because the first frame's pad has already been made. The
    // view double is shared, which does no harm as no page is deleted here.
    FakeSkin noPad;
    noPad.padCanBeMade = false;
    TestFrame other;
    other.Attach(&noPad, &pages);
    other.OnCreateClient();
    // Messages from the first frame would otherwise count towards the single one expected.
    ui.shown.clear();
    other.OnCommand(ID_POSITIONFLOORPLAN);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].find(L"Kan de positioneer toolbox niet"), 0u);
}

} // namespace app_tests
