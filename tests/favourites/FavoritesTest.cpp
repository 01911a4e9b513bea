// The favourites: adding them with the name question, the menus' names,
// copying one onto an element, and managing a list.
#include "favourites/Favorites.h"

#include "common/QuestionDlg.h"
#include "favourites/FavoriteRecords.h"
#include "favourites/ManageFavoritesDlg.h"
#include "platform/NamedLock.h"
#include "platform/Text.h"
#include "settings/ConfigFixtures.h"
#include "support/ScriptedUi.h"
#include "support/TestHome.h"

#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>

using namespace config_fixtures;
using Group = Config::Group;

namespace {

// Records, with every box, whether a group's lock was free when it was shown.
class LockWatchingUi : public testing_support::ScriptedUi {
public:
    // The probe is a second lock object on the same name, taken without waiting, so it fails
    // exactly while the code that shows the box still holds the group. It has to run before the
    // base call, and it goes out of scope on return, which gives the lock back for the code under
    // test.
    void ShowMessageBox(const std::wstring& caption, const std::wstring& text, platform::MessageIcon icon) override {
        platform::NamedLock probe(lockName);
        lockFreeAtBox.push_back(probe.TryLock());
        ScriptedUi::ShowMessageBox(caption, text, icon);
    }

    // A test that works on another group sets this to that group's lock before the call. A wrong
    // name here would find a free lock every time and prove nothing.
    std::wstring lockName = L"theFavoritesMutex";
    // One entry per box in the order shown, so it runs parallel to the messages recorded by the
    // base class.
    std::vector<bool> lockFreeAtBox;
};

// What the name question showed each time it ran.
struct Asked {
    std::wstring prompt;
    // This is what OnInitDialog returns, so it is the text standing in the edit field before the
    // user types.
    std::wstring proposal;
};

// The two refusals are compared as whole texts in English, the language that Load sets unless told
// otherwise.
const std::wstring kNameUsedEN = L"This name has already been used. Please enter a new unique name.";
const std::wstring kSameValuesEN = L"A favorite with these values has already been saved. Favorites must be unique.";

// A test loads a config file, scripts a dialog with AnswerNames or Manage, and then calls the
// method under test, which runs the script. The outcome is read from the recorded boxes and
// questions and from the file on disk, not from the objects in memory.
class FavoritesTest : public ::testing::Test {
protected:
    // Config is one shared instance. Releasing it on both sides keeps a language or a list from
    // one test out of the next, and out of tests of other fixtures in the same program.
    void SetUp() override { Config::ReleaseInstance(); }
    void TearDown() override { Config::ReleaseInstance(); }

    // Writes the lines as the config file, reads them through the normal startup path and wraps
    // the loaded instance. Loops over cases release the instance before calling this again, so
    // that each case starts from a fresh Config and its own file.
    Favorites Load(std::vector<std::wstring> lines = CurrentLayoutLines(), const std::wstring& language = L"EN") {
        // Index 7 is the language line, so lines passed in must keep the head of the current
        // layout. An empty language leaves only the label on that line.
        lines[7] = L"Taal:      " + language;
        WriteConfig(lines);
        Config& config = *Config::Instance();
        EXPECT_EQ(config.LoadAtStartup(), Config::StartupOutcome::Loaded);
        // Boxes from the startup itself are dropped here, so a test can compare the complete list
        // of messages with those of its one call.
        ui.shown.clear();
        ui.lockFreeAtBox.clear();
        return Favorites(config);
    }

    // The name question answers these in turn (nullopt: Cancel), and records
    // what it showed.
    void AnswerNames(std::vector<std::optional<std::wstring>> answers) {
        // The answers are kept in a member because the script runs later, when the method under
        // test opens the question.
        names_ = std::move(answers);
        asked.clear();
        ui.dialogs["QuestionDlg"] = [this](platform::DialogForm& form) {
            auto& question = dynamic_cast<QuestionDlg&>(form);
            // The question is recorded before its answer is looked up, so asked.size() - 1 is the
            // index of the current answer: at the first question the size is 1 and names_[0] is
            // used.
            asked.push_back({question.GetPrompt(), question.OnInitDialog()});
            // More questions than answers also count as Cancel. With one answer that is refused,
            // the second question finds size 2 above 1 and cancels, so an unexpected refusal ends
            // the test instead of asking forever.
            if (asked.size() > names_.size() || !names_[asked.size() - 1]) {
                return platform::DialogResult::Cancel;
            }
            const std::wstring answer = *names_[asked.size() - 1];
            // The typed text goes through the change handler before OK, as it would for a user.
            // Both handlers have to return true, so an answer that the dialog itself rejects fails
            // the test.
            EXPECT_TRUE(question.OnAnswerChange(answer));
            EXPECT_TRUE(question.OnOK(answer));
            return platform::DialogResult::Ok;
        };
    }

    // The managing dialog as the user works it; OK at the end unless told.
    void Manage(const std::function<void(ManageFavoritesDlg&)>& steps, bool ok = true) {
        // Nothing is shown yet: this only installs the script, which runs when one of the Manage
        // methods of Favorites opens the dialog. The script stays installed, so later dialogs in
        // the same test replay the same steps.
        shownList.clear();
        // The steps and the flag are captured by value, because the script outlives this call and
        // callers pass temporaries.
        ui.dialogs["ManageFavoritesDlg"] = [this, steps, ok](platform::DialogForm& form) {
            auto& dialog = dynamic_cast<ManageFavoritesDlg&>(form);
            dialog.OnInitDialog();
            // The entries are copied before the steps run, so shownList is the list as the dialog
            // received it, not as the user left it.
            shownList = dialog.Entries();
            steps(dialog);
            // Cancel comes after the steps, so the dialog already holds edits that the caller must
            // then ignore.
            if (!ok) {
                return platform::DialogResult::Cancel;
            }
            dialog.OnOkButton();
            return platform::DialogResult::Ok;
        };
    }

    // The parsed contents suit questions about single lists. Bytes is for proving that the file
    // was left alone, since it also notices a rewrite with equal values in another form.
    static ConfigFileContents OnDisk() { return ReadConfigLines(LinesOf(ConfigPath())); }
    static std::string Bytes() { return testing_support::ReadBytes(ConfigPath()); }

