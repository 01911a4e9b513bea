// The floor-plan page file.
#include "pages/FloorplanData.h"

#include "platform/Text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <list>
#include <string_view>
#include <utility>

namespace {

constexpr std::wstring_view kBackgroundKey = L"Background Set:";
constexpr std::wstring_view kCalibrationKey = L"Calibration Length:";
constexpr std::wstring_view kBackgroundOn = L"Background Set:      true";
// The calibration's number starts after this many characters of its line.
constexpr std::int32_t kCalibrationValueColumn = 21;

constexpr std::wstring_view kWallsTitle = L"Walls";
constexpr std::wstring_view kObstructionsTitle = L"Vaste Constructie";
constexpr std::wstring_view kTextsTitle = L"Tekst";

// A fixture section: its title, which is also its elements' type name, and their kind.
struct FixtureSection {
    std::wstring_view title;
    std::int32_t kind;
};

constexpr std::array<FixtureSection, 8> kSectionsBeforeObstructions{{
    {L"Deur", FloorplanData::kDoorKind},
    {L"Poort", FloorplanData::kGateKind},
    {L"Raam", FloorplanData::kWindowKind},
    {L"Rechte Trap", FloorplanData::kStraightStairKind},
    {L"Bad", FloorplanData::kBathKind},
    {L"Douche", FloorplanData::kShowerKind},
    {L"Lavabo", FloorplanData::kWashBasinKind},
    {L"Toilet", FloorplanData::kToiletKind},
}};

constexpr std::array<FixtureSection, 2> kSectionsAfterObstructions{{
    {L"Draaitrap", FloorplanData::kSpiralStairKind},
    {L"Hoektrap", FloorplanData::kCornerStairKind},
}};

} // namespace

std::wstring FormatCalibrationLength(double length) {
    // The shortest text that reads back as the same double; "%.1f" made a
    // scale drift on every save and turned a small one into 0.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, length, std::chars_format::fixed);
    std::string text(buffer, result.ec == std::errc() ? result.ptr : buffer);
    if (text.find_first_not_of("-0123456789") == std::string::npos) {
        text += ".0";
    }
    return platform::FromUtf8(text);
}

