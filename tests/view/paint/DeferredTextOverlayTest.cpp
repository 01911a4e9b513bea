/*
 * Checks how the view draws the deferred texts and the floor-plan text elements over a page: where
 * they land, which are left out, which follow a drag and how they are worded. A test fills the
 * global queue and the view's pages, calls Draw on an in-memory bitmap and then searches that
 * bitmap for ink of one exact colour. Queued texts carry their own colour, while a text element is
 * drawn in the colour equal to its group number. The queue, the drag flag and the current page
 * indices are global, so the fixture resets them before and after a test.
 */
#include "common/CurrentPageIndices.h"
#include "common/DeferredText.h"
#include "model/CProtectObject.h"
#include "pages/Obstruction.h"
#include "platform/DeviceContext.h"
#include "platform/TextMeasurer.h"
#include "platform/WindowMessages.h"
#include "project/ComponentNames.h"
#include "project/InstallationData.h"
#include "project/ProjectTestFixture.h"
#include "settings/Config.h"
#include "view/TextInk.h"
#include "view/view/CQuorvantelixView.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using platform::Point;
using platform::Rgb;

// A text is recognised by its colour alone, so two queued texts in one picture must not share one.
constexpr platform::Colour kRed = Rgb(255, 0, 0);
constexpr platform::Colour kGreen = Rgb(0, 160, 0);
constexpr platform::Colour kBlue = Rgb(0, 0, 255);
constexpr platform::Colour kYellow = Rgb(200, 200, 0);
constexpr platform::Colour kPurple = Rgb(128, 0, 128);

// The main window: the floor-plan page menu by name.
class OverlayFrame : public OpenProjectFixture {
public:
    // Notes the question even when the name is unknown, so a test can check which names were asked
    // for and in what order. An unknown name gives -1.
    std::int32_t FindFloorPlanIndex(const std::wstring& pageName) override {
        asked.push_back(pageName);
        auto it = floorPlans.find(pageName);
        return it == floorPlans.end() ? -1 : it->second;
    }
    // Page name to index; left empty, it makes each look-up answer -1.
    std::map<std::wstring, std::int32_t> floorPlans;
    std::vector<std::wstring> asked;
};

// What the view answers of the connection chains and box names.
class OverlayMessages : public platform::ViewMessages {
public:
    // Appliance id to socket id, with -1 for an appliance that is plugged in nowhere.
    std::int32_t OnQueryFeedingSocketId(const CSituatieschemaObject& appliance) override {
        auto it = socketOf.find(appliance.GetId());
        return it == socketOf.end() ? -1 : it->second;
    }
    // K is the one box that exists, with id 1; 0 says there is no box of that name.
    std::int32_t OnQueryBoxId(std::wstring& boxPageName) override { return boxPageName == L"K" ? 1 : 0; }
    std::map<std::int32_t, std::int32_t> socketOf;
};

struct Refit {
    double angle;
    std::wstring text; // the element's text while it is refitted
    bool markChanged;
    friend bool operator==(const Refit&, const Refit&) = default;
};

// Records the refits instead of doing them, so a text element keeps the points its test gave it
// and its position can be foretold.
class OverlayView : public CQuorvantelixView {
public:
    bool RotateTextElement(double angle, CQuorvantelixDraw& element, bool markChanged) override {
        // The text has to be copied now: once Draw returns, the element on the page has its stored
        // text, not the one shown.
        refits.push_back({angle, element.GetTypeName(), markChanged});
        return true;
    }
    // Gives the texts in the order they were refitted, and checks on the way that drawing neither
    // turned a text nor asked to mark the change. EXPECT can be used here because, unlike ASSERT,
    // it does not need a function that returns void.
    std::vector<std::wstring> RefitTexts() const {
        std::vector<std::wstring> texts;
        for (const Refit& r : refits) {
            EXPECT_EQ(r.angle, 0.0);
            EXPECT_FALSE(r.markChanged);
            texts.push_back(r.text);
        }
        return texts;
    }
    std::vector<Refit> refits;
};