    // Members are built in this order and destroyed in reverse, so the test home exists before the
    // user interface and outlasts it.
    testing_support::TestHome home;
    LockWatchingUi ui;
    std::vector<Asked> asked;
    std::vector<std::wstring> shownList;

private:
    std::vector<std::optional<std::wstring>> names_;
};

// The names of a section's favourites, in order.
std::vector<std::wstring> NamesOf(const std::vector<std::wstring>& records) {
    std::vector<std::wstring> names;
    for (const auto& record : records) {
        names.emplace_back(RecordName(record));
    }
    return names;
}

// These are the values of the first circuit breaker in the fixture file, the one named "16A 2P C
// 3kA XVB 3G1,5 Cca In Muur". Adding it must therefore be refused as equal, and a changed value
// here would turn that refusal into an addition.
CProtectObject CircuitBreaker() {
    CProtectObject device;
    device.SetKindId(CProtectObject::kCircuitBreaker, false, false);
    device.SetRatedCurrent(L"16");
    device.SetPoles(L"2P");
    device.SetTrippingCurve(L"C");
    device.SetKaRating(L"3");
    device.SetCableClass(L"Cca");
    device.SetCableType(L"XVB");
    device.SetEarthCoreInSheath(L"Ja");
    device.SetCoreCount(L"3");
    device.SetWireSection(L"1,5");
    device.SetMountingMethod(L"In Muur");
    return device;
}

// The values match none of the residual-current devices in the fixture file, so this one can be
// added. The tripping curve is emptied explicitly, which keeps a curve out of both the proposed
// name and the stored record.
CProtectObject ResidualCurrentDevice() {
    CProtectObject device;
    device.SetKindId(CProtectObject::kResidualCurrentDevice, false, false);
    device.SetRatedCurrent(L"40");
    device.SetResidualCurrent(L"30");
    device.SetPoles(L"2P");
    device.SetKaRating(L"3");
    device.SetEarthCoreInSheath(L"Ja");
    device.SetTrippingCurve(L"");
    return device;
}

// The channel list is built as a number and an underscore for each channel, so two channels give
// "101_102_". The numbers are there to show that a favourite drops them: four channels are stored
// as "____".
SELVElement Module(const std::wstring& type, std::int32_t channels, const std::wstring& maxCurrent) {
    SELVElement module;
    module.SetTypeName(type, false);
    std::wstring list;
    for (std::int32_t i = 1; i <= channels; ++i) {
        list += platform::ToText(100 + i) + L"_";
    }
    module.SetChannelList(list, false);
    module.SetMaxCurrent(maxCurrent, false);
    return module;
}

// Only the peak power is set. The tests count on a new Omvormer being earthed and of the type
// "Omvormer", which is what the name "Omvormer Grounded 5kVA" and the "true" in the stored record
// come from.
Omvormer EarthedInverter(const std::wstring& peakPower) {
    Omvormer inverter;
    inverter.SetPeakPower(peakPower);
    return inverter;
}

// A battery is an Alarm element with the type name "Batterij".
Alarm Battery(const std::wstring& power) {
    Alarm battery;
    battery.SetTypeName(L"Batterij", false);
    battery.SetBatteryPower(power);
    return battery;
}

// A file whose list of one section holds these records.
std::vector<std::wstring> WithSection(const std::wstring& title, const std::vector<std::wstring>& records) {
    auto lines = CurrentLayoutLines();
    // The records start two lines below the title and run up to the first empty line. The title
    // has to occur in the layout, because the offset is applied to whatever the search returns.
    auto first = std::find(lines.begin(), lines.end(), title) + 2;
    auto end = std::find(first, lines.end(), L"");
    // Erasing invalidates the old iterators, so the insertion uses the position that erase
    // returns. With no records to insert, the section is left empty between its head and the blank
    // line.
    first = lines.erase(first, end);
    lines.insert(first, records.begin(), records.end());
    return lines;
}

} // namespace

// --- adding -----------------------------------------------------------------

TEST_F(FavoritesTest, EachAddAsksForTheNameWithItsProposalAndAppendsTheFavourite) {
    // Every case must ask once, propose the given name, show no box and add exactly one record at
    // the end of its section. The comparison covers the whole file, so a side effect on another
    // section fails too.
    struct Case {
        const char* name;
        std::function<void(Favorites&)> add;
        std::wstring proposal;
        std::wstring title;
        std::wstring record;
    };
    Omvormer withStrings = EarthedInverter(L"5");
    PvStringRecord string;
    // Distance, panel count and label belong to the string in one installation. They are filled in
    // here so that the test would see them if they got into the record, where the favourite's name
    // takes the first place.
    string.distance = L"30";
    string.panelCount = L"12";
    string.label = L"Zuid";
    string.panelPower = L"400";
    // An empty string goes in first and the filled one second. The case adds string number 2 and
    // expects the 400 W one, which shows that strings are numbered from 1.
    withStrings.AddString(PvStringRecord{});
    withStrings.AddString(string);
    const Case cases[] = {
        {"a battery", [](Favorites& c) { c.AddBatteryFavorite(Battery(L"5")); }, L"5kWh", L"Favorite Batteries",
         L"Nieuw;5;;;;;"},
        {"a residual-current device", [](Favorites& c) { c.AddProtectionFavorite(ResidualCurrentDevice()); },
         L"40A 30mA 2P 3kA G", L"Favorite Diffs", L"Nieuw;2P;40;;;;Ja;;3;;30;;;;;;"},
        {"an inverter, without its strings", [&](Favorites& c) { c.AddInverterFavorite(withStrings); },
         L"Omvormer Grounded 5kVA", L"Favorite Omvormers", L"Nieuw;Omvormer;true;;;5;;;"},
        {"a module keeps one '_' per channel",
         [](Favorites& c) { c.AddSelvFavorite(Module(L"Dimmermodule", 4, L"20")); }, L"4 20mA", L"Favorite SELVs",
         L"Nieuw;Dimmermodule;;;20;____;;;"},
        {"a PV string, without its distance, count and label",
         [&](Favorites& c) { c.AddPvStringFavorite(withStrings, 2); }, L"400W Grounded Solar", L"Favorite Strings",
         L"Nieuw;400;Ja;;;;;Solar;;"},
    };
    for (const auto& c : cases) {
        Config::ReleaseInstance();
        Favorites config = Load();
        // The lines are read back after loading, so the comparison starts from the file as it
        // stands just before the favourite is added.
        const auto before = LinesOf(ConfigPath());
        AnswerNames({L"Nieuw"});
        c.add(config);
        // This has to stop the test, because the next lines read asked[0].
        ASSERT_EQ(asked.size(), 1u) << c.name;
        EXPECT_EQ(asked[0].prompt, L"The name of the new favorite is:") << c.name;
        EXPECT_EQ(asked[0].proposal, c.proposal) << c.name;
        EXPECT_TRUE(ui.shown.empty()) << c.name;
        // The section that gains the record is written in the current layout;
        // every other line stays as the file had it.
        auto expected = before;
        auto first = std::find(expected.begin(), expected.end(), c.title);
        // The old section is removed over its full length, title included, and erase returns the
        // place where the rewritten section goes. The new section is built from the current layout
        // with the one record at its end, so the lines around it keep their positions.
        first = expected.erase(first, first + static_cast<std::ptrdiff_t>(SectionOf(before, c.title).size()));
        auto section = SectionOf(CurrentLayoutLinesAsWritten(), c.title);
        section.push_back(c.record);
        expected.insert(first, section.begin(), section.end());
        EXPECT_EQ(LinesOf(ConfigPath()), expected) << c.name << ": only the one record is added";
    }
}

