// The favourite records of config.cfg: the five parsers with the splitting
// rule, the writers, and the favourites a section's records read as.
#include "favourites/FavoriteRecords.h"

#include "platform/Text.h"
#include "settings/ConfigFixtures.h"

#include <gtest/gtest.h>
#include <iterator>

namespace {

// The lines of a file holding only the given section.
std::vector<std::wstring> FileWith(const std::wstring& title, const std::vector<std::wstring>& records) {
    // The fifteen empty lines take the place of the settings lines at the head of the file, so the
    // title stands at index 15, followed by its underline and the records.
    std::vector<std::wstring> lines(15);
    lines.push_back(title);
    lines.emplace_back(title.size(), L'=');
    lines.insert(lines.end(), records.begin(), records.end());
    return lines;
}

} // namespace

// The view is moved forward past each field taken: "a;;b" gives "a", then an empty field, and
// leaves "b". An empty result can therefore mean an empty field or no ";" left; the unchanged rest
// tells the two apart.
TEST(FavoriteRecords, TheSplittingRuleLeavesTheRestWhenNoSemicolonIsLeft) {
    std::wstring_view rest = L"a;;b";
    EXPECT_EQ(TakeRecordField(rest), L"a");
    EXPECT_EQ(TakeRecordField(rest), L"");
    EXPECT_EQ(rest, L"b");
    EXPECT_EQ(TakeRecordField(rest), L"") << "a last field without its ';' is not taken";
    EXPECT_EQ(rest, L"b");
}

// The attributes are set in the order of the record's fields, except for the PV string, so a field
// written in the wrong place shows up in the comparison. Each field, the last one too, ends with a
// ";".
TEST(FavoriteRecords, EveryWriterPutsTheAttributesInTheirFields) {
    CProtectObject device;
    device.SetTypeName(L"Naam", false);
    device.SetPoles(L"2P");
    device.SetRatedCurrent(L"16");
    device.SetCableType(L"XVB");
    // The decimal comma is plain text within a field, since only ";" separates fields.
    device.SetWireSection(L"2,5");
    device.SetCoreCount(L"3");
    device.SetEarthCoreInSheath(L"Ja");
    device.SetMountingMethod(L"In Muur");
    device.SetKaRating(L"6");
    device.SetTrippingCurve(L"B");
    device.SetResidualCurrent(L"30");
    device.SetCableClass(L"Cca");
    device.SetReleaseMechanism(L"Stroom");
    device.SetDeviceType(L"A");
    device.SetAuxConductorCount(L"2");
    device.SetAuxConductorSection(L"1,5");
    // A label is set on purpose: it belongs to one placed device and must not turn up in the
    // favourite.
    device.SetLabel(L"not in the record", false);
    EXPECT_EQ(ProtectionFavoriteRecord(device), L"Naam;2P;16;XVB;2,5;3;Ja;In Muur;6;B;30;Cca;Stroom;A;2;1,5;");

    SELVElement module;
    // The first field of a module's record is the external contact, not the type name, which comes
    // second.
    module.SetExternalContact(L"Relais");
    module.SetTypeName(L"Relaismodule", false);
    module.SetManufacturer(L"Niko", false);
    module.SetModel(L"550", false);
    module.SetMaxCurrent(L"20", false);
    module.SetChannelList(L"___", false);
    module.SetInputType(L"230V", false);
    module.SetBusType(L"KNX");
    EXPECT_EQ(SelvFavoriteRecord(module), L"Relais;Relaismodule;Niko;550;20;___;230V;KNX;");

    Omvormer inverter;
    inverter.SetTypeName(L"SMA", false);
    inverter.SetInverterType(L"Gelijkrichter/Omvormer", false);
    inverter.SetEarthed(false);
    inverter.SetEarthingCableType(L"VOB");
    inverter.SetEarthingSection(L"6");
    inverter.SetPeakPower(L"5");
    inverter.SetManufacturer(L"SMA", false);
    inverter.SetModel(L"SB5", false);
    // The inverter gets a string so that the comparison would catch a writer that adds strings
    // after the eighth field.
    inverter.AddString(PvStringRecord{});
    EXPECT_EQ(InverterFavoriteRecord(inverter), L"SMA;Gelijkrichter/Omvormer;false;VOB;6;5;SMA;SB5;")
        << "no strings in the record";
    inverter.SetEarthed(true);
    EXPECT_EQ(InverterFavoriteRecord(inverter), L"SMA;Gelijkrichter/Omvormer;true;VOB;6;5;SMA;SB5;");

    // The members stand in another order than the record's fields. "Zuid" is the eighth member but
    // the first field, and "6" is the fourth member but the last field. The "12" and "14" are the
    // distance and the panel count, which are left out.
    PvStringRecord pv{L"12", L"Jinko", L"Neo", L"6", L"Solar", L"14", L"400", L"Zuid", L"Ja", L"4", L"VOB"};
    EXPECT_EQ(PvStringFavoriteRecord(pv), L"Zuid;400;Ja;VOB;4;Jinko;Neo;Solar;6;")
        << "neither the distance nor the number of panels";

    // A battery favourite uses an Alarm object and has six fields, from the type name to the wire
    // section.
    Alarm battery;
    battery.SetTypeName(L"BYD", false);
    battery.SetBatteryPower(L"10");
    battery.SetManufacturer(L"BYD", false);
    battery.SetModel(L"HVS", false);
    battery.SetCableType(L"XVB");
    battery.SetWireSection(L"6");
    EXPECT_EQ(BatteryFavoriteRecord(battery), L"BYD;10;BYD;HVS;XVB;6;");
}

