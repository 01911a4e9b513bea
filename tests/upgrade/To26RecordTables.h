#pragma once

// Runs the lines of one section of an older page file through one reading
// record of the step to 26, as its page does (one record for the whole
// section, a copy kept per record), and gives the lines the copies write.

#include "upgrade/to26/SectionText.h"

#include "platform/Text.h"

#include <string>
#include <vector>

namespace to26_testing {

inline std::wstring Wide(const std::string& text) {
    return platform::FromUtf8(text);
}

inline std::string Narrow(const std::wstring& text) {
    return platform::ToUtf8(text);
}

// One line per record read, each as the copy writes it (without its line
// end); reading stops where a record takes nothing away.
template <typename Record, typename Read>
std::vector<std::string> RoundTrip(const std::vector<std::string>& lines, Record& record, Read&& read) {
    TranslateTo26::SectionText section;
    std::vector<std::wstring> wide;
    for (const std::string& line : lines) {
        section.AppendLine(Wide(line));
    }
    std::vector<std::string> written;
    TranslateTo26::ReadSectionRecords(
        section, [&](std::wstring_view& rest) { read(record, rest, section); },
        [&] {
            const Record copy(record);
            std::wstring line;
            copy.WriteLine(line);
            if (!line.empty() && line.back() == L'\n') {
                line.pop_back();
            }
            written.push_back(Narrow(line));
        });
    return written;
}

template <typename Record> std::vector<std::string> RoundTrip(const std::vector<std::string>& lines) {
    Record record;
    return RoundTrip(lines, record, [](Record& r, std::wstring_view& rest, const TranslateTo26::SectionText& section) {
        r.ReadLine(rest, section);
    });
}

// For the records whose reading needs no line ends.
template <typename Record> std::vector<std::string> RoundTripPlain(const std::vector<std::string>& lines) {
    Record record;
    return RoundTrip(lines, record,
                     [](Record& r, std::wstring_view& rest, const TranslateTo26::SectionText&) { r.ReadLine(rest); });
}

inline std::size_t FieldCount(const std::string& line) {
    std::size_t count = 0;
    for (char c : line) {
        count += c == ';';
    }
    return count;
}

} // namespace to26_testing
