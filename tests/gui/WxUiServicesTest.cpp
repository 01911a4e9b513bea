/*
 * Checks the wxWidgets user interface services against real GTK dialogs, and their form and text
 * handling without any. A modal dialog blocks its caller, so the language tests start a timer
 * first; its handler finds the open dialog through GTK functions looked up at run time, reads the
 * button texts and answers, which lets the call return. Those tests also install a local services
 * object for the program and must take it out again before they end. The remaining tests call the
 * services directly and open no dialog.
 */
#include "platform/gui/WxUiServices.h"

#include "FrameTestSupport.h"
#include "common/QuestionCatalogue.h"
#include "platform/FileSystem.h"
#include "platform/Text.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>
#include <wx/print.h>
#include <wx/string.h>
#include <wx/timer.h>

#include <cstdlib>
#include <dlfcn.h>
#include <functional>
#include <iterator>
#include <string>

namespace {

// The toolkit's own dialog calls, looked up in the running program: the
// question box is GTK's native message dialog, whose buttons only GTK knows.
struct NativeDialogs {
    // The default values of the fields are set before this body runs, so ok starts as true and the
    // pointers as null.
    NativeDialogs() {
        Find(listToplevels, "gtk_window_list_toplevels");
        Find(typeName, "g_type_name_from_instance");
        Find(buttonFor, "gtk_dialog_get_widget_for_response");
        Find(buttonLabel, "gtk_button_get_label");
        Find(respond, "gtk_dialog_response");
        Find(listFree, "g_list_free");
        Find(isA, "g_type_check_instance_is_a");
        Find(containerType, "gtk_container_get_type");
        Find(labelType, "gtk_label_get_type");
        Find(children, "gtk_container_get_children");
        Find(labelText, "gtk_label_get_text");
    }
    // F comes from the field passed in, so that field's declaration alone decides the signature
    // and nothing checks it against GTK. One name not found leaves ok false for good; the tests
    // assert ok before they call through these pointers.
    template <typename F> void Find(F& function, const char* name) {
        function = reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
        ok = ok && function != nullptr;
    }
    // Mirrors the layout of GLib's GList, whose nodes are read directly, so the order of the
    // fields must stay as it is.
    struct List {
        void* data;
        List* next;
        List* prev;
    };
    // The message dialog on the screen, or nullptr.
    void* OpenMessageDialog() const { return OpenDialog("GtkMessageDialog"); }
    // The dialog of a GTK type on the screen, or nullptr.
    void* OpenDialog(const std::string& type) const {
        // The type name must match exactly, so a dialog of a derived type is not found. With
        // several matches the last one in the list wins. The list belongs to the caller and is
        // freed here, the windows in it are not.
        void* found = nullptr;
        List* windows = listToplevels();
        for (List* item = windows; item; item = item->next) {
            if (std::string(typeName(item->data)) == type) {
                found = item->data;
            }
        }
        listFree(windows);
        return found;
    }
    // The text a response button shows: that of the first label inside it,
    // without its mnemonic mark (a stock button's label names its stock item).
    std::string ShownLabel(void* dialog, int response) const {
        void* button = buttonFor(dialog, response);
        return button ? FirstLabelText(button) : "";
    }
    // Searches depth first. A label ends the descent with its text, a widget that is neither label
    // nor container gives an empty string, and the loop over the children goes on until one gives
    // text. An icon before the label in a button is thus passed over.
    std::string FirstLabelText(void* widget) const {
        if (isA(widget, labelType())) {
            const char* text = labelText(widget);
            return text ? text : "";
        }
        if (!isA(widget, containerType())) {
            return "";
        }
        std::string text;
        List* inside = children(widget);
        for (List* item = inside; item && text.empty(); item = item->next) {
            text = FirstLabelText(item->data);
        }
        listFree(inside);
        return text;
    }
    // Gives the label as it was set on the button, with a mnemonic underscore if it has one,
    // unlike ShownLabel. A missing button or label gives an empty string.
    std::string Label(void* dialog, int response) const {
        void* button = buttonFor(dialog, response);
        const char* label = button ? buttonLabel(button) : nullptr;
        return label ? label : "";
    }

