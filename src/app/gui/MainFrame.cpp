#include "app/gui/MainFrame.h"

#include "pages/gui/PositionDlgSkin.h"

#include "app/AppIcon.h"
#include "app/CommandIds.h"
#include "app/RibbonResource.h"
#include "app/gui/DrawingCanvas.h"
#include "app/gui/RibbonIcons.h"
#include "attributes/gui/AttributePaneSkin.h"
#include "platform/gui/ProgramDialog.h"
#include "platform/gui/WxUiServices.h"
#include "view/view/PaneLayout.h"

#include <wx/combobox.h>
#include <wx/dcclient.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/eventfilter.h>
#include <wx/evtloop.h>
#include <wx/iconbndl.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/mstream.h>
#include <wx/panel.h>
#include <wx/ribbon/art.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/page.h>
#include <wx/ribbon/panel.h>
#include <wx/sizer.h>
#include <wx/splitter.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/utils.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <tuple>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

using platform::gui::ToWx;

namespace {

constexpr int kLargeIcon = 32;
constexpr int kSmallIcon = 16;
constexpr int kComboWidth = 100;
constexpr int kMinimumFrameWidth = 800;
constexpr int kMinimumFrameHeight = 560;

wxRibbonButtonKind ButtonKind(RibbonElementKind kind) {
    switch (kind) {
    case RibbonElementKind::Dropdown:
        return wxRIBBON_BUTTON_DROPDOWN;
    case RibbonElementKind::Hybrid:
        return wxRIBBON_BUTTON_HYBRID;
    case RibbonElementKind::Toggle:
        return wxRIBBON_BUTTON_TOGGLE;
    default:
        return wxRIBBON_BUTTON_NORMAL;
    }
}

// The tooltip, and the description below it.
// The pictures of the floor-plan menu's page kinds, drawn as glyphs.
RibbonImage StripImage(std::int32_t stripImage) {
    switch (stripImage) {
    case 28:
        return RibbonImage::Glyph(RibbonGlyph::Document);
    case 29:
        return RibbonImage::Glyph(RibbonGlyph::List);
    case 30:
        return RibbonImage::Glyph(RibbonGlyph::Building);
    default:
        return {};
    }
}

// A picture as a disabled button shows it: greyed and lightened.
wxBitmap DisabledIcon(const wxBitmap& icon) {
    if (!icon.IsOk()) {
        return wxNullBitmap;
    }
    return wxBitmap(icon.ConvertToImage().ConvertToDisabled());
}

// The program's icon at every size it is drawn in, for the window manager to pick from.
wxIconBundle WindowIcons() {
    wxIconBundle icons;
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) {
        wxImage::AddHandler(new wxPNGHandler);
    }
    for (const AppIconPicture& picture : AppIconPictures()) {
        wxMemoryInputStream stream(picture.png.data(), picture.png.size());
        wxImage image(stream, wxBITMAP_TYPE_PNG);
        if (image.IsOk()) {
            wxIcon icon;
            icon.CopyFromBitmap(wxBitmap(image));
            icons.AddIcon(icon);
        }
    }
    return icons;
}

// A background made lighter or darker, away from a text's colour, until the
// text stands out from it by 4.5:1; one it stands out from already stays.
wxColour AwayFrom(wxColour background, const wxColour& ink) {
    const bool lightInk = Contrast(ink, *wxBLACK) > Contrast(ink, *wxWHITE);
    for (int step = 0; step < 20 && Contrast(ink, background) < 4.5; ++step) {
        background = background.ChangeLightness(lightInk ? 90 : 110);
    }
    return background;
}

// The ribbon's drawing takes its backgrounds from the desktop theme's face
// colour but makes every text a darker shade of it, so under a dark theme the
// texts are dark grey on dark grey. Each text colour that does not stand out
// by at least 4.5:1 from the backgrounds it mostly stands on becomes black or
// white, whichever stands out more; the backgrounds it stands on only now and
// then (a lit or pressed button, the active tab) are then made lighter or
// darker until it stands out from them too. A theme whose texts are readable
// keeps its colours.
void MakeRibbonTextsReadable(wxRibbonArtProvider& art) {
    constexpr double kReadable = 4.5;
    struct Texts {
        std::initializer_list<int> texts;
        std::initializer_list<int> mostly;
        std::initializer_list<int> sometimes;
    };
    const Texts groups[] = {
        {{wxRIBBON_ART_TAB_LABEL_COLOUR, wxRIBBON_ART_TAB_ACTIVE_LABEL_COLOUR, wxRIBBON_ART_TAB_HOVER_LABEL_COLOUR,
          wxRIBBON_ART_PAGE_TOGGLE_FACE_COLOUR, wxRIBBON_ART_PAGE_TOGGLE_HOVER_FACE_COLOUR},
         {wxRIBBON_ART_TAB_CTRL_BACKGROUND_COLOUR, wxRIBBON_ART_TAB_CTRL_BACKGROUND_GRADIENT_COLOUR},
         {wxRIBBON_ART_TAB_HOVER_BACKGROUND_COLOUR, wxRIBBON_ART_TAB_ACTIVE_BACKGROUND_TOP_COLOUR,
          wxRIBBON_ART_TAB_ACTIVE_BACKGROUND_COLOUR, wxRIBBON_ART_TAB_ACTIVE_BACKGROUND_GRADIENT_COLOUR}},
        {{wxRIBBON_ART_PANEL_LABEL_COLOUR},
         {wxRIBBON_ART_PANEL_LABEL_BACKGROUND_COLOUR, wxRIBBON_ART_PANEL_LABEL_BACKGROUND_GRADIENT_COLOUR},
         {}},
        {{wxRIBBON_ART_PANEL_HOVER_LABEL_COLOUR},
         {wxRIBBON_ART_PANEL_HOVER_LABEL_BACKGROUND_COLOUR, wxRIBBON_ART_PANEL_HOVER_LABEL_BACKGROUND_GRADIENT_COLOUR},
         {}},
        {{wxRIBBON_ART_PANEL_MINIMISED_LABEL_COLOUR, wxRIBBON_ART_BUTTON_BAR_LABEL_COLOUR,
          wxRIBBON_ART_BUTTON_BAR_LABEL_DISABLED_COLOUR},
         {wxRIBBON_ART_PAGE_BACKGROUND_COLOUR},
         {wxRIBBON_ART_PAGE_HOVER_BACKGROUND_COLOUR, wxRIBBON_ART_PAGE_HOVER_BACKGROUND_GRADIENT_COLOUR,
          wxRIBBON_ART_BUTTON_BAR_HOVER_BACKGROUND_COLOUR}},
    };
    for (const Texts& group : groups) {
        // The text colours of a group go together: the first one decides.
        const wxColour first = art.GetColour(*group.texts.begin());
        auto worst = [&art, &group](const wxColour& ink) {
            double least = 21.0;
            for (int id : group.mostly) {
                least = std::min(least, Contrast(ink, art.GetColour(id)));
            }
            return least;
        };
        const wxColour ink = worst(first) >= kReadable            ? first
                             : worst(*wxBLACK) >= worst(*wxWHITE) ? *wxBLACK
                                                                  : *wxWHITE;
        if (ink == first &&
            std::all_of(group.texts.begin(), group.texts.end(), [&](int id) { return art.GetColour(id) == first; }) &&
            std::all_of(group.sometimes.begin(), group.sometimes.end(),
                        [&](int id) { return Contrast(ink, art.GetColour(id)) >= kReadable; })) {
            continue;
        }
        for (int id : group.texts) {
            if (worst(art.GetColour(id)) < kReadable) {
                art.SetColour(id, ink);
            }
        }
        for (int id : group.sometimes) {
            art.SetColour(id, AwayFrom(art.GetColour(id), ink));
        }
    }
}

