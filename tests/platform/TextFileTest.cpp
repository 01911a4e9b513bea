#include "platform/TextFile.h"

#include "platform/Cp1252.h"

#include "support/TestHome.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace platform;
using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

TEST(TextFile, ReadsCrLfAndLfLinesWithOrWithoutALastLineEnd) {
    TempDir dir;
    struct Case {
        std::string bytes;
        std::vector<std::wstring> lines;
    } cases[] = {
        {"", {}},
        {"a\r\nb\r\n", {L"a", L"b"}},
        {"a\nb\n", {L"a", L"b"}},
        {"a\r\nb", {L"a", L"b"}},
        {"\r\n\r\n", {L"", L""}},
        {"a\rb\r\n", {L"a\rb"}},
        {"caf\xE9 \x80\r\n", {L"café €"}},
        // Lines longer than a group of sixteen bytes: the line end just inside,
        // on and just past a group's edge, a CR as a group's last byte, a lone
        // CR at the end of the file and a last line without a line end.
        {"0123456789abcde\n0123456789abcdef\n0123456789abcdefg\r\n",
         {L"0123456789abcde", L"0123456789abcdef", L"0123456789abcdefg"}},
        {"0123456789abcde\r\n\x80"
         "123456789abcdef0123456789abcde\x9F\r",
         {L"0123456789abcde", L"\u20AC123456789abcdef0123456789abcde\u0178\r"}},
        {"0123456789abcdef0123\n0123456789abcdef0123", {L"0123456789abcdef0123", L"0123456789abcdef0123"}},
    };
    for (const auto& c : cases) {
        auto file = dir.Path() / "f.txt";
        WriteBytes(file, c.bytes);
        auto lines = ReadLines(file);
        ASSERT_TRUE(lines);
        EXPECT_EQ(*lines, c.lines);
        // The line readers end lines the same way.
        for (bool fromFile : {false, true}) {
            std::vector<std::wstring> read;
            std::wstring line;
            if (fromFile) {
                TextFileReader reader(file);
                ASSERT_TRUE(reader.Ok());
                while (reader.ReadLine(line)) {
                    read.push_back(line);
                }
                EXPECT_TRUE(reader.AtEnd());
            } else {
                TextLineReader reader(c.bytes);
                while (reader.ReadLine(line)) {
                    read.push_back(line);
                }
            }
            EXPECT_EQ(read, c.lines) << (fromFile ? "file reader" : "line reader");
            EXPECT_EQ(line, L"");
        }
    }
}

// The lines that the line reader hands out one at a time, kept as strings:
// how the whole-file readers split a text before they held it in one buffer.
std::vector<std::wstring> LinesOfTheLineReader(std::string_view bytes, bool loneCrEndsLine) {
    std::vector<std::wstring> lines;
    TextLineReader reader(bytes, loneCrEndsLine);
    std::wstring line;
    while (reader.ReadLine(line)) {
        lines.push_back(line);
    }
    return lines;
}

