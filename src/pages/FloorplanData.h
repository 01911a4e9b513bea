#pragma once

// One page of the floor-plan family: a floor plan (walls, doors, windows,
// stairs, sanitary fittings, fixed constructions and free texts drawn to
// scale, optionally over a background picture), a cable-route plan
// ("KabelTrace") or a block diagram ("Blokschema"), the last two showing the
// buildings and distribution boxes as labelled blocks joined by cable links.
// The plan kind tells them apart; the view holds the pages by value.
//
// The page file, "Grondplan_", "Grondplan_KabelTrace_" or
// "Grondplan_Blokschema_" + page name + ".txt" in the project folder, holds
// two header lines ("Background Set:", "Calibration Length:"), an empty line
// and thirteen sections in a fixed order (walls, then each fixture list,
// fixed constructions and blocks, texts): a title, its underline, one line
// per element and two empty lines, one more empty line for an empty section.
// A missing or empty file is a new page: it receives the new-file skeleton.
// Sections are found by searching forward, so a file whose sections stand
// in another order, or that lacks one, stops loading there (what was read
// stays) and answers false. The file is locked for the whole of a Load or a
// Save, and a save is atomic: a failed one keeps the old file.
//
// Elements are held by value in node-stable lists, one per kind; the view
// names an element by its kind and its index in that list. Every element
// carries its page's index (-1: on no page, which records no undo).

#include "model/CQuorvantelixDraw.h"
#include "pages/Obstruction.h"
#include "pages/PageFile.h"
#include "pages/Walls.h"

#include <cstdint>
#include <list>
#include <string>
#include <vector>

namespace platform {
class DeviceContext;
}

class FloorplanData {
public:
    // The plan kinds.
    static constexpr std::int32_t kFloorPlan = 0;
    static constexpr std::int32_t kCableRoute = 1;
    static constexpr std::int32_t kBlockDiagram = 2;

    // The fixture kinds, each with its own list.
    static constexpr std::int32_t kDoorKind = 377;
    static constexpr std::int32_t kGateKind = 379;
    static constexpr std::int32_t kWindowKind = 381;
    static constexpr std::int32_t kStraightStairKind = 384;
    static constexpr std::int32_t kBathKind = 386;
    static constexpr std::int32_t kShowerKind = 388;
    static constexpr std::int32_t kWashBasinKind = 389;
    static constexpr std::int32_t kToiletKind = 391;
    static constexpr std::int32_t kSpiralStairKind = 395;
    static constexpr std::int32_t kCornerStairKind = 397;

    // What HitTest answers when nothing is hit.
    static constexpr std::int32_t kNothingHit = -1000;

    // Text modes (group numbers) of text elements: free texts such as room
    // names, a building block's caption, plain texts, and from 3 on a cable
    // link's label (the value also the link's colour).
    static constexpr std::int32_t kFreeText = 0;
    static constexpr std::int32_t kBlockCaption = 1;
    static constexpr std::int32_t kFirstLinkLabel = 3;

    // Empty, zoom 100 %, scroll (0, 0), a floor plan without background or
    // calibration (-1), no file.
    FloorplanData();
    FloorplanData(const FloorplanData& other);
    FloorplanData& operator=(const FloorplanData& other);
    virtual ~FloorplanData();
    // The other page's elements (its walls on no page), path, zoom, scroll,
    // kind, background flag and calibration.
    void CopyFrom(const FloorplanData& other);

    // --- the page file ---

    // Sets the kind and the file (prefix by kind) and reads the page; a
    // missing or empty file gets the new-file skeleton and leaves the page
    // empty. False, after the file error, when the names fail the file-name
    // check, the file is busy or unreadable, or it is damaged
    // (PageFileChecks: then the read error).
    bool Load(const std::wstring& projectName, const std::wstring& pageName, std::int32_t kind);
    // Writes the whole page; false, after the file error, when it cannot be
    // written (the old file stays whole).
    bool Save() const;

    // --- the plan's files in the open project ---

    // Lets the user choose a plan of the project and copies its page file (a
    // new cable route: the chosen plan's own cable route when it has one,
    // else its floor plan) and its background to the new page name. False
    // when the user cancels, a name fails the file-name check or a copy fails
    // (file error 5). A background another page of that name shows is kept.
    bool AddPlan(const std::wstring& newName, std::int32_t kind) const;
    // Deletes the page file of this page's kind under that page name, and its
    // background unless a page of another kind of that name still uses it.
    // False when the name fails the file-name check.
    bool DeletePlanFiles(const std::wstring& pageName) const;
    // Moves the page file, and its background, to the new page name. False,
    // with the path kept, when the move fails (file error 4).
    bool Rename(const std::wstring& newName);

    // The page name as shown: the text after the file name's last "_", a
    // building's number shown as the building's name.
    std::wstring GetName() const;
    const platform::Path& GetFilePath() const { return file_.Path(); }
    // Whether its reading left the page other than its file holds it (PageFile::IsRepaired).
    bool IsRepaired() const { return file_.IsRepaired(); }
    // The path before a rename whose commit failed (PageFile::RestorePath).
    void RestoreFilePath(const platform::Path& path) { file_.RestorePath(path); }