// The colour the pictures' dark strokes are drawn in where they would not
// stand out from the ribbon by 3:1, as under a dark theme: the buttons' text
// colour. None where they do: the pictures keep their own.
wxColour PictureInk(const wxRibbonArtProvider& art) {
    constexpr double kStandsOut = 3.0;
    const wxColour darkStroke(40, 40, 40);
    if (Contrast(darkStroke, art.GetColour(wxRIBBON_ART_PAGE_BACKGROUND_COLOUR)) >= kStandsOut) {
        return wxNullColour;
    }
    return art.GetColour(wxRIBBON_ART_BUTTON_BAR_LABEL_COLOUR);
}

// The ribbon's look (the toolkit's own drawing of it) with every text
// readable, the pressed and checked buttons' background too, which the
// drawing keeps to itself.
//
// The ribbon asks a panel's size from its client size, and back, many times
// over while it lays a page out, and a tab's width each time it lays out its
// tabs; every ask measures a text anew. The answers depend on nothing but
// what is asked, the look's fonts and flags, and the kind of drawing context
// measured through, so each is kept until a font or the flags change. The
// context is given the font it would have been given.
class ReadableRibbonArt : public wxRibbonAUIArtProvider {
public:
    ReadableRibbonArt() {
        MakeRibbonTextsReadable(*this);
        m_button_bar_active_background_brush.SetColour(AwayFrom(m_button_bar_active_background_brush.GetColour(),
                                                                GetColour(wxRIBBON_ART_BUTTON_BAR_LABEL_COLOUR)));
    }

    void SetFlags(long flags) override {
        Forget();
        wxRibbonAUIArtProvider::SetFlags(flags);
    }

    void SetFont(int id, const wxFont& font) override {
        Forget();
        wxRibbonAUIArtProvider::SetFont(id, font);
    }

    wxSize GetPanelSize(wxDC& dc, const wxRibbonPanel* wnd, wxSize clientSize, wxPoint* clientOffset) override {
        return PanelAnswer(panelSizes_, dc, wnd, clientSize, clientOffset, [&](wxPoint* offset) {
            return wxRibbonAUIArtProvider::GetPanelSize(dc, wnd, clientSize, offset);
        });
    }

    wxSize GetPanelClientSize(wxDC& dc, const wxRibbonPanel* wnd, wxSize size, wxPoint* clientOffset) override {
        return PanelAnswer(panelClientSizes_, dc, wnd, size, clientOffset, [&](wxPoint* offset) {
            return wxRibbonAUIArtProvider::GetPanelClientSize(dc, wnd, size, offset);
        });
    }

    void GetBarTabWidth(wxDC& dc, wxWindow* wnd, const wxString& label, const wxBitmap& bitmap, int* ideal,
                        int* smallBeginNeedSeparator, int* smallMustHaveSeparator, int* minimum) override {
        const TabKey key{std::type_index(typeid(*dc.GetImpl())), dc.GetContentScaleFactor(), label.ToStdWstring(),
                         bitmap.IsOk(), bitmap.IsOk() ? bitmap.GetLogicalWidth() : 0.0};
        auto found = tabWidths_.find(key);
        if (found == tabWidths_.end()) {
            TabWidths widths;
            wxRibbonAUIArtProvider::GetBarTabWidth(dc, wnd, label, bitmap, &widths.ideal,
                                                   &widths.smallBeginNeedSeparator, &widths.smallMustHaveSeparator,
                                                   &widths.minimum);
            found = tabWidths_.emplace(key, widths).first;
        } else if ((m_flags & wxRIBBON_BAR_SHOW_PAGE_LABELS) && !label.empty()) {
            dc.SetFont(m_tab_active_label_font);
        }
        const TabWidths& widths = found->second;
        for (auto [out, value] :
             {std::pair{ideal, widths.ideal}, std::pair{smallBeginNeedSeparator, widths.smallBeginNeedSeparator},
              std::pair{smallMustHaveSeparator, widths.smallMustHaveSeparator}, std::pair{minimum, widths.minimum}}) {
            if (out != nullptr) {
                *out = value;
            }
        }
    }

private:
    // A panel's answer: by the context's kind and scale, the panel's label,
    // whether it has an extension button, and the size asked from.
    using PanelKey = std::tuple<std::type_index, double, std::wstring, bool, int, int>;
    struct PanelAnswerKept {
        wxSize size;
        wxPoint offset;
    };
    using TabKey = std::tuple<std::type_index, double, std::wstring, bool, double>;
    struct TabWidths {
        int ideal = 0;
        int smallBeginNeedSeparator = 0;
        int smallMustHaveSeparator = 0;
        int minimum = 0;
    };

    template <typename Ask>
    wxSize PanelAnswer(std::map<PanelKey, PanelAnswerKept>& kept, wxDC& dc, const wxRibbonPanel* wnd, wxSize from,
                       wxPoint* clientOffset, const Ask& ask) {
        const PanelKey key{std::type_index(typeid(*dc.GetImpl())),
                           dc.GetContentScaleFactor(),
                           wnd->GetLabel().ToStdWstring(),
                           wnd->HasExtButton(),
                           from.GetWidth(),
                           from.GetHeight()};
        auto found = kept.find(key);
        if (found == kept.end()) {
            PanelAnswerKept answer;
            answer.size = ask(&answer.offset);
            found = kept.emplace(key, answer).first;
        } else {
            dc.SetFont(m_panel_label_font);
        }
        if (clientOffset != nullptr) {
            *clientOffset = found->second.offset;
        }
        return found->second.size;
    }

    void Forget() {
        panelSizes_.clear();
        panelClientSizes_.clear();
        tabWidths_.clear();
    }

    std::map<PanelKey, PanelAnswerKept> panelSizes_;
    std::map<PanelKey, PanelAnswerKept> panelClientSizes_;
    std::map<TabKey, TabWidths> tabWidths_;
};

// Tells a button bar that the pointer left it: no button stays lit or
// pressed. Its panel hears the leave too and takes the event's point to tell
// whether the pointer is still over it, so the point given lies just outside
// the panel, and the panel's title is not lit by it either.
void TellPointerLeft(wxRibbonButtonBar& bar) {
    wxMouseEvent leave(wxEVT_LEAVE_WINDOW);
    leave.SetEventObject(&bar);
    leave.SetPosition(wxPoint(-1, -1) - bar.GetPosition());
    bar.GetEventHandler()->ProcessEvent(leave);
}

// A see-through square of a picture's size. It stands in for a picture not
// made yet: a button bar lays its buttons out by the size of their pictures alone.
wxBitmap StandIn(int size) {
    // Never destroyed, so that no bitmap outlives the toolkit in a static destructor.
    static auto& made = *new std::map<int, wxBitmap>();
    auto [at, added] = made.try_emplace(size);
    if (added) {
        wxImage image(size, size);
        image.InitAlpha();
        std::fill_n(image.GetAlpha(), static_cast<std::size_t>(size) * size, static_cast<unsigned char>(0));
        at->second = wxBitmap(image);
    }
    return at->second;
}

// Tells a panel that the pointer left it: its title is not lit any more.
void TellPanelPointerLeft(wxRibbonPanel& panel) {
    wxMouseEvent leave(wxEVT_LEAVE_WINDOW);
    leave.SetEventObject(&panel);
    leave.SetPosition(wxPoint(-1, -1));
    panel.GetEventHandler()->ProcessEvent(leave);
}

// The picture a folded panel shows: its first tool's that has one, or its
// stand-in while the pictures are not made.
wxBitmap FoldedPanelIcon(const RibbonPanel& panel, bool pictures, const wxColour& ink, const wxColour& ground) {
    for (const RibbonElement& element : panel.elements) {
        if (element.kind != RibbonElementKind::Combo && !element.image.IsNone()) {
            return pictures ? RibbonIcon(element.image, kLargeIcon, ink, ground) : StandIn(kLargeIcon);
        }
    }
    return wxNullBitmap;
}

wxString HelpText(const RibbonElement& element) {
    wxString help = ToWx(element.tooltip.empty() ? element.caption : element.tooltip);
    if (!element.description.empty()) {
        help += "\n" + ToWx(element.description);
    }
    return help;
}

