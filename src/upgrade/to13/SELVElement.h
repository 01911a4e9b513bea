#pragma once

// A home-automation module in the step to data version 13: a relay, dimmer,
// blind, valve, control or input module, a gateway or a server. It reads the
// version-11 module line and writes the version-13 one. A module of several
// outputs is split by the fix-ups into one module per output; each part
// lists the ids of every part of the module in its part list, its own among
// them, and its output's number is its position in that list.

#include "upgrade/to13/ElementBases.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace TranslateTo12Data {

class SELVElement : public CBoxObject {
public:
    // The 18 fields of the version-11 line. A module of several outputs
    // loses its label: its parts are told apart by their output.
    void ReadLine(std::wstring_view& line, std::int32_t& counter) override;
    // 17 fields: x, y and the id, the part list first among the texts; the
    // 230 V text only for an input of type "230V".
    void WriteLine(std::wstring& line) const override;

    // The text linked to one output (its number as decimal text) in the
    // output links, without its closing "_"; empty when it has no entry.
    std::wstring GetChannelLink(std::wstring_view output) const;
    // The module's output number: the 1-based place of its own id in the part
    // list, "1" when the list does not hold it after another id.
    std::wstring GetChannelNumber() const;

    std::wstring moduleTextA;
    std::wstring moduleTextB;
    std::wstring moduleTextD;
    std::wstring inputType = L"Spanningsloos";
    std::wstring moduleTextE;
    // Per output, its number, "::" and its text ended by "_".
    std::wstring outputLinks;
    std::wstring currentRating;
    // The ids of every part of the module, each "id_".
    std::wstring partList;
    // An input module's 230 V text: the circuit it senses.
    std::wstring input230Text;
    std::wstring moduleTextG;
};

} // namespace TranslateTo12Data
