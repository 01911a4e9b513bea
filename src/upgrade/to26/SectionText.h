#pragma once

// The text of one section of an older page file: its record lines joined end
// to end, as every reader of the step takes its records from the front, with
// the place where each line ended. The older readers told an optional group
// of fields at a record's end (a cabinet-design block, a serial number, the
// accessory's tail) by peeking at whatever followed, which could be the next
// record: a record without the group followed by one of an unexpected type
// took that record's first fields, and every later record of the section
// shifted. No writer ever split a record over two lines, so a record holds
// such a group exactly when its own line has fields left after its last one;
// the readers look no further than that.

#include "pages/PageFile.h"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace TranslateTo26 {

class SectionText {
public:
    SectionText() = default;
    SectionText(std::initializer_list<std::wstring_view> lines);

    void Clear();
    void AppendLine(std::wstring_view line);
    const std::wstring& Text() const { return text_; }

    // What is left of the line a reader stands in: rest is the part of
    // Text() not read yet. A reader that stands at a line's end stands in
    // that line, so its rest of line is empty.
    std::wstring_view RestOfLine(std::wstring_view rest) const;

private:
    std::wstring text_;
    std::vector<std::size_t> lineEnds_;
};

// The rest of the line in a section, or, without a section (a record read
// from a text of its own), the whole rest.
std::wstring_view RestOfLine(const SectionText* section, std::wstring_view rest);

// Searches forward from the current line for a line equal to the title,
// passes over the line after it unread (the underline) and collects the
// following non-empty lines up to an empty line or the end of the file.
// False when the file ends before the title.
bool ReadSectionLines(PageFileReader& reader, std::wstring_view title, SectionText& section);

// Hands the front of a section's text to read until nothing is left, and
// keep after each record. A read that takes nothing away (a rest without
// ";") ends it with false: the page cannot be read as it stands.
template <typename Read, typename Keep> bool ReadSectionRecords(const SectionText& section, Read&& read, Keep&& keep) {
    std::wstring_view text = section.Text();
    while (!text.empty()) {
        const std::size_t before = text.size();
        read(text);
        if (text.size() >= before) {
            return false;
        }
        keep();
    }
    return true;
}

} // namespace TranslateTo26
