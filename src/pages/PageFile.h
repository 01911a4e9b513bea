#pragma once

// The text file of one page of the open project, shared by every page kind:
// situation plans ("Situatieschema_"), distribution boxes ("Verdeelkast_"),
// home-automation panels ("SELV_"), cabinet designs ("Ontwerp_") and tables
// ("Table_"). A page's file is a direct child of its project's folder, named
// by the kind's prefix, the page name and ".txt"; the page name is read back
// from the file's own name, never from the folders above it.
//
// A file holds optional header lines ("key:" six spaces, value; read back by
// position) and sections: a title line, a line of as many '=' as the title
// has characters, the element records (fields each ended by ";", one record
// a line), and empty lines. Sections are found by searching forward for
// their title; a section's content is its non-empty lines joined without
// separator, from which the elements read their records one at a time.
//
// One Load or Save holds the file's PageFileLock for its whole run, in place
// of the share-exclusive open of the original desktop: the lock is that of
// the page's project (ProjectLock), so while one instance has a project open
// (or builds one in a temporary folder) another finds every page of it busy
// and reports it cannot open it, and the instance that holds it reads and
// writes its pages without a lock file of its own for each.
// Saving goes through the atomic writer, so a failed save keeps the old file.
// Failures are reported as the five file errors of the message catalogue
// (1 close, 2 open, 3 read, 4 write, 5 copy) under the page class's name,
// which logs them as critical.
//
// A page loads as:
//     PageFileLock lock(file);
//     if (!lock.IsHeld()) return false;
//     PageFileReader reader(file, PageFileChecks::Damage);
//     if (!reader.Ok()) return false;
//     if (reader.IsEmpty()) { PageFileWriter skeleton(file); ...; return skeleton.Commit(); }
//     std::wstring text;
//     if (!reader.ReadSection(L"Title", text)) return false;
//     if (!reader.ReadRecords(text, [&](std::wstring_view& rest) { scratch.ReadLine(rest); },
//                             [&] { list.push_back(scratch); })) return false;
//     return reader.ReadEnd();
// and saves as:
//     PageFileLock lock(file);
//     if (!lock.IsHeld()) return false;
//     PageFileWriter writer(file);
//     writer.WriteSection(L"Title", PageFileWriter::RecordsOf(list));
//     return writer.Commit();

#include "model/ElementLine.h"
#include "platform/FileSystem.h"
#include "platform/TextFile.h"
#include "project/ProjectLock.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class PageFile {
public:
    // The file-error numbers of the message catalogue.
    static constexpr std::int32_t kCloseError = 1;
    static constexpr std::int32_t kOpenError = 2;
    static constexpr std::int32_t kReadError = 3;
    static constexpr std::int32_t kWriteError = 4;
    static constexpr std::int32_t kCopyError = 5;

    // prefix: the page kind's file-name prefix; context: the page class's
    // name, under which its file errors are reported. No path yet.
    PageFile(std::wstring prefix, std::wstring context);

    // The file of a page in a project's folder: prefix + page name + ".txt".
    // Nothing when the project or the page name fails the file-name check.
    std::optional<platform::Path> PagePathIn(const std::wstring& projectName, const std::wstring& pageName) const;
    // A file of a fixed name in a project's folder, under the same check.
    static std::optional<platform::Path> FilePathIn(const std::wstring& projectName, const std::wstring& fileName);

    // Points the page at its file in the project (a fixed file name instead
    // when one is given). False, and the path emptied, when the names fail
    // the file-name check.
    bool SetPage(const std::wstring& projectName, const std::wstring& pageName);
    bool SetFile(const std::wstring& projectName, const std::wstring& fileName);
    const platform::Path& Path() const { return path_; }
    const std::wstring& Prefix() const { return prefix_; }
    const std::wstring& Context() const { return context_; }

    // The page name: the file's own name without the prefix (when it starts
    // with it) and without its last four characters (".txt").
    const std::wstring& PageName() const { return pageName_; }

    // Moves the file to the new page name in the same folder. An existing
    // target is refused with the message that the name is taken; a failed
    // move reports the write error. Both keep the old path and answer false.
    bool RenamePageFile(const std::wstring& newName);
    // Gives the page back the path it had before a rename whose commit
    // failed: the folder kept the old file, so the page's saves go there.
    void RestorePath(const platform::Path& path) { SetPath(path); }
    // Points the page at newName's file in the open project and copies
    // sourceName's file onto it. An existing target is refused; a copy that
    // fails reports the copy error and answers false, the path already set.
    bool CopyPageFile(const std::wstring& sourceName, const std::wstring& newName);
    // Deletes a page's file, or a file of a fixed name, in the open project;
    // what happens is not reported.
    void DeletePageFile(const std::wstring& pageName) const;
    void DeleteProjectFile(const std::wstring& fileName) const;

    // Shows one of the file errors under the page class's name; a quiet
    // file shows none, for callers that report a failure their own way (the
    // data upgrade shows its one upgrade-failure box instead). The read error
    // names the file, in its box and in the error log.
    void ReportError(std::int32_t number) const;
    void SetQuiet(bool quiet) { quiet_ = quiet; }
    bool IsQuiet() const { return quiet_; }

    // Whether the page's reading left the page other than its file holds it:
    // the file was empty and received the page's skeleton, or a reader
    // repaired a record (LineFieldCheck::Repaired). The open writes back such
    // pages only; every other page reads as its file holds it. Cleared when
    // the page is pointed at a file.
    bool IsRepaired() const { return repaired_; }
    void MarkRepaired() const { repaired_ = true; }

