// Opens the print-order, print-preview, parts-list and text windows under the X
// display, works their controls and closes them, to show that the skins lay
// out the controls and forward to the forms.
#include "dialogs/gui/PartsListDlgSkin.h"
#include "dialogs/gui/PrintOrderDlgSkin.h"
#include "dialogs/gui/PrintPreviewSkin.h"
#include "dialogs/gui/SerialOrderDlgSkin.h"
#include "dialogs/gui/TextDlgSkin.h"
#include "dialogs/gui/WxDocumentPrinter.h"
#include "model/CSituatieschemaObject.h"
#include "project/ProjectTestFixture.h"
#include "support/ScriptedUi.h"

#include <cstdlib>
#include <dlfcn.h>
#include <functional>
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/init.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/spinbutt.h>
#include <wx/statbmp.h>
#include <wx/timer.h>

namespace {

// Written by the environment below and read by the fixture to decide whether to skip. As a
// function-local static it is initialised on first use, whatever the order of the file's globals.
bool& WxReady() {
    static bool ready = false;
    return ready;
}

// Starts the toolkit once before the first test and shuts it down after the last. Without a
// display the flag stays false: the fixture's tests are then skipped, while the printer geometry
// test, which does not use the fixture, still runs.
class WxEnvironment : public testing::Environment {
public:
    void SetUp() override {
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
            return;
        }
        static int argc = 1;
        static char name[] = "gui_dialogs_tests";
        static char* argv[] = {name, nullptr};
        wxApp::SetInstance(new wxApp());
        WxReady() = wxEntryStart(argc, argv) && wxTheApp->CallOnInit();
    }
    void TearDown() override {
        // Only a start that succeeded is undone; without a display there is nothing to shut down.
        if (WxReady()) {
            wxTheApp->OnExit();
            wxEntryCleanup();
        }
    }
};

// Registered during static initialisation, so before the tests are run. googletest takes ownership
// of the environment and deletes it, so it must not be deleted here.
[[maybe_unused]] testing::Environment* const kWx = testing::AddGlobalTestEnvironment(new WxEnvironment);

// Returns the first top-level dialog that is in a modal run, or null when there is none. The tests
// open one modal dialog at a time, so the first is the one meant.
wxDialog* OpenModalDialog() {
    for (wxWindow* window : wxTopLevelWindows) {
        if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal()) {
            return dialog;
        }
    }
    return nullptr;
}

// Runs a check once the open dialog has been on screen for a while, and ends
// it with Cancel when the check left it open.
class Later : public wxTimer {
public:
    // ready: what the dialog must have done by itself (a timer of its own, say)
    // before the check looks; polled until it holds, for at most about ten
    // seconds, so a loaded machine cannot make the check look too early.
    explicit Later(std::function<void(wxDialog&)> check, std::function<bool()> ready = {})
        : check_(std::move(check)), ready_(std::move(ready)) {
        // The timer starts on construction, but the modal run that follows blocks the test, so a
        // Later has to be created before the call that shows the dialog. That dialog's event loop
        // then delivers the timer event.
        StartOnce(400);
    }
    void Notify() override {
        // The counter rises only while the condition is unmet: 199 further waits of 50 ms make
        // 9.95 seconds. After that the check runs all the same, so a condition that never holds
        // ends in failed expectations and a closed dialog, not in a hang.
        if (ready_ && !ready_() && ++polls_ < 200) {
            StartOnce(50);
            return;
        }
        if (wxDialog* dialog = OpenModalDialog()) {
            check_(*dialog);
            // A failed ASSERT inside a check returns from the lambda before its closing press.
            // Ending the dialog here keeps the modal call from blocking the test run. The pointer
            // is only compared until the dialog is known to be open still.
            if (OpenModalDialog() == dialog) {
                dialog->EndModal(wxID_CANCEL);
            }
        }
    }

private:
    // The checks capture the test's locals by reference, so a Later must be declared after those
    // locals and must not outlive them.
    std::function<void(wxDialog&)> check_;
    std::function<bool()> ready_;
    int polls_ = 0;
};

