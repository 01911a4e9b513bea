/*
 * Checks how a light point turns its saved text line into a kind, a symbol and plan texts, and
 * back into the same line. Several tests build a line with LightLine, read it with Load and then
 * check the kind or write the line again with LineOf. Loading picks the kind from the type name
 * and two option flags, while UpdateKindFromType goes by the name alone, so the two paths can give
 * one light different kinds.
 */
#include "model/LightPoint.h"

#include "model/OutletFixture.h"
#include "project/ComponentNames.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

using platform::Point;

class LightPointTest : public OutletTest {};

// Gives a saved line of twenty fields for a light with id 9: twelve leading fields, with label and
// junction path empty, then eight flags. The first two flags are the options that refine the kind.
// The field order must match what LineOf writes, since whole strings are compared.
std::wstring LightLine(const std::wstring& type, std::int32_t tubes, bool withSwitch, bool safetyCircuit) {
    auto flag = [](bool f) { return f ? std::wstring(L"true") : std::wstring(L"false"); };
    return L"100;200;125;200;" + std::to_wstring(tubes) + L";0;9;" + type + L";A:B1;;4_;;" + flag(withSwitch) + L";" +
           flag(safetyCircuit) + L";false;false;false;false;false;false;\n";
}

TEST_F(LightPointTest, ALightLineHoldsTwentyFieldsAndReadsBackFieldByField) {
    LightPoint l; // no kind: the options read false and the points stay
    l.SetPoints({100, 200}, {140, 200}, false, false);
    l.SetTubeCount(2);
    l.SetColour(16);
    l.SetId(9, false);
    l.SetTypeName(L"TL", false);
    l.SetCircuitName(L"A:B1", false);
    l.SetLabel(L"Hal", false);
    l.SetSwitchedBy(L"4_", false);
    l.SetJunctionPath(L"8_");
    l.SetProgrammedControl(true, false, false);
    l.SetWaterproof(true);
    const std::wstring line = LineOf(l);
    EXPECT_EQ(line, L"100;200;140;200;2;16;9;TL;A:B1;Hal;4_;8_;false;false;false;false;true;false;false;true;\n");

    LightPoint r;
    Load(r, line);
    EXPECT_EQ(r.GetStart(), (Point{100, 200}));
    EXPECT_EQ(r.GetTubeCount(), 2);
    EXPECT_EQ(r.GetColour(), 16);
    EXPECT_EQ(r.GetId(), 9);
    EXPECT_EQ(r.GetTypeName(), L"TL");
    EXPECT_EQ(r.GetCircuitName(), L"A:B1");
    EXPECT_EQ(r.GetLabel(), L"Hal");
    EXPECT_EQ(r.GetSwitchedBy(), L"4_");
    EXPECT_EQ(r.GetJunctionPath(), L"8_");
    EXPECT_FALSE(r.HasLocalButtonControl());
    EXPECT_FALSE(r.HasWirelessControl());
    EXPECT_TRUE(r.HasProgrammedControl());
    EXPECT_FALSE(r.HasDetectionControl());
    EXPECT_FALSE(r.HasButtonExtensionControl());
    EXPECT_TRUE(r.IsWaterproof());
    EXPECT_EQ(r.GetKindId(), 414);

    // The two options come back as the kinds they stand for.
    for (const auto& [type, withSwitch, safety, kind] :
         {std::tuple{L"Aansluitpunt", true, false, 420}, std::tuple{L"Nood", false, true, 422}}) {
        LightPoint o;
        Load(o, LightLine(type, 1, withSwitch, safety));
        EXPECT_EQ(o.GetKindId(), kind);
        EXPECT_EQ(LineOf(o), LightLine(type, 1, withSwitch, safety));
    }
}