// Each line is parsed and written back, so one comparison covers all sixteen fields. Shorter lines
// are filled up with empty fields, and the written record has sixteen separators whatever the line
// held.
TEST(FavoriteRecords, ProtectionDevicesOfFourteenOrSixteenFieldsAndDamagedOnes) {
    struct Case {
        const char* name;
        std::wstring line;
        std::wstring read; // as written back
    };
    // In the last case the extra "x" takes the place of the poles and pushes "A" from the
    // fourteenth to the fifteenth field, so just the sixteenth is left empty. In "N;2P;16" the
    // "16" has no ";" after it and is lost with everything behind it.
    const Case cases[] = {
        {"sixteen fields", L"N;2P;16;XVB;2,5;3;Ja;In Muur;6;B;30;Cca;R;A;2;1,5;",
         L"N;2P;16;XVB;2,5;3;Ja;In Muur;6;B;30;Cca;R;A;2;1,5;"},
        {"fourteen fields: no auxiliary conductors", L"N;2P;16;XVB;2,5;3;Ja;In Muur;6;B;30;Cca;R;A;",
         L"N;2P;16;XVB;2,5;3;Ja;In Muur;6;B;30;Cca;R;A;;;"},
        {"text after the last field is ignored", L"N;2P;16;XVB;2,5;3;Ja;In Muur;6;B;30;Cca;R;A;2;1,5;extra;",
         L"N;2P;16;XVB;2,5;3;Ja;In Muur;6;B;30;Cca;R;A;2;1,5;"},
        {"a last field without its ';' is lost", L"N;2P;16;XVB;2,5;3;Ja;In Muur;6;B;30;Cca;R;A;2;1,5",
         L"N;2P;16;XVB;2,5;3;Ja;In Muur;6;B;30;Cca;R;A;2;;"},
        {"a missing ';' empties every field after it", L"N;2P;16", L"N;2P;;;;;;;;;;;;;;;"},
        {"a ';' in the name moves the rest by one field", L"N;x;2P;16;XVB;2,5;3;Ja;In Muur;6;B;30;Cca;R;A;",
         L"N;x;2P;16;XVB;2,5;3;Ja;In Muur;6;B;30;Cca;R;A;;"},
    };
    for (const auto& c : cases) {
        // A new device for each case, so an attribute of an earlier line cannot fill a gap in this
        // one.
        CProtectObject device;
        ParseProtectionFavorite(device, c.line);
        EXPECT_EQ(ProtectionFavoriteRecord(device), c.read) << c.name;
    }
}

