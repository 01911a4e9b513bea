#include "platform/gui/WxUiServices.h"

#include "platform/gui/OtherWindowsInput.h"
#include "platform/gui/ProgramDialog.h"

#include <wx/app.h>
#include <wx/colordlg.h>
#include <wx/dialog.h>
#include <wx/dirdlg.h>
#include <wx/evtloop.h>
#include <wx/filedlg.h>
#include <wx/gauge.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/string.h>
#include <wx/toplevel.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <gtk/gtk.h>
#include <map>
#include <optional>
#include <utility>

namespace platform::gui {
namespace {

std::map<std::string, DialogSkin>& Skins() {
    static std::map<std::string, DialogSkin> skins;
    return skins;
}

// The main window before it is first shown (a first start's guide opens at
// its first activation, while it is still being built) has no place or size
// of its own yet: a window opened then stands centred on the screen, as it
// did before there was a main window at all.
wxWindow* ParentWindow() {
    wxWindow* top = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    return top != nullptr && top->IsShown() ? top : nullptr;
}

std::function<void()>& ModalOpeningHandler() {
    static std::function<void()> handler;
    return handler;
}

// Whether a modal window may open now. One asked for inside a paint is a
// fault of the program (the paint must note what to ask and ask it once it is
// over): it is asserted and not shown. Otherwise the window is about to open,
// and the modal-opening handler hears of it.
bool OpensModal() {
    if (IsPainting()) {
        wxFAIL_MSG("a dialog, message box or question was asked for inside a paint");
        return false;
    }
    if (ModalOpeningHandler()) {
        ModalOpeningHandler()();
    }
    return true;
}

long IconStyle(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return wxICON_INFORMATION;
    case MessageIcon::Warning:
        return wxICON_WARNING;
    case MessageIcon::Error:
        return wxICON_ERROR;
    case MessageIcon::Question:
        return wxICON_QUESTION;
    case MessageIcon::None:
        break;
    }
    return wxICON_NONE;
}

// "Pictures|*.bmp;*.png|All files|*" from the request's pairs.
wxString Wildcard(const FileChoiceRequest& request) {
    if (request.filters.empty()) {
        return wxFileSelectorDefaultWildcardStr;
    }
    wxString wildcard;
    for (const auto& [description, patterns] : request.filters) {
        if (!wildcard.empty()) {
            wildcard += '|';
        }
        wildcard += ToWx(description) + '|' + ToWx(patterns);
    }
    return wildcard;
}

// The progress window's dialog. It is painted at every advance, and the
// drawing context of each paint takes the window's font and colours, which the
// toolkit would look up in the theme's style sheets every time: it asks for
// them once.
class ProgressDialog : public ProgramDialog {
public:
    using ProgramDialog::ProgramDialog;

    wxVisualAttributes GetDefaultAttributes() const override {
        static const wxVisualAttributes attributes = wxDialog::GetDefaultAttributes();
        return attributes;
    }

    // Shown again where it stood: while its bar fits in the room it has, the
    // size and the place its first showing fitted it to still hold, and are
    // not worked out anew. A bar that needs more room now (another font or
    // theme) has the dialog fitted as at its first showing.
    void ShowAgain() {
        const wxSize client = GetClientSize();
        const wxSize needed = GetSizer() ? GetSizer()->GetMinSize() : client;
        if (needed.GetWidth() <= client.GetWidth() && needed.GetHeight() <= client.GetHeight()) {
            wxDialog::Show(true);
        } else {
            Show(true);
        }
    }
};

// The progress window: a caption and a bar, belonging to the main window: it
// stands centred on it, in front of it, with its icons and no buttons of its
// own. It moves when dragged by any point (the bar takes no mouse input of its
// own), and while it is shown it is modal: the input of every other window
// during the job is dropped rather than kept for later (OtherWindowsInput.h);
// paint, layout and the dragging go on as it advances.
//
// Its window is made for the main window as it stands, and kept hidden
// between loads; it may be made ahead of its first showing (Prepare), once the
// main window stands, so that a load only maps it. Before the main window
// stands there is nothing to show it over, and nothing is made. Every showing
// stands centred on the main window as that stands then; see SetVisible.
class WxProgressDisplay : public ProgressDisplay {
public:
    explicit WxProgressDisplay(const std::wstring& caption) : caption_(ToWx(caption)) {
        if (ParentWindow()) {
            SetVisible(true);
        }
    }