// Gives null both when no control has the id and when the control is of another type, so callers
// that dereference the result assert on it first.
template <typename Control> Control* Find(wxDialog& dialog, int id) {
    return dynamic_cast<Control*>(dialog.FindWindow(id));
}

// Sends the button's event directly, without a mouse click. It is handled before this returns, so
// the caller can read the effect on its next line. As a command event it also travels up to the
// dialog when the button itself does not handle it. A failed assertion leaves only this helper;
// the caller goes on.
void Press(wxWindow* control) {
    ASSERT_NE(control, nullptr);
    wxCommandEvent event(wxEVT_BUTTON, control->GetId());
    event.SetEventObject(control);
    control->ProcessWindowEvent(event);
}

// SetSelection changes the list without raising wxEVT_LISTBOX, so the event a user's click would
// cause is sent by hand, with the row as its integer.
void Select(wxListBox* box, int index) {
    ASSERT_NE(box, nullptr);
    box->SetSelection(index);
    wxCommandEvent event(wxEVT_LISTBOX, box->GetId());
    event.SetEventObject(box);
    event.SetInt(index);
    box->ProcessWindowEvent(event);
}

// SetValue raises no wxEVT_CHECKBOX either. The box is flipped first, so that a handler finds the
// new state in the control as well as in the event.
void Toggle(wxCheckBox* box) {
    ASSERT_NE(box, nullptr);
    box->SetValue(!box->GetValue());
    wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
    event.SetEventObject(box);
    event.SetInt(box->GetValue() ? 1 : 0);
    box->ProcessWindowEvent(event);
}

// The project member is constructed before SetUp and destroyed after TearDown, so the project
// fixture surrounds each test, skipped ones included. A skip in SetUp keeps the test body from
// running, but TearDown still runs.
class DialogSkins : public testing::Test {
protected:
    void SetUp() override {
        if (!WxReady()) {
            GTEST_SKIP() << "no X display";
        }
        ProjectData().CreateDefaultFile(project.Folder(), L"");
    }
    void TearDown() override { Config::ReleaseInstance(); }

    OpenProjectFixture project;
};

} // namespace

TEST_F(DialogSkins, PrintOrderListsMoveAndStoreOnOk) {
    using D = PrintOrderDlg;
    PrintOrderDlg form;
    form.SetPages({L"Situatieschema A", L"Eéndraadschema", L"Tabel X", L"Tabel Y"});
    wxString title;
    bool pictureShown = false;
    unsigned excludedShown = 0;
    bool moveDisabledAfter = false;
    wxString firstAfterUp;
    // Runs inside the modal loop started by ShowPrintOrderDlg below. The controls are read while
    // the dialog is open and the findings copied to locals, which the expectations look at after
    // it has closed.
    Later later([&](wxDialog& dialog) {
        title = dialog.GetTitle();
        for (wxWindow* child : dialog.GetChildren()) {
            if (auto* picture = dynamic_cast<wxStaticBitmap*>(child)) {
                pictureShown = picture->GetBitmap().IsOk();
            }
        }
        auto* print = Find<wxListBox>(dialog, D::kPrintListBox);
        // Row 2 is "Tabel X". Moving it out leaves "Situatieschema A", "Eéndraadschema" and "Tabel
        // Y", so the second selection of row 2 picks "Tabel Y", and the press up brings that to
        // row 1.
        Select(print, 2);
        Press(dialog.FindWindow(D::kMoveButton));
        excludedShown = Find<wxListBox>(dialog, D::kDoNotPrintListBox)->GetCount();
        moveDisabledAfter = !dialog.FindWindow(D::kMoveButton)->IsEnabled();
        // The remaining table up over the single-line item: the group moves by one.
        Select(print, 2);
        auto* upDown = Find<wxSpinButton>(dialog, D::kUpDown);
        ASSERT_NE(upDown, nullptr);
        wxSpinEvent up(wxEVT_SPIN_UP, upDown->GetId());
        up.SetEventObject(upDown);
        upDown->ProcessWindowEvent(up);
        firstAfterUp = print->GetString(1);
        Press(dialog.FindWindow(wxID_OK));
    });
    EXPECT_EQ(ShowPrintOrderDlg(form, nullptr), platform::DialogResult::Ok);
    EXPECT_EQ(title, "Print Volgorde");
    EXPECT_TRUE(pictureShown);
    EXPECT_EQ(excludedShown, 1u);
    EXPECT_TRUE(moveDisabledAfter);
    EXPECT_EQ(firstAfterUp, "Tabel Y");
    EXPECT_EQ(form.printList, (std::vector<std::wstring>{L"Situatieschema A", L"Tabel Y", L"Eéndraadschema"}));
    // The project globals are reset before the list is read, so the excluded table has to come
    // from what OK stored and not from what the dialog left in memory. The stored form ends each
    // name with a semicolon.
    ResetProjectGlobals();
    EXPECT_EQ(ProjectData().GetDoNotPrintList(), L"Tabel X;");
}

