/*
 * Exercises a diagram module: reading and writing its semicolon-separated line, taking its kind
 * and bitmaps from the type name, numbering its channels, finding the supply of its input,
 * recording undo copies, copying, creation from a panel and drawing its chain. The fixture
 * registers a view that answers supply queries and a table of plain bitmaps, so that sizes and
 * answers are known numbers. A test fills a module through its setters or from one full line, then
 * compares what the getters return. The undo history is reached through a singleton, so tests that
 * look at its copies clear it first.
 */
#include "model/SELVElement.h"

#include "model/DiagramFixture.h"
#include "settings/Config.h"

#include <gtest/gtest.h>

namespace {

using platform::Point;
using platform::Rect;

// Every field of a module line, in the order of the line.
std::vector<std::wstring> LineFields(const SELVElement& m) {
    // Numbers are turned into text so that all 22 fields compare as one list. The index here
    // equals the index in the written line: 3 is the channel list, 16 the input supply, 21 the
    // design width.
    return {std::to_wstring(m.GetStart().x),
            std::to_wstring(m.GetStart().y),
            std::to_wstring(m.GetId()),
            m.GetChannelList(),
            m.GetTypeName(),
            m.GetCircuitName(),
            m.GetLabel(),
            m.GetManufacturer(),
            m.GetModel(),
            m.GetMaxCurrent(),
            m.GetBusType(),
            m.GetInputType(),
            m.GetSwitchedBy(),
            m.GetExtraSupplyCircuit(),
            m.GetExternalContact(),
            m.GetJunctionPath(),
            m.GetInputSupply(),
            m.GetConnectedTo(),
            m.GetDesignName(),
            std::to_wstring(m.GetDesignRow()),
            std::to_wstring(m.GetDesignColumn()),
            std::to_wstring(m.GetDesignWidth())};
}

// All values differ, so two swapped fields show up in a comparison. The 230V input matters too:
// with another input type the supply Bord:C4 would not be written back.
const std::wstring kFullLine = L"100;200;13;12_13_14_;Inputmodule;Paneel:3;Hal;Niko;I4;120;KNX;230V;9_;Bord:B2;"
                               L"Deurcontact;5_;Bord:C4;Voeding 1;Kast;1;2;4;\n";

// Answers the supply of a module channel and records the names asked.
class ModuleView : public SymbolView {
public:
    void OnQueryModuleSupplyName(std::wstring& channelName) override {
        // The parameter goes both ways: it arrives as the channel's name and leaves as its supply,
        // so the name has to be noted before it is overwritten.
        asked.push_back(channelName);
        channelName = supply;
    }
    std::vector<std::wstring> asked;
    // Differs from the Bord:C4 stored in the full line, so a test can tell an answer of the view
    // from the module's own field.
    std::wstring supply = L"Bord:D7";
};

class SELVElementTest : public DiagramTest {
protected:
    static std::map<std::int32_t, platform::Bitmap> Symbols() {
        std::map<std::int32_t, platform::Bitmap> table = KnownSymbols();
        // One symbol for each module kind, all 40 by 50. The region box expected after reading a
        // line follows from this size.
        for (std::int32_t kind : {645, 649, 653, 656, 659, 662, 666, 669, 672, 811}) {
            table[kind] = platform::Bitmap(40, 50);
        }
        // Type bitmaps of distinct widths, so a test sees which one was taken.
        std::int32_t width = 10;
        // The order of the ids fixes the widths: 677 gets 10, 650 gets 11, and so on up to 812
        // with 19. The table of expected widths in the type bitmap test depends on this order, and
        // none of them equals the symbol width of 40.
        for (std::int32_t id : {677, 650, 676, 652, 680, 661, 665, 667, 670, 812}) {
            table[id] = platform::Bitmap(width++, 16);
        }
        return table;
    }

