/*
 * Checks the attribute page of a protection device: which rows a kind of device gets, what they
 * offer, when they are locked and how they are translated. A test sets up the fixture's device,
 * scripts the view's answers, and calls Show(), which builds the page and hands back its group for
 * inspection. The release and phase lists come from static functions of AttributeView, so these
 * are also checked without a page. Device, scripted answers and language carry over from one
 * Show() to the next within a test, so a case has to set whatever it depends on.
 */
#include "attributes/AttributeView.h"

#include "PagesTestSupport.h"
#include "common/LanguageStrings.h"
#include "model/Accessory.h"
#include "model/CProtectObject.h"
#include "model/Machine.h"
#include "project/ComponentNames.h"
#include "settings/Config.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

namespace {

using attributes::GridProperty;
using page_test::Options;
using switch_test::Captions;
using switch_test::Find;
using Strings = std::vector<std::wstring>;

// The rows that kinds 430, 431 and 432 have in common, placed after their own rows. Kind 706 does
// not use this list. Captions are compared in order, so the sequence here counts as well as the
// content.
const Strings kTail = {L"Stroomopwaarts Element",
                       L"Via Aftakdoos",
                       L"Railklem",
                       L"Installatiedatum",
                       L"Label",
                       L"Transfo",
                       L"kWh Teller",
                       L"Aangesloten Kabel Stroomafwaarts",
                       L"Geschakeld Door"};

// Takes its argument by value, so the tail is appended to a private copy that is then returned.
Strings WithTail(Strings head) {
    head.insert(head.end(), kTail.begin(), kTail.end());
    return head;
}

class ProtectionPage : public page_test::PageTest {
protected:
    void SetUp() override {
        Config::Instance()->SetLanguage(L"NL");
        // Tests that do not call Prepare themselves work on this fuse, kind 431 named B1:Q5.
        Prepare(device, 431, L"Smeltzekering", L"B1:Q5");
    }

    // Static and with the device as a parameter, so that a second device, such as an upstream one,
    // can be set up the same way. It calls three setters and clears nothing else: currents, dates
    // or a connection chain set earlier are not reset here.
    static void Prepare(CProtectObject& d, std::int32_t kind, const std::wstring& type, const std::wstring& name) {
        d.SetKindId(kind, false, false);
        d.SetTypeName(type, false);
        d.SetCircuitName(name, false);
    }
    // Builds the page anew from the current state of the device. A change made through a setter is
    // seen after another call, and rows found earlier should then be looked up again.
    const GridProperty& Show() {
        return ShowGroup([&] { pane.ShowProtectionAttributes(device); });
    }