// The question takes its language from the file that was just loaded. A file without a language
// gets the English prompt.
TEST_F(FavoritesTest, ThePromptFollowsTheLanguageJustRead) {
    struct Case {
        const wchar_t* language;
        const wchar_t* prompt;
    };
    for (const Case& c :
         {Case{L"NL", L"De naam van de nieuwe favoriet is:"}, Case{L"FR", L"Le nom du nouveau favori est:"},
          Case{L"", L"The name of the new favorite is:"}}) {
        Config::ReleaseInstance();
        Favorites config = Load(CurrentLayoutLines(), c.language);
        // Cancel is enough here, since the prompt is recorded before the answer is given.
        AnswerNames({std::nullopt});
        config.AddBatteryFavorite(Battery(L"5"));
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].prompt, c.prompt);
    }
}

// A proposed name joins the texts that are filled in and leaves out the others together with their
// units. The functions are static and need no file, only a language in Config for the word that
// says something is earthed.
TEST_F(FavoritesTest, ProposedNames) {
    Config::Instance()->SetLanguage(L"EN");
    // The conductors read as count, G for an earth core or X for none, then section. Auxiliary
    // conductors follow after a plus sign: 3 cores of 2,5 with an earth core and 2 of 1,5 give
    // "3G2,5+2X1,5".
    CProtectObject withAux = CircuitBreaker();
    withAux.SetWireSection(L"2,5");
    withAux.SetAuxConductorCount(L"2");
    withAux.SetAuxConductorSection(L"1,5");
    // With the texts emptied and no earth core, the conductors still leave their letter, so the
    // name is "X" and never empty. One auxiliary text is enough to add the second group: a section
    // of 1 without a count gives "X+X1".
    CProtectObject bare;
    bare.SetEarthCoreInSheath(L"Neen");
    bare.SetKaRating(L"");
    bare.SetTrippingCurve(L"");
    CProtectObject auxSectionOnly = bare;
    auxSectionOnly.SetAuxConductorSection(L"1");
    CProtectObject spaced = bare;
    // The device type ends in a blank, which must not survive at the end of the name "X A".
    spaced.SetDeviceType(L"A ");
    // When an inverter is not earthed, its earthing cable and section stand where "Grounded" would
    // be. No peak power is set, so no kVA appears either.
    Omvormer rectifier;
    rectifier.SetInverterType(L"Gelijkrichter/Omvormer", false);
    rectifier.SetEarthed(false);
    rectifier.SetEarthingCableType(L"VOB");
    rectifier.SetEarthingSection(L"6");
    rectifier.SetManufacturer(L"Huawei", false);
    Alarm fullBattery = Battery(L"10");
    fullBattery.SetManufacturer(L"BYD", false);
    fullBattery.SetModel(L"HVS", false);
    fullBattery.SetCableType(L"XVB");
    fullBattery.SetWireSection(L"6");
    // The module has two channels and no maximum current, yet the name holds neither: this type
    // names no channels, and an empty current leaves out the "mA" as well.
    SELVElement general = Module(L"Algemeen Module", 2, L"");
    general.SetManufacturer(L"Niko", false);
    general.SetInputType(L"230V", false);
    general.SetBusType(L"KNX");

    struct Case {
        const char* name;
        std::wstring proposal;
        std::wstring expected;
    };
    // The proposals are computed while this array is being filled, so they are all in English. The
    // switch to Dutch further down cannot affect them.
    const Case cases[] = {
        {"a circuit breaker, like a default favourite", Favorites::ProposeProtectionFavoriteName(CircuitBreaker()),
         L"16A 2P C 3kA XVB 3G1,5 Cca In Muur"},
        {"a residual-current device", Favorites::ProposeProtectionFavoriteName(ResidualCurrentDevice()),
         L"40A 30mA 2P 3kA G"},
        {"auxiliary conductors follow the conductors", Favorites::ProposeProtectionFavoriteName(withAux),
         L"16A 2P C 3kA XVB 3G2,5+2X1,5 Cca In Muur"},
        {"the conductors always, X without an earth core", Favorites::ProposeProtectionFavoriteName(bare), L"X"},
        {"auxiliary conductors with one text given", Favorites::ProposeProtectionFavoriteName(auxSectionOnly), L"X+X1"},
        {"trimmed at the end", Favorites::ProposeProtectionFavoriteName(spaced), L"X A"},
        {"a battery", Favorites::ProposeBatteryFavoriteName(Battery(L"5")), L"5kWh"},
        {"a battery with every text", Favorites::ProposeBatteryFavoriteName(fullBattery), L"10kWh BYD HVS XVB 6mm2"},
        {"an earthed inverter", Favorites::ProposeInverterFavoriteName(EarthedInverter(L"5")),
         L"Omvormer Grounded 5kVA"},
        {"a rectifier not earthed", Favorites::ProposeInverterFavoriteName(rectifier),
         L"Gelijkrichter/Omvormer VOB 6mm2 Huawei"},
        {"a relay module of eight channels", Favorites::ProposeSelvFavoriteName(Module(L"Relaismodule", 8, L"20")),
         L"8 20mA"},
        {"a gateway names no channels", Favorites::ProposeSelvFavoriteName(Module(L"Gateway", 8, L"20")), L"20mA"},
        {"a general module names no channels", Favorites::ProposeSelvFavoriteName(general), L"Niko 230V KNX"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.proposal, c.expected) << c.name;
    }

    Omvormer inverter;
    // The cable type is not set here, so the "Solar" in the expected name comes from the default
    // of a new record.
    PvStringRecord string;
    string.panelPower = L"400";
    string.earthed = L"Neen";
    string.earthingCableType = L"VOB";
    string.earthingSection = L"4";
    string.manufacturer = L"Jinko";
    string.model = L"Neo";
    string.cableSection = L"6";
    inverter.AddString(string);
    EXPECT_EQ(Favorites::ProposePvStringFavoriteName(inverter, 1), L"400W VOB 4mm2 Jinko Neo Solar 6mm2");
    // Only the word for earthed is translated. "Omvormer" is the stored type and reads the same in
    // both languages.
    Config::Instance()->SetLanguage(L"NL");
    EXPECT_EQ(Favorites::ProposeInverterFavoriteName(EarthedInverter(L"5")), L"Omvormer Geaard 5kVA");
}