    ~WxProgressDisplay() override { Unmake(); }

    void SetCaption(const std::wstring& caption) override {
        caption_ = ToWx(caption);
        if (dialog_) {
            dialog_->SetTitle(caption_);
        }
    }

    void SetProgress(std::int32_t position, std::int32_t maximum) override {
        if (position == 0) {
            range_ = std::clamp(maximum, 1, 65535);
        }
        value_ = std::clamp(position, 0, range_);
        if (!dialog_) {
            return;
        }
        if (gauge_->GetRange() != range_) {
            gauge_->SetRange(range_);
        }
        gauge_->SetValue(value_);
        KeepPainted();
    }

    void SetVisible(bool visible) override {
        if (!visible) {
            if (!dialog_ || !dialog_->IsShown()) {
                return;
            }
            // What came during the job's last moments is dropped too, not handed on after it.
            HandleWaitingEventsDroppingOtherInput(dialog_->GetHandle());
            if (dialog_) {
                EndDrag();
                dialog_->Hide();
            }
            return;
        }
        wxWindow* owner = ParentWindow();
        if (dialog_ && dialog_->GetParent() != owner) {
            Unmake();
        }
        // A window manager puts a window shown again where it last stood, not
        // where it is asked to: one that has stood elsewhere than the middle
        // of the main window as that stands now is made anew. One that stays
        // is centred already.
        bool centred = false;
        if (dialog_ && !dialog_->IsShown() && shownBefore_) {
            const wxPoint last = dialog_->GetPosition();
            dialog_->CentreOnParent();
            centred = dialog_->GetPosition() == last;
            if (!centred) {
                Unmake();
            }
        }
        if (!dialog_) {
            Make(owner);
        }
        if (!dialog_->IsShown() && !centred) {
            dialog_->CentreOnParent();
        }
        // What the user does in the other windows meanwhile is dropped, as
        // disabled windows would drop it, without every window being drawn
        // again as disabled and again as enabled around the job: by the
        // sifting of the events, or on a display where they cannot be sifted
        // so, by the toolkit's modal grab. Asked at the first showing, not
        // when the window is made ahead at the program's start.
        if (!CanDropOtherWindowsInput()) {
            gtk_window_set_modal(GTK_WINDOW(dialog_->GetHandle()), TRUE);
        }
        if (centred) {
            dialog_->ShowAgain();
        } else {
            dialog_->Show();
        }
        shownBefore_ = true;
    }

    void Prepare() override {
        wxWindow* owner = ParentWindow();
        if (!owner || (dialog_ && dialog_->GetParent() == owner)) {
            return;
        }
        Unmake();
        Make(owner);
        // Its windows on the screen are made now, hidden, the bar's with its
        // parents: a showing only maps them.
        gtk_widget_realize(gauge_->GetHandle());
    }

private:
    void Make(wxWindow* owner) {
        // A caption and nothing else: no close, minimise or maximise button, no resizing.
        auto* dialog = new ProgressDialog(owner, wxID_ANY, caption_, wxDefaultPosition, wxDefaultSize, wxCAPTION);
        gauge_ = new wxGauge(dialog, wxID_ANY, range_, wxDefaultPosition, wxSize(dialog->FromDIP(320), -1));
        gauge_->SetValue(value_);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(gauge_, 0, wxEXPAND | wxALL, dialog->FromDIP(12));
        dialog->SetSizerAndFit(sizer);
        if (auto* frame = wxDynamicCast(owner, wxTopLevelWindow)) {
            dialog->SetIcons(frame->GetIcons());
        }
        // For the window manager a small tool window of the main window's own:
        // nothing to minimise, maximise or close, and no entry in the task bar.
        if (auto* window = GTK_WINDOW(dialog->GetHandle())) {
            gtk_window_set_type_hint(window, GDK_WINDOW_TYPE_HINT_UTILITY);
            gtk_window_set_deletable(window, FALSE);
            gtk_window_set_skip_taskbar_hint(window, TRUE);
        }
        // The window manager's close of the main window (its close button,
        // Alt+F4) is dropped while the window is shown, as the toolkit's grab
        // drops it: a close is not input the sifting of the events sees.
        ownerWidget_ = owner->GetHandle();
        closeDropper_ = g_signal_connect(ownerWidget_, "event", G_CALLBACK(&WxProgressDisplay::DropClose), this);
        for (wxWindow* window : {static_cast<wxWindow*>(dialog), static_cast<wxWindow*>(gauge_)}) {
            window->Bind(wxEVT_LEFT_DOWN, &WxProgressDisplay::OnDragStart, this);
            window->Bind(wxEVT_MOTION, &WxProgressDisplay::OnDrag, this);
            window->Bind(wxEVT_LEFT_UP, &WxProgressDisplay::OnDragEnd, this);
            window->Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { dragging_ = false; });
        }
        dialog_ = dialog;
    }