    // These are the values of GTK's GtkResponseType, written out because no GTK header is included
    // here.
    static constexpr int kYes = -8;
    static constexpr int kNo = -9;
    static constexpr int kOk = -5;
    static constexpr int kCancel = -6;
    static constexpr int kAccept = -3;
    bool ok = true;
    // The unsigned long stands for GLib's GType, an integer as wide as a pointer on 64-bit Linux.
    int (*isA)(void*, unsigned long) = nullptr;
    unsigned long (*containerType)() = nullptr;
    unsigned long (*labelType)() = nullptr;
    List* (*children)(void*) = nullptr;
    const char* (*labelText)(void*) = nullptr;
    List* (*listToplevels)() = nullptr;
    const char* (*typeName)(void*) = nullptr;
    void* (*buttonFor)(void*, int) = nullptr;
    const char* (*buttonLabel)(void*) = nullptr;
    void (*respond)(void*, int) = nullptr;
    void (*listFree)(List*) = nullptr;
};

TEST(WxUiServicesTest, AQuestionsButtonsReadInTheProgramsLanguage) {
    ASSERT_TRUE(gui_tests::EnsureToolkit());
    if (!std::getenv("DISPLAY")) {
        GTEST_SKIP() << "no display";
    }
    const NativeDialogs gtk;
    ASSERT_TRUE(gtk.ok);
    testing_support::TestHome home;
    gui_tests::AcceptTermsBefore();
    platform::gui::WxUiServices ui;
    // The program now points at a local object, so the checks from here on are EXPECT ones: an
    // ASSERT would leave the test without the reset at its end.
    platform::SetUi(&ui);
    struct Case {
        const wchar_t* language;
        const char* yes;
        const char* no;
    } cases[] = {{L"NL", "Ja", "Nee"}, {L"FR", "Oui", "Non"}, {L"EN", "Yes", "No"}};
    for (const Case& c : cases) {
        Config::Instance()->SetLanguage(c.language);
        // This text stays in place when the timer never meets a dialog, and so shows up in the
        // failure message.
        std::string yes = "(no dialog)";
        std::string no;
        // The box is read and answered No once it stands on the screen.
        wxTimer whileOpen;
        // The handler runs inside the dialog's own event loop while AskQuestion waits. A tick that
        // comes before the dialog is up does nothing and the next one, 50 ms later, looks again.
        whileOpen.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            if (void* dialog = gtk.OpenMessageDialog()) {
                // Stopped before the answer is given, so no later tick answers a dialog that is
                // already closing.
                whileOpen.Stop();
                yes = gtk.Label(dialog, NativeDialogs::kYes);
                no = gtk.Label(dialog, NativeDialogs::kNo);
                gtk.respond(dialog, NativeDialogs::kNo);
            }
        });
        whileOpen.Start(50);
        // The answer No also shows that the response given to GTK comes back to the caller.
        EXPECT_EQ(AskQuestion(L"CQuorvantelixView", 1, L""), platform::Answer::No);
        whileOpen.Stop();
        EXPECT_EQ(yes, c.yes) << c.yes;
        EXPECT_EQ(no, c.no) << c.no;
    }
    platform::SetUi(nullptr);
    Config::ReleaseInstance();
}

// A page for the print dialog to print; the dialog is cancelled, so nothing is drawn.
class BlankPrintout : public wxPrintout {
public:
    BlankPrintout() : wxPrintout("labels") {}
    bool HasPage(int page) override { return page == 1; }
    bool OnPrintPage(int) override { return true; }
};

