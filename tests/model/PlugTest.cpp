/*
 * Checks the state of an outlet: its defaults, its stored line of 26 fields, the kind worked out
 * from its attributes, its setters and toggles, and the bitmap built for its kind. The kind is not
 * part of the line; reading derives it from the plug type and the flags, so whatever changes an
 * attribute must leave the kind that a later read would give, or be followed by a step that does.
 * The plain setters leave the kind alone, while the toggles and ChangePlugType bring it up to
 * date. The drawing tests set points and attributes first and the kind last, since that call
 * builds the symbol and fixes the end point.
 */
#include "model/Plug.h"

#include "model/OutletFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::Point;

class PlugTest : public OutletTest {};

// The attributes that decide an outlet's kind.
struct KindAttributes {
    // The test tables fill these by position, so the order of the fields matters: type, earthed,
    // touch protection, switch, transformer.
    const wchar_t* plugType;
    bool earthed;
    bool touch;
    bool builtInSwitch;
    bool transformer;
};

// A line of an outlet with the attributes, everything else plain.
std::wstring LineWith(const KindAttributes& a) {
    // Flags are stored as the lower-case words true and false; other spellings of true are not
    // accepted on reading.
    auto flag = [](bool f) { return f ? std::wstring(L"true") : std::wstring(L"false"); };
    // Fifteen fields of points, counts, id and texts come first, then eleven flags. The four flags
    // that decide the kind are the first three and the last; the seven between them stay false.
    return L"100;200;125;200;1;0;5;;Monofasig;Inbouw;Standaard;" + std::wstring(a.plugType) + L";;;;" +
           flag(a.earthed) + L";" + flag(a.touch) + L";" + flag(a.builtInSwitch) +
           L";false;false;false;false;false;false;false;" + flag(a.transformer) + L";\n";
}

TEST_F(PlugTest, ANewOutletIsOneEarthedProtectedFlushSocketWithoutAKind) {
    const Plug p;
    EXPECT_EQ(p.GetSocketCount(), 1);
    EXPECT_TRUE(p.IsEarthed());
    EXPECT_TRUE(p.HasTouchProtection());
    EXPECT_FALSE(p.HasBuiltInSwitch());
    EXPECT_FALSE(p.IsWaterproof());
    EXPECT_FALSE(p.HasBuiltInTransformer());
    EXPECT_FALSE(p.IsInDistributionBox());
    EXPECT_EQ(p.GetMounting(), L"Inbouw");
    EXPECT_EQ(p.GetMountingHeight(), L"Standaard");
    EXPECT_EQ(p.GetPlugType(), L"Contactdoos");
    // The default flags would give 406 on reading, but a new outlet has no kind, and so no symbol,
    // until one is set or read.
    EXPECT_EQ(p.GetKindId(), CQuorvantelixDraw::kKindNone);
}