// Gives the panels of a page their sizes: first every folded panel, from the
// left, opens if it fits; then the panels grow a step each in turn for as long
// as a step fits. The ribbon's own layout grows the smallest panel first and
// stops at the first one whose next size does not fit, which can leave a panel
// folded up beside room enough for it.
void FitPanels(wxRibbonPage* page) {
    std::vector<wxRibbonPanel*> panels;
    for (wxWindow* child : page->GetChildren()) {
        if (auto* panel = wxDynamicCast(child, wxRibbonPanel); panel && panel->IsShown()) {
            panels.push_back(panel);
        }
    }
    const wxRibbonArtProvider* art = page->GetArtProvider();
    if (panels.empty() || !art) {
        return;
    }
    int room = page->GetSize().GetWidth() - art->GetMetric(wxRIBBON_ART_PAGE_BORDER_LEFT_SIZE) -
               art->GetMetric(wxRIBBON_ART_PAGE_BORDER_RIGHT_SIZE) -
               art->GetMetric(wxRIBBON_ART_PANEL_X_SEPARATION_SIZE) * static_cast<int>(panels.size() - 1);
    std::vector<wxSize> sizes;
    for (wxRibbonPanel* panel : panels) {
        sizes.emplace_back(panel->GetMinSize().GetWidth(), panel->GetSize().GetHeight());
        room -= sizes.back().GetWidth();
    }
    if (room < 0) {
        // Not even the smallest sizes fit: the ribbon scrolls the page.
        return;
    }
    // One step larger for panel i when it fits. The room only shrinks, so a
    // panel whose next step did not fit (or that has none) is not asked again.
    std::vector<bool> grownFully(panels.size(), false);
    auto grow = [&](std::size_t i) {
        if (grownFully[i]) {
            return false;
        }
        const wxSize larger = panels[i]->GetNextLargerSize(wxHORIZONTAL, sizes[i]);
        const int growth = larger.GetWidth() - sizes[i].GetWidth();
        if (growth <= 0 || growth > room) {
            grownFully[i] = true;
            return false;
        }
        room -= growth;
        sizes[i] = larger;
        return true;
    };
    for (std::size_t i = 0; i < panels.size(); ++i) {
        if (panels[i]->IsMinimised(sizes[i])) {
            grow(i);
        }
    }
    for (bool grown = true; grown;) {
        grown = false;
        for (std::size_t i = 0; i < panels.size(); ++i) {
            grown = grow(i) || grown;
        }
    }
    for (std::size_t i = 0; i < panels.size(); ++i) {
        panels[i]->SetSize(sizes[i]);
    }
    // Lays the panels out from the sizes they have now. A panel whose size did
    // not change gets no size event, so each one lays out its buttons itself;
    // and a button bar places its buttons in the middle of its room only at a
    // size event, which a bar built anew at the size it had gets none of.
    page->Layout();
    for (wxRibbonPanel* panel : panels) {
        panel->Realize();
        for (wxWindow* child : panel->GetChildren()) {
            if (auto* bar = wxDynamicCast(child, wxRibbonButtonBar)) {
                wxSizeEvent sized(bar->GetSize(), bar->GetId());
                sized.SetEventObject(bar);
                bar->GetEventHandler()->ProcessEvent(sized);
            }
        }
    }
}

// A ribbon control that asks the desktop theme for its default font and
// colours once for every control of its kind. The ribbon measures every size
// it tries through a new drawing context, and each context takes the
// window's font and colours, which the toolkit otherwise looks up in the
// theme's style sheets each time; the ribbon draws with the fonts and
// colours of its art, so the looks are the same.
template <typename Control> class ThemeAttributesOnce : public Control {
public:
    using Control::Control;

    wxVisualAttributes GetDefaultAttributes() const override {
        static const wxVisualAttributes attributes = Control::GetDefaultAttributes();
        return attributes;
    }
};

using RibbonPanelOfTab = ThemeAttributesOnce<wxRibbonPanel>;
using RibbonButtonBarOfPanel = ThemeAttributesOnce<wxRibbonButtonBar>;

// The page of a tab, whose own layout can be held back while the ribbon lays
// out the tab strip and another page, or while the frame takes its first size
// with the page's realising still to come (which lays it out anew).
class RibbonPageOfTab : public ThemeAttributesOnce<wxRibbonPage> {
public:
    using ThemeAttributesOnce<wxRibbonPage>::ThemeAttributesOnce;

    bool Realize() override { return heldBack_ || ThemeAttributesOnce<wxRibbonPage>::Realize(); }
    bool Layout() override { return layoutHeld_ || ThemeAttributesOnce<wxRibbonPage>::Layout(); }
    void HoldBack(bool held) { heldBack_ = held; }
    void HoldLayout(bool held) { layoutHeld_ = held; }

private:
    bool heldBack_ = false;
    bool layoutHeld_ = false;
};

// The ribbon bar, which also tells where its tabs stand.
class TabbedRibbonBar : public ThemeAttributesOnce<wxRibbonBar> {
public:
    using ThemeAttributesOnce<wxRibbonBar>::ThemeAttributesOnce;

    wxRect TabRect(std::size_t page) const { return page < m_pages.GetCount() ? m_pages.Item(page).rect : wxRect(); }
};

} // namespace

wxRibbonArtProvider* NewMainRibbonArt() {
    return new ReadableRibbonArt;
}

// Sees every left-button press of the program before its window does, so that a
// click anywhere over the ribbon reaches the main frame.
class RibbonClickFilter : public wxEventFilter {
public:
    explicit RibbonClickFilter(MainFrame& frame) : frame_(frame) { wxEvtHandler::AddFilter(this); }
    ~RibbonClickFilter() override { wxEvtHandler::RemoveFilter(this); }

    int FilterEvent(wxEvent& event) override {
        if (event.GetEventType() == wxEVT_LEFT_DOWN) {
            auto* window = wxDynamicCast(event.GetEventObject(), wxWindow);
            if (window && wxGetTopLevelParent(window) == &frame_) {
                frame_.CompleteAllTabPictures();
                if (frame_.PointerOverRibbon()) {
                    frame_.Core().OnRibbonMouseDown();
                }
            }
        }
        return Event_Skip;
    }

private:
    MainFrame& frame_;
};

MainFrame::MainFrame()
    : wxFrame(nullptr, wxID_ANY, "Quorvantelix", wxDefaultPosition, wxDefaultSize, wxDEFAULT_FRAME_STYLE) {
    CreateRibbon();
    CreateStatusPanes();
    CreatePanes();

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(ribbon_, 0, wxEXPAND);
    sizer->Add(splitter_, 1, wxEXPAND);
    SetSizer(sizer);
    SetMinSize(MinimumSize());

    viewAdapter_ = std::make_unique<FrameViewAdapter>(canvas_->View());
    core_.Attach(this, viewAdapter_.get());
    core_.OnCreateClient();

    Bind(wxEVT_RIBBONBUTTONBAR_CLICKED, &MainFrame::OnButtonClicked, this);
    Bind(wxEVT_RIBBONBUTTONBAR_DROPDOWN_CLICKED, &MainFrame::OnDropdownClicked, this);
    Bind(wxEVT_MENU, &MainFrame::OnMenuCommand, this);
    Bind(wxEVT_COMBOBOX, &MainFrame::OnComboCommand, this);
    Bind(wxEVT_TEXT_ENTER, &MainFrame::OnComboCommand, this);
    Bind(wxEVT_RIBBONBAR_PAGE_CHANGED, &MainFrame::OnPageChanged, this);
    Bind(wxEVT_CHAR_HOOK, &MainFrame::OnCharHook, this);
    Bind(wxEVT_CHILD_FOCUS, &MainFrame::OnChildFocus, this);
    Bind(wxEVT_ACTIVATE, &MainFrame::OnActivate, this);
    Bind(wxEVT_SIZE, &MainFrame::OnSize, this);
    Bind(wxEVT_IDLE, &MainFrame::OnIdle, this);
    Bind(wxEVT_CLOSE_WINDOW, &MainFrame::OnCloseWindow, this);
    clickFilter_ = std::make_unique<RibbonClickFilter>(*this);
    for (wxWindow* painted : {static_cast<wxWindow*>(ribbon_), static_cast<wxWindow*>(canvas_)}) {
        painted->Bind(wxEVT_PAINT, [this](wxPaintEvent& event) {
            OnFirstPaint();
            event.Skip();
        });
    }
    // Again once the modal window stands: the pointer may have lit a button meanwhile.
    platform::gui::SetModalOpeningHandler([this] {
        ShowWindowIcons();
        LeaveRibbon();
        CallAfter([this] { LeaveRibbon(); });
    });
}