TEST(TextFile, WholeFileLinesSplitAsTheLineReaderDoes) {
    // Every byte from 0x80 to 0x9F, which decode to other values than their own.
    std::string high;
    for (int b = 0x80; b <= 0x9F; ++b) {
        high += static_cast<char>(b);
    }
    std::string longLine;
    while (longLine.size() < 5000) {
        longLine += high + "Stopcontact;Keuken;\xE9;";
    }
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"an empty file", ""},
        {"no line end after the last line", "a\r\nlast"},
        {"CR LF", "a\r\nb\r\n"},
        {"LF", "a\nb\n"},
        {"a lone CR inside a line", "a\rb\r\nc"},
        {"a lone CR at the end", "a\r\nb\r"},
        {"CR CR LF", "a\r\r\nb"},
        {"LF CR", "a\n\rb\n\r"},
        {"nothing but line ends", "\r\n\n\r\r\n\r\r\n\n"},
        {"a line end on either side of a group's edge",
         "0123456789abcde\n0123456789abcdef\n0123456789abcdefg\r\n0123456789abcd\r\n0123456789abcde\r\r"},
        {"a long line", "x\r\n" + longLine + "\r\n" + longLine},
        {"bytes 0x80 to 0x9F", high + "\r\n" + high + "\r" + high + "\n" + high},
    };
    TempDir dir;
    const auto file = dir.Path() / "f.txt";
    for (const Case& c : cases) {
        WriteBytes(file, c.bytes);
        for (bool loneCrEndsLine : {false, true}) {
            const std::string what = std::string(c.what) + (loneCrEndsLine ? ", a lone CR ending a line" : "");
            const std::vector<std::wstring> expected = LinesOfTheLineReader(c.bytes, loneCrEndsLine);
            const TextLines lines(c.bytes, loneCrEndsLine);
            EXPECT_EQ(lines.Strings(), expected) << what;
            EXPECT_EQ(lines.size(), expected.size()) << what;
            const auto read = loneCrEndsLine ? ReadStoredLines(file) : ReadLines(file);
            ASSERT_TRUE(read) << what;
            EXPECT_EQ(read->Strings(), expected) << what;
            // The lines stand in order in one buffer of the decoded text.
            for (std::size_t i = 1; i < read->size(); ++i) {
                EXPECT_LE((*read)[i - 1].data() + (*read)[i - 1].size(), (*read)[i].data()) << what;
                EXPECT_LE((*read)[i].data() + (*read)[i].size(), (*read)[0].data() + c.bytes.size()) << what;
            }
        }
    }
}

TEST(TextFile, HeldLinesStayValidWhenMovedOrCopied) {
    const std::vector<std::wstring> expected{L"caf\u00e9", L"", L"\u20AC\u0178", L"x"};
    std::optional<TextLines> original = TextLines("caf\xE9\r\n\r\n\x80\x9F\nx");
    const TextLines copy = *original;
    TextLines moved = std::move(*original);
    original.reset();
    EXPECT_EQ(copy.Strings(), expected);
    EXPECT_EQ(moved.Strings(), expected);
    TextLines assigned;
    assigned = copy;
    EXPECT_EQ(assigned.Strings(), expected);
    // Lines made in memory are held the same way, and compare by their text.
    EXPECT_EQ(TextLines(expected), moved);
    EXPECT_EQ(TextLines({L"caf\u00e9", L"", L"\u20AC\u0178", L"x"}), moved);
    EXPECT_FALSE(TextLines({L"caf\u00e9", L""}) == moved);
    EXPECT_TRUE(TextLines(std::vector<std::wstring>{}).empty());
}

TEST(TextFile, TheLineReaderDecodesIntoTheCallersBuffer) {
    const std::string bytes = "short\r\n\x80 \x9F \xA0 \xFF\r\n\r\nlast";
    TextLineReader reader(bytes);
    std::wstring line;
    line.reserve(64);
    const wchar_t* buffer = line.data();
    std::vector<std::wstring> read;
    while (reader.ReadLine(line)) {
        EXPECT_EQ(line.data(), buffer) << "no line needs a buffer of its own";
        read.push_back(line);
    }
    EXPECT_EQ(read, (std::vector<std::wstring>{L"short", L"\u20AC \u0178 \u00A0 \u00FF", L"", L"last"}));

    // Every byte, in lines of every length up to 70 and at every offset, decodes as the code page says.
    std::string all;
    for (int b = 0; b < 256; ++b) {
        if (b != '\n' && b != '\r') {
            all += static_cast<char>(b);
        }
    }
    for (std::size_t length = 1; length <= 70; ++length) {
        std::string text;
        std::vector<std::wstring> expected;
        for (std::size_t start = 0; start + length <= all.size(); start += 7) {
            text += all.substr(start, length) + "\r\n";
            expected.push_back(DecodeCp1252(all.substr(start, length)));
        }
        TextLineReader lines(text);
        std::vector<std::wstring> decoded;
        while (lines.ReadLine(line)) {
            decoded.push_back(line);
        }
        EXPECT_EQ(decoded, expected) << "lines of " << length;
    }
}