TEST_F(PlugTest, AnOutletLineHoldsTwentySixFieldsAndReadsBackFieldByField) {
    Plug p; // no kind: nothing is rebuilt, so the points stay as set
    p.SetPoints({100, 200}, {125, 200}, false, false);
    p.SetId(7, false);
    p.SetSocketCount(2, false);
    p.SetColour(255);
    p.SetCircuitName(L"A:B3", false);
    p.SetTypeName(L"Driefasig + N", false);
    p.SetMounting(L"Opbouw");
    p.SetMountingHeight(L"110");
    p.SetLabel(L"Keuken", false);
    p.SetSwitchedBy(L"3_", false);
    p.SetJunctionPath(L"9_");
    p.SetTouchProtection(false);
    p.SetBuiltInSwitch(true);
    p.SetWaterproof(true);
    p.SetLocalButtonControl(true, false, false);
    p.SetDetectionControl(true, false, false);
    const std::wstring line = LineOf(p);
    // The flags in order are earthed, touch protection, switch, waterproof, distribution box,
    // local button, two controls left off here, detection, button extension and transformer. The
    // local button and detection are set so that a swap with their neighbours would show.
    EXPECT_EQ(line, L"100;200;125;200;2;255;7;A:B3;Driefasig + N;Opbouw;110;Contactdoos;Keuken;3_;9_;"
                    L"true;false;true;true;false;true;false;false;true;false;false;\n");

    Plug q;
    Load(q, line);
    EXPECT_EQ(q.GetStart(), (Point{100, 200}));
    EXPECT_EQ(q.GetSocketCount(), 2);
    EXPECT_EQ(q.GetColour(), 255);
    EXPECT_EQ(q.GetId(), 7);
    EXPECT_EQ(q.GetCircuitName(), L"A:B3");
    EXPECT_EQ(q.GetTypeName(), L"Driefasig + N");
    EXPECT_TRUE(q.IsThreePhase());
    EXPECT_EQ(q.GetMounting(), L"Opbouw");
    EXPECT_EQ(q.GetMountingHeight(), L"110");
    EXPECT_EQ(q.GetPlugType(), L"Contactdoos");
    EXPECT_EQ(q.GetLabel(), L"Keuken");
    EXPECT_EQ(q.GetSwitchedBy(), L"3_");
    EXPECT_EQ(q.GetJunctionPath(), L"9_");
    EXPECT_TRUE(q.IsEarthed());
    EXPECT_FALSE(q.HasTouchProtection());
    EXPECT_TRUE(q.HasBuiltInSwitch());
    EXPECT_TRUE(q.IsWaterproof());
    EXPECT_FALSE(q.IsInDistributionBox());
    EXPECT_TRUE(q.HasLocalButtonControl());
    EXPECT_FALSE(q.HasWirelessControl());
    EXPECT_FALSE(q.HasProgrammedControl());
    EXPECT_TRUE(q.HasDetectionControl());
    EXPECT_FALSE(q.HasButtonExtensionControl());
    EXPECT_FALSE(q.HasBuiltInTransformer());
    // Earthed, without touch protection and with a switch gives 439.
    EXPECT_EQ(q.GetKindId(), 439) << "from the flags, never stored";

    // Every flag in its own place: each one alone survives the line.
    for (int i = 0; i < 3; ++i) {
        Plug r;
        r.SetPoints({0, 0}, {25, 0}, false, false);
        // Earthing and touch protection are on in a new outlet; they are cleared so that the one
        // flag set below is the single true in the line. A flag written or read one place off
        // would then turn up in another getter.
        r.SetEarthed(false);
        r.SetTouchProtection(false);
        if (i == 0) {
            r.SetInDistributionBox(true, false);
        } else if (i == 1) {
            r.SetBuiltInTransformer(true);
        } else {
            r.SetButtonExtensionControl(true, false, false);
        }
        Plug s;
        Load(s, LineOf(r));
        EXPECT_EQ(s.IsInDistributionBox(), i == 0);
        EXPECT_EQ(s.HasBuiltInTransformer(), i == 1);
        EXPECT_EQ(s.HasButtonExtensionControl(), i == 2);
        EXPECT_FALSE(s.IsEarthed());
        EXPECT_FALSE(s.HasTouchProtection());
    }
}

TEST_F(PlugTest, TheKindComesFromTheTypeAndFlagsFirstMatchWinning) {
    // The order of the rules can be read from the rows: the USB type wins over a built-in
    // transformer, the transformer (437) wins over the junction box, and the junction box (475)
    // wins over the other flags. After that earthing, touch protection and the switch choose among
    // eight kinds. The type must match exactly, so "usb" falls through to the flags and gives 406,
    // and an empty type with clear flags gives 434.
    const struct {
        KindAttributes attributes;
        std::int32_t kind;
    } cases[] = {
        {{L"Contactdoos", true, true, false, false}, 406},
        {{L"Contactdoos", false, true, false, false}, 433},
        {{L"Contactdoos", false, false, false, false}, 434},
        {{L"Contactdoos", true, false, false, false}, 435},
        {{L"Contactdoos", true, true, true, false}, 436},
        {{L"Contactdoos", false, false, true, false}, 438},
        {{L"Contactdoos", true, false, true, false}, 439},
        {{L"Contactdoos", false, true, true, false}, 440},
        {{L"Contactdoos", true, true, true, true}, 437},
        {{L"USB", true, true, false, true}, 523},
        {{L"USB", false, false, true, false}, 523},
        {{L"Verbindingsdoos", true, true, false, false}, 475},
        {{L"Verbindingsdoos", true, true, false, true}, 437},
        {{L"usb", true, true, false, false}, 406},
        {{L"verbindingsdoos", false, false, false, false}, 434},
        {{L"", false, false, false, false}, 434},
    };
    for (const auto& c : cases) {
        Plug p;
        Load(p, LineWith(c.attributes));
        EXPECT_EQ(p.GetKindId(), c.kind) << LineWith(c.attributes);
    }
    // A line that ends early reads as empty texts and clear flags.
    Plug shortLine;
    Load(shortLine, L"10;10;35;10;");
    EXPECT_EQ(shortLine.GetKindId(), 434);
    // Reading replaces the defaults even where fields are absent: the socket count drops from 1 to
    // 0 and the plug type from Contactdoos to empty.
    EXPECT_EQ(shortLine.GetSocketCount(), 0);
    EXPECT_TRUE(shortLine.GetPlugType().empty());
}