TEST_F(DialogSkins, PrintOrderArrowsMoveOneStepForEveryPressOfTheToolkitsArrows) {
    // The toolkit's own arrow press, which changes the arrows' value and
    // reports the change, as a click on them does.
    using SpinFunction = void (*)(void* spinButton, int direction, double increment);
    // Looked up by name at run time, so the test does not need to link against GTK itself. Under
    // another toolkit the symbol is absent and the test is skipped.
    const auto spin = reinterpret_cast<SpinFunction>(dlsym(RTLD_DEFAULT, "gtk_spin_button_spin"));
    if (spin == nullptr) {
        GTEST_SKIP() << "not the GTK toolkit";
    }
    constexpr int kForward = 0; // the upper arrow
    constexpr int kBackward = 1;
    PrintOrderDlg form;
    form.SetPages({L"Situatieschema A", L"Eéndraadschema", L"Tabel X", L"Tabel Y"});
    PrintOrderDlgSkin skin(form, nullptr);
    Select(skin.PrintListBox(), 3);
    // Within this test the name hides the Press function above.
    struct Press {
        const char* name;
        int direction;
        std::vector<std::wstring> print;
    };
    // The presses build on each other: each expected list starts from the order the previous press
    // left, so the rows cannot be reordered or run singly. "Tabel Y", selected at row 3, goes to
    // row 2, then to row 1 with its group, and back to row 2.
    const Press presses[] = {
        {"a table up under a table swaps the two",
         kForward,
         {L"Situatieschema A", L"Eéndraadschema", L"Tabel Y", L"Tabel X"}},
        {"the next press up moves the table group over the single-line item",
         kForward,
         {L"Situatieschema A", L"Tabel Y", L"Tabel X", L"Eéndraadschema"}},
        {"a press down swaps the tables back",
         kBackward,
         {L"Situatieschema A", L"Tabel X", L"Tabel Y", L"Eéndraadschema"}},
    };
    for (const Press& press : presses) {
        spin(skin.UpDown()->GetHandle(), press.direction, 1.0);
        EXPECT_EQ(form.PrintListBox(), press.print) << press.name;
        // The selection has to follow the moved table. The form's index and the control's selected
        // text must name the same row, or the next press would move another item.
        EXPECT_EQ(skin.PrintListBox()->GetString(form.PrintSelection()), skin.PrintListBox()->GetStringSelection())
            << press.name;
    }
}

