/*
 * Builds a complete electrical project by driving the view with the clicks, drags and pane edits
 * of a user, then saves it and proves that it opens, draws and saves again without messages or
 * changed files. MakeProject runs a Builder once for each project name; its Make adds empty pages
 * first, then fills floors, boxes, flats, home automation, design and table in that order. The
 * order matters because boxes yield the breaker names that flats and home-automation pages connect
 * to. Installer answers the dialogs meanwhile and records messages, which ExpectQuiet turns into a
 * failure. SymbolCount and BiggestPlan read a loaded view and serve callers as well as the checks
 * here.
 */
#include "support/BlockOfFlats.h"

#include "common/CurrentPageIndices.h"
#include "common/DeferredText.h"
#include "common/QuestionDlg.h"
#include "dialogs/TextDlg.h"
#include "model/CProtectObject.h"
#include "model/ElementGeneration.h"
#include "model/UndoManager.h"
#include "platform/Bitmap.h"
#include "platform/DeviceContext.h"
#include "platform/FileSystem.h"
#include "platform/TextFile.h"
#include "platform/UiServices.h"
#include "project/ProjectData.h"
#include "project/ProjectPaths.h"
#include "project/UserNotices.h"
#include "view/view/CQuorvantelixView.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace block_of_flats {

namespace {

using platform::Point;

// The client area has to hold the whole room grid: 40 + 6 * 225 = 1390 across and 40 + 5 * 150 =
// 790 down, both inside 1450 by 850.
constexpr std::int32_t kClientWidth = 1450;
constexpr std::int32_t kClientHeight = 850;
// DrawFlat numbers these as roles 0 to 8: 0-3 sockets, 4-5 lighting, 6-7 appliances, 8 the rest. A
// new role needs a larger count here, or neighbouring flats would share breakers.
constexpr std::int32_t kCircuitsPerFlat = 9;
// The grid itself gives 72 horizontal and 70 vertical walls; the eight bathroom walls in DrawFloor
// bring them to 150.
constexpr std::int32_t kWallsPerFloor = 150;
// DrawFlat checks its result against this number, so a symbol added to or dropped from a room
// there must be matched here.
constexpr std::int32_t kSymbolsPerRoom = 20;
// The room grid of a floor: six columns of five rooms.
constexpr std::int32_t kRoomColumns = 6;
constexpr std::int32_t kRoomRows = 5;
constexpr std::int32_t kRoomWidth = 225;
constexpr std::int32_t kRoomHeight = 150;
constexpr Point kFloorOrigin{40, 40};

// Ends the process at the first step that goes wrong, so callers may use a result straight after
// their check and no half-made project is handed on.
[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "block-of-flats project: %s\n", what.c_str());
    std::abort();
}

// Turns each wide character into one char, which keeps plain ASCII names intact. It serves file
// names and failure reports, not text that goes into the project.
std::string Narrow(const std::wstring& text) {
    return {text.begin(), text.end()};
}

// Pads to two digits, so that (L"K", 1) gives K01 and names sort in page order up to 99. Prefix,
// digits and terminator must fit in 32 characters.
std::wstring Numbered(const wchar_t* prefix, std::int32_t number) {
    wchar_t text[32];
    std::swprintf(text, 32, L"%ls%02d", prefix, static_cast<int>(number));
    return text;
}

// The services of a person who answers the solar-panel count with 1, a new
// text with the one asked for next, and cancels any other dialog; every
// message box and question is kept.
class Installer : public platform::UiServices {
public:
    // Registers itself as the process-wide UI for its lifetime, so two of these should not
    // overlap: the destructor of either one leaves no services set.
    Installer() { platform::SetUi(this); }
    ~Installer() override { platform::SetUi(nullptr); }
    void ShowMessageBox(const std::wstring& caption, const std::wstring& text, platform::MessageIcon) override {
        shown.push_back(caption + L": " + text);
    }
    platform::Answer AskYesNo(const std::wstring& caption, const std::wstring& text, platform::MessageIcon,
                              const platform::YesNoLabels&) override {
        // A question that gets here is answered No and also kept in shown, which makes the next
        // ExpectQuiet fail.
        shown.push_back(caption + L": " + text);
        return platform::Answer::No;
    }
    std::unique_ptr<platform::ProgressDisplay> ShowProgress(const std::wstring&) override { return nullptr; }
    std::optional<std::wstring> ChooseFile(const platform::FileChoiceRequest&) override { return std::nullopt; }
    std::optional<std::wstring> ChooseFolder(const std::wstring&, const std::wstring&) override { return std::nullopt; }
    platform::DialogResult ShowDialog(platform::DialogForm& form) override {
        // The form name stands in for a type check: the static_cast below is valid only while this
        // name belongs to QuestionDlg alone. The same holds for TextDlg.
        if (form.FormName() == "QuestionDlg") {
            static_cast<QuestionDlg&>(form).OnOK(L"1");
            return platform::DialogResult::Ok;
        }
        if (form.FormName() == "TextDlg") {
            auto& dialog = static_cast<TextDlg&>(form);
            // Runs the dialog through its normal sequence of initialise, edit, confirm. If the
            // dialog rejects the text, Cancel goes back to the caller as it would for a user.
            dialog.OnInitDialog();
            dialog.OnTextEditChange(nextText);
            return dialog.OnOkButton() ? platform::DialogResult::Ok : platform::DialogResult::Cancel;
        }
        // An unexpected dialog is cancelled and recorded, so it surfaces in the next ExpectQuiet
        // instead of passing unnoticed.
        shown.push_back(L"dialog " + std::wstring(form.FormName().begin(), form.FormName().end()));
        return platform::DialogResult::Cancel;
    }
    std::vector<std::wstring> shown;
    std::wstring nextText;
};

