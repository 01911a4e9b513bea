/*
 * Builds the series-order window on top of a form object that holds all the state, and keeps the
 * two in step. Events go one way, from a control to a form handler, and Sync then copies the whole
 * form state back into the controls. The syncing_ flag marks that second phase, so that events
 * raised by writing the controls are not taken for user input. The controls have to exist and the
 * form has to be initialised before the first Sync.
 */
#include "dialogs/gui/SerialOrderDlgSkin.h"

#include "common/SymbolResources.h"
#include "platform/DeviceContext.h"
#include "platform/gui/WxBitmap.h"
#include "platform/gui/WxUiServices.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/dcclient.h>
#include <wx/dcgraph.h>
#include <wx/graphics.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <algorithm>

using D = SerialOrderDlg;
using platform::gui::FromWx;
using platform::gui::ToWx;

namespace {

// Brings one combo box in line with its state: first the list, then the selection, and for an
// editable box the text last, since selecting an item also changes the text.
void ShowItems(wxComboBox* combo, const D::ControlState& state, bool editable) {
    wxArrayString shown;
    for (const auto& item : state.items) {
        shown.Add(ToWx(item));
    }
    // The list is replaced only when it differs, because Set drops the selection and the text even
    // if the new items are the same.
    if (!(combo->GetStrings() == shown)) {
        combo->Set(shown);
    }
    const int count = static_cast<int>(combo->GetCount());
    // An index outside the list selects nothing: with three items 0 to 2 are shown, while -1 and 3
    // both become wxNOT_FOUND.
    combo->SetSelection(state.selection >= 0 && state.selection < count ? state.selection : wxNOT_FOUND);
    if (editable) {
        // ChangeValue raises no text event, unlike SetValue.
        combo->ChangeValue(ToWx(state.text));
    }
}

} // namespace