private:
    void SetPath(platform::Path path);

    std::wstring prefix_;
    std::wstring context_;
    platform::Path path_;
    std::wstring pageName_;
    bool quiet_ = false;
    // Set through the readers, which see the file as const.
    mutable bool repaired_ = false;
};

// Holds a page file's lock for its lifetime: its project's lock, which this
// instance holds already while it has the project open (nothing is taken
// then), and which is taken without waiting for the call otherwise, since a
// busy file is an error. A lock that cannot be taken reports the open error.
class PageFileLock {
public:
    explicit PageFileLock(const PageFile& file);
    PageFileLock(const PageFileLock&) = delete;
    PageFileLock& operator=(const PageFileLock&) = delete;
    bool IsHeld() const { return held_; }

private:
    // Taken for the call where this instance did not hold the project.
    ProjectLock lock_;
    bool held_ = false;
};

// What a page reader examines beyond the layout it reads. The page
// containers of the current program read with Damage: a file that breaks a
// rule of the layout is refused with its read error, so a damaged file is
// never taken for what it is not and then written back over the original.
// Without it (the data upgrade's readers of older layouts) lines are read as
// they stand. Damage is:
// - bytes that are no stored text (a NUL, a UTF-16 byte-order mark, a file or
//   a line beyond the stored-text limits, platform::IsStoredText) or a name
//   that is no regular file;
// - a header line whose key (the text before its first ':') is not the one
//   expected there (ReadHeaderValue with a key); the value is still taken by
//   position;
// - a non-empty line where the layout has only empty lines: between the
//   sections, and after the last one (ReadEnd);
// - a missing section title, or a line after a title that is no run of '=';
// - a record the element readers mark as damaged (LineFieldCheck), or one
//   from which they take nothing.
// Line ends CR LF, LF and a lone CR read alike in this mode. The first damage
// found is reported once; every later step then answers false.
enum class PageFileChecks { None, Damage };

// Reads a page file forward, one line at a time, into one buffer it keeps:
// after the longest line no line costs an allocation. The whole file is read
// at once on construction; a file that cannot be read reports the open or
// read error. A missing or 0-byte file is empty: only such a file receives a
// page's skeleton (a file whose first line is empty has content), and its page
// counts as repaired (PageFile::IsRepaired).
class PageFileReader {
public:
    explicit PageFileReader(const PageFile& file, PageFileChecks checks = PageFileChecks::None);
    PageFileReader(const PageFileReader&) = delete;
    PageFileReader& operator=(const PageFileReader&) = delete;

    bool Ok() const { return ok_; }
    bool IsEmpty() const { return ok_ && bytes_.empty(); }

