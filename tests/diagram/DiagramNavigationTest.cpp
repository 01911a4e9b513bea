// From a click on a single-line sheet to the component: the meter on a box
// sheet, the earthing disconnectors of one plan, and an element that stands on
// no plan, clicked on a box sheet and on a home-automation sheet.

#include "DiagramFixture.h"

#include "common/SelectDlg.h"

#include <functional>

namespace {

class NavigationTest : public DiagramTest {
protected:
    CProtectObject& Breaker() { return boxes.front().ProtectionDevices().front(); }

    // Files one drawn rectangle of the element on the sheet.
    static void FileAt(CSituatieschemaObject& element, const platform::Rect& rect, const std::wstring& sheet) {
        element.AddPosition({rect.left, rect.top}, rect.Width(), rect.Height());
        element.OffsetPositions(0, 0, sheet);
    }

    // The choose-one dialog answers with the entry at `choice`; the entries it offered are kept.
    void Choose(std::int32_t choice) {
        ui.dialogs["SelectDlg"] = [this, choice](platform::DialogForm& form) {
            auto& dialog = static_cast<SelectDlg&>(form);
            dialog.OnInitDialog();
            offered = dialog.Entries();
            dialog.OnListSelChange(choice);
            return dialog.OnOkButton() ? platform::DialogResult::Ok : platform::DialogResult::Cancel;
        };
    }

    struct Click {
        std::int32_t result = -1;
        std::vector<CQuorvantelixDraw*> found;
    };
    Click ClickAt(platform::Point point, std::int32_t sheet) {
        Click click;
        manager.NavigateToComponent(point, sheet, click.result, click.found);
        return click;
    }

    std::vector<std::wstring> offered;
};

TEST_F(NavigationTest, TheMeterOnABoxSheetShowsTheBoxFedStraightFromIt) {
    manager.AddSheet(L"K1", 0, false);
    // The meter rectangle of the box sheet, where the main box's feed is drawn.
    FileAt(Breaker(), {145, 830 - 62, 170, 830 - 37}, L"K1_1");

    // One box on the meter cabinet: shown without a question.
    Click one = ClickAt({150, 830 - 50}, 0);
    EXPECT_TRUE(ui.dialogsShown.empty());
    ASSERT_EQ(one.found.size(), 1u);
    EXPECT_EQ(one.found.front(), &Breaker());
    EXPECT_EQ(one.result, 0);
    EXPECT_EQ(frame.categories, (std::vector<std::int32_t>{1}));
    EXPECT_EQ(frame.commands, (std::vector<std::int32_t>{1143}));

    // A second box on the meter cabinet, its device after another one: the user picks the box.
    BoxData& k2 = AddBox(L"K2");
    CProtectObject& local = Device(k2, 20, L"K2:A");
    local.SetConnectionChain({&local, &Breaker()});
    CProtectObject& fed = Device(k2, 21, L"K2:B");
    fed.SetConnectionChain({&fed, &Meter()});
    Choose(1);
    frame.commands.clear();
    Click two = ClickAt({150, 830 - 50}, 0);
    EXPECT_EQ(ui.dialogsShown, (std::vector<std::string>{"SelectDlg"}));
    EXPECT_EQ(offered, (std::vector<std::wstring>{L"K1", L"K2"}));
    ASSERT_EQ(two.found.size(), 1u);
    EXPECT_EQ(two.found.front(), &fed);
    EXPECT_EQ(two.result, 1);
    EXPECT_EQ(frame.commands, (std::vector<std::int32_t>{1144}));

    // Beside the meter rectangle the device is simply the one clicked.
    frame.commands.clear();
    ui.dialogsShown.clear();
    FileAt(local, {400, 400, 420, 420}, L"K1_1");
    Click beside = ClickAt({410, 410}, 0);
    EXPECT_TRUE(ui.dialogsShown.empty());
    ASSERT_EQ(beside.found.size(), 1u);
    EXPECT_EQ(beside.found.front(), &local);
    EXPECT_EQ(frame.commands, (std::vector<std::int32_t>{1144}));
}

TEST_F(NavigationTest, TwoEarthingDisconnectorsOfOnePlanAreOfferedByNumber) {
    manager.AddSheet(L"K1", 0, false);
    std::vector<Accessory*> disconnectors;
    for (std::int32_t id : {50, 51}) {
        Accessory& d = Set(plans.front().Accessories().emplace_back(), id, 720, L"Aardingsscheider", L"");
        d.SetPoints({100, 100}, {100, 100}, false, false);
        disconnectors.push_back(&d);
    }
    // The diagram draws one disconnector for all of them.
    FileAt(*disconnectors.front(), {300, 300, 320, 320}, L"K1_1");
    Choose(1);
    Click click = ClickAt({310, 310}, 0);
    EXPECT_EQ(offered, (std::vector<std::wstring>{L"Gelijkvloers 1", L"Gelijkvloers 2"}));
    ASSERT_EQ(click.found.size(), 1u);
    EXPECT_EQ(click.found.front(), disconnectors[1]);
    EXPECT_EQ(click.result, 2); // after the meter cabinet and the first disconnector
    EXPECT_EQ(frame.commands, (std::vector<std::int32_t>{1093}));
}

// An unplaced transformer drawn on a box sheet and on a home-automation sheet,
// with two outlets of its designation: outlet 100 not fed through it, outlet
// 101 fed through it and drawn right of it; outlet 102 on circuit K1:A5.
TEST_F(NavigationTest, AnUnplacedElementLeadsToWhatItFeedsOnABoxSheetAndByDesignationElsewhere) {
    manager.AddSheet(L"K1", 0, false);
    manager.AddSheet(L"D1", 0, true);
    manager.OrderSheets();
    ASSERT_EQ(manager.MainSheetCount(), 1);
    Accessory& transformer = Set(plans.front().Accessories().emplace_back(), 60, 796, L"Transformator", L"K1:A1");
    transformer.SetPoints({-1, -1}, {-1, -1}, false, false);
    transformer.SetConnectionChain({&transformer, &Breaker()});
    Plug& other = AddPlug(100, L"K1:A1", Breaker());
    Plug& fed = AddPlug(101, L"K1:A1", transformer);
    fed.SetConnectionChain({&fed, &transformer, &Breaker()});
    Plug& viaModule = AddPlug(102, L"K1:A5", Breaker());
    FileAt(other, {500, 95, 520, 125}, L"K1_1");
    FileAt(fed, {200, 95, 220, 125}, L"K1_1");
    for (const wchar_t* sheet : {L"K1_1", L"D1_1"}) {
        FileAt(transformer, {100, 100, 120, 120}, sheet);
    }

    struct Case {
        const char* what;
        std::int32_t sheet;
        Plug* shown;
        std::int32_t index;
        std::vector<std::int32_t> askedView;
    } cases[] = {
        {"box sheet: the element drawn next to it and fed through it", 0, &fed, 1, {}},
        {"home-automation sheet: the designation the view gives", 1, &viaModule, 2, {60}},
    };
    viewDouble.fedThrough = L"K1:A5";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        viewDouble.fedThroughAsked.clear();
        frame.commands.clear();
        Click click = ClickAt({110, 110}, c.sheet);
        ASSERT_EQ(click.found.size(), 1u);
        EXPECT_EQ(click.found.front(), c.shown);
        EXPECT_EQ(click.result, c.index);
        EXPECT_EQ(viewDouble.fedThroughAsked, c.askedView);
        EXPECT_EQ(frame.commands, (std::vector<std::int32_t>{1093}));
    }
}

