// Every dialog of the program on a laptop's screen of 1280 x 720 under a
// window manager: each one opens within the work area with every button in
// view and asks no minimum size the screen cannot give, Escape answers as
// soon as it is open and so does Enter, which presses the default button from
// every kind of field but a multi-line one. The screen is a private X server;
// this binary runs again on it to open the dialogs.
#include "FrameTestSupport.h"
#include "app/gui/DialogSkins.h"
#include "common/QuestionDlg.h"
#include "common/UseConditionsDlg.h"
#include "dialogs/AboutDlg.h"
#include "dialogs/PartsListDlg.h"
#include "dialogs/PrintOrderDlg.h"
#include "dialogs/PrintPreview.h"
#include "dialogs/SelectNewType.h"
#include "dialogs/SerialOrderDlg.h"
#include "dialogs/TextDlg.h"
#include "favourites/ManageFavoritesDlg.h"
#include "model/CSituatieschemaObject.h"
#include "pages/BackgroundDlg.h"
#include "pages/CalibrateDlg.h"
#include "pages/EditBackgroundDlg.h"
#include "pages/OntwerpData.h"
#include "pages/OntwerpInputDlg.h"
#include "pages/gui/PositionDlgSkin.h"
#include "platform/Bitmap.h"
#include "platform/DeviceContext.h"
#include "platform/gui/ProgramDialog.h"
#include "platform/gui/WxUiServices.h"
#include "project/CAddInfoDlg.h"
#include "project/InstallationDataDlg.h"
#include "project/ProjectTestFixture.h"
#include "settings/CConfigInputDlg.h"
#include "settings/SelectDlg.h"
#include "support/BuildPaths.h"
#include "support/PrivateScreen.h"
#include "support/TestPdf.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <chrono>
#include <dlfcn.h>
#include <functional>
#include <map>
#include <set>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;
using platform::DialogResult;

// The window's place on the screen with the frame the window manager put
// around it, as the toolkit knows it.
wxRect FrameOnScreen(const wxWindow& window) {
    struct Rectangle {
        int x, y, width, height;
    };
    using WindowOf = void* (*)(void*);
    using FrameExtents = void (*)(void*, Rectangle*);
    static const auto windowOf = reinterpret_cast<WindowOf>(dlsym(RTLD_DEFAULT, "gtk_widget_get_window"));
    static const auto extents = reinterpret_cast<FrameExtents>(dlsym(RTLD_DEFAULT, "gdk_window_get_frame_extents"));
    void* gdkWindow = windowOf && window.GetHandle() ? windowOf(window.GetHandle()) : nullptr;
    if (!gdkWindow || !extents) {
        return window.GetScreenRect();
    }
    Rectangle frame{};
    extents(gdkWindow, &frame);
    return {frame.x, frame.y, frame.width, frame.height};
}

wxRect WorkArea(const wxWindow& window) {
    const int index = wxDisplay::GetFromWindow(&window);
    return wxDisplay(index == wxNOT_FOUND ? 0u : static_cast<unsigned>(index)).GetClientArea();
}

using gui_tests::ShownWhole;

void CollectButtons(const wxWindow& parent, std::vector<wxButton*>& buttons) {
    for (wxWindow* child : parent.GetChildren()) {
        if (auto* button = wxDynamicCast(child, wxButton); button && button->IsShown()) {
            buttons.push_back(button);
        }
        CollectButtons(*child, buttons);
    }
}

// The checks of a window on screen: within the work area, its buttons in
// view, no minimum larger than the screen.
void ExpectFitsTheScreen(const wxTopLevelWindow& window, const std::string& name) {
    const wxRect area = WorkArea(window);
    const wxRect frame = FrameOnScreen(window);
    EXPECT_TRUE(area.Contains(frame)) << name << ": the window at " << frame.x << "," << frame.y << " " << frame.width
                                      << "x" << frame.height << " leaves the work area " << area.width << "x"
                                      << area.height;
    const wxSize minimum = window.GetMinSize();
    EXPECT_LE(minimum.GetWidth(), area.GetWidth()) << name << ": the minimum width";
    EXPECT_LE(minimum.GetHeight(), area.GetHeight()) << name << ": the minimum height";
    std::vector<wxButton*> buttons;
    CollectButtons(window, buttons);
    for (const wxButton* button : buttons) {
        EXPECT_TRUE(ShownWhole(*button, window) && area.Contains(button->GetScreenRect()))
            << name << ": the button " << button->GetLabel() << " is out of view";
    }
}

