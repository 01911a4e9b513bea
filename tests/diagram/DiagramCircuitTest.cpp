/*
 * Runs the diagram manager over a small in-memory project and checks what lands on the sheets and
 * what a click on them selects. A test completes the fixture's plans, boxes and panels first,
 * setting chains and circuit names by hand, and then calls Generate, unless it drives one manager
 * call directly. The outcome is read from three places: the rectangles filed on the elements, the
 * shared list of deferred texts and the pixels of the page bitmaps. The click tests pass a point
 * to NavigateToComponent and look at the element found and the commands that reached the frame.
 */
#include "DiagramFixture.h"

#include "model/LightPoint.h"
#include "settings/Config.h"
#include "settings/SelectDlg.h"

#include <numbers>

namespace {

// Adds home-automation panels to the fixture's project, and two readers that recover a module's
// frame from its filed rectangles and its hanging line from the sheet's pixels.
class CircuitTest : public DiagramTest {
protected:
    CProtectObject& Breaker() { return boxes.front().ProtectionDevices().front(); }

    // The page index is the panel's place in selvPages, counted from 0. That container is a
    // std::list, so a panel returned earlier stays valid when another is added.
    SELVData& AddPanel(const std::wstring& name) {
        selvPages.emplace_back();
        selvPages.back().Load(frame.name, name);
        selvPages.back().SetPageIndex(static_cast<std::int32_t>(selvPages.size()) - 1);
        return selvPages.back();
    }
    // Makes a module of one channel: its channel list holds just its own id, 80 giving "80_", and
    // its chain holds just itself. Tests that want several channels in one module overwrite the
    // list afterwards. They also hold on to the returned reference while adding more modules, so
    // the container behind Modules() must not move its elements.
    SELVElement& AddModule(SELVData& panel, std::int32_t id, const std::wstring& designation, const std::wstring& via) {
        SELVElement& module = Set(panel.Modules().emplace_back(), id, 645, L"Schakelmodule", designation);
        module.SetChannelList(std::to_wstring(id) + L"_", false);
        module.SetConnectedTo(via, false);
        module.SetPageIndex(static_cast<std::int32_t>(selvPages.size()) - 1);
        module.SetConnectionChain({&module});
        return module;
    }
    // The frames a module's channels file for a click, 50 wide, left to right.
    static std::vector<platform::Rect> FramesOf(const SELVElement& module) {
        std::vector<platform::Rect> frames;
        for (const platform::Rect& r : module.GetPositionRects()) {
            // A module can file other rectangles besides its frame, and the same frame more than
            // once, so the width of 50 picks the frames out and the search drops repeats.
            if (r.Width() == 50 && std::find(frames.begin(), frames.end(), r) == frames.end()) {
                frames.push_back(r);
            }
        }
        std::sort(frames.begin(), frames.end(), [](const auto& a, const auto& b) { return a.left < b.left; });
        return frames;
    }
    // Where the line a module hangs by, running down from the middle of its
    // frame's bottom, meets a line across; -1 when it ends on none.
    static std::int32_t HangingLineY(const platform::Bitmap& sheet, const platform::Rect& frame) {
        const std::int32_t x = frame.left + 24;
        const auto across = [&](std::int32_t row) {
            // Looks three pixels to either side of the hanging line, so the line itself, up to
            // five pixels wide, does not count as a line across.
            return sheet.GetPixel(x - 3, row) == platform::kBlack || sheet.GetPixel(x + 3, row) == platform::kBlack;
        };
        std::int32_t y = frame.bottom;
        while (y < sheet.Height() && sheet.GetPixel(x, y) == platform::kBlack && !across(y)) {
            ++y;
        }
        // A crossing has to lie at least six rows below the frame's bottom. One met sooner, or a
        // line that simply stops, gives -1.
        return y > frame.bottom + 5 && across(y) ? y : -1;
    }
};

TEST_F(CircuitTest, ComponentsOfTheCircuitAreDrawnAboveTheirDeviceAndFiledOnItsSheet) {
    Plug& plug = AddPlug(100, L"K1:A1", Breaker());
    plug.SetPoints({300, 300}, {300, 300}, false, false);
    // Three light points share one circuit name and hang directly on the breaker, next to the
    // outlet on K1:A1, yet all of it has to fit on the single sheet K1_1.
    for (std::int32_t id : {200, 201, 202}) {
        LightPoint& light = Set(plans.front().LightPoints().emplace_back(), id, 405, L"Lichtpunt", L"K1:A2");
        light.SetConnectionChain({&light, &Breaker()});
    }
    manager.Generate(true);
    SaveSheets();
    ASSERT_EQ(SheetNames(), (std::vector<std::wstring>{L"K1_1"}));
    ASSERT_FALSE(plug.GetPositionRects().empty());
    EXPECT_EQ(plug.GetPositionSheets().front(), L"K1_1");
    EXPECT_TRUE(plug.GetPositionPlaced().front());
    // Filed above the breaker's line, on the sheet.
    EXPECT_LT(plug.GetPositionRects().front().bottom, 830 - 84);
    EXPECT_GT(plug.GetPositionRects().front().top, 15);
    // The breaker itself is filed, the meter cabinet at the end of its chain is not.
    EXPECT_FALSE(Breaker().GetPositionRects().empty());

    // A click inside the outlet's rectangle leads to its plan.
    plug.AddPosition({400, 300}, 20, 20);
    plug.OffsetPositions(0, 0, L"K1_1");
    const platform::Rect rect = plug.GetPositionRects().back();
    std::int32_t result = -1;
    std::vector<CQuorvantelixDraw*> found;
    manager.NavigateToComponent({(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}, 0, result, found);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found.front(), &plug);
    EXPECT_EQ(frame.categories, (std::vector<std::int32_t>{5}));
    EXPECT_EQ(frame.commands, (std::vector<std::int32_t>{1093}));

    // Empty paper finds nothing.
    found.clear();
    result = -1;
    manager.NavigateToComponent({700, 40}, 0, result, found);
    EXPECT_EQ(result, -1);
    EXPECT_TRUE(found.empty());
}

TEST_F(CircuitTest, WhatAControllerSwitchesIsDrawnInItsColumnWhateverItsFamily) {
    ExternalElement& controller = Set(boxes.front().OtherComponents().emplace_back(), 70, 537, L"Controller", L"K1:A3");
    // The chain runs from the element itself towards its feeder. The light point below has the
    // controller in the middle of its chain, so the controller can be reached both by itself and
    // through the light point.
    controller.SetConnectionChain({&controller, &Breaker()});
    LightPoint& light = Set(plans.front().LightPoints().emplace_back(), 200, 405, L"Lichtpunt", L"");
    light.SetSwitchedBy(controller.GetIdPrefix(), false);
    light.SetConnectionChain({&light, &controller, &Breaker()});
    Plug& plug = AddPlug(100, L"", controller);
    plug.SetSwitchedBy(controller.GetIdPrefix(), false);
    // Stands in for the view's answer when the manager asks what element 70 switches: the light
    // point first, then the outlet. The check below expects the outlet, listed second, to stand
    // higher.
    viewDouble.switched = {{70, &light}, {70, &plug}};
    manager.Generate(true);
    SaveSheets();
    ASSERT_EQ(light.GetPositionRects().size(), 1u);
    ASSERT_EQ(plug.GetPositionRects().size(), 1u);
    // One above the other, in the order the view lists them, both in the controller's column.
    EXPECT_LE(plug.GetPositionRects().front().bottom, light.GetPositionRects().front().top);
    EXPECT_EQ(plug.GetPositionRects().front().left, light.GetPositionRects().front().left);
    // The controller is drawn once: not again in the chain of the light point it switches.
    EXPECT_EQ(controller.GetPositionRects().size(), 1u);
}

TEST_F(CircuitTest, TheInstallationPeriodIsTranslatedTurnedAndShortenedToFit) {
    Config::Instance()->SetLanguage(L"FR");
    // No Generate runs in this test, so the height is set and the sheet added by hand before
    // anything is drawn.
    manager.SetRequiredHeight(830);
    const std::int32_t sheet = manager.AddSheet(L"K1", 0, false);
    struct Case {
        // The text is turned a quarter and starts 30 above the pen, so the space up to the sheet's
        // top limits its length: a pen at 600 leaves 570 rows, one at 100 leaves 70 and forces the
        // short form, and one at 40 leaves 10, where nothing is queued.
        std::int32_t penY;
        const wchar_t* shown;
    } cases[] = {{600, L"Ancienne Installation"}, {100, L"Ancienne..."}, {40, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.penY);
        // The list is shared and keeps growing, so each case empties it to count only its own
        // text.
        DeferredTexts().clear();
        manager.DrawInstallationPeriod(L"Oude Installatie - Pre 1/10/1981", sheet, {300, c.penY});
        if (!c.shown) {
            EXPECT_TRUE(DeferredTexts().empty());
            continue;
        }
        ASSERT_EQ(DeferredTexts().size(), 1u);
        const DeferredText& text = DeferredTexts().front();
        EXPECT_EQ(text.text, c.shown);
        EXPECT_EQ(text.x, 276);
        EXPECT_EQ(text.y, c.penY - 30);
        EXPECT_TRUE(text.bold);
        EXPECT_DOUBLE_EQ(text.angle, std::numbers::pi / 2);
        EXPECT_EQ(text.pageNumber, sheet);
    }
}

TEST_F(CircuitTest, AnInputModuleOnTheCircuitIsDrawnWithoutChangingTheModel) {
    SELVData& panel = AddPanel(L"D1");
    // The empty connection means that the module reaches the circuit through the input supply set
    // below, K1:A4, which lies on the breaker's circuit K1:A.
    SELVElement& input = AddModule(panel, 60, L"D1:IN", L"");
    input.SetKindId(656, false, false);
    input.SetInputType(L"230V", false);
    input.SetInputSupply(L"K1:A4");
    manager.Generate(true);
    ASSERT_TRUE(manager.HasPages());
    // Generation must leave the input type as it was set and keep no module marked once it is
    // done.
    EXPECT_EQ(input.GetInputType(), L"230V");
    EXPECT_TRUE(manager.MarkedInputModules().empty());
}

TEST_F(CircuitTest, PanelsReachedViaOneSupplyEachGetTheirSheetOnceAndTheGenerationEnds) {
    ExternalElement& supply = Set(boxes.front().OtherComponents().emplace_back(), 70, 540, L"Voeding", L"K1:A3");
    supply.SetConnectionChain({&supply, &Breaker()});
    SELVData& d1 = AddPanel(L"D1");
    SELVData& d2 = AddPanel(L"D2");
    // Both modules name K1:A3, the circuit name of the one supply, so the manager comes to two
    // panels from the same point. Following that link over and over would keep Generate from
    // returning.
    SELVElement& first = AddModule(d1, 80, L"D1:1", L"K1:A3");
    SELVElement& second = AddModule(d2, 90, L"D2:1", L"K1:A3");
    BoxData& k2 = AddBox(L"K2");
    CProtectObject& k2Device = Device(k2, 20, L"K2:A");
    // Device() sets no chain, unlike K1(), which does so for the first breaker. This links K2 to
    // the meter cabinet.
    k2Device.SetConnectionChain({&k2Device, &Meter()});
    Plug& plug = AddPlug(100, L"K1:A1", Breaker());
    plug.SetPoints({300, 300}, {300, 300}, false, false);
    manager.Generate(true);
    SaveSheets();
    const std::vector<std::wstring> names = SheetNames();
    // Two main sheets for the boxes plus one for each panel make four. A panel drawn once for
    // every way to it would raise the count.
    ASSERT_EQ(names.size(), 4u);
    EXPECT_EQ(names[0], L"K1_1");
    EXPECT_EQ(manager.MainSheetCount(), 2);
    EXPECT_NE(std::find(names.begin(), names.end(), L"D1_1"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), L"D2_1"), names.end());
    EXPECT_FALSE(first.GetPositionRects().empty());
    EXPECT_FALSE(second.GetPositionRects().empty());
}

