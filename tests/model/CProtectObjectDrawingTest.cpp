/*
 * Checks what a protection device draws by calling one drawing method at a time and comparing the
 * texts it queues, the rectangles it grows or records, and single pixels of the sheet. Texts are
 * read from the queue behind DeferredTexts() and Texts(), so a test clears that queue before
 * drawing again wherever earlier texts would get in the way. The fixture holds a single device
 * which Device() sets up anew on each call, and fields set earlier in a test stay set. Expected
 * coordinates rest on fixed symbol sizes and 6 units a character, except in the last test, which
 * measures with the font itself.
 */
#include "model/CProtectObject.h"

#include "model/DiagramFixture.h"
#include "project/ComponentNames.h"
#include "project/ProjectTestFixture.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

using platform::Point;
using platform::Rect;

// Text angles are in radians. A quarter turn makes a text read upwards, and the same value negated
// makes it read downwards.
constexpr double kUp = std::numbers::pi / 2;

// Answers the circuit table's question for the elements on a circuit.
class CircuitView : public SymbolView {
public:
    // The argument carries the question in and the answer out, so the designation has to be stored
    // before it is overwritten. The tests count the stored questions to tell a generated text from
    // a fixed one.
    void OnBuildConnectedElementsText(std::wstring& designation) override {
        asked.push_back(designation);
        designation = connected;
    }
    std::vector<std::wstring> asked;
    std::wstring connected = L"Licht, Stopcontact";
};

// Device symbols 30 by 40, their diagram icons 24 by 26; texts 6 units a
// character at the default height.
class ProtectDrawingTest : public DiagramTest {
protected:
    // Starts from the shared table and sets only the entries whose sizes the expected coordinates
    // depend on. An icon 24 wide, centred on a line at x 100, gives the rectangle from 88 to 112
    // that the diagram tests look for.
    static std::map<std::int32_t, platform::Bitmap> Symbols() {
        std::map<std::int32_t, platform::Bitmap> table = KnownSymbols();
        for (std::int32_t id : {430, 431, 432, 706}) {
            table[id] = platform::Bitmap(30, 40);
        }
        for (std::int32_t id : {535, 620, 708}) {
            table[id] = platform::Bitmap(24, 26);
        }
        return table;
    }

    // A device of the kind on page 3 with an id and its symbol, at the point.
    CProtectObject& Device(std::int32_t kind, Point at = {200, 300}) {
        // Works on the fixture's one device and returns a reference to it, so two references
        // obtained in the same test name the same object. Ratings, names and cable data are not
        // reset here; a test that needs a field empty must empty it itself.
        device.SetKindId(kind, false, false);
        device.SetId(70, false);
        device.SetPoints(at, {-1, -1}, true, false);
        device.SetKindId(kind, true, false);
        device.SetPageIndex(3);
        return device;
    }

    // Returns the first queued text at exactly this point. The reference points into the queue and
    // is valid only until the queue is cleared or grows. When nothing matches, the test is marked
    // as failed but runs on with an empty text, so the caller needs no null check.
    const DeferredText& TextAt(std::int32_t x, std::int32_t y) {
        for (const DeferredText& t : DeferredTexts()) {
            if (t.x == x && t.y == y) {
                return t;
            }
        }
        static const DeferredText none{};
        ADD_FAILURE() << "no text at (" << x << ", " << y << ")";
        return none;
    }

    // The order of these members matters, since they are built from top to bottom and destroyed in
    // reverse. The symbols are in place before the device is built, and the receiver, which holds
    // the address of circuits, goes before circuits does.
    ScopedSymbolResources deviceSymbols{Symbols()};
    CircuitView circuits;
    platform::ScopedReceiver<platform::ViewMessages> circuitReceiver{&circuits};
    CProtectObject device;
};

} // namespace