bool FloorplanData::Load(const std::wstring& projectName, const std::wstring& pageName, std::int32_t kind) {
    planKind_ = kind;
    file_ = PageFile(FloorplanPrefixOf(kind), L"FloorplanData");
    if (!file_.SetPage(projectName, pageName)) {
        file_.ReportError(PageFile::kOpenError);
        return false;
    }
    PageFileLock lock(file_);
    if (!lock.IsHeld()) {
        return false;
    }
    PageFileReader reader(file_, PageFileChecks::Damage);
    if (!reader.Ok()) {
        return false;
    }
    if (reader.IsEmpty()) {
        PageFileWriter skeleton(file_);
        skeleton.WriteLine(L"Background Set:      false");
        skeleton.WriteLine(L"Calibration Length:      -1");
        skeleton.WriteLine({});
        skeleton.WriteLine({});
        skeleton.WriteEmptySection(kWallsTitle);
        for (const FixtureSection& section : kSectionsBeforeObstructions) {
            skeleton.WriteEmptySection(section.title);
        }
        skeleton.WriteEmptySection(kObstructionsTitle);
        for (const FixtureSection& section : kSectionsAfterObstructions) {
            skeleton.WriteEmptySection(section.title);
        }
        skeleton.WriteEmptySection(kTextsTitle);
        return skeleton.Commit();
    }

    // The header by position; a line of another key, or a third line that is
    // not the empty one, is damage.
    bool header = reader.ReadLine() && PageFileReader::HasKey(reader.Line(), kBackgroundKey);
    backgroundSet_ = reader.Line() == kBackgroundOn;
    header = reader.ReadLine() && PageFileReader::HasKey(reader.Line(), kCalibrationKey) && header;
    calibrationLength_ = platform::Atof(platform::Mid(reader.Line(), kCalibrationValueColumn));
    header = reader.ReadLine() && reader.Line().empty() && header;
    if (!header) {
        reader.MarkDamaged();
        return false;
    }

    std::wstring text;
    auto section = [&](std::wstring_view title) {
        text.clear();
        return reader.ReadSection(title, text);
    };

    if (!section(kWallsTitle)) {
        return false;
    }
    // The walls go in unjoined, and their union is built once, when first
    // asked for. Each record is read into a new wall of the list, which the
    // page takes over: a wall's line gives it every field it reads (its
    // region is built anew from them), so a new wall ends as one wall reading
    // them all and copied would, its record settled as such a copy is.
    std::list<Wall> walls;
    Wall* readingWall = nullptr;
    const bool wallsRead = reader.ReadRecords(
        text,
        [&](std::wstring_view& rest) {
            readingWall = &walls.emplace_back();
            readingWall->ReadLine(rest);
        },
        [&] {
            readingWall->SettleRecord();
            readingWall = nullptr;
        });
    // A record that could not be read is not kept.
    if (readingWall != nullptr) {
        walls.pop_back();
    }
    walls_.AppendWalls(std::move(walls));
    if (!wallsRead) {
        return false;
    }

    auto readFixtures = [&](const FixtureSection& fixtures) {
        if (!section(fixtures.title)) {
            return false;
        }
        // Each record into a new fixture of the list, which finds what the
        // record before it left (the first the section's kind and type), as
        // one fixture reading them all would; their pictures and regions are
        // made when first drawn or hit.
        const SymbolDeferral deferral;
        CQuorvantelixDraw first;
        first.SetKindId(fixtures.kind, false, false);
        first.SetTypeName(fixtures.title, false);
        std::list<CQuorvantelixDraw>& list = *FixtureList(fixtures.kind);
        const CQuorvantelixDraw* previous = &first;
        CQuorvantelixDraw* reading = nullptr;
        const bool read = reader.ReadRecords(
            text,
            [&](std::wstring_view& rest) {
                reading = &list.emplace_back();
                reading->TakeRecordState(*previous);
                reading->ReadLine(rest);
            },
            [&] {
                reading->SettleRecord();
                previous = reading;
                reading = nullptr;
            });
        // A record that could not be read is not kept.
        if (reading != nullptr) {
            list.pop_back();
        }
        return read;
    };
    for (const FixtureSection& fixtures : kSectionsBeforeObstructions) {
        if (!readFixtures(fixtures)) {
            return false;
        }
    }
    if (!section(kObstructionsTitle)) {
        return false;
    }
    Obstruction obstruction;
    if (!reader.ReadRecords(
            text,
            [&](std::wstring_view& rest) {
                obstruction.ClearPoints();
                obstruction.ReadLine(rest);
            },
            [&] { obstructions_.push_back(obstruction); })) {
        return false;
    }
    for (const FixtureSection& fixtures : kSectionsAfterObstructions) {
        if (!readFixtures(fixtures)) {
            return false;
        }
    }
    if (!section(kTextsTitle)) {
        return false;
    }
    CQuorvantelixDraw scratch;
    scratch.SetMirrored(false, false);
    scratch.SetKindId(CQuorvantelixDraw::kKindText, false, false);
    return reader.ReadRecords(
               text, [&](std::wstring_view& rest) { scratch.ReadFloorplanLine(rest); },
               [&] { texts_.push_back(scratch); }) &&
           reader.ReadEnd();
}

bool FloorplanData::Save() const {
    PageFileLock lock(file_);
    if (!lock.IsHeld()) {
        return false;
    }
    PageFileWriter writer(file_);
    writer.WriteHeaderLine(kBackgroundKey, backgroundSet_ ? L"true" : L"false");
    writer.WriteHeaderLine(kCalibrationKey, FormatCalibrationLength(calibrationLength_));
    writer.WriteLine({});
    writer.WriteRecordSection(kWallsTitle, walls_.GetWalls());
    for (const FixtureSection& section : kSectionsBeforeObstructions) {
        writer.WriteRecordSection(section.title, *FixtureList(section.kind));
    }
    writer.WriteRecordSection(kObstructionsTitle, obstructions_);
    for (const FixtureSection& section : kSectionsAfterObstructions) {
        writer.WriteRecordSection(section.title, *FixtureList(section.kind));
    }
    std::wstring texts;
    for (const CQuorvantelixDraw& text : texts_) {
        text.WriteFloorplanLine(texts);
    }
    writer.WriteSection(kTextsTitle, texts);
    return writer.Commit();
}