// A module's channels stand one above the other where the branch reaches it,
// each with its line leaving the module's frame at its right edge: the frame
// stands left of what the channels name, from below the lowest channel to
// above the highest, and no channel's text lies on it.
TEST_F(CircuitTest, AModulesChannelsStandAboveEachOtherRightOfItsFrame) {
    ExternalElement& supply = Set(boxes.front().OtherComponents().emplace_back(), 70, 540, L"Voeding", L"K1:A3");
    supply.SetConnectionChain({&supply, &Breaker()});
    SELVData& panel = AddPanel(L"D1");
    SELVElement& first = AddModule(panel, 80, L"D1:1", L"K1:A3");
    SELVElement& second = AddModule(panel, 81, L"D1:1", L"K1:A3");
    for (SELVElement* channel : {&first, &second}) {
        // Replaces the single-id lists from AddModule: both elements now carry "80_81_" and share
        // the designation D1:1, which makes them two channels of one module.
        channel->SetChannelList(L"80_81_", false);
    }
    first.SetLabel(L"Keuken", false);
    second.SetLabel(L"Zithoek", false);
    SELVElement& single = AddModule(panel, 90, L"D1:2", L"K1:A3");
    single.SetLabel(L"Inkom", false);
    manager.Generate(true);
    const std::vector<std::wstring> names = SheetNames();
    ASSERT_NE(std::find(names.begin(), names.end(), L"D1_1"), names.end());

    // The frame each module files for a click: 50 wide.
    auto frameOf = [](const SELVElement& module) {
        for (const platform::Rect& r : module.GetPositionRects()) {
            if (r.Width() == 50) {
                return r;
            }
        }
        return platform::Rect{};
    };
    const DeferredText* keuken = FindText(L"Keuken");
    const DeferredText* zithoek = FindText(L"Zithoek");
    const DeferredText* inkom = FindText(L"Inkom");
    // The pointers lead into the shared text list and are dereferenced from here on, so a missing
    // label has to stop the test, and nothing may change the list before the last use.
    ASSERT_TRUE(keuken && zithoek && inkom);
    const platform::Rect twoChannels = frameOf(first);
    ASSERT_FALSE(twoChannels.IsEmpty());
    EXPECT_EQ(frameOf(second), twoChannels) << "the twin shares the frame";
    // A label stands 4 right of where its channel's line starts.
    EXPECT_EQ(keuken->x, zithoek->x) << "one column";
    EXPECT_LT(zithoek->y, keuken->y) << "the second channel above the first";
    // A rectangle's right side lies one past its last column, so the frame's edge is drawn at
    // right - 1.
    EXPECT_EQ(twoChannels.right - 1, keuken->x - 4) << "the lines leave the frame at its right edge";
    EXPECT_LE(twoChannels.top, zithoek->y);
    EXPECT_GE(twoChannels.bottom, keuken->y + 12);
    const platform::Rect oneChannel = frameOf(single);
    ASSERT_FALSE(oneChannel.IsEmpty());
    EXPECT_EQ(oneChannel.right - 1, inkom->x - 4);
    EXPECT_GT(oneChannel.left, keuken->x + 6 * 6) << "the next module stands right of the first one's texts";

    // Each module hangs on the line that reaches them: its line runs down from
    // the middle of its frame's bottom to that line.
    SaveSheets();
    // SheetNames lists the pages in page order, so a name's place in the list is also its page
    // index.
    const platform::Bitmap& sheet = *manager.GetPageBitmap(
        static_cast<std::int32_t>(std::find(names.begin(), names.end(), L"D1_1") - names.begin()));
    const std::int32_t lineY = HangingLineY(sheet, twoChannels);
    // Checked on its own because the comparison below would also hold if both modules hung on
    // nothing and gave -1 twice.
    EXPECT_NE(lineY, -1) << "the module's line ends on the line across";
    EXPECT_EQ(HangingLineY(sheet, oneChannel), lineY) << "both on one line";
}

