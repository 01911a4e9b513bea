#pragma once

// The administrative data of a project: its name, the customer with e-mail
// and postal address, the address of the installation and the folder the
// project is backed up to. Twelve texts in the order of the file's lines.

#include <cstdint>
#include <string>

struct AdminDataRecord {
    std::wstring projectName;
    std::wstring customerName;
    std::wstring customerEmail;
    std::wstring customerStreet;
    std::wstring customerCity;
    std::wstring customerNumber;
    std::wstring customerPostcode;
    std::wstring projectStreet;
    std::wstring projectCity;
    std::wstring projectNumber;
    std::wstring projectPostcode;
    std::wstring backupLocation;

    static constexpr std::int32_t kFieldCount = 12;

    // The field with the given index (0 to 11) in file order.
    std::wstring& Field(std::int32_t index);
    const std::wstring& Field(std::int32_t index) const;
    // The label of a field's line: its name, a colon and six blanks.
    static std::wstring Label(std::int32_t index);

    bool operator==(const AdminDataRecord&) const = default;
};
