#include "settings/ConfigFile.h"

#include "platform/Text.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::wstring_view kOldLocationKey = L"Quorvantelix Locatie:";
constexpr std::wstring_view kSixSpaces = L"      ";
// The key lines read by position; the fifteenth only marks the layout.
constexpr std::size_t kKeyValueLines = 14;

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

// A value as one line of the file: a line break in it (CR LF or a lone LF)
// becomes a space, so that it cannot split its line and shift every line
// after it. A lone CR is no line end here and stays.
std::wstring OneLine(std::wstring_view value) {
    std::wstring line;
    line.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == L'\r' && i + 1 < value.size() && value[i + 1] == L'\n') {
            continue;
        }
        line += value[i] == L'\n' ? L' ' : value[i];
    }
    return line;
}

// The line at a position; past the end of the file every line reads as empty,
// as reading on at the end of a text file gives an empty line.
std::wstring_view LineAt(const platform::TextLines& lines, std::size_t index) {
    return index < lines.size() ? lines[index] : std::wstring_view();
}

// Where one section stands among the file's lines: its title, and its content
// from `first` up to `end` (a records section up to its first empty line, the
// texts section the one line after the equal signs). Past the end of the file
// both may point beyond the last line.
struct SectionSpan {
    const SectionInfo* section;
    std::size_t title;
    std::size_t first;
    std::size_t end;
};

// The sections as the reader finds them: after the fourteen value lines, a line
// that holds a title starts that section (the first title of the file order it
// holds wins), the next line is taken as its equal signs unchecked; every
// other line belongs to no section.
std::vector<SectionSpan> ScanSections(const platform::TextLines& lines) {
    std::vector<SectionSpan> spans;
    // Line 15 ("Defaults Reset:") only marks the layout and is passed over with
    // every other line that starts no section.
    std::size_t next = kKeyValueLines;
    while (next < lines.size()) {
        std::size_t title = next;
        const std::wstring_view line = lines[next++];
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
        std::size_t first = next;
        if (section->isTexts) {
            ++next;
        } else {
            while (next < lines.size() && !lines[next].empty()) {
                ++next;
            }
        }
        spans.push_back({section, title, first, next});
    }
    return spans;
}

// The record list of a section, of settings that may be const.
template <typename Contents> auto& RecordsIn(Contents& contents, RecordSection section) {
    switch (section) {
    case RecordSection::Diffs:
        return contents.diffFavorites;
    case RecordSection::Auts:
        return contents.autFavorites;
    case RecordSection::Selvs:
        return contents.selvFavorites;
    case RecordSection::Omvormers:
        return contents.inverterFavorites;
    case RecordSection::Strings:
        return contents.pvStringFavorites;
    case RecordSection::Batteries:
        break;
    }
    return contents.batteryFavorites;
}