class DeferredTextOverlayTest : public ::testing::Test {
protected:
    DeferredTextOverlayTest() {
        Reset();
        // Fixed measures make the result independent of the fonts installed. Smoothing is off
        // because blended edge pixels would not match the exact colour searched for.
        dc.SetTextMeasurer(&measurer);
        dc.SetTextAntialias(false);
    }
    ~DeferredTextOverlayTest() override { Reset(); }
    // Run from the constructor and the destructor, so a test neither inherits a queue or a drag
    // nor leaves one behind.
    static void Reset() {
        DeferredTexts().clear();
        DraggingSelection = false;
        ClearCurrentPageIndices();
    }

    static DeferredText Text(std::int32_t x, std::int32_t y, platform::Colour colour, std::int32_t page = 0,
                             const wchar_t* label = L"Box", std::int32_t elementId = -1, const wchar_t* text = L"W") {
        // By default a text on page 0 of the boxes that belongs to no element. Its height of 12 is
        // unscaled, so it is drawn 24 high at scale 2.
        DeferredText t;
        t.x = x;
        t.y = y;
        t.text = text;
        t.height = 12;
        t.pageNumber = page;
        t.label = label;
        t.elementId = elementId;
        t.colour = colour;
        return t;
    }

    // A floor-plan text element of a group, its band fitted along (x, y) + 100.
    static CQuorvantelixDraw TextElement(const std::wstring& text, std::int32_t group, Point at = {50, 50},
                                         std::int32_t id = -1) {
        CQuorvantelixDraw t;
        t.SetKindId(CQuorvantelixDraw::kKindText, false, false);
        t.SetTypeName(text, false);
        t.SetTextSize(12);
        // The group is also the drawing colour, which is how At finds a text element.
        t.SetGroupNumber(group);
        t.SetId(id, false);
        t.SetPoints(at, {at.x + 100, at.y}, true, false);
        return t;
    }

    // The defaults draw every queued text, as page -1 filters nothing, at its own coordinates. The
    // bitmap is wiped first so that ink of an earlier case cannot satisfy a check.
    void Draw(const std::wstring& label = L"", std::int32_t page = -1, Point origin = {0, 0}, double scale = 1.0) {
        bitmap.Fill(platform::kWhite);
        view.DrawTextOverlay(origin, scale, label, page, dc);
    }
    // Ink anywhere on the bitmap; mostly used to show that a text was left out.
    bool Drawn(platform::Colour colour) const { return !InkBox(bitmap, colour).IsEmpty(); }
    bool At(platform::Colour colour, std::int32_t x, std::int32_t y, std::int32_t height = 12) const {
        return DrawnAt(bitmap, colour, x, y, height);
    }

    OverlayFrame frame;
    OverlayMessages messages;
    // The questions go to these scripted answers and not to the view under test. Declared after
    // messages, so it is unregistered before they are destroyed.
    platform::ScopedReceiver<platform::ViewMessages> receiver{&messages};
    OverlayView view;
    platform::FixedTextMeasurer measurer;
    platform::Bitmap bitmap{640, 400};
    platform::DeviceContext dc{bitmap};
};