    CProtectObject device;
};

TEST_F(ProtectionPage, RowsPerKind) {
    struct Case {
        std::int32_t kind;
        std::wstring type, group;
        Strings captions;
        Strings ratedCurrent;
    };
    // Shared by the fuse and the automatic switch. The residual current device has its own shorter
    // list, which goes from the empty choice straight to 32 and ends at 80.
    const Strings fuseCurrents = {L"", L"6", L"10", L"15", L"16", L"20", L"25", L"32", L"40", L"50", L"63"};
    const Case cases[] = {
        {430,
         L"Verliesstroomschakelaar",
         L"Verliesstroomschakelaar",
         WithTail({L"Naam", L"Aantal Polen", L"Nominale Stroom", L"Nominale Foutstroom", L"Type", L"Kortsluitstroom"}),
         {L"", L"32", L"40", L"50", L"63", L"80"}},
        {431, L"Smeltzekering", L"Smeltzekering",
         WithTail({L"Naam", L"Aantal Polen", L"Fase", L"Nominale Stroom", L"Uitschakelcurve", L"Kortsluitstroom"}),
         fuseCurrents},
        {432, L"Automatische Schakelaar", L"Automatische Schakelaar",
         WithTail({L"Naam", L"Aantal Polen", L"Fase", L"Nominale Stroom", L"Nominale Foutstroom", L"Uitschakelcurve",
                   L"Kortsluitstroom", L"Uitklinkmechanisme"}),
         fuseCurrents},
        {706,
         L"Overspanningsbeveiliging",
         L"Overspanningsbeveiliging",
         {L"Nominale Ontladingsstootstroom", L"Stroomopwaarts Element", L"Label"},
         {L"<no row>"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Prepare(device, c.kind, c.type, L"B1:Q5");
        // Set on the shared device in every pass, so the kinds that do have this group are
        // compared while it is in use.
        device.SetSwitchedBy(L"S1", false); // a surge protection still gets no switched-by rows
        const GridProperty& page = Show();
        EXPECT_EQ(page.caption, c.group);
        EXPECT_EQ(Captions(page), c.captions);
        // Surge protection has no such row, so Find yields null and Options turns that into the
        // "<no row>" marker. The marker keeps a missing row distinct from a row with an empty
        // list.
        EXPECT_EQ(Options(Find(page, L"Nominale Stroom")), c.ratedCurrent);
        for (const auto& row : page.subItems) {
            // Groups are left out because they hold nested rows. The other rows must either offer
            // no list or start it with an empty choice, so that a value can be cleared again.
            if (!row->isGroup) {
                EXPECT_EQ(row->options.empty() || row->options.front().empty(), true)
                    << testing::PrintToString(row->caption);
            }
        }
    }
    // Reads the page left behind by the last pass of the loop, so the surge protection case has to
    // stay last in the table.
    const GridProperty& surge = *pane.Grid().GetProperty(0);
    EXPECT_EQ(surge.subItems[0]->options, (Strings{L"", L"1,5", L"5", L"20", L"25", L"50"}));
    EXPECT_EQ(surge.subItems[0]->validChars, L"0123456789.,");
}

TEST_F(ProtectionPage, NameRows) {
    Prepare(device, 430, L"Verliesstroomschakelaar", L"B1:diffA");
    const GridProperty* name = Find(Show(), L"Naam");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->value, L"diffA");
    // Mask and template line up position by position, 11 characters each: four blanks cover the
    // fixed "diff", and seven c's cover the seven underscores that can be typed over.
    EXPECT_EQ(name->editMask, L"    ccccccc");
    EXPECT_EQ(name->editTemplate, L"diff_______");
    EXPECT_TRUE(name->options.empty());

    // A fuse chooses among the other devices of its box, named without the box reference.
    Prepare(device, 431, L"Smeltzekering", L"B1:Q5");
    // Scripts the answer to question 18 with argument 2. The names come back unsorted and with
    // their box; the list drops "B1:" and sorts them, so "Q2 (keuken)" precedes "Q2a" because a
    // blank sorts before a letter.
    view.Script(L"18", 2, L"B1:Q7;B1:Q2 (keuken);B1:Q2a;");
    name = Find(Show(), L"Naam");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->value, L"Q5");
    EXPECT_EQ(name->options, (Strings{L"", L"Q2 (keuken)", L"Q2a", L"Q7"}));
    EXPECT_FALSE(name->openList);
    EXPECT_TRUE(name->editTemplate.empty());

    // A reply without a ":" is kept whole.
    view.Script(L"18", 2, L"Q7;Q2;");
    EXPECT_EQ(Find(Show(), L"Naam")->options, (Strings{L"", L"Q2", L"Q7"}));
}

TEST_F(ProtectionPage, BreakerResidualCurrentAndReleaseLockEachOther) {
    Prepare(device, 432, L"Automatische Schakelaar", L"B1:Q5");
    struct Case {
        std::wstring residual, release;
        bool residualEnabled, releaseEnabled;
    };
    // A row is open exactly when the other field is empty, whatever it holds itself. A residual
    // current of "30" locks the release row, and a release of "M1" locks the residual current row.
    // With both filled, both are locked.
    const Case cases[] = {
        {L"", L"", true, true},
        {L"30", L"", true, false},
        {L"", L"M1", false, true},
        {L"30", L"M1", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.residual + L"/" + c.release));
        // Both fields are written in each pass, since the device still holds the values of the
        // previous case.
        device.SetResidualCurrent(c.residual);
        device.SetReleaseMechanism(c.release);
        const GridProperty& page = Show();
        EXPECT_EQ(Find(page, L"Nominale Foutstroom")->enabled, c.residualEnabled);
        EXPECT_EQ(Find(page, L"Uitklinkmechanisme")->enabled, c.releaseEnabled);
        EXPECT_FALSE(Find(page, L"Uitklinkmechanisme")->openList);
    }
}

