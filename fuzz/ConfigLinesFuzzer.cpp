// The reader of config.cfg with its five favourite record parsers, and the
// reader of its older key-line layout: any lines read as settings, written in
// the current layout and read again, give the same settings, and writing them
// again gives the same lines; the owner data of the older layout read back
// alike from the current one; each record parser sets every field of its
// record, so a reused object and a new one read a line alike, and the record
// it writes back is the line as the settings keep it; and rewriting only some
// parts of the file either gives up or gives a file that reads as the old
// settings with exactly those parts changed.
#include "FuzzCheck.h"

#include "favourites/FavoriteRecords.h"
#include "platform/TextFile.h"
#include "settings/ConfigFile.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A line read into an object that has read other lines before, and into a new
// one, gives the same record, which is the line as the settings keep it of
// the section; that record reads back as itself.
template <typename Favorite, typename Parse, typename Write>
void CheckParser(Favorite& reused, std::wstring_view line, RecordSection section, Parse parse, Write write) {
    parse(reused, line);
    Favorite fresh;
    parse(fresh, line);
    const std::wstring record = write(reused);
    QV_FUZZ_CHECK(record == write(fresh));
    QV_FUZZ_CHECK(record == RecordAsWritten(section, line));
    QV_FUZZ_CHECK(!record.empty() && record.back() == L';');
    Favorite again;
    parse(again, record);
    QV_FUZZ_CHECK(write(again) == record);
}

constexpr ConfigPart kPartSets[] = {
    ConfigPart::CompanyData,
    ConfigPart::AutoSave | ConfigPart::Language,
    ConfigPart::DiffFavorites | ConfigPart::AutFavorites,
    ConfigPart::FavoriteTexts,
    ConfigPart::SelvFavorites,
    ConfigPart::InverterFavorites | ConfigPart::PvStringFavorites | ConfigPart::BatteryFavorites,
    ConfigPart::All,
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    platform::TextLineReader reader(bytes);
    std::vector<std::wstring> lines;
    std::wstring line;
    while (reader.ReadLine(line)) {
        lines.push_back(line);
    }

    // A file of the older layout gives its owner data to the current one,
    // which writes them and reads them back alike.
    ConfigFileContents upgraded;
    upgraded.ownerData = ReadOldKeyLines(lines);
    QV_FUZZ_CHECK(ReadConfigLines(ConfigLines(upgraded)) == upgraded);

    const ConfigFileContents contents = ReadConfigLines(lines);
    const std::vector<std::wstring> written = ConfigLines(contents);
    for (const auto& out : written) {
        QV_FUZZ_CHECK(out.find(L'\n') == std::wstring::npos);
    }
    const ConfigFileContents back = ReadConfigLines(written);
    QV_FUZZ_CHECK(back == contents);
    QV_FUZZ_CHECK(ConfigLines(back) == written);

    CProtectObject device;
    SELVElement module;
    Omvormer inverter;
    PvStringRecord pvString;
    Alarm battery;
    for (const auto& record : lines) {
        CheckParser(device, record, RecordSection::Diffs, ParseProtectionFavorite, ProtectionFavoriteRecord);
        CheckParser(module, record, RecordSection::Selvs, ParseSelvFavorite, SelvFavoriteRecord);
        CheckParser(inverter, record, RecordSection::Omvormers, ParseInverterFavorite, InverterFavoriteRecord);
        CheckParser(pvString, record, RecordSection::Strings, ParsePvStringFavorite, PvStringFavoriteRecord);
        CheckParser(battery, record, RecordSection::Batteries, ParseBatteryFavorite, BatteryFavoriteRecord);
    }

    // Other settings, as another instance could have made them: every list one
    // favourite longer, made from the file's own lines, and a key changed.
    ConfigFileContents changed = contents;
    const std::wstring first = lines.empty() ? std::wstring() : lines.front();
    changed.diffFavorites.push_back(ProtectionFavoriteRecord(ReadProtectionFavorite(first, RecordSection::Diffs)));
    changed.autFavorites.push_back(ProtectionFavoriteRecord(ReadProtectionFavorite(first, RecordSection::Auts)));
    changed.selvFavorites.push_back(SelvFavoriteRecord(ReadSelvFavorite(first)));
    changed.inverterFavorites.push_back(InverterFavoriteRecord(ReadInverterFavorite(first)));
    changed.pvStringFavorites.push_back(PvStringFavoriteRecord(ReadPvStringFavorite(first)));
    changed.batteryFavorites.push_back(BatteryFavoriteRecord(ReadBatteryFavorite(first)));
    changed.favoriteTexts += first;
    changed.ownerData.name += L"\r\n" + first;
    changed.ownerData.autoSave = !changed.ownerData.autoSave;
    const ConfigFileContents changedAsWritten = ReadConfigLines(ConfigLines(changed));
    for (ConfigPart parts : kPartSets) {
        auto replaced = ReplaceParts(lines, changed, parts);
        if (!replaced) {
            continue;
        }
        ConfigFileContents expected = contents;
        CopyParts(changedAsWritten, expected, parts);
        QV_FUZZ_CHECK(ReadConfigLines(*replaced) == expected);
    }
    return 0;
}
