/*
 * Loads a plan page from its file into lists of records and saves it back in the same layout.
 * Three header lines come first, then the walls, eight fixture sections, the fixed constructions,
 * two more fixture sections and the texts. The two fixture tables drive both Load and Save, so the
 * section order stays equal on both sides. Load also chooses the file that Save later writes, so
 * it has to run first.
 */
#include "upgrade/to26/FloorplanData.h"

#include "platform/Text.h"

#include <array>
#include <cmath>
#include <limits>
#include <string_view>

namespace TranslateTo26 {

namespace {

constexpr std::wstring_view kBackgroundOn = L"Background Set:      true";
constexpr std::wstring_view kBackgroundOff = L"Background Set:      false";
// With its six spaces the key is 25 characters long, so the cut after 21 leaves four spaces in
// front of the number.
constexpr std::wstring_view kCalibrationKey = L"Calibration Length:      ";
// The calibration's number starts after this many characters of its line.
constexpr std::int32_t kCalibrationColumn = 21;

constexpr std::wstring_view kWallsTitle = L"Walls";
constexpr std::wstring_view kObstructionsTitle = L"Vaste Constructie";
constexpr std::wstring_view kTextsTitle = L"Tekst";
constexpr std::int32_t kTextKind = -3;

// The title serves three ends: the section heading in the file, the key of FixtureList and the
// type name of the records. The kind is given to each record read from that section.
struct FixtureSection {
    std::wstring_view title;
    std::int32_t kind;
};

// The order is that of the sections in the file. Each title also needs its entry in FixtureList,
// since Load and Save dereference the list found without a test for null.
constexpr std::array<FixtureSection, 8> kBeforeObstructions{{
    {L"Deur", 377},
    {L"Poort", 379},
    {L"Raam", 381},
    {L"Rechte Trap", 384},
    {L"Bad", 386},
    {L"Douche", 388},
    {L"Lavabo", 389},
    {L"Toilet", 391},
}};
constexpr std::array<FixtureSection, 2> kAfterObstructions{{
    {L"Draaitrap", 395},
    {L"Hoektrap", 397},
}};

std::wstring PrefixOf(std::int32_t pageKind) {
    if (pageKind == 1) {
        return L"Grondplan_KabelTrace_";
    }
    if (pageKind == 2) {
        return L"Grondplan_Blokschema_";
    }
    return L"Grondplan_";
}

// The length as the older program held it, in single precision; a value
// beyond its range becomes infinite, as that conversion made it.
double SinglePrecision(double value) {
    // NaN would fail the range comparison below anyway; it is returned as it is.
    if (std::isnan(value)) {
        return value;
    }
    // Tested before the cast, because converting a double outside the range of float is undefined
    // in C++.
    if (std::fabs(value) > std::numeric_limits<float>::max()) {
        return std::copysign(std::numeric_limits<double>::infinity(), value);
    }
    return static_cast<double>(static_cast<float>(value));
}

// Joins the lines of a list in list order; an empty list gives an empty text, and Save still
// writes the section under its title.
template <typename List> std::wstring RecordsOf(const List& records) {
    std::wstring text;
    for (const auto& record : records) {
        record.WriteLine(text);
    }
    return text;
}

} // namespace

// This page file is only a placeholder until Load assigns another one. The quiet setting goes with
// the object, which is why Load sets it again.
FloorplanData::FloorplanData() : file_(L"Grondplan_", L"FloorplanData") {
    file_.SetQuiet(true);
}

// Compares whole titles, case included, and gives null for a title without a list. The walls,
// fixed constructions and texts are not reachable this way.
std::list<CQuorvantelixDraw>* FloorplanData::FixtureList(std::wstring_view title) {
    for (auto [name, list] :
         {std::pair{L"Deur", &doors_}, std::pair{L"Poort", &gates_}, std::pair{L"Raam", &windows_},
          std::pair{L"Rechte Trap", &straightStairs_}, std::pair{L"Bad", &baths_}, std::pair{L"Douche", &showers_},
          std::pair{L"Lavabo", &washBasins_}, std::pair{L"Toilet", &toilets_}, std::pair{L"Draaitrap", &spiralStairs_},
          std::pair{L"Hoektrap", &cornerStairs_}}) {
        if (title == name) {
            return list;
        }
    }
    return nullptr;
}

const std::list<CQuorvantelixDraw>* FloorplanData::Fixtures(std::wstring_view title) const {
    // The cast only lets both versions share one lookup: FixtureList changes nothing, and the
    // result is const again for the caller.
    return const_cast<FloorplanData*>(this)->FixtureList(title);
}

// Records are appended and no list is emptied first, so a page is loaded into a fresh object.
// After a false return the sections read up to then are still in their lists.
bool FloorplanData::Load(const std::wstring& project, const std::wstring& pageName, std::int32_t pageKind) {
    pageKind_ = pageKind;
    file_ = PageFile(PrefixOf(pageKind), L"FloorplanData");
    file_.SetQuiet(true);
    if (!file_.SetPage(project, pageName)) {
        return false;
    }
    // Declared before the reader, so the lock is released only after the reader is gone.
    PageFileLock lock(file_);
    if (!lock.IsHeld()) {
        return false;
    }
    // The bytes as the open takes them: a file that is no stored text ends the
    // step, and a lone CR ends a line as it does for the program's pages.
    PageFileReader reader(file_, PageFileChecks::Damage);
    if (!reader.Ok()) {
        return false;
    }
    reader.ReadLine();
    // Only the exact line, spacing included, counts as set; anything else reads as not set.
    backgroundSet_ = reader.Line() == kBackgroundOn;
    reader.ReadLine();
    calibrationLength_ = platform::Atof(platform::Mid(reader.Line(), kCalibrationColumn));
    // Passes over the empty line that Save writes between header and sections.
    reader.ReadLine();

    SectionText section;
    // One SectionText serves all sections in turn; it is cleared here so that no lines of the
    // section before remain. The reader moves forward through the file, so the calls have to
    // follow the file's order.
    auto read = [&](std::wstring_view title) {
        section.Clear();
        return ReadSectionLines(reader, title, section);
    };
    if (!read(kWallsTitle) || !ReadSectionRecords(
                                  section,
                                  [&](std::wstring_view& rest) {
                                      Wall wall;
                                      wall.ReadLine(rest);
                                      walls_.AppendWall(wall);
                                  },
                                  [] {})) {
        return false;
    }
    auto readFixtures = [&](const FixtureSection& fixtures) {
        std::list<CQuorvantelixDraw>& list = *FixtureList(fixtures.title);
        return read(fixtures.title) && ReadSectionRecords(
                                           section,
                                           [&](std::wstring_view& rest) {
                                               CQuorvantelixDraw fixture;
                                               // Kind and type name come from the table, as a
                                               // fixture's line holds only points, id and mirror
                                               // flag.
                                               fixture.SetKindId(fixtures.kind);
                                               fixture.SetTypeName(std::wstring(fixtures.title));
                                               fixture.ReadLine(rest);
                                               list.push_back(fixture);
                                           },
                                           [] {});
    };
    for (const FixtureSection& fixtures : kBeforeObstructions) {
        if (!readFixtures(fixtures)) {
            return false;
        }
    }
    if (!read(kObstructionsTitle) || !ReadSectionRecords(
                                         section,
                                         [&](std::wstring_view& rest) {
                                             Obstruction obstruction;
                                             obstruction.ReadLine(rest, section);
                                             obstructions_.push_back(obstruction);
                                         },
                                         [] {})) {
        return false;
    }
    for (const FixtureSection& fixtures : kAfterObstructions) {
        if (!readFixtures(fixtures)) {
            return false;
        }
    }
    return read(kTextsTitle) && ReadSectionRecords(
                                    section,
                                    [&](std::wstring_view& rest) {
                                        CQuorvantelixDraw text;
                                        // No type name is set here: ReadTextLine fills it with the
                                        // text itself. The mirror flag is not in that line, so it
                                        // is set beforehand.
                                        text.SetKindId(kTextKind);
                                        text.SetMirrored(false);
                                        text.ReadTextLine(rest);
                                        texts_.push_back(text);
                                    },
                                    [] {});
}

// Writes under the same kind of lock as Load and reports failure when the lock is not held or
// Commit fails.
bool FloorplanData::Save() const {
    PageFileLock lock(file_);
    if (!lock.IsHeld()) {
        return false;
    }
    PageFileWriter writer(file_);
    writer.WriteLine(backgroundSet_ ? kBackgroundOn : kBackgroundOff);
    // One decimal, of the length as single precision held it.
    writer.WriteLine(std::wstring(kCalibrationKey) + platform::Format(L"%.1f", SinglePrecision(calibrationLength_)));
    writer.WriteLine({});
    writer.WriteSection(kWallsTitle, RecordsOf(walls_.GetWalls()));
    for (const FixtureSection& fixtures : kBeforeObstructions) {
        writer.WriteSection(fixtures.title, RecordsOf(*Fixtures(fixtures.title)));
    }
    writer.WriteSection(kObstructionsTitle, RecordsOf(obstructions_));
    for (const FixtureSection& fixtures : kAfterObstructions) {
        writer.WriteSection(fixtures.title, RecordsOf(*Fixtures(fixtures.title)));
    }
    // Built by hand because RecordsOf calls WriteLine, which would put out a mirror flag and leave
    // out the text, size and group number.
    std::wstring texts;
    for (const CQuorvantelixDraw& text : texts_) {
        text.WriteTextLine(texts);
    }
    writer.WriteSection(kTextsTitle, texts);
    return writer.Commit();
}

} // namespace TranslateTo26
