/*
 * Joins the lines of a section into one text and remembers where each line ended, so that a reader
 * taking fields off the front can still tell its own line from the next.
 */
#include "upgrade/to26/SectionText.h"

#include <algorithm>

namespace TranslateTo26 {

SectionText::SectionText(std::initializer_list<std::wstring_view> lines) {
    for (std::wstring_view line : lines) {
        AppendLine(line);
    }
}

void SectionText::Clear() {
    text_.clear();
    lineEnds_.clear();
}

void SectionText::AppendLine(std::wstring_view line) {
    text_ += line;
    lineEnds_.push_back(text_.size());
}

std::wstring_view SectionText::RestOfLine(std::wstring_view rest) const {
    if (rest.size() > text_.size()) {
        return rest;
    }
    const std::size_t position = text_.size() - rest.size();
    // With the lines "a;b;" and "c;" the ends are 4 and 6. A rest of 4 characters puts the reader
    // at 2, so "b;" is returned; a rest of 2 puts it at 4, where lower_bound takes that very end
    // and the result is empty.
    const auto end = std::lower_bound(lineEnds_.begin(), lineEnds_.end(), position);
    if (end == lineEnds_.end()) {
        return rest;
    }
    return rest.substr(0, *end - position);
}

std::wstring_view RestOfLine(const SectionText* section, std::wstring_view rest) {
    return section ? section->RestOfLine(rest) : rest;
}

bool ReadSectionLines(PageFileReader& reader, std::wstring_view title, SectionText& section) {
    do {
        if (!reader.ReadLine()) {
            return false;
        }
    } while (reader.Line() != title);
    // A title on the last line of the file counts as a section without records, not as a failure.
    if (!reader.ReadLine()) {
        return true;
    }
    while (reader.ReadLine() && !reader.Line().empty()) {
        section.AppendLine(reader.Line());
    }
    return true;
}

} // namespace TranslateTo26
