/*
 * Checks how the frame handles requests to rename a page and to calibrate a plan, through the
 * messages it shows and the calls it makes on the view. A rename request is one string, old name
 * and new name parted by a semicolon, and the handler returns 1 or 0 and may rewrite the string.
 * The recording view can be made to rename the real files, which matters because the frame
 * rebuilds its menus from the folder afterwards. Answers to questions and the dialog's outcome are
 * scripted through the fixture's ui before a handler or command runs.
 */
#include "app/CMainFrame.h"

#include "app/CommandIds.h"
#include "pages/CalibrateDlg.h"
#include "platform/Text.h"

#include "app/FrameProjectFixture.h"

#include <algorithm>
#include <functional>

using namespace command_ids;

namespace app_tests {
namespace {

class PageRenamesTest : public FrameProjectTest {
protected:
    // The view renames the files as a real one does, so that the menus built
    // again afterwards hold the new names.
    void RenameFilesAsTheViewDoes() {
        // Runs while the view call is being recorded, when the menus still hold the old names.
        // That is how the old file name can be looked up from the page index.
        view.onCall = [this](const std::wstring& call) {
            auto renamed = [&](const wchar_t* what, const std::wstring& prefix, const std::wstring& oldName) {
                const std::wstring head = std::wstring(L"rename ") + what + L" ";
                // A prefix test: the helper is tried for several kinds on each call and leaves at
                // once unless the call names its own kind.
                if (call.rfind(head, 0) != 0) {
                    return;
                }
                std::wstring newName = call.substr(head.size());
                if (std::wstring(what) == L"situation") {
                    // A situation call ends in the plan's index, so "Kelder_Living 1" is cut at
                    // the last space to leave the name.
                    newName = newName.substr(0, newName.rfind(L' '));
                }
                Rename(prefix + oldName + L".txt", prefix + newName + L".txt");
            };
            // Apart from situation plans, the old name is that of the current page of the kind, so
            // a test must set the index before it renames.
            renamed(L"box", L"Verdeelkast_", frame.GetBoxName(frame.GetCurrentPageIndex(1)));
            renamed(L"selv", L"SELV_", frame.GetSelvName(frame.GetCurrentPageIndex(2)));
            renamed(L"design", L"Ontwerp_", frame.GetDesignName(frame.GetCurrentPageIndex(3)));
            renamed(L"table", L"Table_", frame.GetTableName(frame.GetCurrentPageIndex(7)));
            renamed(L"plan", L"Grondplan_", frame.GetFloorPlanName(frame.GetCurrentPageIndex(4)));
            if (call.rfind(L"rename situation ", 0) == 0) {
                // The index comes from the call itself, because the plan being renamed need not be
                // the current one. The test around it keeps std::stoi away from calls without a
                // number, on which it would throw.
                const std::int32_t index = std::stoi(call.substr(call.rfind(L' ') + 1));
                renamed(L"situation", L"Situatieschema_", frame.GetSituationPlanName(index));
            }
        };
    }