// A module with more channels than a column holds goes on in a new column,
// framed there too: both parts hang on the line that reaches the module, and
// the module after it hangs on that same line, below the channels' texts.
TEST_F(CircuitTest, AModuleGoingOnInANewColumnAndTheModuleAfterItHangOnOneLine) {
    ExternalElement& supply = Set(boxes.front().OtherComponents().emplace_back(), 70, 540, L"Voeding", L"K1:A3");
    supply.SetConnectionChain({&supply, &Breaker()});
    SELVData& panel = AddPanel(L"D1");
    constexpr std::int32_t kChannels = 30;
    std::wstring list;
    for (std::int32_t i = 0; i < kChannels; ++i) {
        // Ids 100 to 129 give "100_101_" and so on up to "129_", one list naming all the channels
        // of the module.
        list += std::to_wstring(100 + i) + L"_";
    }
    std::vector<SELVElement*> channels;
    for (std::int32_t i = 0; i < kChannels; ++i) {
        SELVElement& channel = AddModule(panel, 100 + i, L"D1:1", L"K1:A3");
        channel.SetLabel(L"Kanaal " + std::to_wstring(i + 1), false);
        channels.push_back(&channel);
    }
    for (SELVElement* channel : channels) {
        // AddModule gave each channel a list with only its own id, which is replaced by the full
        // one here.
        channel->SetChannelList(list, false);
    }
    SELVElement& next = AddModule(panel, 200, L"D1:2", L"K1:A3");
    next.SetLabel(L"Inkom", false);
    manager.Generate(true);
    SaveSheets();
    const std::vector<std::wstring> names = SheetNames();
    const auto d1 = std::find(names.begin(), names.end(), L"D1_1");
    ASSERT_NE(d1, names.end());
    const platform::Bitmap& sheet = *manager.GetPageBitmap(static_cast<std::int32_t>(d1 - names.begin()));

    // The first channel alone must carry the frames of both columns, though it is drawn in only
    // one of them.
    const std::vector<platform::Rect> parts = FramesOf(*channels.front());
    ASSERT_EQ(parts.size(), 2u) << "the module goes on in a second column";
    const std::vector<platform::Rect> single = FramesOf(next);
    ASSERT_EQ(single.size(), 1u);
    EXPECT_GT(single.front().left, parts.back().right);
    const std::int32_t lineY = HangingLineY(sheet, parts.front());
    ASSERT_NE(lineY, -1);
    EXPECT_EQ(HangingLineY(sheet, parts.back()), lineY) << "the part in the new column hangs on the line";
    EXPECT_EQ(HangingLineY(sheet, single.front()), lineY) << "the next module hangs on the same line";
    EXPECT_EQ(single.front().bottom, parts.front().bottom);
    // No line runs through the texts of the channels in the new column.
    for (const DeferredText& t : DeferredTexts()) {
        // A label right of the last frame belongs to the continued part of the module, as the next
        // module is labelled Inkom and so is passed over.
        if (t.text.starts_with(L"Kanaal ") && t.x > parts.back().right) {
            for (std::int32_t x = t.x; x < t.x + 30; ++x) {
                for (std::int32_t y = t.y; y < t.y + 12; ++y) {
                    // Queued texts are not in the page bitmap, for SaveSheets draws them on a
                    // copy. A black pixel in this 30 by 12 patch therefore comes from a line.
                    ASSERT_NE(sheet.GetPixel(x, y), platform::kBlack) << testing::PrintToString(t.text);
                }
            }
        }
    }
}

