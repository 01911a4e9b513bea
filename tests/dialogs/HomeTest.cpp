/*
 * Checks the start page in two halves: what Home::Draw puts on the page, and how a click becomes
 * an action. Drawing splits in two as well: lines and pictures land in a bitmap that is read pixel
 * by pixel, while texts go to the global queue of deferred texts and are compared there. A click
 * passes through HitTest, which gives an entry number, and ExecuteEntry, which turns that number
 * into a call on the main window or a dialog and returns a draw mode. Project folders with set
 * write times decide which names Draw lists, and ExecuteEntry opens projects from such a list.
 */
#include "dialogs/Home.h"

#include "common/DeferredText.h"
#include "common/LanguageStrings.h"
#include "common/ProgramVersion.h"
#include "dialogs/AboutDlg.h"
#include "dialogs/HomePictures.h"
#include "pages/EditBackgroundDlg.h"
#include "platform/AppFolders.h"
#include "platform/DeviceContext.h"
#include "platform/Text.h"
#include "platform/WindowMessages.h"
#include "settings/Config.h"
#include "support/ScriptedUi.h"
#include "support/TestHome.h"

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace fs = std::filesystem;
using platform::Rect;

namespace {

const Rect kPage{0, 0, 1430, 830};
// The frame is 1400 wide and the divisions drop the fraction: W/3 = 466, W/2 = 700 and 2W/3 = 933.
// That puts the column borders at x 15 + 466 = 481, 15 + 700 + 50 = 765 and 15 + 933 = 948.
const Rect kFrame{15, 15, 1415, 815};
// The page moved down and the frame inset unevenly, so that every position
// that follows P.top, F.top or F.left shows which one it follows.
const Rect kShiftedPage{0, 40, 1430, 870};
const Rect kShiftedFrame{20, 60, 1380, 850};

// The main window's stand-in: the open project's name, and every call of the start page.
class ScriptedFrame : public platform::MainFrameMessages {
public:
    std::wstring GetCurrentProjectName() override { return projectName; }
    void ActivateRibbonCategory(std::int32_t category) override {
        calls.push_back(L"tab " + std::to_wstring(category));
    }
    bool OpenProject(const std::wstring& name) override {
        // Recorded before the hook runs: name is a reference, and the hook may clear the list it
        // was taken from.
        calls.push_back(L"open " + name);
        if (onOpen) {
            onOpen();
        }
        return true;
    }
    void OnIntro() override { calls.push_back(L"ID_INTRO"); }
    void OnFilmpjes() override { calls.push_back(L"ID_FILMPJES"); }
    void OnHandleiding() override { calls.push_back(L"ID_HANDLEIDING"); }

    std::wstring projectName;
    std::vector<std::wstring> calls;
    std::function<void()> onOpen;
};

// The order of the members matters. The receiver points at frame and the contexts draw on the
// bitmaps, so frame and the bitmaps are declared first; they are then built before their users and
// destroyed after them.
class HomeTest : public ::testing::Test {
protected:
    // The bitmap is as wide as the page and as high as the bottom of the shifted page, 1430 by
    // 870, so both layouts fit on it. The settings instance is released before the language is
    // set, so nothing an earlier test chose carries over.
    HomeTest() : bitmap_(kPage.right, kShiftedPage.bottom), scratch_(1, 1), target_(bitmap_), pictures_(scratch_) {
        Config::ReleaseInstance();
        Config::Instance()->SetLanguage(L"NL");
        fs::create_directories(home.Projects());
        target_.SetTextMeasurer(&measurer_);
        DeferredTexts().clear();
        SetDeferredTextPageKind(DeferredTextPageKind::None);
    }
    ~HomeTest() override {
        DeferredTexts().clear();
        Config::ReleaseInstance();
    }

    // Draws the start page and answers the shown-project list.
    std::vector<std::wstring> Draw(const Rect& page = kPage, const Rect& frame = kFrame) {
        DeferredTexts().clear();
        // The list starts with a stale entry, so a test that expects an exact or an empty list
        // also proves that Draw empties it first.
        std::vector<std::wstring> shown = {L"left over from the last draw"};
        Home().Draw(shown, page, frame, pictures_, target_);
        return shown;
    }