// The page files of a project folder and their bytes.
std::map<std::string, std::string> FilesOf(const platform::Path& folder) {
    std::map<std::string, std::string> files;
    for (const platform::FolderEntry& entry : platform::ListFolder(folder)) {
        if (!entry.isFolder) {
            // A file that cannot be read counts as empty instead of being left out, so it still
            // takes part in the comparison of ExpectUnchanged.
            files[Narrow(entry.name)] = platform::ReadFileBytes(folder / platform::ToPath(entry.name)).value_or("");
        }
    }
    return files;
}

// Makes the project through the view as the installer's clicks and pane
// edits reach it. While one situation plan is drawn, the plans not being
// worked on wait outside the view, each replaced by an empty page at its
// place: an edit on a plan reaches the other plans only through the chains
// and names of the boxes, which stay, but every placement and link has the
// view rebuild every chain, and with the whole project in the view the
// making would cost the square of its size.
class Builder {
public:
    Builder(const std::wstring& name, const Size& size)
        : name_(name), size_(size), frame_(name), breakers_(static_cast<std::size_t>(size.boxes)),
          parked_(static_cast<std::size_t>(size.situationPlans)) {}

    void Make() {
        const std::optional<platform::Path> folder = ProjectFolderOf(name_);
        if (!folder) {
            Fail("no projects folder");
        }
        // Whatever a folder of this name held before is deleted, so the result never depends on an
        // earlier run.
        std::filesystem::remove_all(*folder);
        std::filesystem::create_directories(*folder);
        // The default file has to exist before LoadProjectPages, which opens the still empty
        // project from this folder.
        ProjectData().CreateDefaultFile(*folder, L"");
        view_.OnInitialUpdate(kClientWidth, kClientHeight);
        if (!view_.LoadProjectPages(name_)) {
            Fail("the empty project does not open");
        }
        AddPages();
        for (std::int32_t f = 0; f < size_.floorPlans; ++f) {
            DrawFloor(f);
        }
        for (std::int32_t b = 0; b < size_.boxes; ++b) {
            FillBox(b);
        }
        // From here on each position holds an empty page. The loop below brings in one plan, draws
        // it and parks it again, and the loop after that puts them all back before anything is
        // saved.
        ParkPlans();
        for (std::int32_t p = 0; p < size_.situationPlans; ++p) {
            Exchange(p);
            DrawFlat(p);
            Exchange(p);
        }
        for (std::int32_t p = 0; p < size_.situationPlans; ++p) {
            Exchange(p);
        }
        for (std::int32_t s = 0; s < size_.selvPages; ++s) {
            FillSelvPage(s);
        }
        FillDesign();
        FillTable();
        // Drops the page, selection and tool left over from the last step, then renumbers and
        // rebuilds the chains once with every plan back in the view.
        ClearCurrentPageIndices();
        view_.SelectedId = -1;
        view_.SelectedType = -100;
        view_.ToolCode = -100;
        view_.RenumberAllPages();
        view_.RebuildAllConnectionChains();
        // The making went through the normal editing paths, so its undo steps are discarded before
        // the project is saved.
        UndoManager::Instance()->ClearHistory();
        view_.ProjectSaved = false;
        if (!view_.SaveAllPages()) {
            Fail("the project was not saved");
        }
        ExpectQuiet("making the project");
        // The installer's next open settles what only a load gives (a
        // home-automation supply's contact gets its id when its page is read).
        view_.ClearProject(false);
        if (!view_.LoadProjectPages(name_)) {
            Fail("the project does not open");
        }
        ExpectQuiet("opening the project the first time");
        // Check takes its snapshot of the files only now, after the first open, so whatever that
        // open settled belongs to the baseline and does not count as a change.
        Check(*folder);
        view_.ClearProject(false);
    }

private:
    // --- pages ---

    void AddPages() {
        // Pages are created in the order in which the fill steps index them: floor plan f gets
        // index f - 1, and situation plan p gets index p. Names must stay in step with those
        // indices, as BiggestPlan finds a floor by name.
        for (std::int32_t f = 1; f <= size_.floorPlans; ++f) {
            Require(view_.AddFloorplanPage(Numbered(L"Niveau", f), name_, 0, false), "a floor plan");
        }
        for (std::int32_t p = 0; p < size_.situationPlans; ++p) {
            Require(view_.AddSituatieSchemaPage(FlatName(p), false, false), "a situation plan");
        }
        for (std::int32_t b = 1; b <= size_.boxes; ++b) {
            Require(view_.AddBoxPage(Numbered(L"K", b), name_), "a box");
        }
        for (std::int32_t s = 1; s <= size_.selvPages; ++s) {
            Require(view_.AddSELVPage(Numbered(L"Domotica", s), name_), "a home-automation page");
        }
        // Four rows of 24 modules. The values are text because the layout takes them as strings;
        // FillDesign reads the row length back through ModulesPerRow.
        CabinetLayout layout;
        layout.rowCount = L"4";
        layout.modulesPerRow = L"24";
        layout.labelHeight = L"25";
        Require(view_.AddOntwerpPage(L"KastK01", layout), "a design");
        Require(view_.AddTablePage(L"Invloeden", name_, 0), "a table");
        view_.RenumberAllPages();
    }