MainFrame::~MainFrame() {
    platform::gui::SetModalOpeningHandler({});
    clickFilter_.reset();
    // The windows go first, while the logic they report to still exists.
    DestroyChildren();
}

void MainFrame::CreateRibbon() {
    // The ribbon is given its look before it is made, so that it makes no
    // look of its own only to drop it; its style goes to the look once it stands.
    const long style =
        (wxRIBBON_BAR_DEFAULT_STYLE & ~(wxRIBBON_BAR_SHOW_PANEL_EXT_BUTTONS | wxRIBBON_BAR_SHOW_HELP_BUTTON)) |
        wxRIBBON_BAR_ALWAYS_SHOW_TABS;
    ribbon_ = new TabbedRibbonBar();
    ribbon_->SetArtProvider(NewMainRibbonArt());
    ribbon_->Create(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, style);
    ribbon_->SetWindowStyleFlag(style);
    pictureInk_ = PictureInk(*ribbon_->GetArtProvider());
    if (pictureInk_.IsOk()) {
        pictureGround_ = ribbon_->GetArtProvider()->GetColour(wxRIBBON_ART_PAGE_BACKGROUND_COLOUR);
    }
    // Every tab, with no panels yet: a tab's panels are made when it is first
    // shown, or before that when the program is idle.
    const RibbonModel& model = core_.Ribbon();
    for (std::size_t c = 0; c < model.categories.size(); ++c) {
        auto* page = new RibbonPageOfTab(ribbon_, wxID_ANY, ToWx(model.categories[c].name));
        // Once the ribbon has given the shown page a new size, it is laid out for it.
        page->Bind(wxEVT_SIZE, [this, c](wxSizeEvent& event) {
            event.Skip();
            CallAfter([this, c] {
                if (IsShown() && ActiveCategory() == static_cast<std::int32_t>(c)) {
                    LayOutCategory(c);
                }
            });
        });
        categories_.push_back(BuiltCategory{.page = page});
    }
    // Of every tab the panels that decide its height, with their buttons, for
    // the ribbon's height to be that of its tallest tab from the start; the
    // others come when the tab is first shown, or once the frame is painted,
    // and so do the pictures.
    for (std::size_t c = 0; c < categories_.size(); ++c) {
        MakeCategory(c, PanelsForHeight(c));
        for (std::size_t p = 0; p < categories_[c].panels.size(); ++p) {
            FillButtonBar(static_cast<std::int32_t>(c), p, false);
        }
    }
    RealizeRibbon(std::nullopt);
}

std::size_t MainFrame::PanelsForHeight(std::size_t c) const {
    // The combo boxes of a panel, of each kind: the read-only ones and those typed in.
    const auto combos = [](const RibbonPanel& panel) {
        std::pair<int, int> count{0, 0};
        for (const RibbonElement& element : panel.elements) {
            if (element.kind == RibbonElementKind::Combo) {
                ++(element.id == command_ids::ID_CHANGELANGUAGE ? count.first : count.second);
            }
        }
        return count;
    };
    const std::vector<RibbonCategory>& categories = core_.Ribbon().categories;
    // A panel whose combo boxes another panel holds at least as many of, of
    // each kind, is no taller than that one (of two alike, the first counts).
    const auto outdone = [&](std::size_t tab, std::size_t index, std::pair<int, int> own) {
        for (std::size_t t = 0; t < categories.size(); ++t) {
            for (std::size_t p = 0; p < categories[t].panels.size(); ++p) {
                const std::pair<int, int> other = combos(categories[t].panels[p]);
                if (other.first >= own.first && other.second >= own.second &&
                    (other != own || std::make_pair(t, p) < std::make_pair(tab, index))) {
                    return true;
                }
            }
        }
        return false;
    };
    const std::vector<RibbonPanel>& panels = categories[c].panels;
    std::size_t needed = 0;
    for (std::size_t p = 0; p < panels.size(); ++p) {
        const std::pair<int, int> own = combos(panels[p]);
        if ((own.first > 0 || own.second > 0) && !outdone(c, p, own)) {
            needed = p + 1;
        }
    }
    return needed;
}

void MainFrame::MakeCategory(std::size_t c, std::size_t panels) {
    BuiltCategory& built = categories_[c];
    const RibbonCategory& category = core_.Ribbon().categories[c];
    for (std::size_t p = built.panels.size(); p < std::min(panels, category.panels.size()); ++p) {
        const RibbonPanel& panelData = category.panels[p];
        BuiltPanel panel;
        bool hasButtons = false;
        bool hasCombos = false;
        for (const RibbonElement& element : panelData.elements) {
            (element.kind == RibbonElementKind::Combo ? hasCombos : hasButtons) = true;
        }
        // A panel laid out by a sizer cannot shrink step by step, so it never folds up. A folded
        // panel shows the picture of its first tool.
        panel.panel = new RibbonPanelOfTab(built.page, wxID_ANY, ToWx(panelData.name),
                                           FoldedPanelIcon(panelData, false, pictureInk_, pictureGround_),
                                           wxDefaultPosition, wxDefaultSize,
                                           hasCombos ? wxRIBBON_PANEL_NO_AUTO_MINIMISE : wxRIBBON_PANEL_DEFAULT_STYLE);
        if (hasButtons) {
            panel.bar = new RibbonButtonBarOfPanel(panel.panel);
            // A bar given another size may lay its buttons out at other sizes,
            // whose pictures it would show: they come before its layout does.
            panel.bar->Bind(wxEVT_SIZE, [this, c](wxSizeEvent& event) {
                CompleteTabPictures(c);
                event.Skip();
            });
        }
        if (hasCombos) {
            // Buttons and combo boxes side by side; a panel of buttons alone keeps the
            // ribbon's own sizing, which shrinks the buttons when the tab is narrow.
            auto* row = new wxBoxSizer(wxHORIZONTAL);
            if (panel.bar) {
                row->Add(panel.bar, 0, wxEXPAND);
            }
            auto* column = new wxBoxSizer(wxVERTICAL);
            for (const RibbonElement& element : panelData.elements) {
                if (element.kind != RibbonElementKind::Combo) {
                    continue;
                }
                auto* label = new wxStaticText(panel.panel, wxID_ANY, ToWx(element.caption));
                std::vector<wxString> items;
                for (const std::wstring& item : element.comboItems) {
                    items.push_back(ToWx(item));
                }
                // The language is chosen from the list; the percentages are typed too.
                const long style = element.id == command_ids::ID_CHANGELANGUAGE ? wxCB_READONLY : wxTE_PROCESS_ENTER;
                auto* combo = new wxComboBox(panel.panel, wxID_ANY, ToWx(element.comboText), wxDefaultPosition,
                                             wxSize(panel.panel->FromDIP(kComboWidth), -1), items.size(),
                                             items.empty() ? nullptr : items.data(), style);
                combo->SetToolTip(HelpText(element));
                auto* line = new wxBoxSizer(wxHORIZONTAL);
                line->Add(label, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, panel.panel->FromDIP(4));
                line->AddStretchSpacer();
                line->Add(combo, 0, wxALIGN_CENTER_VERTICAL);
                column->Add(line, 0, wxEXPAND | wxALL, panel.panel->FromDIP(2));
                panel.combos.push_back({element.id, label, combo});
            }
            row->Add(column, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, panel.panel->FromDIP(4));
            panel.panel->SetSizer(row);
        }
        built.panels.push_back(panel);
    }
}