TEST_F(PlugTest, FlagFieldsAreTrueOnlyWhenTheyBeginWithLowerCaseTrue) {
    Plug p;
    // Seven numbers and eight empty texts come first, so the three odd spellings land on earthed,
    // touch protection and the switch. "trueish" passes because its first four letters decide.
    Load(p, L"0;0;25;0;1;0;5;;;;;;;;;trueish;TRUE;True;false;false;false;false;false;false;false;false;\n");
    EXPECT_TRUE(p.IsEarthed());
    EXPECT_FALSE(p.HasTouchProtection());
    EXPECT_FALSE(p.HasBuiltInSwitch());
}

TEST_F(PlugTest, AnIdOfMinusOneTakesAFreshIdAndReadIdsRaiseTheCounter) {
    Plug p;
    Load(p, L"0;0;25;0;1;0;40;;;;;;;;;true;true;false;false;false;false;false;false;false;false;false;\n");
    EXPECT_EQ(p.GetId(), 40);
    Plug q;
    Load(q, L"0;0;25;0;1;0;-1;;;;;;;;;true;true;false;false;false;false;false;false;false;false;false;\n");
    // The id 40 read just before has moved the shared counter on, so the next fresh id is 41. This
    // keeps new elements from taking an id already in use, and it makes the order of the two reads
    // matter.
    EXPECT_EQ(q.GetId(), 41);
}