    // The flats of a floor from the second floor on, in the folder's order.
    std::wstring FlatName(std::int32_t plan) const {
        // With four flats per floor, plan 5 becomes Niveau03_FlatB: 2 + 5 / 4 = 3, and 5 % 4 = 1
        // gives B. The part before the underscore must equal a floor plan's name.
        return Numbered(L"Niveau", 2 + plan / size_.flatsPerFloor) + L"_Flat" +
               static_cast<wchar_t>(L'A' + plan % size_.flatsPerFloor);
    }
    // The index of the floor plan, not its number: plan 5 with four flats per floor gives 2, the
    // page named Niveau03, matching FlatName. The first floor plan carries no flats.
    std::int32_t FloorOfFlat(std::int32_t plan) const { return 1 + plan / size_.flatsPerFloor; }
    // In the block of flats 10, 15, 20, 25 or 30 rooms: 1,000 rooms, 20,000 symbols in all.
    std::int32_t RoomsOfFlat(std::int32_t plan) const {
        // Repeats 10, 15, 20, 25, 30 over five flats, 20 on average. A fixed roomsPerFlat
        // overrides it; a first-flat size together with a total scales it for the remaining flats.
        const auto pattern = [](std::int32_t p) { return 20 + (p % 5 - 2) * 5; };
        if (size_.roomsPerFlat > 0) {
            return size_.roomsPerFlat;
        }
        if (size_.firstFlatRooms <= 0 || size_.totalRooms <= 0) {
            return pattern(plan);
        }
        if (plan == 0) {
            return size_.firstFlatRooms;
        }
        // Flat p takes what its share of the rest brings the running total to,
        // so that the shares add up to the rest exactly.
        const auto patternUpTo = [&](std::int32_t last) {
            std::int64_t sum = 0;
            for (std::int32_t p = 1; p <= last; ++p) {
                sum += pattern(p);
            }
            return sum;
        };
        const std::int64_t rest = size_.totalRooms - size_.firstFlatRooms;
        const std::int64_t all = patternUpTo(size_.situationPlans - 1);
        // Rounds the running total, not each flat. With 130 rooms, 40 in the first of four flats,
        // rest is 90 and the pattern 15, 20, 25 sums to 60: the totals become 23, 53, 90, so the
        // flats get 23, 30 and 37. Plan 0 has returned by now, so at least one more flat exists
        // and all is above zero.
        const auto share = [&](std::int32_t last) { return (rest * patternUpTo(last) + all / 2) / all; };
        return static_cast<std::int32_t>(share(plan) - share(plan - 1));
    }
    // Spreads the flats over the boxes in unbroken runs. Ten flats on three boxes give flats 0-3,
    // 4-6 and 7-9.
    std::int32_t BoxOfFlat(std::int32_t plan) const { return plan * size_.boxes / size_.situationPlans; }
    // Counts back to the first flat on the same box, which works because BoxOfFlat never
    // decreases. In the example of ten flats on three boxes, flat 5 is number 1 of its box and
    // takes breakers 9 to 17.
    std::int32_t FlatOfItsBox(std::int32_t plan) const {
        std::int32_t first = plan;
        while (first > 0 && BoxOfFlat(first - 1) == BoxOfFlat(plan)) {
            --first;
        }
        return plan - first;
    }

    // --- clicks ---

    void ShowOnly(CurrentPageKind kind, std::int32_t index) {
        // Clearing first leaves exactly one kind of page current, so the edit that follows cannot
        // reach a page left over from an earlier step.
        ClearCurrentPageIndices();
        CurrentPageIndices[kind] = index;
    }
    void Unselect() {
        view_.SelectedId = -1;
        view_.SelectedType = -100;
        view_.MultiSelection.clear();
    }
    // Puts the view in the state it has just before the mouse button is released; the caller then
    // calls the OnLButtonUp method of its page kind. The selection is cleared after the tool is
    // chosen, so that an element selected afterwards comes from this gesture. For a click, from
    // and to are the same point.
    void Gesture(std::int32_t tool, std::int32_t cursor, std::int32_t variant, Point from, Point to, bool drag) {
        view_.StartSymbolPlacement(tool, cursor, variant);
        Unselect();
        view_.Dragging = drag;
        view_.PressPoint = from;
        view_.CurrentPoint = to;
    }
    CSituatieschemaObject& Selected(const char* what) {
        // The cast yields null both when nothing is selected and when the selection is of another
        // type, so either case ends the run here.
        auto* element = dynamic_cast<CSituatieschemaObject*>(view_.GetSelectedElement());
        if (!element) {
            Fail(std::string("no ") + what + " was placed");
        }
        return *element;
    }

    // --- floor plans: rooms of walls with doors and windows, fittings inside ---