    // A project folder whose entries have the given last-write times (seconds
    // and nanoseconds since 1970).
    void MakeProject(const std::string& name, const std::vector<timespec>& times) const {
        const fs::path folder = home.Projects() / name;
        fs::create_directories(folder);
        for (std::size_t i = 0; i < times.size(); ++i) {
            const fs::path file = folder / ("page" + std::to_string(i) + ".txt");
            testing_support::WriteBytes(file, "x");
            // The times are set after the file is written, since writing sets them to the present.
            // Access and write time get the same value. An empty list of times leaves an empty
            // folder.
            const timespec both[2] = {times[i], times[i]};
            ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), both, 0), 0);
        }
    }
    // Tests give small offsets from one base, so the order of two projects can be read from the
    // numbers: At(30) is 20 seconds newer than At(10).
    static timespec At(std::int64_t seconds, long nanoseconds = 0) {
        return timespec{static_cast<time_t>(kBase + seconds), nanoseconds};
    }

    // The queued texts of the project rows (x = F.left + 100), top to bottom.
    static std::vector<std::wstring> ProjectRowTexts(const Rect& frame = kFrame) {
        std::vector<std::wstring> texts;
        for (const DeferredText& t : DeferredTexts()) {
            if (t.x == frame.left + 100) {
                texts.push_back(t.text);
            }
        }
        return texts;
    }

    // Whether the page shows the picture at (x, y) pixel for pixel.
    ::testing::AssertionResult ShowsPicture(std::int32_t x, std::int32_t y, std::int32_t id) const {
        const platform::Bitmap& picture = HomePicture(id);
        // Without this check an empty picture would pass, because the loops below would compare no
        // pixel at all.
        if (picture.IsEmpty()) {
            return ::testing::AssertionFailure() << "no picture " << id;
        }
        for (std::int32_t py = 0; py < picture.Height(); ++py) {
            for (std::int32_t px = 0; px < picture.Width(); ++px) {
                if (bitmap_.GetPixel(x + px, y + py) != picture.GetPixel(px, py)) {
                    return ::testing::AssertionFailure() << "picture " << id << " differs at " << px << "," << py;
                }
            }
        }
        return ::testing::AssertionSuccess();
    }
    platform::Colour Pixel(std::int32_t x, std::int32_t y) const { return bitmap_.GetPixel(x, y); }

    static constexpr std::int64_t kBase = 1'700'000'000;

    testing_support::TestHome home;
    testing_support::ScriptedUi ui;
    ScriptedFrame frame;
    platform::ScopedReceiver<platform::MainFrameMessages> receiver{&frame};

private:
    platform::Bitmap bitmap_;
    platform::Bitmap scratch_;
    platform::FixedTextMeasurer measurer_; // 10 page units a character at height 16, 15 at height 25
    platform::DeviceContext target_;
    platform::DeviceContext pictures_;

protected:
    platform::DeviceContext& target() { return target_; }
};

// The fields of a queued text that differ from one text to the next, with a comparison, so a whole
// page can be checked against one list.
struct Queued {
    std::wstring text;
    std::int32_t x;
    std::int32_t y;
    bool bold;
    std::int32_t height;
    bool operator==(const Queued&) const = default;
};

// GoogleTest finds this function by its name and uses it in failure messages, which then show the
// text and its place instead of raw bytes.
void PrintTo(const Queued& q, std::ostream* os) {
    *os << '"' << platform::ToUtf8(q.text) << "\" at " << q.x << "," << q.y << (q.bold ? " bold " : " ") << q.height;
}

std::vector<Queued> QueuedTexts() {
    std::vector<Queued> out;
    for (const DeferredText& t : DeferredTexts()) {
        out.push_back({t.text, t.x, t.y, t.bold, t.height});
    }
    return out;
}

} // namespace