std::wstring MainFrame::ShowModelIn(std::size_t c, bool pictures, bool buttonPictures) {
    MakeCategory(c, core_.Ribbon().categories[c].panels.size());
    const RibbonCategory& category = core_.Ribbon().categories[c];
    BuiltCategory& built = categories_[c];
    std::wstring shown;
    for (std::size_t p = 0; p < category.panels.size() && p < built.panels.size(); ++p) {
        const RibbonPanel& panel = category.panels[p];
        BuiltPanel& panelBuilt = built.panels[p];
        const wxString name = ToWx(panel.name);
        if (panelBuilt.panel->GetLabel() != name) {
            panelBuilt.panel->SetLabel(name);
        }
        FillButtonBar(static_cast<std::int32_t>(c), p, pictures && buttonPictures);
        if (pictures && !panelBuilt.foldedPictureShown) {
            // The panel takes the size of its folded picture from its layout, which comes after.
            panelBuilt.panel->GetMinimisedIcon() = FoldedPanelIcon(panel, true, pictureInk_, pictureGround_);
            panelBuilt.foldedPictureShown = true;
        }
        shown += panel.name + L'\n' + panelBuilt.buttonsShown;
        std::size_t comboIndex = 0;
        for (const RibbonElement& element : panel.elements) {
            if (element.kind != RibbonElementKind::Combo || comboIndex >= panelBuilt.combos.size()) {
                continue;
            }
            auto [commandId, label, combo] = panelBuilt.combos[comboIndex++];
            const wxString caption = ToWx(element.caption);
            if (label->GetLabel() != caption) {
                label->SetLabel(caption);
            }
            combo->SetToolTip(HelpText(element));
            if (combo->HasFlag(wxCB_READONLY)) {
                combo->SetStringSelection(ToWx(element.comboText));
            } else if (combo->GetValue() != ToWx(element.comboText)) {
                combo->ChangeValue(ToWx(element.comboText));
            }
            shown += element.caption + L'\n';
        }
        if (panelBuilt.panel->GetSizer()) {
            panelBuilt.panel->Layout();
        }
        shown += L'\n';
    }
    if (pictures && buttonPictures) {
        built.picturesMade = true;
        built.seenPicturesOnly = false;
    }
    return shown;
}

void MainFrame::ShowSeenPictures(std::size_t c) {
    BuiltCategory& built = categories_[c];
    const wxRibbonArtProvider* art = ribbon_->GetArtProvider();
    if (built.picturesMade || !art) {
        return;
    }
    // A button laid out large stands at least as tall as its large picture
    // with two lines of its label below; one laid out small or medium no
    // taller than its small picture or one line of its label, and a little room.
    int largeHeight = 0;
    {
        wxClientDC dc(ribbon_);
        dc.SetFont(art->GetFont(wxRIBBON_ART_BUTTON_BAR_LABEL_FONT));
        largeHeight = kLargeIcon + dc.GetCharHeight();
    }
    const RibbonCategory& category = core_.Ribbon().categories[c];
    for (std::size_t p = 0; p < category.panels.size() && p < built.panels.size(); ++p) {
        BuiltPanel& panel = built.panels[p];
        if (!panel.bar || panel.picturesShown) {
            continue;
        }
        for (const RibbonElement& element : category.panels[p].elements) {
            if (element.kind == RibbonElementKind::Combo) {
                continue;
            }
            const bool large = panel.bar->GetItemRect(element.id).GetHeight() >= largeHeight;
            const int size = large ? kLargeIcon : kSmallIcon;
            const wxBitmap picture = RibbonIcon(element.image, size, pictureInk_, pictureGround_);
            const wxBitmap disabled = element.enabled ? StandIn(size) : DisabledIcon(picture);
            if (large) {
                panel.bar->SetButtonIcon(element.id, picture, StandIn(kSmallIcon), disabled, StandIn(kSmallIcon));
            } else {
                panel.bar->SetButtonIcon(element.id, StandIn(kLargeIcon), picture, StandIn(kLargeIcon), disabled);
            }
        }
    }
    built.seenPicturesOnly = true;
}

void MainFrame::CompleteTabPictures(std::size_t c) {
    BuiltCategory& built = categories_[c];
    if (!built.seenPicturesOnly) {
        return;
    }
    built.seenPicturesOnly = false;
    for (std::size_t p = 0; p < built.panels.size(); ++p) {
        FillButtonBar(static_cast<std::int32_t>(c), p, true);
    }
    built.picturesMade = true;
}

void MainFrame::CompleteAllTabPictures() {
    for (std::size_t c = 0; c < categories_.size(); ++c) {
        CompleteTabPictures(c);
    }
}

void MainFrame::RealizeRibbon(std::optional<std::size_t> category) {
    for (std::size_t c = 0; c < categories_.size(); ++c) {
        static_cast<RibbonPageOfTab*>(categories_[c].page)->HoldBack(category != c);
    }
    ribbon_->Realize();
    for (const BuiltCategory& built : categories_) {
        static_cast<RibbonPageOfTab*>(built.page)->HoldBack(false);
    }
}

bool MainFrame::LayOutCategory(std::size_t c) {
    BuiltCategory& built = categories_[c];
    // The frame's showing lays the tab out with the buttons' stand-ins; the
    // pictures it gives them then, those its first paint draws, stay while the
    // layout does, until the first idle time, a click, a key, a state or a
    // size brings the others.
    const std::wstring shown = ShowModelIn(c, true, !holdingPictures_ && !built.seenPicturesOnly);
    const wxSize size = ribbon_->GetSize();
    const std::wstring key = shown + std::to_wstring(size.GetWidth()) + L'x' + std::to_wstring(size.GetHeight());
    if (key == built.laidOutFor) {
        return false;
    }
    CompleteTabPictures(c);
    RealizeRibbon(c);
    FitPanels(built.page);
    built.laidOutFor = key;
    Layout();
    return true;
}

void MainFrame::RelayoutWholeRibbon() {
    const wxSize size = ribbon_->GetSize();
    for (std::size_t c = 0; c < categories_.size(); ++c) {
        categories_[c].laidOutFor =
            ShowModelIn(c, true) + std::to_wstring(size.GetWidth()) + L'x' + std::to_wstring(size.GetHeight());
    }
    ribbon_->Realize();
    FitAllPanels();
    Layout();
    ApplyStates(ActiveCategory(), true);
}

