/*
 * Reads a floor plan from its page file and writes it back, with one table of sections steering
 * both ways. Load picks the file prefix by plan kind, takes three header lines, then walks the
 * table and copies reused records into the list of each section. Save walks the same table and
 * writes through the file_ that Load has set up. A failed section ends Load with false, and what
 * was read until then stays in the lists.
 */
#include "upgrade/to18/FloorplanData.h"

#include "platform/Text.h"

#include <array>
#include <cmath>
#include <limits>
#include <string_view>

namespace TranslateTo18 {

namespace {

constexpr std::wstring_view kBackgroundOn = L"Background Set:      true";
constexpr std::wstring_view kBackgroundOff = L"Background Set:      false";
constexpr std::wstring_view kCalibrationKey = L"Calibration Length:      ";
// The calibration's number is read after this many characters of its line, whatever its key.
constexpr std::int32_t kCalibrationValueColumn = 21;

constexpr std::wstring_view kWallsTitle = L"Walls";
constexpr std::wstring_view kObstructionsTitle = L"Vaste Constructie";
constexpr std::wstring_view kTextsTitle = L"Tekst";
constexpr std::int32_t kTextKind = -3;

// The sections of the file, in file order: the fittings carry their section's
// title as their type name and its kind.
struct Section {
    std::wstring_view title;
    std::int32_t kind;
};
// Markers for the three sections with a record form of their own, not element kinds. The texts,
// for instance, are recognised by 2 here but get kind -3.
constexpr std::int32_t kWalls = 0;
constexpr std::int32_t kObstructions = 1;
constexpr std::int32_t kTexts = 2;
// The position in this table is also the index into the array in FixtureList, so an entry added or
// moved here needs the same change there.
constexpr auto kSections = std::to_array<Section>({
    {kWallsTitle, kWalls},
    {L"Deur", 377},
    {L"Poort", 379},
    {L"Raam", 381},
    {L"Rechte Trap", 384},
    {L"Bad", 386},
    {L"Douche", 388},
    {L"Lavabo", 389},
    {L"Toilet", 391},
    {kObstructionsTitle, kObstructions},
    {L"Draaitrap", 395},
    {L"Hoektrap", 397},
    {kTextsTitle, kTexts},
});

std::wstring PrefixOf(std::int32_t kind) {
    if (kind == 1) {
        return L"Grondplan_KabelTrace_";
    }
    if (kind == 2) {
        return L"Grondplan_Blokschema_";
    }
    return L"Grondplan_";
}

// The length as single precision holds it; beyond its range, an infinity
// (a plain conversion would be undefined there).
double SinglePrecision(double value) {
    if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max()) {
        return std::copysign(std::numeric_limits<double>::infinity(), value);
    }
    return static_cast<double>(static_cast<float>(value));
}

} // namespace

FloorplanData::FloorplanData() : file_(L"Grondplan_", L"FloorplanData") {
    file_.SetQuiet(true);
}

// Index 8, "Toilet", gives toilets_. Indexes 0 and 9, walls and obstructions, have no list of this
// type and hold null, so they must not be asked for.
std::list<CQuorvantelixDraw>& FloorplanData::FixtureList(std::size_t section) {
    std::array<std::list<CQuorvantelixDraw>*, kSections.size()> lists{
        nullptr,      &doors_,   &gates_, &windows_,      &straightStairs_, &baths_, &showers_,
        &washbasins_, &toilets_, nullptr, &spiralStairs_, &cornerStairs_,   &texts_,
    };
    return *lists[section];
}