TEST_F(DeferredTextOverlayTest, TextsLandAtTheScaledOriginAndOnlyThoseOfThePageAndLabelAreDrawn) {
    // Red and blue share page 0 and red and green share the label, so a filter on the page alone
    // or the label alone would fail a row.
    DeferredTexts() = {Text(10, 20, kRed, 0, L"Box"), Text(100, 60, kGreen, 1, L"Box"),
                       Text(200, 20, kBlue, 0, L"SELV")};
    struct Case {
        const wchar_t* label;
        std::int32_t page;
        bool red;
        bool green;
        bool blue;
    };
    const Case cases[] = {
        {L"", -1, true, true, true},      {L"Box", 0, true, false, false},
        {L"Box", 1, false, true, false},  {L"SELV", 0, false, false, true},
        {L"Box", 2, false, false, false}, {L"Eendraad", -1, true, true, true}, // page -1 draws every label
    };
    for (const Case& c : cases) {
        Draw(c.label, c.page, {5, 7}, 2.0);
        EXPECT_EQ(Drawn(kRed), c.red) << platform::ToUtf8(c.label) << " " << c.page;
        EXPECT_EQ(Drawn(kGreen), c.green) << platform::ToUtf8(c.label) << " " << c.page;
        EXPECT_EQ(Drawn(kBlue), c.blue) << platform::ToUtf8(c.label) << " " << c.page;
    }
    Draw(L"", -1, {5, 7}, 2.0);
    // Origin plus scale times position: red at (10, 20) lands at 5 + 2 * 10 = 25 and 7 + 2 * 20 =
    // 47, and its height 12 becomes 24.
    EXPECT_TRUE(At(kRed, 25, 47, 24));
    EXPECT_TRUE(At(kGreen, 205, 127, 24));
    EXPECT_TRUE(At(kBlue, 405, 47, 24));

    // Positions and heights are rounded half up.
    Draw(L"Box", 0, {5, 7}, 1.25);
    // x is 5 + 1.25 * 10 = 17.5, which becomes 18; y is 7 + 25 = 32 and the height 12 * 1.25 = 15.
    EXPECT_TRUE(At(kRed, 18, 32, 15));
    // Red is the single text drawn by this call, so the font left in the context is its font.
    EXPECT_EQ(dc.GetFont().height, 15);
    EXPECT_EQ(dc.GetFont().faceName, L"Verdana");
}

TEST_F(DeferredTextOverlayTest, TheTitleBlockTextsFromTheAddressCaptionOnAndCoverTextsAreRaised) {
    struct Case {
        const char* name;
        const wchar_t* language;
        const wchar_t* label;
        std::int32_t page;
        // -1 marks the row that draws the other page, where the yellow caption is the one text
        // expected.
        std::int32_t redY;
        std::int32_t captionY;
        std::int32_t blueY;
    };
    // On the print bitmap the page starts 30 down: origin (0, 30).
    const Case cases[] = {
        {"a box page: the caption and what follows it", L"NL", L"Box", 0, 130, 200, 200},
        {"the other page: its caption alone, raised itself", L"NL", L"Box", 1, -1, -1, -1},
        {"the caption in another language is no caption", L"EN", L"Box", 0, 130, 230, 230},
        {"every cover text", L"NL", L"Cover", -5, 100, 200, 200},
    };
    for (const Case& c : cases) {
        // The language decides which wording counts as the caption: the Dutch one is ordinary text
        // under EN, so nothing is raised there and both lower texts stay at 200 + 30 = 230.
        Config::Instance()->SetLanguage(c.language);
        const wchar_t* label = c.page == -5 ? L"Cover" : L"Box";
        // The texts are queued for the cover or for box page 0, also in the row that draws page 1;
        // there the page filter leaves them out.
        const std::int32_t page = c.page == -5 ? -5 : 0;
        // The yellow caption comes first but lies on page 1. If it counted for page 0, red behind
        // it would be raised to 100 instead of landing at 100 + 30 = 130. Green is the page's own
        // caption, so green and blue behind it end at 200 + 30 - 30 = 200.
        DeferredTexts() = {
            Text(400, 100, kYellow, 1, L"Box", -1, L"Installatie Adres"), Text(100, 100, kRed, page, label),
            Text(100, 200, kGreen, page, label, -1, L"Installatie Adres"), Text(300, 200, kBlue, page, label)};
        Draw(c.label, c.page, {0, 30}, 1.0);
        if (c.redY == -1) {
            // 100 + 30 for the origin, less the 30 it is raised.
            EXPECT_TRUE(At(kYellow, 400, 100)) << c.name;
            EXPECT_FALSE(Drawn(kRed)) << c.name;
            continue;
        }
        EXPECT_FALSE(Drawn(kYellow)) << c.name;
        EXPECT_TRUE(At(kRed, 100, c.redY)) << c.name;
        EXPECT_TRUE(At(kGreen, 100, c.captionY)) << c.name;
        EXPECT_TRUE(At(kBlue, 300, c.blueY)) << c.name;
    }
}