TEST_F(ProtectionPage, ReleaseMechanismOptionsByPoles) {
    // The pole count gives the highest number, and the plain entries come before those with "+O":
    // "2P" gives M1 and M2, then M1+O and M2+O. "3P+N" counts as four poles. Without poles the
    // entries carry no number, and the unknown "5P" gets an empty list.
    const std::pair<std::wstring, Strings> cases[] = {
        {L"", {L"M", L"M+O"}},
        {L"1P", {L"M1", L"M1+O"}},
        {L"2P", {L"M1", L"M2", L"M1+O", L"M2+O"}},
        {L"3P", {L"M1", L"M2", L"M3", L"M1+O", L"M2+O", L"M3+O"}},
        {L"3P+N", {L"M1", L"M2", L"M3", L"M4", L"M1+O", L"M2+O", L"M3+O", L"M4+O"}},
        {L"4P", {L"M1", L"M2", L"M3", L"M4", L"M1+O", L"M2+O", L"M3+O", L"M4+O"}},
        {L"5P", {}},
    };
    for (const auto& [poles, options] : cases) {
        EXPECT_EQ(AttributeView::ReleaseMechanismOptions(poles), options) << testing::PrintToString(poles);
    }
}

TEST_F(ProtectionPage, PhaseOptionsByPolesAndConnectionType) {
    const Strings threeLines = {L"L1-L2-L3", L"L1-L3-L2", L"L2-L3-L1", L"L2-L1-L3", L"L3-L1-L2", L"L3-L2-L1"};
    // The 6 orders of three lines are followed by 12 with N: the 6 ordered pairs of lines, with N
    // in front and then with N behind. That makes 18 entries, and N does not appear in the middle.
    Strings threeWithN = threeLines;
    threeWithN.insert(threeWithN.end(), {L"N-L1-L2", L"N-L2-L1", L"N-L1-L3", L"N-L3-L1", L"N-L2-L3", L"N-L3-L2",
                                         L"L1-L2-N", L"L2-L1-N", L"L1-L3-N", L"L3-L1-N", L"L2-L3-N", L"L3-L2-N"});
    const Strings twoLines = {L"L1-L2", L"L3-L1", L"L2-L3", L"L1-L3", L"L2-L1", L"L3-L2"};
    // Here the 6 entries with N come first and the line pairs after them, the reverse of the
    // three-pole list. The comparison is ordered, so this difference is part of what is checked.
    Strings twoWithN = {L"N-L1", L"N-L2", L"N-L3", L"L1-N", L"L2-N", L"L3-N"};
    twoWithN.insert(twoWithN.end(), twoLines.begin(), twoLines.end());
    // N is at the front or at the back of the 6 orders of three lines, which gives 12 entries.
    const Strings four = {L"N-L1-L2-L3", L"N-L1-L3-L2", L"N-L2-L1-L3", L"N-L2-L3-L1", L"N-L3-L1-L2", L"N-L3-L2-L1",
                          L"L1-L2-L3-N", L"L1-L3-L2-N", L"L2-L1-L3-N", L"L2-L3-L1-N", L"L3-L1-L2-N", L"L3-L2-L1-N"};
    struct Case {
        std::wstring poles, type;
        Strings options;
    };
    // The connection type decides which conductors there are, and the poles how many are combined.
    // For "3P" on "2x230V+N" that is two lines in 2 orders with N at either end, 4 entries. Where
    // the type has too few conductors, as for "3P" on "230V" or "4P" on "3x230V", the list is
    // empty.
    const Case cases[] = {
        {L"1P", L"", {}},
        {L"1P", L"230V", {L"L1", L"N"}},
        {L"1P", L"2x230V", {L"L1", L"L2"}},
        {L"1P", L"2x230V+N", {L"L1", L"L2", L"N"}},
        {L"1P", L"3x230V", {L"L1", L"L2", L"L3"}},
        {L"1P", L"3x400V+N", {L"L1", L"L2", L"L3", L"N"}},
        {L"2P", L"3x400V+N", twoWithN},
        {L"2P", L"3x230V", twoLines},
        {L"2P", L"3x400V", twoLines}, // holds "3x": the text need not match whole
        {L"2P", L"2x230V+N", {L"N-L1", L"N-L2", L"L1-N", L"L2-N"}},
        {L"2P", L"2x230V", {L"L1-L2", L"L2-L1"}},
        {L"2P", L"230V", {L"N-L1", L"L1-N"}},
        {L"3P", L"3x400V+N", threeWithN},
        {L"3P", L"3x230V", threeLines},
        {L"3P", L"2x230V+N", {L"N-L1-L2", L"N-L2-L1", L"L1-L2-N", L"L2-L1-N"}},
        {L"3P", L"230V", {}},
        {L"3P+N", L"3x400V+N", four},
        {L"4P", L"3x400V+N", four},
        {L"4P", L"3x230V", {}},
        {L"", L"3x400V+N", {}},
        {L"1P ", L"230V", {}}, // poles compared whole
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AttributeView::PhaseOptions(c.poles, c.type), c.options)
            << testing::PrintToString(c.poles + L" / " + c.type);
    }
    // With no project open the connection type is empty: only the empty option.
    device.SetPoles(L"1P");
    EXPECT_EQ(Find(Show(), L"Fase")->options, Strings{L""});
}