    static gboolean DropClose(GtkWidget*, GdkEvent* event, gpointer data) {
        const auto* self = static_cast<const WxProgressDisplay*>(data);
        return event->type == GDK_DELETE && self->dialog_ && self->dialog_->IsShown();
    }

    void Unmake() {
        if (dialog_) {
            if (closeDropper_ != 0) {
                g_signal_handler_disconnect(ownerWidget_, closeDropper_);
            }
            dialog_->Destroy();
        }
        closeDropper_ = 0;
        ownerWidget_ = nullptr;
        dialog_ = nullptr;
        gauge_ = nullptr;
        dragging_ = false;
        shownBefore_ = false;
    }

    void EndDrag() {
        dragging_ = false;
        for (wxWindow* window : {static_cast<wxWindow*>(dialog_), static_cast<wxWindow*>(gauge_)}) {
            if (window && window->HasCapture()) {
                window->ReleaseMouse();
            }
        }
    }

    // The events that came meanwhile are handled: the bar shows its new
    // position at the screen's next frame, along with whatever else the
    // screen has to repaint (a window uncovered), and the input to the other
    // windows is dropped as it is read. Nothing waits for the drawing; and as
    // the screen shows no more than a frame every 16 ms or so, the events are
    // looked at no more often than every 8 ms.
    void KeepPainted() {
        constexpr std::chrono::milliseconds kInterval{8};
        const auto time = std::chrono::steady_clock::now();
        if (time - lastLook_ < kInterval) {
            return;
        }
        lastLook_ = time;
        if (wxEventLoopBase* loop = wxEventLoopBase::GetActive()) {
            std::optional<OtherWindowsInputDropped> sifted;
            if (dialog_ && dialog_->IsShown()) {
                sifted.emplace(dialog_->GetHandle());
            }
            loop->YieldFor(wxEVT_CATEGORY_UI | wxEVT_CATEGORY_USER_INPUT);
        }
    }

    void OnDragStart(wxMouseEvent& event) {
        auto* window = static_cast<wxWindow*>(event.GetEventObject());
        dragging_ = true;
        dragOffset_ = wxGetMousePosition() - dialog_->GetPosition();
        if (!window->HasCapture()) {
            window->CaptureMouse();
        }
    }

    void OnDrag(wxMouseEvent&) {
        if (dragging_ && dialog_) {
            dialog_->Move(wxGetMousePosition() - dragOffset_);
        }
    }

    void OnDragEnd(wxMouseEvent& event) {
        dragging_ = false;
        auto* window = static_cast<wxWindow*>(event.GetEventObject());
        if (window->HasCapture()) {
            window->ReleaseMouse();
        }
    }

