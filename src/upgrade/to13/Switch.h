#pragma once

// A switch in the step to data version 13: a wall switch, push button,
// dimmer, detector, thermostat or blind switch of a situation plan, a switch
// of a distribution box (time switch, disconnector, load switch, dimmer with
// internal control circuit), and the contact of every other box component.
// It reads the version-11 switch line and writes the version-13 one, which
// carries its id list (the ids of the switches that belong together, its own
// among them) instead of its links; the links, output count and linked flag
// serve the fix-ups only.

#include "upgrade/to13/ElementBases.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace TranslateTo12Data {

class Switch : public CSituatieschemaObject {
public:
    // The twenty fields of the version-11 line. A switch of one output lists
    // its own id; a detector's address is "IR"; the labels of box switches
    // take their kind's prefix ("SCK", "MSC", "DIS") and at most 10 characters.
    void ReadLine(std::wstring_view& line, std::int32_t& counter) override;
    // 27 fields: the base numbers with the id, an empty field, the id list,
    // the texts, `switchedBy`, the address and ten flags, six of them always "false".
    void WriteLine(std::wstring& line) const override;
    // The kind by the type name, the switch's own poles, its status lamp and
    // its pull cord and shielding; a combination no row names keeps the kind.
    void SetKindFromType();

    bool waterproof = false;
    bool pullCord = false;
    bool delayedOpening = false;
    bool shielded = false;
    std::wstring statusLamp;
    std::wstring mounting = L"Inbouw";
    std::wstring make;
    std::wstring model;
    // The ids of the switches that belong together, each "id_".
    std::wstring idList;
    // The switch's own current rating and poles; the placed element's are not used.
    std::wstring switchCurrent;
    std::wstring switchPoles;
    std::wstring address;
};

} // namespace TranslateTo12Data