TEST_F(ProtectionPage, UpstreamElementAndInstallationDate) {
    CProtectObject upstream;
    Prepare(upstream, 432, L"Automatische Schakelaar", L"B1:Q1");
    Accessory cabinet;
    cabinet.SetKindId(524, false, false);
    // These two assertions guard what the table relies on: the cabinet counts as an accessory, and
    // the appliance as neither accessory nor protection. Otherwise the cases would test a
    // different situation than they describe.
    ASSERT_TRUE(cabinet.IsAccessoryKind());
    Machine appliance;
    ASSERT_FALSE(appliance.IsAccessoryKind() || appliance.IsProtectionKind());
    const std::wstring old = L"Oude Installatie - Pre 1/10/1981";
    const std::wstring shownUpstream = FormatCircuitNamesForDisplay(L"B1:Q1");
    struct Case {
        const char* what;
        // Starts with the device itself, followed by the element that feeds it. These are plain
        // pointers to objects declared above the table, which must stay alive while the loop runs.
        std::vector<CSituatieschemaObject*> chain;
        std::wstring ownDate, upstreamDate, label;
        std::wstring value;
        bool dateEnabled;
        Strings labelQuestions;
    };
    // The date row is locked for a dated device that stands alone, but stays open for the same
    // date behind the meter cabinet. Behind another device it is the upstream date that counts: it
    // locks the row although the device's own date is empty. An element that is neither accessory
    // nor protection also shows as the meter cabinet, with the date locked.
    const Case cases[] = {
        {"the device alone", {&device}, L"", L"", L"", L"", true, {}},
        {"the device alone, dated", {&device}, old, L"", L"", L"", false, {}},
        {"no chain at all", {}, L"", L"", L"", L"", true, {}},
        {"fed from the meter cabinet", {&device, &cabinet}, old, L"", L"", L"Tellerkast", true, {}},
        {"fed by an undated device", {&device, &upstream}, L"", L"", L"", shownUpstream, true, {L"49/1 B1:Q1"}},
        {"fed by a labelled, dated device",
         {&device, &upstream},
         L"",
         old,
         L"hoofd",
         shownUpstream + L" (hoofd)",
         false,
         {L"49/1 B1:Q1"}},
        {"ending at another element", {&device, &appliance}, L"", L"", L"", L"Tellerkast", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        device.SetConnectionChain(c.chain);
        // Dates and label are set in each pass, because both devices and the view are shared by
        // the cases.
        device.SetInstallationDate(c.ownDate);
        upstream.SetInstallationDate(c.upstreamDate);
        view.Script(L"49", 1, c.label);
        const GridProperty& page = Show();
        const GridProperty* row = Find(page, L"Stroomopwaarts Element");
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->value, c.value);
        EXPECT_FALSE(row->openList);
        // The label is asked for just when a protection device feeds this one, and a non-empty
        // answer is added to the name in parentheses. The expected lists cover a single pass, so
        // questions from earlier passes must not remain in the log.
        EXPECT_EQ(view.AskedOf({L"49"}), c.labelQuestions);
        const GridProperty* date = Find(page, L"Installatiedatum");
        EXPECT_EQ(date->enabled, c.dateEnabled);
        EXPECT_EQ(date->options, (Strings{L"", old}));
        // The value is the device's own date, even when an upstream date has locked the row.
        EXPECT_EQ(date->value, c.ownDate);
    }
}