TEST(TextFile, WritesCp1252WithCrLf) {
    TempDir dir;
    auto file = dir.Path() / "out.txt";
    ASSERT_TRUE(WriteLines(file, {L"één", L"", L"x\x4E2D"}));
    EXPECT_EQ(ReadBytes(file), "\xE9\xE9n\r\n\r\nx?\r\n");

    AtomicTextWriter writer(file);
    writer.Write(L"a\nb");
    writer.WriteLine(L"c");
    ASSERT_TRUE(writer.Commit());
    EXPECT_EQ(ReadBytes(file), "a\r\nbc\r\n");
}

// The writers' encoding as one character at a time gives it: every "\n" a
// CR LF, with keepCrLf a CR LF of the text kept as one line end, and every
// other character its code-page byte or '?'.
namespace {
std::string EncodedOneByOne(std::wstring_view text, bool keepCrLf) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'\n') {
            bytes += "\r\n";
        } else if (keepCrLf && text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') {
            bytes += "\r\n";
            ++i;
        } else {
            bytes += EncodeCp1252Char(text[i]);
        }
    }
    return bytes;
}
} // namespace

TEST(TextFile, WritersEncodeEveryCharacterAsOneAtATimeWhereverItStands) {
    // Each text at every place of a run of ASCII, so that it falls at each
    // position of a group the encoder takes at once and across two groups.
    std::vector<std::wstring> specials = {L"\n",     L"\r",   L"\r\n", L"\n\r",
                                          L"\r\r\n", L"\n\n", L"\x7F", std::wstring(1, L'\0')};
    for (wchar_t c = 0x80; c <= 0xFF; ++c) {
        specials.emplace_back(1, c);
        specials.emplace_back(1, kCp1252Characters[static_cast<unsigned char>(c)]);
    }
    for (std::uint32_t wide : {0x100u, 0x4E2Du, 0xFFFDu, 0x1F600u, 0x8000000Au, 0x80000041u, 0xFFFFFFFFu}) {
        specials.emplace_back(1, static_cast<wchar_t>(wide));
    }
    std::wstring all;
    for (const std::wstring& special : specials) {
        for (std::size_t at = 0; at <= 34; ++at) {
            const std::wstring text = std::wstring(at, L'a') + special + std::wstring(34 - at, L'b');
            AtomicTextWriter writer("unused.txt");
            writer.Write(text);
            ASSERT_EQ(writer.Bytes(), EncodedOneByOne(text, false))
                << "character " << std::hex << static_cast<std::uint32_t>(special[0]) << std::dec << " at " << at;
            all += text;
        }
    }
    // The log appender keeps a CR LF of the text, also where one group ends
    // between its CR and its LF.
    TempDir dir;
    ASSERT_TRUE(AppendText(dir.Path() / "log.txt", all));
    EXPECT_EQ(ReadBytes(dir.Path() / "log.txt"), EncodedOneByOne(all, true));
}

TEST(TextFile, ReportsMissingFilesAndUnwritableFolders) {
    TempDir dir;
    FileError error = FileError::None;
    EXPECT_FALSE(ReadLines(dir.Path() / "missing.txt", &error));
    EXPECT_EQ(error, FileError::Open);
    EXPECT_FALSE(ReadLines(dir.Path(), &error)) << "a folder is not a file";
    EXPECT_FALSE(WriteLines(dir.Path() / "no" / "such" / "f.txt", {L"x"}, &error));
    EXPECT_EQ(error, FileError::Open);
    TextFileReader reader(dir.Path() / "missing.txt");
    EXPECT_FALSE(reader.Ok());
}

