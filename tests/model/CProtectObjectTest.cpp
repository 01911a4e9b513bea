/*
 * Checks the data side of a protection device: its defaults, its line in the project text, the
 * undo copies its setters leave, and what copying, placing and pasting do to its fields.
 * LineFields() flattens a device into the 32 texts of its line, so defaults, reading and copying
 * are each compared in one go. Undo checks read the step still being built; OnPage() puts a device
 * on a page and empties the history first, so that only the calls under test are counted. Element
 * ids and the recording switch are state outside the device.
 */
#include "model/CProtectObject.h"

#include "model/PlacedSymbolFixture.h"
#include "project/UserNotices.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using platform::Point;
using platform::Rect;

// Every field of a device line, in the order of the line.
std::vector<std::wstring> LineFields(const CProtectObject& d) {
    // Kind, end point, circuit counter and page are not part of the line. Tests that care about
    // them check them separately, and a field added to the line has to be added here in its place
    // too.
    return {d.GetTypeName(),
            std::to_wstring(d.GetStart().x),
            std::to_wstring(d.GetStart().y),
            std::to_wstring(d.GetId()),
            d.GetCircuitName(),
            d.GetRatedCurrent(),
            d.GetPoles(),
            d.GetDeviceType(),
            d.GetSwitchedBy(),
            d.GetResidualCurrent(),
            d.GetWireSection(),
            d.GetEarthCoreInSheath(),
            d.GetCoreCount(),
            d.GetMountingMethod(),
            d.GetCableType(),
            d.GetLabel(),
            d.GetKaRating(),
            d.GetTrippingCurve(),
            d.GetScrewTerminal(),
            d.GetDistance(),
            d.GetPhase(),
            d.GetReleaseMechanism(),
            d.GetCableClass(),
            d.GetJunctionPath(),
            d.GetInstallationDate(),
            d.GetDesignName(),
            std::to_wstring(d.GetDesignRow()),
            std::to_wstring(d.GetDesignColumn()),
            std::to_wstring(d.GetDesignWidth()),
            d.GetCircuitDescription(),
            d.GetAuxConductorCount(),
            d.GetAuxConductorSection()};
}

// The line of a circuit breaker with every field set, each field its own text.
const std::wstring kFullLine = L"Automatische Schakelaar;120;340;57;Bord:A;16;2P;A;12_;30;2,5;Neen;3;In Muur;XVB;"
                               L"Keuken;6;B;K1;12;L1-N;M1+O;Cca;44_45_;2024;Kast;2;5;3;Verlichting;2;1,5;\n";

class CProtectObjectTest : public PlacedSymbolTest {
protected:
    // A device on page 0 with an id, nothing recorded yet.
    CProtectObject& OnPage(CProtectObject& d, std::int32_t id = 70) {
        d.SetId(id, false);
        d.SetPageIndex(0);
        // Clearing comes last so that nothing left by the id and the page counts as a recorded
        // change.
        History().ClearHistory();
        return d;
    }
    // The devices recorded in the step being built, as they were.
    std::vector<const CProtectObject*> Recorded() const {
        std::vector<const CProtectObject*> copies;
        const AtomicUndo& step = UndoManager::Instance()->BuildingStep();
        for (std::int32_t i = 0; i < step.Size(); ++i) {
            // The cast gives null when a copy is not a full device, for instance one of the base
            // class only. Callers have to check for that before reading fields from it.
            copies.push_back(dynamic_cast<const CProtectObject*>(&step.CopyAt(i)));
        }
        return copies;
    }
};

} // namespace

TEST_F(CProtectObjectTest, ANewDeviceHasItsDefaults) {
    CProtectObject d;
    const std::vector<std::wstring> fields = LineFields(d);
    // No id, design row or column is set on a new device, which the line shows as -1, and its
    // width is 1. Core in sheath, kA rating and tripping curve start filled in, and the
    // description starts as "QuorvantelixNone" instead of empty.
    const std::vector<std::wstring> expected = {
        L"", L"0", L"0", L"-1", L"", L"", L"", L"", L"", L"", L"", L"Ja", L"",   L"",  L"",
        L"", L"3", L"C", L"",   L"", L"", L"", L"", L"", L"", L"", L"-1", L"-1", L"1", L"QuorvantelixNone",
        L"", L""};
    EXPECT_EQ(fields, expected);
    EXPECT_EQ(d.GetCircuitCounter(), 0);
}