// What an unplaced element feeds may be drawn on any page's list: the one
// drawn nearest right of the click wins, whichever plan, box or panel holds it.
TEST_F(NavigationTest, TheNearestElementFedThroughAnUnplacedOneWinsAcrossPlansBoxesAndPanels) {
    manager.AddSheet(L"K1", 0, false);
    manager.OrderSheets();
    Accessory& transformer = Set(plans.front().Accessories().emplace_back(), 60, 796, L"Transformator", L"K1:A1");
    transformer.SetPoints({-1, -1}, {-1, -1}, false, false);
    transformer.SetConnectionChain({&transformer, &Breaker()});
    FileAt(transformer, {100, 100, 120, 120}, L"K1_1");
    Plug& plug = AddPlug(101, L"K1:A1", transformer);
    plug.SetConnectionChain({&plug, &transformer, &Breaker()});
    FileAt(plug, {200, 95, 220, 125}, L"K1_1");
    // A device is drawn upward from its feeder: the click lies at or below its bottom.
    CProtectObject& device = Device(boxes.front(), 11, L"K1:B");
    device.SetConnectionChain({&device, &transformer, &Breaker()});
    selvPages.emplace_back();
    selvPages.back().Load(frame.name, L"D1");
    ExternalElement& supply = Set(selvPages.back().Supplies().emplace_back(), 70, 648, L"Voeding", L"D1:V1");
    supply.SetConnectionChain({&supply, &transformer, &Breaker()});

    struct Step {
        const char* what;
        std::function<void()> file;
        CQuorvantelixDraw* shown;
        std::int32_t index;
        std::int32_t category;
        std::int32_t command;
    } steps[] = {
        {"the plan's outlet alone", [] {}, &plug, 0, 5, 1093},
        {"a nearer device of a box",
         [&] {
             FileAt(device, {160, 80, 180, 105}, L"K1_1");
         },
         &device, 1, 1, 1143},
        {"a nearer supply of a panel",
         [&] {
             FileAt(supply, {140, 95, 160, 125}, L"K1_1");
         },
         &supply, 0, 2, 1227},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.file();
        frame.categories.clear();
        frame.commands.clear();
        Click click = ClickAt({110, 110}, 0);
        ASSERT_EQ(click.found.size(), 1u);
        EXPECT_EQ(click.found.front(), step.shown);
        EXPECT_EQ(click.result, step.index);
        EXPECT_EQ(frame.categories, (std::vector<std::int32_t>{step.category}));
        EXPECT_EQ(frame.commands, (std::vector<std::int32_t>{step.command}));
    }
}

} // namespace