    // Gives the module an id and a page, then empties the undo history and the view's list of
    // changes. The clearing comes last, so that nothing the two setters record or report is
    // counted by the test.
    SELVElement& OnPage(SELVElement& m, std::int32_t id = 13) {
        m.SetId(id, false);
        m.SetPageIndex(0);
        History().ClearHistory();
        modules.changed.clear();
        return m;
    }
    // Collects the copies held by the undo step being built, in their order. The pointers refer
    // into that step, so they are of use only until the history is cleared. A copy that is not a
    // SELVElement becomes a null pointer instead of being left out, which lets a test check both
    // the number and the class.
    std::vector<const SELVElement*> Recorded() const {
        std::vector<const SELVElement*> copies;
        const AtomicUndo& step = UndoManager::Instance()->BuildingStep();
        for (std::int32_t i = 0; i < step.Size(); ++i) {
            copies.push_back(dynamic_cast<const SELVElement*>(&step.CopyAt(i)));
        }
        return copies;
    }

    ScopedSymbolResources moduleSymbols{Symbols()};
    ModuleView modules;
    // Declared after the view because it is given the view's address: members are destroyed in
    // reverse order, so the registration ends before the view does.
    platform::ScopedReceiver<platform::ViewMessages> moduleReceiver{&modules};
};

// The type bitmap's width, which tells the bitmaps of the table above apart.
class IconProbe : public SELVElement {
public:
    // A width of 0 means that no type bitmap is loaded, since the table starts at 10.
    std::int32_t IconWidth() const { return GetIconBitmap().Width(); }
    std::int32_t SymbolWidth() const { return GetDisplayedBitmap().Width(); }
};

} // namespace

TEST_F(SELVElementTest, ANewModule) {
    SELVElement m;
    // The values that are not empty are the ones to watch: id, design row and design column start
    // at -1, and the design width starts at 4.
    const std::vector<std::wstring> expected = {L"0", L"0", L"-1", L"", L"", L"", L"", L"", L"",   L"",   L"",
                                                L"",  L"",  L"",   L"", L"", L"", L"", L"", L"-1", L"-1", L"4"};
    EXPECT_EQ(LineFields(m), expected);
    EXPECT_EQ(m.GetKindId(), CQuorvantelixDraw::kKindNone);
}

TEST_F(SELVElementTest, TheLineHoldsItsFieldsInOrderAndReadsBack) {
    SELVElement m;
    // Text after the line end shows where reading stops: right behind the last semicolon, with the
    // newline left for the caller.
    std::wstring line = kFullLine + L"rest";
    std::wstring_view rest = line;
    m.ReadLine(rest);
    EXPECT_EQ(rest, L"\nrest");
    const std::vector<std::wstring> expected = {
        L"100",     L"200",       L"13",   L"12_13_14_", L"Inputmodule", L"Paneel:3", L"Hal",         L"Niko",
        L"I4",      L"120",       L"KNX",  L"230V",      L"9_",          L"Bord:B2",  L"Deurcontact", L"5_",
        L"Bord:C4", L"Voeding 1", L"Kast", L"1",         L"2",           L"4"};
    EXPECT_EQ(LineFields(m), expected);
    EXPECT_EQ(m.GetKindId(), 656) << "the kind from the type name";
    // The line has no field for the end point, so reading leaves it at -1, -1.
    EXPECT_EQ(m.GetEnd(), (Point{-1, -1}));
    // The 40 by 50 symbol stands centred on the start point with its foot on it: x runs from 100 -
    // 20 to 100 + 20, y from 200 - 50 to 200.
    EXPECT_EQ(m.GetRegionBox(), (Rect{80, 150, 120, 200})) << "rebuilt for the kind";
    // Reading id 13 moves the counter for new elements past it, so a new element cannot get an id
    // that the line already uses.
    EXPECT_EQ(NextElementId(), 14);

    std::wstring written;
    m.WriteLine(written);
    EXPECT_EQ(written, kFullLine);
}