TEST_F(CProtectObjectTest, TheLineHoldsItsFieldsInOrderAndReadsBack) {
    CProtectObject d;
    // Reading moves the start of this view past what it has used, so the caller can go on with the
    // next line from the same view. The line feed is left for the caller, although writing adds
    // one.
    std::wstring_view rest = kFullLine;
    d.ReadLine(rest);
    EXPECT_EQ(rest, L"\n") << "the line feed after field 32 is left";
    EXPECT_EQ(d.GetKindId(), 432);
    EXPECT_EQ(d.GetEnd(), (Point{-1, -1}));
    EXPECT_EQ(d.GetCircuitCounter(), 0);
    const std::vector<std::wstring> expected = {L"Automatische Schakelaar",
                                                L"120",
                                                L"340",
                                                L"57",
                                                L"Bord:A",
                                                L"16",
                                                L"2P",
                                                L"A",
                                                L"12_",
                                                L"30",
                                                L"2,5",
                                                L"Neen",
                                                L"3",
                                                L"In Muur",
                                                L"XVB",
                                                L"Keuken",
                                                L"6",
                                                L"B",
                                                L"K1",
                                                L"12",
                                                L"L1-N",
                                                L"M1+O",
                                                L"Cca",
                                                L"44_45_",
                                                L"2024",
                                                L"Kast",
                                                L"2",
                                                L"5",
                                                L"3",
                                                L"Verlichting",
                                                L"2",
                                                L"1,5"};
    // The line holds a width of 3 next to "2P", which alone would give 2. The stored width must
    // survive the reading of the poles.
    EXPECT_EQ(LineFields(d), expected);

    std::wstring written;
    d.WriteLine(written);
    EXPECT_EQ(written, kFullLine);
    // Reading an id lifts the shared counter above it, so a device created later cannot receive 57
    // a second time.
    EXPECT_EQ(NextElementId(), 58) << "the id read raised the counter";
}

TEST_F(CProtectObjectTest, ShortAndDamagedLines) {
    // Fields missing from the line do not keep a new device's defaults: numbers become 0, not the
    // -1 of the design row or the 1 of the width, and the description becomes empty. Text where a
    // number belongs reads as 0 too, as with "x" and "-y". An empty line still gives a device, of
    // kind 431.
    struct Case {
        const char* name;
        std::wstring line;
        std::int32_t kind;
        Point start;
        std::wstring label;
        std::int32_t row, width;
        std::wstring description;
    } cases[] = {
        {"ends after field 20",
         L"Smeltzekering;10;20;5;B:C;10;1P;;;;;Ja;;;;Hal;3;C;;4;",
         431,
         {10, 20},
         L"Hal",
         0,
         0,
         L""},
        {"empty line", L"", 431, {0, 0}, L"", 0, 0, L""},
        {"numbers that are no numbers", L"Overspanningsbeveiliging;x;-y;7;", 706, {0, 0}, L"", 0, 0, L""},
        {"text after the last field stays", L"Verliesstroomschakelaar;1;2;3;", 430, {1, 2}, L"", 0, 0, L""},
    };
    for (const auto& c : cases) {
        CProtectObject d;
        std::wstring_view rest = c.line;
        d.ReadLine(rest);
        EXPECT_EQ(d.GetKindId(), c.kind) << c.name;
        EXPECT_EQ(d.GetStart(), c.start) << c.name;
        EXPECT_EQ(d.GetLabel(), c.label) << c.name;
        EXPECT_EQ(d.GetDesignRow(), c.row) << c.name;
        EXPECT_EQ(d.GetDesignWidth(), c.width) << c.name << ": the stored width holds over the poles";
        EXPECT_EQ(d.GetCircuitDescription(), c.description) << c.name;
        EXPECT_EQ(d.GetAuxConductorSection(), L"") << c.name;
        EXPECT_TRUE(rest.empty()) << c.name;
    }
}

TEST_F(CProtectObjectTest, TheKindFollowsTheTypeNameWhenReadAndWhenPlaced) {
    // The type name must match exactly, including its capitals. A name that does not match falls
    // back to a different kind on each path: 431 when read from a line, 430 when placed. Code that
    // treats the two paths alike would change the kind of such devices.
    struct Case {
        const wchar_t* typeName;
        std::int32_t read, placed;
    } cases[] = {
        {L"Verliesstroomschakelaar", 430, 430},
        {L"Smeltzekering", 431, 431},
        {L"Automatische Schakelaar", 432, 432},
        {L"Overspanningsbeveiliging", 706, 706},
        {L"automatische schakelaar", 431, 430},
        {L"", 431, 430},
        {L"16A 2P C 3kA", 431, 430},
    };
    for (const auto& c : cases) {
        CProtectObject read;
        // The line is kept in a variable of its own because the view below only refers to its
        // characters.
        std::wstring line = std::wstring(c.typeName) + L";0;0;1;";
        std::wstring_view rest = line;
        read.ReadLine(rest);
        EXPECT_EQ(read.GetKindId(), c.read) << "read: " << testing::PrintToString(c.typeName);

        CProtectObject placed;
        placed.InitForPlacement(c.typeName, {0, 0, 800, 600}, {200, 200}, nullptr);
        EXPECT_EQ(placed.GetKindId(), c.placed) << "placed: " << testing::PrintToString(c.typeName);
    }
}

