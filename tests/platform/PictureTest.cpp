/*
 * Saves and loads small bitmaps through real files in a temporary folder and compares them pixel
 * by pixel. One sample bitmap feeds most tests; the BMP test reads the saved bytes itself, so a
 * mistake shared by saving and loading would still show there. The failure tests expect an empty
 * optional or false for files that are missing, cut short, not pictures or not regular files. The
 * last test hands the same bytes to the loader from memory.
 */
#include "platform/Picture.h"

#include "support/TestHome.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>

using namespace platform;
using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

namespace {

// The largest channel values are 6 x 36 = 216, 4 x 60 = 240 and 10 x 20 = 200, so each fits a
// byte. Red follows the column and green the row, so swapped channels, mirrored rows or shifted
// columns give a mismatch.
Bitmap Sample() {
    Bitmap b(7, 5); // odd width: BMP rows are padded
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 7; ++x) {
            b.SetPixel(x, y, Rgb(x * 36, y * 60, (x + y) * 20));
        }
    }
    return b;
}

// The sizes are compared first so that the loops stay inside both bitmaps. A failed ASSERT leaves
// only this helper; the calling test goes on.
void ExpectSamePixels(const Bitmap& a, const Bitmap& b) {
    ASSERT_EQ(a.Width(), b.Width());
    ASSERT_EQ(a.Height(), b.Height());
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            ASSERT_EQ(a.GetPixel(x, y), b.GetPixel(x, y)) << x << "," << y;
        }
    }
}

// Reads four bytes, lowest first: 28 00 00 00 in hex gives 40. Each byte goes through an unsigned
// type, as a plain char above 0x7F could be negative and its sign bits would spill into the
// others. The caller must make sure that at + 3 lies inside the string.
std::int32_t Le32(const std::string& bytes, std::size_t at) {
    return static_cast<std::int32_t>(static_cast<std::uint8_t>(bytes[at]) |
                                     (static_cast<std::uint8_t>(bytes[at + 1]) << 8) |
                                     (static_cast<std::uint8_t>(bytes[at + 2]) << 16) |
                                     (static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at + 3])) << 24));
}

} // namespace

TEST(PictureTest, PngAndBmpRoundTrip) {
    const TempDir dir;
    const Bitmap sample = Sample();
    for (auto [format, name] : {std::pair{PictureFormat::Png, "plan.png"}, std::pair{PictureFormat::Bmp, "plan.bmp"}}) {
        const std::wstring path = (dir.Path() / name).wstring();
        ASSERT_TRUE(SavePicture(sample, path, format)) << name;
        const auto loaded = LoadPicture(path);
        ASSERT_TRUE(loaded.has_value()) << name;
        ExpectSamePixels(*loaded, sample);
    }
}

TEST(PictureTest, BmpIsTwentyFourBitBottomUp) {
    const TempDir dir;
    const auto path = dir.Path() / "logo.bmp";
    ASSERT_TRUE(SavePicture(Sample(), path.wstring(), PictureFormat::Bmp));
    const std::string bytes = ReadBytes(path);
    // The 14-byte file header and the 40-byte info header make 54, which covers each offset read
    // below.
    ASSERT_GE(bytes.size(), 54u);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    EXPECT_EQ(Le32(bytes, 14), 40) << "BITMAPINFOHEADER";
    EXPECT_EQ(Le32(bytes, 18), 7);
    EXPECT_EQ(Le32(bytes, 22), 5) << "positive height: rows bottom-up";
    EXPECT_EQ(static_cast<std::uint8_t>(bytes[28]), 24);
}

TEST(PictureTest, SavingReplacesAndNonAsciiNamesWork) {
    const TempDir dir;
    // Built by hand: std::filesystem converts wide text by the locale, which is "C" in tests.
    const std::wstring path = dir.Path().wstring() + L"/handtekening \u00e9\u20ac.png";
    ASSERT_TRUE(SavePicture(Bitmap(3, 3, kBlack), path, PictureFormat::Png));
    // Smaller and of another colour than the first picture, so a width of 2 proves that the second
    // save took its place.
    ASSERT_TRUE(SavePicture(Bitmap(2, 2, kWhite), path, PictureFormat::Png));
    const auto loaded = LoadPicture(path);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->Width(), 2);
    EXPECT_EQ(loaded->GetPixel(1, 1), kWhite);
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "handtekening \xc3\xa9\xe2\x82\xac.png")) << "UTF-8 on disk";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), std::filesystem::directory_iterator()), 1)
        << "no temporary file left";
}