    void DrawFloor(std::int32_t floor) {
        ShowOnly(kCurrentFloorplan, floor);
        std::int32_t walls = 0;
        const auto wall = [&](Point from, Point to, bool thick) {
            // The cap makes the count exact even if the grid is changed to offer more walls than
            // wanted.
            if (walls == kWallsPerFloor) {
                return;
            }
            // The result of the release is not looked at and walls counts attempts. Refused or
            // joined walls show up in the count read back from the page below.
            Gesture(-1, 399, thick ? 1 : 0, from, to, true);
            view_.OnLButtonUpFloorplan();
            ++walls;
        };
        // Each side of a room is two walls with an opening between them; the
        // corners stay open, so that no two walls run on into one (walls in
        // line whose ends come within 20 of each other are joined).
        for (std::int32_t row = 0; row <= kRoomRows; ++row) {
            const std::int32_t y = kFloorOrigin.y + row * kRoomHeight;
            for (std::int32_t column = 0; column < kRoomColumns; ++column) {
                const std::int32_t x = kFloorOrigin.x + column * kRoomWidth;
                const bool outer = row == 0 || row == kRoomRows;
                // Along a row this leaves openings of 45 inside a side (90 to 135) and 50 around a
                // corner (200 to 250), both clear of the joining distance of 20.
                wall({x + 25, y}, {x + 90, y}, outer);
                wall({x + 135, y}, {x + 200, y}, outer);
            }
        }
        for (std::int32_t column = 0; column <= kRoomColumns; ++column) {
            const std::int32_t x = kFloorOrigin.x + column * kRoomWidth;
            for (std::int32_t row = 0; row < kRoomRows; ++row) {
                const std::int32_t y = kFloorOrigin.y + row * kRoomHeight;
                const bool outer = column == 0 || column == kRoomColumns;
                // Down a column the openings are 35 (60 to 95) and 50 around a corner (125 to
                // 175). Shorter gaps would have to stay above 20 as well.
                wall({x, y + 25}, {x, y + 60}, outer);
                wall({x, y + 95}, {x, y + 125}, outer);
            }
        }
        // The bathrooms' own walls.
        for (std::int32_t room = 0; walls < kWallsPerFloor; ++room) {
            // Steps of four spread the eight extra walls over rooms 0, 4, 8 and so on to 28. Each
            // stands inside its room, away from the grid walls.
            const Point corner = RoomCorner(room * 4 % (kRoomColumns * kRoomRows));
            wall({corner.x + 150, corner.y + 40}, {corner.x + 150, corner.y + 100}, false);
        }
        // Counts what the page really holds, since two walls joined into one would otherwise go
        // unnoticed.
        const std::int32_t placedWalls =
            view_.FloorplanPages.size() > 0 ? std::next(view_.FloorplanPages.begin(), floor)->GetWalls().GetCount() : 0;
        if (placedWalls != kWallsPerFloor) {
            Fail("floor " + std::to_string(floor) + " has " + std::to_string(placedWalls) + " walls");
        }
        // A door and a window in the walls of every room, and 40 fittings.
        std::int32_t fixtures = 0;
        // Unlike walls, a refused fitting fails at once, with its kind and position for the
        // report.
        const auto fitting = [&](std::int32_t kind, std::int32_t cursor, Point from, Point to) {
            Gesture(kind, cursor, -1, from, to, true);
            if (!view_.OnLButtonUpFloorplan()) {
                Fail("a fitting of kind " + std::to_string(kind) + " was refused at " + std::to_string(from.x) + "," +
                     std::to_string(from.y));
            }
            ++fixtures;
        };
        for (std::int32_t room = 0; room < kRoomColumns * kRoomRows; ++room) {
            const Point corner = RoomCorner(room);
            // The door in the wall below, or above in the last row, whose swing would leave the page.
            const std::int32_t doorY = room / kRoomColumns == kRoomRows - 1 ? corner.y : corner.y + kRoomHeight;
            // The door spans 40 to 70 inside the wall piece from 25 to 90, and the window 145 to
            // 190 inside the piece from 135 to 200. Moving the walls means moving these too.
            fitting(377, 376, {corner.x + 40, doorY}, {corner.x + 70, doorY});
            fitting(381, 380, {corner.x + 145, corner.y}, {corner.x + 190, corner.y});
        }
        struct Fitting {
            std::int32_t kind;
            std::int32_t cursor;
            Point offset;
            std::int32_t length;
        };
        // Offsets are from the room's corner and each fitting is dragged to the right by its
        // length. The loop below cycles through the five kinds and visits every third room.
        static constexpr Fitting kFittings[] = {
            {386, 385, {160, 30}, 50}, {388, 387, {170, 100}, 30}, {389, 390, {60, 30}, 20},
            {391, 392, {100, 30}, 20}, {384, 383, {40, 100}, 60},
        };
        for (std::int32_t i = 0; i < 40; ++i) {
            const Fitting& f = kFittings[static_cast<std::size_t>(i % 5)];
            const Point corner = RoomCorner(i * 3 % (kRoomColumns * kRoomRows));
            const Point start{corner.x + f.offset.x, corner.y + f.offset.y};
            fitting(f.kind, f.cursor, start, {start.x + f.length, start.y});
        }
        // Thirty rooms with a door and a window make 60, plus the 40 loose fittings.
        if (fixtures != 100) {
            Fail("a floor plan has " + std::to_string(fixtures) + " fixtures");
        }
        // The texts name the rooms, in the middle of each.
        for (std::int32_t i = 0; i < size_.textsPerFloorPlan; ++i) {
            const Point corner = RoomCorner(i % (kRoomColumns * kRoomRows));
            const Point at{corner.x + 95, corner.y + 70};
            // Has to be set before the release, because ShowDialog hands nextText to the text
            // dialog when it opens. Numbers run on past 30 while the rooms start again from the
            // first.
            installer_.nextText = Numbered(L"Kamer ", i + 1);
            Gesture(-3, 409, -1, at, at, false);
            if (!view_.OnLButtonUpFloorplan()) {
                Fail("a text was refused");
            }
        }
    }