TEST_F(CProtectObjectTest, AReadIdOfMinusOneTakesAFreshId) {
    // With the highest used id at 40, the stored -1 counts as no id and the device takes 41, which
    // moves the next free one to 42.
    RaiseElementId(40);
    CProtectObject d;
    std::wstring line = L"Smeltzekering;0;0;-1;";
    std::wstring_view rest = line;
    d.ReadLine(rest);
    EXPECT_EQ(d.GetId(), 41);
    EXPECT_EQ(NextElementId(), 42);
}

TEST_F(CProtectObjectTest, PolesSetTheWidthOnlyOffADesign) {
    // The starting width of 7 matches no pole count in the table, so a 7 afterwards means the
    // poles were not recognised and the width was left alone. "3P+N" counts as four. A small
    // letter or a trailing space is enough to miss.
    const std::pair<const wchar_t*, std::int32_t> widths[] = {
        {L"1P", 1}, {L"2P", 2}, {L"3P", 3}, {L"3P+N", 4}, {L"4P", 4}, {L"5P", 7}, {L"2p", 7}, {L"", 7}, {L"3P+N ", 7}};
    for (auto [poles, width] : widths) {
        CProtectObject d;
        d.SetDesignWidth(7, false);
        d.SetPoles(poles);
        EXPECT_EQ(d.GetDesignWidth(), width) << testing::PrintToString(poles);
    }

    NoticeRecorder notices;
    CProtectObject placed;
    OnPage(placed);
    // A device with a design row has a fixed place there, so new poles do not change its width;
    // the user gets a notice instead. The width of 1 is set by hand so that it differs from the 4
    // that "4P" would give.
    placed.SetDesignRow(2, false);
    placed.SetDesignWidth(1, false);
    placed.SetPoles(L"4P");
    EXPECT_EQ(placed.GetDesignWidth(), 1) << "on a design the width stays";
    EXPECT_EQ(notices.notices, (std::vector<Notice>{Notice{L"", 17, false, L"", false}}));

    notices.Clear();
    // This switch is global and outlives the test, so it has to be turned on again below;
    // otherwise later tests would find their changes unrecorded.
    UndoRecordingEnabled = false;
    placed.SetPoles(L"2P");
    EXPECT_TRUE(notices.notices.empty()) << "recording off: no interactive edit";
    UndoRecordingEnabled = true;

    CProtectObject copy;
    // The target is given a design row of its own, the condition under which SetPoles() would send
    // a notice. The copied width is the source's 1, not the 2 that its poles "2P" would give.
    copy.SetDesignRow(1, false);
    copy = placed;
    EXPECT_TRUE(notices.notices.empty()) << "a copy tells nobody";
    EXPECT_EQ(copy.GetDesignWidth(), 1);
}