TEST_F(ProtectDrawingTest, RatingTextsOfAResidualCurrentDeviceOnTheBoxPage) {
    // The symbol covers x 100 to 130 and y 50 to 90. Left-hand texts end 4 units before it: "2P"
    // is 12 wide and starts at 84, "3kA" is 18 wide and starts at 78. Right-hand texts start 2
    // units after it, at 132, in rows 12 apart.
    CProtectObject& d = Device(430);
    d.SetRatedCurrent(L"40");
    d.SetResidualCurrent(L"300");
    d.SetDeviceType(L"A");
    d.SetPoles(L"2P");
    d.SetCircuitName(L"Bord:diffA", false);
    d.SetLabel(L"Keuken", false);
    d.SetPhase(L"L1-N");
    Rect bounds{100, 50, 130, 90};
    d.DrawRatingTexts(100, 50, 30, 40, bounds, false, dc);
    EXPECT_EQ(Texts(), (std::vector<QueuedText>{{84, 66, L"2P"},
                                                {78, 78, L"3kA"},
                                                {132, 52, L"\u0394 300mA"},
                                                {132, 64, L"I 40A"},
                                                {132, 76, L"TypeA"},
                                                {123, 90, L"diffA (Keuken)"},
                                                {123, 98, L"L1-N"}}));
    for (const DeferredText& t : DeferredTexts()) {
        EXPECT_EQ(t.pageNumber, 3) << "the box page's texts carry its page";
        EXPECT_EQ(t.elementId, 70);
        EXPECT_EQ(t.bold, t.text == L"diffA (Keuken)");
    }
    // The rectangle grows to 4 units beyond the texts at the sides: 78 - 4 = 74 on the left, and
    // 132 + 7 * 6 + 4 = 178 on the right for the residual current. The name and phase below the
    // symbol do not count, although the name reaches x 207.
    EXPECT_EQ(bounds, (Rect{74, 50, 178, 90}));

    // Both texts above the type are written with empty fields too.
    DeferredTexts().clear();
    // A new device starts with a kA rating of 3, so the rating is emptied by hand to keep the left
    // side free of texts. The short name is still queued when empty, while empty poles, kA rating
    // and phase leave no entry at all.
    CProtectObject bare;
    bare.SetKindId(430, false, false);
    bare.SetKaRating(L"");
    bare.DrawRatingTexts(100, 50, 30, 40, bounds, false, dc);
    EXPECT_EQ(Texts(), (std::vector<QueuedText>{
                           {132, 52, L"\u0394 mA"}, {132, 64, L"I A"}, {132, 76, L"Type"}, {123, 90, L""}}));
}

TEST_F(ProtectDrawingTest, RightOfTheSymbolOfOtherKinds) {
    // A breaker has one place above its curve and current, shared by two fields: the residual
    // current takes it when set, and the release mechanism shows only when the residual current is
    // empty. "C16" is the default curve C followed by the rated current.
    struct Case {
        const char* name;
        std::int32_t kind;
        const wchar_t* residual;
        const wchar_t* release;
        std::vector<QueuedText> right;
    } cases[] = {
        {"breaker: the residual current in the release's place",
         432,
         L"30",
         L"M1+O",
         {{133, 64, L"\u0394 30mA"}, {132, 76, L"C16"}}},
        {"breaker: the release mechanism", 432, L"", L"M1+O", {{133, 64, L"M1+O"}, {132, 76, L"C16"}}},
        {"fuse: two units further right", 431, L"", L"", {{134, 76, L"C16"}}},
        {"surge protector: no curve and current", 706, L"", L"", {}},
    };
    for (const auto& c : cases) {
        DeferredTexts().clear();
        CProtectObject& d = Device(c.kind);
        d.SetRatedCurrent(L"16");
        d.SetResidualCurrent(c.residual);
        d.SetReleaseMechanism(c.release);
        // Poles and kA rating are emptied so that no left-hand texts come before the ones compared
        // here.
        d.SetPoles(L"");
        d.SetKaRating(L"");
        d.SetCircuitName(L"", false);
        Rect bounds{100, 50, 130, 90};
        d.DrawRatingTexts(100, 50, 30, 40, bounds, false, dc);
        std::vector<QueuedText> right = Texts();
        // The other kinds queue their short name last, even when it is empty, so it is checked and
        // taken off before the comparison. A surge protector queues nothing at all here, and
        // calling back() on its empty list would be undefined.
        if (c.kind != 706) {
            ASSERT_FALSE(right.empty()) << c.name;
            EXPECT_EQ(right.back().text, L"") << c.name << ": the short name below";
            right.pop_back();
        }
        EXPECT_EQ(right, c.right) << c.name;
    }

    DeferredTexts().clear();
    // The left-hand texts of a fuse end at x 98 instead of 96, which moves both starts by the same
    // 2 units: 98 - 12 = 86 for the poles and 98 - 18 = 80 for the rating.
    CProtectObject& fuse = Device(431);
    fuse.SetPoles(L"1P");
    fuse.SetKaRating(L"3");
    Rect bounds{100, 50, 130, 90};
    fuse.DrawRatingTexts(100, 50, 30, 40, bounds, false, dc);
    EXPECT_EQ(Texts()[0], (QueuedText{86, 66, L"1P"})) << "a fuse's left-side texts sit 2 further right";
    EXPECT_EQ(Texts()[1], (QueuedText{80, 78, L"3kA"}));
}