    std::wstring FirstMessage() const { return ui.Messages().empty() ? L"" : ui.Messages().front(); }
    // Counts the questions among everything shown, leaving plain messages out.
    std::size_t Questions() const {
        return static_cast<std::size_t>(
            std::count_if(ui.shown.begin(), ui.shown.end(), [](const auto& shown) { return shown.question; }));
    }
};

// Sorted, the situation plans are Kelder_Bureau 0, Kelder_Keuken 1 and Zolder_Bad 2, which is why
// renaming Keuken reports index 1.
const std::vector<std::wstring> kPages = {
    L"Verdeelkast_A.txt",
    L"Verdeelkast_B.txt",
    L"SELV_Domo.txt",
    L"Ontwerp_Kast.txt",
    L"Table_Vocht.txt",
    L"Grondplan_Kelder.txt",
    L"Grondplan_Zolder.txt",
    L"Situatieschema_Kelder_Keuken.txt",
    L"Situatieschema_Kelder_Bureau.txt",
    L"Situatieschema_Zolder_Bad.txt",
};

TEST_F(PageRenamesTest, ThePagesOfEachKindTakeTheirNewNameOrAreRefused) {
    using Handler = std::function<std::int32_t(CMainFrame&, std::wstring&)>;
    // Wraps the handlers in one signature so that a single table can run them; the one for plans
    // takes an extra leading argument.
    const Handler box = [](CMainFrame& f, std::wstring& r) { return f.OnRenameBoxPage(r); };
    const Handler selv = [](CMainFrame& f, std::wstring& r) { return f.OnRenameSelvPage(r); };
    const Handler design = [](CMainFrame& f, std::wstring& r) { return f.OnRenameDesignPage(r); };
    const Handler table = [](CMainFrame& f, std::wstring& r) { return f.OnRenameTablePage(r); };
    const Handler plan = [](CMainFrame& f, std::wstring& r) { return f.OnRenamePlanPage(1, r); };
    // The longest name allowed. One more letter makes 51 and is refused, so the limit itself is
    // included.
    const std::wstring fifty(50, L'x');
    // An empty requestAfter means that the string is not compared. In the move calls for boxes,
    // home-automation pages, designs and tables, the new place comes before the old: box A renamed
    // to C sorts after B, so it goes from 0 to 1 and gives "move box 1 0".
    struct Case {
        const char* what;
        Handler handler;
        std::wstring request;
        bool yes;
        std::int32_t result;
        std::wstring requestAfter;
        std::wstring message; // the start of the one message shown, or empty
        std::vector<std::wstring> calls;
    } cases[] = {
        {"a box", box, L"A;C", true, 1, L"A;C", L"", {L"save", L"rename box C", L"move box 1 0"}},
        {"a box name in use", box, L"A;B", true, 0, L"A", L"Deze naam is al gebruikt.", {}},
        {"in use whatever its case", box, L"A;b", true, 0, L"A", L"Deze naam is al gebruikt.", {}},
        {"an empty box name", box, L"A;", true, 0, L"A", L"De naam mag niet leeg zijn.", {}},
        {"a box name of 51", box, L"A;" + fifty + L"y", true, 0, L"A", L"Een naam mag maximaal 50", {}},
        {"a box name of 50",
         box,
         L"A;" + fifty,
         true,
         1,
         L"A;" + fifty,
         L"",
         {L"save", L"rename box " + fifty, L"move box 1 0"}},
        {"a path in a box name", box, L"A;../Evil", true, 0, L"A", L"Dit symbool is niet toegelaten.", {}},
        {"a box not confirmed", box, L"A;C", false, 0, L"A", L"", {}},
        {"a home-automation page",
         selv,
         L"Domo;Huis",
         true,
         1,
         L"Domo;Huis",
         L"",
         {L"save", L"rename selv Huis", L"move selv 0 0"}},
        {"a home-automation page refused", selv, L"Domo;", true, 0, L"Domo", L"De naam mag niet leeg zijn.", {}},
        {"a design",
         design,
         L"Kast;Rek",
         true,
         1,
         L"Kast;Rek",
         L"",
         {L"save", L"rename design Rek", L"move design 0 0"}},
        {"a design named true", design, L"Kast;true", true, 0, L"Kast;true", L"De waarde mag niet \"true\"", {}},
        {"a table, renamed without saving first",
         table,
         L"Vocht;Droog",
         true,
         1,
         L"Vocht;Droog",
         L"",
         {L"rename table Droog", L"move table 0 0"}},
        {"a table name with a separator",
         table,
         L"Vocht;a\\b",
         true,
         0,
         L"Vocht",
         L"Dit symbool is niet toegelaten.",
         {}},
        {"a path in a floor-plan name", plan, L"Zolder;..", true, 0, L"Zolder", L"Dit symbool is niet toegelaten.", {}},
        {"a path in a situation-plan name",
         plan,
         L"Kelder_Keuken;Kelder_a/b",
         true,
         0,
         L"Kelder_Keuken",
         L"Dit symbool is niet toegelaten.",
         {}},
        {"a situation plan onto another floor plan",
         plan,
         L"Kelder_Keuken;Zolder_Keuken",
         true,
         0,
         L"",
         L"Het grondplan waarop een situatieschema gebaseerd is",
         {}},
        {"a second _", plan, L"Kelder_Keuken;Kelder_Keuken_2", true, 0, L"", L"Het teken _ mag niet", {}},
        {"no _", plan, L"Kelder_Keuken;Keuken", true, 0, L"", L"De naam van een situatieschema moet een _", {}},
        {"a situation plan in use", plan, L"Kelder_Keuken;Kelder_Bureau", true, 0, L"", L"Deze naam is al", {}},
        {"an empty own name", plan, L"Kelder_Keuken;Kelder_", true, 0, L"", L"De naam mag niet leeg", {}},
        {"a situation plan",
         plan,
         L"Kelder_Keuken;Kelder_Living",
         true,
         1,
         L"",
         L"",
         {L"rename situation Kelder_Living 1", L"move situation 0 1 1 1"}},
        {"a floor plan with a _ would part it from its plans",
         plan,
         L"Zolder;Zol_der",
         true,
         0,
         L"",
         L"Het teken _ mag niet",
         {}},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(Folder());
        OpenVilla(kPages);
        for (std::int32_t kind = 1; kind <= 7; ++kind) {
            // Every kind gets its first page as current, since the file renames above look up the
            // old name by that index.
            frame.SetCurrentPageIndex(kind, 0);
        }
        RenameFilesAsTheViewDoes();
        // Opening the project and setting the indices may have left calls behind, and they must
        // not count for the case.
        view.calls.clear();
        ui.shown.clear();
        // One answer, for the confirmation question. With No the handler must return 0 and leave
        // the view alone.
        ui.answers = {c.yes ? platform::Answer::Yes : platform::Answer::No};
        std::wstring request = c.request;
        EXPECT_EQ(c.handler(frame, request), c.result) << c.what;
        if (!c.requestAfter.empty()) {
            EXPECT_EQ(request, c.requestAfter) << c.what;
        }
        // A refusal shows exactly one message and a success none. This count is what proves the
        // silence, because an empty expected text matches any message in the prefix test below.
        EXPECT_EQ(ui.Messages().size(), c.message.empty() ? 0u : 1u) << c.what;
        EXPECT_EQ(FirstMessage().rfind(c.message, 0), 0u) << c.what << ": " << platform::ToUtf8(FirstMessage());
        EXPECT_EQ(view.calls, c.calls) << c.what;
    }
}

TEST_F(PageRenamesTest, AFloorPlansSituationPlansFollowItsNewName) {
    OpenVilla(kPages);
    frame.SetCurrentPageIndex(4, 0);
    RenameFilesAsTheViewDoes();
    ui.answers = {platform::Answer::Yes};
    // Two situation plans, Kelder_Bureau and Kelder_Keuken, carry the floor plan's name before the
    // _ and must change with it, or they would lose their floor plan. Zolder_Bad stays as it is.
    std::wstring request = L"Kelder;Souterrain";
    EXPECT_EQ(frame.OnRenamePlanPage(1, request), 1);
    EXPECT_EQ(Questions(), 1u) << "the plans that follow ask nothing";
    EXPECT_EQ(Items(ID_PAGINAS_GRONDPLAN),
              (std::vector<std::wstring>{L"1067 Souterrain image 28", L"1068 Zolder image 28"}));
    EXPECT_EQ(Items(ID_PAGINAS_SITUATIESCHEMA),
              (std::vector<std::wstring>{L"1093 Souterrain_Bureau", L"1094 Souterrain_Keuken", L"1095 Zolder_Bad"}));
    // Souterrain still sorts before Zolder, so the current index does not move.
    EXPECT_EQ(frame.GetCurrentPageIndex(4), 0);

    // A view whose renames do not take still ends the follow-up.
    view.onCall = nullptr;
    view.calls.clear();
    ui.answers = {platform::Answer::Yes};
    request = L"Souterrain;Kelder";
    EXPECT_EQ(frame.OnRenamePlanPage(1, request), 1);
    EXPECT_LE(std::count_if(view.calls.begin(), view.calls.end(),
                            [](const std::wstring& call) { return call.rfind(L"rename situation", 0) == 0; }),
              3);
}

TEST_F(PageRenamesTest, ACalibrationStoresTheScaleAndRescalesWhenItChanged) {
    // A width is divided by 13 and a height by 7: 26 gives scale 2, and a height of 7 gives 1. The
    // calibrate call carries old scale over new, so 2 to 4 gives 0.5, and it is left out when the
    // scale is unchanged. A scale of -1 means none, and calibrate gets -1 when either side has no
    // scale.
    struct Case {
        const char* what;
        double scale;
        bool yes;
        std::wstring typed; // nothing typed and cancelled: "cancel"
        bool width;
        // What the view answers to the calibration. When the elements do not fit, the new scale
        // has already been set, so the old one is set again and a message follows.
        bool fits;
        // The text the dialog opens with is the current scale as a width, 2 x 13 = 26,0, even in
        // the case where a height is then typed. It is empty when there is no scale.
        std::wstring preset;
        std::vector<std::wstring> calls;
        std::wstring message;
    } cases[] = {
        {"a plan not to scale", -1.0, true, L"26", true, true, L"", {L"scale 2.000000", L"calibrate -1.000000"}},
        {"the same length again", 2.0, true, L"26,0", true, true, L"26,0", {L"scale 2.000000"}},
        {"the height divides by 7", 2.0, true, L"7", false, true, L"26,0", {L"scale 1.000000", L"calibrate 2.000000"}},
        {"elements would fall outside",
         2.0,
         true,
         L"52",
         true,
         false,
         L"26,0",
         {L"scale 4.000000", L"calibrate 0.500000", L"scale 2.000000"},
         L"Deze kalibratie verandering is niet mogelijk"},
        {"an empty field: no scale", 2.0, true, L"", true, true, L"26,0", {L"scale -1.000000", L"calibrate -1.000000"}},
        {"a length of 0 empties the field",
         2.0,
         true,
         L"0,0",
         true,
         true,
         L"26,0",
         {L"scale -1.000000", L"calibrate -1.000000"}},
        {"a length below 1 is refused by the dialog",
         2.0,
         true,
         L"0,5",
         true,
         true,
         L"26,0",
         {},
         L"De waarde moet groter dan of gelijk zijn aan 1."},
        {"a negative length too", 2.0, true, L"-13", true, true, L"26,0", {}, L"De waarde moet groter"},
        {"a length rounded to 0.1",
         -1.0,
         true,
         L" 13.04 ",
         true,
         true,
         L"",
         {L"scale 1.000000", L"calibrate -1.000000"}},
        {"a length that is no number changes nothing", 2.0, true, L"nan", true, true, L"26,0", {}},
        {"nor one too large for a number", 2.0, true, L"1e308", true, true, L"26,0", {}},
        {"cancelled", 2.0, true, L"cancel", true, true, L"26,0", {}},
        {"not confirmed: no dialog", 2.0, false, L"26", true, true, L"", {}},
    };
    for (const Case& c : cases) {
        // The scale is set afresh for each case, because a calibration that succeeds changes it in
        // the view.
        view.scale = c.scale;
        view.calibrationFits = c.fits;
        view.calls.clear();
        ui.shown.clear();
        ui.answers = {c.yes ? platform::Answer::Yes : platform::Answer::No};
        // Filled in by the dialog script. It stays empty when the question is answered with No,
        // which shows that the dialog was never opened.
        std::wstring preset;
        // Plays the user in the dialog. It holds references to this case's locals, so it must not
        // be called after the case; the next one replaces it under the same form name.
        ui.dialogs[CalibrateDlg::kFormName] = [&](platform::DialogForm& form) {
            // A cast to a reference throws if another form was opened under this name, so a wrong
            // dialog cannot pass unnoticed.
            auto& dialog = dynamic_cast<CalibrateDlg&>(form);
            preset = dialog.GetInitialText();
            // A refused OK keeps the dialog open; the user then cancels.
            if (c.typed == L"cancel" || !dialog.OnClickedOk(c.typed, c.width)) {
                return platform::DialogResult::Cancel;
            }
            return platform::DialogResult::Ok;
        };
        frame.OnCommand(ID_CALIBRATELENGTH);
        EXPECT_EQ(preset, c.preset) << c.what;
        EXPECT_EQ(view.calls, c.calls) << c.what;
        EXPECT_EQ(FirstMessage().rfind(c.message, 0), 0u) << c.what;
    }
}

} // namespace
} // namespace app_tests
