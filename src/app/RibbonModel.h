#pragma once

// The ribbon of the main window as data: tabs (categories) of panels of
// elements, each element a button, a drop-down or toggle button, a combo box or
// an item of a drop-down menu, with its command id, texts, picture, menu items
// and state. The main frame works on this model (texts, languages, menus,
// states); the window skin builds the toolkit's ribbon from it and shows what
// changed. One command id may stand on several tabs (undo, zoom, ...).

#include <cstdint>
#include <string>
#include <vector>

enum class RibbonElementKind {
    Button,
    // A button that only opens its menu; its own command does nothing.
    Dropdown,
    // A button with a command of its own and a menu beside it.
    Hybrid,
    // A check button.
    Toggle,
    // An edit field with a list, shown with its caption as label.
    Combo,
    MenuItem,
};

// Pictures drawn by the skin for the elements that place nothing.
enum class RibbonGlyph : std::int32_t {
    New = 1,
    Open,
    Save,
    SaveAs,
    Close,
    Delete,
    Export,
    Import,
    Print,
    Preview,
    Document,
    Installation,
    List,
    Company,
    Help,
    Select,
    Undo,
    Redo,
    LooseElements,
    Numbers,
    Labels,
    Calibrate,
    HorizontalVertical,
    Background,
    PositionPad,
    Previous,
    Next,
    ClearAll,
    Reset,
    Building,
    Info,
    Video,
};

// What an element shows as its picture: a bitmap resource (a symbol or tool
// cursor) or a drawn glyph.
struct RibbonImage {
    std::int32_t symbolId = 0;
    RibbonGlyph glyph{};

    static RibbonImage Symbol(std::int32_t id) { return {id, RibbonGlyph{}}; }
    static RibbonImage Glyph(RibbonGlyph glyph) { return {0, glyph}; }
    bool IsNone() const { return symbolId == 0 && glyph == RibbonGlyph{}; }
};

struct RibbonElement {
    std::int32_t id = 0;
    RibbonElementKind kind = RibbonElementKind::Button;
    std::wstring caption;
    std::wstring description;
    std::wstring tooltip;
    RibbonImage image;
    // The items of its menu (drop-down and hybrid buttons).
    std::vector<RibbonElement> subItems;
    // A combo box's list and the text in its edit field.
    std::vector<std::wstring> comboItems;
    std::wstring comboText;
    // The state the command-state update gave it last.
    bool enabled = true;
    bool checked = false;
    // A menu item's small image by its number in the picture strip of its tab
    // (the floor-plan menu: 28 floor plan, 29 cable-route plan, 30 block
    // diagram); -1 for none.
    std::int32_t stripImage = -1;
};

struct RibbonPanel {
    std::wstring name;
    // The language triplet of the name; 0 keeps the name in every language.
    std::int32_t nameTriplet = 0;
    std::vector<RibbonElement> elements;
};

struct RibbonCategory {
    std::wstring name;
    std::int32_t nameTriplet = 0;
    std::vector<RibbonPanel> panels;
};

class RibbonModel {
public:
    std::vector<RibbonCategory> categories;

    // The first element with that id, tabs and panels in order, each element
    // before its menu items; nullptr when there is none. The pointers of these
    // look-ups stay valid until an element is added or removed.
    RibbonElement* Find(std::int32_t id);
    const RibbonElement* Find(std::int32_t id) const;
    // Every element with that id, menu items included, in the same order.
    std::vector<RibbonElement*> FindAll(std::int32_t id);
    // The first element with that id on one tab (menu items included).
    RibbonElement* FindInCategory(std::int32_t category, std::int32_t id);
    // Every element and menu item, in the order of Find.
    std::vector<RibbonElement*> AllElements();

    // Removes every item of an element's menu. The removals are counted, so
    // that a caller can tell a menu built anew from one left as it was.
    void ClearMenu(RibbonElement& element);
    std::int32_t MenuClearCount() const { return menuClears_; }

private:
    std::int32_t menuClears_ = 0;
};

// "description\ntooltip" split at its first line break: the description before
// it, the tooltip after it. A text without a line break is a description only.
void SplitDescriptionAndTooltip(const std::wstring& text, std::wstring& description, std::wstring& tooltip);