// Both sections use the same record layout, so the kind cannot come from the line. It comes from
// the RecordSection that is passed along.
TEST(FavoriteRecords, EachDeviceTakesItsSectionsKindAndNothingPassesOn) {
    auto lines = FileWith(L"Favorite Diffs", {L"Full;4P;40;XVB;2,5;5;Ja;In Muur;6;B;30;Cca;R;A;2;1,5;",
                                              L"Bare;;;;;;;;;;;;;;", L"Odd;5P;;;;;;;;;;;;;"});
    // The second section follows after an empty line, which ends the records of the first: three
    // go to diffFavorites and one to autFavorites.
    lines.insert(lines.end(), {L"", L"Favorite Auts", L"=============", L"Aut;1P;16;;;;;;;;;;;;"});
    ConfigFileContents contents = ReadConfigLines(lines);
    ASSERT_EQ(contents.diffFavorites.size(), 3u);
    ASSERT_EQ(contents.autFavorites.size(), 1u);
    auto diff = [&](std::size_t i) { return ReadProtectionFavorite(contents.diffFavorites[i], RecordSection::Diffs); };

    const CProtectObject full = diff(0);
    EXPECT_EQ(full.GetKindId(), CProtectObject::kResidualCurrentDevice);
    // "4P" gives a width of 4 and "1P" a width of 1. "5P" is not recognised, so the width stays at
    // 1, as for a new device.
    EXPECT_EQ(full.GetDesignWidth(), 4) << "the width follows the poles";
    EXPECT_EQ(ProtectionFavoriteRecord(diff(1)), L"Bare;;;;;;;;;;;;;;;;") << "every field is set, empty ones too";
    EXPECT_EQ(diff(2).GetDesignWidth(), 1) << "poles it does not know: a new device's width";
    const CProtectObject aut = ReadProtectionFavorite(contents.autFavorites.front(), RecordSection::Auts);
    EXPECT_EQ(aut.GetKindId(), CProtectObject::kCircuitBreaker);
    EXPECT_EQ(aut.GetDesignWidth(), 1);
    EXPECT_EQ(aut.GetTypeName(), L"Aut");
}

// The third field becomes a flag and its text is not kept. The test is case-sensitive and accepts
// more than the bare word: "trueish" counts as earthed, "True" and an empty field do not.
TEST(FavoriteRecords, AnInvertersThirdFieldIsTestedNotParsed) {
    struct Case {
        const char* name;
        std::wstring line;
        bool earthed;
    };
    const Case cases[] = {
        {"true", L"I;Omvormer;true;VOB;6;5;SMA;SB;", true},
        {"capital True", L"I;Omvormer;True;VOB;6;5;SMA;SB;", false},
        {"false", L"I;Omvormer;false;VOB;6;5;SMA;SB;", false},
        {"empty", L"I;Omvormer;;VOB;6;5;SMA;SB;", false},
        {"more after true", L"I;Omvormer;trueish;VOB;6;5;SMA;SB;", true},
    };
    for (const auto& c : cases) {
        Omvormer inverter;
        // Starts from the opposite of the expected value, so a parser that left the flag alone
        // would fail in each case.
        inverter.SetEarthed(!c.earthed);
        ParseInverterFavorite(inverter, c.line);
        EXPECT_EQ(inverter.IsEarthed(), c.earthed) << c.name;
        // The cable type and the model are checked to show that the fields after the flag stay in
        // their places whatever the third field holds.
        EXPECT_EQ(inverter.GetEarthingCableType(), L"VOB") << c.name;
        EXPECT_EQ(inverter.GetModel(), L"SB") << c.name;
    }
    // The kind is not stored in the record. It is worked out from the second field: "Omvormer"
    // gives 613 and "Gelijkrichter/Omvormer" gives 836.
    ConfigFileContents contents = ReadConfigLines(
        FileWith(L"Favorite Omvormers", {L"A;Omvormer;true;;;;;;", L"B;Gelijkrichter/Omvormer;x;;;;;;"}));
    ASSERT_EQ(contents.inverterFavorites.size(), 2u);
    EXPECT_EQ(ReadInverterFavorite(contents.inverterFavorites[0]).GetKindId(), 613);
    const Omvormer rectifier = ReadInverterFavorite(contents.inverterFavorites[1]);
    EXPECT_EQ(rectifier.GetKindId(), 836) << "the kind follows the inverter type";
    EXPECT_EQ(rectifier.GetTypeName(), L"B");
}