TEST_F(CircuitTest, AClickOnTheMeterOfferedByTwoPlansAsksWhichAndCancelSelectsNothing) {
    Accessory& placed = Set(plans.front().Accessories().emplace_back(), 41, 534, L"Tellerkast", L"");
    placed.SetLabel(L"Tellerkast", false);
    placed.SetPoints({100, 100}, {100, 100}, false, false);
    // Adding to a std::list leaves the reference to the first plan's element valid.
    plans.emplace_back();
    plans.back().Load(frame.name, L"Verdieping", false);
    Accessory& other = Set(plans.back().Accessories().emplace_back(), 42, 534, L"Tellerkast", L"");
    other.SetLabel(L"Tellerkast", false);
    other.SetPoints({100, 100}, {100, 100}, false, false);
    manager.Generate(true);
    ASSERT_FALSE(placed.GetPositionRects().empty());
    std::int32_t result = -1;
    std::vector<CQuorvantelixDraw*> found;
    manager.NavigateToComponent({150, 830 - 55}, 0, result, found);
    // No answer is scripted for the dialog here, so it is shown but yields no choice, and neither
    // an element nor a view command may follow.
    EXPECT_EQ(ui.dialogsShown, (std::vector<std::string>{"SelectDlg"}));
    EXPECT_EQ(result, -1);
    EXPECT_TRUE(found.empty());
    EXPECT_TRUE(frame.commands.empty());
}

} // namespace