TEST(TextFile, AFailedSaveLeavesNoTemporaryFile) {
    TempDir dir;
    // A folder in the way: the new text is written and synced, but cannot be renamed over it.
    auto blocked = dir.Path() / "page.txt";
    std::filesystem::create_directory(blocked);
    WriteBytes(blocked / "inside.txt", "x");
    FileError error = FileError::None;
    EXPECT_FALSE(WriteLines(blocked, {L"new"}, &error));
    EXPECT_EQ(error, FileError::Write);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
        names.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(names, std::vector<std::string>{"page.txt"});
    EXPECT_EQ(ReadBytes(blocked / "inside.txt"), "x");
}

TEST(TextFile, AWriterDroppedWithoutCommitChangesNothing) {
    TempDir dir;
    auto file = dir.Path() / "keep.txt";
    WriteBytes(file, "old\r\n");
    {
        AtomicTextWriter writer(file);
        writer.WriteLine(L"new");
    }
    EXPECT_EQ(ReadBytes(file), "old\r\n");
}

TEST(TextFile, AppendAddsAtTheEnd) {
    TempDir dir;
    auto file = dir.Path() / "log.txt";
    ASSERT_TRUE(AppendText(file, L"one\n"));
    ASSERT_TRUE(AppendText(file, L"two\n"));
    EXPECT_EQ(ReadBytes(file), "one\r\ntwo\r\n");
}

