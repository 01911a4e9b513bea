/*
 * Turns one plan page from its version-11 text into lists of elements and back into version-13
 * text. Load walks the titles of SectionOrder, reads each section's records through a shared work
 * element and stores copies in the list that belongs to the title. Save walks the same titles and
 * asks RecordsOf for each section's text. Load must come first, because it chooses the file that
 * Save writes and hands out the ids that go into the lines.
 */
#include "upgrade/to13/FloorplanData.h"

#include "model/ElementLine.h"
#include "upgrade/to11/FloorplanData.h"

#include <algorithm>
#include <array>

namespace TranslateTo12Data {
namespace {

constexpr std::wstring_view kWalls = L"Walls";
constexpr std::wstring_view kObstructions = L"Vaste Constructie";
constexpr std::wstring_view kTexts = L"Tekst";
constexpr std::int32_t kTextKind = -3;
constexpr std::int32_t kObstructionKind = -6;

// Only the first 25 characters of a plan's first line count.
constexpr std::wstring_view kBackgroundKey = L"Background Set:      ";
// Must stay equal to kBackgroundKey followed by "true", the text Save writes for a set background.
constexpr std::wstring_view kBackgroundTrue = L"Background Set:      true";

struct Fitting {
    std::wstring_view title;
    std::int32_t kind;
};

// The fittings of a plan, each a plain element whose section gives its kind
// and, by its title, its type name.
constexpr std::array<Fitting, 10> kFittings{{
    {L"Deur", 377},
    {L"Poort", 379},
    {L"Raam", 381},
    {L"Rechte Trap", 384},
    {L"Bad", 386},
    {L"Douche", 388},
    {L"Lavabo", 389},
    {L"Toilet", 391},
    {L"Draaitrap", 395},
    {L"Hoektrap", 397},
}};

std::wstring PrefixOf(std::int32_t kind) {
    switch (kind) {
    case 1:
        return L"Grondplan_KabelTrace_";
    case 2:
        return L"Grondplan_Blokschema_";
    default:
        return L"Grondplan_";
    }
}

} // namespace

void Wall::ReadLine(std::wstring_view& line, std::int32_t& counter) {
    TranslateTo11Data::Wall wall;
    wall.ReadLine(line, counter);
    arcCentreX = wall.arcCentreX;
    arcCentreY = wall.arcCentreY;
    x1 = wall.x1;
    y1 = wall.y1;
    x2 = wall.x2;
    y2 = wall.y2;
    thin = wall.thin;
    // The earlier wall reader has raised the counter, so its number is taken over and no second id
    // is drawn.
    elementId = wall.runningNumber;
}

void Wall::WriteLine(std::wstring& line) const {
    AppendLineNumber(line, arcCentreX);
    AppendLineNumber(line, arcCentreY);
    AppendLineNumber(line, x1);
    AppendLineNumber(line, y1);
    AppendLineNumber(line, x2);
    AppendLineNumber(line, y2);
    AppendLineNumber(line, elementId);
    line += thin ? L"true;\n" : L"false;\n";
}

Obstruction::Obstruction() {
    typeName = std::wstring(kObstructions);
    kind = kObstructionKind;
}

// The point list ends where an empty field stands in place of an x. "0;0;10;0;10;5;;;;-1;0;" gives
// the points (0,0), (10,0) and (10,5), drops two closing separators, finds the type name empty,
// and reads block type -1 and group 0.
void Obstruction::ReadLine(std::wstring_view& line, std::int32_t& counter) {
    const std::wstring_view start = line;
    points.clear();
    while (!line.starts_with(L';')) {
        // The number reader leaves a text without ";" as it is, so without this test the loop
        // would add points for ever.
        if (line.find(L';') == std::wstring_view::npos) {
            // Never closed: nothing of it is taken.
            line = start;
            points.clear();
            // Leaves before the id is taken, so the counter does not move for a record that was
            // not read.
            return;
        }
        ObstructionPoint point;
        point.x = TakeLineNumber(line);
        point.y = TakeLineNumber(line);
        points.push_back(point);
    }
    // The two fields that close the point list; the second goes whatever it is.
    line.remove_prefix(std::min<std::size_t>(2, line.size()));
    if (line.starts_with(L';')) {
        // Set again although the constructor did so: the reused work element may still hold the
        // type name of an earlier record.
        typeName = std::wstring(kObstructions);
        line.remove_prefix(1);
    } else {
        TakeText(line, typeName);
    }
    blockType = TakeLineNumber(line);
    group = TakeLineNumber(line);
    TakeElementId(counter);
}

void Obstruction::WriteLine(std::wstring& line) const {
    for (const ObstructionPoint& point : points) {
        AppendLineNumber(line, point.x);
        AppendLineNumber(line, point.y);
    }
    // One separator closes the list here, where version 11 had two: points ending in "10;5;" with
    // type name X, block type 1, group 0 and id 7 end as "10;5;;X;1;0;7;".
    line += L';';
    AppendLineText(line, typeName);
    AppendLineNumber(line, blockType);
    AppendLineNumber(line, group);
    AppendLineNumber(line, elementId);
    line += L'\n';
}

// The order also decides the ids, since Load counts while it reads: walls get the plan's lowest
// numbers and texts its highest, unless the counter wraps.
const std::vector<std::wstring_view>& FloorplanData::SectionOrder() {
    static const std::vector<std::wstring_view> order{
        kWalls,    L"Deur",   L"Poort",      L"Raam",      L"Rechte Trap", L"Bad", L"Douche",
        L"Lavabo", L"Toilet", kObstructions, L"Draaitrap", L"Hoektrap",    kTexts,
    };
    return order;
}

std::list<CQuorvantelixDraw>* FloorplanData::ListOf(std::wstring_view title) {
    if (title == L"Deur") {
        return &doors;
    }
    if (title == L"Poort") {
        return &gates;
    }
    if (title == L"Raam") {
        return &windows;
    }
    if (title == L"Rechte Trap") {
        return &straightStairs;
    }
    if (title == L"Bad") {
        return &baths;
    }
    if (title == L"Douche") {
        return &showers;
    }
    if (title == L"Lavabo") {
        return &washBasins;
    }
    if (title == L"Toilet") {
        return &toilets;
    }
    if (title == L"Draaitrap") {
        return &spiralStairs;
    }
    if (title == L"Hoektrap") {
        return &cornerStairs;
    }
    if (title == kTexts) {
        return &texts;
    }
    // Walls and fixed constructions end here too; their lists hold other types, so callers handle
    // those titles first.
    return nullptr;
}

// Adds to the lists without emptying them, so a second load on the same object would keep the
// first plan's elements. After a failure the lists may be partly filled and the counter already
// raised.
bool FloorplanData::Load(const std::wstring& projectName, const std::wstring& pageName, std::int32_t kind,
                         std::int32_t& counter) {
    planKind = kind;
    file_ = PageFile(PrefixOf(kind), L"FloorplanData");
    // The new file object replaces the one the constructor made quiet, so this has to be set
    // again.
    file_.SetQuiet(true);
    if (!file_.SetPage(projectName, pageName)) {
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
    if (reader.ReadLine()) {
        backgroundSet = reader.Line().starts_with(kBackgroundTrue);
        // The line is only looked at; handing it back lets the search for the first section start
        // at the top of the file.
        reader.UnreadLine();
    }
    // One work element per class serves every line of the plan.
    Wall wall;
    Obstruction obstruction;
    // Texts come last in SectionOrder, so their size and group never reach a fitting, whose reader
    // sets neither.
    CQuorvantelixDraw element;
    for (std::wstring_view title : SectionOrder()) {
        std::wstring text;
        if (!reader.ReadSection(title, text)) {
            return false;
        }
        bool read = true;
        if (title == kWalls) {
            read = reader.ReadRecords(
                text, [&](std::wstring_view& rest) { wall.ReadLine(rest, counter); }, [&] { walls.Add(wall); });
        } else if (title == kObstructions) {
            read = reader.ReadRecords(
                text, [&](std::wstring_view& rest) { obstruction.ReadLine(rest, counter); },
                [&] { obstructions.push_back(obstruction); });
        } else if (title == kTexts) {
            // A text never takes a mirror flag from the last fitting read.
            element.mirrored = false;
            read = reader.ReadRecords(
                text,
                [&](std::wstring_view& rest) {
                    element.ReadTextRecord(rest, counter);
                    // The record carries no kind, and the work element still holds that of the
                    // last fitting.
                    element.kind = kTextKind;
                },
                [&] { texts.push_back(element); });
        } else {
            std::int32_t fittingKind = 0;
            for (const Fitting& fitting : kFittings) {
                if (fitting.title == title) {
                    fittingKind = fitting.kind;
                }
            }
            // A title that gets here needs an entry in both kFittings and ListOf; without them the
            // kind would stay 0 and the pointer would be null. "Bad", for example, gives kind 386
            // and the list of baths.
            std::list<CQuorvantelixDraw>& list = *ListOf(title);
            read = reader.ReadRecords(
                text,
                [&](std::wstring_view& rest) {
                    element.ReadLine(rest, counter);
                    element.kind = fittingKind;
                    element.typeName.assign(title);
                },
                [&] { list.push_back(element); });
        }
        if (!read) {
            return false;
        }
    }
    return true;
}

std::wstring FloorplanData::RecordsOf(std::wstring_view title) {
    if (title == kWalls) {
        return PageFileWriter::RecordsOf(walls.walls);
    }
    if (title == kObstructions) {
        return PageFileWriter::RecordsOf(obstructions);
    }
    if (title == kTexts) {
        // Texts need their own record form: WriteLine would put out a mirror flag and leave out
        // the text, its size and its group.
        std::wstring records;
        for (const CQuorvantelixDraw& text : texts) {
            text.WriteTextRecord(records);
        }
        return records;
    }
    return PageFileWriter::RecordsOf(*ListOf(title));
}

bool FloorplanData::Save() {
    // Load's lock ended with that call, so the save takes its own and writes nothing without it.
    PageFileLock lock(file_);
    if (!lock.IsHeld()) {
        return false;
    }
    PageFileWriter writer(file_);
    writer.WriteLine(std::wstring(kBackgroundKey) + (backgroundSet ? L"true" : L"false"));
    writer.WriteLine({});
    for (std::wstring_view title : SectionOrder()) {
        writer.WriteSection(title, RecordsOf(title));
    }
    return writer.Commit();
}

} // namespace TranslateTo12Data