TEST_F(ProtectDrawingTest, TheKaRatingInAmpereIsFramedInTheDiagram) {
    // The project has to stay open for the whole test, because the setting written here is what
    // turns kA into ampere. The last two drawings also run under it and show which cases keep kA
    // regardless.
    OpenProjectFixture project;
    project.Write("ProjectData.log", "Kortsluitstroom In A: 1\r\n");
    CProtectObject& d = Device(432);
    d.SetKaRating(L"4,5");
    // A dashed pen is selected first so that the check further down can tell it from whatever pen
    // draws the frame. The frame lies 2 units left of the text, at x 76, and that is also how far
    // the bounds grow.
    const platform::Pen pen = platform::Pen::Dashed(platform::kBlack);
    dc.SetPen(pen);
    Rect bounds{100, 50, 130, 90};
    d.DrawRatingTexts(100, 50, 30, 40, bounds, true, dc);
    const DeferredText& amperes = TextAt(78, 78);
    EXPECT_EQ(amperes.text, L"4500");
    EXPECT_EQ(amperes.pageNumber, kPendingPage);
    EXPECT_EQ(amperes.elementId, 70);
    EXPECT_EQ(sheet.GetPixel(76, 85), platform::kBlack) << "the frame's left edge";
    EXPECT_EQ(sheet.GetPixel(90, 85), platform::kWhite) << "not filled";
    EXPECT_EQ(dc.GetPen(), pen) << "the pen that was selected comes back";
    EXPECT_EQ(bounds.left, 76);

    // The rating is read with a decimal comma and multiplied by a thousand, so "4,5" gives 4500
    // and "3" gives 3000. A rating that is no number still yields a text, namely "0".
    const std::pair<const wchar_t*, const wchar_t*> ratings[] = {{L"3", L"3000"}, {L"10", L"10000"}, {L"x", L"0"}};
    for (auto [rating, shown] : ratings) {
        DeferredTexts().clear();
        d.SetKaRating(rating);
        d.DrawRatingTexts(100, 50, 30, 40, bounds, true, dc);
        EXPECT_EQ(DeferredTexts().at(0).text, shown);
    }

    DeferredTexts().clear();
    CProtectObject& surge = Device(706);
    surge.SetKaRating(L"4,5");
    surge.DrawRatingTexts(100, 50, 30, 40, bounds, true, dc);
    EXPECT_EQ(TextAt(66, 78).text, L"4,5kA") << "a surge protector keeps kA";

    DeferredTexts().clear();
    // This is the same object as surge, so its rating is still "4,5" without being set again. The
    // text is 30 wide and ends at 96, hence x 66.
    CProtectObject& onPage = Device(432);
    onPage.DrawRatingTexts(100, 50, 30, 40, bounds, false, dc);
    EXPECT_EQ(TextAt(66, 78).text, L"4,5kA") << "the box page keeps kA";
}

TEST_F(ProtectDrawingTest, TheArrowToTheFedBoxes) {
    // Names are stacked upwards in the order of the list, 10 units apart, starting at y 236. From
    // three names on, the dots take that lowest place, the first name moves up to 231 and the
    // second to 221, and the third is not written. The count is passed in beside the list, and a
    // closing ';' adds no empty name.
    struct Case {
        const char* name;
        const wchar_t* list;
        std::int32_t count;
        std::vector<QueuedText> texts;
    } cases[] = {
        {"three or more: dots and the first two",
         L"B:A;C:B;D:C",
         3,
         {{191, 236, L"..."}, {191, 231, L"B:A"}, {191, 221, L"C:B"}}},
        {"two: both names", L"B:A;C:B", 2, {{191, 236, L"B:A"}, {191, 226, L"C:B"}}},
        {"one", L"B:A", 1, {{191, 236, L"B:A"}}},
        {"a list ending in ';'", L"B:A;", 1, {{191, 236, L"B:A"}}},
    };
    CProtectObject& d = Device(432, {200, 300});
    for (const auto& c : cases) {
        DeferredTexts().clear();
        d.DrawFedBoxesArrow(c.list, c.count, true, dc);
        EXPECT_EQ(Texts(), c.texts) << c.name;
        for (const DeferredText& t : DeferredTexts()) {
            EXPECT_EQ(t.pageNumber, 3) << c.name;
            EXPECT_EQ(t.elementId, 70) << c.name;
        }
    }
    // Unlike the kA frame, this drawing leaves its own pen selected, which is how the test can
    // read the line style afterwards.
    EXPECT_EQ(dc.GetPen().style, platform::PenStyle::Solid);
    EXPECT_EQ(sheet.GetPixel(200, 250), platform::kBlack) << "the arrow up from the symbol's top";
    d.DrawFedBoxesArrow(L"B:A", 1, false, dc);
    EXPECT_EQ(dc.GetPen().style, platform::PenStyle::Dash) << "dashed when not fed directly";
}