// The control of the dialog that holds the keyboard focus as the toolkit
// sees it: the focused widget may be a part of a control (the button inside a
// drop-down list), of which wxWidgets hears nothing.
wxWindow* FocusedControl(const wxWindow& dialog) {
    using FocusOf = void* (*)(void*);
    using ParentOf = void* (*)(void*);
    static const auto focusOf = reinterpret_cast<FocusOf>(dlsym(RTLD_DEFAULT, "gtk_window_get_focus"));
    static const auto parentOf = reinterpret_cast<ParentOf>(dlsym(RTLD_DEFAULT, "gtk_widget_get_parent"));
    if (!focusOf || !parentOf) {
        return wxWindow::FindFocus();
    }
    std::map<void*, wxWindow*> controls;
    std::function<void(const wxWindow&)> collect = [&](const wxWindow& parent) {
        for (wxWindow* child : parent.GetChildren()) {
            controls[child->GetHandle()] = child;
            collect(*child);
        }
    };
    collect(dialog);
    for (void* widget = focusOf(dialog.GetHandle()); widget != nullptr; widget = parentOf(widget)) {
        if (auto found = controls.find(widget); found != controls.end()) {
            return found->second;
        }
    }
    return nullptr;
}

wxDialog* OpenModalDialog() {
    for (wxWindow* window : wxTopLevelWindows) {
        if (auto* dialog = wxDynamicCast(window, wxDialog); dialog && dialog->IsModal() && dialog->IsShown()) {
            return dialog;
        }
    }
    return nullptr;
}

// Runs a step on the modal dialog the next show opens once it has stood on
// the screen for a while (fitted once more and framed by the window manager),
// then ends it with Cancel if it is still open after a few seconds: a key that
// did not close it cannot hang the test.
class OnOpenDialog : public wxTimer {
public:
    explicit OnOpenDialog(std::function<void(wxDialog&)> step) : step_(std::move(step)) { Start(50); }

    bool Forced() const { return forced_; }
    bool Stepped() const { return stepped_; }

    void Notify() override {
        wxDialog* dialog = OpenModalDialog();
        const auto now = Clock::now();
        if (!dialog) {
            return;
        }
        if (dialog != seen_) {
            seen_ = dialog;
            since_ = now;
        }
        if (!stepped_) {
            const bool framed = dialog->GetSize() != dialog->GetClientSize();
            if (now - since_ < std::chrono::milliseconds(framed ? 700 : 3000)) {
                return;
            }
            stepped_ = true;
            Stop();
            step_(*dialog);
            done_ = Clock::now();
            Start(50);
            return;
        }
        if (now - done_ > std::chrono::seconds(3)) {
            forced_ = true;
            Stop();
            dialog->EndModal(wxID_CANCEL);
        }
    }

private:
    std::function<void(wxDialog&)> step_;
    wxDialog* seen_ = nullptr;
    Clock::time_point since_;
    Clock::time_point done_;
    bool stepped_ = false;
    bool forced_ = false;
};

// A guide whose browser opens nothing.
class QuietGuide : public EditBackgroundDlg {
protected:
    bool OpenInBrowser(const std::string&) override { return true; }
};

// What a key does to a dialog as soon as it is open.
enum class Answer { Closes, StaysOpen };

struct DialogCase {
    std::string form;
    std::function<std::unique_ptr<platform::DialogForm>()> make;
    Answer escape;
    Answer enter;
};

class SmallScreen : public testing::Test {
protected:
    void SetUp() override {
        if (!testing_support::OnPrivateScreen()) {
            GTEST_SKIP() << "runs on the private screen DialogsOnSmallScreen starts";
        }
        ASSERT_TRUE(gui_tests::EnsureToolkit());
        gui_tests::AcceptTermsBefore();
        ProjectData().CreateDefaultFile(project.Folder(), L"");
        platform::SetUi(&services);
        RegisterDialogSkins();
        // The main window the dialogs open over, as large as the screen lets it be.
        frame = new wxFrame(nullptr, wxID_ANY, "Quorvantelix");
        wxTheApp->SetTopWindow(frame);
        frame->Maximize();
        frame->Show();
        WaitForWindowManager();
    }
    void TearDown() override {
        platform::SetUi(nullptr);
        if (frame) {
            frame->Destroy();
            gui_tests::Settle();
        }
        Config::ReleaseInstance();
    }