    // --- page state ---

    std::int32_t GetPlanKind() const { return planKind_; }
    void SetPlanKind(std::int32_t kind) { planKind_ = kind; }
    bool IsBackgroundSet() const { return backgroundSet_; }
    void SetBackgroundSet(bool set) { backgroundSet_ = set; }
    // The real length in metres of 100 page units; -1 when not calibrated.
    double GetCalibrationLength() const { return calibrationLength_; }
    void SetCalibrationLength(double length) { calibrationLength_ = length; }
    std::int32_t GetZoomPercent() const { return zoomPercent_; }
    void SetZoomPercent(std::int32_t zoomPercent) { zoomPercent_ = zoomPercent; }
    platform::Point GetScrollPosition() const { return scrollPosition_; }
    void SetScrollPosition(platform::Point position) { scrollPosition_ = position; }

    // --- the elements ---

    Walls& GetWalls() { return walls_; }
    const Walls& GetWalls() const { return walls_; }
    std::list<Obstruction>& Obstructions() { return obstructions_; }
    const std::list<Obstruction>& Obstructions() const { return obstructions_; }
    std::list<CQuorvantelixDraw>& Texts() { return texts_; }
    const std::list<CQuorvantelixDraw>& Texts() const { return texts_; }
    // The list of a fixture kind (or of the texts, kind -3); nullptr for any other kind.
    std::list<CQuorvantelixDraw>* FixtureList(std::int32_t kind);
    const std::list<CQuorvantelixDraw>* FixtureList(std::int32_t kind) const;

    // Gives the element a fresh id, records a copy as added ("d", committing
    // when asked) and appends a copy to the list of its kind; answers its
    // index, or -1 (nothing added) for a kind the page holds no list of.
    std::int32_t AddElement(CQuorvantelixDraw& element, bool commit);
    // The same for a fixed construction or block.
    void AddObstruction(Obstruction& obstruction, bool commit);
    // Removes the element of that kind at the index, recorded as removed.
    // Captions and link labels (texts of a group other than 0) go only with
    // their block or link. A fixed construction or block takes its dependants
    // along (see below). The page index is not needed. False when nothing was removed.
    bool RemoveElement(std::int32_t kind, std::int32_t index, bool force, std::int32_t pageIndex = -1);

    // Lookups; -1 (or nullptr) when there is none.
    std::int32_t FindElementById(std::int32_t id) const;
    CQuorvantelixDraw* GetElement(std::int32_t kind, std::int32_t index);
    // The kind of the first element whose hit region holds the point (and its
    // index), the fixtures, blocks and texts in their own order before the
    // walls (-1 straight, -2 round); kNothingHit and index -1 when none.
    std::int32_t HitTest(platform::Point point, std::int32_t& index) const;
    // Appends every element whose region box lies inside the rectangle; a
    // block diagram offers only plain outlines, building blocks and free texts.
    bool CollectElementsInRect(std::vector<CQuorvantelixDraw*>& found, const platform::Rect& rect);

    // --- page-wide operations ---

    void SetPageIndex(std::int32_t pageIndex);
    // Fresh ids for everything, and the page index: a page that starts as a copy.
    void RenewIdsAndSetPage(std::int32_t pageIndex);
    void ExtendContentBounds(std::int32_t& left, std::int32_t& right, std::int32_t& top, std::int32_t& bottom) const;
    // Move everything by direction × step (kNoStep only asks) and answer
    // whether anything reaches the bound on that side.
    bool ShiftAllHorizontally(std::int32_t direction, const platform::Rect& bound, std::int32_t step);
    bool ShiftAllVertically(std::int32_t direction, const platform::Rect& bound, std::int32_t step);
    // Multiplies every coordinate by the factor (a calibration changed);
    // false, and nothing changed, for a factor that is no positive number.
    bool ScaleAll(double factor);
    // Whether every element's region box, and the walls' union box, lies
    // inside the rectangle (right and bottom edges outside).
    bool FitsInRect(const platform::Rect& rect) const;
    // One entry of an undo step (not for walls): added back (insert),
    // removed (remove), or exchanged with the page's element of its id.
    void ApplyUndoEntry(CQuorvantelixDraw& entry, bool insert, bool remove);

    // --- cable-route and block-diagram layout ---

