// Build-time generator of the program's string table.
//
//   StringTableGen <output base> <file.tsv>...
//
// Reads the language triplets of every data file (UTF-8; one line a triplet:
// Dutch id, Dutch, French and English text separated by tabs; '#' lines and
// empty lines are skipped; \n \r \t \\ are escapes inside a text) and the
// one-language entries of the ribbon's command ids (an id of 32771..32987 and
// one text, the Dutch description and tooltip of that command), and writes
// <output base>.h and <output base>.cpp: one array of (id, text) entries
// sorted by id. Every general triplet that no file gives gets a filler text
// in all three columns, so the general range and the room-name range hold
// text without a gap; the command ids come after them, apart, so that no
// triplet search runs into them. A duplicated id, an id that is not a
// triplet id of the two ranges (or a command id, for a line of one text), an
// empty text, a text of the fillers' form, a missing room name or a malformed
// line fails the build with a message naming the file and line.

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t kGeneralFirst = 4709;
constexpr std::int32_t kGeneralLast = 6491;
constexpr std::int32_t kRoomFirst = 8000;
constexpr std::int32_t kRoomLast = 8048;
constexpr std::int32_t kCommandFirst = 32771;
constexpr std::int32_t kCommandLast = 32987;

struct Triplet {
    std::u32string texts[3];
    std::string origin;
};

// The one Dutch text of a ribbon command id.
struct CommandEntry {
    std::u32string text;
    std::string origin;
};

bool IsCommandId(std::int32_t id) {
    return id >= kCommandFirst && id <= kCommandLast;
}

bool IsTripletId(std::int32_t id) {
    bool general = id >= kGeneralFirst && id <= kGeneralLast && (id - kGeneralFirst) % 3 == 0;
    bool room = id >= kRoomFirst && id <= kRoomLast && (id - kRoomFirst) % 3 == 0;
    return general || room;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
std::optional<std::u32string> DecodeUtf8(const std::string& bytes) {
    std::u32string out;
    std::size_t i = 0;
    while (i < bytes.size()) {
        auto b = static_cast<unsigned char>(bytes[i]);
        int extra = 0;
        char32_t c = 0;
        char32_t minimum = 0;
        if (b < 0x80) {
            c = b;
        } else if ((b & 0xE0) == 0xC0) {
            c = b & 0x1F;
            extra = 1;
            minimum = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            c = b & 0x0F;
            extra = 2;
            minimum = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            c = b & 0x07;
            extra = 3;
            minimum = 0x10000;
        } else {
            return std::nullopt;
        }
        for (int k = 1; k <= extra; ++k) {
            if (i + k >= bytes.size()) {
                return std::nullopt;
            }
            auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80) {
                return std::nullopt;
            }
            c = (c << 6) | (next & 0x3F);
        }
        if (extra > 0 && c < minimum) {
            return std::nullopt;
        }
        if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
            return std::nullopt;
        }
        out += c;
        i += extra + 1;
    }
    return out;
}

std::optional<std::u32string> Unescape(const std::u32string& raw) {
    std::u32string out;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != U'\\') {
            out += raw[i];
            continue;
        }
        if (++i == raw.size()) {
            return std::nullopt;
        }
        switch (raw[i]) {
        case U'n':
            out += U'\n';
            break;
        case U'r':
            out += U'\r';
            break;
        case U't':
            out += U'\t';
            break;
        case U'\\':
            out += U'\\';
            break;
        default:
            return std::nullopt;
        }
    }
    return out;
}

