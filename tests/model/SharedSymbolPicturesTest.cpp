// The symbols of elements that share their pictures: whatever the shared
// pictures already hold (nothing, or every other symbol of the page), an
// element shows the same pixels, and its own mirror, turn or tint never
// reaches another element's picture. Floor-plan fixtures, stretched to their
// own line, share by what makes the picture too: every door of one width.
#include "common/SymbolPictures.h"
#include "model/LightPoint.h"
#include "model/Machine.h"
#include "model/OutletFixture.h"
#include "model/Plug.h"
#include "model/Switch.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using platform::Point;

// What an element shows and measures after loading its symbol.
struct Shown {
    std::vector<std::uint8_t> displayed;
    std::vector<std::uint8_t> icon;
    Point displayedSize;
    Point iconSize;
    Point anchor;
    Point iconAnchor;
    double bitmapWidth = 0;
    double bitmapHeight = 0;
    Point end;
    // Compares all fields, so a picture with the right pixels but a shifted anchor or end point
    // counts as different.
    bool operator==(const Shown&) const = default;
};

// Takes a snapshot: the pixels are copied out as bytes, so a later load, or dropping the shared
// pictures, does not change what was captured.
template <typename Symbol> Shown Show(const Probe<Symbol>& s) {
    return {s.Displayed().ToRgb(),
            s.Icon().ToRgb(),
            {s.Displayed().Width(), s.Displayed().Height()},
            {s.Icon().Width(), s.Icon().Height()},
            s.Displayed().GetAnchor(),
            s.Icon().GetAnchor(),
            s.BitmapWidth(),
            s.BitmapHeight(),
            s.GetEnd()};
}

// Where an element points: right, up, and at a slant.
constexpr Point kEnds[] = {{230, 200}, {200, 170}, {226, 185}};

using Load = std::function<Shown()>;

// Every element loads its symbol anew from its settings.
std::vector<std::pair<std::string, Load>> Elements() {
    // Builds 96 loads: for each of three directions 8 outlets, 16 switches, 6 light points and 2
    // appliances. Nothing is loaded here; each entry makes its element only when it is called.
    std::vector<std::pair<std::string, Load>> elements;
    for (std::size_t e = 0; e < std::size(kEnds); ++e) {
        // All ends lie about 30 from the start at 200, 200, so mainly the direction differs: the
        // slanted one is 26 across and 15 up, a length of 30.02.
        const Point end = kEnds[e];
        const std::string at = " pointing " + std::to_string(e);
        for (std::int32_t sockets : {1, 3}) {
            for (int variant = 0; variant < 4; ++variant) {
                // Captures by value, because the loop variables are gone by the time the load is
                // called.
                elements.emplace_back(
                    "outlet of " + std::to_string(sockets) + " variant " + std::to_string(variant) + at, [=] {
                        Probe<Plug> p;
                        p.SetPoints({200, 200}, end, false, false);
                        p.SetKindId(406, false, false);
                        p.SetSocketCount(sockets, false);
                        // Variant 0 is the plain outlet; 1 sits in a distribution box, 2 has
                        // button and wireless control, 3 is tinted red.
                        p.SetInDistributionBox(variant == 1, false);
                        p.SetLocalButtonControl(variant == 2, false, false);
                        p.SetWirelessControl(variant == 2, false, false);
                        p.SetColour(variant == 3 ? platform::Rgb(200, 0, 0) : 0);
                        // Comes after all the setters, which pass false or only store a setting,
                        // so that the symbol is made from the complete state.
                        p.LoadSymbolBitmap();
                        return Show(p);
                    });
            }
        }
        for (const wchar_t* type : {L"Gewoon", L"Serie", L"Wissel", L"Dimmer"}) {
            for (int variant = 0; variant < 4; ++variant) {
                elements.emplace_back("switch variant " + std::to_string(variant) + at, [=] {
                    Probe<Switch> s;
                    s.SetPoints({200, 200}, end, false, false);
                    s.SetTypeName(type, false);
                    // The kind follows from the type name, so this has to come between setting the
                    // name and loading the symbol.
                    s.UpdateKind();
                    // Variants 0 and 2 carry the lamp, and 2 adds detection control, which covers
                    // a combination as well as single settings. Variant 3 is mirrored.
                    s.SetStatusLamp(variant == 0 || variant == 2 ? L"Signalisatielamp" : L"", false);
                    s.SetInDistributionBox(variant == 1, false, false);
                    s.SetDetectionControl(variant == 2, false, false);
                    s.SetMirrored(variant == 3, false);
                    s.LoadSymbolBitmap();
                    return Show(s);
                });
            }
        }
        for (std::int32_t kind : {405, 407}) {
            for (int variant = 0; variant < 3; ++variant) {
                elements.emplace_back(
                    "light point " + std::to_string(kind) + " variant " + std::to_string(variant) + at, [=] {
                        Probe<LightPoint> l;
                        l.SetPoints({200, 200}, end, false, false);
                        l.SetKindId(kind, false, false);
                        l.SetProgrammedControl(variant == 1, false, false);
                        l.SetColour(variant == 2 ? platform::Rgb(0, 0, 200) : 0);
                        l.LoadSymbolBitmap();
                        return Show(l);
                    });
            }
        }
        for (bool mirrored : {false, true}) {
            elements.emplace_back(std::string("appliance") + (mirrored ? " mirrored" : "") + at, [=] {
                Probe<Machine> m;
                m.SetPoints({200, 200}, end, false, false);
                m.SetKindId(441, false, false);
                m.SetMirrored(mirrored, false);
                m.LoadSymbolBitmap();
                return Show(m);
            });
        }
    }
    return elements;
}