// The name is tested and the favourite stored under one hold of the lock, so no other holder can
// change the list between a refusal and the next answer. That is why the boxes here appear with
// the lock taken, unlike those for equal values or a full list.
TEST_F(FavoritesTest, AUsedNameAsksAgainWithTheProposalWhileTheLockIsHeld) {
    Favorites config = Load();
    const std::string before = Bytes();
    ui.lockName = L"theSELVsMutex";
    // The names of a relay module and of a DALI gateway: names are unique over
    // every module type.
    AnswerNames({L"Relais keuken", L"DALI hal", std::nullopt});
    // A dimmer module is added, while the two used names belong to a relay module and a gateway.
    // Each refusal leads to another question, and the third one is cancelled.
    config.AddSelvFavorite(Module(L"Dimmermodule", 2, L"5"));
    ASSERT_EQ(asked.size(), 3u);
    for (const auto& a : asked) {
        // Two channels and a current of 5 give "2 5mA" each time.
        EXPECT_EQ(a.proposal, L"2 5mA") << "the proposal again, not the refused name";
    }
    EXPECT_EQ(ui.Messages(), (std::vector<std::wstring>{kNameUsedEN, kNameUsedEN}));
    EXPECT_EQ(ui.lockFreeAtBox, (std::vector<bool>{false, false})) << "the lock stays held";
    EXPECT_EQ(Bytes(), before) << "Cancel stores nothing";
    // A new lock object can succeed only if the cancelled call has released its own.
    platform::NamedLock probe(L"theSELVsMutex");
    EXPECT_TRUE(probe.TryLock()) << "and frees the lock";
}

// Favourites are compared by their values without the name, so a fresh name does not get a
// duplicate in. Cases that are one value away from a stored favourite show that this value takes
// part in the comparison.
TEST_F(FavoritesTest, EqualValuesAreToldOnceTheLockIsFreeAndStoreNothing) {
    struct Case {
        const char* name;
        std::function<void(Favorites&)> add;
        const wchar_t* lock;
        // True when the favourite has to be added, false when it must be refused as a duplicate.
        bool stored;
    };
    CProtectObject otherCase = CircuitBreaker();
    // Only one letter differs from the stored "In Muur", which makes it a different value: texts
    // are compared with their case.
    otherCase.SetMountingMethod(L"In muur");
    // These are the values of the stored inverter "SMA 5kVA" apart from the earthed flag. The copy
    // below switches the flag back on and is then a duplicate, so the flag alone decides between
    // the two.
    Omvormer notEarthed;
    notEarthed.SetEarthed(false);
    notEarthed.SetEarthingCableType(L"VOB");
    notEarthed.SetEarthingSection(L"6");
    notEarthed.SetPeakPower(L"5");
    notEarthed.SetManufacturer(L"SMA", false);
    notEarthed.SetModel(L"Sunny Boy 5.0", false);
    Omvormer earthed = notEarthed;
    earthed.SetEarthed(true);
    // The channels are numbered 101 to 108. Only their count of eight has to agree with the stored
    // relay module for the two to be equal.
    SELVElement relay = Module(L"Relaismodule", 8, L"20");
    relay.SetManufacturer(L"Niko", false);
    relay.SetModel(L"550-00108", false);
    relay.SetInputType(L"Spanningsloos", false);
    relay.SetBusType(L"Niko Home Control");
    // The stored battery "BYD 10kWh" and PV string "Zuid dak", and the same
    // with one value changed.
    Alarm byd = Battery(L"10");
    byd.SetManufacturer(L"BYD", false);
    byd.SetModel(L"HVS 10.2", false);
    byd.SetCableType(L"XVB");
    byd.SetWireSection(L"6");
    Alarm thinnerByd = byd;
    thinnerByd.SetWireSection(L"4");
    // Distance, panel count and label are no values of a favourite string.
    PvStringRecord south{L"25", L"Jinko", L"Tiger Neo", L"6", L"Solar", L"14", L"400", L"Dak", L"Ja", L"6", L"VOB"};
    PvStringRecord thinnerSouth = south;
    thinnerSouth.cableSection = L"4";
    Omvormer withSouth;
    withSouth.AddString(south);
    withSouth.AddString(thinnerSouth);
    const Case cases[] = {
        {"a circuit breaker of a stored favourite's values",
         [](Favorites& c) { c.AddProtectionFavorite(CircuitBreaker()); }, L"theFavoritesMutex", false},
        {"a fuse goes with the circuit breakers",
         [](Favorites& c) {
             // Changing the kind alone does not make a new favourite. A fuse shares the list of
             // the circuit breakers and is compared there on the other values.
             CProtectObject fuse = CircuitBreaker();
             fuse.SetKindId(CProtectObject::kFuse, false, false);
             c.AddProtectionFavorite(fuse);
         },
         L"theFavoritesMutex", false},
        {"one text in another case is another favourite", [&](Favorites& c) { c.AddProtectionFavorite(otherCase); },
         L"theFavoritesMutex", true},
        {"the earthed flag of an inverter counts", [&](Favorites& c) { c.AddInverterFavorite(notEarthed); },
         L"theSituatieschemasMutex", true},
        {"an inverter of a stored favourite's values", [&](Favorites& c) { c.AddInverterFavorite(earthed); },
         L"theSituatieschemasMutex", false},
        {"a module's channels count by their number", [&](Favorites& c) { c.AddSelvFavorite(relay); }, L"theSELVsMutex",
         false},
        {"a battery of a stored favourite's values", [&](Favorites& c) { c.AddBatteryFavorite(byd); },
         L"theSituatieschemasMutex", false},
        {"a battery's wire section counts", [&](Favorites& c) { c.AddBatteryFavorite(thinnerByd); },
         L"theSituatieschemasMutex", true},
        {"a PV string of a stored favourite's values", [&](Favorites& c) { c.AddPvStringFavorite(withSouth, 1); },
         L"theSituatieschemasMutex", false},
        {"a PV string's cable section counts", [&](Favorites& c) { c.AddPvStringFavorite(withSouth, 2); },
         L"theSituatieschemasMutex", true},
    };
    for (const auto& c : cases) {
        Config::ReleaseInstance();
        Favorites config = Load();
        const std::string before = Bytes();
        ui.lockName = c.lock;
        // This name is in none of the lists, so a refusal can only be due to the values.
        AnswerNames({L"Nieuwe naam"});
        c.add(config);
        // The question comes first even for a duplicate, and the refusal follows after the answer.
        EXPECT_EQ(asked.size(), 1u) << c.name;
        if (c.stored) {
            EXPECT_TRUE(ui.shown.empty()) << c.name;
            EXPECT_NE(Bytes(), before) << c.name;
        } else {
            EXPECT_EQ(ui.Messages(), std::vector<std::wstring>{kSameValuesEN}) << c.name;
            // By now the lock has been released, so other instances are not kept waiting while
            // this box stands open.
            EXPECT_EQ(ui.lockFreeAtBox, std::vector<bool>{true}) << c.name;
            EXPECT_EQ(Bytes(), before) << c.name;
        }
    }
}

