/*
 * Exercises the layout of the lights that end a circuit: equal ones merge into one symbol with a
 * count, others get symbols of their own, in an order set by how much of the feed they share.
 * Tests build switches first, then lights whose chains point at them, and then call Draw, which
 * passes all lights to LightPoint::DrawInDiagram at once. Results are read from the position
 * rectangles, the calls recorded by the test symbols and the queued texts. Another drawing within
 * a test needs fresh bounds, and a cleared queue where its texts are compared.
 */
#include "model/LightPoint.h"

#include "model/OutletFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <string>
#include <vector>

namespace {

using platform::Point;
using platform::Rect;

// Circuits ending in light points: a protection device at the end of every
// chain and wall switches (test symbols) between it and the lights.
class LightDiagramTest : public OutletTest {
protected:
    // The protection device needs its id before a switch or light is built, because both helpers
    // refer to it.
    LightDiagramTest() { TestSymbol::Make(protection, 432, 1); }

    // Tests keep references to the elements and chains keep pointers; adding to a std::list leaves
    // earlier elements where they are, which a vector wouldn't guarantee.
    TestSymbol& Switch(std::int32_t id) {
        TestSymbol& s = switches.emplace_back();
        TestSymbol::Make(s, 476, id);
        s.SetSwitchedBy(protection.GetIdPrefix(), false);
        return s;
    }

    // A light point of the kind on circuit A:B1, fed through the given elements (nearest first).
    LightPoint& Light(std::int32_t id, std::vector<CSituatieschemaObject*> feed, std::int32_t kind = 407) {
        LightPoint& l = lights.emplace_back();
        l.SetId(id, false);
        l.SetPoints({100, 200}, {125, 200}, false, false);
        l.SetTypeName(kind == 414 ? L"TL" : L"Aansluitpunt", false);
        l.SetKindId(kind, true, false);
        l.SetCircuitName(L"A:B1", false);
        // This reads the feed before the light is put in front of it; afterwards front() would be
        // the light itself. A light without switches gets an empty list, though its chain still
        // ends at the protection device.
        l.SetSwitchedBy(feed.empty() ? std::wstring() : feed.front()->GetIdPrefix(), false);
        // For a feed of a and b the chain becomes light, a, b, protection. The vector is a copy,
        // so the caller's stays as it was.
        feed.insert(feed.begin(), &l);
        feed.push_back(&protection);
        l.SetConnectionChain(feed);
        return l;
    }

    std::vector<CSituatieschemaObject*> Elements() {
        std::vector<CSituatieschemaObject*> elements;
        for (LightPoint& l : lights) {
            elements.push_back(&l);
        }
        return elements;
    }

    void Draw() {
        const std::vector<CSituatieschemaObject*> elements = Elements();
        LightPoint::DrawInDiagram(elements, 0, static_cast<std::int32_t>(elements.size()), bounds, dc);
    }

    std::vector<std::wstring> TextsOnly() const {
        std::vector<std::wstring> texts;
        for (const QueuedText& t : Texts()) {
            texts.push_back(t.text);
        }
        return texts;
    }