TEST_F(ProtectionPage, UpstreamCandidates) {
    view.Script(L"18", 0, L"B1:Q5;B1:Q9;B2:Q1;HB:Q1;");
    // Names the devices fed by this one. Of the four candidates, B1:Q5 is the device itself and
    // B2:Q1 is downstream, so two remain behind the empty choice and the meter cabinet.
    view.downstream = {L"B2:Q1"};
    const GridProperty* row = Find(Show(), L"Stroomopwaarts Element");
    // Neither the device itself nor a device it feeds.
    EXPECT_EQ(row->options, (Strings{L"", L"Tellerkast", L"B1:Q9", L"HB:Q1"}));
    // The first question comes from the name row, which is built earlier. The candidates from 18/0
    // are then passed on as the incoming text of 6e, so the downstream question depends on the
    // answer before it.
    EXPECT_EQ(view.AskedOf({L"18", L"6e"}), (Strings{L"18/2 ", L"18/0 ", L"6e/0 B1:Q5;B1:Q9;B2:Q1;HB:Q1;"}));

    // A surge protection lists the devices of its own box, with no meter cabinet.
    Prepare(device, 706, L"Overspanningsbeveiliging", L"B1:Q5");
    Accessory cabinet;
    cabinet.SetKindId(524, false, false);
    device.SetConnectionChain({&device, &cabinet});
    view.Script(L"18", 1, L"B1:Q3;");
    row = Find(Show(), L"Stroomopwaarts Element");
    EXPECT_EQ(row->options, (Strings{L"", L"B1:Q3"}));
    EXPECT_EQ(row->value, L"Tellerkast");
    // Surge protection takes another path: it asks for the label even behind the cabinet, uses
    // argument 1 for its candidates, and asks no downstream question. The cabinet is thus shown as
    // the value without being among the options.
    EXPECT_EQ(view.AskedOf({L"18", L"6e", L"49"}), (Strings{L"49/1 Tellerkast", L"18/1 "}));
}

TEST_F(ProtectionPage, TranslatedRows) {
    Prepare(device, 432, L"Automatische Schakelaar", L"B1:Q5");
    Accessory cabinet;
    cabinet.SetKindId(524, false, false);
    device.SetConnectionChain({&device, &cabinet});
    device.SetInstallationDate(L"Oude Installatie - Pre 1/10/1981");
    struct Case {
        std::wstring language, group, upstream, period;
    };
    const Case cases[] = {
        {L"NL", L"Automatische Schakelaar", L"Tellerkast", L"Oude Installatie - Pre 1/10/1981"},
        {L"FR", L"Disjoncteur Automatique", L"Coffret de Comptage", L"Ancienne Installation - Pre 1/10/1981"},
        {L"EN", L"Automatic Switch", L"Circuit Breaker Box", L"Old Installation - Pre 1/10/1981"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.language));
        Config::Instance()->SetLanguage(c.language);
        const GridProperty& page = Show();
        EXPECT_EQ(page.caption, c.group);
        // Rows are found through string numbers here, because their captions change with the
        // language. The lookup uses the language set at the top of the loop.
        const GridProperty* up = Find(page, LoadLanguageString(5096));
        ASSERT_NE(up, nullptr);
        EXPECT_EQ(up->value, c.upstream);
        // Index 0 is the empty choice, so the meter cabinet is the second entry.
        EXPECT_EQ(up->options[1], c.upstream);
        ASSERT_NE(Find(page, LoadLanguageString(6392)), nullptr);
        // The stored Dutch period is shown in the interface language, and offered so.
        const std::wstring& period = c.period;
        EXPECT_EQ(Find(page, LoadLanguageString(6392))->value, period);
        EXPECT_EQ(Find(page, LoadLanguageString(6392))->options, (Strings{L"", period}));
    }
}

