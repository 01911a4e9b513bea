#include "upgrade/to11/PageLines.h"

#include <algorithm>
#include <iterator>

namespace TranslateTo11Data {

bool PageLines::Read(const PageFile& file) {
    lines.clear();
    PageFileReader reader(file);
    if (!reader.Ok()) {
        return false;
    }
    while (reader.ReadLine()) {
        lines.push_back(reader.Line());
    }
    return true;
}

bool PageLines::IsTitle(const std::wstring& line, const std::vector<std::wstring_view>& titles) {
    return std::find(titles.begin(), titles.end(), line) != titles.end();
}

bool PageLines::ReplaceBody(std::wstring_view title, std::wstring_view records,
                            const std::vector<std::wstring_view>& titles, std::size_t from, Section* found) {
    const auto at = std::find(std::next(lines.begin(), static_cast<std::ptrdiff_t>(std::min(from, lines.size()))),
                              lines.end(), title);
    if (at == lines.end()) {
        return false;
    }
    // The title and its underline stay as they are.
    const auto bodyStart = std::next(at, std::min<std::ptrdiff_t>(2, std::distance(at, lines.end())));
    const auto bodyEnd = std::find_if(bodyStart, lines.end(), [](const std::wstring& line) { return line.empty(); });
    const auto isTitle = [&](const std::wstring& line) { return IsTitle(line, titles); };
    // A title in the underline's place that stands there first in the file is
    // a stray title right before that section: its rewrite would take the
    // section's underline for a body. One that stood before is no section's
    // title as the rewrite finds them, and stays as an underline.
    const auto underline = std::next(at);
    const bool strayTitle = underline != lines.end() && isTitle(*underline) &&
                            std::find(lines.begin(), underline, *underline) == underline;
    if (strayTitle || std::any_of(bodyStart, bodyEnd, isTitle)) {
        return false;
    }
    const auto titleLine = static_cast<std::size_t>(std::distance(lines.begin(), at));
    std::vector<std::wstring> body = RecordLines(records);
    const auto insertAt = lines.erase(bodyStart, bodyEnd);
    const auto after = lines.insert(insertAt, std::make_move_iterator(body.begin()), std::make_move_iterator(body.end()));
    if (found != nullptr) {
        found->title = titleLine;
        found->end = static_cast<std::size_t>(std::distance(lines.begin(), after)) + body.size();
    }
    return true;
}

std::vector<std::wstring> PageLines::RecordLines(std::wstring_view records) {
    if (!records.empty() && records.back() == L'\n') {
        records.remove_suffix(1);
    }
    std::vector<std::wstring> body;
    if (records.empty()) {
        return body;
    }
    std::size_t start = 0;
    for (std::size_t end = records.find(L'\n'); end != std::wstring_view::npos; end = records.find(L'\n', start)) {
        body.emplace_back(records.substr(start, end - start));
        start = end + 1;
    }
    body.emplace_back(records.substr(start));
    return body;
}

bool PageLines::Commit(const PageFile& file) const {
    PageFileWriter writer(file);
    for (const std::wstring& line : lines) {
        writer.WriteLine(line);
    }
    return writer.Commit();
}

} // namespace TranslateTo11Data