// Separates three things that depend on the input type: the value in memory, the text shown as
// supply and the field in the line. For -230V the stored supply is shown but not written; for 12V
// the view is asked; a voltage-free or empty type has no supply text.
TEST_F(SELVElementTest, TheInputSupplyIsStoredOnlyForA230VInput) {
    struct Case {
        const wchar_t* inputType;
        const wchar_t* written;
        const wchar_t* supplyText;
    } cases[] = {
        {L"230V", L"Bord:C4", L"Bord:C4"},
        {L"-230V", L"", L"Bord:C4"},
        {L"12V", L"", L"Bord:D7"},
        {L"Spanningsloos", L"", L""},
        {L"", L"", L""},
    };
    for (const auto& c : cases) {
        SELVElement m;
        std::wstring_view rest = kFullLine;
        m.ReadLine(rest);
        // Set after reading, so that each case starts with Bord:C4 in memory and only the input
        // type differs.
        m.SetInputType(c.inputType, false);
        EXPECT_EQ(m.GetInputSupply(), L"Bord:C4") << "kept in memory";
        EXPECT_EQ(m.GetSupplyText(), c.supplyText) << platform::ToUtf8(c.inputType);
        std::wstring written;
        m.WriteLine(written);
        std::vector<std::wstring> fields = platform::Split(written, L';');
        // Stops here when the line is too short, because the next check reads index 16.
        ASSERT_GT(fields.size(), 16u);
        EXPECT_EQ(fields[16], c.written) << platform::ToUtf8(c.inputType);

        // Copying follows the rule of the line and not the memory: a copy of a module with a 12V
        // input has an empty supply, although its source still holds Bord:C4.
        SELVElement copy(m);
        EXPECT_EQ(copy.GetInputSupply(), c.written) << platform::ToUtf8(c.inputType) << ": the assignment likewise";
    }
}

// Missing fields read as empty text or 0, and so do numbers that cannot be parsed. The design
// width shows the difference from a new module: it is 0 after a short line, not the initial 4. The
// text is used up in every case, so a caller's loop moves on.
TEST_F(SELVElementTest, ShortAndDamagedLines) {
    struct Case {
        const char* name;
        std::wstring line;
        Point start;
        std::wstring typeName;
        std::int32_t kind;
        std::int32_t width;
    } cases[] = {
        {"ends after the type name", L"5;6;7;7_;Dimmermodule;", {5, 6}, L"Dimmermodule", 672, 0},
        {"numbers that are no numbers", L"a;b;3;", {0, 0}, L"", CQuorvantelixDraw::kKindNone, 0},
        {"an unknown type keeps the kind",
         L"1;2;3;3_;Lichtmodule;",
         {1, 2},
         L"Lichtmodule",
         CQuorvantelixDraw::kKindNone,
         0},
        {"empty", L"", {0, 0}, L"", CQuorvantelixDraw::kKindNone, 0},
    };
    for (const auto& c : cases) {
        SELVElement m;
        std::wstring_view rest = c.line;
        m.ReadLine(rest);
        EXPECT_EQ(m.GetStart(), c.start) << c.name;
        EXPECT_EQ(m.GetTypeName(), c.typeName) << c.name;
        EXPECT_EQ(m.GetKindId(), c.kind) << c.name;
        EXPECT_EQ(m.GetDesignWidth(), c.width) << c.name;
        EXPECT_EQ(m.GetConnectedTo(), L"") << c.name;
        EXPECT_TRUE(rest.empty()) << c.name;
    }
}

TEST_F(SELVElementTest, KindsAndTypeBitmapsFollowTheTypeName) {
    struct Case {
        const wchar_t* typeName;
        std::int32_t kind;
        std::int32_t iconWidth;
    } cases[] = {
        {L"Rolluikmodule", 645, 10}, {L"Ventielsturing", 649, 11},
        {L"Dimmermodule", 672, 12},  {L"Relaismodule", 653, 13},
        {L"Inputmodule", 656, 14},   {L"DALIGateway", 659, 15},
        {L"Gateway", 662, 16},       {L"0-10V/1-10V Stuurmodule", 666, 17},
        {L"Server/PC", 669, 18},     {L"Algemeen Module", 811, 19},
    };
    for (const auto& c : cases) {
        IconProbe m;
        m.SetTypeName(c.typeName, false);
        // Setting the type name does not stand for setting the kind here; this call derives the
        // kind and the bitmaps are checked after it.
        m.UpdateKindFromTypeName(true);
        EXPECT_EQ(m.GetKindId(), c.kind) << platform::ToUtf8(c.typeName);
        EXPECT_EQ(m.IconWidth(), c.iconWidth) << platform::ToUtf8(c.typeName);
        EXPECT_EQ(m.SymbolWidth(), 40);
    }

    IconProbe other;
    other.SetTypeName(L"Relaismodule", false);
    other.UpdateKindFromTypeName(true);
    // Wrong case, a trailing space and an empty name all fail to match. The kind then stays at the
    // 653 set before the loop, so the symbol remains 40 wide, while the type bitmap goes by the
    // name and disappears on loading.
    for (const wchar_t* name : {L"relaismodule", L"Relaismodule ", L""}) {
        other.SetTypeName(name, false);
        other.UpdateKindFromTypeName(true);
        EXPECT_EQ(other.GetKindId(), 653) << "compared exactly: " << platform::ToUtf8(name);
        other.LoadSymbolBitmap();
        EXPECT_EQ(other.IconWidth(), 0) << "no type bitmap for another name";
        EXPECT_EQ(other.SymbolWidth(), 40);
    }
}