TEST_F(ProtectionPage, DownstreamCable) {
    // Stored in Dutch and left unchanged through all three languages, so the differences below
    // come from the translation at display time.
    device.SetEarthCoreInSheath(L"Ja");
    device.SetMountingMethod(L"Luchtleiding");
    device.SetCoreCount(L"3");
    device.SetWireSection(L"2,5");
    struct Case {
        std::wstring language, group, earth, mounting;
        Strings mountingOptions;
    };
    const Case cases[] = {
        {L"NL",
         L"Aangesloten Kabel Stroomafwaarts",
         L"Ja",
         L"Luchtleiding",
         {L"", L"In Buis In Muur", L"In Buis Op Muur", L"In Muur", L"Op Muur", L"In Buis Onder Grond", L"Onder Grond",
          L"Luchtleiding"}},
        {L"FR",
         L"Câble Connecté en Aval",
         L"Oui",
         L"Aérienne",
         {L"", L"Dans le Tube dans le Mur", L"Dans le Tube sur le Mur", L"Dans le Mur", L"Sur le Mur",
          L"Dans le Tube Souterraine", L"Souterraine", L"Aérienne"}},
        {L"EN",
         L"Connected Cable Downstream",
         L"Yes",
         L"Air Line",
         {L"", L"In Tube In Wall", L"In Tube On Wall", L"In Wall", L"On Wall", L"In Tube Underground", L"Underground",
          L"Air Line"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.language));
        Config::Instance()->SetLanguage(c.language);
        const GridProperty* cable = Find(Show(), c.group);
        ASSERT_NE(cable, nullptr);
        // Stops the test before the fixed indexes below could run past the end. Rows 4 and 7 are
        // the earth core and the mounting method; the Dutch caption list further down pins that
        // order.
        ASSERT_EQ(cable->subItems.size(), 9u);
        EXPECT_EQ(cable->subItems[4]->value, c.earth);
        EXPECT_EQ(cable->subItems[4]->options, (Strings{L"", c.earth}));
        EXPECT_EQ(cable->subItems[7]->value, c.mounting);
        EXPECT_EQ(cable->subItems[7]->options, c.mountingOptions);
        EXPECT_FALSE(cable->subItems[7]->openList);
    }
    // The lookups from here on use Dutch captions, so the language has to be put back after the
    // English pass.
    Config::Instance()->SetLanguage(L"NL");
    const GridProperty& page = Show();
    const GridProperty& cable = *Find(page, L"Aangesloten Kabel Stroomafwaarts");
    EXPECT_EQ(Captions(cable),
              (Strings{L"Type Kabel", L"Klasse", L"Aantal Aders", L"Draadsectie", L"Aardingsader in Mantel",
                       L"Aantal Hulpgeleiders", L"Draadsectie Hulpgeleiders", L"Aard van Montage", L"Afstand"}));
    EXPECT_EQ(Find(cable, L"Aantal Aders")->value, L"3");
    EXPECT_EQ(Find(cable, L"Draadsectie")->value, L"2,5");
    EXPECT_EQ(Find(cable, L"Draadsectie")->options, (Strings{L"", L"1", L"1,5", L"2,5", L"4", L"6", L"10", L"16"}));
    EXPECT_EQ(Find(cable, L"Type Kabel")->options.size(), 10u);
    // The two wire sections accept a point as well as a comma, although the stored value and the
    // list use the comma. The core counts and the distance below take digits alone.
    for (const wchar_t* decimal : {L"Draadsectie", L"Draadsectie Hulpgeleiders"}) {
        EXPECT_TRUE(Find(cable, decimal)->AllowsText(L"2.5"));
        EXPECT_TRUE(Find(cable, decimal)->AllowsText(L"2,5"));
    }
    for (const wchar_t* digits : {L"Aantal Aders", L"Aantal Hulpgeleiders", L"Afstand"}) {
        EXPECT_TRUE(Find(cable, digits)->AllowsText(L"12"));
        EXPECT_FALSE(Find(cable, digits)->AllowsText(L"1a")) << testing::PrintToString(std::wstring(digits));
    }
    EXPECT_TRUE(Find(cable, L"Afstand")->options.empty());

    // Any stored earth-core value other than "Ja" shows an empty row; nothing switches the device.
    device.SetEarthCoreInSheath(L"Nee");
    const GridProperty& again = Show();
    EXPECT_EQ(Find(*Find(again, L"Aangesloten Kabel Stroomafwaarts"), L"Aardingsader in Mantel")->value, L"");
    // The group itself stays on the page when empty; setting a switching element fills it with
    // rows on the next Show().
    EXPECT_TRUE(Find(again, L"Geschakeld Door")->subItems.empty());
    device.SetSwitchedBy(L"S1", false);
    EXPECT_FALSE(Find(Show(), L"Geschakeld Door")->subItems.empty());
}

} // namespace