TEST_F(ProtectDrawingTest, ABreakerInTheDiagram) {
    CProtectObject& d = Device(432);
    TestSymbol feeder;
    TestSymbol::Make(feeder, 430, 99);
    // The chain starts with the device itself and ends with the element that feeds it. With
    // nothing in between, the symbol is drawn straight above the pen.
    d.SetConnectionChain({&d, &feeder});
    d.SetRatedCurrent(L"16");
    d.SetPoles(L"2P");
    d.SetCircuitName(L"Bord:A", false);
    d.SetLabel(L"Keuken", false);
    d.SetPhase(L"L1");
    d.SetScrewTerminal(L"K1");
    d.SetMountingMethod(L"In Muur");
    d.SetCableType(L"XVB");
    d.SetCableClass(L"Cca");
    d.SetDistance(L"12");
    d.SetCoreCount(L"3");
    d.SetEarthCoreInSheath(L"Neen");
    d.SetWireSection(L"2,5");
    d.SetAuxConductorCount(L"2");
    d.SetAuxConductorSection(L"1,5");

    // The pen is both input and output: the drawing starts at it and moves it up to the end of the
    // line. The icon's top lies at 300 - 25 - 26 = 249, and its 24 units of width are centred on x
    // 100.
    Point pen{100, 300};
    Rect bounds{100, 300, 100, 300};
    d.DrawInDiagram(pen, bounds, dc);
    EXPECT_EQ(pen, (Point{100, 174})) << "25 + 26 to the symbol, 20 for the terminal, 30 + 15 above";
    EXPECT_EQ(d.GetPositionRects(), (std::vector<Rect>{{88, 249, 112, 275}})) << "drawn straight from the pen";

    const std::wstring reference = FormatComponentReference(L"Bord:A") + L" (Keuken)";
    // Texts come in drawing order: ratings beside the symbol first, then the terminal, then the
    // cable data along the line above. The core code "3X2,5+2X1,5" joins three cores of 2,5 and
    // two auxiliary ones of 1,5, with X because the earth core is not in the sheath.
    const std::vector<QueuedText> expected = {
        {76, 258, L"2P"},   {70, 270, L"3kA"},  {118, 268, L"C16"},           {113, 286, reference},
        {113, 299, L"L1"},  {108, 229, L"K1"},  {104, 195, L"\u0448 \u0448"}, {100, 219, L"XVB"},
        {110, 219, L"Cca"}, {120, 219, L"12m"}, {78, 219, L"3X2,5+2X1,5"},
    };
    EXPECT_EQ(Texts(), expected);
    for (const DeferredText& t : DeferredTexts()) {
        EXPECT_EQ(t.pageNumber, kPendingPage) << platform::ToUtf8(t.text);
        // The rating texts lie between the icon's top at 249 and the starting point at 300. Texts
        // above that belong to the line and carry -1 instead of the device's id.
        const bool rating = t.y >= 249 && t.y < 300;
        EXPECT_EQ(t.elementId, rating ? 70 : -1) << platform::ToUtf8(t.text) << ": the rating texts name the device";
    }
    EXPECT_DOUBLE_EQ(TextAt(104, 195).angle, -kUp) << "the in-wall code reads downwards";
    EXPECT_DOUBLE_EQ(TextAt(100, 219).angle, kUp);
    EXPECT_EQ(bounds.top, 174);
    EXPECT_EQ(bounds.left, 92 - 18 - 8) << "the kA rating reaches furthest left";

    // A residual-current device's line ends 30 above its terminal, without cable texts.
    DeferredTexts().clear();
    // The same device again, so the cable type and the other cable fields are still filled in.
    // That makes the check below meaningful: the texts are missing because of the kind, not
    // because the fields are empty. Without the breaker's last 15 units the line ends at 189
    // instead of 174.
    CProtectObject& rcd = Device(430);
    rcd.SetConnectionChain({&rcd, &feeder});
    pen = {100, 300};
    rcd.DrawInDiagram(pen, bounds, dc);
    EXPECT_EQ(pen, (Point{100, 189}));
    for (const DeferredText& t : DeferredTexts()) {
        EXPECT_NE(t.text, L"XVB");
    }
}