    // The next line into Line(); false at the end of the file.
    bool ReadLine();
    const std::wstring& Line() const { return line_; }
    // The next ReadLine gives the last line again.
    void UnreadLine() { unread_ = true; }
    // The next line's value by position: the text after its first ':' and the
    // six characters behind it (a line without ':' loses its first six); empty
    // at the end of the file.
    std::wstring ReadHeaderValue();
    // The same for a line that must carry the key ("Id:", with its ':'):
    // with the damage checks, another key, or no line at all, is damage.
    std::wstring ReadHeaderValue(std::wstring_view key);
    // Whether a line's key, its text up to its first ':', is the key.
    static bool HasKey(std::wstring_view line, std::wstring_view key);
    // Searches forward from the current line for a line equal to the title,
    // skips the underline unread, and appends the following non-empty lines to
    // text without separator, up to an empty line or the end of the file.
    // False when the file ends before the title; with the damage checks that
    // is reported, and so are a stray line before the title and an underline
    // that is no run of '='.
    bool ReadSection(std::wstring_view title, std::wstring& text);
    // With the damage checks: whether only empty lines are left, as every
    // page ends; a line after them is reported. True without the checks.
    bool ReadEnd();
    // The lines left after the empty line that closed the last rows, for a
    // page whose layout says they are not read: every one of them as it
    // stands when one is not empty, so that a save can keep them; none when
    // only empty lines are left.
    std::vector<std::wstring> ReadLinesPassedOver();
    // Hands the front of a section's text to read until nothing is left;
    // read consumes one record from the front of the view it is given, and
    // keep then takes what was read. A read that consumes nothing (a damaged
    // record) is not kept and ends it: the read error is reported and the
    // answer is false. With the damage checks a record whose fields the
    // readers mark as damaged ends it the same way. A record the readers
    // repaired marks the page repaired.
    template <typename Read, typename Keep> bool ReadRecords(std::wstring_view text, Read&& read, Keep&& keep) const {
        if (checked_ && damaged_) {
            return false;
        }
        while (!text.empty()) {
            const std::size_t before = text.size();
            bool fieldsDamaged = false;
            {
                LineFieldCheck fields;
                read(text);
                fieldsDamaged = fields.Damaged();
                if (fields.Repaired()) {
                    file_.MarkRepaired();
                }
            }
            if (text.size() >= before || (checked_ && fieldsDamaged)) {
                if (checked_) {
                    MarkDamaged();
                } else {
                    file_.ReportError(PageFile::kReadError);
                }
                return false;
            }
            keep();
        }
        return true;
    }

    // Whether the damage checks are on, and whether they found damage.
    bool ChecksDamage() const { return checked_; }
    bool Damaged() const { return damaged_; }
    // Damage a page's own reading found: reported once, and every later step
    // of the checked reader answers false.
    void MarkDamaged() const;

private:
    const PageFile& file_;
    std::string bytes_;
    platform::TextLineReader lines_;
    std::wstring line_;
    bool unread_ = false;
    bool ok_ = false;
    bool checked_ = false;
    mutable bool damaged_ = false;
};

// Collects a page file's new text and puts it in place atomically on Commit:
// nothing reaches the file before, and a commit that fails keeps the old file
// and reports the write error. A file that already holds the same lines
// (platform::HoldsSameLines) is not written at all.
class PageFileWriter {
public:
    explicit PageFileWriter(const PageFile& file);

    // A line and its line end; a "\n" inside the text ends a line too.
    void WriteLine(std::wstring_view text);
    // The key with its ':', six spaces and the value on one line (a line
    // break in it becomes a space).
    void WriteHeaderLine(std::wstring_view key, std::wstring_view value);
    // A section as the pages write it: the title, its underline, the records
    // without their last line end (one empty line when there are none) and
    // two empty lines.
    void WriteSection(std::wstring_view title, std::wstring_view records);
    // WriteSection of the records of a list of elements, RecordsOf(elements),
    // each record encoded as its element writes it rather than the whole
    // text held first: the same bytes.
    template <typename List> void WriteRecordSection(std::wstring_view title, const List& elements) {
        WriteTitle(title);
        // The last record's line end is the one the records end with.
        bool endsLine = false;
        for (const auto& element : elements) {
            record_.clear();
            element.WriteLine(record_);
            if (!record_.empty()) {
                writer_.Write(record_);
                endsLine = record_.back() == L'\n';
            }
        }
        if (!endsLine) {
            writer_.Write(L"\n");
        }
        WriteLine({});
        WriteLine({});
    }
    // A section of a new file: title, underline and two empty lines.
    void WriteEmptySection(std::wstring_view title);
    // The last rows of a page followed by the lines its reading passed over
    // (PageFileReader::ReadLinesPassedOver): the rows, the empty line that
    // closes them and those lines as they were read. Nothing follows the
    // rows when there are no such lines.
    void WriteLinesPassedOver(const std::vector<std::wstring>& lines);
    bool Commit();

    // The records of a list of elements, each appended by its WriteLine.
    template <typename List> static std::wstring RecordsOf(const List& elements) {
        std::wstring records;
        for (const auto& element : elements) {
            element.WriteLine(records);
        }
        return records;
    }

private:
    // A title and its underline.
    void WriteTitle(std::wstring_view title);

    const PageFile& file_;
    platform::AtomicTextWriter writer_;
    // One record at a time, as WriteRecordSection encodes them.
    std::wstring record_;
};