class SharedSymbolPicturesTest : public OutletTest {};

TEST_F(SharedSymbolPicturesTest, ColdAndWarmPicturesShowTheSamePixels) {
    const auto elements = Elements();
    // The format changes the size of the symbols, so each value gets cold pictures of its own to
    // compare with.
    for (std::int32_t format : {100, 70, 130}) {
        ProjectData().SetFormat(format);
        // Each element on its own, from nothing shared.
        std::vector<Shown> cold;
        for (const auto& [name, load] : elements) {
            // Dropped before each load and not once per pass; otherwise the second element could
            // already use a picture left by the first.
            DropSharedSymbolPictures();
            cold.push_back(load());
        }
        // All in a row, twice: every picture is taken from the others' by then.
        for (int round = 0; round < 2; ++round) {
            // The cold pass leaves at most the last element's pictures shared. Round 0 therefore
            // mixes new and shared pictures, and by round 1 every element has been loaded before
            // at this format. Over three formats that makes 864 loads, cold ones included.
            for (std::size_t i = 0; i < elements.size(); ++i) {
                EXPECT_EQ(elements[i].second(), cold[i])
                    << elements[i].first << " at format " << format << ", round " << round;
            }
        }
    }
    // The loop ends at 130, so the format goes back to the 100 that the tests below expect.
    ProjectData().SetFormat(100);
}

TEST_F(SharedSymbolPicturesTest, AFormatOrKindChangeShowsWhatALoadFromNothingShows) {
    auto outlet = [](Probe<Plug>& p, std::int32_t kind) {
        p.SetPoints({200, 200}, {226, 185}, false, false);
        p.SetKindId(kind, false, false);
        p.LoadSymbolBitmap();
        return Show(p);
    };
    Probe<Plug> p;
    ProjectData().SetFormat(100);
    // The result is not needed: this load only warms the shared picture at format 100 before the
    // format changes.
    outlet(p, 406);
    // The format changes under a warm picture: the reload takes the new size.
    ProjectData().SetFormat(60);
    const Shown smaller = outlet(p, 406);
    // The snapshot in smaller is already taken, so dropping the shared pictures affects only the
    // load it is compared with.
    DropSharedSymbolPictures();
    Probe<Plug> fresh;
    EXPECT_EQ(smaller, outlet(fresh, 406));
    // The kind changes: the reload shows the new kind's picture.
    const Shown other = outlet(p, 433);
    DropSharedSymbolPictures();
    EXPECT_EQ(other, outlet(fresh, 433));
    ProjectData().SetFormat(100);
}

TEST_F(SharedSymbolPicturesTest, AnElementsTintNeverReachesAnotherElementsPicture) {
    Probe<Plug> plain;
    plain.SetKindId(406, false, false);
    plain.LoadSymbolBitmap();
    // Taken before the tinted element exists; the checks below compare against it.
    const Shown before = Show(plain);
    Probe<Plug> tinted;
    tinted.SetKindId(406, false, false);
    tinted.SetColour(platform::Rgb(200, 0, 0));
    tinted.LoadSymbolBitmap();
    EXPECT_NE(Show(tinted).displayed, before.displayed);
    // The plain element is not reloaded in between, so this would catch a tint painted into pixels
    // that both elements use.
    EXPECT_EQ(Show(plain), before);
    Probe<Plug> again;
    again.SetKindId(406, false, false);
    again.LoadSymbolBitmap();
    // Catches the other way a tint could spread: a tinted picture kept as the shared one and
    // handed to the next plain element.
    EXPECT_EQ(Show(again), before);
}

} // namespace