TEST(WxUiServicesTest, TheToolkitsDialogsSpeakTheProgramsLanguage) {
    ASSERT_TRUE(gui_tests::EnsureToolkit());
    if (!std::getenv("DISPLAY")) {
        GTEST_SKIP() << "no display";
    }
    const NativeDialogs gtk;
    ASSERT_TRUE(gtk.ok);
    testing_support::TestHome home;
    gui_tests::AcceptTermsBefore();
    platform::gui::WxUiServices ui;
    platform::SetUi(&ui);
    // The desktop's own message language is neither of the program's.
    setenv("LANGUAGE", "de", 1);
    // Ties each dialog to the GTK type the timer waits for and to the response of its accepting
    // button, which is accept for the file choosers and OK for printing.
    struct Dialog {
        const char* name;
        const char* type;
        int response;
        std::function<void()> open;
    };
    const std::wstring folder = platform::FromPath(home.Root());
    const Dialog dialogs[] = {
        {"open a file", "GtkFileChooserDialog", NativeDialogs::kAccept,
         [&] { ui.ChooseFile({.caption = L"Achtergrond", .startFolder = folder}); }},
        {"save a file", "GtkFileChooserDialog", NativeDialogs::kAccept,
         [&] { ui.ChooseFile({.caption = L"Stuklijst", .startFolder = folder, .save = true}); }},
        {"choose a folder", "GtkFileChooserDialog", NativeDialogs::kAccept,
         [&] { ui.ChooseFolder(L"Backup", folder); }},
        {"print", "GtkPrintUnixDialog", NativeDialogs::kOk,
         [] {
             wxPrinter printer;
             BlankPrintout printout;
             printer.Print(nullptr, &printout, true);
         }},
    };
    // Dutch comes first and last, so the final round shows that the texts also change back after
    // other languages were used.
    struct Case {
        const wchar_t* language;
        // Open, save, folder and print, each with the cancel button's text.
        const char* accepts[4];
        const char* cancel;
    } cases[] = {{L"NL", {"Openen", "Opslaan", "Openen", "Afdrukken"}, "Annuleren"},
                 {L"FR", {"Ouvrir", "Enregistrer", "Ouvrir", "Imprimer"}, "Annuler"},
                 {L"EN", {"Open", "Save", "Open", "Print"}, "Cancel"},
                 {L"NL", {"Openen", "Opslaan", "Openen", "Afdrukken"}, "Annuleren"}};
    for (const Case& c : cases) {
        Config::Instance()->SetLanguage(c.language);
        // The index d runs through dialogs and accepts together, so both must keep the same order:
        // for FR and d = 3 the print dialog has to show "Imprimer".
        for (std::size_t d = 0; d < std::size(dialogs); ++d) {
            const Dialog& dialog = dialogs[d];
            std::string accept = "(no dialog)";
            std::string cancel;
            wxTimer whileOpen;
            whileOpen.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
                if (void* shown = gtk.OpenDialog(dialog.type)) {
                    whileOpen.Stop();
                    accept = gtk.ShownLabel(shown, dialog.response);
                    cancel = gtk.ShownLabel(shown, NativeDialogs::kCancel);
                    // Cancelling ends each dialog without a file chosen or a page printed.
                    gtk.respond(shown, NativeDialogs::kCancel);
                }
            });
            whileOpen.Start(50);
            dialog.open();
            whileOpen.Stop();
            const std::string where = platform::ToUtf8(c.language) + ", " + dialog.name;
            EXPECT_EQ(accept, c.accepts[d]) << where;
            EXPECT_EQ(cancel, c.cancel) << where;
        }
    }
    // The environment belongs to the whole process, so the variable must not stay set for tests
    // that run later.
    unsetenv("LANGUAGE");
    Config::Instance()->SetLanguage(L"EN");
    platform::SetUi(nullptr);
    Config::ReleaseInstance();
}

// A form with nothing but a name, which is what the services look a skin up by.
class NamedForm : public platform::DialogForm {
public:
    explicit NamedForm(std::string name) : name_(std::move(name)) {}
    std::string FormName() const override { return name_; }

private:
    std::string name_;
};

TEST(WxUiServicesTest, ShowDialogHandsTheFormToTheSkinRegisteredUnderItsName) {
    platform::DialogForm* shown = nullptr;
    // The skin notes the address of the form it gets, so the last check can tell the very same
    // object from a copy.
    platform::gui::RegisterDialogSkin("SkinTestForm", [&](platform::DialogForm& form, wxWindow*) {
        shown = &form;
        return platform::DialogResult::Ok;
    });
    EXPECT_TRUE(platform::gui::IsDialogSkinRegistered("SkinTestForm"));

    NamedForm form("SkinTestForm");
    platform::gui::WxUiServices ui;
    EXPECT_EQ(ui.ShowDialog(form), platform::DialogResult::Ok);
    EXPECT_EQ(shown, &form);
}

// Showing a form whose name has no skin must return Cancel at once, so the name used here must not
// be registered by another test.
TEST(WxUiServicesTest, AFormWithoutASkinIsCancelled) {
    NamedForm form("FormWithoutSkin");
    platform::gui::WxUiServices ui;
    EXPECT_FALSE(platform::gui::IsDialogSkinRegistered("FormWithoutSkin"));
    EXPECT_EQ(ui.ShowDialog(form), platform::DialogResult::Cancel);
}

TEST(WxUiServicesTest, TextKeepsEveryCharacterBetweenWideAndWxStrings) {
    const std::wstring text = L"E\u00e9ndraadschema \u20ac 12;\u0160";
    const wxString converted = platform::gui::ToWx(text);
    // The text has 21 characters, three of them outside ASCII. Counted in UTF-8 bytes it would be
    // 25, so equal lengths show that characters are counted.
    EXPECT_EQ(converted.length(), text.size());
    EXPECT_EQ(platform::gui::FromWx(converted), text);
    EXPECT_EQ(platform::gui::FromWx(platform::gui::ToWx(L"")), L"");
}

} // namespace