// The channel number is the place of the module's own id in the list, counted from 1. Id 14 in
// 12_13_14_ gives 3. An id that is not in the list also gives 1, as with id 13 in 113_, where a
// plain text search would have found a match.
TEST_F(SELVElementTest, ChannelNumbersCountOnlyWholeTokens) {
    struct Case {
        std::int32_t id;
        const wchar_t* list;
        const wchar_t* number;
    } cases[] = {
        {3, L"13_3_", L"2"},    {3, L"3_13_", L"1"},      {3, L"4_5_", L"1"}, {13, L"113_", L"1"},
        {13, L"113_13_", L"2"}, {14, L"12_13_14_", L"3"}, {3, L"", L"1"},     {1, L"11_21_1_", L"3"},
    };
    for (const auto& c : cases) {
        SELVElement m;
        m.SetId(c.id, false);
        m.SetChannelList(c.list, false);
        EXPECT_EQ(m.GetChannelNumber(), c.number) << c.id << " in " << platform::ToUtf8(c.list);
        EXPECT_EQ(m.GetModuleChannelNumber(), c.number);
    }

    // The count is the number of ids closed by an underscore, so an empty list has none.
    const std::pair<const wchar_t*, std::int32_t> counts[] = {{L"", 0}, {L"5_", 1}, {L"12_13_14_", 3}};
    for (auto [list, count] : counts) {
        SELVElement m;
        m.SetChannelList(list, false);
        EXPECT_EQ(m.GetChannelCount(), count);
        EXPECT_EQ(m.GetModuleChannelCount(), count);
    }

    SELVElement m;
    m.SetChannelList(L"113_3_", false);
    EXPECT_TRUE(m.HasChannelToken(L"113_"));
    EXPECT_TRUE(m.HasChannelToken(L"3_"));
    EXPECT_FALSE(m.HasChannelToken(L"13_")) << "never inside a longer id";
    EXPECT_FALSE(m.HasChannelToken(L"11_"));
}

TEST_F(SELVElementTest, TheSupplyOfALowVoltageInputComesFromTheView) {
    SELVElement m;
    m.SetId(13, false);
    m.SetCircuitName(L"Paneel:3", false);
    m.SetChannelList(L"12_13_", false);
    m.SetInputType(L"24V", false);
    EXPECT_EQ(m.GetSupplyText(), L"Bord:D7");
    // The question joins the circuit name and the channel number: id 13 is second in 12_13_, which
    // gives Paneel:3 : 2. This is checked before the next supply query, so one entry is expected.
    EXPECT_EQ(modules.asked, std::vector<std::wstring>{L"Paneel:3 : 2"});
    EXPECT_EQ(m.GetModuleSupplyText(), L"Bord:D7");
    EXPECT_EQ(m.GetModuleInputType(), L"24V");

    // Replaces the fixture's view until the end of the test, which leaves the query without anyone
    // to answer it.
    platform::ScopedReceiver<platform::ViewMessages> none{nullptr};
    EXPECT_EQ(m.GetSupplyText(), L"") << "no view, no supply";
}