TEST_F(DeferredTextOverlayTest, OnAFloorPlanTheDraggedTextsFollowTheMouseWhileTheElementStaysInside) {
    FloorplanData& plan = view.FloorplanPages.emplace_back();
    plan.Texts().push_back(TextElement(L"Hal", FloorplanData::kBlockCaption + 1, {100, 100}, 7));
    Obstruction block;
    // The id the blue text carries, so the last row can show that dragging a block leaves its text
    // in place.
    block.SetId(9, false);
    block.SetRegion(platform::Region::FromRect({300, 300, 340, 340}));
    plan.Obstructions().push_back(block);
    // The text elements come from the current floor plan when Draw is called for all pages.
    CurrentPageIndices[kCurrentFloorplan] = 0;
    const platform::Colour textColour = FloorplanData::kBlockCaption + 1; // the group is the colour
    // Red belongs to the text element with id 7, blue to the block with id 9; no element on the
    // plan has green's id 8.
    DeferredTexts() = {Text(100, 150, kRed, 0, L"Floorplan", 7), Text(200, 150, kGreen, 0, L"Floorplan", 8),
                       Text(300, 250, kBlue, 0, L"Floorplan", 9)};
    // The shift is the current point less this one: (140, 120) gives (40, 20), so red goes from
    // (100, 150) to (140, 170).
    view.PressPoint = {100, 100};

    struct Case {
        const char* name;
        std::int32_t selectedType;
        Point current;
        bool printing;
        Point red;  // (-1, -1): not drawn
        Point text; // (-1, -1): not on the bitmap
        Point blue;
    };
    const Case cases[] = {
        {"the text element's queued text and itself move", -3, {140, 120}, false, {140, 170}, {140, 120}, {300, 250}},
        {"nothing moves in a print rendering", -3, {140, 120}, true, {100, 150}, {100, 100}, {300, 250}},
        {"dragged out of the drawing area: its texts are left out",
         -3,
         {1400, 120},
         false,
         {-1, -1},
         {-1, -1},
         {300, 250}},
        {"a block's texts do not follow",
         CQuorvantelixDraw::kKindFixedConstruction,
         {140, 120},
         false,
         {100, 150},
         {100, 100},
         {300, 250}},
    };
    for (const Case& c : cases) {
        view.SelectedType = c.selectedType;
        // An index into the list of the selected kind, not an element id: the text with id 7 is
        // number 0.
        view.SelectedId = 0;
        view.CurrentPoint = c.current;
        view.PrintRendering = c.printing;
        // Raised for the one Draw and lowered before the checks, so no row leaves a drag behind.
        DraggingSelection = true;
        Draw();
        DraggingSelection = false;
        // An x of -1 means no ink at all: the text is dropped, not held at its old place.
        if (c.red.x == -1) {
            EXPECT_FALSE(Drawn(kRed)) << c.name;
        } else {
            EXPECT_TRUE(At(kRed, c.red.x, c.red.y)) << c.name;
        }
        if (c.text.x == -1) {
            EXPECT_FALSE(Drawn(textColour)) << c.name;
        } else {
            EXPECT_TRUE(At(textColour, c.text.x, c.text.y)) << c.name;
        }
        EXPECT_TRUE(At(kGreen, 200, 150)) << c.name;
        EXPECT_TRUE(At(kBlue, c.blue.x, c.blue.y)) << c.name;
    }
}