    // Until the window manager has framed the main window, for a few seconds at most.
    void WaitForWindowManager() {
        const auto deadline = Clock::now() + std::chrono::seconds(5);
        while (frame->GetSize() == frame->GetClientSize() && Clock::now() < deadline) {
            gui_tests::Settle(2);
        }
        gui_tests::Settle();
    }

    // Shows the form's dialog through the services, as the program does;
    // `step` runs on it once it stands on the screen.
    bool Show(platform::DialogForm& form, const std::function<void(wxDialog&)>& step, DialogResult* result = nullptr) {
        OnOpenDialog watcher(step);
        const DialogResult shown = platform::Ui().ShowDialog(form);
        if (result) {
            *result = shown;
        }
        EXPECT_TRUE(watcher.Stepped()) << form.FormName() << ": no dialog came up";
        return !watcher.Forced();
    }

    OpenProjectFixture project;
    platform::gui::WxUiServices services;
    wxFrame* frame = nullptr;
};

// Runs one test of SmallScreen on a private screen of 1280 x 720.
void RunOnSmallScreen(const std::string& test) {
    testing_support::PrivateScreen screen(1280, 720);
    if (!screen.Start()) {
        GTEST_SKIP() << "no X server (Xvfb) could be started";
    }
    std::string output;
    const auto status = screen.RunTests(QV_HELPER_BINARY, "SmallScreen." + test, output, std::chrono::seconds(100));
    ASSERT_TRUE(status) << "the dialogs did not end in time:\n" << output;
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << output;
    EXPECT_NE(output.find("[  PASSED  ] 1 test."), std::string::npos) << output;
    if (!screen.HasWindowManager()) {
        std::printf("no window manager (openbox) on the screen: the dialogs were not framed\n");
    }
}

} // namespace

TEST(DialogsOnSmallScreen, EveryDialogFitsALaptopScreenAndAnswersEscapeAndEnterAtOnce) {
    RunOnSmallScreen("EveryDialogLiesInTheWorkAreaWithItsButtonsAndEnterAndEscapeAnswerAtOnce");
}

TEST(DialogsOnSmallScreen, EnterInEveryKindOfFieldPressesTheDefaultButton) {
    RunOnSmallScreen("EnterInEveryKindOfFieldPressesTheDefaultButtonButMakesANewLineInAMultiLineField");
}

TEST(DialogsOnSmallScreen, EveryDialogOpensWithTheKeyboardInItsFirstField) {
    RunOnSmallScreen("EveryDialogOpensWithTheKeyboardInItsFirstFieldSoWhatIsTypedAtOnceLandsThere");
}

TEST(DialogsOnSmallScreen, TheProgressWindowAndThePadStayInTheWorkArea) {
    RunOnSmallScreen("TheProgressWindowAndThePadShownAtTheScreensCornerStayInTheWorkArea");
}