TEST_F(HomeTest, EveryTextIsQueuedAtItsPlaceInTheInkWithHeights25And16) {
    frame.projectName = L"Woning";
    MakeProject("Woning", {At(10)});
    Draw();
    const std::wstring v = GetProgramVersion();
    // The comparison includes the order in which the texts are queued. For a caption,
    // "Verdeelkast" has 11 characters of 10 units, so it is 110 wide and starts at 45 + 71 - 55 =
    // 61. The caption "Situatieschema" is centred with the same 142, although its picture is 141
    // wide: 845 + 71 - 70 = 846.
    const std::vector<Queued> expected = {
        {L"Quorvantelix v" + v + L": Woning", 25, 0, true, 25},
        {L"Recente Projecten", 55, 310, true, 25},
        {L"Hulp", 520, 310, true, 25},
        {L"Nieuw", 795, 310, true, 25},
        {L"Tips&Tricks", 55, 603, true, 25},
        // Centred under the tiles: 45 + 200 i + 142 / 2 - width / 2.
        {L"Verdeelkast", 61, 260, false, 16},
        {L"Domotica", 276, 260, false, 16},
        {L"Ontwerp", 481, 260, false, 16},
        {L"Grondplan", 671, 260, false, 16},
        {L"Situatieschema", 846, 260, false, 16},
        {L"Eéndraadschema", 1046, 260, false, 16},
        {L"Tabel", 1291, 260, false, 16},
        {L"Woning", 115, 355, false, 16},
        {L"Aan de Slag", 580, 355, false, 16},
        {L"Introductiefilmpje", 580, 400, false, 16},
        {L"Instructiefilmpjes", 580, 445, false, 16},
        {L"Handleiding", 580, 490, false, 16},
        {L"Quorvantelix", 580, 535, false, 16},
        {L"v" + v + L": Favorieten Toegevoegd voor:", 836, 355, false, 16},
        {L"Domotica Componenten, Omvormers, Strings en Batterijen", 893, 370, false, 16},
        {L"v" + v + L": Aantal Modules/Rij (Ontwerp) Verhoogt naar 40", 836, 400, false, 16},
        {L"v" + v + L": Stroombanen Tabel Toegevoegd", 836, 445, false, 16},
        {L"v" + v + L": Hulpgeleiders Toegevoegd aan Aangesloten Kabel Stroomafwaarts", 836, 490, false, 16},
        {L"v" + v + L": Multi-select en Stroombaan Toekenning van Gedeelde Kring Gewijzigd", 836, 535, false, 16},
        // Below each tip picture (109 high, at F.top + 630), 22 apart.
        {L"Selecteer met de muis, met CTRL ingedrukt, om", 75, 754, false, 16},
        {L"aansluitpunten, contactdozen, ... toe te kennen aan 1", 75, 776, false, 16},
        {L"(gedeelde) kring in de volgorde van selectie.", 75, 798, false, 16},
        {L"Klik in een rij in de stroombanen tabel om de beschrijving aan", 501, 754, false, 16},
        {L"te passen.", 501, 776, false, 16},
        {L"Met de rechtermuisknop komen vele interessante functies", 968, 754, false, 16},
        {L"tevoorschijn. Vooral de functie Aanpassen is de moeite", 968, 776, false, 16},
        {L"waard om eens te bekijken.", 968, 798, false, 16},
    };
    EXPECT_EQ(QueuedTexts(), expected);
    // These fields are not part of Queued, so they are checked on the queue itself; they have the
    // same value for each text of the page.
    for (const DeferredText& t : DeferredTexts()) {
        EXPECT_EQ(t.angle, 0.0);
        EXPECT_EQ(t.pageNumber, -1);
        EXPECT_EQ(t.elementId, -1);
        EXPECT_EQ(t.colour, Home::kInk);
    }

    // Without an open project the title is the program and its version alone.
    frame.projectName.clear();
    Draw();
    EXPECT_EQ(DeferredTexts().front().text, L"Quorvantelix v" + v);
}

