/*
 * Checks how a Bitmap stores, shares and copies its pixels, directly and through a DeviceContext
 * drawing on it. Copies share one set of pixels until either side is written to, and a new
 * bitmap's fill is put into memory only when its pixels are first needed. Most tests therefore
 * look at both sides after a write, since a mistake in the sharing shows up in the bitmap that was
 * not touched.
 */
#include "platform/Bitmap.h"

#include "platform/DeviceContext.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstddef>
#include <fstream>
#include <functional>
#include <string_view>
#include <utility>

using platform::Bitmap;
using platform::Colour;
using platform::kInvalidColour;
using platform::kWhite;
using platform::Rgb;

TEST(BitmapTest, ColourLayoutIsBlueGreenRed) {
    // Red sits in the lowest byte: 0x12, 0x34, 0x56 gives 0x00563412. The checks run while
    // compiling, so a changed layout stops the build.
    constexpr Colour c = Rgb(0x12, 0x34, 0x56);
    static_assert(c == 0x00563412);
    static_assert(platform::GetR(c) == 0x12 && platform::GetG(c) == 0x34 && platform::GetB(c) == 0x56);
    static_assert(kWhite == 0x00FFFFFF && platform::kBlack == 0);
}

TEST(BitmapTest, NewBitmapIsFilledAndPixelsRoundTrip) {
    Bitmap b(4, 3);
    EXPECT_EQ(b.Width(), 4);
    EXPECT_EQ(b.Height(), 3);
    EXPECT_EQ(b.GetPixel(3, 2), kWhite);
    b.SetPixel(1, 2, Rgb(1, 2, 3));
    EXPECT_EQ(b.GetPixel(1, 2), Rgb(1, 2, 3));
    b.Fill(Rgb(200, 100, 50));
    EXPECT_EQ(b.GetPixel(0, 0), Rgb(200, 100, 50));
    EXPECT_EQ(Bitmap(2, 2, Rgb(9, 8, 7)).GetPixel(1, 1), Rgb(9, 8, 7));
}

TEST(BitmapTest, OutsidePixelsAreInvalidAndIgnored) {
    Bitmap b(2, 2);
    // One step past each of the four edges; valid coordinates here are 0 and 1.
    for (auto [x, y] : {std::pair{-1, 0}, std::pair{0, -1}, std::pair{2, 0}, std::pair{0, 2}}) {
        EXPECT_EQ(b.GetPixel(x, y), kInvalidColour);
        b.SetPixel(x, y, 0); // no effect, no crash
    }
    EXPECT_EQ(b.GetPixel(0, 0), kWhite);
}

TEST(BitmapTest, CopiesAreDeepAndMovesEmptyTheSource) {
    Bitmap a(3, 3, Rgb(10, 20, 30));
    Bitmap copy = a;
    copy.SetPixel(0, 0, 0);
    EXPECT_EQ(a.GetPixel(0, 0), Rgb(10, 20, 30));
    Bitmap assigned;
    assigned = a;
    EXPECT_EQ(assigned.GetPixel(2, 2), Rgb(10, 20, 30));

    Bitmap moved = std::move(a);
    EXPECT_EQ(moved.GetPixel(1, 1), Rgb(10, 20, 30));
    EXPECT_TRUE(a.IsEmpty()); // NOLINT(bugprone-use-after-move): moved-from bitmaps are empty
    // A bitmap that was moved from can be assigned to again and is then usable as before.
    a = copy;
    EXPECT_EQ(a.GetPixel(0, 0), 0);
}

