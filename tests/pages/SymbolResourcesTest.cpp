/*
 * Checks the symbol bitmaps that are looked up by resource id. Fixed lists of ids, partly built
 * with Range, go through LoadSymbolResource and SymbolResourceSize, which must agree on width and
 * height; an unknown id must give an empty bitmap and a zero size. The last two tests take their
 * ids from SymbolResourceIds instead of the fixed lists. The tests share no state, but the contact
 * sheet leaves two pictures in the current directory.
 */
#include "common/SymbolResources.h"

#include "platform/DeviceContext.h"
#include "platform/Picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

using platform::Bitmap;
using platform::Size;

namespace {

// Both ends are included and the ids in except are left out, so Range(441, 458, {448}) gives 17
// ids. A range whose first is above its last gives an empty list.
std::vector<std::int32_t> Range(std::int32_t first, std::int32_t last, std::vector<std::int32_t> except = {}) {
    std::vector<std::int32_t> ids;
    for (std::int32_t id = first; id <= last; ++id) {
        if (std::find(except.begin(), except.end(), id) == except.end()) {
            ids.push_back(id);
        }
    }
    return ids;
}

// Every bitmap resource the drawing code loads: the kinds of every element family, the
// symbols of the single-line diagram, the type and legend bitmaps of the modules, the
// icons and the cursors of the placing tools.
std::vector<std::int32_t> ResourcesTheProgramLoads() {
    // Ids 448 and 753 are left out of their ranges because they name no bitmap; UnknownIdIsEmpty
    // checks that. Ids 764 and 782 are left out of the alarm range for another reason: they stand
    // in the cursor group, so each is still tested, and tested once.
    std::vector<std::vector<std::int32_t>> groups = {
        {377, 379, 381, 384, 386, 388, 389, 391, 395, 397},                     // floor plan
        {406, 433, 434, 435, 436, 437, 438, 439, 440, 475, 523},                // socket outlets
        {405, 407, 412, 414, 420, 421, 422, 721},                               // light points
        Range(441, 458, {448}),                                                 // appliances
        {617},                                                                  //
        Range(476, 506),                                                        // manual switches
        {514, 515, 516, 785, 786, 787, 788},                                    //
        {507, 508, 509, 510, 530, 625, 627, 641, 798, 799, 800, 813, 834, 835}, // other switches
        {524, 526, 529, 531, 534, 720, 723, 796, 819, 820, 822, 823, 845},      // accessories
        Range(745, 783, {753, 764, 782}),                                       // alarm devices
        {430, 431, 432, 706},                                                   // protection devices
        {645, 649, 653, 656, 659, 662, 666, 669, 672, 811},                     // home-automation modules
        {533, 537, 540, 630, 635, 636, 637, 648},                               // external components
        {521, 613, 836},                                                        // telecom, inverters
        {518, 535, 536, 539, 609, 620, 708},                                    // lamp and diagram icons
        {631, 638, 639, 640, 644, 650, 652, 661, 665, 667, 670, 812},           //
        Range(673, 680),                                                        //
        {784, 797, 802, 803, 804, 814},                                         //
        {711, 712, 829, 830, 831, 832, 833, 324},                               // icons
        {401, 402, 519, 399, 400, 815, 393, 409, 843, 794, 764, 782, 616},      // cursors
    };
    std::vector<std::int32_t> ids;
    for (const auto& g : groups) {
        ids.insert(ids.end(), g.begin(), g.end());
    }
    return ids;
}

bool IsBlackOrWhite(platform::Colour c) {
    return c == platform::kBlack || c == platform::kWhite;
}

} // namespace

// Each size is checked twice, as SymbolResourceSize states it and as the loaded bitmap measures. A
// picture replaced by one of another size fails here even when both answers agree with each other.
TEST(SymbolResourcesTest, StatedSizesHold) {
    struct Group {
        const char* what;
        std::vector<std::int32_t> ids;
        Size size;
    };
    // The eight ids left out are the two-way switches, one pixel taller at 25 by 26, which have a
    // group of their own below. The other switches of 25 by 25 are added by hand because they lie
    // outside 476 to 506.
    std::vector<std::int32_t> wallSwitches = Range(476, 506, {477, 478, 479, 480, 491, 492, 493, 494});
    wallSwitches.insert(wallSwitches.end(), {514, 515, 516, 785, 786, 787, 788, 508, 509, 627});
    const Group groups[] = {
        {"inverter diagram symbol", {609}, {50, 25}},
        {"signal lamp", {518}, {9, 15}},
        {"wall switches", wallSwitches, {25, 25}},
        {"two-way switches", {477, 478, 479, 480, 491, 492, 493, 494}, {25, 26}},
        {"unshielded push buttons", {507, 510}, {19, 19}},
        {"thermostat", {530}, {25, 11}},
        {"detectors", {625, 834, 835}, {23, 34}},
        {"box switches", {641, 798, 799, 800, 813}, {26, 39}},
        {"add and remove icons", {711, 712}, {16, 16}},
    };
    for (const Group& g : groups) {
        for (std::int32_t id : g.ids) {
            EXPECT_EQ(SymbolResourceSize(id), g.size) << g.what << " " << id;
            const Bitmap b = LoadSymbolResource(id);
            EXPECT_EQ(b.Width(), g.size.cx) << g.what << " " << id;
            EXPECT_EQ(b.Height(), g.size.cy) << g.what << " " << id;
        }
    }
}