TEST_F(PlugTest, TogglesFollowTheirPairsAndLeaveTheKindAReadWouldGive) {
    // The letters stand for the four toggles as the switch below calls them: earthed, touch
    // protection, switch and transformer.
    enum Toggle { kE, kT, kS, kX };
    // The expected kind follows from the flags after the toggle. Earthed and protected with a
    // switch, 436, becomes 440 when earthing goes. Where the type or the transformer decides, a
    // toggle of earthing changes the flag but not the kind: USB stays 523 and the junction box
    // 475.
    const struct {
        KindAttributes start;
        Toggle toggle;
        std::int32_t kind;
    } cases[] = {
        {{L"Contactdoos", true, true, false, false}, kE, 433},
        {{L"Contactdoos", false, true, false, false}, kE, 406},
        {{L"Contactdoos", true, false, false, false}, kE, 434},
        {{L"Contactdoos", true, true, true, false}, kE, 440},
        {{L"Contactdoos", true, false, true, false}, kE, 438},
        {{L"Contactdoos", true, true, false, false}, kT, 435},
        {{L"Contactdoos", false, true, false, false}, kT, 434},
        {{L"Contactdoos", true, true, true, false}, kT, 439},
        {{L"Contactdoos", false, true, true, false}, kT, 438},
        {{L"Contactdoos", true, true, false, false}, kS, 436},
        {{L"Contactdoos", true, false, false, false}, kS, 439},
        {{L"Contactdoos", false, true, false, false}, kS, 440},
        {{L"Contactdoos", false, false, false, false}, kS, 438},
        {{L"Verbindingsdoos", true, true, false, false}, kE, 475},
        {{L"USB", true, true, false, true}, kE, 523},
        {{L"Contactdoos", true, true, false, true}, kE, 437},
        {{L"Contactdoos", true, true, true, false}, kX, 437},
        {{L"Contactdoos", true, true, true, true}, kX, 436},
        {{L"Contactdoos", true, true, false, true}, kX, 406},
        // Mended: the transformer's toggle no longer contradicts the type or the flags.
        {{L"Contactdoos", true, false, false, true}, kX, 435},
        {{L"USB", true, true, false, true}, kX, 523},
        {{L"Verbindingsdoos", true, true, false, false}, kX, 437},
        {{L"Verbindingsdoos", true, true, false, true}, kX, 475},
    };
    for (const auto& c : cases) {
        Plug p;
        // Reading the line gives the outlet the kind that belongs to its flags, so the toggle
        // starts from a consistent state.
        Load(p, LineWith(c.start));
        switch (c.toggle) {
        case kE:
            p.ToggleEarthed();
            break;
        case kT:
            p.ToggleTouchProtection();
            break;
        case kS:
            p.ToggleBuiltInSwitch();
            break;
        case kX:
            p.ToggleBuiltInTransformer();
            break;
        }
        EXPECT_EQ(p.GetKindId(), c.kind) << LineWith(c.start) << " toggle " << c.toggle;
    }

    // Whatever the outlet, after any toggle it reads back as it stands.
    for (const wchar_t* type : {L"Contactdoos", L"Verbindingsdoos", L"USB"}) {
        // The four bits run through the 16 combinations of the flags; with three types and four
        // toggles that makes 192 outlets.
        for (int bits = 0; bits < 16; ++bits) {
            for (int toggle = 0; toggle < 4; ++toggle) {
                Plug p;
                Load(p, LineWith({type, (bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, (bits & 8) != 0}));
                // Pointers to the toggles let the inner loop pick one by number; the order is that
                // of the enum above.
                void (Plug::*toggles[])() = {&Plug::ToggleEarthed, &Plug::ToggleTouchProtection,
                                             &Plug::ToggleBuiltInSwitch, &Plug::ToggleBuiltInTransformer};
                (p.*toggles[toggle])();
                Plug back;
                Load(back, LineOf(p));
                // The line carries no kind, so the read works it out afresh. The comparison fails
                // if a toggle follows other rules than reading does, in which case an outlet would
                // change its symbol after saving and opening.
                EXPECT_EQ(back.GetKindId(), p.GetKindId()) << type << " " << bits << " " << toggle;
            }
        }
    }
}

TEST_F(PlugTest, SettersChangeNoKindAndRecordOneCopyOfTheOutlet) {
    Plug p;
    Load(p, LineWith({L"Contactdoos", true, true, false, false}));
    p.SetPageIndex(0);
    p.SetEarthed(false);
    p.SetBuiltInSwitch(true);
    p.SetPlugType(L"USB");
    // The attributes now describe a USB outlet, which a read would make 523, but the symbol stays
    // 406 until the kind is set. Code that uses these setters has to update the kind itself.
    EXPECT_EQ(p.GetKindId(), 406);
    ASSERT_EQ(History().BuildingStep().Size(), 1) << "only the first change of the step records";
    const auto* copy = dynamic_cast<const Plug*>(&History().BuildingStep().CopyAt(0));
    ASSERT_NE(copy, nullptr) << "a copy of the outlet's own class";
    // The snapshot is taken before the first change takes effect, so it still holds the earthing
    // and the type that an undo must bring back.
    EXPECT_TRUE(copy->IsEarthed());
    EXPECT_EQ(copy->GetPlugType(), L"Contactdoos");

    // A copy records nothing and takes every field.
    const std::int32_t before = History().BuildingStep().Size();
    // The copy constructor must stay out of the history, because the snapshots are made by copying
    // too.
    Plug twin(p);
    EXPECT_EQ(History().BuildingStep().Size(), before);
    EXPECT_EQ(LineOf(twin), LineOf(p));
    EXPECT_EQ(twin.GetKindId(), 406);
}

TEST_F(PlugTest, ChangingTheTypeSetsTheTypesPropertiesAndKind) {
    Plug p;
    Load(p, LineWith({L"Contactdoos", false, false, true, false}));
    p.SetSocketCount(3, false);
    p.ChangePlugType(L"Contactdoos");
    // The outlet starts as 438 with three sockets. Changing the type, even to the same one, resets
    // it to one protected socket without a switch, but earthing is left as it was: unearthed and
    // protected gives 433.
    EXPECT_EQ(p.GetKindId(), 433);
    EXPECT_EQ(p.GetSocketCount(), 1);
    EXPECT_TRUE(p.HasTouchProtection());
    EXPECT_FALSE(p.HasBuiltInSwitch());

    p.SetWaterproof(true);
    p.SetTypeName(L"Driefasig", false);
    // USB forces its own set of properties, so the three phases and the waterproof flag set just
    // above are lost and earthing and the transformer come on.
    p.ChangePlugType(L"USB");
    EXPECT_EQ(p.GetKindId(), 523);
    EXPECT_EQ(p.GetTypeName(), L"Monofasig");
    EXPECT_TRUE(p.IsEarthed());
    EXPECT_FALSE(p.IsWaterproof());
    EXPECT_TRUE(p.HasBuiltInTransformer());

    p.ChangePlugType(L"Verbindingsdoos");
    EXPECT_EQ(p.GetKindId(), 475);
    // The transformer has to be cleared with the change, since on reading it wins over the
    // junction box and the outlet would come back as 437.
    EXPECT_FALSE(p.HasBuiltInTransformer());
    Plug back;
    Load(back, LineOf(p));
    EXPECT_EQ(back.GetKindId(), 475);
}

TEST_F(PlugTest, TheStackedSymbolHasItsSocketsLeadAndSize) {
    // For three plain sockets the further ones are 15 high and take 2 more as a gap, so 17 · 2 +
    // 15 gives 49, and the lead of 13 makes 62. A switched outlet has a first symbol 25 high and
    // no lead: 17 · 2 + 25 = 59. Junction boxes stack on themselves, 22 + 20 = 42. A count below
    // one draws one socket, and 5000 draws 20.
    const struct {
        std::int32_t kind;
        std::int32_t sockets;
        std::int32_t height; // (further + 2)(n - 1) + first, + 13 with the lead
    } cases[] = {
        {406, 1, 15 + 13},
        {406, 3, 17 * 2 + 15 + 13},
        {436, 3, 17 * 2 + 25},
        {437, 2, 17 + 25 + 13},
        {438, 2, 17 + 25},
        {475, 2, 22 + 20},
        {523, 1, 20},
        {439, 4, 17 * 3 + 25},
        // A damaged count draws at most 20 sockets; the count itself stays.
        {406, 5000, 17 * 19 + 15 + 13},
        {406, -3, 15 + 13},
    };
    for (const auto& c : cases) {
        Probe<Plug> p;
        // The line is drawn 50 long on purpose, longer than the symbols, so that the check of the
        // end point shows it being shortened.
        p.SetPoints({100, 200}, {150, 200}, false, false);
        p.SetSocketCount(c.sockets, false);
        p.SetKindId(c.kind, true, false);
        EXPECT_EQ(p.BitmapHeight(), c.height) << c.kind << " x" << c.sockets;
        // The anchor is the lower left corner of the bitmap. It falls on the start of the line, so
        // the stack rises from y = 200 and the region box spans 200 less the height to 200.
        EXPECT_EQ(p.Displayed().GetAnchor(), (Point{0, c.height})) << c.kind;
        EXPECT_EQ(p.GetEnd(), (Point{100 + p.Displayed().Width(), 200})) << "the line takes the symbol's width";
        EXPECT_EQ(p.GetRegionBox(), (platform::Rect{100, 200 - c.height, p.GetEnd().x, 200})) << c.kind;
        EXPECT_EQ(p.Icon().Width(), c.height) << "the icon stands upright";
        // The quarter turn swaps the sides, so the icon is as high as the symbol is wide: 15 for
        // the junction box and 25 for the other kinds here.
        EXPECT_EQ(p.Icon().Height(), c.kind == 475 ? 15 : 25);
        EXPECT_EQ(p.GetSocketCount(), c.sockets);
    }

    // The further sockets of a switched outlet are plain ones (resource 406,
    // its only black pixel at (12, 7)), not the switched symbol (at (12, 12)).
    Probe<Plug> s;
    s.SetPoints({0, 100}, {25, 100}, false, false);
    s.SetSocketCount(2, false);
    s.SetKindId(436, true, false);
    // The stack is 17 + 25 = 42 high. The further socket lies on top in rows 0 to 14 and the
    // switched one below it from row 17, so row 7 tells which symbol was used for the further
    // socket.
    EXPECT_EQ(s.Displayed().GetPixel(12, 7), platform::kBlack);
    EXPECT_EQ(s.Displayed().GetPixel(12, 12), platform::kWhite);
}

TEST_F(PlugTest, MarksOrAFrameGoAroundTheStack) {
    Probe<Plug> framed;
    framed.SetPoints({0, 100}, {25, 100}, false, false);
    framed.SetInDistributionBox(true, false);
    framed.SetKindId(406, true, false);
    // The frame adds 6 to the width and 9 to the height of the symbol with its lead.
    EXPECT_EQ(framed.BitmapWidth(), 25 + 6);
    EXPECT_EQ(framed.BitmapHeight(), 28 + 9);

    Probe<Plug> marked;
    marked.SetPoints({0, 100}, {25, 100}, false, false);
    marked.SetInDistributionBox(true, false);
    marked.SetWirelessControl(true, false, false);
    marked.SetKindId(406, true, false);
    // The expected size is built from the same steps instead of being written as numbers: one
    // socket is stacked with its lead, then the mark for wireless control is put around it. The
    // box flag is set on the outlet but plays no part here.
    CDisplayedBitmap expected;
    CDisplayedBitmap stack;
    stack.CreateStackedCopy(LoadSymbolResource(406), LoadSymbolResource(406), 1, true);
    expected.CreateCopyWithMarks(stack, false, true, false, false, false);
    EXPECT_EQ(marked.BitmapWidth(), expected.Width()) << "marks win over the frame";
    EXPECT_EQ(marked.BitmapHeight(), expected.Height());
}

TEST_F(PlugTest, ASmallerSymbolSizeScalesTheOutletAndTheViewRepositionsItsAppliances) {
    // The size must be set before the kind, as the displayed bitmap is scaled when it is built.
    ProjectData().SetFormat(70);
    Probe<Plug> p;
    p.SetId(3, false);
    p.SetPoints({100, 200}, {125, 200}, false, false);
    p.SetKindId(406, true, false);
    EXPECT_EQ(p.Displayed().Width(), 17);  // trunc(25 · 0.7)
    EXPECT_EQ(p.Displayed().Height(), 19); // trunc(28 · 0.7)
    EXPECT_EQ(p.Icon().Width(), 28) << "the icon keeps the symbol's own size";
    // The end follows the scaled width, 100 + 17, not the 25 that the points were set with.
    EXPECT_EQ(p.GetEnd(), (Point{117, 200}));

    Machine m;
    m.SetId(8, false);
    m.SetTypeName(L"Boiler", false);
    m.UpdateKindFromType();
    // The table ties the appliance to outlet 3 by a bare pointer, so the appliance must stay alive
    // while the view may still be asked for it.
    plan.plugged[3] = {&m};
    plan.repositioned.clear();
    // A rebuild may change the outlet's length, so the view is asked to place the outlet's
    // appliances again; the appliance then takes over both points.
    p.SetSocketCount(2, true);
    EXPECT_EQ(plan.repositioned, (std::vector<std::int32_t>{3}));
    EXPECT_EQ(m.GetStart(), p.GetStart());
    EXPECT_EQ(m.GetEnd(), p.GetEnd()) << "the appliance follows the outlet's new length";

    plan.repositioned.clear();
    p.SetSocketCount(3, false);
    EXPECT_TRUE(plan.repositioned.empty()) << "without rebuild nothing is drawn again";
}

TEST_F(PlugTest, ATurnedOutletTurnsItsSymbolAndTint) {
    Probe<Plug> p;
    p.SetPoints({200, 200}, {200, 175}, false, false); // pointing up
    p.SetColour(platform::Rgb(255, 0, 0));
    p.SetKindId(406, true, false);
    EXPECT_EQ(p.GetEnd(), (Point{200, 175}));
    // Pointing up, the symbol's length of 25 becomes the height and the stack of 28 the width,
    // while the end still lies 25 from the start.
    EXPECT_EQ(p.Displayed().Width(), 28);
    EXPECT_EQ(p.Displayed().Height(), 25);
    // The pixels are counted because the exact drawing does not matter: some must carry the
    // colour, and none may have stayed black.
    std::int32_t tinted = 0;
    std::int32_t black = 0;
    for (std::int32_t y = 0; y < p.Displayed().Height(); ++y) {
        for (std::int32_t x = 0; x < p.Displayed().Width(); ++x) {
            tinted += p.Displayed().GetPixel(x, y) == platform::Rgb(255, 0, 0) ? 1 : 0;
            black += p.Displayed().GetPixel(x, y) == platform::kBlack ? 1 : 0;
        }
    }
    EXPECT_GT(tinted, 0);
    EXPECT_EQ(black, 0);
}

} // namespace