TEST_F(LightPointTest, TheKindComesFromTheTypeRefinedByItsOwnOption) {
    // An option counts only with its own type: the switch turns Aansluitpunt from 407 into 420,
    // the safety circuit turns Nood from 421 into 422, and TL ignores both. A Spot written with 3
    // tubes reads back 1, whereas TL keeps its 3. Names match by exact case, so tl gives no kind.
    const struct {
        const wchar_t* type;
        std::int32_t tubes;
        bool withSwitch;
        bool safety;
        std::int32_t kind;
        std::int32_t tubesRead;
    } cases[] = {
        {L"Aansluitpunt", 3, true, false, 420, 3}, // the options' types keep their tube count as written
        {L"Aansluitpunt", 1, false, true, 407, 1},
        {L"Nood", 1, true, false, 421, 1},
        {L"Nood", 2, false, true, 422, 2},
        {L"TL", 3, true, true, 414, 3},
        {L"Spot", 3, false, false, 412, 1},
        {L"Wand", 2, false, false, 405, 1},
        {L"LED", 1, false, false, 721, 1},
        {L"tl", 3, false, false, CQuorvantelixDraw::kKindNone, 1},
        {L"", 1, false, false, CQuorvantelixDraw::kKindNone, 1},
    };
    for (const auto& c : cases) {
        LightPoint l;
        Load(l, LightLine(c.type, c.tubes, c.withSwitch, c.safety));
        EXPECT_EQ(l.GetKindId(), c.kind) << c.type;
        EXPECT_EQ(l.GetTubeCount(), c.tubesRead) << c.type;
    }
    // An unknown type keeps the kind the light had, and builds nothing.
    Probe<LightPoint> kept;
    kept.SetKindId(412, false, false);
    Load(kept, LightLine(L"Kroonluchter", 1, false, false));
    EXPECT_EQ(kept.GetKindId(), 412);
    EXPECT_TRUE(kept.Displayed().IsEmpty());

    // A flag counts when its field begins with "true", in that case only.
    LightPoint on;
    Load(on, L"0;0;25;0;1;0;3;Aansluitpunt;;;;;trueX;;;;;;;;\n");
    EXPECT_EQ(on.GetKindId(), 420);
    LightPoint off;
    Load(off, L"0;0;25;0;1;0;3;Aansluitpunt;;;;;True;;;;;;;;\n");
    EXPECT_EQ(off.GetKindId(), 407);
}

TEST_F(LightPointTest, ATypeChangeResetsTheOptionsAndTheTubes) {
    LightPoint l;
    Load(l, LightLine(L"Aansluitpunt", 4, true, false));
    ASSERT_EQ(l.GetKindId(), 420);
    // The loaded switch option is not consulted here: the name Aansluitpunt gives plain 407, and
    // with that kind the 4 tubes drop to 1.
    l.UpdateKindFromType();
    EXPECT_EQ(l.GetKindId(), 407);
    EXPECT_EQ(l.GetTubeCount(), 1);

    l.SetTypeName(L"TL", false);
    l.SetTubeCount(3);
    l.UpdateKindFromType();
    EXPECT_EQ(l.GetKindId(), 414);
    EXPECT_EQ(l.GetTubeCount(), 3);
}

TEST_F(LightPointTest, TheDefaultTypeNameOfEachKind) {
    // This is not the reverse of loading: the option kinds 420 and 422 give TL, not Aansluitpunt
    // and Nood, the names they are loaded from.
    const std::pair<std::int32_t, const wchar_t*> cases[] = {
        {407, L"Aansluitpunt"}, {421, L"Nood"}, {405, L"Wand"}, {412, L"Spot"},
        {721, L"LED"},          {414, L"TL"},   {420, L"TL"},   {422, L"TL"},
    };
    for (const auto& [kind, type] : cases) {
        LightPoint l;
        l.SetKindId(kind, false, false);
        EXPECT_EQ(l.GetDefaultTypeName(), type) << kind;
    }
}

TEST_F(LightPointTest, SettersRecordOneCopyAndCopiesRecordNothing) {
    LightPoint l;
    Load(l, LightLine(L"TL", 2, false, false));
    l.SetPageIndex(0);
    l.SetTubeCount(4);
    l.SetWaterproof(true);
    // Two setters leave one copy, and it holds the state before the first of them: 2 tubes, not 4.
    // A copy taken after the change would give undo nothing to restore.
    ASSERT_EQ(History().BuildingStep().Size(), 1);
    const auto* copy = dynamic_cast<const LightPoint*>(&History().BuildingStep().CopyAt(0));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetTubeCount(), 2);
    EXPECT_EQ(l.GetKindId(), 414) << "no setter changes the kind";

    const LightPoint twin(l);
    EXPECT_EQ(History().BuildingStep().Size(), 1);
    EXPECT_EQ(LineOf(twin), LineOf(l));
}

