/*
 * Turns a text's index in the record into the fixed label of its line, by position in one table.
 */
#include "project/InstallationDataRecord.h"

namespace {
// Must keep the order of the Text enum: kEan is 4 and picks the fifth entry. A forgotten entry
// still compiles, leaving a null pointer at the end.
constexpr std::array<const wchar_t*, InstallationDataRecord::kTextCount> kLabels = {
    L"Type Aansluiting:      ",
    L"Installatie Geaard:      ",
    L"Spreidingsweerstand:      ",
    L"Nominale Stroomsterkte:      ",
    L"EAN:      ",
    L"Buildings:      ",
    L"Lowest:      ",
    L"Highest:      ",
    L"Tellerkast Gebouw:      ",
    L"Tellerkast Verdiep:      ",
    L"Tellerkast Lokaal:      ",
    L"Type Kabel:      ",
    L"Klasse:      ",
    L"Draadsectie:      ",
    L"Aantal Aders:      ",
    L"Aardingsader in Mantel:      ",
    L"Aard van Montage:      ",
    L"Comments:      ",
    L"Aantal Hulpgeleiders:      ",
    L"Draadsectie Hulpgeleiders:      ",
};
} // namespace

std::wstring InstallationDataRecord::Label(std::int32_t index) {
    // A negative index becomes a huge size_t, so at() throws std::out_of_range for it just as for
    // kTextCount.
    return kLabels.at(static_cast<std::size_t>(index));
}
