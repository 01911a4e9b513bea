// Adding favourites: a favourite is made from a component, named by the user
// and appended to its list, under the lock of the list's group.
#include "favourites/Favorites.h"

#include "common/LanguageStrings.h"
#include "common/MessageCatalogue.h"
#include "common/QuestionDlg.h"
#include "favourites/FavoriteRecords.h"
#include "platform/Text.h"
#include "platform/UiServices.h"
#include "settings/ConfigTexts.h"

#include <algorithm>
#include <functional>
#include <list>
#include <vector>

namespace {

// "Geaard", "Mise à la Terre", "Grounded".
constexpr std::int32_t kEarthedTriplet = 5372;
// The first module-type triplet, where the module type's shown name is looked for.
constexpr std::int32_t kFirstModuleTypeTriplet = 5240;
// Catalogue messages of the context "Config".
constexpr std::int32_t kSameValuesMessage = 2;
constexpr std::int32_t kNameUsedMessage = 3;
// Reaching the limit is enough to refuse: with nine counted favourites a tenth can be added, with
// ten the add stops.
constexpr std::size_t kListLimit = 10;

// A proposed name: the parts whose text is not empty, one blank apart, each
// with its unit attached.
class NameParts {
public:
    // The unit depends on its text, so an empty value leaves neither a stray unit nor a double
    // blank. "16" with "A" followed by "4" without a unit gives "16A 4".
    void Add(const std::wstring& text, const wchar_t* unit = L"") {
        if (text.empty()) {
            return;
        }
        if (!name_.empty()) {
            name_ += L' ';
        }
        name_ += text;
        name_ += unit;
    }
    std::wstring Text() const { return platform::Trim(name_); }

private:
    std::wstring name_;
};

// The favourite's name and the kind id take no part in the comparison. A value that the add copies
// and that should tell two favourites apart has to be listed here as well.
bool SameProtectionValues(const CProtectObject& a, const CProtectObject& b) {
    return a.GetRatedCurrent() == b.GetRatedCurrent() && a.GetPoles() == b.GetPoles() &&
           a.GetResidualCurrent() == b.GetResidualCurrent() && a.GetCableType() == b.GetCableType() &&
           a.GetKaRating() == b.GetKaRating() && a.GetWireSection() == b.GetWireSection() &&
           a.GetCoreCount() == b.GetCoreCount() && a.GetEarthCoreInSheath() == b.GetEarthCoreInSheath() &&
           a.GetMountingMethod() == b.GetMountingMethod() && a.GetTrippingCurve() == b.GetTrippingCurve() &&
           a.GetCableClass() == b.GetCableClass() && a.GetReleaseMechanism() == b.GetReleaseMechanism() &&
           a.GetDeviceType() == b.GetDeviceType() && a.GetAuxConductorCount() == b.GetAuxConductorCount() &&
           a.GetAuxConductorSection() == b.GetAuxConductorSection();
}

// These are the same five values that AddBatteryFavorite copies; the name, kept as the type name,
// is left out.
bool SameBatteryValues(const Alarm& a, const Alarm& b) {
    return a.GetBatteryPower() == b.GetBatteryPower() && a.GetManufacturer() == b.GetManufacturer() &&
           a.GetModel() == b.GetModel() && a.GetCableType() == b.GetCableType() &&
           a.GetWireSection() == b.GetWireSection();
}

// Looks at the inverter's own values only, not at its strings, which have favourites of their own.
bool SameInverterValues(const Omvormer& a, const Omvormer& b) {
    return a.GetInverterType() == b.GetInverterType() && a.IsEarthed() == b.IsEarthed() &&
           a.GetEarthingCableType() == b.GetEarthingCableType() && a.GetEarthingSection() == b.GetEarthingSection() &&
           a.GetPeakPower() == b.GetPeakPower() && a.GetManufacturer() == b.GetManufacturer() &&
           a.GetModel() == b.GetModel();
}

// The channels of a module count by the "_" of its list on both sides.
bool SameSelvValues(const SELVElement& a, const SELVElement& b) {
    // Only the number of "_" in the channel lists matters: a module whose list holds three of them
    // equals a favourite that stores "___". The type name does count here, since for modules it is
    // the module type and not the favourite's name.
    return a.GetTypeName() == b.GetTypeName() && a.GetManufacturer() == b.GetManufacturer() &&
           a.GetModel() == b.GetModel() && a.GetMaxCurrent() == b.GetMaxCurrent() &&
           platform::Count(a.GetChannelList(), L'_') == platform::Count(b.GetChannelList(), L'_') &&
           a.GetInputType() == b.GetInputType() && a.GetBusType() == b.GetBusType();
}

// The label is left out, because it holds the favourite's name.
bool SamePvStringValues(const PvStringRecord& a, const PvStringRecord& b) {
    return a.panelPower == b.panelPower && a.earthed == b.earthed && a.earthingCableType == b.earthingCableType &&
           a.earthingSection == b.earthingSection && a.manufacturer == b.manufacturer && a.model == b.model &&
           a.cableType == b.cableType && a.cableSection == b.cableSection;
}

// What differs between the five kinds of favourite when one is added.
template <typename Favorite> struct AddRules {
    // The group whose lock is held during the add; several sections can belong to one group.
    Config::Group group;
    RecordSection section;
    // A record of the section as its favourite.
    std::function<Favorite(std::wstring_view)> read;
    // The favourites that count toward the limit of ten.
    std::function<bool(const Favorite&)> countsForLimit;
    // Returns a reference, so the callable must return a reference into the favourite itself. A
    // lambda without an explicit reference return type would return a copy, and the reference
    // would be left dangling.
    std::function<const std::wstring&(const Favorite&)> nameOf;
    // Called with the stored favourite first and the new one second.
    std::function<bool(const Favorite&, const Favorite&)> sameValues;
    std::function<void(Favorite&, const std::wstring&)> setName;
    // Turns the named favourite into the text that is appended to the section, the counterpart of
    // read.
    std::function<std::wstring(const Favorite&)> record;
    // The limit message in the language.
    std::function<std::wstring(const std::wstring&)> limitText;
};

// The steps every add takes. The limit message and message 2 are shown after
// the group's lock is free again; message 3 while it is held, after which the
// question comes again with the proposed name.
template <typename Favorite>
void AddFavorite(Config& config, const Favorite& made, const std::function<std::wstring()>& propose,
                 const AddRules<Favorite>& rules) {
    QuestionDlg dialog;
    // The outcome and the language live outside the callback, because they are still needed after
    // the group has been released.
    enum class Told { Nothing, Limit, SameValues } told = Told::Nothing;
    std::wstring language;
    // The callback returns true only after it has appended a record. Every other way out returns
    // false and leaves the records as they were.
    config.ChangeGroup(rules.group, [&](ConfigFileContents& working) {
        language = working.ownerData.language;
        const std::wstring prompt = ConfigFavoriteNamePrompt(language);
        const std::wstring proposal = propose();
        // This is a reference into the working contents, so the push_back further down changes
        // them directly. The parsed list beside it serves only for the checks.
        std::vector<std::wstring>& records = RecordsOf(working, rules.section);
        std::list<Favorite> list;
        for (const std::wstring& record : records) {
            list.push_back(rules.read(record));
        }
        // Checked before the question, so that nobody has to think of a name for a favourite that
        // cannot be added.
        if (static_cast<std::size_t>(std::count_if(list.begin(), list.end(), rules.countsForLimit)) >= kListLimit) {
            told = Told::Limit;
            return false;
        }
        // Only a name already in use leads to another round. Cancelling, matching values and an
        // accepted name all leave the callback.
        for (;;) {
            dialog.SetQuestion(prompt, false, false, proposal);
            if (dialog.DoModal() != platform::DialogResult::Ok) {
                return false;
            }
            const std::wstring& answer = dialog.GetAnswer();
            // The first favourite that matches, by its name or else by its
            // values, decides.
            bool nameUsed = false;
            // The order of the list decides which message comes. If the first favourite has the
            // same values and the second has the typed name, the add ends with the message about
            // the values; the other way round, the name is reported and the question is asked
            // again. For a single favourite the name is tested before the values.
            for (const Favorite& favorite : list) {
                if (rules.nameOf(favorite) == answer) {
                    nameUsed = true;
                    break;
                }
                if (rules.sameValues(favorite, made)) {
                    told = Told::SameValues;
                    return false;
                }
            }
            if (!nameUsed) {
                // The made favourite is const and still has no name of the user's, so the answer
                // goes into a copy, and that copy is what gets written.
                Favorite added = made;
                rules.setName(added, answer);
                records.push_back(rules.record(added));
                return true;
            }
            ShowMessage(L"Config", kNameUsedMessage, false, L"");
        }
    });
    // ChangeGroup has returned by now, so these boxes do not keep the lock while they wait for the
    // user. A cancelled question and a successful add leave told at Nothing and show no message.
    if (told == Told::Limit) {
        platform::Ui().ShowMessageBox(L"Quorvantelix", rules.limitText(language), platform::MessageIcon::Warning);
    } else if (told == Told::SameValues) {
        ShowMessage(L"Config", kSameValuesMessage, false, L"");
    }
}

// Stands in for the limit test where every favourite of the section counts.
bool Always(const auto&) {
    return true;
}

// Batteries, protections and inverters keep the favourite's name in the element's type name; this
// and SetTypeNameOf are the reading and writing side of that. Modules and strings use other
// fields.
const std::wstring& TypeNameOf(const CQuorvantelixDraw& element) {
    return element.GetTypeName();
}

void SetTypeNameOf(CQuorvantelixDraw& element, const std::wstring& name) {
    element.SetTypeName(name, false);
}

// Fixes the kind of list now and leaves the language open, since that is only known once the group
// has been read.
std::function<std::wstring(const std::wstring&)> Limit(FavoriteLimit list) {
    return [list](const std::wstring& language) { return ConfigFavoriteLimitText(list, language); };
}

} // namespace