TEST_F(DeferredTextOverlayTest, LinkDragsAndBoxPartDragsLeaveTheTextsWhilePluggedAppliancesFollowTheirOutlet) {
    SituatieSchemaData& plan = view.SituatieSchemaPages.emplace_back();
    Switch& light = plan.Switches().emplace_back();
    // The kind has to equal the SelectedType of the rows that drag this element; the same goes for
    // 433 and 431 below.
    light.SetKindId(476, false, false);
    light.SetId(20, false);
    light.SetRegion(platform::Region::FromRect({100, 100, 120, 120}));
    Plug& outlet = plan.Plugs().emplace_back();
    outlet.SetKindId(433, false, false);
    outlet.SetId(30, false);
    outlet.SetRegion(platform::Region::FromRect({100, 100, 120, 120}));
    // Two appliances that differ in their socket alone: 31 hangs on outlet 30 and has to follow
    // it, 32 hangs on socket 99 and has to stay.
    for (std::int32_t id : {31, 32}) {
        Machine& appliance = plan.Machines().emplace_back();
        appliance.SetKindId(441, false, false);
        appliance.SetId(id, false);
    }
    messages.socketOf = {{31, 30}, {32, 99}};
    BoxData& box = view.BoxPages.emplace_back();
    CProtectObject& device = box.ProtectionDevices().emplace_back();
    device.SetKindId(431, false, false);
    device.SetId(40, false);
    // The device's body. The press at (110, 150) falls inside it and the one at (300, 300)
    // outside, which decides whether the text moves.
    device.SetRegion(platform::Region::FromRect({100, 100, 140, 160}));

    // Each text is tied to its element by id. All five are drawn in every row, since Draw is
    // called without a page, but a row checks just the ones it is about.
    DeferredTexts() = {Text(100, 200, kRed, 0, L"Situatieschema", 20), Text(200, 200, kPurple, 0, L"Box", 40),
                       Text(300, 200, kGreen, 0, L"Situatieschema", 30),
                       Text(400, 200, kBlue, 0, L"Situatieschema", 31),
                       Text(500, 200, kYellow, 0, L"Situatieschema", 32)};
    struct Case {
        const char* name;
        CurrentPageKind page;
        std::int32_t selectedType;
        // Ctrl turns the drag of a switch into drawing a link, so its text stays; an outlet moves
        // with its text even with Ctrl down.
        bool ctrl;
        Point press;
        std::vector<std::pair<platform::Colour, Point>> expected;
    };
    const Case cases[] = {
        {"a switch dragged", kCurrentSituationPlan, 476, false, {100, 100}, {{kRed, {140, 220}}}},
        {"a switch Ctrl-dragged draws a link", kCurrentSituationPlan, 476, true, {100, 100}, {{kRed, {100, 200}}}},
        {"an outlet takes its plugged appliance along",
         kCurrentSituationPlan,
         433,
         true,
         {100, 100},
         {{kGreen, {340, 220}}, {kBlue, {440, 220}}, {kYellow, {500, 200}}}},
        {"a box device dragged from outside its body", kCurrentBox, 431, false, {300, 300}, {{kPurple, {240, 220}}}},
        {"a box device dragged by its body", kCurrentBox, 431, false, {110, 150}, {{kPurple, {200, 200}}}},
    };
    for (const Case& c : cases) {
        // Leaves a single kind of page current. Without it the situation plan would still be
        // current in the box rows.
        ClearCurrentPageIndices();
        CurrentPageIndices[c.page] = 0;
        view.SelectedType = c.selectedType;
        view.SelectedId = 0;
        view.CtrlDown = c.ctrl;
        view.PressPoint = c.press;
        // The same shift of (40, 20) wherever the press was, so an expected point is either the
        // queued one plus (40, 20) or the queued one unchanged.
        view.CurrentPoint = {c.press.x + 40, c.press.y + 20};
        DraggingSelection = true;
        Draw();
        DraggingSelection = false;
        for (const auto& [colour, at] : c.expected) {
            EXPECT_TRUE(At(colour, at.x, at.y)) << c.name << " " << colour;
        }
    }
}