// A copy holds the same pixels until one side is written to, by any path:
// pixel, fill, a device context, a cairo surface taken for writing.
TEST(BitmapTest, CopiesSharePixelsUntilEitherIsWritten) {
    const Bitmap original(3, 2, Rgb(10, 20, 30));
    using Write = void (*)(Bitmap&);
    const std::pair<const char*, Write> writes[] = {
        {"SetPixel", [](Bitmap& b) { b.SetPixel(0, 0, 0); }},
        {"Fill", [](Bitmap& b) { b.Fill(0); }},
        {"device context",
         [](Bitmap& b) {
             platform::DeviceContext dc(b);
             dc.FillRect({0, 0, 1, 1}, platform::Brush::Solid(0));
         }},
        {"cairo surface", [](Bitmap& b) { b.CairoSurfaceForWriting(); }},
    };
    for (const auto& [name, write] : writes) {
        Bitmap copy = original;
        EXPECT_TRUE(copy.SharesPixelsWith(original)) << name;
        write(copy);
        EXPECT_FALSE(copy.SharesPixelsWith(original)) << name;
        EXPECT_EQ(original.GetPixel(0, 0), Rgb(10, 20, 30)) << name;
        // Fill overwrites the whole copy, so only the other ways of writing leave an old pixel to
        // compare.
        if (std::string_view(name) != "Fill") {
            EXPECT_EQ(copy.GetPixel(2, 1), Rgb(10, 20, 30)) << name << ": the rest of the copy stays";
        }
    }

    // A context made before the copy still writes only into its own bitmap.
    Bitmap drawn(2, 2, kWhite);
    platform::DeviceContext dc(drawn);
    dc.FillRect({0, 0, 1, 1}, platform::Brush::Solid(Rgb(1, 1, 1)));
    const Bitmap snapshot = drawn;
    // The context already existed when the snapshot was taken, so sharing has to be checked at
    // each drawing call and not once when the context is made.
    dc.FillRect({0, 0, 2, 2}, platform::Brush::Solid(Rgb(2, 2, 2)));
    EXPECT_EQ(snapshot.GetPixel(0, 0), Rgb(1, 1, 1));
    EXPECT_EQ(snapshot.GetPixel(1, 1), kWhite);
    EXPECT_EQ(drawn.GetPixel(1, 1), Rgb(2, 2, 2));
}

TEST(BitmapTest, AssigningToOwnPixelsOfTheSameSizeKeepsThem) {
    const Bitmap page(4, 4, Rgb(5, 6, 7));
    Bitmap work(4, 4, kWhite);
    const auto* pixels = work.CairoSurface();
    // Here the pixels are copied into the existing surface instead of being shared, so the surface
    // pointer taken before stays valid. This needs equal sizes; the smaller bitmap below shares
    // the page's pixels instead.
    work = page;
    EXPECT_EQ(work.CairoSurface(), pixels);
    EXPECT_FALSE(work.SharesPixelsWith(page));
    EXPECT_EQ(work.GetPixel(3, 3), Rgb(5, 6, 7));
    Bitmap other(2, 2, kWhite);
    other = page;
    EXPECT_TRUE(other.SharesPixelsWith(page)) << "another size shares";
}

TEST(BitmapTest, RgbBytesRoundTrip) {
    Bitmap b(2, 1);
    b.SetPixel(0, 0, Rgb(1, 2, 3));
    b.SetPixel(1, 0, Rgb(4, 5, 6));
    const auto bytes = b.ToRgb();
    // Three bytes per pixel in the order red, green, blue, without the fourth byte that the colour
    // value has room for.
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6}));
    const Bitmap back = Bitmap::FromRgb(2, 1, bytes);
    EXPECT_EQ(back.GetPixel(1, 0), Rgb(4, 5, 6));
    // A 2 by 2 bitmap needs 12 bytes and only 6 are given, so the result is empty rather than
    // partly filled.
    EXPECT_TRUE(Bitmap::FromRgb(2, 2, bytes).IsEmpty()) << "too little data";
}

TEST(BitmapTest, NonPositiveSizesGiveAnEmptyBitmap) {
    // One side of zero is enough, even if the other is positive.
    EXPECT_TRUE(Bitmap(0, 5).IsEmpty());
    EXPECT_TRUE(Bitmap(-3, -3).IsEmpty());
    EXPECT_TRUE(Bitmap().IsEmpty());
}

TEST(BitmapTest, AnEmptyBitmapHoldsNoPixelsAndADeviceContextOverItDrawsOnceItHasSome) {
    Bitmap empty;
    EXPECT_EQ(empty.CairoSurface(), nullptr);
    Bitmap copy = empty;
    EXPECT_EQ(copy.CairoSurface(), nullptr);
    copy = Bitmap(0, 4);
    EXPECT_EQ(copy.CairoSurface(), nullptr);
    Bitmap filled(2, 2, kWhite);
    filled = empty;
    EXPECT_TRUE(filled.IsEmpty());
    EXPECT_EQ(filled.CairoSurface(), nullptr);

    // The context refers to the bitmap and not to the surface it had at the start. Drawing is
    // ignored while the bitmap is empty, works after pixels are assigned, and is ignored again
    // once they are gone.
    platform::DeviceContext dc(empty);
    dc.FillRect({0, 0, 5, 5}, platform::Brush::Solid(Rgb(1, 2, 3)));
    dc.SetPixel(0, 0, Rgb(1, 2, 3));
    EXPECT_EQ(dc.GetPixel(0, 0), kInvalidColour);
    empty = Bitmap(3, 3, kWhite);
    dc.FillRect({0, 0, 5, 5}, platform::Brush::Solid(Rgb(1, 2, 3)));
    EXPECT_EQ(empty.GetPixel(2, 2), Rgb(1, 2, 3));
    empty = Bitmap();
    dc.SetPixel(0, 0, Rgb(1, 2, 3));
    EXPECT_TRUE(empty.IsEmpty());
}