// Besides zero, negative and very large ids, this tries 448 and 753, gaps between ids that do
// exist, so a lookup that picks a neighbouring id would be caught.
TEST(SymbolResourcesTest, UnknownIdIsEmpty) {
    for (std::int32_t id : {0, -1, -1000, 448, 753, 999, 65536}) {
        EXPECT_TRUE(LoadSymbolResource(id).IsEmpty()) << id;
        EXPECT_EQ(SymbolResourceSize(id), (Size{0, 0})) << id;
    }
}

TEST(SymbolResourcesTest, EveryLoadedResourceIsABlackDrawingOnWhite) {
    for (std::int32_t id : ResourcesTheProgramLoads()) {
        const Bitmap b = LoadSymbolResource(id);
        // A missing bitmap ends the whole test here, since the pixel counts below mean nothing
        // without a picture.
        ASSERT_FALSE(b.IsEmpty()) << id;
        EXPECT_EQ(SymbolResourceSize(id), (Size{b.Width(), b.Height()})) << id;
        // Counting black pixels catches both a blank and a solid picture: the count must lie
        // strictly between 0 and width times height. The flag can only go from true to false, so
        // one grey or coloured pixel anywhere fails the id.
        std::int32_t black = 0;
        bool twoColours = true;
        for (std::int32_t y = 0; y < b.Height(); ++y) {
            for (std::int32_t x = 0; x < b.Width(); ++x) {
                const platform::Colour c = b.GetPixel(x, y);
                black += c == platform::kBlack ? 1 : 0;
                twoColours = twoColours && IsBlackOrWhite(c);
            }
        }
        EXPECT_GT(black, 0) << id << " is blank";
        EXPECT_LT(black, b.Width() * b.Height()) << id << " is all black";
        EXPECT_TRUE(twoColours) << id;
    }
}

TEST(SymbolResourcesTest, IdsAreSortedAndEachLoads) {
    const std::vector<std::int32_t> ids = SymbolResourceIds();
    ASSERT_FALSE(ids.empty());
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
    // Looking at neighbours is enough to find a duplicate only because the list was just checked
    // to be sorted.
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
    for (std::int32_t id : ids) {
        EXPECT_FALSE(LoadSymbolResource(id).IsEmpty()) << id;
    }
}

// Every picture on one sheet, labelled with its id, written beside the test binary as
// symbol_contact_sheet.png (at 100 %) and symbol_contact_sheet_x3.png (three times
// enlarged) for someone to look at.
TEST(SymbolResourcesTest, ContactSheetIsWritten) {
    const std::vector<std::int32_t> ids = SymbolResourceIds();
    constexpr std::int32_t kColumns = 16;
    constexpr std::int32_t kCellWidth = 84;
    constexpr std::int32_t kCellHeight = 72;
    // Rounds up so that a part-filled last row gets its space: 17 ids give (17 + 15) / 16 = 2
    // rows.
    const std::int32_t rows = (static_cast<std::int32_t>(ids.size()) + kColumns - 1) / kColumns;
    Bitmap sheet(kColumns * kCellWidth, rows * kCellHeight);
    {
        // The device context lives in its own block, so it is gone before the sheet is saved and
        // copied below.
        platform::DeviceContext dc(sheet);
        platform::Font font;
        font.height = -11;
        dc.SetFont(font);
        dc.SetTextColour(platform::Rgb(0, 0, 160));
        dc.SetBackgroundMode(platform::BackgroundMode::Transparent);
        dc.SetPen(platform::Pen::Solid(platform::Rgb(220, 220, 220)));
        // Without a brush Rectangle draws just the grey cell border and leaves the inside of the
        // cell as it is.
        dc.SetBrush(platform::Brush::Null());
        for (std::size_t i = 0; i < ids.size(); ++i) {
            const std::int32_t x = static_cast<std::int32_t>(i % kColumns) * kCellWidth;
            const std::int32_t y = static_cast<std::int32_t>(i / kColumns) * kCellHeight;
            const Bitmap symbol = LoadSymbolResource(ids[i]);
            dc.Rectangle(platform::Rect{x, y, x + kCellWidth, y + kCellHeight});
            dc.TextOut(x + 3, y + 2,
                       std::to_wstring(ids[i]) + L"  " + std::to_wstring(symbol.Width()) + L"x" +
                           std::to_wstring(symbol.Height()));
            // Centres the symbol across the cell, under its label: one 25 wide starts (84 - 25) /
            // 2 = 29 units from the cell's left side. From 16 units down, 56 units of height
            // remain in the cell.
            dc.Copy(x + (kCellWidth - symbol.Width()) / 2, y + 16, symbol);
        }
    }
    const std::filesystem::path dir = std::filesystem::current_path();
    const std::filesystem::path normal = dir / "symbol_contact_sheet.png";
    const std::filesystem::path large = dir / "symbol_contact_sheet_x3.png";
    ASSERT_TRUE(platform::SavePicture(sheet, normal.wstring(), platform::PictureFormat::Png));

    Bitmap enlarged(sheet.Width() * 3, sheet.Height() * 3);
    {
        platform::DeviceContext dc(enlarged);
        // Nearest repeats each pixel as a block of 3 by 3, so the enlarged sheet stays pure and
        // sharp where smoothing would blur the thin lines.
        dc.StretchCopy(platform::Rect{0, 0, enlarged.Width(), enlarged.Height()}, sheet,
                       platform::Rect{0, 0, sheet.Width(), sheet.Height()}, platform::StretchMode::Nearest);
    }
    ASSERT_TRUE(platform::SavePicture(enlarged, large.wstring(), platform::PictureFormat::Png));
    // The test proves that the sheet can be drawn and written; how the symbols look is left to the
    // person who opens it, which is why the path is printed.
    EXPECT_TRUE(std::filesystem::exists(normal));
    std::printf("contact sheet: %s\n", normal.string().c_str());
}