TEST_F(HomeTest, PositionsFollowThePageAndTheFrameTheViewPasses) {
    MakeProject("Woning", {At(10)});
    // Against the normal layout P.top moves by 40, F.top by 45 and F.left by 5, so the change in a
    // position tells what it is measured from. The title goes from y 0 to 40, the first tip line
    // from 754 to 799 and a project name from x 115 to 120, while the help column stays at x 520.
    Draw(kShiftedPage, kShiftedFrame);
    // W = 1360: W/3 = 453, W/2 = 680, 2W/3 = 906.
    struct Case {
        const char* what;
        std::wstring text;
        std::int32_t x;
        std::int32_t y;
    } cases[] = {
        {"title at P.top", L"Quorvantelix v" + GetProgramVersion(), 25, 40},
        {"heading at F.left + 40, P.top + 310", L"Recente Projecten", 60, 350},
        {"help heading at x 520", L"Hulp", 520, 350},
        {"new heading at F.left + W/2 + 80", L"Nieuw", 780, 350},
        {"tips heading at P.top + 603", L"Tips&Tricks", 60, 643},
        {"tile caption from F.left, at P.top + 260", L"Verdeelkast", 66, 300},
        {"project row at F.left + 100, P.top + 355", L"Woning", 120, 395},
        {"help row at x 580", L"Aan de Slag", 580, 395},
        {"new line at absolute x 836", L"v" + GetProgramVersion() + L": Favorieten Toegevoegd voor:", 836, 395},
        {"second new line at absolute x 893", L"Domotica Componenten, Omvormers, Strings en Batterijen", 893, 410},
        {"tip 1 at F.left + 60, F.top + 630 + 109", L"Selecteer met de muis, met CTRL ingedrukt, om", 80, 799},
        {"tip 2 at F.left + W/3 + 20", L"te passen.", 493, 821},
        {"tip 3 at F.left + 2W/3 + 20", L"waard om eens te bekijken.", 946, 843},
    };
    const auto texts = QueuedTexts();
    for (const Case& c : cases) {
        // Texts are looked up by their wording, because only some of the page's texts are listed
        // here. The ASSERT that follows ends the test before a missing text could be dereferenced.
        auto it = std::find_if(texts.begin(), texts.end(), [&c](const Queued& q) { return q.text == c.text; });
        ASSERT_NE(it, texts.end()) << c.what;
        EXPECT_EQ(it->x, c.x) << c.what;
        EXPECT_EQ(it->y, c.y) << c.what;
    }

    // Lines and pictures: H = 214, the tile height.
    struct PixelCase {
        const char* what;
        std::int32_t x;
        std::int32_t y;
        bool ink;
    } pixels[] = {
        {"top line at P.top + 30", 25, 70, true},
        {"top line ends before x 1405", 1405, 70, false},
        {"line below the tiles at P.top + H + 80", 700, 334, true},
        {"project column border at F.left + W/3", 473, 360, true},
        {"new column border at F.left + W/2 + 50", 750, 360, true},
        {"line above the tips at P.top + H + 373", 700, 627, true},
        {"tip column borders from P.top + 607", 473, 647, true},
        {"they start there", 473, 646, false},
        {"second tip border at F.left + 2W/3", 926, 700, true},
        {"heading underline at P.top + 340", 60, 380, true},
        {"new square at x 815, P.top + 359", 819, 403, true},
    };
    // One comparison serves both kinds of case: where ink is false, the pixel may have whatever
    // colour is not the ink. Those cases pin down where a line starts or stops.
    for (const PixelCase& p : pixels) {
        EXPECT_EQ(Pixel(p.x, p.y) == Home::kInk, p.ink) << p.what;
    }
    // The tiles keep their step of 200 in the narrower frame: the last one is at 50 + 6 * 200 =
    // 1250. The fifth help icon is four rows of 45 below the first: 40 + 350 + 180 = 570.
    EXPECT_TRUE(ShowsPicture(50, 85, 858)) << "first tile at F.left + 30, P.top + 45";
    EXPECT_TRUE(ShowsPicture(1250, 85, 863)) << "last tile";
    EXPECT_TRUE(ShowsPicture(80, 390, 852)) << "project icon at F.left + 60, P.top + 350";
    EXPECT_TRUE(ShowsPicture(540, 570, 852)) << "about icon at x 540";
    EXPECT_TRUE(ShowsPicture(80, 690, 866)) << "tip 1 at F.left + 60, F.top + 630";
    EXPECT_TRUE(ShowsPicture(493, 690, 867));
    EXPECT_TRUE(ShowsPicture(946, 690, 868));
}

