#include "common/LanguageStrings.h"

#include "StringTableData.h"

#include <algorithm>
#include <limits>
#include <string_view>

namespace {

// The table is sorted by id, so a lookup is a binary search over the
// generated array and never copies anything but the text it returns.
const wchar_t* FindText(std::int32_t id) {
    const auto* first = string_table_data::kEntries;
    const auto* last = first + string_table_data::kEntryCount;
    const auto* it =
        std::lower_bound(first, last, id, [](const string_table_data::Entry& e, std::int32_t v) { return e.id < v; });
    return it != last && it->id == id ? it->text : nullptr;
}

bool Equals(const wchar_t* stored, const std::wstring& text) {
    return std::wstring_view(stored) == text;
}

// The first id of id, id + 3, ... that holds `text`, stopping at the first id
// without text or, when `end` is given, before reaching it; -1 when none.
std::int32_t Search(std::int32_t id, const std::wstring& text,
                    std::int32_t end = std::numeric_limits<std::int32_t>::max()) {
    for (; id < end; id += 3) {
        const wchar_t* stored = FindText(id);
        if (!stored) {
            return -1;
        }
        if (Equals(stored, text)) {
            return id;
        }
    }
    return -1;
}

} // namespace

std::wstring StringTableText(std::int32_t id) {
    const wchar_t* text = FindText(id);
    return text ? std::wstring(text) : std::wstring();
}

std::wstring LoadLanguageString(std::int32_t tripletId) {
    // An id outside the table has no text in any column; refusing it first
    // also keeps the column from being added to an id near the 32-bit limit.
    const auto* entries = string_table_data::kEntries;
    if (string_table_data::kEntryCount == 0 || tripletId < entries[0].id ||
        tripletId > entries[string_table_data::kEntryCount - 1].id) {
        return {};
    }
    return StringTableText(tripletId + CurrentLanguageColumn());
}

std::wstring TranslateToDutch(const std::wstring& text, bool roomName) {
    if (text.empty()) {
        return text;
    }
    const std::wstring& language = UiLanguage();
    if (language == L"NL") {
        return text;
    }
    if (text.find_first_not_of(L"0123456789.,") == std::wstring::npos) {
        return text;
    }
    std::int32_t column = LanguageColumn(language);
    std::int32_t first = (roomName ? kFirstRoomTriplet : kFirstGeneralTriplet) + column;
    std::int32_t match = Search(first, text);
    return match < 0 ? text : StringTableText(match - column);
}

std::wstring TranslateDutchText(const std::wstring& text, std::int32_t startId) {
    if (text.empty()) {
        return text;
    }
    std::int32_t match = Search(startId, text);
    if (match < 0) {
        match = Search(kFirstGeneralTriplet, text, startId);
    }
    return match < 0 ? text : LoadLanguageString(match);
}

std::wstring LoadTextByType(const std::wstring& text, const std::wstring& language, std::int32_t type) {
    std::int32_t start = 5006;
    switch (type) {
    case 0:
        start = 5813;
        break;
    case 1:
        start = 5429;
        break;
    case 2:
        start = 5684;
        break;
    case 4:
        start = 6164;
        break;
    case 5:
        start = 6215;
        break;
    case 6:
        start = 5729;
        break;
    default:
        break;
    }
    std::int32_t column = LanguageColumn(language);
    std::int32_t match = Search(start + column, text);
    // Without a match the id past the general triplets has no text, so the
    // result is empty, as the lookup of that id would give.
    return match < 0 ? std::wstring() : LoadLanguageString(match - column);
}

namespace {

std::wstring& TheUiLanguage() {
    static std::wstring language;
    return language;
}

} // namespace

void SetUiLanguage(const std::wstring& language) {
    TheUiLanguage() = language;
}

const std::wstring& UiLanguage() {
    return TheUiLanguage();
}

std::int32_t LanguageColumn(const std::wstring& language) {
    if (language == L"NL") {
        return 0;
    }
    return language == L"FR" ? 1 : 2;
}

std::int32_t CurrentLanguageColumn() {
    return LanguageColumn(UiLanguage());
}

std::int32_t DialogTextColumn() {
    const std::wstring& language = UiLanguage();
    if (language == L"FR") {
        return 1;
    }
    return language == L"EN" ? 2 : 0;
}
