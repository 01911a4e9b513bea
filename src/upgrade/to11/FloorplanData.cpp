/*
 * Turns the text of one plan page into typed lists and later puts those lists back into the same
 * page in the newer layout. Load picks the file by plan kind, walks the titles of ReadOrder and
 * hands each section's text to the matching element reader, which fills a reused scratch element
 * that is copied into its list. Save renders the lists through RecordsOf and swaps the section
 * bodies in the same order, in a copy of the lines that is committed at the end. It works on the
 * page file that Load selected, so Load has to come first.
 */
#include "upgrade/to11/FloorplanData.h"

#include "model/ElementLine.h"
#include "upgrade/to11/PageLines.h"

#include <array>

namespace TranslateTo11Data {
namespace {

constexpr std::wstring_view kWalls = L"Walls";
constexpr std::wstring_view kObstructions = L"Vaste Constructie";
constexpr std::wstring_view kTexts = L"Tekst";
// Given to each text after it is read, since a text record carries no kind of its own.
constexpr std::int32_t kTextKind = -3;
constexpr std::int32_t kObstructionKind = -6;

// The first line of a version-11 plan file; only its first 25 characters count.
constexpr std::wstring_view kBackgroundKey = L"Background Set:      ";
// Repeats the key with its spacing. The two must stay alike, because Save builds its header from
// the key while Load tests for this whole prefix; with other spacing a saved "true" would read
// back as false.
constexpr std::wstring_view kBackgroundTrue = L"Background Set:      true";

struct Fitting {
    // Has to equal a title of ReadOrder and a branch of FittingsOf; Load would give a fitting
    // title that is absent from the table the kind 0.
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

// Any kind other than 1 and 2 is taken as a floor plan.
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

// The order of the calls is the file format: the arc centre stands before the two end points. All
// seven fields are assigned anew, so the one Wall that Load reuses carries none of them over from
// the wall before.
void Wall::ReadLine(std::wstring_view& line, std::int32_t& counter) {
    arcCentreX = TakeLineNumber(line);
    arcCentreY = TakeLineNumber(line);
    x1 = TakeLineNumber(line);
    y1 = TakeLineNumber(line);
    x2 = TakeLineNumber(line);
    y2 = TakeLineNumber(line);
    thin = TakeLeadingFlag(line);
    TakeRunningNumber(counter);
}

void Wall::WriteLine(std::wstring& line) const {
    AppendLineNumber(line, arcCentreX);
    AppendLineNumber(line, arcCentreY);
    AppendLineNumber(line, x1);
    AppendLineNumber(line, y1);
    AppendLineNumber(line, x2);
    // The ';' after y2 is part of the flag text that follows. A thick straight wall from (10, 20)
    // to (110, 20) gives "0;0;10;20;110;20;false;".
    line += std::to_wstring(y2);
    line += thin ? L";true;\n" : L";false;\n";
}

// A new element counts as a plain fixed construction, because WriteLine chooses the tail by this
// type name.
Obstruction::Obstruction() {
    typeName = std::wstring(kObstructions);
    kind = kObstructionKind;
}

void Obstruction::ReadLine(std::wstring_view& line, std::int32_t& counter) {
    // Points may already have been taken when the text turns out to be unclosed, so the whole view
    // is put back from here. The running number is not used up in that case either.
    const std::wstring_view start = line;
    points.clear();
    while (!line.starts_with(L';')) {
        // Asked before each point. "10;20" still passes in the first round, then leaves an empty
        // text; as missing numbers read as 0, the loop would otherwise add points (0, 0) without
        // end.
        if (line.find(L';') == std::wstring_view::npos) {
            // Never closed: nothing of it is taken.
            line = start;
            return;
        }
        ObstructionPoint point;
        point.x = TakeLineNumber(line);
        point.y = TakeLineNumber(line);
        points.push_back(point);
    }
    // Each point has taken its own ';', so the next one closes the list and a second one announces
    // the tail. "0;0;50;0;50;40;;;Kast;2;1;" gives three points, then type name "Kast", block type
    // 2 and group 1.
    if (line.starts_with(L";;")) {
        line.remove_prefix(2);
        typeName = TakeLineText(line);
        blockType = TakeLineNumber(line);
        group = TakeLineNumber(line);
    } else {
        // The plain values are set explicitly because Load reuses one Obstruction: a plain record
        // after a typed one would otherwise keep the type, block type and group of that one.
        line.remove_prefix(1);
        typeName = std::wstring(kObstructions);
        blockType = -1;
        group = 0;
    }
    TakeRunningNumber(counter);
}

void Obstruction::WriteLine(std::wstring& line) const {
    for (const ObstructionPoint& point : points) {
        AppendLineNumber(line, point.x);
        AppendLineNumber(line, point.y);
    }
    // The type name alone decides the tail. A plain construction gets the fixed text whatever its
    // block type and group hold; "Kast" with block type 2 and group 1 ends in ";;Kast;2;1;".
    if (typeName == kObstructions) {
        line += L";;;-1;0;";
    } else {
        line += L";;";
        AppendLineText(line, typeName);
        AppendLineNumber(line, blockType);
        AppendLineNumber(line, group);
    }
    line += L'\n';
}

// Must follow the order of the sections in the file, because Save looks for each title from the
// end of the section before it. The views point to literals and stay valid for the whole run.
const std::vector<std::wstring_view>& FloorplanData::ReadOrder() {
    static const std::vector<std::wstring_view> order{
        kWalls,    L"Deur",   L"Poort",      L"Raam",      L"Rechte Trap", L"Bad", L"Douche",
        L"Lavabo", L"Toilet", kObstructions, L"Draaitrap", L"Hoektrap",    kTexts,
    };
    return order;
}

// Serves the texts as well as the fittings. Walls and fixed constructions have element types of
// their own and give null, so callers that use the result directly must have handled those two
// titles first.
std::list<CQuorvantelixDraw>* FloorplanData::FittingsOf(std::wstring_view title) {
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
    return nullptr;
}

// Elements are added to the lists without clearing them first, so a fresh object is expected.
// After a false the lists may hold the sections read up to the failure.
bool FloorplanData::Load(const std::wstring& projectName, const std::wstring& pageName, std::int32_t kind,
                         std::int32_t& counter) {
    planKind = kind;
    file_ = PageFile(PrefixOf(kind), L"FloorplanData");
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
    // The first line is only looked at and then put back: a pre-11 file has no background line,
    // and its first line belongs to the sections read below.
    if (reader.ReadLine()) {
        backgroundSet = reader.Line().starts_with(kBackgroundTrue);
        reader.UnreadLine();
    }
    // One scratch element of each type serves all records, so a field that its reader does not set
    // keeps the value of the record before.
    Wall wall;
    Obstruction obstruction;
    CQuorvantelixDraw element;
    for (std::wstring_view title : ReadOrder()) {
        std::wstring text;
        if (!reader.ReadSection(title, text)) {
            return false;
        }
        bool read = true;
        if (title == kWalls) {
            // The first function takes one record from the front of the rest, the second stores a
            // copy of the scratch wall.
            read = reader.ReadRecords(
                text, [&](std::wstring_view& rest) { wall.ReadLine(rest, counter); }, [&] { walls.AddWall(wall); });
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
                    element.kind = kTextKind;
                },
                [&] { texts.push_back(element); });
        } else {
            // All ten fitting titles of ReadOrder stand in the table, so the 0 is replaced for
            // each title that gets here.
            std::int32_t fittingKind = 0;
            for (const Fitting& fitting : kFittings) {
                if (fitting.title == title) {
                    fittingKind = fitting.kind;
                }
            }
            std::list<CQuorvantelixDraw>& list = *FittingsOf(title);
            read = reader.ReadRecords(
                text,
                [&](std::wstring_view& rest) {
                    element.ReadLine(rest, counter);
                    // The base reader leaves kind and type name alone, so both are set after each
                    // record.
                    element.kind = fittingKind;
                    element.typeName = std::wstring(title);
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
    // Texts share the class of the fittings but not their line: the general route below would
    // write the base line with the mirror flag instead of the text.
    if (title == kTexts) {
        std::wstring records;
        for (const CQuorvantelixDraw& text : texts) {
            text.WriteTextRecord(records);
        }
        return records;
    }
    return PageFileWriter::RecordsOf(*FittingsOf(title));
}

bool FloorplanData::Save() {
    // Held from the reading of the lines to the commit, so that both see the same file among those
    // who respect the lock.
    PageFileLock lock(file_);
    if (!lock.IsHeld()) {
        return false;
    }
    PageLines page;
    if (!page.Read(file_)) {
        return false;
    }
    const std::wstring header = std::wstring(kBackgroundKey) + (backgroundSet ? L"true" : L"false");
    // Each section is the one the load read, the first of its title after the
    // section before it, so that a stray section before its place stays as
    // it stands. Where the next search starts, in the lines without their
    // header line: each rewrite sees them so.
    std::size_t next = 0;
    for (std::wstring_view title : ReadOrder()) {
        // Each section's rewrite puts the header line first and drops an old one.
        if (!page.lines.empty() && page.lines.front().starts_with(kBackgroundKey)) {
            // The first round drops a header the file already had, each later round the one
            // inserted at the end of the round before. That leaves exactly one header and keeps
            // the positions in next free of it.
            page.lines.erase(page.lines.begin());
        }
        PageLines::Section section;
        if (!page.ReplaceBody(title, RecordsOf(title), ReadOrder(), next, &section)) {
            return false;
        }
        next = section.end;
        page.lines.insert(page.lines.begin(), header);
    }
    // Reached only when every section has been replaced; an earlier failure returns without
    // committing anything.
    return page.Commit(file_);
}

} // namespace TranslateTo11Data