// The limit of ten is tested before the name question, so the user is not asked for a name that
// could not be used. Nine entries still take a tenth.
TEST_F(FavoritesTest, AFullListIsToldWithoutTheQuestionOnceTheLockIsFree) {
    // Builds numbered records with distinct names: the prefix "R" gives "R0;" to "R9;", each
    // followed by the given rest. An empty rest leaves a record that holds only its name.
    auto records = [](const std::wstring& prefix, int count, const std::wstring& rest) {
        std::vector<std::wstring> lines;
        for (int i = 0; i < count; ++i) {
            lines.push_back(prefix + platform::ToText(i) + L";" + rest);
        }
        return lines;
    };
    struct Case {
        const char* name;
        std::vector<std::wstring> lines;
        std::function<void(Favorites&)> add;
        const wchar_t* lock;
        std::wstring message; // empty: the favourite is added
    };
    // The same ten relay modules serve two cases. They block another relay module but not a dimmer
    // module, because modules share one list on disk and are counted per type.
    auto relays = records(L"R", 10, L"Relaismodule;;;;;;;");
    const Case cases[] = {
        {"nine devices take a tenth", WithSection(L"Favorite Diffs", records(L"D", 9, L"")),
         [](Favorites& c) { c.AddProtectionFavorite(ResidualCurrentDevice()); }, L"theFavoritesMutex", L""},
        {"ten residual-current devices", WithSection(L"Favorite Diffs", records(L"D", 10, L"")),
         [](Favorites& c) { c.AddProtectionFavorite(ResidualCurrentDevice()); }, L"theFavoritesMutex",
         L"10 favorites have already been saved. Please delete 1 first via Electrical Safety Components>Earth Leakage "
         L"Circuit Breaker>Manage Favorites on the Quorvantelix Fuse Box page."},
        {"a surge protector among eleven circuit breakers", WithSection(L"Favorite Auts", records(L"A", 11, L"")),
         [](Favorites& c) {
             // A surge protector belongs to the list of the circuit breakers. That list holds
             // eleven entries here, so the test for a full list must also catch a count already
             // above the limit. The message still speaks of 10.
             CProtectObject surge;
             surge.SetKindId(CProtectObject::kSurgeProtector, false, false);
             c.AddProtectionFavorite(surge);
         },
         L"theFavoritesMutex",
         L"10 favorites have already been saved. Please delete 1 first via Electrical Safety Components>Automatic "
         L"Switch>Manage Favorites on the Quorvantelix Fuse Box page."},
        {"ten relay modules", WithSection(L"Favorite SELVs", relays),
         [](Favorites& c) { c.AddSelvFavorite(Module(L"Relaismodule", 1, L"")); }, L"theSELVsMutex",
         L"10 favorites have already been saved. Please delete 1 first via Components>Relay Module>Manage Favorites "
         L"on the Quorvantelix Domotics page."},
        {"a dimmer module beside ten relay modules", WithSection(L"Favorite SELVs", relays),
         [](Favorites& c) { c.AddSelvFavorite(Module(L"Dimmermodule", 1, L"")); }, L"theSELVsMutex", L""},
        {"ten inverters", WithSection(L"Favorite Omvormers", records(L"I", 10, L"")),
         [](Favorites& c) { c.AddInverterFavorite(EarthedInverter(L"1")); }, L"theSituatieschemasMutex",
         L"10 favorites have already been saved. Please delete 1 first via PV>inverter>Manage Favorites on the "
         L"Quorvantelix Situation Diagram page."},
        {"ten batteries", WithSection(L"Favorite Batteries", records(L"B", 10, L"")),
         [](Favorites& c) { c.AddBatteryFavorite(Battery(L"1")); }, L"theSituatieschemasMutex",
         L"10 favorites have already been saved. Please delete 1 first via PV>Battery>Manage Favorites on the "
         L"Quorvantelix Situation Diagram page."},
        {"ten PV strings", WithSection(L"Favorite Strings", records(L"S", 10, L"")),
         [](Favorites& c) {
             Omvormer inverter;
             // The string to add is named by its number in the inverter, so the inverter needs at
             // least one.
             inverter.AddString(PvStringRecord{});
             c.AddPvStringFavorite(inverter, 1);
         },
         L"theSituatieschemasMutex",
         L"10 favorites have already been saved. Please delete 1 first via PV>inverter>Manage Favorites Strings on "
         L"the Quorvantelix Situation Diagram page."},
    };
    for (const auto& c : cases) {
        Config::ReleaseInstance();
        Favorites config = Load(c.lines);
        const std::string before = Bytes();
        // Each group has its own lock, and the probe must watch the one that this kind of
        // favourite uses.
        ui.lockName = c.lock;
        AnswerNames({L"Nieuw"});
        c.add(config);
        if (c.message.empty()) {
            EXPECT_EQ(asked.size(), 1u) << c.name;
            EXPECT_TRUE(ui.shown.empty()) << c.name;
            EXPECT_NE(Bytes(), before) << c.name;
        } else {
            // Without a question there is also no name to judge, so the limit is the only message.
            EXPECT_TRUE(asked.empty()) << c.name << ": no question";
            EXPECT_EQ(ui.Messages(), std::vector<std::wstring>{c.message}) << c.name;
            EXPECT_EQ(ui.lockFreeAtBox, std::vector<bool>{true}) << c.name;
            EXPECT_EQ(Bytes(), before) << c.name;
        }
    }
}

TEST_F(FavoritesTest, TheLimitMessagesFollowTheLanguage) {
    // Ten identical records count as ten. The limit looks at the number of entries, not at
    // distinct names.
    auto ten = std::vector<std::wstring>(10, L"B;");
    struct Case {
        const wchar_t* language;
        const wchar_t* message;
    };
    const Case cases[] = {
        {L"NL", L"Er zij al 10 favorieten opgeslagen. Gelieve eerst 1 te verwijderen via PV>Batterij>Beheer "
                L"Favorieten op de Quorvantelix Situatieschema pagina."},
        {L"FR", L"10 favoris ont déjà été enregistrés. Veuillez d'abord supprimer 1 via PV>Pile>Gérer Les Favoris sur "
                L"la page Plan de Position de Quorvantelix."},
    };
    for (const auto& c : cases) {
        Config::ReleaseInstance();
        Favorites config = Load(WithSection(L"Favorite Batteries", ten), c.language);
        // No answers are scripted, because a full list must end the call before any question.
        config.AddBatteryFavorite(Battery(L"1"));
        EXPECT_EQ(ui.Messages(), std::vector<std::wstring>{c.message});
    }
    Config::ReleaseInstance();
    // The message names the menu of the module's own type, so the translation has to cover the
    // type as well as the sentence around it.
    Favorites config = Load(WithSection(L"Favorite SELVs", std::vector<std::wstring>(10, L"R;Rolluikmodule;")), L"FR");
    config.AddSelvFavorite(Module(L"Rolluikmodule", 1, L""));
    EXPECT_EQ(ui.Messages(), std::vector<std::wstring>{L"10 favoris ont déjà été enregistrés. Veuillez d'abord "
                                                       L"supprimer 1 via Composants>Actionneur Volet>Gérer Les Favoris "
                                                       L"sur la page Domotique de Quorvantelix."});
}

// The lock is tried, not waited for. If it is taken, the call reports that the file is in use and
// returns before it asks for a name.
TEST_F(FavoritesTest, AnotherHolderOfTheGroupMeansNoQuestionAndNoChange) {
    Favorites config = Load();
    const std::string before = Bytes();
    // This object plays the other instance. It stays locked to the end of the test, so the group
    // remains busy during the whole call.
    platform::NamedLock other(L"theFavoritesMutex");
    ASSERT_TRUE(other.TryLock());
    AnswerNames({L"Nieuw"});
    config.AddProtectionFavorite(CircuitBreaker());
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(ui.Messages(), std::vector<std::wstring>{expected::kFileInUseEN});
    EXPECT_EQ(Bytes(), before);
}

