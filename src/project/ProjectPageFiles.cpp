/*
 * Works by file name alone: one function picks a folder's page files by their ending, the other
 * tells a page kind from the front of a name. Neither calls the other, so a name that PageFilesOf
 * lists can still come out as kNoPage.
 */
#include "project/ProjectPageFiles.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace {

bool StartsWith(const std::wstring& text, std::wstring_view prefix) {
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin());
}

bool EndsWithTxt(const std::wstring& name) {
    // Needs more than 4 characters, so a file named just ".txt" does not count, and size() - 4
    // cannot wrap below zero.
    return name.size() > 4 && name.compare(name.size() - 4, 4, L".txt") == 0;
}

} // namespace

PageFileKind KindOfFile(const std::wstring& name, std::size_t& prefixLength) {
    static constexpr std::array<std::pair<std::wstring_view, PageFileKind>, 7> kPrefixes{{
        {L"Grondplan_", kFloorplanPage},
        {L"Situatieschema_", kSituationPage},
        {L"AccessoryTemp", kSituationPage},
        {L"Verdeelkast_", kBoxPage},
        {L"SELV_", kSelvPage},
        {L"Table_", kTablePage},
        {L"Ontwerp_", kDesignPage},
    }};
    // No prefix begins another, so their order does not matter: "SELV_12.txt" gives kSelvPage and
    // 5.
    for (const auto& [prefix, kind] : kPrefixes) {
        if (StartsWith(name, prefix)) {
            prefixLength = prefix.size();
            return kind;
        }
    }
    prefixLength = 0;
    return kNoPage;
}

std::vector<std::wstring> PageFilesOf(const platform::Path& folder) {
    std::vector<std::wstring> names;
    // The listing keeps only folders and regular files (links by what they point at).
    for (platform::FolderEntry& entry : platform::ListFolder(folder)) {
        if (!entry.isFolder && EndsWithTxt(entry.name)) {
            names.push_back(std::move(entry.name));
        }
    }
    return names;
}