TEST_F(LightPointTest, TheSymbolItsBandAndItsIcon) {
    Probe<LightPoint> wall;
    wall.SetPoints({100, 200}, {125, 200}, false, false);
    wall.SetKindId(405, true, false);
    // The symbol is 25 wide and 30 high with its anchor at the bottom left, so its box runs from
    // 200 - 30 = 170 to 200. The icon is given a quarter turn, which swaps the sizes to 30 by 25.
    EXPECT_EQ(wall.Displayed().GetAnchor(), (Point{0, 30}));
    EXPECT_EQ(wall.GetRegionBox(), (platform::Rect{100, 170, 125, 200}));
    EXPECT_EQ(wall.Icon().Width(), 30) << "an uncontrolled wall light stands upright in the diagram";
    EXPECT_EQ(wall.Icon().Height(), 25);

    Probe<LightPoint> controlled;
    controlled.SetPoints({100, 200}, {125, 200}, false, false);
    // The control is set before the kind because SetKindId, called with true, builds the symbol,
    // and the marks should be known by then.
    controlled.SetLocalButtonControl(true, false, false);
    controlled.SetKindId(405, true, false);
    CDisplayedBitmap marked;
    marked.CreateCopyWithMarks(LoadSymbolResource(405), true, false, false, false, false);
    EXPECT_EQ(controlled.Icon().Width(), marked.Width()) << "controlled: as composed";
    EXPECT_EQ(controlled.Icon().Height(), marked.Height());
    EXPECT_EQ(controlled.BitmapHeight(), marked.Height());

    // A tiny symbol is still hit on a band of 6.
    ProjectData().SetFormat(10);
    Probe<LightPoint> tiny;
    tiny.SetPoints({100, 200}, {125, 200}, false, false);
    tiny.SetKindId(407, true, false);
    // At this format the symbol is 2 by 2, and the end point follows it to 100 + 2 = 102. The
    // region keeps that width, but its height is raised from 2 to 6.
    EXPECT_EQ(tiny.Displayed().Height(), 2);
    EXPECT_EQ(tiny.GetEnd(), (Point{102, 200}));
    EXPECT_EQ(tiny.GetRegionBox(), (platform::Rect{100, 194, 102, 200}));
}

TEST_F(LightPointTest, PlanTextsShowTheCircuitTheTubesAndTheWaterproofMark) {
    SetDeferredTextPageKind(DeferredTextPageKind::Situatieschema);
    LightPoint l;
    Load(l, LightLine(L"TL", 1, false, false));
    l.SetPageIndex(0);
    l.DrawPlanTexts(dc);
    ASSERT_EQ(Texts().size(), 1u) << "one tube shows no count";
    EXPECT_EQ(Texts()[0].text, FormatComponentReference(L"A:B1"));

    // The same placements the routines of the base give, with the flags of a light point.
    for (bool controlled : {false, true}) {
        LightPoint w;
        Load(w, LightLine(L"TL", 2, false, false));
        w.SetPageIndex(0);
        w.SetWaterproof(true);
        w.SetWirelessControl(controlled, true, false);
        DeferredTexts().clear();
        // The copy is placed by direct calls in the order DrawPlanTexts must use: circuit, tube
        // count, waterproof mark. Its texts become the expected list, which is saved and then
        // emptied so that the two runs do not mix.
        LightPoint twin(w);
        twin.PlaceCircuitText(FormatComponentReference(L"A:B1"), true, dc, {});
        twin.PlaceCentreText(L"2", controlled, dc);
        twin.PlaceLabelText(L"h", true, dc, {});
        const std::vector<QueuedText> expected = Texts();
        DeferredTexts().clear();
        w.DrawPlanTexts(dc);
        EXPECT_EQ(Texts(), expected) << controlled;
        EXPECT_EQ(Texts()[1].text, L"2");
        EXPECT_EQ(Texts()[2].text, L"h");
    }
}

} // namespace