    // Rooms count along the row first: room 8 is column 2, row 1, so its corner is (40 + 450, 40 +
    // 150) = (490, 190).
    static Point RoomCorner(std::int32_t room) {
        return {kFloorOrigin.x + room % kRoomColumns * kRoomWidth, kFloorOrigin.y + room / kRoomColumns * kRoomHeight};
    }
    // The rooms past the floor's 30 lie over the first ones, each layer a little aside.
    static Point FlatRoomCorner(std::int32_t room) {
        // Room 38 is layer 1 over room 8, so its corner moves from (490, 190) to (500, 198). The
        // shift keeps symbols of different layers off the same point.
        const std::int32_t layer = room / (kRoomColumns * kRoomRows);
        const Point corner = RoomCorner(room % (kRoomColumns * kRoomRows));
        return {corner.x + layer * 10, corner.y + layer * 8};
    }

    // --- boxes: two residual-current devices and 38 breakers ---

    void FillBox(std::int32_t box) {
        ShowOnly(kCurrentBox, box);
        std::int32_t placed = 0;
        // Places one device, connects it and returns its name. Twenty stand in a row 65 apart, so
        // the 21st starts a second row at (60, 450). The upstream edit works on the selected
        // element, so it must directly follow the placement.
        const auto device = [&](std::int32_t kind, std::int32_t cursor, const std::wstring& upstream) {
            const Point at{60 + placed % 20 * 65, 120 + placed / 20 * 330};
            Gesture(kind, cursor, -1, at, at, false);
            if (!view_.OnLButtonUpBox()) {
                Fail("a protection device was refused");
            }
            ++placed;
            const std::wstring name = Selected("protection device").GetCircuitName();
            std::wstring text = upstream;
            view_.OnSetUpstreamElement(text);
            return name;
        };
        // Each device is connected by the name of one that already exists, which fixes the order:
        // the main device on the meter cabinet, the second on the main one, then the breakers, the
        // first eight behind the second device.
        const std::wstring main = device(430, 427, L"Tellerkast");
        const std::wstring wet = device(430, 427, main);
        std::vector<std::wstring>& breakers = breakers_[static_cast<std::size_t>(box)];
        for (std::int32_t i = 0; i < size_.breakersPerBox; ++i) {
            // The position in this list is what DrawFlat and FillSelvPage use to pick a breaker,
            // flats from the front and home automation from the back.
            breakers.push_back(device(432, 429, i < 8 ? wet : main));
        }
    }

    // --- situation plans ---

    void ParkPlans() {
        for (std::int32_t p = 0; p < size_.situationPlans; ++p) {
            // Gives every plan the one empty page that holds its place; Exchange needs exactly one
            // page waiting.
            parked_[static_cast<std::size_t>(p)].emplace_back();
            Exchange(p);
        }
    }
    // The plan at the position and the one waiting for it change places.
    void Exchange(std::int32_t plan) {
        std::list<SituatieSchemaData>& plans = view_.SituatieSchemaPages;
        std::list<SituatieSchemaData>& waiting = parked_[static_cast<std::size_t>(plan)];
        // The waiting page goes in just before the plan, then the plan itself moves out, so the
        // index stays the same for every other plan. Splicing moves list nodes without copying
        // pages, and a second call undoes the first.
        const auto at = std::next(plans.begin(), plan);
        plans.splice(at, waiting);
        waiting.splice(waiting.begin(), plans, at);
        // The splices change the view's pages without going through its own methods, so the
        // generation has to be advanced by hand.
        AdvanceElementGeneration();
    }