    wxString caption_;
    std::int32_t range_ = 100;
    std::int32_t value_ = 0;
    // The dialog goes with its parent frame if that closes first.
    wxWeakRef<ProgressDialog> dialog_;
    wxGauge* gauge_ = nullptr;
    GtkWidget* ownerWidget_ = nullptr;
    gulong closeDropper_ = 0;
    bool dragging_ = false;
    // Whether the window made has been shown.
    bool shownBefore_ = false;
    wxPoint dragOffset_;
    std::chrono::steady_clock::time_point lastLook_{};
};

// The width a window's title takes in the bold font title bars show it in,
// with room for the window manager's icon, its three buttons and the margins
// between them; 0 for a window without a title.
int TitleBarWidth(GtkWidget* window) {
    const gchar* title = gtk_window_get_title(GTK_WINDOW(window));
    if (!title || !*title) {
        return 0;
    }
    PangoLayout* layout = gtk_widget_create_pango_layout(window, title);
    PangoFontDescription* bold =
        pango_font_description_copy(pango_context_get_font_description(pango_layout_get_context(layout)));
    pango_font_description_set_weight(bold, PANGO_WEIGHT_BOLD);
    pango_layout_set_font_description(layout, bold);
    int titleWidth = 0;
    pango_layout_get_pixel_size(layout, &titleWidth, nullptr);
    pango_font_description_free(bold);
    g_object_unref(layout);
    constexpr int kTitleBarRoom = 150;
    return titleWidth + kTitleBarRoom;
}

// The toolkit sizes a message box by its text alone, and a dialog of the
// program by its controls, so a short text ("Gedaan!") or a narrow dialog
// under a long title ("Elements Lâches ou Nomenclature") leaves too little
// room for the title beside the window manager's icon and buttons, which cut
// it off. Every message box and dialog, as it is made, is given at least the
// width its title needs; a dialog of the program grows on both sides, so it
// stays centred where it was placed, and lays its controls out again.
gboolean WidenForTitle(GSignalInvocationHint*, guint, const GValue* parameters, gpointer) {
    GObject* made = static_cast<GObject*>(g_value_get_object(&parameters[0]));
    if (!made || !GTK_IS_WINDOW(made)) {
        return TRUE;
    }
    GtkWidget* window = GTK_WIDGET(made);
    if (GTK_IS_MESSAGE_DIALOG(made)) {
        const int needed = TitleBarWidth(window);
        int width = -1;
        gtk_widget_get_size_request(window, &width, nullptr);
        if (width < needed) {
            gtk_widget_set_size_request(window, needed, -1);
        }
        return TRUE;
    }
    if (gtk_window_get_type_hint(GTK_WINDOW(made)) != GDK_WINDOW_TYPE_HINT_DIALOG) {
        return TRUE;
    }
    for (wxWindow* shown : wxTopLevelWindows) {
        auto* dialog = wxDynamicCast(shown, wxDialog);
        if (!dialog || dialog->GetHandle() != window) {
            continue;
        }
        const int needed = TitleBarWidth(window);
        const wxRect now = dialog->GetRect();
        if (now.width < needed) {
            dialog->SetSize(now.x - (needed - now.width) / 2, now.y, needed, now.height);
            dialog->Layout();
        }
        break;
    }
    return TRUE;
}

// Installed with the first box or dialog, once the toolkit stands; the
// widget class is kept, so its signals stay known.
void WidenDialogsForTheirTitles() {
    static const bool installed = [] {
        g_type_class_ref(GTK_TYPE_WIDGET);
        const guint realize = g_signal_lookup("realize", GTK_TYPE_WIDGET);
        return realize != 0 && g_signal_add_emission_hook(realize, 0, WidenForTitle, nullptr, nullptr) != 0;
    }();
    (void)installed;
}

} // namespace

void SetModalOpeningHandler(std::function<void()> handler) {
    ModalOpeningHandler() = std::move(handler);
}

void RegisterDialogSkin(const std::string& formName, DialogSkin show) {
    Skins()[formName] = std::move(show);
}

bool IsDialogSkinRegistered(const std::string& formName) {
    return Skins().count(formName) != 0;
}

std::vector<std::string> RegisteredDialogSkins() {
    std::vector<std::string> names;
    for (const auto& [name, skin] : Skins()) {
        names.push_back(name);
    }
    return names;
}