// --- proposed names -----------------------------------------------------------

std::wstring Favorites::ProposeBatteryFavoriteName(const Alarm& battery) {
    // With a power of 10, a section of 6 and nothing else filled in, the name becomes "10kWh
    // 6mm2".
    NameParts name;
    name.Add(battery.GetBatteryPower(), L"kWh");
    name.Add(battery.GetManufacturer());
    name.Add(battery.GetModel());
    name.Add(battery.GetCableType());
    name.Add(battery.GetWireSection(), L"mm2");
    return name.Text();
}

// Goes through the values in a fixed order and leaves out the empty ones. A device of 20 A, 30 mA,
// 2 poles, curve C and 3 kA with conductors 3, "Ja" and 2,5 gives "20A 30mA 2 C 3kA 3G2,5".
std::wstring Favorites::ProposeProtectionFavoriteName(const CProtectObject& device) {
    NameParts name;
    name.Add(device.GetRatedCurrent(), L"A");
    name.Add(device.GetResidualCurrent(), L"mA");
    name.Add(device.GetPoles());
    name.Add(device.GetTrippingCurve());
    name.Add(device.GetKaRating(), L"kA");
    name.Add(device.GetCableType());
    // The conductors always stand in the name ("3G1,5", or just "G" or "X"),
    // the auxiliary conductors right after them when either text is given.
    std::wstring conductors = device.GetCoreCount();
    // Only the exact text "Ja" gives a G; every other text, the empty one included, gives an X.
    conductors += device.GetEarthCoreInSheath() == L"Ja" ? L'G' : L'X';
    conductors += device.GetWireSection();
    // One of the two texts is enough: 2 and 1,5 turn "3G2,5" into "3G2,5+2X1,5", while a section
    // of 1,5 without a count gives "3G2,5+X1,5".
    if (!device.GetAuxConductorCount().empty() || !device.GetAuxConductorSection().empty()) {
        conductors += L'+';
        conductors += device.GetAuxConductorCount();
        conductors += L'X';
        conductors += device.GetAuxConductorSection();
    }
    name.Add(conductors);
    name.Add(device.GetCableClass());
    name.Add(device.GetMountingMethod());
    name.Add(device.GetReleaseMechanism());
    name.Add(device.GetDeviceType());
    return name.Text();
}