TEST_F(SELVElementTest, SettersRecordTheModuleAndNotifyWhenAsked) {
    using Notifying = void (SELVElement::*)(const std::wstring&, bool);
    using Plain = void (SELVElement::*)(const std::wstring&);
    // Two lists because the setters differ in signature: these take a flag that decides whether
    // the view is told, the plain ones have none and stay silent.
    const Notifying notifying[] = {&SELVElement::SetInputType, &SELVElement::SetMaxCurrent,
                                   &SELVElement::SetChannelList, &SELVElement::SetExtraSupplyCircuit,
                                   &SELVElement::SetConnectedTo};
    const Plain plain[] = {&SELVElement::SetBusType, &SELVElement::SetExternalContact, &SELVElement::SetInputSupply};
    SELVElement m;
    for (Notifying setter : notifying) {
        // Starts each setter from an empty history; otherwise the copy left by the previous setter
        // would be counted as well.
        OnPage(m);
        (m.*setter)(L"x", false);
        ASSERT_EQ(Recorded().size(), 1u);
        EXPECT_NE(Recorded()[0], nullptr) << "a copy of the module's own class";
        EXPECT_TRUE(modules.changed.empty());
        (m.*setter)(L"y", true);
        EXPECT_EQ(Recorded().size(), 1u) << "one copy per step";
        EXPECT_EQ(modules.changed, std::vector<std::int32_t>{13});
    }
    for (Plain setter : plain) {
        OnPage(m);
        (m.*setter)(L"x");
        EXPECT_EQ(Recorded().size(), 1u);
        EXPECT_TRUE(modules.changed.empty());
    }
    OnPage(m);
    // The loop above left y as the maximum current. The recorded copy must still hold it, since
    // undo restores the state from before the setter.
    m.SetMaxCurrent(L"200", false);
    EXPECT_EQ(Recorded()[0]->GetMaxCurrent(), L"y") << "taken before the change";
}

TEST_F(SELVElementTest, CopiesTakeEveryFieldAndRecordNothing) {
    SELVElement source;
    std::wstring_view rest = kFullLine;
    source.ReadLine(rest);
    SELVElement target;
    // Another id, on a page and with an empty history, so that an assignment going through
    // recording or notifying setters would leave a trace. The id is copied as well: 21 becomes 13.
    OnPage(target, 21);
    target = source;
    EXPECT_EQ(LineFields(target), LineFields(source));
    EXPECT_EQ(target.GetKindId(), 656);
    EXPECT_TRUE(History().BuildingStep().IsEmpty());
    EXPECT_TRUE(modules.changed.empty());
    EXPECT_FALSE(UndoRecordingSuspended);

    const SELVElement copied(source);
    EXPECT_EQ(LineFields(copied), LineFields(source));
}

TEST_F(SELVElementTest, ANewModuleFromThePanelTool) {
    struct Case {
        std::int32_t kind;
        const wchar_t* typeName;
        const wchar_t* inputType;
        const wchar_t* bus;
    } cases[] = {
        {656, L"Inputmodule", L"Spanningsloos", L""},
        {659, L"DALIGateway", L"", L"DALI"},
        {653, L"Relaismodule", L"", L""},
        {811, L"Algemeen Module", L"", L""},
        {662, L"Gateway", L"", L""},
    };
    for (const auto& c : cases) {
        SELVElement m;
        // The point 10, 20 lies left of and above the page area, whose corner is 100, 50. The
        // module is moved in to 125, 90, which is 25 from the left edge and 40 from the top.
        m.InitModule(c.kind, L"Paneel:4", {100, 50, 900, 700}, {10, 20}, 2, nullptr);
        EXPECT_EQ(m.GetTypeName(), c.typeName);
        EXPECT_EQ(m.GetInputType(), c.inputType);
        EXPECT_EQ(m.GetBusType(), c.bus);
        EXPECT_EQ(m.GetKindId(), c.kind);
        EXPECT_EQ(m.GetCircuitName(), L"Paneel:4");
        EXPECT_EQ(m.GetPageIndex(), 2);
        EXPECT_EQ(m.GetStart(), (Point{125, 90})) << "inside the page area";
    }

    // A favourite handed in is copied over the kind's own defaults.
    SELVElement favourite;
    favourite.SetTypeName(L"Inputmodule", false);
    favourite.SetInputType(L"230V", false);
    favourite.SetManufacturer(L"Niko", false);
    SELVElement fromFavourite;
    // The favourite supplies its input type and manufacturer in place of the defaults for 656,
    // while circuit name and page still come from the call.
    fromFavourite.InitModule(656, L"Paneel:4", {100, 50, 900, 700}, {10, 20}, 2, &favourite);
    EXPECT_EQ(fromFavourite.GetInputType(), L"230V");
    EXPECT_EQ(fromFavourite.GetManufacturer(), L"Niko");
    EXPECT_EQ(fromFavourite.GetKindId(), 656);
    EXPECT_EQ(fromFavourite.GetCircuitName(), L"Paneel:4");
    EXPECT_EQ(fromFavourite.GetPageIndex(), 2);
    EXPECT_EQ(SELVElement::ModuleTypeName(656), L"Inputmodule");
    EXPECT_EQ(SELVElement::ModuleTypeName(648), L"") << "a kind that is no module";

    SELVElement unknown;
    unknown.InitModule(648, L"Paneel:5", {0, 0, 800, 600}, {300, 300}, 0, nullptr);
    EXPECT_EQ(unknown.GetTypeName(), L"") << "a kind that is no module sets no type name";
    EXPECT_EQ(unknown.GetKindId(), CQuorvantelixDraw::kKindNone);
}