void MainFrame::FillButtonBar(std::int32_t category, std::size_t panelIndex, bool pictures) {
    BuiltPanel& built = categories_[static_cast<std::size_t>(category)].panels[panelIndex];
    if (!built.bar) {
        return;
    }
    const RibbonPanel& panel = core_.Ribbon().categories[static_cast<std::size_t>(category)].panels[panelIndex];
    std::wstring shown;
    for (const RibbonElement& element : panel.elements) {
        if (element.kind == RibbonElementKind::Combo) {
            continue;
        }
        shown += std::to_wstring(element.id) + L' ' + std::to_wstring(static_cast<int>(element.kind)) + L' ' +
                 std::to_wstring(element.image.symbolId) + L' ' +
                 std::to_wstring(static_cast<int>(element.image.glyph)) + L' ';
        shown += element.caption;
        shown += L'\n';
    }
    // The pictures of a button, or their stand-ins. The bar's own grey
    // pictures of disabled buttons look like the enabled ones here, so it gets its own.
    struct Pictures {
        wxBitmap large, small, largeDisabled, smallDisabled;
    };
    const auto picturesOf = [&](const RibbonElement& element) {
        if (!pictures) {
            return Pictures{StandIn(kLargeIcon), StandIn(kSmallIcon), StandIn(kLargeIcon), StandIn(kSmallIcon)};
        }
        const wxBitmap large = RibbonIcon(element.image, kLargeIcon, pictureInk_, pictureGround_);
        const wxBitmap small = RibbonIcon(element.image, kSmallIcon, pictureInk_, pictureGround_);
        return Pictures{large, small, DisabledIcon(large), DisabledIcon(small)};
    };
    // Rebuilding a bar deletes the buttons its hover and press state point
    // at, so a bar is rebuilt only when what it shows changed, and first
    // told that the pointer left it. Pictures coming in for the stand-ins
    // change no size.
    if (shown == built.buttonsShown) {
        if (pictures && !built.picturesShown) {
            for (const RibbonElement& element : panel.elements) {
                if (element.kind != RibbonElementKind::Combo) {
                    const Pictures made = picturesOf(element);
                    built.bar->SetButtonIcon(element.id, made.large, made.small, made.largeDisabled,
                                             made.smallDisabled);
                }
            }
            built.picturesShown = true;
        }
        return;
    }
    built.buttonsShown = shown;
    built.picturesShown = pictures;
    TellPointerLeft(*built.bar);
    built.bar->ClearButtons();
    for (const RibbonElement& element : panel.elements) {
        if (element.kind == RibbonElementKind::Combo) {
            continue;
        }
        const Pictures made = picturesOf(element);
        built.bar->AddButton(element.id, ToWx(element.caption), made.large, made.small, made.largeDisabled,
                             made.smallDisabled, ButtonKind(element.kind), HelpText(element));
    }
    // New buttons show the states their elements were last given.
    for (const RibbonElement& element : panel.elements) {
        if (element.kind == RibbonElementKind::Combo) {
            continue;
        }
        built.bar->EnableButton(element.id, element.enabled);
        if (element.kind == RibbonElementKind::Toggle) {
            built.bar->ToggleButton(element.id, element.checked);
        }
    }
    built.bar->Realize();
}

void MainFrame::CreateStatusPanes() {
    CreateStatusBar(2);
    FitCreditPane();
    SetStatusPaneText(CMainFrame::kStatusPane, L"");
    SetStatusPaneText(CMainFrame::kCreditPane, CMainFrame::CreditLine());
}

void MainFrame::FitCreditPane() {
    wxStatusBar* status = GetStatusBar();
    if (!status) {
        return;
    }
    // The credit line keeps the room of its Dutch text, or of a longer one in
    // the language shown; a frame that is not maximised shows the size grip
    // in the last field as well.
    const int textWidth = std::max(status->GetTextExtent(ToWx(CMainFrame::CreditLineDutch())).GetWidth(),
                                   status->GetTextExtent(status->GetStatusText(1)).GetWidth());
    const int grip = IsMaximized() || IsFullScreen() ? 0 : status->GetSize().GetHeight();
    const int widths[] = {-1, textWidth + FromDIP(24) + grip};
    if (status->GetStatusWidth(1) != widths[1]) {
        status->SetStatusWidths(2, widths);
        // The text is shortened to its field when it is set: set again, it is whole.
        status->SetStatusText(status->GetStatusText(1), 1);
    }
}

void MainFrame::LeaveRibbon() {
    for (const BuiltCategory& category : categories_) {
        for (const BuiltPanel& built : category.panels) {
            if (!built.bar) {
                continue;
            }
            TellPointerLeft(*built.bar);
            built.bar->UnsetToolTip();
        }
    }
}

void MainFrame::FollowPointerOverRibbon() {
    // While a menu or a modal window has the pointer the bars hear nothing of
    // it, so once it is back each bar takes the pointer where it now is: one
    // it has left lets go of its lit button, the one under it lights the
    // button there.
    const wxPoint pointer = wxGetMousePosition();
    for (const BuiltCategory& category : categories_) {
        for (const BuiltPanel& built : category.panels) {
            if (!built.bar || !built.bar->IsShownOnScreen()) {
                continue;
            }
            const bool over = built.bar->GetScreenRect().Contains(pointer);
            if (!over && !built.bar->GetHoveredItem()) {
                continue;
            }
            wxMouseEvent event(over ? wxEVT_MOTION : wxEVT_LEAVE_WINDOW);
            event.SetEventObject(built.bar);
            event.SetPosition(built.bar->ScreenToClient(pointer));
            built.bar->GetEventHandler()->ProcessEvent(event);
            if (!over) {
                built.bar->UnsetToolTip();
            }
        }
    }
    // Nor does a panel's title stay lit for a pointer that is not over it,
    // on a page shown or put away.
    for (const BuiltCategory& category : categories_) {
        for (const BuiltPanel& built : category.panels) {
            if (built.panel->IsHovered() &&
                (!built.panel->IsShownOnScreen() || !built.panel->GetScreenRect().Contains(pointer))) {
                TellPanelPointerLeft(*built.panel);
            }
        }
    }
}

void MainFrame::CreatePanes() {
    splitter_ =
        new wxSplitterWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSP_LIVE_UPDATE | wxSP_NOBORDER);
    // The attribute pane keeps its width when the frame is resized; the drawing view takes the rest.
    splitter_->SetSashGravity(0.0);
    splitter_->SetMinimumPaneSize(kMinimumPaneWidth);
    attributePane_ = new AttributePaneSkin(splitter_);
    canvas_ = new DrawingCanvas(splitter_);
}

void MainFrame::Activate() {
    core_.ActivateFrame();
}

wxSize MainFrame::MinimumSize() const {
    // The frame never gets smaller than room for the ribbon and both panes: a
    // window manager that restores the maximised frame to a size it never
    // had would otherwise lay the panes, the grid and the scroll bars out at
    // no size at all. Nor does it ask for more than its screen can give (a
    // laptop's screen the toolkit scales by 2 is smaller than that room), or
    // its bottom with the status bar would lie below the screen's edge.
    wxSize minimum = FromDIP(wxSize(kMinimumFrameWidth, kMinimumFrameHeight));
    minimum.DecTo(platform::gui::LargestWindowSize(*this));
    return minimum;
}

void MainFrame::ShowMaximised() {
    // Without a window manager (as under Xvfb) maximising may do nothing, so the frame first
    // takes the display's client area itself.
    ShowTabToShow();
    const int displayIndex = wxDisplay::GetFromWindow(this);
    const wxRect area =
        wxDisplay(displayIndex == wxNOT_FOUND ? 0u : static_cast<unsigned>(displayIndex)).GetClientArea();
    // The tab shown is laid out once, below, at the size the frame ends with,
    // rather than also at each size it passes on the way.
    const auto shown = static_cast<std::size_t>(ActiveCategory());
    auto* shownPage = shown < categories_.size() ? static_cast<RibbonPageOfTab*>(categories_[shown].page) : nullptr;
    if (shownPage) {
        shownPage->HoldLayout(true);
    }
    SetMinSize(MinimumSize());
    SetSize(area);
    Maximize(true);
    Layout();
    const int clientWidth = GetClientSize().GetWidth();
    splitter_->SplitVertically(attributePane_, canvas_, InitialAttributePaneWidth(clientWidth));
    if (shownPage) {
        shownPage->HoldLayout(false);
    }
    // The tab shown is laid out for the size the frame now has, the others
    // when they are shown; its buttons get the pictures they show first once
    // their layout and states stand.
    holdingPictures_ = true;
    LayOutCategory(static_cast<std::size_t>(ActiveCategory()));
    holdingPictures_ = false;
    ApplyStates(ActiveCategory(), true);
    if (shown < categories_.size()) {
        ShowSeenPictures(shown);
    }
    Show(true);
    canvas_->SetFocus();
    core_.OnSize();
}

void MainFrame::FitAllPanels() {
    for (const BuiltCategory& category : categories_) {
        FitPanels(category.page);
    }
}

RibbonElement* MainFrame::ElementOf(std::int32_t category, std::int32_t commandId) {
    return core_.Ribbon().FindInCategory(category, commandId);
}

wxRibbonButtonBar* MainFrame::ButtonBarOf(std::int32_t category, std::int32_t commandId) const {
    if (category < 0 || category >= static_cast<std::int32_t>(categories_.size())) {
        return nullptr;
    }
    for (const BuiltPanel& built : categories_[static_cast<std::size_t>(category)].panels) {
        if (built.bar && built.bar->GetItemById(commandId)) {
            return built.bar;
        }
    }
    return nullptr;
}