    TestSymbol protection;
    std::list<TestSymbol> switches;
    std::list<LightPoint> lights;
    // Zero width at x 50 counts as nothing drawn yet and brings out the circuit number at 50 - 8 =
    // 42. The circuit line runs along the bottom edge, y 100.
    Rect bounds{50, 100, 50, 100};
};

TEST_F(LightDiagramTest, ASingleLightHasNoBranchAndNoCount) {
    TestSymbol& s = Switch(10);
    LightPoint& l = Light(20, {&s});
    Draw();
    ASSERT_EQ(s.calls.size(), 1u);
    // Kept as a number, because the switch itself is destroyed by the clear further down.
    const std::int32_t switchX = s.calls[0].at.x;
    ASSERT_EQ(l.GetPositionRects().size(), 1u);
    // The 25 by 25 symbol 12 after the pen, centred on the line.
    const Rect at = l.GetPositionRects()[0];
    EXPECT_EQ(at.Width(), 25);
    EXPECT_EQ(at.top, 100 - 12);
    EXPECT_EQ(TextsOnly(), (std::vector<std::wstring>{L"1"})) << "the circuit number only";
    EXPECT_EQ(Texts()[0], (QueuedText{42, 94, L"1"}));

    // Two lights on different switches: a 24-unit line first, then the first
    // branch drawn from its end, the second from 12 back up above the first.
    lights.clear();
    switches.clear();
    DeferredTexts().clear();
    // The first drawing has grown the bounds; both drawings must start from the same place for the
    // comparison with switchX to hold.
    bounds = {50, 100, 50, 100};
    TestSymbol& s1 = Switch(10);
    TestSymbol& s2 = Switch(11);
    LightPoint& a = Light(20, {&s1});
    LightPoint& b = Light(21, {&s2});
    Draw();
    ASSERT_EQ(s1.calls.size(), 1u);
    ASSERT_EQ(s2.calls.size(), 1u);
    // The 24-unit line pushes the first switch right by 24; the second starts 12 back from there,
    // at switchX + 12.
    EXPECT_EQ(s1.calls[0].at.x, switchX + 24);
    EXPECT_EQ(s1.calls[0].at.y, 100);
    EXPECT_LT(s2.calls[0].at.y, a.GetPositionRects()[0].top) << "the second branch goes up above what is drawn";
    EXPECT_EQ(s2.calls[0].at.x - s1.calls[0].at.x, -12) << "from the branch point 12 back from the line's end";
    EXPECT_EQ(a.GetPositionRects().size(), 1u);
    EXPECT_EQ(b.GetPositionRects().size(), 1u);
    EXPECT_NE(a.GetPositionRects()[0], b.GetPositionRects()[0]);
    EXPECT_EQ(TextsOnly(), (std::vector<std::wstring>{L"1"}));
}

TEST_F(LightDiagramTest, IdenticalLightsAreDrawnOnceWithTheirNumber) {
    TestSymbol& s = Switch(10);
    LightPoint& a = Light(20, {&s});
    LightPoint& b = Light(21, {&s});
    LightPoint& c = Light(22, {&s});
    // Merging goes by the chain, not by this text: the light with the emptied list still joins the
    // group.
    c.SetSwitchedBy(L"", false); // a stale list: the group's is given to it
    Draw();
    EXPECT_EQ(s.calls.size(), 1u) << "the switch is drawn once, for the group";
    ASSERT_EQ(a.GetPositionRects().size(), 1u);
    const Rect at = a.GetPositionRects()[0];
    EXPECT_EQ(b.GetPositionRects(), a.GetPositionRects()) << "a click on the symbol finds each of them";
    EXPECT_EQ(c.GetPositionRects(), a.GetPositionRects());
    EXPECT_EQ(c.GetSwitchedBy(), s.GetIdPrefix());
    // "3x" centred above the symbol: (x + (25 - 12) / 2, T - 12); no branch line.
    EXPECT_EQ(Texts(), (std::vector<QueuedText>{{42, 94, L"1"}, {at.left + 6, at.top - 12, L"3x"}}));
    // The count is 12 wide over a symbol of 25, and (25 - 12) / 2 in whole numbers is 6. Its 12
    // units of height raise the top bound as well.
    EXPECT_EQ(bounds.top, at.top - 12);
}

TEST_F(LightDiagramTest, LightsDifferingInWhatTheDiagramShowsAreNeverMerged) {
    // Each row makes one setter call on the second light while both keep the same switch, so that
    // call alone has to keep them apart.
    const struct {
        const char* name;
        void (*change)(LightPoint&);
    } cases[] = {
        {"label", [](LightPoint& l) { l.SetLabel(L"x", false); }},
        {"tubes", [](LightPoint& l) { l.SetTubeCount(2); }},
        {"local push button", [](LightPoint& l) { l.SetLocalButtonControl(true, true, false); }},
        {"wireless", [](LightPoint& l) { l.SetWirelessControl(true, true, false); }},
        {"programmed", [](LightPoint& l) { l.SetProgrammedControl(true, true, false); }},
        {"detection", [](LightPoint& l) { l.SetDetectionControl(true, true, false); }},
        {"extension", [](LightPoint& l) { l.SetButtonExtensionControl(true, true, false); }},
        {"junction path", [](LightPoint& l) { l.SetJunctionPath(L"77_"); }},
        {"kind", [](LightPoint& l) { l.SetKindId(420, true, false); }},
    };
    for (const auto& c : cases) {
        lights.clear();
        switches.clear();
        DeferredTexts().clear();
        bounds = {50, 100, 50, 100};
        TestSymbol& s = Switch(10);
        LightPoint& a = Light(20, {&s});
        LightPoint& b = Light(21, {&s});
        c.change(b);
        Draw();
        EXPECT_EQ(a.GetPositionRects().size(), 1u) << c.name;
        EXPECT_EQ(b.GetPositionRects().size(), 1u) << c.name;
        EXPECT_NE(a.GetPositionRects(), b.GetPositionRects()) << c.name;
        const std::vector<std::wstring> texts = TextsOnly();
        EXPECT_EQ(std::count(texts.begin(), texts.end(), L"2x"), 0) << c.name;
    }
    // Chains that differ after the light itself keep them apart too.
    lights.clear();
    switches.clear();
    TestSymbol& s = Switch(10);
    TestSymbol& t = Switch(11);
    LightPoint& a = Light(20, {&s});
    // Both lights name switch 10 in their own lists; the difference is switch 11, further along
    // the chain.
    LightPoint& b = Light(21, {&s, &t});
    EXPECT_FALSE(a.IsIdenticalInDiagram(b));
    LightPoint& c = Light(22, {&s});
    EXPECT_TRUE(a.IsIdenticalInDiagram(c));
}

TEST_F(LightDiagramTest, EveryLightIsDrawnExactlyOnce) {
    // Two groups of two on one switch each, and a fifth light on its own.
    TestSymbol& s1 = Switch(10);
    TestSymbol& s2 = Switch(11);
    TestSymbol& s3 = Switch(12);
    // The groups are interleaved, 20 and 22 on one switch, 21 and 23 on the other, so merging
    // can't rely on neighbours in the list.
    Light(20, {&s1});
    Light(21, {&s2});
    Light(22, {&s1});
    Light(23, {&s2});
    Light(24, {&s3}).SetLabel(L"Spot", false);
    Draw();
    std::vector<Rect> drawn;
    for (const LightPoint& l : lights) {
        ASSERT_EQ(l.GetPositionRects().size(), 1u) << l.GetId();
        drawn.push_back(l.GetPositionRects()[0]);
    }
    EXPECT_EQ(drawn[0], drawn[2]);
    EXPECT_EQ(drawn[1], drawn[3]);
    EXPECT_NE(drawn[0], drawn[1]);
    EXPECT_NE(drawn[4], drawn[0]);
    EXPECT_NE(drawn[4], drawn[1]);
    std::int32_t counts = 0;
    for (const std::wstring& text : TextsOnly()) {
        counts += text == L"2x" ? 1 : 0;
    }
    EXPECT_EQ(counts, 2);
    // Five lights make three symbols, and a switch feeding two merged lights is drawn once.
    EXPECT_EQ(s1.calls.size() + s2.calls.size() + s3.calls.size(), 3u);
}

TEST_F(LightDiagramTest, TheOrderFollowsTheLongestSharedFeed) {
    TestSymbol& a = Switch(10);
    TestSymbol& b = Switch(11);
    TestSymbol& c = Switch(12);
    TestSymbol& x = Switch(13);
    // Sharing counts from the protection device outwards. Light 2 has the device, b and a in
    // common with light 0, which is 3; light 3 has the device and b, 2; light 1 the device alone,
    // 1.
    Light(20, {&a, &b}); // 0: the longest chain, first
    Light(21, {&c});     // 1: shares only the circuit's end
    Light(22, {&a, &b}); // 2: shares a and b as well
    Light(23, {&x, &b}); // 3: shares b
    std::vector<LightPoint*> all;
    for (LightPoint& l : lights) {
        all.push_back(&l);
    }
    // The caller supplies the first entry, here light 0, and the function appends the other three.
    std::vector<LightPoint::OrderEntry> order{{0, 0, false, false}};
    LightPoint::OrderBySharedFeed(all, order);
    ASSERT_EQ(order.size(), 4u);
    EXPECT_EQ((std::vector<std::int32_t>{order[0].light, order[1].light, order[2].light, order[3].light}),
              (std::vector<std::int32_t>{0, 2, 3, 1}));
    EXPECT_EQ((std::vector<std::int32_t>{order[1].sharedLength, order[2].sharedLength, order[3].sharedLength}),
              (std::vector<std::int32_t>{3, 2, 1}));

    // On equal shares a strictly longer chain wins; between equal chains the earlier.
    lights.clear();
    // Counting the light and the protection device, the chains are 3, 2, 4 and 4 long. The last
    // three share just the device with light 0, so the longer 2 and 3 beat 1, and 2 wins as the
    // earlier. Light 3 then has b in common with 2, which keeps it ahead of 1.
    Light(30, {&a});
    Light(31, {});
    Light(32, {&c, &b});
    Light(33, {&x, &b});
    all.clear();
    for (LightPoint& l : lights) {
        all.push_back(&l);
    }
    order = {{0, 0, false, false}};
    LightPoint::OrderBySharedFeed(all, order);
    EXPECT_EQ((std::vector<std::int32_t>{order[1].light, order[2].light, order[3].light}),
              (std::vector<std::int32_t>{2, 3, 1}));
}

TEST_F(LightDiagramTest, TubesLedAndControlsPlaceTheGroupsTexts) {
    TestSymbol& s = Switch(10);
    LightPoint& tl = Light(20, {&s}, 414);
    tl.SetTubeCount(2);
    Draw();
    Rect at = tl.GetPositionRects()[0];
    // The symbol is 10 high and centred on the line, so its top is at 95.
    EXPECT_EQ(at.top, 100 - 10 / 2);
    EXPECT_EQ(Texts().back(), (QueuedText{at.left + 24, at.top - 2, L"2"}));

    lights.clear();
    bounds = {50, 100, 50, 100};
    DeferredTexts().clear();
    LightPoint& controlled = Light(21, {&s}, 414);
    controlled.SetTubeCount(2);
    controlled.SetWirelessControl(true, true, false);
    Draw();
    at = controlled.GetPositionRects()[0];
    // A control adds 15 to the height that is centred, which lifts the symbol's top. The tube
    // count moves from just above the top edge to 16 below it.
    EXPECT_EQ(at.top, 100 - (at.Height() + 15) / 2);
    EXPECT_EQ(Texts().back(), (QueuedText{at.left + 27, at.top + 16, L"2"}));

    lights.clear();
    bounds = {50, 100, 50, 100};
    LightPoint& led = Light(22, {&s}, 721);
    // Light() names any kind but 414 Aansluitpunt, so the LED name has to be set afterwards.
    led.SetTypeName(L"LED", false);
    Draw();
    // Centring a height of 20 gives 90; the 3 extra make the top 87.
    EXPECT_EQ(led.GetPositionRects()[0].top, 100 - 20 / 2 - 3) << "an LED fitting stands 3 higher";

    lights.clear();
    bounds = {50, 100, 50, 100};
    DeferredTexts().clear();
    LightPoint& labelled = Light(23, {&s});
    labelled.SetLabel(L"Hal", false);
    Draw();
    at = labelled.GetPositionRects()[0];
    EXPECT_EQ(Texts().back(), (QueuedText{at.right + 4, 94, L"Hal"}));
    // The label starts 4 after the symbol, and its 3 characters take 18 units.
    EXPECT_EQ(bounds.right, at.right + 4 + 18);
}

} // namespace