TEST_F(CProtectObjectTest, SettersRecordTheDeviceAndNotifyNobody) {
    CProtectObject d;
    OnPage(d);
    // Both changes fall into one undo step. Only the first leaves a copy, and that copy predates
    // both: the rated current is still empty and the width is still 1, before "2P" makes it 2.
    d.SetRatedCurrent(L"16");
    d.SetPoles(L"2P");
    ASSERT_EQ(Recorded().size(), 1u) << "one copy per element and step";
    ASSERT_NE(Recorded()[0], nullptr) << "a copy of the device's own class";
    EXPECT_EQ(Recorded()[0]->GetRatedCurrent(), L"") << "taken before the change";
    EXPECT_EQ(Recorded()[0]->GetDesignWidth(), 1);
    EXPECT_TRUE(symbols.changed.empty());
    EXPECT_TRUE(symbols.snapshots.empty()) << "the device records itself, not through the view";

    // Every setter of the device records on its own.
    using Setter = void (CProtectObject::*)(const std::wstring&);
    // The table takes setters whose only parameter is the text. Those with a further flag, such as
    // SetLabel() and SetCircuitName(), do not fit this pointer type and are not covered here.
    const Setter setters[] = {
        &CProtectObject::SetRatedCurrent,
        &CProtectObject::SetPoles,
        &CProtectObject::SetResidualCurrent,
        &CProtectObject::SetDeviceType,
        &CProtectObject::SetWireSection,
        &CProtectObject::SetEarthCoreInSheath,
        &CProtectObject::SetCoreCount,
        &CProtectObject::SetMountingMethod,
        &CProtectObject::SetCableType,
        &CProtectObject::SetAuxConductorCount,
        &CProtectObject::SetAuxConductorSection,
        &CProtectObject::SetKaRating,
        &CProtectObject::SetTrippingCurve,
        &CProtectObject::SetScrewTerminal,
        &CProtectObject::SetDistance,
        &CProtectObject::SetPhase,
        &CProtectObject::SetReleaseMechanism,
        &CProtectObject::SetCableClass,
        &CProtectObject::SetInstallationDate,
        &CProtectObject::SetCircuitDescription,
    };
    for (Setter setter : setters) {
        // Without a fresh history the first setter's copy would stand for the whole step, and a
        // later setter that records nothing would go unnoticed.
        History().ClearHistory();
        (d.*setter)(L"x");
        EXPECT_EQ(Recorded().size(), 1u);
    }
}

TEST_F(CProtectObjectTest, TheCircuitCounter) {
    CProtectObject d;
    OnPage(d);
    // With true as the second argument the counter can only rise: 5 and an equal 7 leave it at 7
    // and record nothing, while 9 raises it and leaves one copy. The false used here just prepares
    // the starting value.
    d.SetCircuitCounter(7, false);
    History().ClearHistory();
    d.SetCircuitCounter(5, true);
    d.SetCircuitCounter(7, true);
    EXPECT_EQ(d.GetCircuitCounter(), 7);
    EXPECT_TRUE(Recorded().empty()) << "no raise, no snapshot";
    d.SetCircuitCounter(9, true);
    EXPECT_EQ(d.GetCircuitCounter(), 9);
    EXPECT_EQ(Recorded().size(), 1u);

    CProtectObject fresh;
    // The counter starts at 0 and is raised before it is returned, so the first number is 1.
    // Decrementing gives back the number handed out last.
    EXPECT_EQ(fresh.NextCircuitNumber(), 1);
    EXPECT_EQ(fresh.NextCircuitNumber(), 2);
    fresh.DecrementCircuitCounter();
    EXPECT_EQ(fresh.GetCircuitCounter(), 1);
}

TEST_F(CProtectObjectTest, TheShortNameFollowsTheLastColon) {
    // Only the part after the last colon counts, so "X:Y:B" gives "B". A name without a colon is
    // returned whole, and one that ends in a colon gives an empty name.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"Bord:diffA", L"diffA"}, {L"A", L"A"}, {L"X:Y:B", L"B"}, {L"Bord:", L""}, {L"", L""}};
    for (auto [designation, name] : cases) {
        CProtectObject d;
        d.SetCircuitName(designation, false);
        EXPECT_EQ(d.GetShortName(false), name) << testing::PrintToString(designation);
        EXPECT_EQ(d.GetShortName(true), name) << "no project asks for numbers";
    }
}

TEST_F(CProtectObjectTest, CopiesTakeEveryFieldAndRecordNothing) {
    CProtectObject source;
    std::wstring_view rest = kFullLine;
    source.ReadLine(rest);
    // The counter is not stored in the line, so it is set by hand to show that copying carries it
    // along.
    source.SetCircuitCounter(12, false);

    const CProtectObject copied(source);
    EXPECT_EQ(LineFields(copied), LineFields(source));
    EXPECT_EQ(copied.GetCircuitCounter(), 12);
    EXPECT_EQ(copied.GetKindId(), 432);

    CProtectObject target;
    // The target is on a page, where a setter would record it. Assignment must leave the step
    // empty all the same and must not leave recording suspended afterwards. It takes the source's
    // id as well, so 71 is replaced by 57.
    OnPage(target, 71);
    target = source;
    EXPECT_EQ(LineFields(target), LineFields(source));
    EXPECT_EQ(target.GetCircuitCounter(), 12);
    EXPECT_TRUE(History().BuildingStep().IsEmpty());
    EXPECT_FALSE(UndoRecordingSuspended);
}