TEST_F(SmallScreen, EveryDialogLiesInTheWorkAreaWithItsButtonsAndEnterAndEscapeAnswerAtOnce) {
    // A page for the preview as wide as a landscape sheet, and one as tall as a portrait sheet.
    platform::Bitmap landscape(2100, 1480, platform::kWhite);
    platform::Bitmap portrait(1480, 2100, platform::kWhite);
    const std::filesystem::path pdf = project.home.Root() / "plattegrond.pdf";
    testing_support::WriteTwoPagePdf(pdf);
    CSituatieschemaObject element;
    element.SetKindId(406, false, false);
    element.SetCircuitName(L"A:3", false);
    element.SetConnectionChain({&element});
    platform::Bitmap textBitmap(10, 10);
    platform::DeviceContext textDC(textBitmap);
    CabinetLayout layout{L"3", L"18", L"25"};

    const DialogCase cases[] = {
        {"QuestionDlg",
         [] {
             auto form = std::make_unique<QuestionDlg>();
             form->SetQuestion(L"Naam van het nieuwe grondplan", false, true, L"Kelder");
             return form;
         },
         Answer::Closes, Answer::Closes},
        {"SelectDlg",
         [] {
             auto form = std::make_unique<SelectDlg>();
             form->AddItem(L"Kring A");
             form->SetMode(L"poort");
             return form;
         },
         Answer::Closes, Answer::Closes},
        {"CAddInfoDlg",
         [] {
             auto form = std::make_unique<CAddInfoDlg>();
             AdminDataRecord record;
             record.projectName = L"Woning";
             record.projectStreet = L"Kerkstraat";
             record.projectCity = L"Gent";
             record.projectNumber = L"1";
             record.projectPostcode = L"9000";
             form->SetRecord(record);
             return form;
         },
         Answer::Closes, Answer::Closes},
        {"InstallationDataDlg", [] { return std::make_unique<InstallationDataDlg>(); }, Answer::Closes, Answer::Closes},
        {"CConfigInputDlg",
         [] {
             auto form = std::make_unique<CConfigInputDlg>();
             OwnerDataRecord record;
             record.name = L"Elektro Peeters";
             record.street = L"Kerkstraat";
             record.city = L"Gent";
             record.number = L"1";
             record.postcode = L"9000";
             form->SetRecord(record);
             return form;
         },
         Answer::Closes, Answer::Closes},
        {"ManageFavoritesDlg",
         [] {
             auto form = std::make_unique<ManageFavoritesDlg>();
             form->SetList(L"Keuken;Garage;");
             return form;
         },
         Answer::Closes, Answer::Closes},
        // The guide stays open on Escape; Enter closes it.
        {"EditBackgroundDlg",
         [] {
             auto form = std::make_unique<QuietGuide>();
             form->SetFilesAndMode(L"", L"", EditBackgroundDlg::kGuideMode);
             return form;
         },
         Answer::StaysOpen, Answer::Closes},
        {"BackgroundDlg",
         [&] {
             auto form = std::make_unique<BackgroundDlg>();
             form->SetFiles(pdf.wstring(), (project.Folder() / "Background_Kelder.bmp").wstring());
             return form;
         },
         Answer::Closes, Answer::Closes},
        {CalibrateDlg::kFormName,
         [] {
             auto form = std::make_unique<CalibrateDlg>();
             form->SetInitialLength(13.0);
             return form;
         },
         Answer::Closes, Answer::Closes},
        {OntwerpInputDlg::kFormName,
         [&] {
             auto form = std::make_unique<OntwerpInputDlg>();
             form->SetLayout(&layout);
             return form;
         },
         Answer::Closes, Answer::Closes},
        {"PrintOrderDlg",
         [] {
             auto form = std::make_unique<PrintOrderDlg>();
             form->SetPages({L"Situatieschema A", L"Tabel X"});
             return form;
         },
         Answer::Closes, Answer::Closes},
        {"PrintPreview",
         [&] {
             auto form = std::make_unique<PrintPreview>();
             form->SetPages({&landscape}, PrintPreview::kConfirmPrint);
             return form;
         },
         Answer::Closes, Answer::Closes},
        {"PrintPreview",
         [&] {
             auto form = std::make_unique<PrintPreview>();
             form->SetPages({&portrait}, PrintPreview::kAsRendered);
             return form;
         },
         Answer::Closes, Answer::Closes},
        {"PartsListDlg",
         [] {
             auto form = std::make_unique<PartsListDlg>();
             form->SetPartsList(L"Kabel_XVB_3G2,5_3;BLANK;Lamp_2;");
             return form;
         },
         Answer::Closes, Answer::Closes},
        {"TextDlg",
         [] {
             auto form = std::make_unique<TextDlg>();
             form->SetTexts(L"Keuken", TextDlg::kCircuitDescriptionMode, L"K:Q3");
             return form;
         },
         Answer::Closes, Answer::Closes},
        // Enter takes the typed name and Escape does nothing: only OK closes it.
        {"SerialOrderDlg",
         [&] {
             auto form = std::make_unique<SerialOrderDlg>();
             form->CreatePreviewSurface(textDC);
             form->SetElement(&element);
             return form;
         },
         Answer::StaysOpen, Answer::StaysOpen},
        {"SelectNewType",
         [] {
             auto form = std::make_unique<SelectNewType>();
             form->SetMode(L"Wenst u een nieuw leeg project te maken of te starten met een kopie?");
             return form;
         },
         Answer::Closes, Answer::Closes},
        {AboutDlg::kFormName, [] { return std::make_unique<AboutDlg>(); }, Answer::Closes, Answer::Closes},
        // OK waits for the terms to be accepted.
        {UseConditionsDlg::kFormName, [] { return std::make_unique<UseConditionsDlg>(); }, Answer::Closes,
         Answer::StaysOpen},
    };

    std::set<std::string> covered;
    for (const DialogCase& c : cases) {
        covered.insert(c.form);
        for (const int key : {WXK_ESCAPE, WXK_RETURN}) {
            const std::string name = c.form + (key == WXK_ESCAPE ? " on Escape" : " on Enter");
            std::unique_ptr<platform::DialogForm> form = c.make();
            const bool closed = Show(*form, [&](wxDialog& dialog) {
                if (key == WXK_ESCAPE) {
                    ExpectFitsTheScreen(dialog, c.form);
                }
                // The key goes to the window that has the keyboard, as the user's would: no click before it.
                wxUIActionSimulator().Char(key);
            });
            const Answer expected = key == WXK_ESCAPE ? c.escape : c.enter;
            EXPECT_EQ(closed, expected == Answer::Closes) << name;
        }
    }
    for (const std::string& registered : platform::gui::RegisteredDialogSkins()) {
        EXPECT_TRUE(covered.count(registered)) << registered << " is not opened here";
    }
}

