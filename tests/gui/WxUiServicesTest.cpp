#include "platform/gui/WxUiServices.h"

#include "FrameTestSupport.h"
#include "common/QuestionCatalogue.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>
#include <wx/string.h>
#include <wx/timer.h>

#include <cstdlib>
#include <dlfcn.h>
#include <string>

namespace {

// The toolkit's own dialog calls, looked up in the running program: the
// question box is GTK's native message dialog, whose buttons only GTK knows.
struct NativeDialogs {
    NativeDialogs() {
        Find(listToplevels, "gtk_window_list_toplevels");
        Find(typeName, "g_type_name_from_instance");
        Find(buttonFor, "gtk_dialog_get_widget_for_response");
        Find(buttonLabel, "gtk_button_get_label");
        Find(respond, "gtk_dialog_response");
        Find(listFree, "g_list_free");
    }
    template <typename F> void Find(F& function, const char* name) {
        function = reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
        ok = ok && function != nullptr;
    }
    struct List {
        void* data;
        List* next;
        List* prev;
    };
    // The message dialog on the screen, or nullptr.
    void* OpenMessageDialog() const {
        void* found = nullptr;
        List* windows = listToplevels();
        for (List* item = windows; item; item = item->next) {
            if (std::string(typeName(item->data)) == "GtkMessageDialog") {
                found = item->data;
            }
        }
        listFree(windows);
        return found;
    }
    std::string Label(void* dialog, int response) const {
        void* button = buttonFor(dialog, response);
        const char* label = button ? buttonLabel(button) : nullptr;
        return label ? label : "";
    }

    static constexpr int kYes = -8;
    static constexpr int kNo = -9;
    bool ok = true;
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
    platform::SetUi(&ui);
    struct Case {
        const wchar_t* language;
        const char* yes;
        const char* no;
    } cases[] = {{L"NL", "Ja", "Nee"}, {L"FR", "Oui", "Non"}, {L"EN", "Yes", "No"}};
    for (const Case& c : cases) {
        Config::Instance()->SetLanguage(c.language);
        std::string yes = "(no dialog)";
        std::string no;
        // The box is read and answered No once it stands on the screen.
        wxTimer whileOpen;
        whileOpen.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            if (void* dialog = gtk.OpenMessageDialog()) {
                whileOpen.Stop();
                yes = gtk.Label(dialog, NativeDialogs::kYes);
                no = gtk.Label(dialog, NativeDialogs::kNo);
                gtk.respond(dialog, NativeDialogs::kNo);
            }
        });
        whileOpen.Start(50);
        EXPECT_EQ(AskQuestion(L"CQuorvantelixView", 1, L""), platform::Answer::No);
        whileOpen.Stop();
        EXPECT_EQ(yes, c.yes) << c.yes;
        EXPECT_EQ(no, c.no) << c.no;
    }
    platform::SetUi(nullptr);
    Config::ReleaseInstance();
}

class NamedForm : public platform::DialogForm {
public:
    explicit NamedForm(std::string name) : name_(std::move(name)) {}
    std::string FormName() const override { return name_; }

private:
    std::string name_;
};

TEST(WxUiServicesTest, ShowDialogHandsTheFormToTheSkinRegisteredUnderItsName) {
    platform::DialogForm* shown = nullptr;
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

TEST(WxUiServicesTest, AFormWithoutASkinIsCancelled) {
    NamedForm form("FormWithoutSkin");
    platform::gui::WxUiServices ui;
    EXPECT_FALSE(platform::gui::IsDialogSkinRegistered("FormWithoutSkin"));
    EXPECT_EQ(ui.ShowDialog(form), platform::DialogResult::Cancel);
}

TEST(WxUiServicesTest, TextKeepsEveryCharacterBetweenWideAndWxStrings) {
    const std::wstring text = L"E\u00e9ndraadschema \u20ac 12;\u0160";
    const wxString converted = platform::gui::ToWx(text);
    EXPECT_EQ(converted.length(), text.size());
    EXPECT_EQ(platform::gui::FromWx(converted), text);
    EXPECT_EQ(platform::gui::FromWx(platform::gui::ToWx(L"")), L"");
}

} // namespace
