#include "settings/ConfigFile.h"

#include "platform/Text.h"

#include <utility>

namespace {

constexpr std::wstring_view kOldLocationKey = L"Quorvantelix Locatie:";
constexpr std::wstring_view kSixSpaces = L"      ";

// Keys of the fifteen key lines, in file order.
constexpr std::wstring_view kNameKey = L"Naam:";
constexpr std::wstring_view kVatKey = L"BTW nummer:";
constexpr std::wstring_view kStreetKey = L"Straat:";
constexpr std::wstring_view kNumberKey = L"Nummer:";
constexpr std::wstring_view kCityKey = L"Stad:";
constexpr std::wstring_view kPostcodeKey = L"Postcode:";
constexpr std::wstring_view kAutoSaveKey = L"AutoSave:";
constexpr std::wstring_view kLanguageKey = L"Taal:";
constexpr std::wstring_view kUpdateMailKey = L"Update Mail:";
constexpr std::wstring_view kSendMailsKey = L"Send Mails:";
constexpr std::wstring_view kCoverPageKey = L"Add Cover Page:";
constexpr std::wstring_view kLegendKey = L"Add Legend:";
constexpr std::wstring_view kOntwerpKey = L"Add Ontwerp:";
constexpr std::wstring_view kCollapseKey = L"Collaps Switches:";
constexpr std::wstring_view kDefaultsResetKey = L"Defaults Reset:";

// A section of the file, in the order the file holds them.
struct SectionInfo {
    std::wstring_view title;
    bool isTexts;
    RecordSection records;
    ConfigPart part;
};

constexpr std::array<SectionInfo, 7> kSections = {{
    {L"Favorite Diffs", false, RecordSection::Diffs, ConfigPart::DiffFavorites},
    {L"Favorite Auts", false, RecordSection::Auts, ConfigPart::AutFavorites},
    {kFavoriteTextsTitle, true, RecordSection::Diffs, ConfigPart::FavoriteTexts},
    {L"Favorite SELVs", false, RecordSection::Selvs, ConfigPart::SelvFavorites},
    {L"Favorite Omvormers", false, RecordSection::Omvormers, ConfigPart::InverterFavorites},
    {L"Favorite Strings", false, RecordSection::Strings, ConfigPart::PvStringFavorites},
    {L"Favorite Batteries", false, RecordSection::Batteries, ConfigPart::BatteryFavorites},
}};

bool Holds(std::wstring_view line, std::wstring_view what) {
    return platform::Find(line, what) >= 0;
}

std::wstring_view Flag(bool value) {
    return value ? L"True" : L"False";
}

// The line at a position; past the end of the file every line reads as empty,
// as reading on at the end of a text file gives an empty line.
const std::wstring& LineAt(const std::vector<std::wstring>& lines, std::size_t index) {
    static const std::wstring empty;
    return index < lines.size() ? lines[index] : empty;
}

} // namespace

std::wstring_view SectionTitle(RecordSection section) {
    for (const auto& info : kSections) {
        if (!info.isTexts && info.records == section) {
            return info.title;
        }
    }
    return {};
}

std::wstring KeyLineValue(std::wstring_view line) {
    std::int32_t colon = platform::Find(line, L':');
    std::int32_t count = static_cast<std::int32_t>(line.size()) - colon - 7;
    return platform::Right(line, count);
}

bool KeyLineFlag(std::wstring_view line) {
    return Holds(line, L"True");
}

std::wstring KeyLine(std::wstring_view key, std::wstring_view value) {
    std::wstring line(key);
    line += kSixSpaces;
    line += value;
    return line;
}