TEST_F(ProtectDrawingTest, SomethingInSeriesOrAJunctionPathLeadsAwayFirst) {
    TestSymbol feeder;
    TestSymbol::Make(feeder, 430, 99);
    TestSymbol contact;
    TestSymbol::Make(contact, 476, 10);
    // The contact names the feeder's id 99 as what switches it; ids in such a list each end in an
    // underscore.
    contact.SetSwitchedBy(L"99_", false);

    CProtectObject& d = Device(431);
    // The contact stands between the device and its feeder, so it is drawn first, 40 units up at y
    // 260, and the fuse moves to the right of it. The contact's own call record supplies the x
    // from which the fuse's minimum position is worked out.
    d.SetConnectionChain({&d, &contact, &feeder});
    Point pen{100, 300};
    Rect bounds{100, 300, 100, 300};
    d.DrawInDiagram(pen, bounds, dc);
    ASSERT_EQ(contact.calls.size(), 1u);
    EXPECT_EQ(contact.calls[0].at.y, 260) << "drawn on the 40-unit lead";
    const Rect symbol = d.GetPositionRects().at(0);
    EXPECT_EQ(symbol.top, 300 - 40 - 25 - 26);
    EXPECT_GE(symbol.left, contact.calls[0].at.x + 50 - 6) << "right of the chain";

    CProtectObject& withPath = Device(431);
    withPath.SetConnectionChain({&withPath, &feeder});
    // A junction path alone has the same effect as an element in series: a lead of 40 units and a
    // shift of 50 to the right. The line then runs at x 150, and the fuse's icon starts at 150 - 6
    // = 144.
    withPath.SetJunctionPath(L"5_");
    pen = {100, 300};
    bounds = {100, 300, 100, 300};
    withPath.DrawInDiagram(pen, bounds, dc);
    // The device has already been drawn once under the name d, so the rectangle is taken from the
    // end of the list, not from its front.
    EXPECT_EQ(withPath.GetPositionRects().back(), (Rect{144, 209, 168, 235}))
        << "a fuse 6 left of the line at E.right + 50";
}

TEST_F(ProtectDrawingTest, TheCoreCode) {
    // The letter between core count and section is G when the earth core is in the sheath ("Ja")
    // and X when it is not ("Neen"). The auxiliary part is joined with X even when the main part
    // has a G. A null code means that no text is expected.
    struct Case {
        const wchar_t *cores, *earth, *section, *auxCount, *auxSection;
        const wchar_t* code;
    } cases[] = {
        {L"3", L"Ja", L"1,5", L"", L"", L"3G1,5"},
        {L"3", L"Neen", L"2,5", L"", L"", L"3X2,5"},
        {L"3", L"Ja", L"2,5", L"2", L"1,5", L"3G2,5+2X1,5"},
        {L"", L"Ja", L"", L"", L"", nullptr},
    };
    for (const auto& c : cases) {
        DeferredTexts().clear();
        CProtectObject& d = Device(432);
        d.SetCoreCount(c.cores);
        d.SetEarthCoreInSheath(c.earth);
        d.SetWireSection(c.section);
        d.SetAuxConductorCount(c.auxCount);
        d.SetAuxConductorSection(c.auxSection);
        Point pen{100, 300};
        Rect bounds{100, 300, 100, 300};
        d.DrawInDiagram(pen, bounds, dc);
        const auto texts = Texts();
        // The code is found by its x of 78, the column left of the line at x 100, because the
        // other texts queued by the drawing vary. Each round sets the five cable fields again,
        // since the device keeps them from the round before.
        const auto it = std::find_if(texts.begin(), texts.end(), [](const QueuedText& t) { return t.x == 78; });
        if (c.code) {
            ASSERT_NE(it, texts.end()) << platform::ToUtf8(c.code);
            EXPECT_EQ(it->text, c.code);
        } else {
            EXPECT_EQ(it, texts.end()) << "no cable data, no code";
        }
    }
}