TEST_F(SmallScreen, EnterInEveryKindOfFieldPressesTheDefaultButtonButMakesANewLineInAMultiLineField) {
    InstallationDataDlg form;
    int pressed = 0;
    std::vector<std::string> misses;
    std::set<std::string> kinds;
    wxString comments;
    // Waits for a condition while the toolkit works, two seconds at most.
    auto waitFor = [](const std::function<bool()>& condition) {
        const auto deadline = Clock::now() + std::chrono::seconds(2);
        while (!condition() && Clock::now() < deadline) {
            gui_tests::Settle(1);
        }
        return condition();
    };
    Show(form, [&](wxDialog& dialog) {
        auto* ok = wxDynamicCast(dialog.GetDefaultItem(), wxButton);
        ASSERT_NE(ok, nullptr);
        // Counts the presses and keeps the dialog open.
        ok->Bind(wxEVT_BUTTON, [&pressed](wxCommandEvent&) { ++pressed; });
        // From field to field with Tab, as the installer goes: Enter in each.
        std::set<wxWindow*> visited;
        for (int step = 0; step < 60; ++step) {
            wxWindow* field = FocusedControl(dialog);
            if (!field || visited.count(field)) {
                break;
            }
            visited.insert(field);
            if (!wxDynamicCast(field, wxButton)) {
                const std::string kind = wxString(field->GetClassInfo()->GetClassName()).utf8_string();
                kinds.insert(kind);
                auto* text = wxDynamicCast(field, wxTextCtrl);
                const bool multiLine = text && text->IsMultiLine();
                const int before = pressed;
                wxUIActionSimulator().Char(WXK_RETURN);
                waitFor([&] { return pressed != before || (multiLine && !text->GetValue().empty()); });
                if (multiLine) {
                    comments = text->GetValue();
                }
                if ((pressed == before + 1) == multiLine) {
                    misses.push_back(kind + " " + std::to_string(field->GetId()));
                }
            }
            // A list one can type into takes two steps of Tab: its text, then its button.
            for (int tab = 0; tab < 3 && FocusedControl(dialog) == field; ++tab) {
                wxUIActionSimulator().Char(WXK_TAB);
                waitFor([&dialog, field] { return FocusedControl(dialog) != field; });
            }
        }
        dialog.EndModal(wxID_CANCEL);
    });
    EXPECT_TRUE(misses.empty()) << "Enter misbehaves in " << ::testing::PrintToString(misses);
    EXPECT_EQ(kinds, (std::set<std::string>{"wxChoice", "wxComboBox", "wxListBox", "wxTextCtrl"}));
    EXPECT_GT(pressed, 10) << "every field but the comments";
    EXPECT_EQ(comments, "\n") << "Enter in the comments makes a new line";
}