ConfigFileContents ReadConfigLines(const std::vector<std::wstring>& lines) {
    ConfigFileContents contents;
    OwnerDataRecord& owner = contents.ownerData;
    owner.name = KeyLineValue(LineAt(lines, 0));
    owner.vatNumber = KeyLineValue(LineAt(lines, 1));
    owner.street = KeyLineValue(LineAt(lines, 2));
    owner.number = KeyLineValue(LineAt(lines, 3));
    owner.city = KeyLineValue(LineAt(lines, 4));
    owner.postcode = KeyLineValue(LineAt(lines, 5));
    owner.autoSave = KeyLineFlag(LineAt(lines, 6));
    owner.language = KeyLineValue(LineAt(lines, 7));
    owner.updateMail = KeyLineValue(LineAt(lines, 8));
    owner.sendMails = KeyLineFlag(LineAt(lines, 9));
    owner.addCoverPage = KeyLineFlag(LineAt(lines, 10));
    owner.addLegend = KeyLineFlag(LineAt(lines, 11));
    owner.addOntwerp = KeyLineFlag(LineAt(lines, 12));
    owner.collapseSwitches = KeyLineFlag(LineAt(lines, 13));

    // Line 15 ("Defaults Reset:") only marks the layout and is passed over with
    // every other line that starts no section.
    std::size_t next = 14;
    while (next < lines.size()) {
        const std::wstring& line = lines[next++];
        const SectionInfo* section = nullptr;
        for (const auto& info : kSections) {
            if (Holds(line, info.title)) {
                section = &info;
                break;
            }
        }
        if (!section) {
            continue;
        }
        ++next; // the line of equal signs, taken without a check
        if (section->isTexts) {
            contents.favoriteTexts = LineAt(lines, next);
            ++next;
            continue;
        }
        auto& records = contents.Records(section->records);
        while (next < lines.size() && !lines[next].empty()) {
            records.push_back(lines[next++]);
        }
    }
    return contents;
}

std::vector<std::wstring> ConfigLines(const ConfigFileContents& contents) {
    const OwnerDataRecord& owner = contents.ownerData;
    std::vector<std::wstring> lines = {
        KeyLine(kNameKey, owner.name),
        KeyLine(kVatKey, owner.vatNumber),
        KeyLine(kStreetKey, owner.street),
        KeyLine(kNumberKey, owner.number),
        KeyLine(kCityKey, owner.city),
        KeyLine(kPostcodeKey, owner.postcode),
        KeyLine(kAutoSaveKey, Flag(owner.autoSave)),
        KeyLine(kLanguageKey, owner.language),
        KeyLine(kUpdateMailKey, owner.updateMail),
        KeyLine(kSendMailsKey, Flag(owner.sendMails)),
        KeyLine(kCoverPageKey, Flag(owner.addCoverPage)),
        KeyLine(kLegendKey, Flag(owner.addLegend)),
        KeyLine(kOntwerpKey, Flag(owner.addOntwerp)),
        KeyLine(kCollapseKey, Flag(owner.collapseSwitches)),
        KeyLine(kDefaultsResetKey, L"True"),
        L"",
        L"",
    };
    for (std::size_t i = 0; i < kSections.size(); ++i) {
        const SectionInfo& section = kSections[i];
        lines.emplace_back(section.title);
        lines.emplace_back(section.title.size(), L'=');
        if (section.isTexts) {
            lines.push_back(contents.favoriteTexts);
        } else {
            const auto& records = contents.Records(section.records);
            lines.insert(lines.end(), records.begin(), records.end());
        }
        if (i + 1 < kSections.size()) {
            lines.emplace_back();
            lines.emplace_back();
        }
    }
    return lines;
}