TEST_F(ProtectDrawingTest, ASurgeProtectorHangsBelowItsFeeder) {
    CProtectObject& d = Device(706);
    d.SetKaRating(L"10");
    d.SetLabel(L"SPD", false);
    // The protector hangs from the lower left corner of the bounds: its icon is centred on x 100
    // and starts 10 units below the bottom, at 160. The bounds then grow down to 200 to take in
    // the earth symbol.
    Rect bounds{100, 50, 200, 150};
    d.DrawSurgeProtectorInDiagram(bounds, dc);
    EXPECT_EQ(Texts(),
              (std::vector<QueuedText>{{114, 160, L"I"}, {118, 164, L"n"}, {126, 160, L"10kA"}, {114, 170, L"SPD"}}));
    EXPECT_EQ(DeferredTexts()[1].height, 9) << "a subscript";
    EXPECT_EQ(d.GetPositionRects(), (std::vector<Rect>{{88, 160, 112, 186}}));
    EXPECT_EQ(bounds, (Rect{86, 50, 214, 200}));
    EXPECT_EQ(sheet.GetPixel(95, 195), platform::kBlack) << "the earth symbol";
}

TEST_F(ProtectDrawingTest, TheModuleOnACabinetDesign) {
    CProtectObject& d = Device(432);
    d.SetCircuitName(L"Verdeelbord Gelijkvloers:ABCDEFGH", false);
    d.SetRatedCurrent(L"40");
    d.SetResidualCurrent(L"300");
    d.SetDesignRow(0, false);
    d.SetDesignColumn(0, false);
    // The module is 40 units wide, so six characters (36 units) fit and a seventh (42) does not.
    // The current text is therefore cut to "40A 30", in the middle of the residual current.
    const Rect r = d.GetDesignRect(40.0, 60.0, {0, 0});
    ASSERT_EQ(r.right - r.left, 40);
    d.DrawOnDesign(40.0, 60.0, {0, 0}, 5, dc);

    const std::wstring reference = FormatComponentReference(d.GetCircuitName());
    ASSERT_EQ(DeferredTexts().size(), 4u) << "empty texts are queued too";
    const std::wstring cut = DeferredTexts()[0].text;
    EXPECT_TRUE(reference.starts_with(cut) && cut.size() < reference.size()) << "cut at its end, without dots";
    EXPECT_LE(static_cast<std::int32_t>(cut.size()) * 6, r.right - r.left);
    EXPECT_GT(static_cast<std::int32_t>(cut.size() + 1) * 6, r.right - r.left);
    EXPECT_TRUE(DeferredTexts()[0].bold);
    EXPECT_EQ(DeferredTexts()[1].text, L"40A 30");
    EXPECT_EQ(DeferredTexts()[2].text, L"");
    for (std::size_t i = 0; i < 4; ++i) {
        const DeferredText& t = DeferredTexts()[i];
        EXPECT_EQ(t.y, r.top + 10 * static_cast<std::int32_t>(i));
        // Texts are centred by their cut length, at 3 units a character from the middle: six
        // characters start 2 units right of the module's edge. An empty text sits on the middle
        // itself. The page is the 5 passed in, not the device's own page 3.
        EXPECT_EQ(t.x, r.left + (r.right - r.left) / 2 - static_cast<std::int32_t>(t.text.size()) * 3);
        EXPECT_EQ(t.pageNumber, 5);
        EXPECT_EQ(t.elementId, 70);
    }

    DeferredTexts().clear();
    CProtectObject& surge = Device(706);
    surge.SetLabel(L"SPD", false);
    surge.DrawOnDesign(40.0, 60.0, {0, 0}, 5, dc);
    EXPECT_EQ(DeferredTexts().size(), 2u);
    EXPECT_EQ(DeferredTexts()[0].text, L"SPD");
    EXPECT_EQ(DeferredTexts()[1].text, L"3kA");
}