// Creates the controls without texts, sizes the window, initialises the form, binds the events and
// only then fills everything through Sync. Sync walks controls_, so a new control has to be
// entered there under the id by which the form knows its state.
SerialOrderDlgSkin::SerialOrderDlgSkin(SerialOrderDlg& form, wxWindow* parent)
    : ProgramDialog(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxCAPTION), form_(form) {
    SetFont(wxFont(wxFontInfo(9).FaceName("Verdana")));
    timer_.SetOwner(this, D::kTimerId);

    auto group = [this](int id, int x, int y, int w, int h) {
        controls_[id] = Place(new wxStaticBox(this, id, wxString()), x, y, w, h);
    };
    auto label = [this](int id, int x, int y, int w, int h) {
        controls_[id] = Place(new wxStaticText(this, id, wxString()), x, y, w, h);
    };
    auto bitmapButton = [this](int id, std::int32_t bitmap, int x, int y, int w, int h) {
        controls_[id] =
            Place(new wxBitmapButton(this, id, platform::gui::ToWxBitmap(LoadSymbolResource(bitmap))), x, y, w, h);
    };
    auto button = [this](int id, int x, int y, int w, int h) {
        controls_[id] = Place(new wxButton(this, id, wxString()), x, y, w, h);
    };
    auto combo = [this](int id, long style, int x, int y, int w) {
        auto* box = new wxComboBox(this, id, wxString(), wxDefaultPosition, wxDefaultSize, 0, nullptr, style);
        Place(box, x, y, w, 12);
        // Twelve dialog units are only the least height; a box that the toolkit wants taller gets
        // its best height and keeps its width.
        box->SetSize(wxSize(box->GetSize().x, std::max(box->GetSize().y, box->GetBestSize().y)));
        controls_[id] = box;
    };
    group(D::kAddGroup, 7, 21, 96, 67);
    bitmapButton(D::kAddTransformerButton, D::kAddTransformerBitmap, 27, 34, 20, 20);
    bitmapButton(D::kAddKwhMeterButton, D::kAddKwhMeterBitmap, 61, 34, 20, 20);
    label(D::kJunctionBoxLabel, 10, 60, 88, 8);
    combo(D::kJunctionBoxCombo, wxCB_READONLY, 10, 70, 88);
    group(D::kSelectionGroup, 7, 97, 96, 93);
    label(D::kNameLabel, 10, 111, 88, 8);
    combo(D::kNameCombo, wxCB_DROPDOWN, 10, 121, 88);
    label(D::kTypeLabel, 10, 137, 88, 8);
    combo(D::kTypeCombo, wxCB_DROPDOWN, 10, 147, 88);
    // This box lies exactly over the type box; the visible flags in the form's state decide what
    // is seen there.
    combo(D::kMeterConnectionCombo, wxCB_READONLY, 10, 147, 88);
    button(D::kMoveLeftButton, 14, 166, 20, 20);
    button(D::kMoveRightButton, 44, 166, 20, 20);
    bitmapButton(D::kRemoveButton, D::kRemoveBitmap, 74, 166, 20, 20);
    bitmapButton(D::kUndoButton, D::kUndoBitmap, 15, 200, 16, 16);
    bitmapButton(D::kRedoButton, D::kRedoBitmap, 34, 200, 16, 16);
    button(D::kOkButton, 55, 200, 44, 16);
    // The preview shows 920 x 440 pixels whatever the dialog units come to.
    preview_ = new wxWindow(this, D::kPreview);
    Place(preview_, 106, 7, 458, 250);
    wxRect previewRect = preview_->GetRect();
    previewRect.width = std::max(previewRect.width, static_cast<int>(D::kDisplayWidth));
    previewRect.height = std::max(previewRect.height, static_cast<int>(D::kDisplayHeight));
    preview_->SetSize(previewRect);
    preview_->SetBackgroundStyle(wxBG_STYLE_PAINT);
    controls_[D::kPreview] = preview_;
    // GetRight and GetBottom name the last pixel inside the rectangle, hence the + 1: a preview
    // 920 wide at x = 200 ends at pixel 1119, so the client area needs 1120 pixels plus the margin
    // of 7 dialog units. IncTo only enlarges, so the plain dialog size remains the minimum.
    wxSize client = ConvertDialogToPixels(wxSize(571, 264));
    client.IncTo(wxSize(previewRect.GetRight() + 1 + ConvertDialogToPixels(wxPoint(7, 0)).x,
                        previewRect.GetBottom() + 1 + ConvertDialogToPixels(wxPoint(0, 7)).y));
    SetClientSize(client);

    form_.OnInitDialog();

    // Wraps a handler so that it is skipped while Sync writes the controls and is followed by a
    // Sync otherwise. New buttons and lists should be bound through it, or the window will not
    // show what the form changed.
    auto forward = [this](auto handler) {
        return [this, handler](wxCommandEvent&) {
            if (syncing_) {
                return;
            }
            handler();
            Sync();
        };
    };
    auto comboAt = [this](int id) { return static_cast<wxComboBox*>(controls_[id]); };
    controls_[D::kMoveLeftButton]->Bind(wxEVT_BUTTON, forward([this] { form_.OnMoveLeft(); }));
    controls_[D::kMoveRightButton]->Bind(wxEVT_BUTTON, forward([this] { form_.OnMoveRight(); }));
    controls_[D::kRemoveButton]->Bind(wxEVT_BUTTON, forward([this] { form_.OnRemove(); }));
    controls_[D::kAddKwhMeterButton]->Bind(wxEVT_BUTTON, forward([this] { form_.OnAddKwhMeter(); }));
    controls_[D::kAddTransformerButton]->Bind(wxEVT_BUTTON, forward([this] { form_.OnAddTransformer(); }));
    controls_[D::kUndoButton]->Bind(wxEVT_BUTTON, forward([this] { form_.OnUndo(); }));
    controls_[D::kRedoButton]->Bind(wxEVT_BUTTON, forward([this] { form_.OnRedo(); }));
    controls_[D::kOkButton]->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_OK); });
    // The index is read from the box when the event comes, not when the handler is bound;
    // wxNOT_FOUND is -1.
    auto selection = [this, comboAt, forward](int id, void (D::*handler)(std::int32_t)) {
        comboAt(id)->Bind(wxEVT_COMBOBOX,
                          forward([this, comboAt, id, handler] { (form_.*handler)(comboAt(id)->GetSelection()); }));
    };
    selection(D::kNameCombo, &D::OnNameChange);
    selection(D::kTypeCombo, &D::OnTransformerTypeChange);
    selection(D::kMeterConnectionCombo, &D::OnMeterConnectionChange);
    selection(D::kJunctionBoxCombo, &D::OnJunctionBoxChange);
    for (int id : {D::kNameCombo, D::kTypeCombo}) {
        // Typed text only goes to the form. No Sync follows here, so the field is not rewritten
        // between two keystrokes.
        comboAt(id)->Bind(wxEVT_TEXT, [this, comboAt, id](wxCommandEvent&) {
            if (!syncing_) {
                form_.OnEditText(static_cast<D::Control>(id), FromWx(comboAt(id)->GetValue()));
            }
        });
    }
    preview_->Bind(wxEVT_PAINT, [this](wxPaintEvent&) { OnPaintPreview(); });
    preview_->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) {
        form_.OnLButtonDown({event.GetX(), event.GetY()});
        Sync();
        event.Skip();
    });
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
        // The timer must not be running when Sync looks at it, otherwise a form that is still
        // armed would not get its next round.
        timer_.Stop();
        form_.OnTimer();
        Sync();
    });
    // Enter commits the typed name and Escape does nothing; neither closes.
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        const int key = event.GetKeyCode();
        D::Input input = D::Input::Other;
        if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER) {
            input = D::Input::EnterKey;
        } else if (key == WXK_ESCAPE) {
            input = D::Input::EscapeKey;
        }
        // True means the form has used up the key, so it goes no further; other keys are skipped
        // on to the control that has the focus.
        if (form_.PreTranslateMessage(input)) {
            Sync();
            return;
        }
        event.Skip();
    });
    Bind(wxEVT_CLOSE_WINDOW, [](wxCloseEvent& event) {
        if (event.CanVeto()) {
            event.Veto();
        }
    });

    Sync();
    focusRequests_ = form_.FocusOkRequests();
    controls_[D::kOkButton]->SetFocus();
    CentreOnParent();
    // The filter sees the events of the whole application from here on, so it is added once the
    // controls are complete, and the destructor has to take it out again before the object is
    // gone.
    wxEvtHandler::AddFilter(this);
}