TEST_F(CProtectObjectTest, PlacingFromTheRibbon) {
    CProtectObject surge;
    // The point lies outside the area and is moved to the nearest allowed one: 100 + 25 across and
    // 50 + 40 down. A surge protector also loses the defaults for kA rating, earth core and curve,
    // which the breaker below keeps.
    surge.InitForPlacement(L"Overspanningsbeveiliging", {100, 50, 900, 700}, {10, 20}, nullptr);
    EXPECT_EQ(surge.GetKaRating(), L"");
    EXPECT_EQ(surge.GetEarthCoreInSheath(), L"");
    EXPECT_EQ(surge.GetTrippingCurve(), L"");
    EXPECT_EQ(surge.GetStart(), (Point{125, 90})) << "kept inside the box area";

    CProtectObject breaker;
    breaker.InitForPlacement(L"Automatische Schakelaar", {100, 50, 900, 700}, {400, 300}, 0);
    EXPECT_EQ(breaker.GetTypeName(), L"Automatische Schakelaar");
    EXPECT_EQ(breaker.GetKaRating(), L"3") << "no favourite to copy: the defaults stay";
    EXPECT_EQ(breaker.GetTrippingCurve(), L"C");
    EXPECT_EQ(breaker.GetStart(), (Point{400, 300}));

    // A favourite handed in is copied over the new device, which keeps the
    // command's kind text and takes its kind from it.
    CProtectObject favourite;
    // This name matches no kind and would fall back to 430. The test gets 432, so the kind has to
    // be worked out after the command's text has replaced the copied one.
    favourite.SetTypeName(L"16A 2P C", false);
    favourite.SetRatedCurrent(L"16");
    favourite.SetKaRating(L"6");
    CProtectObject fromFavourite;
    fromFavourite.InitForPlacement(L"Automatische Schakelaar", {100, 50, 900, 700}, {400, 300}, &favourite);
    EXPECT_EQ(fromFavourite.GetTypeName(), L"Automatische Schakelaar");
    EXPECT_EQ(fromFavourite.GetKindId(), CProtectObject::kCircuitBreaker);
    EXPECT_EQ(fromFavourite.GetRatedCurrent(), L"16");
    EXPECT_EQ(fromFavourite.GetKaRating(), L"6");
    EXPECT_EQ(fromFavourite.GetStart(), (Point{400, 300}));
}

TEST_F(CProtectObjectTest, APastedCopy) {
    CProtectObject d;
    std::wstring_view rest = kFullLine;
    d.ReadLine(rest);
    d.SetCircuitCounter(4, false);
    OnPage(d);
    // The device leaves its page before its fields are cleared, which is why the step stays empty.
    // The copy lands 30 to the right and 15 below the original: (120, 340) becomes (150, 355).
    d.ResetForPaste({0, 0, 1000, 1000});
    EXPECT_EQ(d.GetPageIndex(), -1);
    EXPECT_TRUE(History().BuildingStep().IsEmpty()) << "off its page first";
    EXPECT_EQ(d.GetStart(), (Point{150, 355}));
    EXPECT_EQ(d.GetEnd(), (Point{-1, -1}));
    EXPECT_EQ(d.GetCircuitCounter(), 0);
    // These fields tie a device to its old surroundings: its label, wiring, terminal and place on
    // a design. A field added to the device needs a decision whether it belongs here or with the
    // ratings that stay.
    for (const std::wstring& cleared : {d.GetLabel(), d.GetJunctionPath(), d.GetDesignName(), d.GetScrewTerminal(),
                                        d.GetDistance(), d.GetPhase(), d.GetInstallationDate()}) {
        EXPECT_EQ(cleared, L"");
    }
    EXPECT_EQ(d.GetDesignRow(), -1);
    EXPECT_EQ(d.GetDesignColumn(), -1);
    EXPECT_EQ(d.GetCircuitDescription(), L"QuorvantelixNone");
    EXPECT_EQ(d.GetRatedCurrent(), L"16") << "ratings and cable data stay";
    EXPECT_EQ(d.GetCableType(), L"XVB");
    EXPECT_EQ(d.GetCircuitName(), L"Bord:A");

    CProtectObject nearEdge;
    // The shift alone would give (1010, 1005). It is limited to 50 units before the right edge and
    // to the bottom edge itself, hence (950, 1000).
    nearEdge.SetPoints({980, 990}, {-1, -1}, false, false);
    nearEdge.ResetForPaste({0, 0, 1000, 1000});
    EXPECT_EQ(nearEdge.GetStart(), (Point{950, 1000})) << "kept inside the area";
}