// The parser fills an existing record and the reader starts from a new one. The distance "12" and
// panel count "14" therefore survive parsing, while a record that was read has an empty distance
// and a count of "1".
TEST(FavoriteRecords, APvStringTakesNineFieldsAndKeepsANewRecordsDistanceAndCount) {
    PvStringRecord kept{L"12", L"", L"", L"", L"", L"14"};
    ParsePvStringFavorite(kept, L"Zuid;400;Neen;VOB;4;Jinko;Neo;Solar;6;");
    EXPECT_EQ(kept,
              (PvStringRecord{L"12", L"Jinko", L"Neo", L"6", L"Solar", L"14", L"400", L"Zuid", L"Neen", L"4", L"VOB"}))
        << "the parser sets nine fields only";

    ConfigFileContents contents =
        ReadConfigLines(FileWith(L"Favorite Strings", {L"Zuid;400;Neen;VOB;4;Jinko;Neo;Solar;6;", L"Noord;"}));
    ASSERT_EQ(contents.pvStringFavorites.size(), 2u);
    EXPECT_EQ(ReadPvStringFavorite(contents.pvStringFavorites[0]).distance, L"");
    EXPECT_EQ(ReadPvStringFavorite(contents.pvStringFavorites[0]).panelCount, L"1");
    // "Noord;" holds one field, so just the orientation is set. The "1" is the new record's panel
    // count and not something from the line.
    EXPECT_EQ(ReadPvStringFavorite(contents.pvStringFavorites[1]),
              (PvStringRecord{L"", L"", L"", L"", L"", L"1", L"", L"Noord", L"", L"", L""}));
}

// Values with a meaning of their own, such as the "_" of the channel list, have to arrive as plain
// text, and the empty fifth field has to stay empty without moving the ones after it.
TEST(FavoriteRecords, ModulesAndBatteriesReadIntoTheirAttributes) {
    auto lines = FileWith(L"Favorite SELVs", {L"DALI hal;DALIGateway;Siemens;5WG1;;_;230V;KNX;", L"Leeg;"});
    lines.insert(lines.end(), {L"", L"Favorite Batteries", L"==================", L"BYD;10;BYD;HVS;XVB;6;"});
    ConfigFileContents contents = ReadConfigLines(lines);
    ASSERT_EQ(contents.selvFavorites.size(), 2u);
    const SELVElement dali = ReadSelvFavorite(contents.selvFavorites.front());
    EXPECT_EQ(dali.GetExternalContact(), L"DALI hal") << "the name is in the external contact";
    EXPECT_EQ(dali.GetTypeName(), L"DALIGateway");
    EXPECT_EQ(dali.GetManufacturer(), L"Siemens");
    EXPECT_EQ(dali.GetModel(), L"5WG1");
    EXPECT_EQ(dali.GetMaxCurrent(), L"");
    EXPECT_EQ(dali.GetChannelList(), L"_");
    EXPECT_EQ(dali.GetInputType(), L"230V");
    EXPECT_EQ(dali.GetBusType(), L"KNX");
    // A line with one field keeps it, and the other seven are written as empty fields.
    EXPECT_EQ(SelvFavoriteRecord(ReadSelvFavorite(contents.selvFavorites.back())), L"Leeg;;;;;;;;");

    ASSERT_EQ(contents.batteryFavorites.size(), 1u);
    const Alarm battery = ReadBatteryFavorite(contents.batteryFavorites.front());
    EXPECT_EQ(battery.GetTypeName(), L"BYD");
    EXPECT_EQ(battery.GetBatteryPower(), L"10");
    EXPECT_EQ(battery.GetManufacturer(), L"BYD");
    EXPECT_EQ(battery.GetModel(), L"HVS");
    EXPECT_EQ(battery.GetCableType(), L"XVB");
    EXPECT_EQ(battery.GetWireSection(), L"6");
}