SerialOrderDlgSkin::~SerialOrderDlgSkin() {
    wxEvtHandler::RemoveFilter(this);
    timer_.Stop();
}

// The result is Event_Skip in every case, so the click still reaches its control after the form
// has dealt with it. The parent check is needed because clicks in other windows pass through here
// too.
int SerialOrderDlgSkin::FilterEvent(wxEvent& event) {
    // A left click anywhere in this dialog (not in a box it opened) first
    // commits what was typed into the name field.
    if (event.GetEventType() == wxEVT_LEFT_DOWN && IsShown() && !syncing_) {
        auto* window = dynamic_cast<wxWindow*>(event.GetEventObject());
        if (window != nullptr && wxGetTopLevelParent(window) == this) {
            form_.PreTranslateMessage(D::Input::LeftButtonDown);
            Sync();
        }
    }
    return Event_Skip;
}

wxWindow* SerialOrderDlgSkin::Place(wxWindow* control, int x, int y, int width, int height) {
    control->SetSize(wxRect(ConvertDialogToPixels(wxPoint(x, y)), ConvertDialogToPixels(wxSize(width, height))));
    return control;
}

// Stacks a graphics context on the paint DC to get at its cairo context and lets the form draw
// into that. The device context is declared last and therefore destroyed first, while the cairo
// context it was given still exists. Without a cairo context nothing is drawn.
void SerialOrderDlgSkin::OnPaintPreview() {
    const platform::PaintScope painting;
    wxPaintDC paintDc(preview_);
    wxGCDC gcdc(paintDc);
    wxGraphicsContext* graphics = gcdc.GetGraphicsContext();
    // On GTK 3 the graphics context is cairo's, and its native context is the cairo_t.
    auto* cairo = graphics ? static_cast<_cairo*>(graphics->GetNativeContext()) : nullptr;
    if (cairo == nullptr) {
        return;
    }
    platform::DeviceContext dc(cairo);
    form_.OnDrawItem(dc);
}

// Copies the complete state on every call instead of tracking what changed, so it may be called
// after any handler. It reads from the form and writes to the window.
void SerialOrderDlgSkin::Sync() {
    syncing_ = true;
    SetTitle(ToWx(form_.Text(D::kCaption)));
    for (const auto& [id, window] : controls_) {
        const auto control = static_cast<D::Control>(id);
        const D::ControlState& state = form_.State(control);
        if (auto* combo = dynamic_cast<wxComboBox*>(window)) {
            // Only the name and type boxes take their text from the state; the others show just
            // the selected item.
            ShowItems(combo, state, id == D::kNameCombo || id == D::kTypeCombo);
        } else if (dynamic_cast<wxBitmapButton*>(window) == nullptr && id != D::kPreview) {
            window->SetLabel(ToWx(state.text));
        }
        window->Show(state.visible);
        window->Enable(state.enabled);
    }
    preview_->Refresh(false);
    // The form counts its requests, and the window remembers the last count it has seen: a step
    // from 2 to 3 moves the focus once, and later calls with 3 leave it alone.
    if (form_.FocusOkRequests() != focusRequests_) {
        focusRequests_ = form_.FocusOkRequests();
        controls_[D::kOkButton]->SetFocus();
    }
    // A running timer is left alone, so that further calls do not put off its end.
    if (form_.IsTimerArmed() && !timer_.IsRunning()) {
        timer_.StartOnce(D::kTimerMs);
    }
    syncing_ = false;
}

platform::DialogResult ShowSerialOrderDlg(SerialOrderDlg& form, wxWindow* parent) {
    SerialOrderDlgSkin skin(form, parent);
    skin.ShowModal();
    return platform::DialogResult::Ok;
}