// --- the menus' names and copying a favourite onto an element ---------------

TEST_F(FavoritesTest, TheMenusNamesAreStoredOnlyWhenTheyChanged) {
    // The update methods get the names last stored, replace them when they differ from the file,
    // and return whether they did. A caller can thus rebuild its menus only on true.
    Favorites config = Load();
    std::wstring diffs;
    std::wstring auts;
    EXPECT_TRUE(config.UpdateProtectionFavoriteNames(diffs, auts));
    // Each name ends in a semicolon, the last one too.
    EXPECT_EQ(diffs, L"40A 300mA 2P A 3kA G;40A 30mA 4P A;");
    EXPECT_EQ(auts, L"16A 2P C 3kA XVB 3G1,5 Cca In Muur;20A 3G2,5+2X1,5;");
    EXPECT_FALSE(config.UpdateProtectionFavoriteNames(diffs, auts));
    // One list is outdated and the other still right. The result covers both, so a single
    // difference is enough for true.
    auts = L"old;";
    EXPECT_TRUE(config.UpdateProtectionFavoriteNames(diffs, auts)) << "either list differing stores both";
    EXPECT_EQ(auts, L"16A 2P C 3kA XVB 3G1,5 Cca In Muur;20A 3G2,5+2X1,5;");

    std::wstring inverters;
    // The old text is replaced as a whole and not added to.
    std::wstring batteries = L"keep;";
    EXPECT_TRUE(config.UpdatePvFavoriteNames(inverters, batteries));
    EXPECT_EQ(inverters, L"SMA 5kVA;Hybride 8kVA;");
    EXPECT_EQ(batteries, L"BYD 10kWh;Thuis 5€ µ;");
    EXPECT_FALSE(config.UpdatePvFavoriteNames(inverters, batteries));

    std::wstring key;
    EXPECT_TRUE(config.UpdateSelvFavoriteKey(key));
    // Each name is closed by a semicolon and so is each group, empty or not. Two names and ten
    // groups make twelve semicolons: the relay module is in the first group, and the gateway comes
    // after the five empty groups that follow, in the seventh.
    EXPECT_EQ(key, L"Relais keuken;;;;;;;DALI hal;;;;;") << "ten groups in the order of the module types";
    EXPECT_FALSE(config.UpdateSelvFavoriteKey(key));

    std::wstring strings = L"Eigen;";
    // Unlike the updates above, this one adds to the text it is given and returns nothing, so
    // "Eigen;" stays in front.
    config.AppendPvStringFavoriteNames(strings);
    EXPECT_EQ(strings, L"Eigen;Zuid dak;");

    Config::ReleaseInstance();
    Favorites empty = Load(WithSection(L"Favorite SELVs", {}));
    EXPECT_TRUE(empty.UpdateSelvFavoriteKey(key));
    // Without any module only the ten group ends remain, so the key is never empty and a group
    // keeps its position.
    EXPECT_EQ(key, std::wstring(10, L';'));
}

// The index counts from 0 in the list that belongs to the type name. An index outside it, negative
// ones included, gives no favourite.
TEST_F(FavoritesTest, AProtectionFavouriteIsCopiedByIndexFromTheListOfItsKind) {
    Favorites config = Load();
    struct Case {
        const char* name;
        const wchar_t* typeName;
        std::int32_t index;
        const wchar_t* rated; // empty: none
    };
    const Case cases[] = {
        {"a residual-current device", L"Verliesstroomschakelaar", 1, L"40"},
        {"a circuit breaker", L"Automatische Schakelaar", 1, L"20"},
        {"a fuse takes the circuit breakers", L"Smeltzekering", 0, L"16"},
        {"beyond the list", L"Verliesstroomschakelaar", 2, L""},
        {"far beyond", L"Automatische Schakelaar", 99, L""},
        {"below it", L"Automatische Schakelaar", -1, L""},
    };
    for (const auto& c : cases) {
        const std::optional<CProtectObject> favorite = config.ProtectionFavorite(c.typeName, c.index);
        // An empty expectation is turned into "none", the same text that stands for a missing
        // favourite. A favourite that was found but lost its rated current would read as empty and
        // still fail.
        EXPECT_EQ(favorite ? favorite->GetRatedCurrent() : L"none", *c.rated ? c.rated : L"none") << c.name;
    }
    // The second circuit breaker is the one with auxiliary conductors, "20A 3G2,5+2X1,5", so it
    // shows that these reach the copied element.
    const std::optional<CProtectObject> device = config.ProtectionFavorite(L"Automatische Schakelaar", 1);
    ASSERT_TRUE(device);
    EXPECT_EQ(device->GetAuxConductorCount(), L"2");
    EXPECT_EQ(device->GetAuxConductorSection(), L"1,5");
    EXPECT_EQ(device->GetDesignWidth(), 2);
    EXPECT_EQ(device->GetKindId(), CProtectObject::kCircuitBreaker);
}

// The index runs over the entries of one type as if the others were not there. Relay entries stand
// at positions 0 and 2 of the file with a dimmer between them, so index 1 must reach M3, not M2.
TEST_F(FavoritesTest, AModuleCountsOnlyTheFavouritesOfItsTypeAndLosesTheName) {
    Favorites config = Load(WithSection(
        L"Favorite SELVs", {L"A1;Relaismodule;M1;;;;;;", L"B1;Dimmermodule;M2;;;;;;", L"A2;Relaismodule;M3;;;;;;"}));
    struct Case {
        const char* name;
        std::int32_t index;
        const wchar_t* manufacturer; // empty: none
    };
    const Case cases[] = {{"the first", 0, L"M1"},
                          {"index 1 of the type is the third entry", 1, L"M3"},
                          {"beyond the type's favourites", 2, L""},
                          {"below", -1, L""}};
    for (const auto& c : cases) {
        const std::optional<SELVElement> module = config.SelvFavorite(L"Relaismodule", c.index);
        // Tests both ways at once: a favourite must be there when a manufacturer is expected and
        // must be absent when none is.
        ASSERT_EQ(module.has_value(), *c.manufacturer != L'\0') << c.name;
        if (module) {
            EXPECT_EQ(module->GetManufacturer(), c.manufacturer) << c.name;
            EXPECT_EQ(module->GetTypeName(), L"Relaismodule") << c.name;
            // Reading a module record puts the favourite's name in the external contact. It has to
            // be cleared in the copy, or the element would carry the name as if it were its own
            // contact.
            EXPECT_EQ(module->GetExternalContact(), L"") << c.name << ": the favourite's name stays behind";
        }
    }
}