// The word for earthed depends on the flag, but the earthing cable type and section are added
// whenever they are filled in, whatever the flag says.
std::wstring Favorites::ProposeInverterFavoriteName(const Omvormer& inverter) {
    NameParts name;
    name.Add(inverter.GetInverterType());
    if (inverter.IsEarthed()) {
        name.Add(LoadLanguageString(kEarthedTriplet));
    }
    name.Add(inverter.GetEarthingCableType());
    name.Add(inverter.GetEarthingSection(), L"mm2");
    name.Add(inverter.GetPeakPower(), L"kVA");
    name.Add(inverter.GetManufacturer());
    name.Add(inverter.GetModel());
    return name.Text();
}

std::wstring Favorites::ProposeSelvFavoriteName(const SELVElement& module) {
    NameParts name;
    // Gateways, servers and general modules have no channels worth naming.
    const std::wstring& type = module.GetTypeName();
    // The comparison is with the stored Dutch type names, not with translated ones. For the other
    // types the name starts with the bare number of channels: a list with four "_" gives "4".
    if (type != L"Server/PC" && type != L"DALIGateway" && type != L"Gateway" && type != L"Algemeen Module") {
        name.Add(platform::ToText(platform::Count(module.GetChannelList(), L'_')));
    }
    name.Add(module.GetManufacturer());
    name.Add(module.GetModel());
    name.Add(module.GetMaxCurrent(), L"mA");
    name.Add(module.GetInputType());
    name.Add(module.GetBusType());
    return name.Text();
}