    // The rooms of one flat, each on the flat's circuits: four socket
    // circuits, two lighting circuits, two appliance circuits and one for
    // the rest.
    void DrawFlat(std::int32_t plan) {
        // Two pages are current at once here, the situation plan and the floor plan beneath it,
        // which is why ShowOnly does not serve.
        ClearCurrentPageIndices();
        CurrentPageIndices[kCurrentFloorplan] = FloorOfFlat(plan);
        CurrentPageIndices[kCurrentSituationPlan] = plan;
        const std::vector<std::wstring>& breakers = breakers_[static_cast<std::size_t>(BoxOfFlat(plan))];
        const auto circuit = [&](std::int32_t role) {
            // The index is not checked: a box needs at least nine breakers for each of its flats,
            // plus those that the home-automation pages take from the last box.
            return breakers[static_cast<std::size_t>(FlatOfItsBox(plan) * kCircuitsPerFlat + role)];
        };
        for (std::int32_t room = 0; room < RoomsOfFlat(plan); ++room) {
            const Point corner = FlatRoomCorner(room);
            std::int32_t slot = 0;
            // Fills a grid of five across, 40 apart, in rows 32 apart: slot 7 lands at (corner.x +
            // 100, corner.y + 54). The new symbol must end up selected, because the connection
            // calls after it act on the selection.
            const auto place = [&](std::int32_t tool, std::int32_t cursor, const char* what) {
                const Point at{corner.x + 20 + slot % 5 * 40, corner.y + 22 + slot / 5 * 32};
                ++slot;
                Gesture(tool, cursor, -1, at, at, false);
                if (!view_.OnLButtonUpSituationPlan() || !view_.GetSelectedElement()) {
                    Fail(std::string("a ") + what + " was refused");
                }
            };
            const auto supply = [&](std::int32_t role) { view_.OnSetModuleSupply(0, circuit(role)); };
            // Links the selected switch to a light by name, so the lights of a room have to be
            // placed before its switches. Calling it again for the same switch adds another light,
            // as the plain switch below does.
            const auto switchLight = [&](const std::wstring& light) {
                view_.OnSetSwitchedElement(-1, L"Verlichtingspunten;" + light);
            };

            std::wstring outlet;
            for (std::int32_t i = 0; i < 4; ++i) {
                place(406, i % 2 == 0 ? 401 : 402, "socket outlet");
                supply(room % 4);
                // Keeps the name of the first outlet only; the plugged-in appliance is connected
                // to that one.
                outlet = outlet.empty() ? Selected("socket outlet").GetCircuitName() : outlet;
            }
            static constexpr std::int32_t kPlugged[] = {457, 458, 444, 447};
            place(kPlugged[room % 4], 474, "plugged-in appliance");
            view_.OnSetApplianceConnection(0, outlet);
            static constexpr std::int32_t kOwnCircuit[] = {442, 455, 456, 449, 450};
            place(kOwnCircuit[room % 5], 461, "appliance");
            // The same call as for the plugged-in appliance, but given a breaker's name instead of
            // an outlet's, which puts this appliance on a circuit of its own: role 6 in even
            // rooms, 7 in odd ones.
            view_.OnSetApplianceConnection(0, circuit(6 + room % 2));

            std::array<std::wstring, 4> lights;
            static constexpr std::int32_t kLights[] = {405, 412, 721, 407};
            for (std::size_t i = 0; i < lights.size(); ++i) {
                place(kLights[i], 404, "light point");
                std::wstring text = circuit(4 + room % 2);
                view_.OnSetSharedCircuit(2, text);
                // The names are collected here because the switches below refer to the lights by
                // them.
                lights[i] = Selected("light point").GetCircuitName();
            }
            // A two-way pair on the first light, a switch for the next two, a dimmer for the last.
            for (std::int32_t i = 0; i < 2; ++i) {
                place(480, 511, "two-way switch");
                switchLight(lights[0]);
            }
            place(476, 419, "switch");
            switchLight(lights[1]);
            switchLight(lights[2]);
            place(515, 415, "dimmer");
            switchLight(lights[3]);

            place(521, 522, "telecom outlet");
            place(521, 522, "telecom outlet");
            place(room % 2 == 0 ? 524 : 723, 525, "accessory");
            supply(8);
            place(745, 733, "detector");
            supply(8);
            // A flat gets a single inverter, in its first room. The other rooms get a socket
            // outlet in that place, so each room still counts 20 symbols.
            if (room == 0) {
                place(613, 844, "inverter");
                supply(8);
            } else {
                place(406, 401, "socket outlet");
                supply(room % 4);
            }
            // One solar panel, drawn as a row of one; a room laid over another
            // takes one more socket outlet, as panels may not overlap.
            if (room >= kRoomColumns * kRoomRows) {
                place(406, 402, "socket outlet");
                supply(room % 4);
                continue;
            }
            // Takes the 20th cell, slot 19, without going through place, because a panel is
            // dragged out over 30 instead of clicked.
            const Point at{corner.x + 20 + slot % 5 * 40, corner.y + 22 + slot / 5 * 32};
            Gesture(-8, 843, -1, at, {at.x + 30, at.y}, true);
            if (!view_.OnLButtonUpSituationPlan()) {
                Fail("a solar panel was refused");
            }
        }
        // The panel's gesture left the drag flag on; it must not carry over into the next step.
        view_.Dragging = false;
        // Catches symbols that were accepted but did not end up in the plan. A ten-room first plan
        // must hold 201, a ten-room later one 200.
        const std::int32_t symbols = SymbolCount(view_, plan);
        // The first plan holds the meter cabinet too.
        if (symbols != RoomsOfFlat(plan) * kSymbolsPerRoom + (plan == 0 ? 1 : 0)) {
            Fail("plan " + std::to_string(plan) + " has " + std::to_string(symbols) + " symbols");
        }
    }

    // --- home automation: a supply on a spare breaker of the last box, modules on it ---

    void FillSelvPage(std::int32_t page) {
        ShowOnly(kCurrentSelv, page);
        std::int32_t placed = 0;
        // The counterpart of device in FillBox for these pages: ten elements in a row 130 apart,
        // each connected while still selected.
        const auto element = [&](std::int32_t kind, std::int32_t cursor, const std::wstring& upstream) {
            const Point at{60 + placed % 10 * 130, 150 + placed / 10 * 250};
            Gesture(kind, cursor, -1, at, at, false);
            if (!view_.OnLButtonUpSELV()) {
                Fail("a home-automation element was refused");
            }
            ++placed;
            std::wstring text = upstream;
            view_.OnSetUpstreamElement(text);
            return Selected("home-automation element").GetCircuitName();
        };
        const std::vector<std::wstring>& spare = breakers_.back();
        // Page 0 takes the last breaker of the last box, page 1 the one before it. With 38
        // breakers and four flats using 36 of them, two are left, so more pages would run into the
        // flats' circuits.
        const std::wstring supply = element(648, 608, spare[spare.size() - 1 - static_cast<std::size_t>(page)]);
        static constexpr std::int32_t kModules[] = {653, 653, 672, 653, 645, 653, 656, 672, 653, 666};
        for (std::int32_t i = 0; i < size_.modulesPerSelvPage; ++i) {
            element(kModules[i % 10], 654, supply);
        }
    }

