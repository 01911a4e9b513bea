#pragma once

// A switch of a situation plan or a distribution box in the step to data
// version 11: wall switches, push buttons, dimmers, detectors, thermostats,
// blind switches, and the time switches, load-break switches, disconnectors
// and internally controlled dimmers of a box. Both line layouts hold the same
// twenty fields; reading converts the pre-11 values (per-output links, old
// type and pole names, box switches on the grid) and works out the kind,
// which neither line stores.

#include "upgrade/to11/CSwitchingObject.h"
#include "upgrade/to11/ElementBases.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace TranslateTo11Data {

class Switch : public CQuorvantelixDraw, public CSwitchingObject {
public:
    // How the pre-11 shielded field is taken: set or cleared whatever it
    // says, or read.
    enum class ShieldedMode { Set, Clear, Read };

    void ReadLine(std::wstring_view& line, std::int32_t& counter) override;
    // The twenty fields, each ended by ";", and the line end.
    void WriteLine(std::wstring& line) const override;

    // Gives the new links to every output that holds the item as an id token
    // or whose links are the old links (when not empty); blind switches
    // (kind 627) take part only with blindsOnly, the others only without.
    void ReplaceLinks(std::wstring newLinks, std::wstring_view item, const std::wstring& oldLinks, bool blindsOnly);

    // The steps of reading, in their order: the old values converted (the
    // mode of the shielded field comes back), then the type's own values,
    // then the kind from type, poles, status lamp and flags. A type no table
    // names keeps the kind the switch had.
    ShieldedMode ConvertOldValues();
    void NormalizeForType();
    void SetKindFromType();

    bool waterproof = false;
    bool pullCord = false;
    bool delayedOpening = false;
    bool shielded = false;
    std::wstring statusLamp;
    std::wstring mounting = L"Inbouw";
    std::wstring label;
    std::wstring make;
    std::wstring model;
    std::wstring spareText;

protected:
    const std::wstring& OwnerTypeName() const override { return typeName; }
};

} // namespace TranslateTo11Data