TEST_F(SELVElementTest, TheModuleKindsOfTheLegend) {
    Config::Instance()->SetLanguage(L"EN");
    // Each list starts with one entry to show that the function appends. The three lists run in
    // parallel: the same index gives kind, name and bitmap of one module.
    std::vector<std::int32_t> kinds{1};
    std::vector<std::wstring> names{L"kept"};
    std::vector<std::int32_t> bitmaps{2};
    ListSELVModuleKinds(kinds, names, bitmaps);
    EXPECT_EQ(kinds, (std::vector<std::int32_t>{1, 653, 672, 666, 645, 649}));
    EXPECT_EQ(names, (std::vector<std::wstring>{L"kept", L"Relay Module", L"Dimmer Module", L"0-10V/1-10V Actuator",
                                                L"Shutter Actuator", L"Valve control"}));
    EXPECT_EQ(bitmaps, (std::vector<std::int32_t>{2, 675, 797, 679, 673, 674}));
}

TEST_F(SELVElementTest, TheSeriesChainsSeeRealChannels) {
    SELVElement m;
    m.SetId(6, false);
    m.SetCircuitName(L"P:3", false);
    m.SetChannelList(L"5_6_", false);
    m.SetKindId(653, false, false);
    // The text P:3#2 has five characters of 6 units each. With the list 6_ below it becomes P:3#1,
    // which is just as wide.
    EXPECT_EQ(m.GetCircuitTextWidth(dc), 5 * 6) << "the designation with its channel: P:3#2";
    m.SetChannelList(L"6_", false);
    EXPECT_EQ(m.GetCircuitTextWidth(dc), 5 * 6) << "a channel is always named in a chain";

    // A voltage-free input's contacts stand back to back, a 24 V input's in columns.
    TestSymbol first;
    TestSymbol second;
    TestSymbol end;
    TestSymbol::Make(first, 476, 10);
    TestSymbol::Make(second, 476, 11);
    TestSymbol::Make(end, 476, 99);
    // Links the chain: the first symbol names 11_ and the second 99_, the numbers given to the
    // symbols that follow them.
    first.SetSwitchedBy(L"11_", false);
    second.SetSwitchedBy(L"99_", false);
    m.SetKindId(656, false, false);
    m.SetConnectionChain({&m, &first, &second, &end});
    m.SetInputType(L"Spanningsloos", false);
    Point pen{0, 100};
    Rect bounds{0, 100, 0, 100};
    m.DrawModuleChannelChain(pen, bounds, dc);
    ASSERT_EQ(first.calls.size(), 1u);
    ASSERT_EQ(second.calls.size(), 1u);
    // The second symbol starts 21 units after the first. The 24 V case below uses the same
    // distance as the bound it has to exceed.
    EXPECT_EQ(second.calls[0].at.x, first.calls[0].at.x + 12 + 10 - 1);
    EXPECT_EQ(end.calls.size(), 1u) << "up to the chain's end";

    // The recorded calls would otherwise pile up, and index 0 would still be the drawing of the
    // voltage-free case.
    first.calls.clear();
    second.calls.clear();
    end.calls.clear();
    m.SetInputType(L"24V", false);
    pen = {0, 100};
    m.DrawModuleChannelChain(pen, bounds, dc);
    EXPECT_TRUE(end.calls.empty()) << "the supply at the chain's end is left out";
    ASSERT_EQ(second.calls.size(), 1u);
    EXPECT_GT(second.calls[0].at.x, first.calls[0].at.x + 12 + 10 - 1) << "in columns";
}