TEST_F(ProtectDrawingTest, TheCircuitTableRow) {
    CProtectObject& d = Device(432);
    d.SetCircuitName(L"Bord:A", false);
    d.SetLabel(L"Keuken", false);
    // The drawing returns the width of name and label together: "A" takes 9 units and " (Keuken)"
    // nine times 8, so 81. The argument before the dc decides whether anything is written, which
    // lets a caller measure first and then draw with a column that fits.
    const Rect table{0, 0, 400, 1000};
    // Name bold at 18 (9 a character), label at 15 (8), text at 12 (6): 290 units for the text.
    const std::int32_t measured = d.DrawCircuitTable(10, false, table, 18, 15, 12, 100, false, dc);
    EXPECT_EQ(measured, 9 + 9 * 8);
    EXPECT_TRUE(DeferredTexts().empty()) << "the measuring pass writes nothing";
    EXPECT_TRUE(circuits.asked.empty());

    EXPECT_EQ(d.DrawCircuitTable(10, false, table, 18, 15, 12, 100, true, dc), measured);
    EXPECT_EQ(Texts(), (std::vector<QueuedText>{{4, 15, L"A"}, {13, 17, L" (Keuken)"}, {104, 12, circuits.connected}}));
    EXPECT_EQ(circuits.asked, std::vector<std::wstring>{L"Bord:A"}) << "the generated text";
    // The row starts at y 10, its two text lines at 12 and 24, and the closing line lies at 38.
    // The second line's space is kept even when the text needs only one.
    EXPECT_EQ(sheet.GetPixel(200, 38), platform::kBlack) << "the line closing the row";

    DeferredTexts().clear();
    d.DrawCircuitTable(10, true, table, 18, 15, 12, 100, true, dc);
    EXPECT_EQ(Texts()[0].text, FormatComponentReference(L"Bord:A")) << "a design's table names the full reference";

    // A word and its space take 5 characters here, so character 64 of the text is a space and the
    // first line ends exactly on a word. In the longer words a group takes 8, and the first line
    // ends after 47.
    std::wstring words;
    for (int i = 0; i < 20; ++i) {
        words += L"abcd ";
    }
    std::wstring longerWords;
    for (int i = 0; i < 13; ++i) {
        longerWords += L"abcdefg ";
    }
    // 6 units a character: a line right of the name column narrower than 290
    // units (right 400) holds 48 characters, 390 units (right 500) 64.
    struct Case {
        const char* name;
        std::wstring text;
        std::int32_t right;
        std::vector<std::wstring> lines;
    } cases[] = {
        {"fits on one line", L"Verlichting", 400, {L"Verlichting"}},
        {"the empty text", L"", 400, {L""}},
        {"shorter than 50 characters but wider than the column: broken at the last space that fits",
         L"Eettafel, Zithoek, Keuken, Werkblad, Inkom",
         300,
         {L"Eettafel, Zithoek, Keuken,", L"Werkblad, Inkom"}},
        {"one word wider than the column: broken inside it",
         std::wstring(80, L'a'),
         400,
         {std::wstring(48, L'a'), std::wstring(32, L'a')}},
        {"left over: dots within the column, no third line",
         std::wstring(120, L'a'),
         400,
         {std::wstring(48, L'a'), std::wstring(45, L'a') + L"..."}},
        {"left over after words: the second line too broken at a space, the dots behind its last word",
         longerWords,
         400,
         {longerWords.substr(0, 47), longerWords.substr(48, 39) + L"..."}},
        {"words move on whole, the space between the lines dropped",
         words,
         500,
         {words.substr(0, 64), words.substr(65)}},
    };
    for (const auto& c : cases) {
        DeferredTexts().clear();
        d.SetCircuitDescription(c.text);
        d.DrawCircuitTable(10, false, {0, 0, c.right, 1000}, 18, 15, 12, 100, true, dc);
        std::vector<std::wstring> lines;
        std::vector<std::int32_t> ys;
        for (const DeferredText& t : DeferredTexts()) {
            // Only the description starts at x 104, the name column of 100 plus 4; name and label
            // are skipped. The width must stay strictly below the room, which is why 65 characters
            // of exactly 390 units do not fit in 390.
            if (t.x == 104) {
                lines.push_back(t.text);
                ys.push_back(t.y);
                EXPECT_EQ(t.height, 12) << c.name;
                EXPECT_LT(MeasureTextWidth(t.text, 0.0, false, dc, 12), c.right - 110) << c.name;
            }
        }
        EXPECT_EQ(lines, c.lines) << c.name;
        if (ys.size() == 2) {
            EXPECT_EQ(ys, (std::vector<std::int32_t>{12, 24})) << c.name;
        }
    }
    // The two questions come from the drawings made before a description was set. The rounds above
    // add none, not even the one with an empty text, so an empty description counts as a text of
    // its own.
    EXPECT_EQ(circuits.asked.size(), 2u) << "a text other than the generated one is shown as it is";
}

