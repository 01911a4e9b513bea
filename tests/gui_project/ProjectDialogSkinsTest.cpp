// Opens the windows of the administrative information, installation data and
// choose-one dialogs under the X display and closes them again.
#include "project/ProjectTestFixture.h"
#include "project/gui/CAddInfoDlgSkin.h"
#include "project/gui/InstallationDataDlgSkin.h"
#include "settings/gui/SelectDlgSkin.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/init.h>

namespace {

// Opens the administrative, installation data and choose-one dialogs and checks their results and
// what their forms hold afterwards. A global gtest environment starts wxWidgets once and stores
// the outcome in the flag behind WxReady; the fixture reads it and skips its tests when there is
// no usable display. Tests that show a dialog queue its closing first, as the show call blocks
// until the dialog ends. The flag is a function-local static, so it exists whenever it is first
// asked for, whatever the order of static initialisation.
bool& WxReady() {
    static bool ready = false;
    return ready;
}

// SetUp runs once before the first test and TearDown once after the last. TearDown undoes the
// start only if it succeeded, so a run without a display has nothing to clean up.
class WxEnvironment : public testing::Environment {
public:
    void SetUp() override {
        // Returns before the toolkit is touched, leaving the flag false. One of the two variables
        // is enough, for X11 or for Wayland.
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
            return;
        }
        // Static storage keeps the argument array valid for as long as the toolkit runs.
        static int argc = 1;
        static char name[] = "gui_project_tests";
        static char* argv[] = {name, nullptr};
        wxApp::SetInstance(new wxApp());
        WxReady() = wxEntryStart(argc, argv) && wxTheApp->CallOnInit();
    }
    void TearDown() override {
        if (WxReady()) {
            wxTheApp->OnExit();
            wxEntryCleanup();
        }
    }
};

// The environment is registered during static initialisation, before the tests are run. gtest
// takes ownership of it, so it must not be deleted here.
[[maybe_unused]] testing::Environment* const kWx = testing::AddGlobalTestEnvironment(new WxEnvironment);

// Ends the modal dialog that is open once the event loop runs, as Cancel would.
void CancelWhenShown() {
    // Must be called before the show call, which blocks. EndModal is called directly, so no click
    // on Cancel goes through the form.
    wxTheApp->CallAfter([] {
        for (wxWindow* window : wxTopLevelWindows) {
            if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal()) {
                dialog->EndModal(wxID_CANCEL);
            }
        }
    });
}

class ProjectDialogSkins : public testing::Test {
protected:
    void SetUp() override {
        if (!WxReady()) {
            // A skip in SetUp keeps the test body from running, so the tests need no display check
            // of their own.
            GTEST_SKIP() << "no X display";
        }
    }
    OpenProjectFixture project;
};

} // namespace

TEST_F(ProjectDialogSkins, AdministrativeInformationOpensAndCloses) {
    CAddInfoDlg form;
    AdminDataRecord record;
    record.projectName = L"Woning";
    record.backupLocation = L"/srv/backup";
    form.SetRecord(record);
    CancelWhenShown();
    EXPECT_EQ(ShowCAddInfoDlg(form, nullptr), platform::DialogResult::Cancel);
    EXPECT_FALSE(form.NameEditable());
}

TEST_F(ProjectDialogSkins, AdministrativeInformationStandsWhollyOnASmallScreen) {
    // A screen 900 pixels high less a panel leaves a work area of some 850;
    // the dialog and its frame stay well inside, OK row included.
    CAddInfoDlg form;
    form.SetRecord(AdminDataRecord{});
    CAddInfoDlgSkin skin(form, nullptr);
    // The skin is built but not shown. With 48 pixels added, a height of 802 just passes and 803
    // fails.
    EXPECT_LE(skin.GetSize().GetHeight() + 48, 850);
    const wxWindow* ok = skin.FindWindow(wxID_OK);
    ASSERT_NE(ok, nullptr);
    // GetRect is relative to the parent of the button, so the comparison with the client height of
    // the dialog holds for a button placed directly in it.
    EXPECT_LE(ok->GetRect().GetBottom(), skin.GetClientSize().GetHeight());
}

TEST_F(ProjectDialogSkins, InstallationDataOpensAndCloses) {
    InstallationDataDlg form;
    InstallationDataRecord record;
    // The fields are semicolon-separated lists that run in step: the first building has levels -1
    // to 2, the second 0 to 0.
    record[InstallationDataRecord::kBuildings] = L"Huis;-Garage;";
    record[InstallationDataRecord::kLowest] = L"-1;0;";
    record[InstallationDataRecord::kHighest] = L"2;0;";
    record[InstallationDataRecord::kMeterBoxBuilding] = L"Huis";
    record[InstallationDataRecord::kComments] = L"a;b;;;;";
    form.SetRecord(record);
    CancelWhenShown();
    EXPECT_EQ(ShowInstallationDataDlg(form, nullptr), platform::DialogResult::Cancel);
    // Two buildings are given, yet one is expected in the list.
    EXPECT_EQ(form.ChoiceOf(InstallationDataDlg::kBuildingList).items.size(), 1u);
}

TEST_F(ProjectDialogSkins, ChooseOneOpensAndCloses) {
    SelectDlg form;
    form.AddItem(L"Kring A");
    form.SetMode(L"poort");
    CancelWhenShown();
    EXPECT_EQ(ShowSelectDlg(form, nullptr), platform::DialogResult::Cancel);
    // Cancel must leave no choice, although a single item is shown preselected, as the next test
    // finds.
    EXPECT_EQ(form.ChosenIndex(), -1);
}

TEST_F(ProjectDialogSkins, ChooseOneShowsTheOneChoiceChosenAndOkTakesIt) {
    SelectDlg form;
    form.AddItem(L"Kring A");
    form.SetMode(L"poort");
    // Starts at -2 because GetSelection gives -1 for no selection; a list that was never found can
    // so be told from an empty choice.
    int shownSelection = -2;
    wxTheApp->CallAfter([&shownSelection] {
        for (wxWindow* window : wxTopLevelWindows) {
            auto* dialog = dynamic_cast<wxDialog*>(window);
            if (!dialog || !dialog->IsModal()) {
                continue;
            }
            if (auto* list = dynamic_cast<wxChoice*>(dialog->FindWindow(SelectDlg::kList))) {
                shownSelection = list->GetSelection();
            }
            // Nothing is selected by hand before OK is sent, so the index 0 checked below comes
            // from the preselection.
            wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
            click.SetEventObject(dialog->FindWindow(wxID_OK));
            dialog->FindWindow(wxID_OK)->GetEventHandler()->ProcessEvent(click);
        }
    });
    EXPECT_EQ(ShowSelectDlg(form, nullptr), platform::DialogResult::Ok);
    EXPECT_EQ(shownSelection, 0);
    EXPECT_EQ(form.ChosenText(), L"Kring A");
    EXPECT_EQ(form.ChosenIndex(), 0);
}