TEST_F(FavoritesTest, PvFavouritesAreCopiedAndNamedAfterTheirKind) {
    Favorites config = Load();
    Alarm battery;
    battery.SetTypeName(L"Batterij", false);
    // One method serves both kinds, and the pointer that is set decides the list. Index 1 is the
    // second battery, the one of 5 kWh.
    config.ApplyPvFavorite(nullptr, &battery, 1);
    EXPECT_EQ(battery.GetBatteryPower(), L"5");
    // The two blanks at the end belong to the stored value and must come through the copy.
    EXPECT_EQ(battery.GetModel(), L"Model  ");
    EXPECT_EQ(battery.GetTypeName(), L"Batterij");

    Omvormer inverter;
    // Both pointers are set here, and the inverter takes precedence.
    config.ApplyPvFavorite(&inverter, &battery, 1);
    EXPECT_EQ(inverter.GetInverterType(), L"Gelijkrichter/Omvormer");
    EXPECT_EQ(inverter.GetKindId(), 836);
    EXPECT_FALSE(inverter.IsEarthed());
    EXPECT_EQ(inverter.GetPeakPower(), L"8");
    // The type name stays that of the element itself, although the copied inverter type is another
    // one.
    EXPECT_EQ(inverter.GetTypeName(), L"Omvormer");
    EXPECT_EQ(battery.GetBatteryPower(), L"5") << "with an inverter the battery is not touched";

    Omvormer untouched;
    untouched.SetPeakPower(L"unchanged");
    Alarm sameBattery = battery;
    // The fixture file has two entries in each of these lists, so 2 is the first index past the
    // end. With both pointers null the call must simply return.
    config.ApplyPvFavorite(&untouched, nullptr, 2);
    config.ApplyPvFavorite(nullptr, &sameBattery, 2);
    config.ApplyPvFavorite(nullptr, nullptr, 0);
    EXPECT_EQ(untouched.GetPeakPower(), L"unchanged") << "an index beyond the list changes nothing";
    EXPECT_EQ(sameBattery.GetBatteryPower(), L"5");
}

TEST_F(FavoritesTest, APvStringFavouriteIsTheFirstOfItsLabelWithTheLabelEmptied) {
    Favorites config =
        Load(WithSection(L"Favorite Strings", {L"Zuid;400;Ja;;;;;Solar;6;", L"Zuid;300;;;;;;;;", L"Oost;200;;;;;;;;"}));
    PvStringRecord out;
    // Two entries are labelled "Zuid", and the one with 400 comes first, so it wins over the one
    // with 300.
    config.GetPvStringFavorite(out, L"Zuid");
    // The label was only needed for the search and comes back empty. The "1" is not in the stored
    // record; it is what a string gets when the favourite holds no such value.
    EXPECT_EQ(out, (PvStringRecord{L"", L"", L"", L"6", L"Solar", L"1", L"400", L"", L"Ja", L"", L""}));
    PvStringRecord other;
    other.label = L"Eigen";
    config.GetPvStringFavorite(other, L"zuid");
    EXPECT_EQ(other.label, L"Eigen") << "labels compare exactly; no match leaves the record";
}

// --- managing ---------------------------------------------------------------

namespace {

// One step of the user in the managing dialog.
struct Step {
    // A position in the list as it stands at that moment, so after a delete or a move the
    // following steps count in the changed list.
    std::int32_t select;
    // A negative value moves the entry up, a positive one down.
    std::int32_t spin; // 0: delete instead
};

// Turns the steps into the function that Manage expects. The vector is copied into it, since the
// function is kept and called later.
std::function<void(ManageFavoritesDlg&)> Steps(std::vector<Step> steps) {
    return [steps](ManageFavoritesDlg& dialog) {
        for (const Step& step : steps) {
            // The entry is selected again for every step, because both buttons work on the current
            // selection.
            dialog.OnListSelChange(step.select);
            if (step.spin == 0) {
                dialog.OnDeleteButton();
            } else {
                dialog.OnSpinDeltaPos(step.spin);
            }
        }
    };
}

} // namespace

// The dialog edits only names, and the stored list is then brought to the same order with the
// deleted entries gone. Each kind of list is managed through its own method, so each has at least
// one case.
TEST_F(FavoritesTest, ManagingBringsEachListInLineWithTheEditedNames) {
    const std::vector<std::wstring> five = {L"A;", L"B;", L"C;", L"D;", L"E;"};
    struct Case {
        const char* name;
        std::wstring title;
        std::function<void(Favorites&)> manage;
        // Picks the names of the managed section from the file, since every kind has its own
        // member in the contents.
        std::function<std::vector<std::wstring>(const ConfigFileContents&)> names;
        std::vector<Step> steps;
        std::vector<std::wstring> expected;
    };
    auto diffs = [](Favorites& c) { c.ManageProtectionFavorites(CProtectObject::kResidualCurrentDevice); };
    auto diffNames = [](const ConfigFileContents& c) { return NamesOf(c.diffFavorites); };
    // In the case that deletes and moves, removing entry 1 leaves A C D E, moving entry 3 up gives
    // A C E D, and removing entry 0 leaves C E D. For the last to reach the top, E needs four
    // moves, with the selection following it from 4 to 1.
    const Case cases[] = {
        {"OK without a change", L"Favorite Diffs", diffs, diffNames, {}, {L"A", L"B", L"C", L"D", L"E"}},
        {"the last to the top",
         L"Favorite Diffs",
         diffs,
         diffNames,
         {{4, -1}, {3, -1}, {2, -1}, {1, -1}},
         {L"E", L"A", L"B", L"C", L"D"}},
        {"up on the first and down on the last do nothing",
         L"Favorite Diffs",
         diffs,
         diffNames,
         {{0, -1}, {4, 1}},
         {L"A", L"B", L"C", L"D", L"E"}},
        {"deleting and moving", L"Favorite Diffs", diffs, diffNames, {{1, 0}, {3, -1}, {0, 0}}, {L"C", L"E", L"D"}},
        {"deleting every entry", L"Favorite Diffs", diffs, diffNames, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}, {}},
        {"the circuit breakers",
         L"Favorite Auts",
         [](Favorites& c) { c.ManageProtectionFavorites(CProtectObject::kCircuitBreaker); },
         [](const ConfigFileContents& c) { return NamesOf(c.autFavorites); },
         {{2, 1}},
         {L"A", L"B", L"D", L"C", L"E"}},
        {"the inverters",
         L"Favorite Omvormers",
         [](Favorites& c) { c.ManagePvFavorites(613); },
         [](const ConfigFileContents& c) { return NamesOf(c.inverterFavorites); },
         {{0, 0}},
         {L"B", L"C", L"D", L"E"}},
        {"the batteries",
         L"Favorite Batteries",
         [](Favorites& c) { c.ManagePvFavorites(747); },
         [](const ConfigFileContents& c) { return NamesOf(c.batteryFavorites); },
         {{1, -1}},
         {L"B", L"A", L"C", L"D", L"E"}},
        {"the PV strings",
         L"Favorite Strings",
         [](Favorites& c) { c.ManagePvStringFavorites(); },
         [](const ConfigFileContents& c) { return NamesOf(c.pvStringFavorites); },
         {{4, 0}, {0, 1}},
         {L"B", L"A", L"C", L"D"}},
    };
    for (const auto& c : cases) {
        Config::ReleaseInstance();
        Favorites config = Load(WithSection(c.title, five));
        Manage(Steps(c.steps));
        c.manage(config);
        // The dialog must open with the names in file order before the steps can mean anything.
        EXPECT_EQ(shownList, (std::vector<std::wstring>{L"A", L"B", L"C", L"D", L"E"})) << c.name;
        EXPECT_EQ(c.names(OnDisk()), c.expected) << c.name;
        ConfigFileContents rest = ReadConfigLines(WithSection(c.title, five));
        // Load writes EN in the file, while these lines still have the language of the layout, so
        // it is set here to keep it out of the comparison.
        rest.ownerData.language = L"EN";
        ConfigFileContents onDisk = OnDisk();
        // The five lists are made equal on both sides, which leaves the comparison to everything
        // else in the file. The modules are not among these parts, so their list has to be
        // unchanged as well.
        CopyParts(onDisk, rest,
                  ConfigPart::DiffFavorites | ConfigPart::AutFavorites | ConfigPart::InverterFavorites |
                      ConfigPart::BatteryFavorites | ConfigPart::PvStringFavorites);
        EXPECT_EQ(onDisk, rest) << c.name << ": nothing else changed";
    }
}

