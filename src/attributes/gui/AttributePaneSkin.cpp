#include "attributes/gui/AttributePaneSkin.h"

#include <string>

#include <wx/propgrid/advprops.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/propgrid.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/valtext.h>

namespace {

using attributes::GridProperty;

const wxColour kBackground(228, 243, 254);
const wxColour kText(46, 70, 165);
const wxColour kGroupBackground(46, 70, 165);
const wxColour kGroupText(255, 255, 255);
const wxColour kDescriptionBackground(188, 220, 252);
const wxColour kLines(188, 220, 252);

// wx property names must be unique: the model's stable id is the name.
wxString NameOf(const GridProperty& property) {
    return wxString::Format("p%d", static_cast<int>(property.id));
}

std::int32_t IdOf(const wxPGProperty& property) {
    long id = 0;
    property.GetName().Mid(1).ToLong(&id);
    return static_cast<std::int32_t>(id);
}

} // namespace

AttributePaneSkin::AttributePaneSkin(wxWindow* parent) : wxPanel(parent, wxID_ANY) {
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_GRADIENTINACTIVECAPTION));
    // The manager gives the description area; its header stays off.
    manager_ = new wxPropertyGridManager(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                         wxPG_DEFAULT_STYLE | wxPG_BOLD_MODIFIED | wxPG_DESCRIPTION);
    manager_->AddPage();
    manager_->ShowHeader(false);
    manager_->SetBackgroundColour(kDescriptionBackground);
    manager_->SetForegroundColour(kText);
    grid_ = manager_->GetGrid();
    grid_->SetCellBackgroundColour(kBackground);
    grid_->SetCellTextColour(kText);
    grid_->SetCaptionBackgroundColour(kGroupBackground);
    grid_->SetCaptionTextColour(kGroupText);
    grid_->SetLineColour(kLines);
    grid_->SetMarginColour(kDescriptionBackground);
    wxFont font = GetFont();
    font.SetPixelSize(wxSize(0, 15));
    manager_->SetFont(font);
    grid_->SetFont(font);
    // Five rows of description.
    manager_->SetDescBoxHeight(5 * grid_->GetRowHeight());
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(manager_, 1, wxEXPAND);
    SetSizer(sizer);
    // The grid of a manager reports its events through the manager.
    manager_->Bind(wxEVT_PG_CHANGED, &AttributePaneSkin::OnChanged, this);
    manager_->Bind(wxEVT_PG_SELECTED, &AttributePaneSkin::OnSelected, this);
    grid_->Bind(wxEVT_SIZE, &AttributePaneSkin::OnPaneSize, this);
    view_.Grid().SetChangeListener([this] { ScheduleRebuild(); });
    receiver_ = std::make_unique<platform::ScopedReceiver<platform::AttributePaneMessages>>(&view_);
}

AttributePaneSkin::~AttributePaneSkin() {
    receiver_.reset();
    view_.Grid().SetChangeListener({});
}

void AttributePaneSkin::ScheduleRebuild() {
    // Never inside the grid's own events: the rebuild runs once they have returned.
    if (!rebuildPending_) {
        rebuildPending_ = true;
        CallAfter([this] { Rebuild(); });
    }
}

void AttributePaneSkin::AddToGrid(const GridProperty& property, wxPGProperty* parent) {
    wxPGProperty* shown = nullptr;
    if (property.isGroup) {
        shown = new wxPropertyCategory(property.caption, NameOf(property));
    } else if (!property.options.empty()) {
        wxPGChoices choices;
        for (const std::wstring& option : property.options) {
            choices.Add(option);
        }
        if (property.openList) {
            shown = new wxEditEnumProperty(property.caption, NameOf(property), choices, property.value);
        } else {
            const int index = choices.Index(property.value);
            shown = new wxEnumProperty(property.caption, NameOf(property), choices);
            if (index != wxNOT_FOUND) {
                shown->SetChoiceSelection(index);
            }
        }
    } else {
        shown = new wxStringProperty(property.caption, NameOf(property), property.value);
        if (!property.validChars.empty()) {
            wxTextValidator validator(wxFILTER_INCLUDE_CHAR_LIST);
            validator.SetCharIncludes(property.validChars);
            shown->SetValidator(validator);
        }
    }
    shown->SetHelpString(property.description);
    wxPGProperty* added = parent ? grid_->AppendIn(parent, shown) : grid_->Append(shown);
    if (!property.enabled) {
        added->Enable(false);
    }
    added->SetModifiedStatus(property.IsModified());
    for (const auto& item : property.subItems) {
        AddToGrid(*item, added);
    }
}

void AttributePaneSkin::Rebuild() {
    rebuildPending_ = false;
    if (inChangeEvent_) {
        // Reached through a nested event loop (a message box) inside the
        // change event: the grid still works on the edited property, so the
        // rebuild waits until the event has returned.
        rebuildDeferred_ = true;
        return;
    }
    grid_->Freeze();
    grid_->Clear();
    const attributes::AttributeListControl& model = view_.Grid();
    for (std::size_t i = 0; i < model.GetPropertyCount(); ++i) {
        AddToGrid(*model.GetProperty(i), nullptr);
    }
    grid_->ExpandAll();
    if (const GridProperty* current = model.GetCurrentProperty()) {
        grid_->SelectProperty(NameOf(*current), false);
    }
    grid_->Thaw();
    grid_->Refresh();
}

void AttributePaneSkin::OnChanged(wxPropertyGridEvent& event) {
    wxPGProperty* shown = event.GetProperty();
    if (shown == nullptr) {
        return;
    }
    // The wx property is read here only; the model finds its row by id.
    if (GridProperty* property = view_.Grid().FindById(IdOf(*shown))) {
        property->value = shown->GetValueAsString().ToStdWstring();
        view_.Grid().SetCurrentProperty(property);
        inChangeEvent_ = true;
        view_.Grid().Changed();
        view_.OnPropertyChanged(property->id);
        inChangeEvent_ = false;
        if (rebuildDeferred_) {
            rebuildDeferred_ = false;
            ScheduleRebuild();
        }
    }
}

void AttributePaneSkin::OnSelected(wxPropertyGridEvent& event) {
    wxPGProperty* shown = event.GetProperty();
    view_.Grid().SetCurrentProperty(shown ? view_.Grid().FindById(IdOf(*shown)) : nullptr);
}

void AttributePaneSkin::OnPaneSize(wxSizeEvent& event) {
    event.Skip();
    const int cx = event.GetSize().GetWidth();
    CallAfter([this, cx] { grid_->SetSplitterPosition(attributes::AttributeListControl::NameColumnWidth(cx)); });
}
