/*
 * Reaches the record's members by number, so that a project's file can be handled in a loop.
 * Labels and members are paired by position alone, so both tables must keep the same order.
 */
#include "project/AdminDataRecord.h"

#include <array>

namespace {
constexpr std::array<const wchar_t*, AdminDataRecord::kFieldCount> kLabels = {
    L"Project Naam:      ", L"Klant Naam:      ",     L"Klant E-Mail:      ",      L"Klant Straat:      ",
    L"Klant Stad:      ",   L"Klant Nummer:      ",   L"Klant Post Code:      ",   L"Project Straat:      ",
    L"Project Stad:      ", L"Project Nummer:      ", L"Project Post Code:      ", L"Backup Location:      ",
};
} // namespace

std::wstring& AdminDataRecord::Field(std::int32_t index) {
    // Casting const away is allowed here because this overload runs only on a record that is not
    // const.
    return const_cast<std::wstring&>(static_cast<const AdminDataRecord&>(*this).Field(index));
}

const std::wstring& AdminDataRecord::Field(std::int32_t index) const {
    const std::array<const std::wstring*, kFieldCount> fields = {
        &projectName,      &customerName,  &customerEmail, &customerStreet, &customerCity,    &customerNumber,
        &customerPostcode, &projectStreet, &projectCity,   &projectNumber,  &projectPostcode, &backupLocation,
    };
    // An index outside 0 to 11 throws std::out_of_range; -1 does too, as it becomes a huge size_t.
    return *fields.at(static_cast<std::size_t>(index));
}

std::wstring AdminDataRecord::Label(std::int32_t index) {
    return kLabels.at(static_cast<std::size_t>(index));
}