// Compares two separate paths from the same line: reading it into an object and writing that
// object, and RecordAsWritten, which works on the line alone. A change to the fields of one path
// has to be made in the other as well.
TEST(FavoriteRecords, EveryLineReadsAndWritesBackAsTheSettingsKeepIt) {
    // Whatever a line holds, the favourite it reads as writes the record the
    // settings keep of it, so a file whose favourites are not changed is
    // written as the settings alone would write it.
    const std::wstring lines[] = {
        L"N;2P;16;XVB;2,5;3;Ja;In Muur;6;B;30;Cca;R;A;2;1,5;",
        L"N;2P;16;XVB;2,5;3;Ja;In Muur;6;B;30;Cca;R;A;",
        L"N;2P;16;XVB;2,5;3;Ja;In Muur;6;B;30;Cca;R;A;2;1,5;extra;more",
        L"N;2P;16",
        L"",
        L";;;",
        L"I;Omvormer;trueish;VOB;6;5;SMA;SB;",
        L"I;Omvormer;True;VOB;",
        L"I;Omvormer;true",
        L"Zuid;400;Neen;VOB;4;Jinko;Neo;Solar;6;",
        L"Thuis 5€ µ;5;Merk ;Model  ;;;  ",
    };
    // Every line goes through all six sections, including those it was not meant for, which makes
    // 66 comparisons. A module line read as a battery still has to give the same record on both
    // paths.
    for (const std::wstring& line : lines) {
        // The wide text is converted so that a failure can print the line it was about, with its
        // accents and signs.
        const std::string shown = platform::ToUtf8(line);
        EXPECT_EQ(ProtectionFavoriteRecord(ReadProtectionFavorite(line, RecordSection::Diffs)),
                  RecordAsWritten(RecordSection::Diffs, line))
            << shown;
        EXPECT_EQ(ProtectionFavoriteRecord(ReadProtectionFavorite(line, RecordSection::Auts)),
                  RecordAsWritten(RecordSection::Auts, line))
            << shown;
        EXPECT_EQ(SelvFavoriteRecord(ReadSelvFavorite(line)), RecordAsWritten(RecordSection::Selvs, line)) << shown;
        // The flag is the one field whose text changes on the way: "trueish" is written back as
        // "true", so RecordAsWritten has to apply the same test.
        EXPECT_EQ(InverterFavoriteRecord(ReadInverterFavorite(line)), RecordAsWritten(RecordSection::Omvormers, line))
            << shown;
        // The panel count "1" that a new record starts with leaves no trace here, because the
        // writer omits it.
        EXPECT_EQ(PvStringFavoriteRecord(ReadPvStringFavorite(line)), RecordAsWritten(RecordSection::Strings, line))
            << shown;
        EXPECT_EQ(BatteryFavoriteRecord(ReadBatteryFavorite(line)), RecordAsWritten(RecordSection::Batteries, line))
            << shown;
    }
}