TEST(PictureTest, GifFirstFrameLoads) {
    // A 2 x 2 GIF made for this test: red, green / blue, white.
    const unsigned char gif[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x02, 0x00, 0x02, 0x00, 0xF1, 0x00, 0x00, 0xFF,
                                 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x2C, 0x00, 0x00,
                                 0x00, 0x00, 0x02, 0x00, 0x02, 0x00, 0x00, 0x02, 0x03, 0x44, 0xA8, 0x15, 0x00, 0x3B};
    const TempDir dir;
    const auto path = dir.Path() / "tiny.gif";
    // The length is given because the data holds zero bytes, at which a plain C string would end.
    WriteBytes(path, std::string(reinterpret_cast<const char*>(gif), sizeof gif));
    const auto loaded = LoadPicture(path.wstring());
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->GetPixel(0, 0), Rgb(255, 0, 0));
    EXPECT_EQ(loaded->GetPixel(1, 0), Rgb(0, 255, 0));
    EXPECT_EQ(loaded->GetPixel(0, 1), Rgb(0, 0, 255));
    EXPECT_EQ(loaded->GetPixel(1, 1), kWhite);
}

TEST(PictureTest, MissingCorruptAndTruncatedFilesFail) {
    const TempDir dir;
    EXPECT_FALSE(LoadPicture((dir.Path() / "missing.png").wstring()).has_value());
    EXPECT_FALSE(LoadPicture(dir.Path().wstring()).has_value()) << "a folder";
    EXPECT_FALSE(LoadPicture(L"").has_value());

    WriteBytes(dir.Path() / "text.png", "this is not a picture");
    EXPECT_FALSE(LoadPicture((dir.Path() / "text.png").wstring()).has_value());

    const auto good = dir.Path() / "good.bmp";
    ASSERT_TRUE(SavePicture(Sample(), good.wstring(), PictureFormat::Bmp));
    // Thirty bytes end inside the 54 bytes of headers, before any pixel.
    WriteBytes(dir.Path() / "cut.bmp", ReadBytes(good).substr(0, 30));
    EXPECT_FALSE(LoadPicture((dir.Path() / "cut.bmp").wstring()).has_value());

    // A pipe in a picture's place is refused without waiting on it; a link leads to its picture.
    ASSERT_EQ(::mkfifo((dir.Path() / "pipe.bmp").c_str(), 0644), 0);
    // Opening a pipe for reading normally blocks until a writer comes, and none does here, so a
    // loader that just opened the path would hang the test.
    EXPECT_FALSE(LoadPicture((dir.Path() / "pipe.bmp").wstring()).has_value());
    std::filesystem::create_symlink(good, dir.Path() / "link.bmp");
    EXPECT_TRUE(LoadPicture((dir.Path() / "link.bmp").wstring()).has_value());
}

TEST(PictureTest, SavingFailsForEmptyBitmapsAndMissingFolders) {
    const TempDir dir;
    // A bitmap without pixels must be refused before a file is made, which the last line of the
    // test checks.
    EXPECT_FALSE(SavePicture(Bitmap(), (dir.Path() / "empty.png").wstring(), PictureFormat::Png));
    EXPECT_FALSE(SavePicture(Sample(), (dir.Path() / "no" / "such.png").wstring(), PictureFormat::Png));
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "empty.png"));
}

TEST(PictureTest, PicturesHeldInMemoryLoadAsFilesDo) {
    TempDir dir;
    for (PictureFormat format : {PictureFormat::Png, PictureFormat::Bmp}) {
        // Without an extension the name says nothing about the format: saving goes by the
        // argument, and loading from bytes has only the content to go by.
        const std::wstring file = (dir.Path() / "p").wstring();
        ASSERT_TRUE(SavePicture(Sample(), file, format));
        auto loaded = LoadPictureFromBytes(ReadBytes(dir.Path() / "p"));
        ASSERT_TRUE(loaded.has_value());
        ExpectSamePixels(*loaded, Sample());
    }
    const std::string png = [&] {
        SavePicture(Sample(), (dir.Path() / "q.png").wstring(), PictureFormat::Png);
        return ReadBytes(dir.Path() / "q.png");
    }();
    EXPECT_FALSE(LoadPictureFromBytes("").has_value());
    EXPECT_FALSE(LoadPictureFromBytes("not a picture at all").has_value());
    // Half the file keeps a valid PNG signature, so this reaches past the format check; a partly
    // decoded picture must not be handed out.
    EXPECT_FALSE(LoadPictureFromBytes(png.substr(0, png.size() / 2)).has_value());
}
