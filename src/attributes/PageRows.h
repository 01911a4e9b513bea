#pragma once

// Row makers the element pages share:
// a language-string name and description and a text value, as plain,
// character-limited or fixed-list rows.

#include "attributes/AttributeListControl.h"
#include "common/LanguageStrings.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

namespace page_rows {

inline std::unique_ptr<attributes::GridProperty> Row(std::int32_t nameId, const std::wstring& value,
                                                     std::int32_t descriptionId) {
    return attributes::AttributeListControl::MakeProperty(LoadLanguageString(nameId), value,
                                                          LoadLanguageString(descriptionId));
}

inline std::unique_ptr<attributes::GridProperty> TextRow(std::int32_t nameId, const std::wstring& value,
                                                         std::int32_t descriptionId, const std::wstring& validChars) {
    auto row = Row(nameId, value, descriptionId);
    row->validChars = validChars;
    return row;
}

// Only the options can be chosen; the first option is usually the empty text.
inline std::unique_ptr<attributes::GridProperty> FixedRow(std::int32_t nameId, const std::wstring& value,
                                                          std::int32_t descriptionId,
                                                          std::initializer_list<std::wstring> options) {
    auto row = Row(nameId, value, descriptionId);
    for (const std::wstring& option : options) {
        row->AddOption(option);
    }
    row->openList = false;
    return row;
}

} // namespace page_rows
