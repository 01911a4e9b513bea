#pragma once

// The lines of an older page file while the step rewrites its section bodies
// in place: every line outside the bodies passes through unchanged. The file
// is read whole, its bodies replaced in memory one section after the other,
// and the new text committed in one atomic write, so a save that fails on the
// way leaves the file as it was.

#include "pages/PageFile.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace TranslateTo11Data {

class PageLines {
public:
    // Every line of the page's file; false when it cannot be read.
    bool Read(const PageFile& file);
    // Where a rewritten section stands in the lines: its title's line, and
    // the line after its new body.
    struct Section {
        std::size_t title = 0;
        std::size_t end = 0;
    };
    // Replaces the body of the first section of that title, searched from
    // the line at index from on (the first line unless given; a page whose
    // load reads each section after the one before it searches each from
    // the end of the section rewritten before it, answered in found, so
    // that a stray title before its section is kept as it stands): the title and the line after it (its underline)
    // stay, the body lines up to the first empty line give way to the new
    // records (their last line end dropped; none when empty), and the empty
    // line and every line after it stay. False when no line is the title,
    // when the old body holds one of the page's titles, and when the
    // underline's place holds the first line of one: in a damaged file (a
    // stray title, a section not closed by an empty line) the rewrite would
    // swallow a section, so the save fails and the page stays whole.
    bool ReplaceBody(std::wstring_view title, std::wstring_view records, const std::vector<std::wstring_view>& titles,
                     std::size_t from = 0, Section* found = nullptr);
    // Whether a line is one of the titles.
    static bool IsTitle(const std::wstring& line, const std::vector<std::wstring_view>& titles);
    // The lines of a section body from its records, each record ended by a
    // line end (the last one dropped); none for no records.
    static std::vector<std::wstring> RecordLines(std::wstring_view records);
    // Writes every line, each with its line end; false when the file was not written.
    bool Commit(const PageFile& file) const;

    std::vector<std::wstring> lines;
};

} // namespace TranslateTo11Data
