#pragma once

// The ordered chain that turns an edited property into one message to the
// drawing view or the main window. Each row tests the caption and where the
// property stands, runs its checks, composes wParam and the text, sends, and
// ends on the reply. Rows sharing a number are alternatives of one caption
// test: once a number's caption test holds, no later number is tried.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

class AttributeView;

namespace attributes {

struct RelayContext;

enum class CaptionMatch : std::uint8_t {
    Exact,
    Contains,
    BeginsWith,
    Any, // any caption: the row's place tests are its caption test
};

// The checks and value changes, run in the row's order until End.
enum class RelayStep : std::uint8_t {
    End,
    Separators,   // more than one "," or "." together: refused, "AttributeView" 3
    DecimalComma, // "." becomes ","; the property shows a changed value
    Accept,       // the value becomes the reference value
    Limit,        // cut to the row's maximum; nothing left to send ends the edit
    TrueFalse,    // "true" or "false": refused, general message 14
    RefuseEmpty,  // an empty value: refused with the row's message
    EmptyIsZero,  // an empty value becomes "0"
    DecimalPoint, // "," becomes "."
    ToDutch,      // the value becomes its Dutch text
    Check,        // the row's own check; false ends the edit
};

enum class RelayWParam : std::uint8_t {
    Code,       // the row's code
    Whole,      // the value read as a whole number
    MinusWhole, // minus that number
};

enum class RelayText : std::uint8_t {
    NoText,
    Value,         // the value
    DutchValue,    // the value's Dutch text
    KeyValue,      // the PV-string key, ";" and the value
    KeyDutchValue, // the PV-string key, ";" and the value's Dutch text
    OldValue,      // the reference value, ";" and the value
    Caption,       // the normalised caption
};

enum class RelayEnding : std::uint8_t {
    None,             // the reply is not read
    Accept,           // the value becomes the reference value
    RefuseOnZero,     // a reply of 0 puts the reference back
    RefuseOnMinusOne, // a reply of -1 puts the reference back
    RefuseOnZeroElseAccept,
    Custom, // the row's own reply handling
};

struct RelayRow {
    std::int32_t number = 0;
    CaptionMatch match = CaptionMatch::Exact;
    const wchar_t* caption = nullptr;
    const wchar_t* otherCaption = nullptr; // a second caption the row also takes
    // Place tests, each "|"-separated alternatives; nullptr tests nothing.
    const wchar_t* pages = nullptr;
    const wchar_t* parents = nullptr;
    const wchar_t* grandparents = nullptr;
    std::int32_t depth = 0;                      // 0 tests nothing
    bool (*when)(const RelayContext&) = nullptr; // a further test of the row's own
    std::array<RelayStep, 6> steps{};
    std::size_t limit = 0;
    const wchar_t* refuseContext = L""; // the message of RefuseEmpty
    std::int32_t refuseNumber = 0;
    bool (*check)(RelayContext&) = nullptr; // RelayStep::Check
    std::uint32_t message = 0;
    RelayWParam wParam = RelayWParam::Code;
    std::int32_t code = 0;
    RelayText text = RelayText::NoText;
    void (*compose)(RelayContext&) = nullptr; // rewrites wParam or the text before the send
    RelayEnding ending = RelayEnding::None;
    void (*after)(RelayContext&, std::int32_t reply) = nullptr; // RelayEnding::Custom
};

// The rows the pane walks, in their order.
std::span<const RelayRow> PropertyRelayRows();

// Sends one relay to its typed receiver; no reply when the message has no receiver.
std::optional<std::int32_t> SendRelay(std::uint32_t message, std::int32_t wParam, std::wstring& text);

// The value read as a decimal integer: its leading digits, 0 without any,
// held at the largest 32-bit value.
std::int32_t WholeNumber(const std::wstring& text);

} // namespace attributes