TEST_F(SmallScreen, EveryDialogOpensWithTheKeyboardInItsFirstFieldSoWhatIsTypedAtOnceLandsThere) {
    struct Case {
        const char* what;
        std::function<std::unique_ptr<platform::DialogForm>()> make;
        // Whether the control that has the keyboard is the dialog's first field.
        std::function<bool(const wxWindow&)> first;
    };
    auto withId = [](int id) { return [id](const wxWindow& control) { return control.GetId() == id; }; };
    const Case cases[] = {
        {"the answer of a question",
         [] {
             auto form = std::make_unique<QuestionDlg>();
             form->SetQuestion(L"Naam van het nieuwe grondplan", false, true, L"");
             return form;
         },
         [](const wxWindow& control) { return wxDynamicCast(&control, wxTextCtrl) != nullptr; }},
        {"the list to choose from",
         [] {
             auto form = std::make_unique<SelectDlg>();
             form->AddItem(L"Kring A");
             form->AddItem(L"Kring B");
             form->SetMode(L"poort");
             return form;
         },
         withId(SelectDlg::kList)},
        {"a new project's name", [] { return std::make_unique<CAddInfoDlg>(); }, withId(CAddInfoDlg::kProjectNameEdit)},
        {"the EAN code of the installation", [] { return std::make_unique<InstallationDataDlg>(); },
         withId(InstallationDataDlg::kEan)},
        {"the company's name", [] { return std::make_unique<CConfigInputDlg>(); }, withId(CConfigInputDlg::kNameEdit)},
        {"the first choice of a new project",
         [] {
             auto form = std::make_unique<SelectNewType>();
             form->SetMode(L"Wenst u een nieuw leeg project te maken of te starten met een kopie?");
             return form;
         },
         withId(SelectNewType::kFirstChoice)},
    };
    for (const Case& c : cases) {
        std::unique_ptr<platform::DialogForm> form = c.make();
        Show(*form, [&](wxDialog& dialog) {
            const wxWindow* focused = FocusedControl(dialog);
            EXPECT_TRUE(focused && c.first(*focused))
                << c.what << ": the keyboard is in "
                << (focused ? wxString(focused->GetClassInfo()->GetClassName()).utf8_string() : "nothing") << " "
                << (focused ? focused->GetId() : 0);
            dialog.EndModal(wxID_CANCEL);
        });
    }
    // A new project's name typed as soon as the dialog is open.
    CAddInfoDlg newProject;
    wxString typed;
    Show(newProject, [&typed](wxDialog& dialog) {
        wxUIActionSimulator().Text("Woning");
        gui_tests::Settle(5);
        if (auto* name = wxDynamicCast(dialog.FindWindow(CAddInfoDlg::kProjectNameEdit), wxTextCtrl)) {
            typed = name->GetValue();
        }
        dialog.EndModal(wxID_CANCEL);
    });
    EXPECT_EQ(typed, "Woning");
}

TEST_F(SmallScreen, TheProgressWindowAndThePadShownAtTheScreensCornerStayInTheWorkArea) {
    {
        auto progress = platform::Ui().ShowProgress(L"Laden");
        gui_tests::Settle(20);
        wxTopLevelWindow* window = nullptr;
        for (wxWindow* shown : wxTopLevelWindows) {
            if (shown != frame && shown->IsShown()) {
                window = wxDynamicCast(shown, wxTopLevelWindow);
            }
        }
        ASSERT_NE(window, nullptr);
        ExpectFitsTheScreen(*window, "progress");
    }
    // The pad appears at the pointer the first time it is shown.
    auto* pad = new PositionDlgSkin(frame);
    const wxRect area = wxDisplay(0u).GetClientArea();
    wxUIActionSimulator().MouseMove(area.GetRight() - 2, area.GetBottom() - 2);
    gui_tests::Settle(5);
    pad->Show();
    gui_tests::Settle(20);
    ExpectFitsTheScreen(*pad, "position pad");
    pad->Destroy();
}