std::vector<std::u32string> SplitTabs(const std::u32string& line) {
    std::vector<std::u32string> fields(1);
    for (char32_t c : line) {
        if (c == U'\t') {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

// The form of a filler text: "[" digits "]", alone or followed by " fr" or
// " en". No real text may take it, or a search could stop at a filler's
// triplet, or a filler at a real one.
bool LooksLikeFiller(const std::u32string& text) {
    std::size_t close = text.find(U']');
    if (text.size() < 3 || text[0] != U'[' || close == std::u32string::npos || close == 1) {
        return false;
    }
    for (std::size_t i = 1; i < close; ++i) {
        if (text[i] < U'0' || text[i] > U'9') {
            return false;
        }
    }
    std::u32string rest = text.substr(close + 1);
    return rest.empty() || rest == U" fr" || rest == U" en";
}

std::optional<std::int32_t> ParseId(const std::u32string& field) {
    if (field.empty() || field.size() > 6) {
        return std::nullopt;
    }
    std::int32_t id = 0;
    for (char32_t c : field) {
        if (c < U'0' || c > U'9') {
            return std::nullopt;
        }
        id = id * 10 + static_cast<std::int32_t>(c - U'0');
    }
    return id;
}

std::u32string Ascii(const std::string& text) {
    return std::u32string(text.begin(), text.end());
}

// A wide literal that survives any compiler input charset: printable ASCII as
// is, control characters as three-digit octal escapes (which end by length, so
// a following digit cannot join them), everything else as a universal name.
std::string WideLiteral(const std::u32string& text) {
    std::string out = "L\"";
    char buffer[16];
    for (char32_t c : text) {
        if (c == U'"' || c == U'\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else if (c < 0xA0) {
            std::snprintf(buffer, sizeof buffer, "\\%03o", static_cast<unsigned>(c));
            out += buffer;
        } else {
            std::snprintf(buffer, sizeof buffer, "\\U%08X", static_cast<unsigned>(c));
            out += buffer;
        }
    }
    return out + "\"";
}

bool ReadFile(const std::string& path, std::map<std::int32_t, Triplet>& triplets,
              std::map<std::int32_t, CommandEntry>& commands) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << path << ": cannot be read\n";
        return false;
    }
    std::string bytes;
    int lineNumber = 0;
    bool ok = true;
    while (std::getline(in, bytes)) {
        ++lineNumber;
        std::string where = path + ":" + std::to_string(lineNumber);
        if (!bytes.empty() && bytes.back() == '\r') {
            bytes.pop_back();
        }
        if (bytes.empty() || bytes[0] == '#') {
            continue;
        }
        auto line = DecodeUtf8(bytes);
        if (!line) {
            std::cerr << where << ": not valid UTF-8\n";
            ok = false;
            continue;
        }
        auto fields = SplitTabs(*line);
        if (fields.size() == 2) {
            auto id = ParseId(fields[0]);
            if (!id || !IsCommandId(*id)) {
                std::cerr << where << ": a line of one text needs a command id (" << kCommandFirst << ".."
                          << kCommandLast << ")\n";
                ok = false;
                continue;
            }
            auto text = Unescape(fields[1]);
            if (!text || text->empty() || LooksLikeFiller(*text)) {
                std::cerr << where << ": the text of command " << *id << " is empty, has an unknown escape or the "
                          << "form of a filler\n";
                ok = false;
                continue;
            }
            auto [existing, inserted] = commands.emplace(*id, CommandEntry{*text, where});
            if (!inserted) {
                std::cerr << where << ": command " << *id << " already given at " << existing->second.origin << "\n";
                ok = false;
            }
            continue;
        }
        if (fields.size() != 4) {
            std::cerr << where << ": expected an id and three texts (or a command id and one text) separated by "
                      << "tabs, found " << fields.size() << " fields\n";
            ok = false;
            continue;
        }
        auto id = ParseId(fields[0]);
        if (!id || !IsTripletId(*id)) {
            std::cerr << where << ": not a triplet id (" << kGeneralFirst << ".." << kGeneralLast << " or "
                      << kRoomFirst << ".." << kRoomLast << ", step 3)\n";
            ok = false;
            continue;
        }
        Triplet triplet;
        triplet.origin = where;
        for (int column = 0; column < 3; ++column) {
            auto text = Unescape(fields[column + 1]);
            if (!text) {
                std::cerr << where << ": unknown escape in column " << column + 2 << "\n";
                ok = false;
                continue;
            }
            if (text->empty()) {
                std::cerr << where << ": empty text in column " << column + 2 << "\n";
                ok = false;
                continue;
            }
            if (LooksLikeFiller(*text)) {
                std::cerr << where << ": text in column " << column + 2 << " has the form of a filler\n";
                ok = false;
                continue;
            }
            triplet.texts[column] = *text;
        }
        auto [existing, inserted] = triplets.emplace(*id, triplet);
        if (!inserted) {
            std::cerr << where << ": id " << *id << " already given at " << existing->second.origin << "\n";
            ok = false;
        }
    }
    return ok;
}

bool WriteText(const std::string& path, const std::string& text) {
    // Rewriting an unchanged file would make every user of the table recompile.
    std::ifstream old(path, std::ios::binary);
    if (old) {
        std::ostringstream current;
        current << old.rdbuf();
        if (current.str() == text) {
            return true;
        }
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
        std::cerr << path << ": cannot be written\n";
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: StringTableGen <output base> <file.tsv>...\n";
        return 2;
    }
    std::map<std::int32_t, Triplet> triplets;
    std::map<std::int32_t, CommandEntry> commands;
    bool ok = true;
    for (int i = 2; i < argc; ++i) {
        ok = ReadFile(argv[i], triplets, commands) && ok;
    }
    for (std::int32_t id = kRoomFirst; id <= kRoomLast; id += 3) {
        if (!triplets.count(id)) {
            std::cerr << "room-name triplet " << id << " is missing\n";
            ok = false;
        }
    }
    if (!ok) {
        return 1;
    }
    for (std::int32_t id = kGeneralFirst; id <= kGeneralLast; id += 3) {
        if (!triplets.count(id)) {
            // Bracketed ids cannot equal a real text, so a translation search
            // never stops at a filler.
            std::string name = "[" + std::to_string(id) + "]";
            Triplet filler;
            filler.texts[0] = Ascii(name);
            filler.texts[1] = Ascii(name + " fr");
            filler.texts[2] = Ascii(name + " en");
            triplets.emplace(id, filler);
        }
    }

    std::string base = argv[1];
    std::string header = "// Generated by tools/StringTableGen from resources/strings/*.tsv; do not edit.\n"
                         "#pragma once\n\n"
                         "#include <cstddef>\n"
                         "#include <cstdint>\n\n"
                         "namespace string_table_data {\n\n"
                         "struct Entry {\n"
                         "    std::int32_t id;\n"
                         "    const wchar_t* text;\n"
                         "};\n\n"
                         "// Every id that has text, in ascending order.\n"
                         "extern const Entry kEntries[];\n"
                         "extern const std::size_t kEntryCount;\n\n"
                         "} // namespace string_table_data\n";

    std::string source = "// Generated by tools/StringTableGen from resources/strings/*.tsv; do not edit.\n"
                         "#include \"StringTableData.h\"\n\n"
                         "namespace string_table_data {\n\n"
                         "const Entry kEntries[] = {\n";
    std::size_t count = 0;
    for (const auto& [id, triplet] : triplets) {
        for (int column = 0; column < 3; ++column) {
            source += "    {" + std::to_string(id + column) + ", " + WideLiteral(triplet.texts[column]) + "},\n";
            ++count;
        }
    }
    for (const auto& [id, entry] : commands) {
        source += "    {" + std::to_string(id) + ", " + WideLiteral(entry.text) + "},\n";
        ++count;
    }
    source +=
        "};\n\nconst std::size_t kEntryCount = " + std::to_string(count) + ";\n\n} // namespace string_table_data\n";

    std::string headerPath = base + ".h";
    std::string sourcePath = base + ".cpp";
    return WriteText(headerPath, header) && WriteText(sourcePath, source) ? 0 : 1;
}