void CopyParts(const ConfigFileContents& from, ConfigFileContents& to, ConfigPart parts) {
    const OwnerDataRecord& a = from.ownerData;
    OwnerDataRecord& b = to.ownerData;
    auto copy = [parts](ConfigPart part, auto& target, const auto& source) {
        if (Contains(parts, part)) {
            target = source;
        }
    };
    copy(ConfigPart::Name, b.name, a.name);
    copy(ConfigPart::VatNumber, b.vatNumber, a.vatNumber);
    copy(ConfigPart::Street, b.street, a.street);
    copy(ConfigPart::Number, b.number, a.number);
    copy(ConfigPart::City, b.city, a.city);
    copy(ConfigPart::Postcode, b.postcode, a.postcode);
    copy(ConfigPart::AutoSave, b.autoSave, a.autoSave);
    copy(ConfigPart::Language, b.language, a.language);
    copy(ConfigPart::UpdateMail, b.updateMail, a.updateMail);
    copy(ConfigPart::SendMails, b.sendMails, a.sendMails);
    copy(ConfigPart::AddCoverPage, b.addCoverPage, a.addCoverPage);
    copy(ConfigPart::AddLegend, b.addLegend, a.addLegend);
    copy(ConfigPart::AddOntwerp, b.addOntwerp, a.addOntwerp);
    copy(ConfigPart::CollapseSwitches, b.collapseSwitches, a.collapseSwitches);
    for (const auto& section : kSections) {
        if (section.isTexts) {
            copy(section.part, to.favoriteTexts, from.favoriteTexts);
        } else {
            copy(section.part, to.Records(section.records), from.Records(section.records));
        }
    }
}

bool HasCurrentKeyLines(const std::vector<std::wstring>& lines) {
    constexpr std::array<std::wstring_view, 8> kCurrentKeys = {kLanguageKey,  kUpdateMailKey,   kSendMailsKey,
                                                               kCoverPageKey, kLegendKey,       kOntwerpKey,
                                                               kCollapseKey,  kDefaultsResetKey};
    std::array<bool, kCurrentKeys.size()> found{};
    for (const auto& line : lines) {
        if (line.empty()) {
            break;
        }
        if (Holds(line, kOldLocationKey)) {
            return false;
        }
        for (std::size_t k = 0; k < kCurrentKeys.size(); ++k) {
            found[k] = found[k] || Holds(line, kCurrentKeys[k]);
        }
    }
    for (bool f : found) {
        if (!f) {
            return false;
        }
    }
    return true;
}

bool HasFavoriteTextsSection(const std::vector<std::wstring>& lines) {
    for (const auto& line : lines) {
        if (Holds(line, kFavoriteTextsTitle)) {
            return true;
        }
    }
    return false;
}

bool HasFavoriteSelvsSection(const std::vector<std::wstring>& lines) {
    for (const auto& line : lines) {
        if (Holds(line, SectionTitle(RecordSection::Selvs))) {
            return true;
        }
    }
    return false;
}

OwnerDataRecord ReadOldKeyLines(const std::vector<std::wstring>& lines) {
    OwnerDataRecord owner;
    owner.name = KeyLineValue(LineAt(lines, 0));
    owner.vatNumber = KeyLineValue(LineAt(lines, 1));
    owner.street = KeyLineValue(LineAt(lines, 2));
    owner.number = KeyLineValue(LineAt(lines, 3));
    owner.city = KeyLineValue(LineAt(lines, 4));
    owner.postcode = KeyLineValue(LineAt(lines, 5));
    owner.autoSave = KeyLineFlag(LineAt(lines, 6));

    // Each optional key is looked for only in the line where it would stand;
    // when it is there, reading moves on to the next line.
    std::size_t current = 7;
    auto take = [&](std::wstring_view key) { return Holds(LineAt(lines, current), key); };
    if (take(kOldLocationKey)) {
        ++current;
    }
    owner.language = L"NL";
    if (take(kLanguageKey)) {
        owner.language = KeyLineValue(LineAt(lines, current++));
    }
    if (take(kUpdateMailKey)) {
        owner.updateMail = KeyLineValue(LineAt(lines, current++));
    }
    if (take(kSendMailsKey)) {
        owner.sendMails = KeyLineFlag(LineAt(lines, current++));
    } else {
        owner.sendMails = !owner.updateMail.empty();
    }
    for (auto [key, flag] : {std::pair{kCoverPageKey, &owner.addCoverPage}, std::pair{kLegendKey, &owner.addLegend},
                             std::pair{kOntwerpKey, &owner.addOntwerp}}) {
        if (take(key)) {
            *flag = KeyLineFlag(LineAt(lines, current++));
        } else {
            *flag = true;
        }
    }
    owner.collapseSwitches = take(kCollapseKey) && KeyLineFlag(LineAt(lines, current));
    return owner;
}
