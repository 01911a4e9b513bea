#pragma once

// The data of a project's electrical installation as a whole: mains
// connection, earthing, nominal current, EAN, the site's buildings with their
// floors, where the meter box stands, the connecting cable from the meter box
// to the distribution box, and comments. Twenty texts in the order of the
// lines of "InputInstallatieData.txt".
//
// The buildings are three parallel lists (names, lowest floors, highest
// floors), each item followed by ';'. A building removed in the dialog keeps
// its place, its name marked with a leading '-', because a building is known
// elsewhere by its position in the names list.

#include <array>
#include <cstdint>
#include <string>

struct InstallationDataRecord {
    enum Text : std::int32_t {
        kConnectionType,
        kEarthed,
        kEarthingResistance,
        kNominalCurrent,
        kEan,
        kBuildings,
        kLowest,
        kHighest,
        kMeterBoxBuilding,
        kMeterBoxFloor,
        kMeterBoxRoom,
        kCableType,
        kCableClass,
        kWireSection,
        kCores,
        kEarthInSheath,
        kMounting,
        kComments,
        kAuxConductorCount,
        kAuxConductorSection,
        kTextCount
    };

    std::array<std::wstring, kTextCount> texts;

    std::wstring& operator[](std::int32_t index) { return texts.at(static_cast<std::size_t>(index)); }
    const std::wstring& operator[](std::int32_t index) const { return texts.at(static_cast<std::size_t>(index)); }
    // The label of a text's line: its name, a colon and six blanks.
    static std::wstring Label(std::int32_t index);

    bool operator==(const InstallationDataRecord&) const = default;
};

// The stored comments when there are none: six empty comment lines.
inline constexpr wchar_t kEmptyComments[] = L";;;;;";
