/*
 * Builds the window for an InstallationDataDlg form and mirrors the form's state in it. The
 * constructor lays out groups from small row tables and files each control by id in a map for its
 * type. Text changes go through OnText, list choices through OnSelection and the building buttons
 * straight to the form; each of these ends in Refresh, which rereads texts, lists, selections and
 * enabled states. One change can thus alter other controls without the window knowing the rules
 * behind it. The flag updating_ keeps the window's own writes from being taken for input.
 */
#include "project/gui/InstallationDataDlgSkin.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

using D = InstallationDataDlg;

// The form keeps line breaks as CR LF; the text control as LF alone.
std::wstring ToForm(const wxString& text) {
    // A CR already present is dropped and each LF becomes CR LF, so both "a\nb" and "a\r\nb" give
    // "a\r\nb" and no CR is ever doubled.
    std::wstring value = text.ToStdWstring();
    std::wstring converted;
    for (wchar_t c : value) {
        if (c == L'\n') {
            converted += L"\r\n";
        } else if (c != L'\r') {
            converted += c;
        }
    }
    return converted;
}

// The reverse of ToForm, needed before a form text is compared with or written to the multi-line
// control.
wxString FromForm(const std::wstring& text) {
    wxString value(text);
    value.Replace("\r\n", "\n");
    return value;
}

wxArrayString ToArray(const std::vector<std::wstring>& items) {
    wxArrayString array;
    for (const auto& item : items) {
        array.Add(item);
    }
    return array;
}

} // namespace