TEST_F(HomeTest, TheViewsRectanglesGiveTheFixedLayout) {
    Draw();
    // This point lies outside the frame, which ends at (1415, 815), but still on the page, so the
    // background has to cover more than the frame.
    EXPECT_EQ(Pixel(1420, 820), Home::kBackground);
    struct PixelCase {
        const char* what;
        std::int32_t x;
        std::int32_t y;
        bool ink;
    } pixels[] = {
        {"title line", 25, 30, true},
        {"title line's last pixel", 1404, 30, true},
        {"title line ends before its end point", 1405, 30, false},
        {"line below the tiles", 25, 294, true},
        {"project column border", 481, 314, true},
        {"project column border ends before y 569", 481, 569, false},
        {"help column border", 765, 568, true},
        {"line above the tips", 1404, 587, true},
        {"first tip border down to the page's end", 481, 829, true},
        {"second tip border", 948, 607, true},
        // "Recente Projecten" is 17 characters of 15 units at height 25.
        {"underline from the heading's x", 55, 340, true},
        {"to its measured width", 309, 340, true},
        {"and no further", 310, 340, false},
        {"first square of what is new", 815, 359, true},
        {"its inside is filled", 819, 363, true},
        {"last square", 823, 547, true},
        {"squares are 9 wide", 824, 363, false},
    };
    // Lines leave out their end point: the underline starts at 55 and is 17 * 15 = 255 long, so
    // 309 is its last pixel and 310 is clear. The last square starts four rows of 45 below the
    // first, at y 539, and its 9 pixels end at 547.
    for (const PixelCase& p : pixels) {
        EXPECT_EQ(Pixel(p.x, p.y) == Home::kInk, p.ink) << p.what;
    }
    // The picture numbers do not follow the order of the tiles: 857 is the sixth tile, between 862
    // and 863. The tile 862 is one pixel narrower than the others, yet the step stays 200.
    const std::int32_t tiles[] = {858, 859, 860, 861, 862, 857, 863};
    for (std::int32_t i = 0; i < 7; ++i) {
        EXPECT_TRUE(ShowsPicture(45 + 200 * i, 45, tiles[i])) << "tile " << i;
        EXPECT_EQ(HomePictureSize(tiles[i]), (platform::Size{tiles[i] == 862 ? 141 : 142, 214}));
    }
    const std::int32_t helpIcons[] = {853, 854, 855, 856, 852};
    for (std::int32_t row = 0; row < 5; ++row) {
        // No project exists in this test, so the icons of the five project rows are drawn whether
        // or not a row has a name.
        EXPECT_TRUE(ShowsPicture(75, 350 + 45 * row, 852)) << "project row " << row;
        EXPECT_TRUE(ShowsPicture(540, 350 + 45 * row, helpIcons[row])) << "help row " << row;
    }
    EXPECT_EQ(HomePictureSize(856), (platform::Size{29, 30}));
    EXPECT_TRUE(ShowsPicture(75, 645, 866));
    EXPECT_TRUE(ShowsPicture(501, 645, 867));
    EXPECT_TRUE(ShowsPicture(968, 645, 868));
}

TEST_F(HomeTest, DrawingLeavesThePenAndBrushAsItFoundThem) {
    // An unusual pen and brush are chosen, so that a context merely set back to some default would
    // not pass for one that was restored.
    const platform::Pen pen = platform::Pen::Dashed(platform::Rgb(1, 2, 3), 3);
    const platform::Brush brush = platform::Brush::Solid(platform::Rgb(4, 5, 6));
    target().SetPen(pen);
    target().SetBrush(brush);
    Draw();
    EXPECT_EQ(target().GetPen(), pen);
    EXPECT_EQ(target().GetBrush(), brush);
}

TEST_F(HomeTest, TheLanguageChoosesTextsTipPicturesAndNewLines) {
    struct Case {
        std::wstring language;
        std::wstring heading;
        std::int32_t tip2;
        std::int32_t tip3;
        std::wstring newLine3;
        std::wstring tip3Line3;
    } cases[] = {
        {L"FR", L"Projets Récents", 872, 870, L"Ajout Table de Cicuits", L"vraiment la peine d\u2019être vérifiée."},
        {L"EN", L"Recent Projects", 871, 869, L"Added Cicuits Table", L"out."},
        {L"NL", L"Recente Projecten", 867, 868, L"Stroombanen Tabel Toegevoegd", L"waard om eens te bekijken."},
        // Tips and new lines are Dutch for every other code; the string table gives English then.
        {L"DE", L"Recent Projects", 867, 868, L"Stroombanen Tabel Toegevoegd", L"waard om eens te bekijken."},
    };
    for (const Case& c : cases) {
        // The language is changed between two draws on the same fixture, so Draw has to read it
        // anew each time rather than keep texts from an earlier call.
        Config::Instance()->SetLanguage(c.language);
        Draw();
        const auto texts = QueuedTexts();
        auto has = [&texts](const std::wstring& text, std::int32_t x, std::int32_t y) {
            return std::any_of(texts.begin(), texts.end(),
                               [&](const Queued& q) { return q.text == text && q.x == x && q.y == y; });
        };
        const std::string name = platform::ToUtf8(c.language);
        EXPECT_TRUE(has(c.heading, 55, 310)) << name;
        EXPECT_TRUE(has(L"v" + GetProgramVersion() + L": " + c.newLine3, 836, 445)) << name;
        EXPECT_TRUE(has(c.tip3Line3, 968, 798)) << name;
        // The caption is taken from the string table, so this checks its place and not its
        // wording. 116 is the middle of the first tile, 45 + 71, and half the width is 5 units a
        // character. The cast keeps the subtraction signed.
        EXPECT_TRUE(
            has(LoadLanguageString(5705), 116 - static_cast<std::int32_t>(LoadLanguageString(5705).size()) * 5, 260))
            << name;
        EXPECT_TRUE(has(LoadLanguageString(6218), 580, 490)) << name;
        EXPECT_TRUE(ShowsPicture(501, 645, c.tip2)) << name;
        EXPECT_TRUE(ShowsPicture(968, 645, c.tip3)) << name;
    }
    // The tip pictures differ in width but share the height of 109, so the lines below them stay
    // at the same y in each language.
    EXPECT_EQ(HomePictureSize(871), (platform::Size{414, 109}));
    EXPECT_EQ(HomePictureSize(869), (platform::Size{375, 109}));
    EXPECT_EQ(HomePictureSize(870), (platform::Size{376, 109}));
}