TEST_F(DialogSkins, EveryTextFitsItsControlAndTheArrowsStayInsideTheirGroupInEveryLanguage) {
    using D = PrintOrderDlg;
    // Buttons and check boxes at least as wide as their texts need, and every
    // control inside the dialog.
    auto expectFits = [](wxDialog& dialog, const std::string& name) {
        // Child rectangles are relative to the dialog's client area, so the area they must lie in
        // starts at 0,0.
        const wxRect client(dialog.GetClientSize());
        for (wxWindow* child : dialog.GetChildren()) {
            const std::string label = name + " " + child->GetLabel().utf8_string();
            // The best size is what the control needs for its label in the current font; a
            // narrower button or check box would cut the text off. Other controls are checked for
            // their position only.
            if (dynamic_cast<wxButton*>(child) || dynamic_cast<wxCheckBox*>(child)) {
                EXPECT_GE(child->GetSize().x, child->GetBestSize().x) << label;
            }
            EXPECT_TRUE(client.Contains(child->GetRect())) << label;
        }
    };
    platform::Bitmap page(2100, 1000, platform::kWhite);
    for (const std::wstring language : {L"NL", L"FR", L"EN"}) {
        // Set before the forms and skins of this pass are created, so that they are built in the
        // language under test.
        Config::Instance()->SetLanguage(language);
        const std::string code = language == L"NL" ? "NL" : language == L"FR" ? "FR" : "EN";
        PrintOrderDlg order;
        order.SetPages({L"Situatieschema A", L"Tabel X"});
        PrintOrderDlgSkin orderSkin(order, nullptr);
        expectFits(orderSkin, "print order " + code);
        EXPECT_TRUE(orderSkin.FindWindow(D::kPrintGroup)->GetRect().Contains(orderSkin.UpDown()->GetRect())) << code;

        // The longest component names of the parts list, the French one of a
        // meter cabinet with its load-breaking switch among them, fit their column.
        PartsListDlg parts;
        const std::wstring meterCabinet = L"Coffret de Comptage avec interrupteur-sectionneur";
        // Entries end with a semicolon; the component name stands before the first underscore and
        // the count after the last. Here that gives the long name, specification 4P and count 1.
        parts.SetPartsList(meterCabinet + L"_4P_1;BLANK;Prise_Monophas\u00E9_12;");
        PartsListDlgSkin partsSkin(parts, nullptr);
        expectFits(partsSkin, "parts list " + code);
        auto* rows = Find<wxListCtrl>(partsSkin, PartsListDlg::kList);
        ASSERT_NE(rows, nullptr);
        int nameWidth = 0;
        rows->GetTextExtent(meterCabinet, &nameWidth, nullptr);
        // The column has to hold the name with 8 pixels to spare, and the next check keeps it from
        // being narrower than its standard width. A long name may therefore widen the column, but
        // a short one must not shrink it.
        EXPECT_GE(rows->GetColumnWidth(0), nameWidth + 8) << "parts list " << code;
        EXPECT_GE(rows->GetColumnWidth(0), PartsListDlg::kComponentColumnWidth) << "parts list " << code;

        PrintPreview preview;
        preview.SetPages({&page}, PrintPreview::kConfirmPrint);
        PrintPreviewSkin previewSkin(preview, nullptr);
        expectFits(previewSkin, "preview " + code);

        TextDlg text;
        text.SetTexts(L"", TextDlg::kCircuitDescriptionMode, L"");
        TextDlgSkin textSkin(text, nullptr);
        expectFits(textSkin, "text " + code);
    }
}