    // --- the design of the first box: its devices on the rails, in box order ---

    void FillDesign() {
        ShowOnly(kCurrentOntwerp, 0);
        OntwerpData& design = view_.OntwerpPages.front();
        // The names are copied before the loop, so that the box's device list is not being walked
        // while the view is edited.
        std::vector<std::wstring> names;
        for (const CProtectObject& device : view_.BoxPages.front().ProtectionDevices()) {
            names.push_back(device.GetCircuitName());
        }
        const std::int32_t perRow = design.Layout().ModulesPerRow();
        std::int32_t row = 0;
        std::int32_t column = 0;
        std::int32_t placed = 0;
        for (const std::wstring& name : names) {
            std::wstring text = name;
            // Picks the device by name and leaves it in CurrentDesignPart, which the rest of this
            // pass places.
            view_.OnSetDesignAttribute(3, text);
            // A breaker the pick does not find stays off the design.
            if (!dynamic_cast<CProtectObject*>(view_.CurrentDesignPart)) {
                continue;
            }
            // At least one module, so that the column always moves on and two devices cannot be
            // given the same cell.
            const std::int32_t width = std::max(view_.CurrentDesignPart->GetDesignWidth(), 1);
            // A device is not split over two rails: with 24 modules, a width of 2 still fits at
            // column 22 but moves to the next row from column 23.
            if (column + width > perRow) {
                ++row;
                column = 0;
            }
            // A scratch element, used only to turn row and column into screen coordinates with the
            // design's own formula. The click then goes to the middle of that cell.
            CQuorvantelixDraw cell;
            cell.SetDesignRow(row, false);
            cell.SetDesignColumn(column, false);
            const platform::Rect r = cell.GetDesignRect(design.Layout().modulePitch, design.Layout().rowPitch,
                                                        {view_.FrameRect.left, view_.FrameRect.top});
            const Point at{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
            view_.Dragging = false;
            view_.PressPoint = at;
            view_.CurrentPoint = at;
            // An accepted click is not enough: the device must have landed in the intended cell,
            // or the columns counted here would no longer match the design.
            if (!view_.OnLButtonUpDesign(true, true) || view_.CurrentDesignPart->GetDesignRow() != row ||
                view_.CurrentDesignPart->GetDesignColumn() != column) {
                Fail("the design refused " + Narrow(name));
            }
            column += width;
            ++placed;
        }
        // Three in four at least, as the block of flats' first box has 30 of its 40 on the design.
        if (placed * 4 < static_cast<std::int32_t>(names.size()) * 3) {
            Fail("the design holds " + std::to_string(placed) + " devices");
        }
        // The pick and its tool are dropped so that later steps do not act on the last device.
        view_.CurrentDesignPart = nullptr;
        view_.ToolCode = -100;
    }

    // --- the table of external influences: the rooms of a flat ---

    void FillTable() {
        ShowOnly(kCurrentTable, 0);
        TableData& table = view_.TablePages.front();
        static constexpr const wchar_t* kRooms[] = {L"Keuken",     L"Badkamer", L"Berging", L"Woonkamer",
                                                    L"Slaapkamer", L"Garage",   L"Zolder",  L"Kelder"};
        // An offscreen target for the drawing that each click depends on. It is reused for every
        // row, while the device context closes before the click is handled.
        platform::Bitmap screen(kClientWidth, kClientHeight);
        for (const wchar_t* room : kRooms) {
            {
                // The table is drawn before the click, so that it knows where its rows end.
                platform::DeviceContext dc(screen);
                view_.DrawMode = -3;
                view_.OnPaint(dc, kClientWidth, kClientHeight);
            }
            const std::int32_t before = table.GetRowCount();
            // Aims at the middle of the table's last row, near the right edge. The point is worked
            // out anew for each room because the table's bottom moves down with every row added.
            const Point add{view_.FrameRect.right - 67, table.GetTableBottom() - TableData::kRowHeight / 2};
            bool changed = false;
            const std::int32_t index = table.HandleClick(add, view_.FrameRect, changed);
            // The click must report a change, add exactly one row and return its index, since that
            // index is written to next.
            if (!changed || table.GetRowCount() != before + 1 || index < 0) {
                Fail("the table took no new room");
            }
            std::wstring row = table.GetRow(index);
            // Replaces the first field, up to the semicolon, and keeps the others. A row without a
            // semicolon would be replaced as a whole.
            row.replace(0, row.find(L';'), room);
            table.SetRow(index, row);
        }
    }

    // --- the check: it opens, draws and saves with no message ---

    void Check(const platform::Path& folder) {
        // The reference for both comparisons below: opening must leave these bytes alone, and
        // saving the opened project must reproduce them.
        const std::map<std::string, std::string> saved = FilesOf(folder);
        view_.ClearProject(false);
        if (!view_.LoadProjectPages(name_)) {
            Fail("the project does not open");
        }
        ExpectQuiet("opening the project");
        ExpectUnchanged(folder, saved, "opening the project");
        // The plan with the most symbols is drawn together with its floor plan, as the heaviest
        // page the project has.
        const PlanPages biggest = BiggestPlan(view_);
        view_.SelectPlanPage(biggest.floorPlan, biggest.situationPlan);
        platform::Bitmap screen(kClientWidth, kClientHeight);
        // Three draws onto one bitmap in different modes, each with its own device context. Only
        // messages are checked, not the picture.
        for (std::int32_t mode : {-2, 3, -1}) {
            platform::DeviceContext dc(screen);
            view_.DrawMode = mode;
            view_.OnPaint(dc, kClientWidth, kClientHeight);
        }
        ExpectQuiet("drawing the biggest plan");
        view_.ProjectSaved = false;
        if (!view_.SaveAllPages()) {
            Fail("the opened project was not saved");
        }
        ExpectUnchanged(folder, saved, "saving the opened project");
        ExpectQuiet("saving the project");
    }

    static void ExpectUnchanged(const platform::Path& folder, const std::map<std::string, std::string>& before,
                                const char* when) {
        const std::map<std::string, std::string> after = FilesOf(folder);
        // Gathers every difference before failing. New or altered files are listed by name,
        // vanished ones with a minus sign in front.
        std::string changed;
        for (const auto& [file, bytes] : after) {
            const auto was = before.find(file);
            if (was == before.end() || was->second != bytes) {
                changed += " " + file;
            }
        }
        for (const auto& [file, bytes] : before) {
            if (!after.contains(file)) {
                changed += " -" + file;
            }
        }
        if (!changed.empty()) {
            Fail(std::string(when) + " changed" + changed);
        }
    }

    void Require(bool done, const char* what) {
        if (!done) {
            Fail(std::string(what) + " could not be added");
        }
    }

    // Questions are part of the work (the box asks about the meter cabinet);
    // a message means the program refused a step.
    void ExpectQuiet(const char* when) {
        std::string report;
        for (const Notice& notice : notices_.notices) {
            if (!notice.question) {
                report += " [" + Narrow(notice.context) + " " + std::to_string(notice.number) + " " +
                          Narrow(notice.extra) + "]";
            }
        }
        // Whatever the installer recorded counts without exception, unlike the notices above,
        // where questions are skipped.
        for (const std::wstring& shown : installer_.shown) {
            report += " [" + Narrow(shown) + "]";
        }
        if (!report.empty()) {
            Fail(std::string(when) + " showed messages:" + report);
        }
        // Starts the next phase with an empty record. The installer's list needs no clearing, as
        // reaching this line means it was empty.
        notices_.Clear();
    }

    std::wstring name_;
    Size size_;
    ProjectFrame frame_;
    // The declaration order matters from here on: the frame's receiver, the installer and the
    // recorder are in place before the view is constructed and outlive it, while the view's own
    // receiver goes before the view does.
    platform::ScopedReceiver<platform::MainFrameMessages> frameReceiver_{&frame_};
    Installer installer_;
    NoticeRecorder notices_;
    CQuorvantelixView view_;
    platform::ScopedReceiver<platform::ViewMessages> viewReceiver_{&view_};
    // For each box, the breaker names in the order of placing.
    std::vector<std::vector<std::wstring>> breakers_;
    // For each situation plan, the page waiting outside the view: the drawn plan while it is
    // parked, otherwise the empty one.
    std::vector<std::list<SituatieSchemaData>> parked_;
};

} // namespace