// Works like the inverter's name but reads one string of the inverter. Whether it is earthed is a
// text here, so it is compared with "Ja" instead of being tested as a flag.
std::wstring Favorites::ProposePvStringFavoriteName(const Omvormer& inverter, std::int32_t pvString) {
    NameParts name;
    name.Add(inverter.GetStringPanelPower(pvString), L"W");
    if (inverter.GetStringEarthed(pvString) == L"Ja") {
        name.Add(LoadLanguageString(kEarthedTriplet));
    }
    name.Add(inverter.GetStringEarthingCableType(pvString));
    name.Add(inverter.GetStringEarthingSection(pvString), L"mm2");
    name.Add(inverter.GetStringManufacturer(pvString));
    name.Add(inverter.GetStringModel(pvString));
    name.Add(inverter.GetStringCableType(pvString));
    name.Add(inverter.GetStringCableSection(pvString), L"mm2");
    return name.Text();
}

// --- the five adds ------------------------------------------------------------

void Favorites::AddBatteryFavorite(const Alarm& battery) {
    // A fresh object takes just the values that belong to a favourite, so nothing else of the
    // component in the drawing ends up in the record.
    Alarm favorite;
    favorite.SetBatteryPower(battery.GetBatteryPower());
    favorite.SetManufacturer(battery.GetManufacturer(), false);
    favorite.SetModel(battery.GetModel(), false);
    favorite.SetCableType(battery.GetCableType());
    favorite.SetWireSection(battery.GetWireSection());
    // The rules are filled in by position, so their order has to follow the members of AddRules.
    // The callbacks may hold the battery by reference, because AddFavorite has finished with them
    // when it returns.
    AddFavorite<Alarm>(config_, favorite, [&battery] { return ProposeBatteryFavoriteName(battery); },
                       {Config::Group::Situatieschemas, RecordSection::Batteries, ReadBatteryFavorite, Always<Alarm>,
                        TypeNameOf, SameBatteryValues, SetTypeNameOf, BatteryFavoriteRecord,
                        Limit(FavoriteLimit::Battery)});
}

void Favorites::AddProtectionFavorite(const CProtectObject& device) {
    CProtectObject favorite;
    // The kind is copied along because one section holds several kinds of device, and the section
    // alone would not tell which one this was.
    favorite.SetKindId(device.GetKindId(), false, false);
    favorite.SetPoles(device.GetPoles());
    favorite.SetRatedCurrent(device.GetRatedCurrent());
    favorite.SetCableType(device.GetCableType());
    favorite.SetWireSection(device.GetWireSection());
    favorite.SetCoreCount(device.GetCoreCount());
    favorite.SetEarthCoreInSheath(device.GetEarthCoreInSheath());
    favorite.SetMountingMethod(device.GetMountingMethod());
    favorite.SetKaRating(device.GetKaRating());
    favorite.SetTrippingCurve(device.GetTrippingCurve());
    favorite.SetResidualCurrent(device.GetResidualCurrent());
    favorite.SetCableClass(device.GetCableClass());
    favorite.SetReleaseMechanism(device.GetReleaseMechanism());
    favorite.SetDeviceType(device.GetDeviceType());
    favorite.SetAuxConductorCount(device.GetAuxConductorCount());
    favorite.SetAuxConductorSection(device.GetAuxConductorSection());
    // Fuses and surge protectors are kept with the circuit breakers.
    const bool diff = device.GetKindId() == CProtectObject::kResidualCurrentDevice;
    const RecordSection section = diff ? RecordSection::Diffs : RecordSection::Auts;
    AddFavorite<CProtectObject>(
        config_, favorite, [&device] { return ProposeProtectionFavoriteName(device); },
        {Config::Group::Favorites, section,
         [section](std::wstring_view record) { return ReadProtectionFavorite(record, section); },
         Always<CProtectObject>, TypeNameOf, SameProtectionValues, SetTypeNameOf, ProtectionFavoriteRecord,
         Limit(diff ? FavoriteLimit::ResidualCurrentDevice : FavoriteLimit::OtherProtection)});
}