wxString ToWx(const std::wstring& text) {
    return wxString(text.data(), text.size());
}

std::wstring FromWx(const wxString& text) {
    return text.ToStdWstring();
}

WxUiServices::WxUiServices() = default;

WxUiServices::~WxUiServices() = default;

void WxUiServices::ShowMessageBox(const std::wstring& caption, const std::wstring& text, MessageIcon icon) {
    if (!OpensModal()) {
        // A message needs no answer: it is shown once the paint is over.
        if (wxTheApp) {
            wxTheApp->CallAfter([caption, text, icon] { Ui().ShowMessageBox(caption, text, icon); });
        }
        return;
    }
    WidenDialogsForTheirTitles();
    wxMessageDialog dialog(ParentWindow(), ToWx(text), ToWx(caption), wxOK | IconStyle(icon));
    dialog.ShowModal();
}

Answer WxUiServices::AskYesNo(const std::wstring& caption, const std::wstring& text, MessageIcon icon,
                              const YesNoLabels& labels) {
    if (!OpensModal()) {
        return Answer::No;
    }
    WidenDialogsForTheirTitles();
    wxMessageDialog dialog(ParentWindow(), ToWx(text), ToWx(caption), wxYES_NO | IconStyle(icon));
    // The toolkit's own captions are English whatever the program's language.
    dialog.SetYesNoLabels(ToWx(labels.yes), ToWx(labels.no));
    return dialog.ShowModal() == wxID_YES ? Answer::Yes : Answer::No;
}

std::unique_ptr<ProgressDisplay> WxUiServices::ShowProgress(const std::wstring& caption) {
    if (!OpensModal()) {
        return nullptr;
    }
    return std::make_unique<WxProgressDisplay>(caption);
}

std::optional<std::wstring> WxUiServices::ChooseFile(const FileChoiceRequest& request) {
    if (!OpensModal()) {
        return std::nullopt;
    }
    const long style = request.save ? (wxFD_SAVE | wxFD_OVERWRITE_PROMPT) : (wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    wxFileDialog dialog(ParentWindow(), ToWx(request.caption), ToWx(request.startFolder), ToWx(request.defaultName),
                        Wildcard(request), style);
    if (dialog.ShowModal() != wxID_OK) {
        return std::nullopt;
    }
    return FromWx(dialog.GetPath());
}

std::optional<std::wstring> WxUiServices::ChooseFolder(const std::wstring& caption, const std::wstring& startFolder) {
    if (!OpensModal()) {
        return std::nullopt;
    }
    wxDirDialog dialog(ParentWindow(), ToWx(caption), ToWx(startFolder), wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK) {
        return std::nullopt;
    }
    return FromWx(dialog.GetPath());
}

std::optional<Colour> WxUiServices::ChooseColour(Colour initial) {
    if (!OpensModal()) {
        return std::nullopt;
    }
    wxColourData data;
    data.SetChooseFull(true);
    data.SetColour(wxColour(static_cast<unsigned char>(GetR(initial)), static_cast<unsigned char>(GetG(initial)),
                            static_cast<unsigned char>(GetB(initial))));
    wxColourDialog dialog(ParentWindow(), &data);
    if (dialog.ShowModal() != wxID_OK) {
        return std::nullopt;
    }
    const wxColour chosen = dialog.GetColourData().GetColour();
    return Rgb(chosen.Red(), chosen.Green(), chosen.Blue());
}

DialogResult WxUiServices::ShowDialog(DialogForm& form) {
    if (!OpensModal()) {
        return DialogResult::Cancel;
    }
    const std::string name = form.FormName();
    auto skin = Skins().find(name);
    if (skin == Skins().end()) {
        std::fprintf(stderr, "No dialog is registered for form %s\n", name.c_str());
        return DialogResult::Cancel;
    }
    WidenDialogsForTheirTitles();
    // A copy, so a skin that registers another one while it is shown stays valid.
    const DialogSkin show = skin->second;
    return show(form, ParentWindow());
}

} // namespace platform::gui