TEST_F(HomeTest, TheFiveNewestProjectsAreShownNewestFirst) {
    // The offsets rank the projects: demo 50, oldtempBackgroundFile.2 45, Zeta 40, Beta 30, then
    // Delta and Gamma with 20. Five rows are filled by then, so Alpha with 10 and Epsilon with 1
    // drop out. If Beta counted by its older entry of 5, it would drop out too.
    MakeProject("Alpha", {At(10)});
    MakeProject("Beta", {At(5), At(30)}); // its newest entry counts
    MakeProject("Delta", {At(20)});
    MakeProject("Gamma", {At(20)}); // as new as Delta, listed after it: left out
    MakeProject("Epsilon", {At(1)});
    MakeProject("Zeta", {At(40)});
    // Demo and the tempBackgroundFile folder are the newest of all and would take the first two
    // rows if they were not filtered out. The filter leaves a folder alone when its name merely
    // contains tempBackgroundFile further on.
    MakeProject("Demo", {At(100)});
    MakeProject("tempBackgroundFile.1", {At(100)});
    MakeProject("demo", {At(50)}); // the names are compared case-sensitively
    MakeProject("oldtempBackgroundFile.2", {At(45)});
    testing_support::WriteBytes(home.Projects() / "foutLog.txt", "log");
    const auto shown = Draw();
    const std::vector<std::wstring> expected = {L"demo", L"oldtempBackgroundFile.2", L"Zeta", L"Beta", L"Delta"};
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(ProjectRowTexts(), expected);
}

TEST_F(HomeTest, FilesAndEmptyFoldersComeAfterEveryProjectWithATime) {
    MakeProject("Real", {At(5)});
    MakeProject("Empty", {});
    // The file is in the listing but gets no time of its own, so it ranks with the empty folder
    // behind Another, whose only entry has the low offset of 1.
    testing_support::WriteBytes(home.Projects() / "plain.txt", "a file is listed too");
    MakeProject("Another", {At(1)});
    const auto shown = Draw();
    EXPECT_EQ(shown, (std::vector<std::wstring>{L"Real", L"Another", L"Empty", L"plain.txt"}));
    // Row 4 has only its icon.
    EXPECT_EQ(ProjectRowTexts().size(), 4u);
}

TEST_F(HomeTest, NoProjectsLeaveTheRowsEmpty) {
    // Draw passes in a list that holds a stale name, so an empty answer means that the list was
    // cleared even though there was nothing to put in it.
    EXPECT_TRUE(Draw().empty());
    EXPECT_TRUE(ProjectRowTexts().empty());
    // Nor when the projects folder is missing altogether.
    fs::remove_all(home.Projects());
    EXPECT_TRUE(Draw().empty());
    // The missing folder does not cut the drawing short: the icon of the first project row is
    // still there.
    EXPECT_TRUE(ShowsPicture(75, 350, 852));
}

