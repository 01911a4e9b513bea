// Build-time generator of the program's symbol artwork.
//
//   SymbolArtGen <output base>
//
// Draws every bitmap resource of the symbol table (tools/symbolart) and writes
// <output base>.h and <output base>.cpp: one array of entries sorted by id, each
// with its size and the offset of its pixels in one array of packed rows (one bit
// a pixel, 1 = black, rows padded to whole bytes, the leftmost pixel in the top
// bit). Identical pictures share their pixels. A duplicated id, a size that is not
// positive, a drawing that reaches outside its size or leaves the picture blank,
// and a cursor that names no drawn symbol fail the build with a message.

#include "symbolart/SymbolTable.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

using symbolart::Canvas;
using symbolart::SymbolDef;

namespace {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rows;
};

std::optional<Picture> Render(const SymbolDef& def, std::string& error) {
    if (def.width <= 0 || def.height <= 0 || def.draw == nullptr) {
        error = "has no size or drawing";
        return std::nullopt;
    }
    Canvas canvas(def.width, def.height);
    def.draw(canvas);
    if (canvas.OutsideCount() > 0) {
        error = "draws " + std::to_string(canvas.OutsideCount()) + " pixels outside its size or unknown characters";
        return std::nullopt;
    }
    if (canvas.IsBlank()) {
        error = "is blank";
        return std::nullopt;
    }
    return Picture{def.width, def.height, canvas.PackedRows()};
}

bool BitAt(const Picture& p, int x, int y) {
    const int rowBytes = (p.width + 7) / 8;
    return (p.rows[static_cast<std::size_t>(y * rowBytes + x / 8)] & (0x80 >> (x % 8))) != 0;
}

// The picture shrunk to fit a cursor; a cursor pixel is black when any picture pixel
// that falls on it is, so thin lines survive.
Picture FitCursor(const Picture& p) {
    const int side = std::max(p.width, p.height);
    if (side <= symbolart::kMaxCursorSide) {
        return p;
    }
    const int w = std::max(1, p.width * symbolart::kMaxCursorSide / side);
    const int h = std::max(1, p.height * symbolart::kMaxCursorSide / side);
    Canvas canvas(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int x0 = x * p.width / w;
            const int x1 = std::max(x0 + 1, (x + 1) * p.width / w);
            const int y0 = y * p.height / h;
            const int y1 = std::max(y0 + 1, (y + 1) * p.height / h);
            bool black = false;
            for (int sy = y0; sy < y1 && !black; ++sy) {
                for (int sx = x0; sx < x1 && !black; ++sx) {
                    black = BitAt(p, sx, sy);
                }
            }
            if (black) {
                canvas.Dot(x, y);
            }
        }
    }
    return Picture{w, h, canvas.PackedRows()};
}

bool WriteFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: SymbolArtGen <output base>\n";
        return 2;
    }
    const std::string base = argv[1];

    std::map<int, Picture> pictures;
    std::map<int, int> cursors;
    bool failed = false;
    for (const SymbolDef& def : symbolart::SymbolTable()) {
        if (pictures.count(def.id) != 0 || cursors.count(def.id) != 0) {
            std::cerr << "symbol " << def.id << ": id given twice\n";
            failed = true;
            continue;
        }
        if (def.sameAs != 0) {
            cursors[def.id] = def.sameAs;
            continue;
        }
        std::string error;
        if (auto picture = Render(def, error)) {
            pictures[def.id] = std::move(*picture);
        } else {
            std::cerr << "symbol " << def.id << " " << error << "\n";
            failed = true;
        }
    }
    for (const auto& [id, symbol] : cursors) {
        const auto it = pictures.find(symbol);
        if (it == pictures.end()) {
            std::cerr << "cursor " << id << " shows symbol " << symbol << ", which is not drawn\n";
            failed = true;
            continue;
        }
        pictures[id] = FitCursor(it->second);
    }
    if (failed) {
        return 1;
    }

    // One copy of every distinct picture's rows.
    std::vector<std::uint8_t> bits;
    std::map<std::vector<std::uint8_t>, std::size_t> offsets;
    std::ostringstream entries;
    for (const auto& [id, p] : pictures) {
        std::vector<std::uint8_t> shaped = p.rows;
        shaped.push_back(static_cast<std::uint8_t>(p.width));
        auto [it, added] = offsets.emplace(shaped, bits.size());
        if (added) {
            bits.insert(bits.end(), p.rows.begin(), p.rows.end());
        }
        entries << "    {" << id << ", " << p.width << ", " << p.height << ", " << it->second << "},\n";
    }

    std::ostringstream header;
    header << "#pragma once\n// Generated by SymbolArtGen; do not edit.\n\n#include <cstddef>\n#include <cstdint>\n\n"
           << "struct SymbolArtEntry {\n    std::int32_t id;\n    std::int32_t width;\n    std::int32_t height;\n"
           << "    std::uint32_t offset; // into kSymbolArtBits\n};\n\n"
           << "// Sorted by id.\nextern const SymbolArtEntry kSymbolArtEntries[];\n"
           << "extern const std::size_t kSymbolArtEntryCount;\n"
           << "// Rows of one bit a pixel (1 = black), padded to whole bytes, leftmost pixel in the top bit.\n"
           << "extern const std::uint8_t kSymbolArtBits[];\n";

    std::ostringstream source;
    source << "// Generated by SymbolArtGen; do not edit.\n#include \"SymbolArtData.h\"\n\n"
           << "const SymbolArtEntry kSymbolArtEntries[] = {\n"
           << entries.str() << "};\n\nconst std::size_t kSymbolArtEntryCount = " << pictures.size() << ";\n\n"
           << "const std::uint8_t kSymbolArtBits[] = {";
    for (std::size_t i = 0; i < bits.size(); ++i) {
        source << (i % 24 == 0 ? "\n    " : " ") << static_cast<int>(bits[i]) << ",";
    }
    source << "\n};\n";

    if (!WriteFile(base + ".h", header.str()) || !WriteFile(base + ".cpp", source.str())) {
        std::cerr << "cannot write " << base << ".h/.cpp\n";
        return 1;
    }
    return 0;
}
