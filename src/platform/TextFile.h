#pragma once

// Text files as the product stores them: Windows-1252 bytes, CRLF line ends
// (reading also takes LF), written through a temporary file beside the target
// that is flushed, synced and renamed over it, so a crash never leaves a
// half-written file under the real name.

#include "platform/FileSystem.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {

// What went wrong with a file, in the terms the program's file-error messages use.
enum class FileError { None, Close, Open, Read, Write, Copy };

// The lines of a text, held in one buffer: the text decoded once, and each
// line a view into it without its line end. However many lines a file has,
// holding them costs two allocations, and a line costs none; the views stay
// valid as long as the object holds them, also across a move.
class TextLines {
public:
    using value_type = std::wstring_view;
    using const_iterator = const std::wstring_view*;
    using iterator = const_iterator;

    TextLines() = default;
    // Splits Windows-1252 bytes into lines as ReadLines ends them, or, with
    // loneCrEndsLine, as ReadStoredLines does.
    explicit TextLines(std::string_view bytes, bool loneCrEndsLine = false);
    // Lines made in memory (a save's lines, a test's), held the same way, so
    // what reads a file's lines reads these too.
    TextLines(const std::vector<std::wstring>& lines);
    TextLines(std::initializer_list<std::wstring_view> lines);
    TextLines(const TextLines& other);
    TextLines& operator=(const TextLines& other);
    TextLines(TextLines&& other) noexcept = default;
    TextLines& operator=(TextLines&& other) noexcept = default;

    std::size_t size() const { return lines_.size(); }
    bool empty() const { return lines_.empty(); }
    std::wstring_view operator[](std::size_t index) const { return lines_[index]; }
    const_iterator begin() const { return lines_.data(); }
    const_iterator end() const { return lines_.data() + lines_.size(); }
    // Each line as a string of its own, for a caller that keeps and edits them.
    std::vector<std::wstring> Strings() const;

    friend bool operator==(const TextLines& a, const TextLines& b);

private:
    template <typename Lines> void Hold(const Lines& lines);

    std::unique_ptr<wchar_t[]> text_;
    std::vector<std::wstring_view> lines_;
};

// The lines of a text file without their line ends. A last line without a
// line end counts; an empty file has no lines; a lone CR inside a line stays.
std::optional<TextLines> ReadLines(const Path& file, FileError* error = nullptr);
// The whole file decoded, line ends as stored.
std::optional<std::wstring> ReadText(const Path& file, FileError* error = nullptr);
// The bytes of a regular file. The name itself must be the file: a link, a
// folder, a pipe or a device is refused as a file that cannot be opened
// (Open), without waiting on it.
std::optional<std::string> ReadFileBytes(const Path& file, FileError* error = nullptr);
// ReadFileBytes of a file expected to hold at most maxBytes: a longer one is
// refused unread (Read).
std::optional<std::string> ReadFileBytesUpTo(const Path& file, std::size_t maxBytes, FileError* error = nullptr);

// What a file the program stores can hold at most: no page or project file
// it writes comes near either size, so a larger one is damage, refused before
// it is read or decoded.
inline constexpr std::size_t kMaxStoredFileBytes = std::size_t{64} << 20;
inline constexpr std::size_t kMaxStoredLineBytes = std::size_t{1} << 20;
// Whether bytes can be a text file the program wrote: no NUL byte, no
// UTF-16 byte-order mark, no line longer than kMaxStoredLineBytes.
bool IsStoredText(std::string_view bytes);
// ReadFileBytes for the program's own text files, whose damage is refused as
// unreadable (Read): a link or anything but a regular file, a file larger
// than kMaxStoredFileBytes, and bytes that are no stored text.
std::optional<std::string> ReadStoredFileBytes(const Path& file, FileError* error = nullptr);
// The lines of one of the program's own text files, read as ReadStoredFileBytes
// does; CR LF, LF and a lone CR all end a line.
std::optional<TextLines> ReadStoredLines(const Path& file, FileError* error = nullptr);
// Whether two texts hold the same lines, whichever of CR LF, LF or CR ends
// them and whether the last line has its line end: a file that holds what a
// save would write needs no write.
bool HoldsSameLines(std::string_view a, std::string_view b);

// Writes every line followed by CRLF, atomically.
bool WriteLines(const Path& file, const std::vector<std::wstring>& lines, FileError* error = nullptr);
// Writes bytes atomically.
bool WriteFileBytes(const Path& file, std::string_view bytes, FileError* error = nullptr);
// Appends text as one write at the end of the file (made when missing); each
// "\n" is stored as CRLF, and a CR LF already in the text is one line end, kept
// as it is. For logs, where an entry is added, never rewritten.
bool AppendText(const Path& file, std::wstring_view text, FileError* error = nullptr);