    // Adds a box block with the label near (x, y + 30 × slot), kept inside
    // the rectangle, recorded as added without commit.
    void AddLabelledBlock(const std::wstring& label, std::int32_t x, std::int32_t y, std::int32_t slot,
                          const platform::Rect& rect, platform::DeviceContext& dc, std::int32_t pageIndex);
    // The top-left corner for a new block of that width in the floor's band:
    // the first free slot, or the band's first slot when none is free.
    platform::Point FindFreeBlockPosition(std::int32_t floor, std::int32_t width) const;
    // The first block of the type with that label (for a box block only the
    // label's part before its first ":" counts).
    std::int32_t FindBlockByLabel(const std::wstring& label, std::int32_t blockType) const;
    // Adds a cable link between the two box blocks its label names (first
    // name before ":", second after "<->"), unless one of them is missing or
    // a link of that label exists.
    void AddCableLink(const std::wstring& label, std::int32_t pageIndex);
    // A group number (also the colour) that no element's group number holds as digits.
    std::int32_t NextLinkGroupNumber() const;
    // The x in the middle of the widest stretch of the rectangle's width
    // between the links that touch it.
    std::int32_t FindLinkAnchorX(const platform::Rect& rect) const;
    static platform::Point SnapToRectEdge(platform::Point point, platform::Point previous, const platform::Rect& rect,
                                          bool exact);
    // Where a hand-drawn link touches a box block: on the first block's edge,
    // or (x negated) just past the second block's edge; (-1, -1) on no block.
    platform::Point FindLinkEndPoint(const std::wstring& linkLabel, platform::Point point,
                                     platform::Point previous) const;
    // Queues the page's name and the floor labels, and draws the band lines.
    void DrawFloorBands(std::int32_t pageIndex, platform::DeviceContext& dc) const;

    // --- block moves, deletions and the meter cabinet ---

    // Moves a block by (dx, dy) within the rectangle: a building with its
    // boxes' blocks, their links and its caption when it overlaps no other
    // building or foreign box block; any other block or outline when its box
    // stays inside. False, with nothing moved, otherwise.
    bool MoveBlock(Obstruction& block, std::int32_t dx, std::int32_t dy, const platform::Rect& rect,
                   std::int32_t blockIndex);
    bool CanPlaceBlock(const platform::Rect& rect, std::int32_t blockIndex, std::int32_t dx, std::int32_t dy) const;
    // Each link that starts at the block gets a new first point, each that
    // ends there a new last point, moved by (dx, dy): the old route stays.
    void MoveLinksOfBlock(const Obstruction& block, std::int32_t dx, std::int32_t dy);
    void MoveBlockCaption(const Obstruction& block, std::int32_t dx, std::int32_t dy);
    // After a box block became narrower: the link end that lay on the old
    // rectangle but is off the block now moves onto it.
    void ReanchorLinkEnd(Obstruction& link, const platform::Rect& oldRect, std::int32_t blockIndex);
    // Removes the cable link at the index with its label text.
    void RemoveCableLink(std::int32_t index);
    // Brings the meter-cabinet block (and, on a cable-route plan, the blocks
    // of removed buildings) in line with the installation data; true when
    // this page should get a meter-cabinet block and has none.
    bool UpdateMeterCabinetBlock();

private:
    // The floor bands of the page's building.
    struct Bands {
        std::int32_t lowest = 0;
        std::int32_t count = 1;    // n + 1
        std::int32_t height = 750; // of one band
        bool drawn = true;         // false for a building whose floors make no range
    };
    Bands GetBands() const;
    // The fixture and text lists in the order the file holds them.
    template <typename Visit> void VisitFixtureLists(Visit&& visit);
    template <typename Visit> void VisitFixtureLists(Visit&& visit) const;
    // Removes the obstruction at the index with its dependants; the number of
    // fixed constructions and blocks removed.
    std::int32_t RemoveObstruction(std::int32_t index, bool force);
    // Removes the first text with that text that is a block's caption
    // (group 1) or a link's label (group 3 and more), recorded as removed.
    void RemoveTextOf(const std::wstring& text, bool caption);
    // Records an obstruction as removed and erases it.
    void EraseObstruction(std::int32_t index);

    Walls walls_;
    std::list<CQuorvantelixDraw> gates_;
    std::list<CQuorvantelixDraw> windows_;
    std::list<CQuorvantelixDraw> straightStairs_;
    std::list<CQuorvantelixDraw> spiralStairs_;
    std::list<CQuorvantelixDraw> baths_;
    std::list<CQuorvantelixDraw> showers_;
    std::list<CQuorvantelixDraw> washBasins_;
    std::list<CQuorvantelixDraw> toilets_;
    std::list<Obstruction> obstructions_;
    std::list<CQuorvantelixDraw> cornerStairs_;
    std::list<CQuorvantelixDraw> doors_;
    std::list<CQuorvantelixDraw> texts_;
    std::int32_t zoomPercent_ = 100;
    platform::Point scrollPosition_;
    std::int32_t planKind_ = kFloorPlan;
    bool backgroundSet_ = false;
    double calibrationLength_ = -1.0;
    PageFile file_;
};

// The file-name prefix of a plan kind: "Grondplan_KabelTrace_" (1),
// "Grondplan_Blokschema_" (2), "Grondplan_" (any other).
std::wstring FloorplanPrefixOf(std::int32_t kind);
// The calibration length as the page file stores it: the shortest decimal
// that reads back as the same value, with at least one decimal.
std::wstring FormatCalibrationLength(double length);