bool FloorplanData::Load(const std::wstring& projectName, const std::wstring& planName, std::int32_t kind) {
    kind_ = kind;
    file_ = PageFile(PrefixOf(kind), L"FloorplanData");
    // Set again because the line above puts a new PageFile in place of the one the constructor
    // made quiet.
    file_.SetQuiet(true);
    if (!file_.SetPage(projectName, planName)) {
        return false;
    }
    PageFileLock lock(file_);
    if (!lock.IsHeld()) {
        return false;
    }
    PageFileReader reader(file_);
    if (!reader.Ok()) {
        return false;
    }
    // The three header lines are taken as they come, without looking at their keys.
    reader.ReadLine();
    // Compares the whole line, so any other spacing or letter case reads as not set.
    backgroundSet_ = reader.Line() == kBackgroundOn;
    reader.ReadLine();
    calibrationLength_ = platform::Atof(platform::Mid(reader.Line(), kCalibrationValueColumn));
    reader.ReadLine();

    std::wstring text;
    Wall wall;
    Obstruction obstruction;
    CQuorvantelixDraw fixture;
    for (std::size_t i = 0; i < kSections.size(); ++i) {
        const Section& section = kSections[i];
        text.clear();
        if (!reader.ReadSection(section.title, text)) {
            return false;
        }
        bool read = false;
        if (section.kind == kWalls) {
            read = reader.ReadRecords(
                text, [&](std::wstring_view& rest) { wall.ReadLine(rest); }, [&] { walls_.Add(wall); });
        } else if (section.kind == kObstructions) {
            read = reader.ReadRecords(
                text,
                [&](std::wstring_view& rest) {
                    // The same obstruction serves for each record, so its points are cleared first
                    // and none of the record before can remain.
                    obstruction.ClearPoints();
                    obstruction.ReadLine(rest);
                },
                [&] { obstructions_.push_back(obstruction); });
        } else if (section.kind == kTexts) {
            // The fixture still has the values of the last corner stair, and ReadTextLine sets
            // neither mirror flag nor kind; without these two lines a text could come out mirrored
            // and with kind 397.
            fixture.SetMirrored(false);
            fixture.SetKindId(kTextKind);
            read = reader.ReadRecords(
                text, [&](std::wstring_view& rest) { fixture.ReadTextLine(rest); }, [&] { texts_.push_back(fixture); });
        } else {
            // The geometry record names neither kind nor type, so both are set once per section
            // and go into each copy that is stored.
            fixture.SetKindId(section.kind);
            fixture.SetTypeName(section.title);
            std::list<CQuorvantelixDraw>& list = FixtureList(i);
            read = reader.ReadRecords(
                text, [&](std::wstring_view& rest) { fixture.ReadLine(rest); }, [&] { list.push_back(fixture); });
        }
        if (!read) {
            return false;
        }
    }
    return true;
}

bool FloorplanData::Save() {
    PageFileLock lock(file_);
    if (!lock.IsHeld()) {
        return false;
    }
    PageFileWriter writer(file_);
    writer.WriteLine(backgroundSet_ ? kBackgroundOn : kBackgroundOff);
    // Brought to single precision first, then written with one decimal: 12.34 becomes 12.3.
    writer.WriteLine(std::wstring(kCalibrationKey) + platform::Format(L"%.1f", SinglePrecision(calibrationLength_)));
    // Fills the place of the third header line, which Load reads and drops.
    writer.WriteLine({});
    for (std::size_t i = 0; i < kSections.size(); ++i) {
        const Section& section = kSections[i];
        std::wstring records;
        if (section.kind == kWalls) {
            records = PageFileWriter::RecordsOf(walls_.GetWalls());
        } else if (section.kind == kObstructions) {
            records = PageFileWriter::RecordsOf(obstructions_);
        } else if (section.kind == kTexts) {
            // Texts share their class with the fittings, but WriteLine would give the geometry
            // record and lose the text, so they are written one by one with WriteTextLine.
            for (const CQuorvantelixDraw& text : texts_) {
                text.WriteTextLine(records);
            }
        } else {
            records = PageFileWriter::RecordsOf(FixtureList(i));
        }
        writer.WriteSection(section.title, records);
    }
    return writer.Commit();
}

} // namespace TranslateTo18