TEST_F(DialogSkins, PrintPreviewShowsTheFirstPageAfterItsTimerAndPages) {
    using D = PrintPreview;
    // The form receives the addresses of these bitmaps, so they are declared before it and outlive
    // it.
    platform::Bitmap first(2100, 1000, platform::kBlack);
    platform::Bitmap second(1000, 1000, platform::kBlack);
    PrintPreview form;
    form.SetPages({&first, &second}, D::kConfirmPrint);
    bool pictureMatches = false;
    bool previousDisabled = false;
    bool nextEnabled = false;
    wxColour background;
    wxString closeLabel;
    // Neither value can be a page index, so a check that never ran is not mistaken for one that
    // ended on the first page.
    int pageAfterNext = -1;
    int pageAfterWheel = -1;
    Later later(
        [&](wxDialog& dialog) {
            auto* picture = Find<wxStaticBitmap>(dialog, D::kPicture);
            ASSERT_NE(picture, nullptr);
            const wxBitmap shown = picture->GetBitmap();
            // The picture must have the size of the page as the form prepared it. The lower bound
            // of 100 pixels keeps a tiny placeholder from passing.
            pictureMatches = shown.IsOk() && shown.GetWidth() == form.ShownPage().Width() &&
                             shown.GetHeight() == form.ShownPage().Height() && shown.GetWidth() > 100;
            previousDisabled = !dialog.FindWindow(D::kPreviousButton)->IsEnabled();
            nextEnabled = dialog.FindWindow(D::kNextButton)->IsEnabled();
            background = dialog.GetBackgroundColour();
            closeLabel = dialog.FindWindow(D::kCloseButton)->GetLabel();
            Press(dialog.FindWindow(D::kNextButton));
            pageAfterNext = form.CurrentPage();
            wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
            // A rotation equal to the delta is one notch of the wheel away from the user. It pages
            // back, here from page 1 to page 0.
            wheel.m_wheelRotation = 120;
            wheel.m_wheelDelta = 120;
            wheel.SetEventObject(picture);
            picture->ProcessWindowEvent(wheel);
            pageAfterWheel = form.CurrentPage();
            Press(dialog.FindWindow(D::kPrintButton));
        },
        [&] { return !form.ShownPage().IsEmpty(); });
    // The page appears only after a timer of the dialog has fired, hence the second argument of
    // the Later above, which holds back the check until the form has a page to show.
    EXPECT_EQ(ShowPrintPreview(form, nullptr), platform::DialogResult::Ok);
    EXPECT_EQ(form.Result(), D::kResultPrint);
    EXPECT_TRUE(pictureMatches);
    EXPECT_TRUE(previousDisabled);
    EXPECT_TRUE(nextEnabled);
    EXPECT_EQ(background, wxColour(188, 220, 252));
    EXPECT_EQ(closeLabel, "Annuleren");
    EXPECT_EQ(pageAfterNext, 1);
    EXPECT_EQ(pageAfterWheel, 0);

    // Closed by its window's close box: cancelled.
    PrintPreview closed;
    closed.SetPages({&first}, D::kAsRendered);
    Later closeBox([](wxDialog& dialog) { dialog.Close(); });
    EXPECT_EQ(ShowPrintPreview(closed, nullptr), platform::DialogResult::Cancel);
    EXPECT_EQ(closed.Result(), D::kResultCancel);
}

TEST_F(DialogSkins, PartsListShowsItsRowsAndRebuildsThemFromTheView) {
    using D = PartsListDlg;
    // Answers the form's request for a new list. The two answers differ in length, so the row
    // count shows which flag was passed: 1 gives four entries, any other value only one.
    class PartsView : public platform::ViewMessages {
    public:
        std::int32_t OnBuildPartsListText(std::int32_t includeLoose, std::wstring& partsList) override {
            partsList = includeLoose == 1 ? L"Lamp_LED_4;BLANK;Schakelaar_1;Stopcontact_2;" : L"Lamp_LED_3;";
            return 0;
        }
    } view;
    platform::ScopedReceiver<platform::ViewMessages> receiver(&view);
    PartsListDlg form;
    // Makes four rows: the title row, the cable, the blank line and the lamp. In the cable entry
    // the parts between name and count become the specification, with the underscore shown as a
    // space: "XVB 3G2,5".
    form.SetPartsList(L"Kabel_XVB_3G2,5_3;BLANK;Lamp_2;");
    int rows = 0;
    int columns = 0;
    int firstWidth = 0;
    int secondWidth = 0;
    wxString specification;
    bool titleBoldUnderlined = false;
    bool rowPlain = false;
    int rowsWithStray = 0;
    Later later([&](wxDialog& dialog) {
        auto* list = Find<wxListCtrl>(dialog, D::kList);
        ASSERT_NE(list, nullptr);
        rows = list->GetItemCount();
        columns = list->GetColumnCount();
        firstWidth = list->GetColumnWidth(0);
        secondWidth = list->GetColumnWidth(1);
        specification = list->GetItemText(1, 2);
        const wxFont title = list->GetItemFont(0);
        titleBoldUnderlined = title.IsOk() && title.GetWeight() == wxFONTWEIGHT_BOLD && title.GetUnderlined();
        const wxFont row = list->GetItemFont(1);
        // A row without a font of its own reports an invalid one and is drawn in the list's font,
        // which counts as plain here.
        rowPlain = !row.IsOk() || !row.GetUnderlined();
        Toggle(Find<wxCheckBox>(dialog, D::kIncludeStrayCheck));
        rowsWithStray = list->GetItemCount();
        Press(dialog.FindWindow(D::kDoneButton));
    });
    EXPECT_EQ(ShowPartsListDlg(form, nullptr), platform::DialogResult::Ok);
    EXPECT_EQ(rows, 4);
    EXPECT_EQ(columns, 3);
    EXPECT_EQ(firstWidth, D::kComponentColumnWidth);
    EXPECT_EQ(secondWidth, D::kCountColumnWidth);
    EXPECT_EQ(specification, "XVB 3G2,5");
    EXPECT_TRUE(titleBoldUnderlined);
    EXPECT_TRUE(rowPlain);
    // The title row plus the four entries the view returns when loose parts are included.
    EXPECT_EQ(rowsWithStray, 5);
    EXPECT_TRUE(form.IsIncludeStrayChecked());
}