namespace {

TEST_F(CircuitTest, ALightPointDrawnOnceForTwoPlansLetsTheUserPickThePlan) {
    plans.emplace_back();
    plans.back().Load(frame.name, L"Verdieping", false);
    // Without Generate there would be no sheet, so K1_1 is added by hand and the positions below
    // are filed under its name.
    manager.AddSheet(L"K1", 0, false);
    std::vector<LightPoint*> lights;
    for (SituatieSchemaData& plan : plans) {
        LightPoint& light = Set(plan.LightPoints().emplace_back(), 200 + static_cast<std::int32_t>(lights.size()), 405,
                                L"Lichtpunt", L"K1:A2");
        light.SetSwitchedBy(L"10_", false);
        light.SetPoints({300, 300}, {300, 300}, false, false);
        // Both light points get the same rectangle on the same sheet, so the click at (405, 305)
        // hits the two of them and the plan has to be asked for.
        light.AddPosition({400, 300}, 20, 20);
        light.OffsetPositions(0, 0, L"K1_1");
        lights.push_back(&light);
    }
    // Plays the user: fills the dialog, picks the second entry and confirms. Entry 1 must match
    // the second plan, whose light point is lights[1].
    ui.dialogs["SelectDlg"] = [](platform::DialogForm& form) {
        auto& dialog = static_cast<SelectDlg&>(form);
        dialog.OnInitDialog();
        dialog.OnListSelChange(1);
        return dialog.OnOkButton() ? platform::DialogResult::Ok : platform::DialogResult::Cancel;
    };
    std::int32_t result = -1;
    std::vector<CQuorvantelixDraw*> found;
    manager.NavigateToComponent({405, 305}, 0, result, found);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found.front(), lights[1]);
    EXPECT_EQ(result, 0);
    // The outlet on the first plan sent 1093 in the first test, while choosing the second plan
    // sends 1094.
    EXPECT_EQ(frame.commands, (std::vector<std::int32_t>{1094}));
}

} // namespace