void Favorites::AddInverterFavorite(const Omvormer& inverter) {
    // Only the inverter's own values are copied; its strings are added one at a time through
    // AddPvStringFavorite.
    Omvormer favorite;
    favorite.SetInverterType(inverter.GetInverterType(), false);
    favorite.SetEarthed(inverter.IsEarthed());
    favorite.SetEarthingCableType(inverter.GetEarthingCableType());
    favorite.SetEarthingSection(inverter.GetEarthingSection());
    favorite.SetPeakPower(inverter.GetPeakPower());
    favorite.SetManufacturer(inverter.GetManufacturer(), false);
    favorite.SetModel(inverter.GetModel(), false);
    AddFavorite<Omvormer>(config_, favorite, [&inverter] { return ProposeInverterFavoriteName(inverter); },
                          {Config::Group::Situatieschemas, RecordSection::Omvormers, ReadInverterFavorite,
                           Always<Omvormer>, TypeNameOf, SameInverterValues, SetTypeNameOf, InverterFavoriteRecord,
                           Limit(FavoriteLimit::Inverter)});
}

void Favorites::AddSelvFavorite(const SELVElement& module) {
    SELVElement favorite;
    // The type name stays the module type here, so the user's name has to go elsewhere: it is kept
    // in the external contact, which nameOf and setName below read and write.
    favorite.SetTypeName(module.GetTypeName(), false);
    favorite.SetManufacturer(module.GetManufacturer(), false);
    favorite.SetModel(module.GetModel(), false);
    favorite.SetMaxCurrent(module.GetMaxCurrent(), false);
    // The favourite keeps the number of channels, not the ids of the module's parts.
    favorite.SetChannelList(
        std::wstring(static_cast<std::size_t>(platform::Count(module.GetChannelList(), L'_')), L'_'), false);
    favorite.SetInputType(module.GetInputType(), false);
    favorite.SetBusType(module.GetBusType());
    // Taken as a copy that two of the callbacks below hold. Ten favourites of one type block only
    // that type, while the name check in AddFavorite still runs over the modules of all types.
    const std::wstring type = module.GetTypeName();
    // The limit holds per module type; names are unique over all modules.
    AddFavorite<SELVElement>(
        config_, favorite, [&module] { return ProposeSelvFavoriteName(module); },
        {Config::Group::Selvs, RecordSection::Selvs, ReadSelvFavorite,
         [type](const SELVElement& f) { return f.GetTypeName() == type; },
         [](const SELVElement& f) -> const std::wstring& { return f.GetExternalContact(); }, SameSelvValues,
         [](SELVElement& f, const std::wstring& name) { f.SetExternalContact(name); }, SelvFavoriteRecord,
         [type](const std::wstring& language) {
             // The message names the module type, so the stored Dutch text is first translated
             // into the shown form.
             return ConfigFavoriteLimitText(FavoriteLimit::Module, language,
                                            TranslateDutchText(type, kFirstModuleTypeTriplet));
         }});
}

// Strings are numbered from 1: for an inverter with two strings 1 and 2 go on, while 0 and 3
// return without a question or a message.
void Favorites::AddPvStringFavorite(const Omvormer& inverter, std::int32_t pvString) {
    // A string the inverter does not have is no component to take.
    if (pvString < 1 || pvString > inverter.GetStringCount()) {
        return;
    }
    // A string has no element class of its own in this add; a plain record carries its values, and
    // its label receives the name the user gives.
    PvStringRecord favorite;
    favorite.panelPower = inverter.GetStringPanelPower(pvString);
    favorite.earthed = inverter.GetStringEarthed(pvString);
    favorite.earthingCableType = inverter.GetStringEarthingCableType(pvString);
    favorite.earthingSection = inverter.GetStringEarthingSection(pvString);
    favorite.manufacturer = inverter.GetStringManufacturer(pvString);
    favorite.model = inverter.GetStringModel(pvString);
    favorite.cableType = inverter.GetStringCableType(pvString);
    favorite.cableSection = inverter.GetStringCableSection(pvString);
    // Shares the group, and so the lock, with the battery and inverter favourites. The records are
    // in a section of their own, so limit and names are checked among strings only.
    AddFavorite<PvStringRecord>(
        config_, favorite, [&inverter, pvString] { return ProposePvStringFavoriteName(inverter, pvString); },
        {Config::Group::Situatieschemas, RecordSection::Strings, ReadPvStringFavorite, Always<PvStringRecord>,
         [](const PvStringRecord& f) -> const std::wstring& { return f.label; }, SamePvStringValues,
         [](PvStringRecord& f, const std::wstring& name) { f.label = name; }, PvStringFavoriteRecord,
         Limit(FavoriteLimit::PvString)});
}