namespace {

// The floor-plan fixtures, with the program's own artwork.
class FixturePicturesTest : public ModelTest {
protected:
    static void Place(CQuorvantelixDraw& fixture, std::int32_t kind, Point start, Point end) {
        fixture.SetKindId(kind, false, false);
        fixture.SetPoints(start, end, false, false);
        // Loading comes last because the picture is stretched to the line between start and end,
        // which must be known by then.
        fixture.LoadSymbolBitmap();
    }
};

struct FixtureShown {
    std::vector<std::uint8_t> pixels;
    Point size;
    Point anchor;
    // The region is compared along with the picture, so the area the fixture covers has to agree
    // too.
    std::vector<platform::Rect> region;
    bool operator==(const FixtureShown&) const = default;
};

FixtureShown ShowFixture(const CQuorvantelixDraw& fixture) {
    const CDisplayedBitmap& shown = fixture.GetDisplayedBitmap();
    return {shown.ToRgb(), {shown.Width(), shown.Height()}, shown.GetAnchor(), fixture.GetRegion().Rectangles()};
}

// Each case changes a copy of the same 30 wide fixture and checks three things: whether it still
// uses the plain one's pixels, whether the plain one is unchanged, and whether a fixture built
// with nothing shared looks the same. Two kinds, three formats and five cases give 30 passes.
TEST_F(FixturePicturesTest, FixturesOfOneWidthShareOnePictureAndATintedMirroredTurnedOrEditedOneHasItsOwn) {
    struct Case {
        const char* name;
        std::function<void(CQuorvantelixDraw&)> change;
        bool shares;
    };
    // The case that shares has to stay first. It runs while the plain fixture's picture is still
    // among the shared ones; each pass ends after dropping them.
    const std::vector<Case> cases = {
        {"elsewhere, as wide",
         [](CQuorvantelixDraw& f) {
             // From 300 to 330 is 30 wide, as is 100 to 130, so only the place differs and the
             // picture can be the same.
             f.SetPoints({300, 200}, {330, 200}, false, false);
             f.LoadSymbolBitmap();
         },
         true},
        {"tinted",
         [](CQuorvantelixDraw& f) {
             f.SetColour(platform::Rgb(200, 0, 0));
             f.LoadSymbolBitmap();
         },
         false},
        {"mirrored", [](CQuorvantelixDraw& f) { f.SetMirrored(true, true); }, false},
        {"turned",
         [](CQuorvantelixDraw& f) {
             // Still 30 long, but pointing up, so equal length alone is not enough to share. No
             // load follows: the setter gets true where Place passes false, and the new picture is
             // expected right after it.
             f.SetPoints({100, 100}, {100, 70}, true, false);
         },
         false},
        {"widened",
         [](CQuorvantelixDraw& f) {
             // Now 40 wide instead of 30, so the stretched picture differs from the plain one.
             f.SetPoints({100, 100}, {140, 100}, true, false);
         },
         false},
    };
    // A door, and a window, which keeps its height.
    for (std::int32_t kind : {377, 381}) {
        for (std::int32_t format : {70, 100, 130}) {
            ProjectData().SetFormat(format);
            // Removes pictures left by the previous kind or format, so the plain fixture provides
            // the shared picture for this pass.
            DropSharedSymbolPictures();
            CQuorvantelixDraw plain;
            Place(plain, kind, {100, 100}, {130, 100});
            const FixtureShown before = ShowFixture(plain);
            for (const Case& c : cases) {
                const std::string at =
                    std::string(c.name) + ", kind " + std::to_string(kind) + " at " + std::to_string(format);
                CQuorvantelixDraw fixture;
                Place(fixture, kind, {100, 100}, {130, 100});
                c.change(fixture);
                // Asks whether both bitmaps use the same pixel storage, which comparing contents
                // could not tell.
                EXPECT_EQ(fixture.GetDisplayedBitmap().SharesPixelsWith(plain.GetDisplayedBitmap()), c.shares) << at;
                EXPECT_EQ(ShowFixture(plain), before) << at;
                // The same fixture made with nothing shared shows the same.
                DropSharedSymbolPictures();
                CQuorvantelixDraw fresh;
                // Takes over the changed fixture's attributes, so that one comparison serves all
                // cases; the load after it then builds the picture from them.
                fresh.CopyDrawAttributes(fixture);
                fresh.LoadSymbolBitmap();
                EXPECT_EQ(ShowFixture(fresh), ShowFixture(fixture)) << at;
            }
        }
    }
    ProjectData().SetFormat(100);
}

} // namespace
