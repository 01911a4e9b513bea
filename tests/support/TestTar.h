#pragma once

// Hand-made tar archives, for the archives the program would never write
// itself: links, devices, pipes, names that leave the target folder.

#include <cstddef>
#include <string>
#include <vector>

namespace testing_support {

struct TarEntry {
    std::string name;
    char type = '0'; // '0' file, '1' hard link, '2' symlink, '3' char device, '5' folder, '6' pipe
    std::string data;
    std::string link;
};

inline void PutOctal(std::string& block, std::size_t offset, std::size_t width, unsigned long long value) {
    std::string digits(width - 1, '0');
    for (std::size_t i = width - 1; i-- > 0; value >>= 3) {
        digits[i] = static_cast<char>('0' + (value & 7));
    }
    block.replace(offset, width - 1, digits);
}

// A plain (uncompressed) ustar archive of the entries, in their order.
inline std::string MakeTar(const std::vector<TarEntry>& entries) {
    std::string out;
    for (const TarEntry& e : entries) {
        std::string block(512, '\0');
        block.replace(0, e.name.size(), e.name);
        PutOctal(block, 100, 8, e.type == '5' ? 0755 : 0644);
        PutOctal(block, 108, 8, 0);
        PutOctal(block, 116, 8, 0);
        PutOctal(block, 124, 12, e.type == '0' ? e.data.size() : 0);
        PutOctal(block, 136, 12, 1700000000);
        block[156] = e.type;
        block.replace(157, e.link.size(), e.link);
        block.replace(257, 6, std::string("ustar\0", 6));
        block.replace(263, 2, "00");
        block.replace(148, 8, std::string(8, ' '));
        unsigned sum = 0;
        for (char c : block) {
            sum += static_cast<unsigned char>(c);
        }
        PutOctal(block, 148, 7, sum);
        out += block;
        if (e.type == '0') {
            out += e.data;
            out.append((512 - e.data.size() % 512) % 512, '\0');
        }
    }
    out.append(1024, '\0');
    return out;
}

} // namespace testing_support