// The dialog gets only the names of one type, although all types share a list. The result has to
// be worked back into that list without moving or dropping entries of another type.
TEST_F(FavoritesTest, ManagingOneModuleTypeLeavesTheOthersWhereTheyAre) {
    const std::vector<std::wstring> modules = {L"R1;Relaismodule;", L"D1;Dimmermodule;", L"R2;Relaismodule;",
                                               L"D2;Dimmermodule;", L"R3;Relaismodule;"};
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<std::wstring> expected;
    };
    // Positions count within the relay modules only: R1, R2, R3 are 0, 1, 2. Moving 2 up twice
    // gives R3 R1 R2, and in the shared list R3 goes in front of R1 while D1 and D2 keep their
    // places relative to the others.
    const Case cases[] = {
        {"unchanged", {}, {L"R1", L"D1", L"R2", L"D2", L"R3"}},
        {"the last of the type to the top", {{2, -1}, {1, -1}}, {L"R3", L"R1", L"D1", L"R2", L"D2"}},
        {"one deleted", {{1, 0}}, {L"R1", L"D1", L"R3", L"D2"}},
        {"every one of the type deleted", {{0, 0}, {0, 0}, {0, 0}}, {L"D1", L"D2"}},
    };
    for (const auto& c : cases) {
        Config::ReleaseInstance();
        Favorites config = Load(WithSection(L"Favorite SELVs", modules));
        Manage(Steps(c.steps));
        config.ManageSelvFavorites(L"Relaismodule");
        EXPECT_EQ(shownList, (std::vector<std::wstring>{L"R1", L"R2", L"R3"})) << c.name;
        EXPECT_EQ(NamesOf(OnDisk().selvFavorites), c.expected) << c.name;
    }
}

// The program refuses a used name, but a file edited by hand can hold one twice. The dialog
// returns names only, so these cases pin down which record a repeated name stands for.
TEST_F(FavoritesTest, HandEditedNamesTwiceOrAcrossTypesLoseNoListedFavourite) {
    struct Case {
        const char* name;
        std::vector<std::wstring> modules;
        std::vector<Step> steps;
        // The manufacturer is a number here that tells records of the same name apart: "A1" and
        // "A2" are both called A.
        std::vector<std::wstring> expected; // name and manufacturer
    };
    // Deleting the second A keeps the first record, A1. In the last two cases the listed X has to
    // be matched to the relay module X3 and not to the dimmer X2, which stands earlier in the
    // file; both survive, and X3 ends up in front of X2.
    const Case cases[] = {
        {"a name twice, one deleted",
         {L"A;Relaismodule;1;", L"A;Relaismodule;2;", L"B;Relaismodule;3;"},
         {{1, 0}},
         {L"A1", L"B3"}},
        {"a name twice, the other moved over both",
         {L"A;Relaismodule;1;", L"A;Relaismodule;2;", L"B;Relaismodule;3;"},
         {{2, -1}, {1, -1}},
         {L"B3", L"A1", L"A2"}},
        {"a name also used by another type",
         {L"Y;Relaismodule;1;", L"X;Dimmermodule;2;", L"X;Relaismodule;3;"},
         {{0, 0}},
         {L"X3", L"X2"}},
        {"the same, reordered",
         {L"Y;Relaismodule;1;", L"X;Dimmermodule;2;", L"X;Relaismodule;3;"},
         {{1, -1}},
         {L"X3", L"Y1", L"X2"}},
    };
    for (const auto& c : cases) {
        Config::ReleaseInstance();
        Favorites config = Load(WithSection(L"Favorite SELVs", c.modules));
        Manage(Steps(c.steps));
        config.ManageSelvFavorites(L"Relaismodule");
        std::vector<std::wstring> names;
        for (const auto& record : OnDisk().selvFavorites) {
            // The name is read from the external contact, where reading a record puts it.
            const SELVElement module = ReadSelvFavorite(record);
            names.push_back(module.GetExternalContact() + module.GetManufacturer());
        }
        EXPECT_EQ(names, c.expected) << c.name;
    }
}

TEST_F(FavoritesTest, CancelAndABusyGroupLeaveTheFavouritesAndTheFile) {
    Favorites config = Load();
    const std::string before = Bytes();
    // The script deletes the first entry and then cancels, so there is a real edit to throw away.
    Manage(Steps({{0, 0}}), false);
    config.ManageProtectionFavorites(CProtectObject::kResidualCurrentDevice);
    EXPECT_EQ(ui.dialogsShown, std::vector<std::string>{"ManageFavoritesDlg"});
    EXPECT_EQ(Bytes(), before);

    platform::NamedLock other(L"theSituatieschemasMutex");
    ASSERT_TRUE(other.TryLock());
    // If the dialog opened in spite of the lock, this script would delete a string and the
    // comparison of the file would fail.
    Manage(Steps({{0, 0}}));
    config.ManagePvStringFavorites();
    // The one dialog counted is the cancelled one from before.
    EXPECT_EQ(ui.dialogsShown.size(), 1u) << "no dialog while another instance holds the group";
    EXPECT_EQ(ui.Messages(), std::vector<std::wstring>{expected::kFileInUseEN});
    EXPECT_EQ(Bytes(), before);

    // Another group goes ahead meanwhile.
    config.ManageSelvFavorites(L"DALIGateway");
    // The lock on the other group is still held, but the modules have their own. The script
    // installed last runs again and deletes the only gateway, "DALI hal", which leaves the relay
    // module.
    EXPECT_EQ(NamesOf(OnDisk().selvFavorites), std::vector<std::wstring>{L"Relais keuken"});
}