TEST_F(DialogSkins, TextDialogFiltersTypingWithoutASecondEditAndEndsWithOk) {
    using D = TextDlg;
    // Supplies the text that the reset button puts into the field.
    class DescriptionView : public platform::ViewMessages {
    public:
        void OnBuildConnectedElementsText(std::wstring& designation) override { designation = L"Lamp 1, Lamp 2"; }
    } view;
    platform::ScopedReceiver<platform::ViewMessages> receiver(&view);
    testing_support::ScriptedUi ui;
    // Two favourites, each ended by a semicolon, which become the two items of the combo box.
    Config::Instance()->SetFavoriteTexts(L"Keuken;Garage;");
    TextDlg form;
    form.SetTexts(L"Verlichting", D::kCircuitDescriptionMode, L"Kast A:Q3");
    wxString title;
    unsigned items = 0;
    bool resetShown = false;
    wxString afterRefused;
    long caret = -1;
    std::size_t messagesAfterRefused = 0;
    bool resetDisabledAfterReset = false;
    wxString afterReset;
    Later later([&](wxDialog& dialog) {
        title = dialog.GetTitle();
        auto* field = Find<wxComboBox>(dialog, D::kTextCombo);
        ASSERT_NE(field, nullptr);
        items = field->GetCount();
        resetShown = dialog.FindWindow(D::kResetButton)->IsShown();
        // SetValue raises the edit as typing does; the skin's revert must not raise another.
        field->SetValue("Verlichting;");
        // The change is handled within SetValue, so the refused semicolon is already gone here.
        // The caret is expected at 11, the length of "Verlichting", so that typing goes on at the
        // end. A revert that raised another edit could show up as a second message.
        afterRefused = field->GetValue();
        caret = field->GetInsertionPoint();
        messagesAfterRefused = ui.Messages().size();
        Press(dialog.FindWindow(D::kResetButton));
        afterReset = field->GetValue();
        resetDisabledAfterReset = !dialog.FindWindow(D::kResetButton)->IsEnabled();
        // OK trims the spaces at both ends but keeps the colon and the inner space, which gives
        // "Gang: kast".
        field->SetValue("  Gang: kast  ");
        Press(dialog.FindWindow(wxID_OK));
    });
    EXPECT_EQ(ShowTextDlg(form, nullptr), platform::DialogResult::Ok);
    EXPECT_EQ(title, "Tekst");
    EXPECT_EQ(items, 2u);
    EXPECT_TRUE(resetShown);
    EXPECT_EQ(afterRefused, "Verlichting");
    EXPECT_EQ(caret, 11);
    EXPECT_EQ(messagesAfterRefused, 1u);
    EXPECT_EQ(afterReset, "Lamp 1, Lamp 2");
    EXPECT_TRUE(resetDisabledAfterReset);
    EXPECT_EQ(form.m_text, L"Gang: kast");

    // Escape or the close box: cancelled, and the modal run gives 2.
    ui.dialogs.clear();
    TextDlg cancelled;
    Later closeBox([](wxDialog& dialog) { dialog.Close(); });
    EXPECT_EQ(ShowTextDlg(cancelled, nullptr), platform::DialogResult::Cancel);
}