wxComboBox* MainFrame::ComboOf(std::int32_t category, std::int32_t commandId) const {
    if (category < 0 || category >= static_cast<std::int32_t>(categories_.size())) {
        return nullptr;
    }
    for (const BuiltPanel& built : categories_[static_cast<std::size_t>(category)].panels) {
        for (const BuiltPanel::Combo& combo : built.combos) {
            if (combo.commandId == commandId) {
                return combo.box;
            }
        }
    }
    return nullptr;
}

std::unique_ptr<wxMenu> MainFrame::MakeMenu(std::int32_t category, std::int32_t commandId) {
    auto menu = std::make_unique<wxMenu>();
    const RibbonElement* element = ElementOf(category, commandId);
    if (!element) {
        return menu;
    }
    menuCommands_.clear();
    for (const RibbonElement& item : element->subItems) {
        // The states of a menu are asked for as it opens, before its texts are
        // read: an item's state may change how it reads.
        const CMainFrame::CommandState state = core_.GetCommandState(item.id);
        auto* entry = new wxMenuItem(menu.get(), kFirstMenuItemId + static_cast<int>(menuCommands_.size()),
                                     ToWx(item.caption), wxEmptyString, state.checked ? wxITEM_CHECK : wxITEM_NORMAL);
        menuCommands_.push_back(item.id);
        const wxBitmap icon = RibbonIcon(item.image.IsNone() ? StripImage(item.stripImage) : item.image, kSmallIcon,
                                         pictureInk_, pictureGround_);
        if (icon.IsOk() && !state.checked) {
            entry->SetBitmap(icon);
        }
        menu->Append(entry);
        entry->Enable(state.enabled);
        if (state.checked) {
            entry->Check(true);
        }
    }
    return menu;
}

std::int32_t MainFrame::ActiveCategory() const {
    return tabToShow_ ? *tabToShow_ : ribbon_->GetActivePage();
}

void MainFrame::SetActiveCategory(std::int32_t category) {
    // Before the frame is first shown a tab only becomes the one it will
    // show: the start's pass over every tab moves no page of the ribbon.
    if (!IsShown() && category >= 0 && static_cast<std::size_t>(category) < categories_.size()) {
        tabToShow_ = category;
        return;
    }
    if (!ribbon_->ArePanelsShown()) {
        ribbon_->ShowPanels(true);
    }
    ribbon_->SetActivePage(static_cast<size_t>(category));
    ShowActiveCategory();
}

void MainFrame::ShowTabToShow() {
    if (const std::optional<std::int32_t> category = std::exchange(tabToShow_, std::nullopt)) {
        if (!ribbon_->ArePanelsShown()) {
            ribbon_->ShowPanels(true);
        }
        ribbon_->SetActivePage(static_cast<size_t>(*category));
    }
}

bool MainFrame::Show(bool show) {
    if (show) {
        ShowTabToShow();
    }
    return wxFrame::Show(show);
}

void MainFrame::ShowActiveCategory() {
    // A page put away hears nothing more of the pointer: whatever the pointer
    // lit on it is let go, so that it is not lit when the page comes back.
    const std::int32_t category = ActiveCategory();
    for (std::size_t c = 0; c < categories_.size(); ++c) {
        if (static_cast<std::int32_t>(c) == category) {
            continue;
        }
        for (const BuiltPanel& built : categories_[c].panels) {
            if (built.bar && built.bar->GetHoveredItem()) {
                TellPointerLeft(*built.bar);
            }
            if (built.panel->IsHovered()) {
                TellPanelPointerLeft(*built.panel);
            }
        }
    }
    // Before the frame is first shown its size is not yet the one it shows.
    if (!IsShown() || category < 0) {
        return;
    }
    if (LayOutCategory(static_cast<std::size_t>(category))) {
        ApplyStates(category, true);
    }
}

void MainFrame::ShowRibbonChanges() {
    // Every tab's label shows at once; a tab's panels show the new texts when
    // the tab is shown.
    const RibbonModel& model = core_.Ribbon();
    bool tabsChanged = false;
    for (std::size_t c = 0; c < model.categories.size(); ++c) {
        const wxString name = ToWx(model.categories[c].name);
        if (categories_[c].page->GetLabel() != name) {
            categories_[c].page->SetLabel(name);
            tabsChanged = true;
        }
    }
    const std::int32_t active = ActiveCategory();
    const bool laidOut = IsShown() && active >= 0 && LayOutCategory(static_cast<std::size_t>(active));
    if (tabsChanged && !laidOut) {
        RealizeRibbon(std::nullopt);
        Layout();
    }
    ApplyStates(active, true);
    // The combo boxes of every tab show the model's texts at once: they change no size.
    RepaintRibbon();
}

void MainFrame::RepaintRibbon() {
    // Menus are made from the model as they open; only the combo boxes show
    // model texts, and they draw themselves anew when these change. The rest of
    // the ribbon is drawn again by what changes it (a button's state, a new
    // layout), so a change of the menus alone draws nothing.
    const RibbonModel& model = core_.Ribbon();
    for (std::size_t c = 0; c < model.categories.size(); ++c) {
        const RibbonCategory& category = model.categories[c];
        for (std::size_t p = 0; p < category.panels.size() && p < categories_[c].panels.size(); ++p) {
            const BuiltPanel& built = categories_[c].panels[p];
            std::size_t comboIndex = 0;
            for (const RibbonElement& element : category.panels[p].elements) {
                if (element.kind != RibbonElementKind::Combo || comboIndex >= built.combos.size()) {
                    continue;
                }
                wxComboBox* combo = built.combos[comboIndex++].box;
                if (combo->HasFlag(wxCB_READONLY)) {
                    if (combo->GetStringSelection() != ToWx(element.comboText)) {
                        combo->SetStringSelection(ToWx(element.comboText));
                    }
                    continue;
                }
                wxArrayString items;
                for (const std::wstring& item : element.comboItems) {
                    items.Add(ToWx(item));
                }
                if (combo->GetStrings() != items) {
                    combo->Set(items);
                }
                if (combo->GetValue() != ToWx(element.comboText)) {
                    combo->ChangeValue(ToWx(element.comboText));
                }
            }
        }
    }
}

void MainFrame::SetStatusPaneText(std::int32_t pane, const std::wstring& text) {
    SetStatusText(ToWx(text), pane == CMainFrame::kCreditPane ? 1 : 0);
    if (pane == CMainFrame::kCreditPane) {
        FitCreditPane();
    }
}

bool MainFrame::CreatePositionPad() {
    // The pad's window is made once the frame is painted, or when it is
    // needed before: nothing shows it sooner.
    return true;
}

wxDialog* MainFrame::PositionPad() {
    if (!pad_) {
        // Closing the pad only hides it; it lives as long as the frame.
        pad_ = new PositionDlgSkin(this);
        // It stands by the drawing pane from the start, as the frame's resizes keep it.
        core_.OnSize();
    }
    return pad_;
}

void MainFrame::MovePositionPad(platform::Point topLeft) {
    // A pad not made yet is put in its place when it is made.
    if (pad_) {
        pad_->Move(wxPoint(topLeft.x, topLeft.y));
    }
}

void MainFrame::ShowPositionPad(bool shown) {
    if (shown || pad_) {
        PositionPad()->Show(shown);
    }
}

void MainFrame::ShowWindowIcons() {
    if (!std::exchange(iconsShown_, true)) {
        SetIcons(WindowIcons());
    }
}

platform::Point MainFrame::DrawingPaneOrigin() const {
    const wxPoint origin = canvas_->GetScreenPosition();
    return {origin.x, origin.y};
}

void MainFrame::FocusDrawingView() {
    canvas_->SetFocus();
}

void MainFrame::HoldDrawingRepaints(bool held) {
    canvas_->HoldRepaints(held);
}