// On paper a row is set in the print heights on a sheet of printer pixels (A4
// at 300 dpi less its margins): every line of its text, measured in the font it
// is printed in, ends inside the text column, and the row keeps its two lines.
TEST_F(ProtectDrawingTest, ThePrintedCircuitTableRowKeepsItsTextInsideTheColumn) {
    // Takes away the fixed width per character, so widths now depend on the font and the expected
    // texts below cannot be given as character counts.
    dc.SetTextMeasurer(nullptr);
    constexpr std::int32_t kNameHeight = 155;
    constexpr std::int32_t kLabelHeight = 118;
    constexpr std::int32_t kTextHeight = 80;
    // This local rectangle hides the fixture's sheet, which the other tests read pixels from.
    const Rect sheet{0, 0, 2280, 3358};
    // The name column as wide as the Demo's box needs it for its widest row.
    CProtectObject& d = Device(432);
    d.SetCircuitName(L"HVK:diffB", false);
    d.SetLabel(L"Natte ruimten", false);
    // A measuring pass with a column of 0 gives the width of name and label, and 9 units of margin
    // are added. The room left for the text is then the same as in the test above: the sheet's
    // right edge less the column and 10.
    const std::int32_t column =
        d.DrawCircuitTable(0, false, sheet, kNameHeight, kLabelHeight, kTextHeight, 0, false, dc) + 9;
    const std::int32_t room = sheet.right - column - 10;
    auto width = [&](const std::wstring& text) { return MeasureTextWidth(text, 0.0, false, dc, kTextHeight); };
    std::wstring oneLine = L"Stopcontact";
    // Adds words for as long as one more still fits, giving the fullest line the font allows. The
    // cases built on it therefore keep their line counts whatever the font's widths are.
    while (width(oneLine + L" Stopcontact") < room) {
        oneLine += L" Stopcontact";
    }
    struct Case {
        const char* name;
        std::wstring text;
        std::size_t lines;
        bool dots;
    } cases[] = {
        {"short", L"Verlichting", 1, false},
        {"one full line", oneLine, 1, false},
        {"the Demo's row A", L"Eettafel, Zithoek, Keuken, Werkblad, Inkom", 2, false},
        {"two lines", oneLine + L" Licht Keuken", 2, false},
        {"more than two lines", oneLine + L" " + oneLine + L" " + oneLine, 2, true},
        {"the Demo's row A grown past two lines",
         L"Eettafel, Zithoek, Keuken, Werkblad, Inkom, Berging, Garage, Zolder, Slaapkamer 1, Slaapkamer 2, "
         L"Badkamer boven",
         2, true},
        {"one word wider than the column", std::wstring(60, L'W'), 2, true},
    };
    for (const Case& c : cases) {
        DeferredTexts().clear();
        d.SetCircuitDescription(c.text);
        d.DrawCircuitTable(400, false, sheet, kNameHeight, kLabelHeight, kTextHeight, column, true, dc);
        std::vector<const DeferredText*> lines;
        for (const DeferredText& t : DeferredTexts()) {
            if (t.x == column + 4) {
                lines.push_back(&t);
            }
        }
        ASSERT_EQ(lines.size(), c.lines) << c.name;
        // What the lines have shown is removed from this copy of the text piece by piece. Each
        // line must be a prefix of what is left, so a lost, repeated or reordered word fails the
        // test, and whatever remains at the end has to be announced by dots.
        std::wstring rest = c.text;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const DeferredText& line = *lines[i];
            EXPECT_EQ(line.y, 402 + static_cast<std::int32_t>(i) * kTextHeight) << c.name;
            EXPECT_EQ(line.height, kTextHeight) << c.name;
            EXPECT_LT(width(line.text), room) << c.name << ": " << testing::PrintToString(line.text);
            std::wstring shown = line.text;
            // Dots are stripped only from the last line, and only where the case expects them.
            // Dots anywhere else stay in the line and make the prefix check fail.
            const bool dotted = shown.ends_with(L"...") && i + 1 == lines.size() && c.dots;
            if (dotted) {
                shown.resize(shown.size() - 3);
            }
            ASSERT_TRUE(rest.starts_with(shown)) << c.name << ": " << testing::PrintToString(line.text);
            rest.erase(0, shown.size());
            EXPECT_TRUE(rest.empty() || rest.front() == L' ' || shown.find(L' ') == std::wstring::npos)
                << c.name << ": a line ends where a word ends, but for a word wider than the line "
                << testing::PrintToString(line.text);
            // Drops the space at which the line was broken. When nothing but spaces is left, the
            // search returns npos, and the minimum turns that into erasing the remainder.
            rest.erase(0, std::min(rest.find_first_not_of(L' '), rest.size()));
        }
        EXPECT_EQ(!rest.empty(), c.dots) << c.name << ": text left over is marked with dots";
        EXPECT_EQ(lines.back()->text.ends_with(L"..."), c.dots) << c.name;
    }
}