// Hands out the lines of Windows-1252 text held in memory one at a time,
// decoded into a buffer the caller keeps: once the buffer has grown to the
// longest line, no line costs an allocation. Lines end as ReadLines ends them,
// or, with loneCrEndsLine, at a lone CR too. The bytes are borrowed and must
// outlive the reader.
class TextLineReader {
public:
    TextLineReader() = default;
    explicit TextLineReader(std::string_view bytes, bool loneCrEndsLine = false)
        : bytes_(bytes), loneCrEndsLine_(loneCrEndsLine) {}
    // The next line without its line end; false, with an empty line, at the end.
    bool ReadLine(std::wstring& line);
    bool AtEnd() const { return next_ >= bytes_.size(); }
    // The bytes not read yet: the lines read from them hold at most one
    // character per byte.
    std::size_t BytesLeft() const { return next_ < bytes_.size() ? bytes_.size() - next_ : 0; }

private:
    std::string_view bytes_;
    std::size_t next_ = 0;
    bool loneCrEndsLine_ = false;
};

// Reads a text file line by line, as the element loaders read their page
// files: the file is read at once, and each line is decoded into the caller's
// buffer as it is asked for.
class TextFileReader {
public:
    // Reads the whole file at once; Ok() tells whether that worked.
    explicit TextFileReader(const Path& file);
    TextFileReader(const TextFileReader&) = delete;
    TextFileReader& operator=(const TextFileReader&) = delete;
    bool Ok() const { return ok_; }
    FileError Error() const { return error_; }
    // The next line without its line end; false at the end of the file.
    bool ReadLine(std::wstring& line) { return lines_.ReadLine(line); }
    bool AtEnd() const { return lines_.AtEnd(); }

private:
    std::string bytes_;
    TextLineReader lines_;
    bool ok_ = false;
    FileError error_ = FileError::None;
};

// Collects the text of a file and puts it in place in one atomic step on
// Commit. Nothing reaches the target before Commit; a writer dropped without
// Commit leaves the old file as it was.
class AtomicTextWriter {
public:
    explicit AtomicTextWriter(Path file);
    // Writes text as the original's text mode did: every "\n" becomes CRLF.
    void Write(std::wstring_view text);
    // Writes one line and its CRLF.
    void WriteLine(std::wstring_view line);
    bool Commit(FileError* error = nullptr);
    const Path& Target() const { return file_; }
    // The bytes the file will hold: the text so far, encoded.
    std::string_view Bytes() const { return bytes_; }

private:
    Path file_;
    std::string bytes_;
};

// What StagedWrites::Recover did with a folder's journal. A refused journal
// is one this program did not write (a foreign or damaged file, or one naming
// files it never stages); the folder is then left exactly as it is.
struct StagedRecovery {
    bool refused = false;
    // Why the journal was refused, for the error log.
    std::string why;
};

// Makes the atomic writes into one folder land as one step. While a
// StagedWrites object is active, every atomic write of a file directly in its
// folder leaves its complete, synced temporary beside the file instead of
// renaming it. Commit then writes a hidden journal naming every temporary and
// its file, renames them all, syncs the folder and removes the journal; an
// object dropped without Commit removes its temporaries and leaves the files
// as they were. Recover, run before a folder is read, finishes a commit that a
// crash interrupted (every temporary a journal names is complete) or, without
// a journal, removes stray temporaries: the folder always holds one state.
// The journal carries its own marker and checksum, and each of its entries
// must name what a commit stages (a writer temporary of its own file, a move
// or a removal of a file of the folder): only such a journal is replayed.
// One active object at a time; a second stays inactive and writes directly.
class StagedWrites {
public:
    explicit StagedWrites(Path folder);
    ~StagedWrites();
    StagedWrites(const StagedWrites&) = delete;
    StagedWrites& operator=(const StagedWrites&) = delete;

    bool IsActive() const { return active_; }
    // Puts every staged file in place; false (nothing replaced) when the
    // journal cannot be written. Ends the staging either way.
    bool Commit(FileError* error = nullptr);
    // Drops every staged temporary; the files keep their old contents.
    void Discard();

    static StagedRecovery Recover(const Path& folder);
    // The journal's name inside the folder.
    static constexpr const char* kJournalName = ".staged-commit";

    // For the atomic writer: whether a write of that file joins this stage,
    // and the hand-over of its finished temporary.
    bool Holds(const Path& file) const;
    void Add(const Path& temporary, const Path& file);

private:
    Path folder_;
    Path normalFolder_;
    bool active_ = false;
    std::vector<std::pair<Path, Path>> staged_;
    // The entries of staged_ by their files' names, so that a file staged
    // again is found without comparing it with every other.
    std::unordered_multimap<std::string, std::size_t> byName_;
};

namespace testing_hooks {
// Called during StagedWrites::Commit: step 0 after every temporary is
// written, step 1 after the journal, step 2 + n after the n-th rename; tests
// end the process there to simulate a crash.
void SetStagedCommitHook(std::function<void(int step)> hook);
// Called after the temporary file is written and synced, just before it is
// renamed over the target; tests use it to simulate a crash at that moment.
void SetBeforeRenameHook(std::function<void(const Path& target)> hook);
} // namespace testing_hooks

} // namespace platform