InstallationDataDlgSkin::InstallationDataDlgSkin(InstallationDataDlg& form, wxWindow* parent)
    : ProgramDialog(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxCAPTION | wxCLOSE_BOX),
      form_(form) {
    // Has to precede the layout: the labels and the combo box entries below are read from the form
    // while the controls are created.
    form_.OnInitDialog();
    SetTitle(form_.Text(D::kCaption));
    SetFont(wxFont(wxFontInfo(9).FaceName("Verdana")));

    // Rows of a labelled grid: label, control and an optional unit.
    struct Row {
        D::TextItem label;
        std::int32_t control;
        char kind; // 'e' edit, 'c' editable choice, 'l' choice only, 'm' multi-line edit
        D::TextItem unit;
        bool hasUnit;
    };
    // Builds one titled group from its rows and returns the box's sizer, so the caller can place
    // it and add more to it, as the buildings group does with its list and buttons.
    auto group = [this](const wxString& title, std::initializer_list<Row> rows) {
        auto* box = new wxStaticBoxSizer(wxVERTICAL, this, title);
        wxWindow* owner = box->GetStaticBox();
        // Three columns: label, control, unit. Each row must add exactly three items or the
        // following rows would shift, which is why a row without a unit still gets an empty text.
        auto* grid = new wxFlexGridSizer(3, wxSize(6, 4));
        grid->AddGrowableCol(1);
        std::size_t index = 0;
        bool grows = false;
        for (const Row& row : rows) {
            // A multi-line field takes the height its group is given.
            if (row.kind == 'm') {
                // Row numbers count from 0, so the index is used before it is raised for the next
                // row.
                grid->AddGrowableRow(index);
                grows = true;
            }
            ++index;
            grid->Add(new wxStaticText(owner, wxID_ANY, form_.Text(row.label)), 0, wxALIGN_CENTER_VERTICAL);
            wxWindow* ctrl = nullptr;
            std::int32_t id = row.control;
            switch (row.kind) {
            case 'e':
            case 'm': {
                auto* edit = new wxTextCtrl(owner, id, wxString(), wxDefaultPosition,
                                            row.kind == 'm' ? wxSize(260, 60) : wxSize(140, -1),
                                            row.kind == 'm' ? wxTE_MULTILINE : 0);
                // The text passes through ToForm for both kinds of edit. A single-line edit holds
                // no line breaks, so the conversion matters only for the multi-line one.
                edit->Bind(wxEVT_TEXT, [this, id, edit](wxCommandEvent&) { OnText(id, ToForm(edit->GetValue())); });
                edits_[id] = edit;
                ctrl = edit;
                break;
            }
            case 'c': {
                // The entries are read from the form once, here. Refresh updates only the text of
                // a combo box, not its list.
                auto* combo = new wxComboBox(owner, id, wxString(), wxDefaultPosition, wxSize(140, -1),
                                             ToArray(form_.ComboItems(id)), wxCB_DROPDOWN);
                // One handler serves typing and picking from the list, so the form receives the
                // text in both cases and never an index.
                auto changed = [this, id, combo](wxCommandEvent&) { OnText(id, combo->GetValue().ToStdWstring()); };
                combo->Bind(wxEVT_TEXT, changed);
                combo->Bind(wxEVT_COMBOBOX, changed);
                combos_[id] = combo;
                ctrl = combo;
                break;
            }
            default: {
                // Created without entries. The first Refresh fills it from the form, and later
                // ones replace the list when the form's entries change.
                auto* choice = new wxChoice(owner, id, wxDefaultPosition, wxSize(140, -1));
                choice->Bind(wxEVT_CHOICE,
                             [this, id, choice](wxCommandEvent&) { OnSelection(id, choice->GetSelection()); });
                choices_[id] = choice;
                ctrl = choice;
                break;
            }
            }
            grid->Add(ctrl, 1, wxEXPAND);
            grid->Add(new wxStaticText(owner, wxID_ANY, row.hasUnit ? form_.Text(row.unit) : wxString()), 0,
                      wxALIGN_CENTER_VERTICAL);
        }
        // Only a growing field stretches its rows: a stretched grid would ask
        // as much room as what it shares its group with (the building list).
        box->Add(grid, grows ? 1 : 0, wxEXPAND | wxALL, 4);
        return box;
    };
    // A placeholder for rows without a unit. It is not shown, because hasUnit is false wherever it
    // is used.
    const D::TextItem none = D::kCaption;

    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(group(wxString(), {{D::kLabelEan, D::kEan, 'e', none, false},
                                 {D::kLabelConnectionType, D::kConnectionType, 'l', none, false},
                                 {D::kLabelNominalCurrent, D::kNominalCurrent, 'c', D::kUnitAmpere, true},
                                 {D::kLabelEarthed, D::kEarthed, 'l', none, false},
                                 {D::kLabelEarthingResistance, D::kEarthingResistance, 'e', D::kUnitOhm, true}}),
              0, wxEXPAND | wxALL, 4);
    left->Add(group(wxString(), {{D::kLabelComments, D::kComments, 'm', none, false}}), 1, wxEXPAND | wxALL, 4);

    auto* right = new wxBoxSizer(wxVERTICAL);
    right->Add(group(form_.Text(D::kGroupCable),
                     {{D::kLabelCableType, D::kCableType, 'c', none, false},
                      {D::kLabelCableClass, D::kCableClass, 'c', none, false},
                      {D::kLabelWireSection, D::kWireSection, 'c', D::kUnitSquareMillimetre, true},
                      {D::kLabelCores, D::kCores, 'c', none, false},
                      {D::kLabelEarthInSheath, D::kEarthInSheath, 'l', none, false},
                      {D::kLabelMounting, D::kMounting, 'l', none, false},
                      {D::kLabelAuxConductorCount, D::kAuxConductorCount, 'c', none, false},
                      {D::kLabelAuxConductorSection, D::kAuxConductorSection, 'c', D::kUnitSquareMillimetre, true}}),
               0, wxEXPAND | wxALL, 4);

    auto* buildings =
        group(form_.Text(D::kGroupBuildings), {{D::kLabelBuildingName, D::kBuildingName, 'e', none, false},
                                               {D::kLabelLowestFloor, D::kLowestFloor, 'l', none, false},
                                               {D::kLabelHighestFloor, D::kHighestFloor, 'l', none, false}});
    // The list and its buttons are children of the same static box as the grid above them, so they
    // belong to the group as windows and not just by position.
    buildingList_ = new wxListBox(buildings->GetStaticBox(), D::kBuildingList, wxDefaultPosition, wxSize(-1, 72));
    buildingList_->Bind(wxEVT_LISTBOX,
                        [this](wxCommandEvent&) { OnSelection(D::kBuildingList, buildingList_->GetSelection()); });
    // Proportion 1 gives the list the spare height of the group, as the grid above it contains no
    // growing row.
    buildings->Add(buildingList_, 1, wxEXPAND | wxALL, 4);
    auto* buildingButtons = new wxBoxSizer(wxHORIZONTAL);
    for (auto [id, text] :
         {std::pair{D::kAddButton, D::kTextAddButton}, std::pair{D::kModifyButton, D::kTextModifyButton},
          std::pair{D::kRemoveButton, D::kTextRemoveButton}}) {
        auto* button = new wxButton(buildings->GetStaticBox(), id, form_.Text(text));
        // The id is copied into the handler under a new name, since the loop variable ends with
        // its pass. Adding, modifying or removing can affect other controls, hence the full
        // Refresh.
        button->Bind(wxEVT_BUTTON, [this, control = id](wxCommandEvent&) {
            form_.OnButton(control);
            Refresh();
        });
        buttons_[id] = button;
        buildingButtons->Add(button, 0, wxALL, 2);
    }
    buildings->Add(buildingButtons, 0, wxALIGN_RIGHT);

    // Created after the buildings although it stands in the left column: in wxWidgets the Tab key
    // follows the order of creation, not the sizers.
    auto* meterBox =
        group(form_.Text(D::kGroupMeterBox), {{D::kLabelMeterBoxBuilding, D::kMeterBoxBuilding, 'l', none, false},
                                              {D::kLabelMeterBoxFloor, D::kMeterBoxFloor, 'l', none, false},
                                              {D::kLabelRoom, D::kRoom, 'e', none, false}});
    right->Add(buildings, 1, wxEXPAND | wxALL, 4);
    // The meter box's place under the comments, so that the dialog stays low
    // enough for a laptop's screen.
    left->Add(meterBox, 0, wxEXPAND | wxALL, 4);

    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    columns->Add(left, 1, wxEXPAND);
    columns->Add(right, 1, wxEXPAND);

    auto* bottom = new wxBoxSizer(wxHORIZONTAL);
    bottom->Add(new wxButton(this, wxID_CANCEL, form_.Text(D::kTextCancelButton)), 0, wxRIGHT, 8);
    auto* ok = new wxButton(this, wxID_OK, form_.Text(D::kTextOkButton));
    ok->SetDefault();
    // Without a Skip the standard closing of the OK button does not run, so a refusal by the form
    // keeps the dialog open.
    ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOk(); });
    bottom->Add(ok);

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(columns, 1, wxEXPAND);
    top->Add(bottom, 0, wxALIGN_RIGHT | wxALL, 8);
    SetSizerAndFit(top);
    // Needs the finished layout: it goes through all the maps and uses buildingList_ without a
    // test.
    Refresh();
    Centre();
}