// Needs no printer and no display, as the conversion takes plain numbers.
TEST(WxDocumentPrinter, ThePrintersPixelsBecomeLayoutUnits) {
    // A 300-dpi printer on A4 with margins of 30 and 40 pixels.
    const PrintPageGeometry paper = WxDocumentPrinter::PaperInLayoutUnits(300, 300, 2420, 3428, -30, -40, 2480, 3508);
    // Each length is doubled, as from 300 to 600 units per inch: 2480 becomes 4960. The offsets go
    // in negative and come out positive, -30 as 60. The input is consistent, since 30 + 2420 + 30
    // is 2480.
    EXPECT_EQ(paper.physicalWidth, 4960);
    EXPECT_EQ(paper.physicalHeight, 7016);
    EXPECT_EQ(paper.printableWidth, 4840);
    EXPECT_EQ(paper.printableHeight, 6856);
    EXPECT_EQ(paper.physicalOffsetX, 60);
    EXPECT_EQ(paper.physicalOffsetY, 80);
}

TEST_F(DialogSkins, SerialOrderHasItsControlsNoCloseBoxAndClosesOnlyWithOk) {
    using D = SerialOrderDlg;
    // Declared before the form, which is given its address, so that it outlives the form. Its
    // circuit name is what the dialog shows as its title.
    CSituatieschemaObject element;
    element.SetKindId(406, false, false);
    element.SetCircuitName(L"A:3", false);
    element.SetConnectionChain({&element});
    platform::Bitmap textBitmap(10, 10);
    platform::DeviceContext textDC(textBitmap);
    D form;
    form.CreatePreviewSurface(textDC);
    form.SetElement(&element);
    wxString title;
    int controls = 0;
    // Starts at the value the test rejects, so a check that never ran cannot pass as a dialog
    // without a close box.
    bool closeBox = true;
    bool openAfterKeys = false;
    wxSize preview;
    Later later([&](wxDialog& dialog) {
        title = dialog.GetTitle();
        closeBox = dialog.HasFlag(wxCLOSE_BOX) || dialog.HasFlag(wxSYSTEM_MENU);
        for (int id : {1428, 1429, 1431, 1432, 1433, 1434, 1436, 1437, 1438, 1439, 1440, 1441, 1442, 1443, 1444, 1445,
                       1455, 1456}) {
            // Counts the ids that have a control; with 18 ids in the list, a total of 18 means
            // that none is missing.
            controls += dialog.FindWindow(id) != nullptr ? 1 : 0;
        }
        preview = dialog.FindWindow(D::kPreview)->GetSize();
        // Return and Escape normally end a dialog. Both are sent before the state is read, so one
        // look is enough to show that neither closed it.
        for (int key : {WXK_RETURN, WXK_ESCAPE}) {
            wxKeyEvent event(wxEVT_CHAR_HOOK);
            event.m_keyCode = key;
            event.SetEventObject(&dialog);
            dialog.ProcessWindowEvent(event);
        }
        openAfterKeys = OpenModalDialog() == &dialog;
        wxCommandEvent ok(wxEVT_BUTTON, D::kOkButton);
        ok.SetEventObject(dialog.FindWindow(D::kOkButton));
        dialog.FindWindow(D::kOkButton)->ProcessWindowEvent(ok);
    });
    EXPECT_EQ(ShowSerialOrderDlg(form, nullptr), platform::DialogResult::Ok);
    EXPECT_EQ(title, "A:3");
    EXPECT_EQ(controls, 18);
    EXPECT_FALSE(closeBox);
    EXPECT_TRUE(openAfterKeys);
    // At least, not exactly: the control may be larger than the drawing area, for a border for
    // instance, but must not cut it off.
    EXPECT_GE(preview.x, D::kDisplayWidth);
    EXPECT_GE(preview.y, D::kDisplayHeight);
}