TEST_F(DeferredTextOverlayTest, FloorPlanTextsAreShownAsTheUserReadsThemAndRefittedToIt) {
    InstallationDataRecord record;
    InstallationData().Load(record, true);
    using R = InstallationDataRecord;
    // The buildings are counted from 0, so the stored text "1" of a group 1 element is shown as
    // Garage.
    record[R::kBuildings] = L"Woning;Garage;";
    // The installation's own cable, used for the label "K<->Tellerkast": type, cores and section
    // give "EXVB 3G6". The G comes from the earth core in the sheath, and with empty auxiliary
    // fields no "+" part follows.
    record[R::kCableType] = L"EXVB";
    record[R::kCores] = L"3";
    record[R::kWireSection] = L"6";
    record[R::kEarthInSheath] = L"Ja";
    record[R::kMounting] = L"In Muur";
    record[R::kAuxConductorCount] = L"";
    record[R::kAuxConductorSection] = L"";
    ASSERT_TRUE(InstallationData().Save(record, false));

    BoxData& box = view.BoxPages.emplace_back();
    ASSERT_TRUE(box.Load(L"Woning", L"K", L"A"));
    CProtectObject& cabled = box.ProtectionDevices().emplace_back();
    // A label ending in K:A finds this device by its circuit name. Its data give "XVB
    // 5X2,5+2X1,5": X because there is no earth core in the sheath, and after the plus the two
    // auxiliary conductors of 1,5.
    cabled.SetCircuitName(L"K:A", false);
    cabled.SetCableType(L"XVB");
    cabled.SetCoreCount(L"5");
    cabled.SetWireSection(L"2,5");
    cabled.SetEarthCoreInSheath(L"Nee");
    cabled.SetAuxConductorCount(L"2");
    cabled.SetAuxConductorSection(L"1,5");
    cabled.SetMountingMethod(L"Op Muur");
    // Found by name like the first one, but without cable data, so its label has nothing to add.
    box.ProtectionDevices().emplace_back().SetCircuitName(L"K:B", false);

    FloorplanData& plan = view.FloorplanPages.emplace_back();
    CurrentPageIndices[kCurrentFloorplan] = 0;
    // The group of the cable labels. Like the other groups it is also the colour the text is drawn
    // in.
    constexpr std::int32_t kLink = 500000;
    // What the mounting "Op Muur" adds to a label. Written as escapes, so the encoding of the
    // source file does not matter.
    const std::wstring onWall = L"\u0448 \u0448";
    struct Case {
        const wchar_t* language;
        std::int32_t group;
        std::wstring stored;
        std::wstring shown; // empty: shown as stored, nothing refitted
    };
    // The group decides the wording. In group 0 a room name is translated; in group 2 "Keuken"
    // stays, but "Tellerkast 2" is translated with its number kept; group 1 holds a building's
    // index, and a text that is no number stays as it is. A cable label has its ends translated
    // and the cable data put behind them.
    const Case cases[] = {
        {L"NL", 0, L"Keuken", L""},
        {L"FR", 0, L"Keuken", L"Cuisine"},
        {L"EN", 0, L"Keuken", L"Kitchen"},
        {L"FR", 2, L"Keuken", L""},
        {L"FR", 2, L"Tellerkast 2", L"Coffret de Comptage 2"},
        {L"NL", 1, L"1", L"Garage"},
        {L"NL", 1, L"Schuur", L""},
        {L"NL", kLink, L"K<->Tellerkast", L"K<->Tellerkast EXVB 3G6 m m"},
        {L"FR", kLink, L"K<->Tellerkast", L"K<->Coffret de Comptage EXVB 3G6 m m"},
        {L"NL", kLink, L"Tellerkast<->K:A", L"Tellerkast<->K:A XVB 5X2,5+2X1,5 " + onWall},
        {L"NL", kLink, L"Tellerkast<->K:B", L""}, // its device has no cable data
        {L"NL", kLink, L"Tellerkast<->L:A", L""}, // no box of that name
        {L"FR", kLink, L"Tellerkast", L""},       // no two ends: as stored
    };
    for (const Case& c : cases) {
        Config::Instance()->SetLanguage(c.language);
        // One text element per row, so at most one refit can be recorded.
        plan.Texts().clear();
        plan.Texts().push_back(TextElement(c.stored, c.group));
        view.refits.clear();
        Draw();
        // An empty entry expects no refit at all, which is not the same as a refit to the stored
        // text.
        const std::vector<std::wstring> expected =
            c.shown.empty() ? std::vector<std::wstring>{} : std::vector<std::wstring>{c.shown};
        EXPECT_EQ(view.RefitTexts(), expected) << platform::ToUtf8(c.stored) << " " << platform::ToUtf8(c.language);
        EXPECT_EQ(plan.Texts().front().GetTypeName(), c.stored) << "the stored text stays";
        // Holds for rows without a refit too: the text is drawn at its own point either way.
        EXPECT_TRUE(At(c.group, 50, 50)) << platform::ToUtf8(c.stored) << ": drawn in the group's colour";
    }
}