// Only the name decides whether the project exists, so a second call with another size returns the
// project made first. A name is stored after Make has succeeded, and the returned reference stays
// valid because set elements do not move and the set is static.
const std::wstring& MakeProject(const std::wstring& name, const Size& size) {
    static std::set<std::wstring> made;
    if (!made.contains(name)) {
        Builder(name, size).Make();
        made.insert(name);
    }
    return *made.find(name);
}

std::int32_t SymbolCount(const CQuorvantelixView& view, std::int32_t situationPlan) {
    // An index outside the list, -1 included, counts as an empty plan, so callers need not check
    // it first.
    if (situationPlan < 0 || situationPlan >= static_cast<std::int32_t>(view.SituatieSchemaPages.size())) {
        return 0;
    }
    const SituatieSchemaData& plan = *std::next(view.SituatieSchemaPages.begin(), situationPlan);
    return static_cast<std::int32_t>(plan.Plugs().size() + plan.LightPoints().size() + plan.Machines().size() +
                                     plan.Switches().size() + plan.Telecoms().size() + plan.Accessories().size() +
                                     plan.Inverters().size() + plan.Alarms().size() + plan.SolarPanels().size());
}

PlanPages BiggestPlan(const CQuorvantelixView& view) {
    PlanPages biggest;
    // Starting below zero lets even a plan without symbols be chosen, and the strict comparison
    // keeps the first of several equal plans. Without plans the result keeps its defaults.
    std::int32_t most = -1;
    for (std::int32_t p = 0; p < static_cast<std::int32_t>(view.SituatieSchemaPages.size()); ++p) {
        if (SymbolCount(view, p) > most) {
            most = SymbolCount(view, p);
            biggest.situationPlan = p;
        }
    }
    if (biggest.situationPlan >= 0) {
        // A plan lies on the floor plan its name begins with, up to the first "_".
        const std::wstring name = std::next(view.SituatieSchemaPages.begin(), biggest.situationPlan)->GetName();
        // Niveau03_FlatB gives Niveau03; a name without an underscore is used whole. If no floor
        // plan has that name, floorPlan stays -1.
        const std::wstring floor = name.substr(0, name.find(L'_'));
        std::int32_t index = 0;
        for (const FloorplanData& plan : view.FloorplanPages) {
            if (plan.GetName() == floor && biggest.floorPlan == -1) {
                biggest.floorPlan = index;
            }
            ++index;
        }
    }
    return biggest;
}

} // namespace block_of_flats
