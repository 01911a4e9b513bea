#pragma once

// Row makers the element pages share: a row is named and described by
// language strings; its options are added in order, none twice.

#include "attributes/AttributeListControl.h"
#include "attributes/AttributeView.h"
#include "common/LanguageStrings.h"
#include "platform/WindowMessages.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

namespace page_rows {

inline constexpr std::int32_t kYesTriplet = 5045;
inline constexpr const wchar_t* kDecimalChars = L"0123456789.,";

inline std::unique_ptr<attributes::GridProperty> Row(std::int32_t nameId, const std::wstring& value,
                                                     std::int32_t descriptionId) {
    return attributes::AttributeListControl::MakeProperty(LoadLanguageString(nameId), value,
                                                          LoadLanguageString(descriptionId));
}

// A row the user may only choose in.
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

// A row that offers options and also takes typed text of the valid characters.
inline std::unique_ptr<attributes::GridProperty> EditableRow(std::int32_t nameId, const std::wstring& value,
                                                             std::int32_t descriptionId, const std::wstring& chars,
                                                             std::initializer_list<std::wstring> options) {
    auto row = Row(nameId, value, descriptionId);
    for (const std::wstring& option : options) {
        row->AddOption(option);
    }
    row->validChars = chars;
    return row;
}

inline std::unique_ptr<attributes::GridProperty> TextRow(std::int32_t nameId, const std::wstring& value,
                                                         std::int32_t descriptionId, const std::wstring& chars) {
    auto row = Row(nameId, value, descriptionId);
    row->validChars = chars;
    return row;
}

inline std::unique_ptr<attributes::GridProperty> YesNoRow(std::int32_t nameId, bool flag, std::int32_t descriptionId) {
    const std::wstring yes = LoadLanguageString(kYesTriplet);
    return FixedRow(nameId, flag ? yes : std::wstring(), descriptionId, {std::wstring(), yes});
}

// The value of a reference row: the reference as shown, with the label of its
// element (found on the pages of the given kinds) in parentheses when it has one.
inline std::wstring WithLabel(platform::ViewMessages& view, std::wstring shown, const std::wstring& reference,
                              std::int32_t pageKinds) {
    std::wstring label = reference;
    view.OnQueryLabelByName(pageKinds, label);
    if (!label.empty()) {
        shown += L" (" + label + L")";
    }
    return shown;
}

// An empty option, then the entries of the list (consumed) in component-name order.
inline void AddListed(std::wstring& list, attributes::GridProperty& row) {
    row.AddOption(std::wstring());
    AttributeView::AddSortedOptions(list, std::wstring(), row);
}

} // namespace page_rows