// Shared by the edits and the combo boxes. The form may change the text or other fields in
// response, which the Refresh makes visible.
void InstallationDataDlgSkin::OnText(std::int32_t control, const std::wstring& text) {
    if (updating_) {
        return;
    }
    form_.OnTextChange(control, text);
    Refresh();
}

// Shared by the choices and the building list. The selection is a position in the list counted
// from 0, so the list on screen must match the form's; Refresh sees to that after each change.
void InstallationDataDlgSkin::OnSelection(std::int32_t control, std::int32_t selection) {
    if (updating_) {
        return;
    }
    form_.OnSelectionChange(control, selection);
    Refresh();
}

void InstallationDataDlgSkin::OnOk() {
    if (form_.OnOkButton()) {
        EndModal(wxID_OK);
    }
}

// Brings the controls in line with the form. The focus comes last, when texts and enabled states
// are final, because a disabled control cannot take it.
void InstallationDataDlgSkin::Refresh() {
    updating_ = true;
    for (auto& [id, edit] : edits_) {
        // Only the comments are converted. Compared with its CR LF intact, a text of several lines
        // would differ from the control's each time and be rewritten at every keystroke, which
        // would move the caret.
        wxString text = id == D::kComments ? FromForm(form_.ControlText(id)) : wxString(form_.ControlText(id));
        if (edit->GetValue() != text) {
            edit->ChangeValue(text);
        }
        edit->Enable(form_.IsEnabled(id));
    }
    for (auto& [id, combo] : combos_) {
        wxString text = form_.ControlText(id);
        if (combo->GetValue() != text) {
            combo->ChangeValue(text);
        }
    }
    // Generic over the control type because wxChoice and wxListBox offer the same calls for
    // entries and selection.
    auto syncChoice = [this](auto* ctrl, std::int32_t id) {
        const auto& choice = form_.ChoiceOf(id);
        wxArrayString items = ToArray(choice.items);
        // Replacing the entries only when they differ avoids needless redrawing. Setting them
        // clears the selection, so the selection is applied afterwards in either case.
        if (ctrl->GetStrings() != items) {
            ctrl->Set(items);
        }
        // A negative selection in the form means that no entry is selected.
        ctrl->SetSelection(choice.selection >= 0 ? choice.selection : wxNOT_FOUND);
    };
    for (auto& [id, choice] : choices_) {
        syncChoice(choice, id);
    }
    syncChoice(buildingList_, D::kBuildingList);
    for (auto& [id, button] : buttons_) {
        button->Enable(form_.IsEnabled(id));
    }
    // The request is used up by taking it. Only edits and combo boxes are searched, so a request
    // for another control has no effect.
    if (auto focus = form_.TakeFocusRequest()) {
        wxWindow* target = nullptr;
        if (auto it = edits_.find(focus->control); it != edits_.end()) {
            target = it->second;
            // The caret moves only if the form asks for it; otherwise it stays where the user left
            // it.
            if (focus->caretToEnd) {
                it->second->SetInsertionPointEnd();
            }
        } else if (auto combo = combos_.find(focus->control); combo != combos_.end()) {
            target = combo->second;
            if (focus->caretToEnd) {
                combo->second->SetInsertionPointEnd();
            }
        }
        if (target) {
            target->SetFocus();
        }
    }
    updating_ = false;
}

// Runs the window for the length of this call on a form owned by the caller, who reads the results
// from that form. A result other than wxID_OK becomes Cancel.
platform::DialogResult ShowInstallationDataDlg(InstallationDataDlg& form, wxWindow* parent) {
    InstallationDataDlgSkin skin(form, parent);
    return skin.ShowModal() == wxID_OK ? platform::DialogResult::Ok : platform::DialogResult::Cancel;
}