TEST(TextFile, AppendKeepsACrLfOfTheTextAsOneLineEnd) {
    struct Case {
        const char* name;
        std::wstring text;
        std::string bytes;
    };
    const Case cases[] = {
        {"CR LF stays one line end", L"one\r\ntwo\n", "one\r\ntwo\r\n"},
        {"LF alone becomes CR LF", L"one\ntwo", "one\r\ntwo"},
        {"a lone CR stays", L"one\rtwo\r", "one\rtwo\r"},
        {"CR before CR LF", L"one\r\r\n", "one\r\r\n"},
        {"LF CR", L"one\n\rtwo", "one\r\n\rtwo"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        auto file = dir.Path() / "log.txt";
        ASSERT_TRUE(AppendText(file, c.text)) << c.name;
        EXPECT_EQ(ReadBytes(file), c.bytes) << c.name;
    }
}

TEST(TextFile, WideValuesOutsideTheCodePageAreWrittenAsQuestionMarks) {
    TempDir dir;
    const std::wstring line = {L'a', static_cast<wchar_t>(0x8000000A), L'b'};
    ASSERT_TRUE(WriteLines(dir.Path() / "w.txt", {line}));
    EXPECT_EQ(ReadBytes(dir.Path() / "w.txt"), "a?b\r\n");
    ASSERT_TRUE(AppendText(dir.Path() / "a.txt", line));
    EXPECT_EQ(ReadBytes(dir.Path() / "a.txt"), "a?b");
    auto lines = ReadLines(dir.Path() / "w.txt");
    ASSERT_TRUE(lines.has_value());
    EXPECT_EQ(lines->size(), 1u);
}

TEST(TextFile, ReaderHandsOutLinesInOrder) {
    TempDir dir;
    WriteBytes(dir.Path() / "p.txt", "1\r\n2");
    TextFileReader reader(dir.Path() / "p.txt");
    ASSERT_TRUE(reader.Ok());
    std::wstring line;
    EXPECT_TRUE(reader.ReadLine(line));
    EXPECT_EQ(line, L"1");
    EXPECT_TRUE(reader.ReadLine(line));
    EXPECT_EQ(line, L"2");
    EXPECT_FALSE(reader.ReadLine(line));
    EXPECT_TRUE(reader.AtEnd());
}

// The child writes new content and dies just before the rename, as a crash would.
static bool registeredCrash = testing_support::RegisterChild("crash-before-rename", [](const auto& args) {
    testing_hooks::SetBeforeRenameHook([](const Path&) { _exit(3); });
    std::vector<std::wstring> lines(20000, L"new content that never lands");
    WriteLines(args.at(0), lines);
    return 0;
});

TEST(TextFile, ACrashBetweenWriteAndRenameKeepsTheOldFile) {
    ASSERT_TRUE(registeredCrash);
    TempDir dir;
    auto file = dir.Path() / "project.txt";
    WriteBytes(file, "old\r\n");
    EXPECT_EQ(testing_support::RunChild("crash-before-rename", {file.string()}), 3);
    EXPECT_EQ(ReadBytes(file), "old\r\n");
    // The next save succeeds over the leftovers of the crashed one.
    ASSERT_TRUE(WriteLines(file, {L"saved"}));
    EXPECT_EQ(ReadBytes(file), "saved\r\n");
}

TEST(TextFile, StoredTextHoldsNoNulNoUtf16AndNoOverlongLine) {
    const std::string longLine(kMaxStoredLineBytes + 1, 'x');
    struct Case {
        const char* what;
        std::string bytes;
        bool text;
    } cases[] = {
        {"an empty file", "", true},
        {"Windows-1252 with CR LF", "Contactdoos\r\n===========\r\ncaf\xE9 \x80;\r\n", true},
        {"lone CR and LF line ends", "a\rb\nc", true},
        {"a line at the limit", std::string(kMaxStoredLineBytes, 'x') + "\r\n", true},
        {"a line one byte longer", longLine + "\r\n", false},
        {"an overlong last line without line end", "a\r\n" + longLine, false},
        {"a NUL byte", std::string("Id:\0      A\r\n", 13), false},
        {"UTF-16 little-endian",
         std::string("\xFF\xFE"
                     "I\0d\0",
                     6),
         false},
        {"UTF-16 big-endian", std::string("\xFE\xFF\0I\0d", 6), false},
    };
    TempDir dir;
    for (const Case& c : cases) {
        EXPECT_EQ(IsStoredText(c.bytes), c.text) << c.what;
        WriteBytes(dir.Path() / "f.txt", c.bytes);
        FileError error = FileError::None;
        const auto bytes = ReadStoredFileBytes(dir.Path() / "f.txt", &error);
        EXPECT_EQ(bytes.has_value(), c.text) << c.what;
        EXPECT_EQ(error, c.text ? FileError::None : FileError::Read) << c.what;
    }
}

TEST(TextFile, StoredLinesEndAtCrLfLfAndALoneCrAlike) {
    TempDir dir;
    const std::vector<std::wstring> lines{L"Contactdoos", L"===========", L"", L"caf\u00e9"};
    for (const char* bytes : {"Contactdoos\r\n===========\r\n\r\ncaf\xE9\r\n", "Contactdoos\n===========\n\ncaf\xE9",
                              "Contactdoos\r===========\r\rcaf\xE9\r"}) {
        WriteBytes(dir.Path() / "f.txt", bytes);
        EXPECT_EQ(ReadStoredLines(dir.Path() / "f.txt").value_or(std::vector<std::wstring>{}), lines) << bytes;
    }
    // The plain readers keep a lone CR inside its line, as they always did.
    EXPECT_EQ(ReadLines(dir.Path() / "f.txt").value_or(std::vector<std::wstring>{}).size(), 1u);
}

TEST(TextFile, StoredLineEndsAreFoundAtEveryOffsetOfAGroup) {
    // Lines of every length up to 40 (a line end before, on and past the
    // edges of sixteen-byte groups), each ended by a lone CR, an LF or a
    // CR LF in turn; the last line ends the text without a line end.
    const char* const ends[] = {"\r", "\n", "\r\n"};
    std::string text;
    std::string withCrLf;
    std::vector<std::wstring> expected;
    for (std::size_t length = 0; length <= 40; ++length) {
        std::string line;
        for (std::size_t i = 0; i < length; ++i) {
            line += static_cast<char>('a' + (i + length) % 26);
        }
        text += line + ends[length % 3];
        withCrLf += line + "\r\n";
        expected.push_back(DecodeCp1252(line));
    }
    text += "last";
    withCrLf += "last";
    expected.push_back(L"last");
    TextLineReader reader(text, true);
    std::vector<std::wstring> read;
    std::wstring line;
    while (reader.ReadLine(line)) {
        read.push_back(line);
    }
    EXPECT_EQ(read, expected);
    EXPECT_TRUE(IsStoredText(text));
    // The same lines with other line ends hold the same; one byte changed does not.
    EXPECT_TRUE(HoldsSameLines(text, withCrLf));
    std::string changed = withCrLf;
    changed[withCrLf.size() / 2] = '#';
    EXPECT_FALSE(HoldsSameLines(text, changed));
}

TEST(TextFile, AFileTooLargeToBeStoredIsRefusedUnread) {
    TempDir dir;
    const auto file = dir.Path() / "big.txt";
    // Sparse: its size alone refuses it, nothing of it is read.
    WriteBytes(file, "x");
    std::filesystem::resize_file(file, kMaxStoredFileBytes + 1);
    FileError error = FileError::None;
    EXPECT_FALSE(ReadStoredFileBytes(file, &error));
    EXPECT_EQ(error, FileError::Read);
    EXPECT_FALSE(ReadFileBytesUpTo(file, 10, &error));
    EXPECT_EQ(error, FileError::Read);
    // The readers of older files, which check nothing else, take none either.
    EXPECT_FALSE(ReadLines(file, &error));
    EXPECT_EQ(error, FileError::Read);
    EXPECT_FALSE(ReadText(file, &error));
    EXPECT_EQ(error, FileError::Read);
    TextFileReader reader(file);
    EXPECT_FALSE(reader.Ok());
    EXPECT_EQ(reader.Error(), FileError::Read);
}

TEST(TextFile, ReadingNeverWaitsOnAPipeNorFollowsALink) {
    TempDir dir;
    WriteBytes(dir.Path() / "real.txt", "text");
    ASSERT_EQ(::mkfifo((dir.Path() / "pipe.txt").c_str(), 0644), 0);
    std::filesystem::create_symlink(dir.Path() / "real.txt", dir.Path() / "link.txt");
    std::filesystem::create_directory(dir.Path() / "folder.txt");
    for (const char* name : {"pipe.txt", "link.txt", "folder.txt"}) {
        FileError error = FileError::None;
        EXPECT_FALSE(ReadFileBytes(dir.Path() / name, &error)) << name;
        EXPECT_EQ(error, FileError::Open) << name;
        // What the program stores is refused as damage.
        EXPECT_FALSE(ReadStoredLines(dir.Path() / name, &error)) << name;
        EXPECT_EQ(error, FileError::Read) << name;
        TextFileReader reader(dir.Path() / name);
        EXPECT_FALSE(reader.Ok()) << name;
    }
    EXPECT_EQ(ReadFileBytes(dir.Path() / "real.txt").value_or(""), "text");
    // Nor does an append, as the error log makes them.
    FileError error = FileError::None;
    EXPECT_FALSE(AppendText(dir.Path() / "pipe.txt", L"entry\n", &error));
    EXPECT_EQ(error, FileError::Open);
}

TEST(TextFile, TheSameLinesWhateverEndsThem) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {"a\r\nb\r\n", "a\r\nb\r\n", true},
        {"a\nb\n", "a\r\nb\r\n", true},
        {"a\rb\r", "a\r\nb\r\n", true},
        {"a\r\nb", "a\r\nb\r\n", true},
        {"", "", true},
        {"a\r\nb\r\n\r\n", "a\r\nb\r\n", false},
        {"a\r\nc\r\n", "a\r\nb\r\n", false},
        {"a\r\n", "a\r\nb\r\n", false},
        {"", "\r\n", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HoldsSameLines(c.a, c.b), c.same) << c.a << " | " << c.b;
        EXPECT_EQ(HoldsSameLines(c.b, c.a), c.same) << c.b << " | " << c.a;
    }
}