namespace {

// The memory of the process, in bytes.
std::size_t ResidentBytes() {
    // Linux gives the sizes here in pages, total first and resident second, hence the
    // multiplication by the page size. If the file cannot be read, the result is 0.
    std::ifstream statm("/proc/self/statm");
    std::size_t size = 0;
    std::size_t resident = 0;
    statm >> size >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

} // namespace

// A new bitmap's fill reaches its pixels at their first use, whichever way
// they are used; until then a bitmap takes no memory for them.
TEST(BitmapTest, ANewBitmapsFillIsWrittenIntoItsPixelsAtTheirFirstUse) {
    constexpr Colour fill = Rgb(10, 20, 30);
    using Use = std::function<Colour(Bitmap&)>;
    // Each use returns the colour of a pixel it did not write itself, so anything but the fill
    // means that the fill was skipped or came too late.
    const std::pair<const char*, Use> uses[] = {
        {"pixel read", [](Bitmap& b) { return b.GetPixel(5, 7); }},
        {"pixel written elsewhere",
         [](Bitmap& b) {
             b.SetPixel(0, 0, 0);
             return b.GetPixel(5, 7);
         }},
        {"bytes",
         [](Bitmap& b) {
             const std::vector<std::uint8_t> rgb = b.ToRgb();
             return Rgb(rgb[0], rgb[1], rgb[2]);
         }},
        {"device context drawing elsewhere",
         [](Bitmap& b) {
             platform::DeviceContext dc(b);
             dc.FillRect({0, 0, 1, 1}, platform::Brush::Solid(0));
             return dc.GetPixel(5, 7);
         }},
        {"copied onto another bitmap",
         [](Bitmap& b) {
             Bitmap other(16, 16, kWhite);
             platform::DeviceContext dc(other);
             dc.Copy(0, 0, b);
             return other.GetPixel(5, 7);
         }},
        {"assigned to a bitmap of its size",
         [](Bitmap& b) {
             Bitmap other(16, 16, kWhite);
             // The pixel is made black first, so the expected colour can only come from the
             // assignment.
             other.SetPixel(5, 7, 0);
             other = b;
             return other.GetPixel(5, 7);
         }},
        {"a copy written to",
         [](Bitmap& b) {
             Bitmap copy = b;
             copy.SetPixel(0, 0, 0);
             return copy.GetPixel(5, 7);
         }},
    };
    for (const auto& [name, use] : uses) {
        Bitmap b(16, 16, fill);
        EXPECT_EQ(use(b), fill) << name;
        // The bitmap itself must still show its fill after the use, also where only a copy of it
        // was written to.
        EXPECT_EQ(b.GetPixel(15, 15), fill) << name;
    }
    // Making a bitmap (48 MB, more than the allocator keeps for reuse), a
    // context over it, asking its size and a pixel leave its memory alone.
    constexpr std::size_t kBytes = std::size_t{4000} * 3000 * 4;
    const std::size_t before = ResidentBytes();
    Bitmap large(4000, 3000, kWhite);
    platform::DeviceContext dc(large);
    EXPECT_EQ(large.Width(), 4000);
    EXPECT_EQ(dc.GetPixel(3999, 2999), kWhite);
    // The pixels would take 48,000,000 bytes, and growth must stay below an eighth of that,
    // 6,000,000. The pixel read above was thus answered from the fill colour alone.
    EXPECT_LT(ResidentBytes() - before, kBytes / 8);
    dc.FillRect({0, 0, 1, 1}, platform::Brush::Solid(0));
    // Drawing a single pixel brings the whole fill into memory, so at least half of the 48,000,000
    // bytes must now be resident.
    EXPECT_GE(ResidentBytes() - before, kBytes / 2);
    EXPECT_EQ(large.GetPixel(3999, 2999), kWhite);
}
