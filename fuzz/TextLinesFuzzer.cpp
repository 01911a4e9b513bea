// The line reader of the stored text files: any bytes split into lines as the
// files define them (LF or CRLF ends a line, a last line without its end
// counts, a lone CR stays), each line decoded from Windows-1252.
#include "FuzzCheck.h"

#include "platform/Cp1252.h"
#include "platform/TextFile.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    platform::TextLineReader reader(bytes);
    std::wstring line;
    std::size_t pos = 0;
    while (reader.ReadLine(line)) {
        QV_FUZZ_CHECK(pos < bytes.size());
        std::size_t end = bytes.find('\n', pos);
        std::size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
        std::size_t stop = end == std::string_view::npos ? bytes.size() : end;
        if (end != std::string_view::npos && stop > pos && bytes[stop - 1] == '\r') {
            --stop;
        }
        QV_FUZZ_CHECK(line == platform::DecodeCp1252(bytes.substr(pos, stop - pos)));
        QV_FUZZ_CHECK(line.find(L'\n') == std::wstring::npos);
        pos = next;
    }
    QV_FUZZ_CHECK(pos == bytes.size());
    QV_FUZZ_CHECK(reader.AtEnd());
    QV_FUZZ_CHECK(line.empty());
    QV_FUZZ_CHECK(!reader.ReadLine(line));
    return 0;
}
