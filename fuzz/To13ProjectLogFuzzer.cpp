// The rewrite of "ProjectData.log" in the step to 13: any lines. Every line
// kept stays in its order, a line is dropped only as a later line of a key
// already kept or as "Formaat: 0", and each of the six keys ends up as the
// key of exactly one line.
#include "FuzzCheck.h"

#include "platform/Cp1252.h"
#include "platform/Text.h"
#include "upgrade/to13/ProjectTranslator.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The key a line counts for, by the order the keys are tested in: 0 to 5, or -1.
int KeyOf(const std::wstring& line) {
    static const std::vector<std::pair<std::wstring_view, int>> kKeys{
        {L"Formaat: ", 1},           {L"Eendraad Schaal: ", 5}, {L"Data Versie: ", 4},
        {L"Do Not Print List: ", 3}, {L"Print Order: ", 2},     {L"Namen Met Nummers: ", 0},
    };
    for (const auto& [key, number] : kKeys) {
        if (line.find(key) != std::wstring::npos) {
            return number;
        }
    }
    return -1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::wstring text = platform::DecodeCp1252(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::vector<std::wstring> lines = platform::Split(text, L'\n');
    const std::vector<std::wstring> written = TranslateTo12Data::RewriteProjectLog(lines);
    QV_FUZZ_CHECK(written.size() <= lines.size() + 6);
    std::vector<int> keys(6, 0);
    for (const std::wstring& line : written) {
        if (const int key = KeyOf(line); key >= 0) {
            ++keys[static_cast<std::size_t>(key)];
        }
    }
    QV_FUZZ_CHECK(std::all_of(keys.begin(), keys.end(), [](int count) { return count == 1; }));
    // The lines of the input that stay come in their order.
    std::size_t next = 0;
    std::vector<bool> seen(6, false);
    for (const std::wstring& line : lines) {
        const int key = KeyOf(line);
        if (key >= 0 && (seen[static_cast<std::size_t>(key)] || line == L"Formaat: 0")) {
            continue;
        }
        if (key >= 0) {
            seen[static_cast<std::size_t>(key)] = true;
        }
        while (next < written.size() && written[next] != line) {
            ++next;
        }
        QV_FUZZ_CHECK(next < written.size());
        ++next;
    }
    return 0;
}