TEST_F(DeferredTextOverlayTest, ACableLabelShowsItsNamesAsNumbersAndFindsItsDeviceThroughThem) {
    // Turns on the display of names as numbers for this project; the ASSERT_NE below makes sure
    // that it took effect.
    frame.Write("ProjectData.log", "Namen Met Nummers: 1\r\n");
    ResetProjectGlobals();
    BoxData& box = view.BoxPages.emplace_back();
    ASSERT_TRUE(box.Load(L"Woning", L"K", L"A"));
    CProtectObject& device = box.ProtectionDevices().emplace_back();
    device.SetCircuitName(L"K:C", false);
    // The type is the one cable field set, so just " XVB" is added to the label.
    device.SetCableType(L"XVB");
    FloorplanData& plan = view.FloorplanPages.emplace_back();
    plan.Texts().push_back(TextElement(L"Tellerkast<->K:C", 500000));
    CurrentPageIndices[kCurrentFloorplan] = 0;

    Draw();
    // Taken from the formatter itself, so the test does not depend on which number it gives. If
    // the name came back unchanged, the comparison below would prove nothing.
    const std::wstring shown = FormatCircuitNamesForDisplay(L"K:C");
    ASSERT_NE(shown, L"K:C") << "the name is shown as a number";
    // The cable type at the end shows that the device named K:C was still found although the label
    // shows a number.
    EXPECT_EQ(view.RefitTexts(), std::vector<std::wstring>{L"Tellerkast<->" + shown + L" XVB"});
}

TEST_F(DeferredTextOverlayTest, TheTextElementsDrawnAreThoseOfThePlanTheCallIsFor) {
    // In French both stored names are refitted, so the recorded text tells which plan was drawn:
    // Cuisine is plan 0 and Salon is plan 1.
    Config::Instance()->SetLanguage(L"FR");
    view.FloorplanPages.emplace_back().Texts().push_back(TextElement(L"Keuken", 0));
    view.FloorplanPages.emplace_back().Texts().push_back(TextElement(L"Woonkamer", 0));
    // Etage leads to plan 1 while plan 0 is current, so the two cannot be confused. Zolder is not
    // listed and is answered with -1.
    frame.floorPlans = {{L"Etage", 1}};
    // Queued for page 0 of the situation plans; a label that starts with "Plan de Position" has to
    // let it through as well.
    DeferredTexts() = {Text(300, 200, kBlue, 0, L"Situatieschema")};
    struct Case {
        const wchar_t* label;
        std::int32_t page;
        std::int32_t currentFloorPlan;
        std::vector<std::wstring> refits;
        bool situationText;
    };
    // With the label Floorplan the page number picks the plan, and 5, beyond the last, draws none.
    // With "Plan de Position" the name behind it picks the plan, even though the page number is 0.
    // An empty label uses the current plan, or none when that is -1.
    const Case cases[] = {
        {L"", -1, 0, {L"Cuisine"}, true},
        {L"", -1, -1, {}, true},
        {L"Floorplan", 1, 0, {L"Salon"}, false},
        {L"Floorplan", 5, 0, {}, false},
        {L"Plan de Position Etage", 0, 0, {L"Salon"}, true},
        {L"Plan de Position Zolder", 0, 0, {}, true},
        {L"Box", 0, 0, {}, false},
    };
    for (const Case& c : cases) {
        CurrentPageIndices[kCurrentFloorplan] = c.currentFloorPlan;
        view.refits.clear();
        Draw(c.label, c.page);
        EXPECT_EQ(view.RefitTexts(), c.refits) << platform::ToUtf8(c.label);
        EXPECT_EQ(Drawn(kBlue), c.situationText) << platform::ToUtf8(c.label);
    }
    // Seven calls, two questions: the main window is asked just for the labels that carry a plan's
    // name, and gets the name without the words before it.
    EXPECT_EQ(frame.asked, (std::vector<std::wstring>{L"Etage", L"Zolder"}));
}

} // namespace