TEST_F(HomeTest, TimesCountAtFullPrecision) {
    // The two times differ by 100 nanoseconds within the same second. Rounded to seconds they
    // would tie, and nothing would then put Later in front.
    MakeProject("Earlier", {At(7, 100)});
    MakeProject("Later", {At(7, 200)});
    EXPECT_EQ(Draw(), (std::vector<std::wstring>{L"Later", L"Earlier"}));
    const Home page;
    // The result counts nanoseconds since 1970, here 1,700,000,007 seconds and 200 nanoseconds. A
    // folder that does not exist gives 0, which ranks below any project with a time.
    EXPECT_EQ(page.GetNewestWriteTime(home.Projects() / "Later"), (kBase + 7) * 1'000'000'000 + 200);
    EXPECT_EQ(page.GetNewestWriteTime(home.Projects() / "missing"), 0);
    // A sub-folder counts by its own time, not by what it holds.
    const fs::path nested = home.Projects() / "Nested";
    MakeProject("Nested/inner", {At(90)});
    const timespec folderTime[2] = {At(3), At(3)};
    // The folder's time is set last, because creating a file in it changes that time. The file
    // inside is at 90 and the folder at 3; the answer of 3 shows that the search does not go down
    // into sub-folders.
    ASSERT_EQ(::utimensat(AT_FDCWD, (nested / "inner").c_str(), folderTime, 0), 0);
    EXPECT_EQ(page.GetNewestWriteTime(nested), (kBase + 3) * 1'000'000'000);
}

TEST_F(HomeTest, ALongNameIsShortenedWithDotsAndTheListKeepsItWhole) {
    // W/3 = 466: a name fits while 10 units a character + 110 stay within it, so 35 characters.
    const std::string fits(35, 'a');
    // 35 characters need 350 + 110 = 460, which is within 466, while these 36 need 470. The name
    // is cut to 32 characters so that the three dots bring it back to 35. The returned list must
    // keep the whole name, since ExecuteEntry opens the project by it.
    const std::string tooLong = std::string(32, 'b') + "cccc";
    MakeProject(fits, {At(2)});
    MakeProject(tooLong, {At(1)});
    const auto shown = Draw();
    EXPECT_EQ(shown, (std::vector<std::wstring>{platform::FromUtf8(fits), platform::FromUtf8(tooLong)}));
    EXPECT_EQ(ProjectRowTexts(),
              (std::vector<std::wstring>{platform::FromUtf8(fits), std::wstring(32, L'b') + L"..."}));
}

TEST_F(HomeTest, HitTestBorders) {
    // Tiles are entries 0 to 6, project rows 7 to 11 and help rows 12 to 16. A tile's area is its
    // picture with 10 units added on the left, right and top: 45 to 187 becomes 35 to 197. Row r
    // covers y 345 + 45 r to 385 + 45 r, so row 4 starts at 525. All four borders lie outside the
    // area, unlike a usual rectangle whose left and top belong to it.
    const Home page;
    struct Case {
        const char* what;
        platform::Point point;
        std::int32_t entry;
        Rect rect;
    } cases[] = {
        {"on the first tile's left border", {35, 100}, -1, {}},
        {"one unit inside it", {36, 100}, 0, {35, 35, 197, 284}},
        {"on its right border", {197, 100}, -1, {}},
        {"between two tiles", {216, 100}, -1, {}},
        {"second tile", {236, 36}, 1, {235, 35, 397, 284}},
        {"last tile's corner", {1396, 283}, 6, {1235, 35, 1397, 284}},
        {"on the tiles' top border", {100, 35}, -1, {}},
        {"on their bottom border", {100, 284}, -1, {}},
        {"first project row", {66, 346}, 7, {65, 345, 471, 385}},
        {"on its left border", {65, 346}, -1, {}},
        {"its far corner", {470, 384}, 7, {65, 345, 471, 385}},
        {"on its right border", {471, 350}, -1, {}},
        {"on a band's border", {100, 385}, -1, {}},
        {"between two bands", {100, 387}, -1, {}},
        {"second project row", {100, 391}, 8, {65, 390, 471, 430}},
        {"last project row", {100, 564}, 11, {65, 525, 471, 565}},
        {"below the last band", {100, 566}, -1, {}},
        {"between the project and help columns", {500, 350}, -1, {}},
        {"first help row", {531, 346}, 12, {530, 345, 755, 385}},
        {"on the help column's left border", {530, 346}, -1, {}},
        {"last help row", {754, 564}, 16, {530, 525, 755, 565}},
        {"on the help column's right border", {755, 400}, -1, {}},
    };
    for (const Case& c : cases) {
        // The odd values reveal whether a miss writes to the rectangle: it has to keep what the
        // caller put in, and only a hit may fill it.
        const Rect untouched{-7, -7, -7, -7};
        Rect rect = untouched;
        EXPECT_EQ(page.HitTest(c.point, kPage, kFrame, rect), c.entry) << c.what;
        EXPECT_EQ(rect, c.entry < 0 ? untouched : c.rect) << c.what;
    }

    // The same entries from the shifted rectangles: the tiles from P.top + 35 to
    // F.top + 269, the rows' columns from F.left.
    Rect rect;
    // The tile starts at 20 + 20 = 40 and 40 + 35 = 75, and its bottom is 60 + 269 = 329. The
    // project rows end at 20 + 453 - 10 = 463 and the help rows at 20 + 680 + 40 = 740, but the
    // help rows still start at the fixed x 530.
    EXPECT_EQ(page.HitTest({41, 76}, kShiftedPage, kShiftedFrame, rect), 0);
    EXPECT_EQ(rect, (Rect{40, 75, 202, 329}));
    EXPECT_EQ(page.HitTest({41, 75}, kShiftedPage, kShiftedFrame, rect), -1);
    EXPECT_EQ(page.HitTest({71, 386}, kShiftedPage, kShiftedFrame, rect), 7);
    EXPECT_EQ(rect, (Rect{70, 385, 463, 425}));
    EXPECT_EQ(page.HitTest({739, 424}, kShiftedPage, kShiftedFrame, rect), 12);
    EXPECT_EQ(rect, (Rect{530, 385, 740, 425}));
}

TEST_F(HomeTest, EveryEntryDoesItsActionAndReturnsTheDrawMode) {
    std::vector<std::string> guideModes;
    // The handler is registered under the form's name, so the form it receives is an
    // EditBackgroundDlg and the cast holds. It notes the mode and closes the dialog with Ok.
    ui.dialogs["EditBackgroundDlg"] = [&guideModes](platform::DialogForm& form) {
        auto& guide = static_cast<EditBackgroundDlg&>(form);
        guideModes.push_back(std::to_string(guide.Mode()));
        return platform::DialogResult::Ok;
    };
    const std::vector<std::wstring> projects = {L"Woning", L"Garage"};
    struct Case {
        std::int32_t entry;
        std::int32_t mode;
        std::vector<std::wstring> calls;
        std::vector<std::string> dialogs;
    } cases[] = {
        {0, -4, {L"tab 1"}, {}},
        {3, -4, {L"tab 4"}, {}},
        {6, -4, {L"tab 7"}, {}},
        {7, -3, {L"open Woning"}, {}},
        {8, -3, {L"open Garage"}, {}},
        {9, -1, {}, {}}, // row 3 while two projects are shown
        {11, -1, {}, {}},
        {12, -1, {}, {"EditBackgroundDlg"}},
        {13, -1, {L"ID_INTRO"}, {}},
        {14, -1, {L"ID_FILMPJES"}, {}},
        {15, -1, {L"ID_HANDLEIDING"}, {}},
        {16, -1, {}, {AboutDlg::kFormName}},
        {-1, -1, {}, {}},
        {17, -1, {}, {}},
    };
    // A tile opens the ribbon tab one above its number and gives -4. A project row opens
    // projects[entry - 7] and gives -3, so entry 8 is Garage; a row beyond the list, such as 9
    // with index 2, does nothing and gives -1. Help rows and numbers outside 0 to 16 give -1 as
    // well. Both records are emptied first, since they live as long as the fixture.
    for (const Case& c : cases) {
        frame.calls.clear();
        ui.dialogsShown.clear();
        EXPECT_EQ(Home::ExecuteEntry(c.entry, projects), c.mode) << c.entry;
        EXPECT_EQ(frame.calls, c.calls) << c.entry;
        EXPECT_EQ(ui.dialogsShown, c.dialogs) << c.entry;
    }
    EXPECT_EQ(guideModes, std::vector<std::string>{"1"}) << "the guide is the background dialog in mode 1";
}

TEST_F(HomeTest, AProjectRowThatIsGoneAfterOpeningReturnsRedraw) {
    // Opening redraws the start page, which refills the list the view passed.
    std::vector<std::wstring> projects = {L"Woning"};
    // The list is passed by reference and shrinks in the middle of ExecuteEntry. The row therefore
    // has to be checked against the list again after opening; an index tested only beforehand
    // would point past the end.
    frame.onOpen = [&projects] { projects.clear(); };
    EXPECT_EQ(Home::ExecuteEntry(7, projects), -1);
    EXPECT_EQ(frame.calls, std::vector<std::wstring>{L"open Woning"});
}

TEST_F(HomeTest, WithoutAMainWindowTheEntriesStillReturnTheirModes) {
    // This takes the place of the fixture's receiver until the end of the test, so the entries
    // find no window to call. The modes depend on the entry and the list, not on an answer from
    // the window.
    platform::ScopedReceiver<platform::MainFrameMessages> none(nullptr);
    EXPECT_EQ(Home::ExecuteEntry(2, {}), -4);
    EXPECT_EQ(Home::ExecuteEntry(7, {L"Woning"}), -3);
    EXPECT_EQ(Home::ExecuteEntry(15, {}), -1);
    EXPECT_TRUE(frame.calls.empty());
}