// A file of nothing but one section with these records, to read them as the
// reader would.
std::vector<std::wstring> SectionAlone(const SectionInfo& section, const std::vector<std::wstring>& records) {
    std::vector<std::wstring> lines(kKeyValueLines);
    lines.emplace_back(section.title);
    lines.emplace_back(section.title.size(), L'=');
    lines.insert(lines.end(), records.begin(), records.end());
    return lines;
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

std::wstring_view TakeRecordField(std::wstring_view& rest) {
    const std::size_t semicolon = rest.find(L';');
    if (semicolon == std::wstring_view::npos) {
        return {};
    }
    std::wstring_view field = rest.substr(0, semicolon);
    rest.remove_prefix(semicolon + 1);
    return field;
}

std::size_t RecordFieldCount(RecordSection section) {
    switch (section) {
    case RecordSection::Diffs:
    case RecordSection::Auts:
        return 16;
    case RecordSection::Selvs:
    case RecordSection::Omvormers:
        return 8;
    case RecordSection::Strings:
        return 9;
    case RecordSection::Batteries:
        break;
    }
    return 6;
}

std::wstring RecordAsWritten(RecordSection section, std::wstring_view line) {
    // The inverter's earthing is tested on the rest of the line, not taken as
    // a field: only a lower-case "true" at its start is earthed.
    constexpr std::size_t kEarthedField = 2;
    const std::size_t count = RecordFieldCount(section);
    std::wstring record;
    record.reserve(line.size() + count);
    std::wstring_view rest = line;
    for (std::size_t i = 0; i < count; ++i) {
        if (section == RecordSection::Omvormers && i == kEarthedField) {
            record += rest.starts_with(L"true") ? L"true" : L"false";
            TakeRecordField(rest);
        } else {
            record += TakeRecordField(rest);
        }
        record += L';';
    }
    return record;
}

std::vector<std::wstring>& RecordsOf(ConfigFileContents& contents, RecordSection section) {
    return RecordsIn(contents, section);
}

const std::vector<std::wstring>& RecordsOf(const ConfigFileContents& contents, RecordSection section) {
    return RecordsIn(contents, section);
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
    line += OneLine(value);
    return line;
}

ConfigFileContents ReadConfigLines(const platform::TextLines& lines) {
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

    for (const SectionSpan& span : ScanSections(lines)) {
        if (span.section->isTexts) {
            contents.favoriteTexts = LineAt(lines, span.first);
            continue;
        }
        const RecordSection section = span.section->records;
        std::vector<std::wstring>& records = RecordsOf(contents, section);
        for (std::size_t i = span.first; i < span.end && i < lines.size(); ++i) {
            records.push_back(RecordAsWritten(section, lines[i]));
        }
    }
    return contents;
}

std::vector<std::wstring> RecordLines(const ConfigFileContents& contents, RecordSection section) {
    const std::vector<std::wstring>& records = RecordsOf(contents, section);
    std::vector<std::wstring> lines;
    lines.reserve(records.size());
    for (const std::wstring& record : records) {
        lines.push_back(OneLine(record));
    }
    return lines;
}

bool operator==(const ConfigFileContents& a, const ConfigFileContents& b) {
    if (!(a.ownerData == b.ownerData) || a.favoriteTexts != b.favoriteTexts) {
        return false;
    }
    for (std::size_t s = 0; s < kRecordSectionCount; ++s) {
        const auto section = static_cast<RecordSection>(s);
        if (RecordLines(a, section) != RecordLines(b, section)) {
            return false;
        }
    }
    return true;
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
            lines.push_back(OneLine(contents.favoriteTexts));
        } else {
            for (auto& record : RecordLines(contents, section.records)) {
                lines.push_back(std::move(record));
            }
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
    copy(ConfigPart::DiffFavorites, to.diffFavorites, from.diffFavorites);
    copy(ConfigPart::AutFavorites, to.autFavorites, from.autFavorites);
    copy(ConfigPart::FavoriteTexts, to.favoriteTexts, from.favoriteTexts);
    copy(ConfigPart::SelvFavorites, to.selvFavorites, from.selvFavorites);
    copy(ConfigPart::InverterFavorites, to.inverterFavorites, from.inverterFavorites);
    copy(ConfigPart::PvStringFavorites, to.pvStringFavorites, from.pvStringFavorites);
    copy(ConfigPart::BatteryFavorites, to.batteryFavorites, from.batteryFavorites);
}

std::optional<std::vector<std::wstring>> ReplaceParts(const platform::TextLines& lines,
                                                      const ConfigFileContents& contents, ConfigPart parts) {
    if (lines.size() < kKeyValueLines) {
        return std::nullopt;
    }
    // The lines as a whole write would give them, and the settings the file
    // must hold afterwards.
    const std::vector<std::wstring> written = ConfigLines(contents);
    const ConfigFileContents writtenContents = ReadConfigLines(written);
    ConfigFileContents expected = ReadConfigLines(lines);
    CopyParts(writtenContents, expected, parts);

    std::vector<std::wstring> result = lines.Strings();
    // The value lines by position, as they are read; a line is rewritten only
    // when its value changes, so an unchanged line keeps its own spelling.
    constexpr std::array<ConfigPart, kKeyValueLines> kLineParts = {
        ConfigPart::Name,       ConfigPart::VatNumber,       ConfigPart::Street,       ConfigPart::Number,
        ConfigPart::City,       ConfigPart::Postcode,        ConfigPart::AutoSave,     ConfigPart::Language,
        ConfigPart::UpdateMail, ConfigPart::SendMails,       ConfigPart::AddCoverPage, ConfigPart::AddLegend,
        ConfigPart::AddOntwerp, ConfigPart::CollapseSwitches};
    for (std::size_t i = 0; i < kKeyValueLines; ++i) {
        if (!Contains(parts, kLineParts[i])) {
            continue;
        }
        bool isFlag = i == 6 || i >= 9;
        bool same = isFlag ? KeyLineFlag(lines[i]) == KeyLineFlag(written[i])
                           : KeyLineValue(lines[i]) == KeyLineValue(written[i]);
        if (!same) {
            result[i] = written[i];
        }
    }

    // Each owned section is replaced where it stands; a section that is
    // missing, has no line of equal signs or stands twice has no one place,
    // and the file is then written whole.
    struct Replacement {
        std::size_t first;
        std::size_t end;
        std::vector<std::wstring> content;
    };
    std::vector<Replacement> replacements;
    const std::vector<SectionSpan> spans = ScanSections(lines);
    for (const auto& info : kSections) {
        if (!Contains(parts, info.part)) {
            continue;
        }
        const SectionSpan* only = nullptr;
        for (const auto& span : spans) {
            if (span.section == &info) {
                if (only) {
                    return std::nullopt;
                }
                only = &span;
            }
        }
        if (!only || only->title + 1 >= lines.size()) {
            return std::nullopt;
        }
        std::size_t end = std::min(only->end, lines.size());
        std::vector<std::wstring> current(lines.begin() + static_cast<std::ptrdiff_t>(only->first),
                                          lines.begin() + static_cast<std::ptrdiff_t>(end));
        std::vector<std::wstring> content = info.isTexts ? std::vector<std::wstring>{writtenContents.favoriteTexts}
                                                         : RecordLines(writtenContents, info.records);
        // Records are compared by what they hold, so a section whose values
        // stay keeps its lines as they are spelled.
        bool same = info.isTexts ? content == current
                                 : content == RecordLines(ReadConfigLines(SectionAlone(info, current)), info.records);
        if (!same) {
            replacements.push_back({only->first, end, std::move(content)});
        }
    }
    std::sort(replacements.begin(), replacements.end(),
              [](const Replacement& a, const Replacement& b) { return a.first > b.first; });
    for (auto& r : replacements) {
        auto first = result.begin() + static_cast<std::ptrdiff_t>(r.first);
        first = result.erase(first, result.begin() + static_cast<std::ptrdiff_t>(r.end));
        result.insert(first, r.content.begin(), r.content.end());
    }
    // The file must read back as the settings it is meant to hold; when the
    // spliced lines would not, the caller writes the file whole.
    if (ReadConfigLines(result) != expected) {
        return std::nullopt;
    }
    return result;
}

bool HasCurrentKeyLines(const platform::TextLines& lines) {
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

bool HasFavoriteTextsSection(const platform::TextLines& lines) {
    for (const auto& line : lines) {
        if (Holds(line, kFavoriteTextsTitle)) {
            return true;
        }
    }
    return false;
}

bool HasFavoriteSelvsSection(const platform::TextLines& lines) {
    for (const auto& line : lines) {
        if (Holds(line, SectionTitle(RecordSection::Selvs))) {
            return true;
        }
    }
    return false;
}

OwnerDataRecord ReadOldKeyLines(const platform::TextLines& lines) {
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