void MainFrame::KeepScreenPainted(bool disableWindows) {
    // Input that arrives meanwhile goes to disabled windows, which drop it; timers
    // and posted events wait for the end of the job.
    std::unique_ptr<wxWindowDisabler> disabler;
    if (disableWindows) {
        disabler = std::make_unique<wxWindowDisabler>();
    }
    Update();
    if (wxEventLoopBase* loop = wxEventLoopBase::GetActive()) {
        loop->YieldFor(wxEVT_CATEGORY_UI | wxEVT_CATEGORY_USER_INPUT);
    }
}

void MainFrame::CloseWindow() {
    Close();
}

void MainFrame::SetWindowTitle(const std::wstring& title) {
    SetTitle(wxString(title));
}

void MainFrame::ApplyStates(std::int32_t category, bool force) {
    if (category < 0 || category >= static_cast<std::int32_t>(categories_.size())) {
        return;
    }
    RibbonCategory& data = core_.Ribbon().categories[static_cast<std::size_t>(category)];
    BuiltCategory& shown = categories_[static_cast<std::size_t>(category)];
    for (std::size_t p = 0; p < data.panels.size() && p < shown.panels.size(); ++p) {
        BuiltPanel& built = shown.panels[p];
        for (RibbonElement& element : data.panels[p].elements) {
            const CMainFrame::CommandState state = core_.GetCommandState(element.id);
            if (!force && state.enabled == element.enabled && state.checked == element.checked) {
                continue;
            }
            if (state.enabled != element.enabled) {
                // The button shows its other picture.
                CompleteTabPictures(static_cast<std::size_t>(category));
            }
            element.enabled = state.enabled;
            element.checked = state.checked;
            if (element.kind == RibbonElementKind::Combo) {
                if (wxComboBox* combo = ComboOf(category, element.id)) {
                    combo->Enable(state.enabled);
                }
            } else if (built.bar) {
                built.bar->EnableButton(element.id, state.enabled);
                if (element.kind == RibbonElementKind::Toggle) {
                    built.bar->ToggleButton(element.id, state.checked);
                }
            }
        }
    }
}

void MainFrame::OnButtonClicked(wxRibbonButtonBarEvent& event) {
    const int commandId = event.GetId();
    core_.OnCommand(commandId);
    FollowPointerOverRibbon();
    // A check button shows the state its command leaves, not the toggle of the click.
    const std::int32_t category = ActiveCategory();
    const RibbonElement* element = ElementOf(category, commandId);
    wxRibbonButtonBar* bar = ButtonBarOf(category, commandId);
    if (element && bar && element->kind == RibbonElementKind::Toggle) {
        bar->ToggleButton(commandId, core_.GetCommandState(commandId).checked);
    }
}

void MainFrame::OnDropdownClicked(wxRibbonButtonBarEvent& event) {
    std::unique_ptr<wxMenu> menu = MakeMenu(ActiveCategory(), event.GetId());
    if (menu->GetMenuItemCount() > 0) {
        event.PopupMenu(menu.get());
        FollowPointerOverRibbon();
        // Again once the events the menu's end brings have been handled.
        CallAfter([this] { FollowPointerOverRibbon(); });
    }
}

void MainFrame::OnMenuCommand(wxCommandEvent& event) {
    const int index = event.GetId() - kFirstMenuItemId;
    if (index < 0 || index >= static_cast<int>(menuCommands_.size())) {
        event.Skip();
        return;
    }
    core_.OnCommand(menuCommands_[static_cast<std::size_t>(index)]);
}

void MainFrame::OnComboCommand(wxCommandEvent& event) {
    auto* combo = wxDynamicCast(event.GetEventObject(), wxComboBox);
    if (!combo) {
        event.Skip();
        return;
    }
    const wxString text = event.GetEventType() == wxEVT_COMBOBOX ? event.GetString() : combo->GetValue();
    for (const BuiltCategory& category : categories_) {
        for (const BuiltPanel& built : category.panels) {
            for (const BuiltPanel::Combo& entry : built.combos) {
                if (entry.box == combo) {
                    core_.OnComboChanged(entry.commandId, platform::gui::FromWx(text));
                    return;
                }
            }
        }
    }
}

void MainFrame::OnPageChanged(wxRibbonBarEvent&) {
    ShowActiveCategory();
    core_.OnChangeRibbonCategory();
}

wxRect MainFrame::TabRect(std::int32_t category) const {
    return category < 0 ? wxRect()
                        : static_cast<const TabbedRibbonBar*>(ribbon_)->TabRect(static_cast<std::size_t>(category));
}

bool MainFrame::PointerOverRibbon() const {
    const wxPoint pointer = wxGetMousePosition();
    const wxRect frame = GetScreenRect();
    return pointer.x >= frame.GetLeft() && pointer.x <= frame.GetRight() &&
           pointer.y < ribbon_->GetScreenRect().GetBottom();
}

void MainFrame::OnCharHook(wxKeyEvent& event) {
    CompleteAllTabPictures();
    FrameKeyPress key;
    int code = event.GetKeyCode();
    if (code >= 'a' && code <= 'z') {
        code = code - 'a' + 'A';
    }
    key.virtualKey = code;
    key.control = event.ControlDown();
    key.shift = event.ShiftDown();
    key.alt = event.AltDown();
    key.pointerOverRibbon = PointerOverRibbon();
    if (!core_.OnKeyPress(key)) {
        event.Skip();
    }
}

void MainFrame::OnChildFocus(wxChildFocusEvent& event) {
    bool inPane = false;
    for (wxWindow* window = wxWindow::FindFocus(); window && window != this; window = window->GetParent()) {
        if (window == canvas_) {
            core_.OnPaneActivated(CMainFrame::Pane::View);
            break;
        }
        if (window == attributePane_) {
            core_.OnPaneActivated(CMainFrame::Pane::Attributes);
            inPane = true;
            break;
        }
    }
    // The keys left the attribute pane (a click on the plan, which takes
    // them before it acts): what was typed there goes to the element shown.
    if (!inPane && attributePane_ != nullptr) {
        static_cast<AttributePaneSkin*>(attributePane_)->HandOnEdit();
    }
    event.Skip();
}

void MainFrame::OnActivate(wxActivateEvent& event) {
    if (event.GetActive()) {
        core_.OnSetFocus();
    }
    event.Skip();
}

void MainFrame::OnSize(wxSizeEvent& event) {
    Layout();
    FitCreditPane();
    if (IsShown()) {
        core_.OnSize();
    }
    event.Skip();
}

void MainFrame::OnIdle(wxIdleEvent& event) {
    ApplyStates(ActiveCategory(), false);
    // Once the frame is painted, the tabs not yet shown get their panels and
    // pictures, and the tab shown the pictures its first paint did not draw,
    // one tab at a time, so that a first click on a tab only lays it out.
    // Then the drawing view makes its spare page.
    if (painted_) {
        bool tabsMade = true;
        for (std::size_t c = 0; c < categories_.size(); ++c) {
            BuiltCategory& category = categories_[c];
            if (!category.picturesMade) {
                ShowModelIn(c, true);
                category.picturesMade = true;
                event.RequestMore();
                tabsMade = false;
                break;
            }
        }
        if (tabsMade) {
            canvas_->View().PrepareSparePage();
        }
    }
    event.Skip();
}

void MainFrame::OnFirstPaint() {
    if (painted_) {
        return;
    }
    painted_ = true;
    // After the paint and whatever it set going: the window's icons and the
    // positioning pad, which the frame's first showing need not wait for.
    CallAfter([this] {
        ShowWindowIcons();
        PositionPad();
        core_.OnFirstPaint();
    });
}

void MainFrame::OnCloseWindow(wxCloseEvent& event) {
    // The open project is saved first; a close during a load or a save waits for it.
    if (!core_.OnProgramClose() && event.CanVeto()) {
        event.Veto();
        return;
    }
    // Closing the last top-level window ends the application's main loop.
    Destroy();
}
