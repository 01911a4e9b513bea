/*
 * Field writers build a key piece by piece, and CountPart then counts the finished key into a
 * category text. It looks the key up with FindPartEntry and either adds to the number behind it or
 * appends a new entry, so entries stay in the order in which they were first counted.
 * SqueezeEmptyFields and ReplaceAllIn rewrite a text in place, be it one key or a whole category.
 */
#include "pages/PartsList.h"

#include "common/LanguageStrings.h"
#include "model/ElementLine.h"

std::size_t FindPartEntry(std::wstring_view text, std::wstring_view key) {
    // An empty key would match at any position, so it is never found.
    if (key.empty()) {
        return std::wstring_view::npos;
    }
    // In "Deurbel_Met Flikkerlicht_2;Deurbel_3;" the key "Deurbel_" is passed over at 0, where
    // "Met Flikkerlicht_2" still holds a "_", and found at 27.
    for (std::size_t at = text.find(key); at != std::wstring_view::npos; at = text.find(key, at + 1)) {
        if (at != 0 && text[at - 1] != L';') {
            continue;
        }
        // A key that is only the front of a longer one has more fields before its entry's ";".
        const std::wstring_view rest = text.substr(at + key.size());
        if (rest.substr(0, rest.find(L';')).find(L'_') == std::wstring_view::npos) {
            return at;
        }
    }
    return std::wstring_view::npos;
}

void CountPart(std::wstring& text, std::wstring_view key, std::int32_t delta) {
    const std::size_t at = FindPartEntry(text, key);
    if (at != std::wstring_view::npos) {
        AddToNumberInLine(text, static_cast<std::int32_t>(at + key.size()), delta);
        return;
    }
    text += key;
    AppendLineNumber(text, delta);
}

void CountPart(std::wstring& text, std::wstring_view key, std::wstring_view count) {
    const std::size_t at = FindPartEntry(text, key);
    if (at != std::wstring_view::npos) {
        // The ";" gives the count the same ending as a number inside an entry.
        std::wstring field(count);
        field += L';';
        std::wstring_view number = field;
        AddToNumberInLine(text, static_cast<std::int32_t>(at + key.size()), TakeLineNumber(number));
        return;
    }
    text += key;
    text += count;
    text += L';';
}

void SqueezeEmptyFields(std::wstring& text) {
    std::size_t out = 0;
    for (std::size_t in = 0; in < text.size(); ++in) {
        // Compares with the last character kept, not the last one read, so "Deurbel___3;" becomes
        // "Deurbel_3;".
        if (text[in] == L'_' && out > 0 && text[out - 1] == L'_') {
            continue;
        }
        text[out++] = text[in];
    }
    text.resize(out);
}

void ReplaceAllIn(std::wstring& text, std::wstring_view from, std::wstring_view to) {
    if (from.empty()) {
        return;
    }
    // The search resumes behind the inserted text, so a replacement that contains the searched
    // text cannot loop forever. Matches that arise from a replacement stay: "__" to "_" turns
    // "____" into "__".
    for (std::size_t at = text.find(from); at != std::wstring::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

void AppendPartField(std::wstring& key, std::wstring_view value) {
    key += value;
    key += L'_';
}

void AppendFlagField(std::wstring& key, bool holds, std::int32_t labelTriplet) {
    if (holds) {
        key += LoadLanguageString(labelTriplet);
    }
    key += L'_';
}

void AppendValueField(std::wstring& key, std::wstring_view value, std::wstring_view unit, std::int32_t labelTriplet) {
    // The unit is dropped along with an empty value, whereas AppendUnitField keeps it behind the
    // "?".
    if (value.empty()) {
        key += LoadLanguageString(labelTriplet);
        key += L"=?";
    } else {
        key += value;
        key += unit;
    }
    key += L'_';
}

void AppendUnitField(std::wstring& key, std::wstring_view value, std::wstring_view unit) {
    key += value.empty() ? std::wstring_view(L"?") : value;
    key += unit;
    key += L'_';
}

void AppendMakeField(std::wstring& key, std::wstring_view make) {
    AppendValueField(key, make, {}, kManufacturerLabel);
}

void AppendModelField(std::wstring& key, std::wstring_view model) {
    AppendValueField(key, model, {}, kModelLabel);
}
