#include "platform/TextFile.h"

#include "platform/Cp1252.h"
#include "platform/StagedFileOps.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {
namespace {

std::function<void(const Path&)>& BeforeRenameHook() {
    static std::function<void(const Path&)> hook;
    return hook;
}

StagedWrites*& ActiveStage() {
    static StagedWrites* stage = nullptr;
    return stage;
}

std::function<void(int)>& StagedCommitHook() {
    static std::function<void(int)> hook;
    return hook;
}

void RunStagedCommitHook(int step) {
    if (StagedCommitHook()) {
        StagedCommitHook()(step);
    }
}

// Temporaries of the atomic writer are "." + file name + ".tmp-" + six characters.
bool IsWriterTemporary(const std::string& name) {
    const std::size_t mark = name.rfind(".tmp-");
    return name.size() > 1 && name[0] == '.' && mark != std::string::npos && mark > 1 && name.size() == mark + 5 + 6;
}

// The journal of a staged commit: its marker, the entries (pairs of names,
// each ended by a NUL) and the checksum of the entries in hex. No commit of a
// project writes a journal near the limit.
constexpr std::string_view kJournalMarker = "Quorvantelix staged commit 1";
constexpr std::size_t kMaxJournalBytes = std::size_t{1} << 20;

std::string JournalChecksum(std::string_view entries) {
    // FNV-1a: the journal is no secret, the sum only tells our own file from
    // a damaged or foreign one.
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char byte : entries) {
        hash = (hash ^ byte) * 1099511628211ull;
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text(16, '0');
    for (int i = 15; i >= 0; --i, hash >>= 4) {
        text[static_cast<std::size_t>(i)] = kHex[hash & 0xF];
    }
    return text;
}

std::string JournalText(std::string_view entries) {
    std::string journal(kJournalMarker);
    journal += '\0';
    journal += entries;
    journal += JournalChecksum(entries);
    return journal;
}

bool IsPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos;
}

// Splits a journal into its entries and checks that this program wrote it:
// the marker, the checksum, and entries that each name what a commit stages
// (a file's own writer temporary, a move of one file of the folder to
// another name, or a removal). The reason it is refused, or empty.
std::string CheckJournal(std::string_view journal, std::vector<std::pair<std::string, std::string>>& entries) {
    const std::string head = std::string(kJournalMarker) + '\0';
    if (!journal.starts_with(head) || journal.size() < head.size() + 16) {
        return "the journal lacks its marker";
    }
    const std::string_view body = journal.substr(head.size(), journal.size() - head.size() - 16);
    if (JournalChecksum(body) != journal.substr(journal.size() - 16)) {
        return "the journal's checksum does not match";
    }
    std::vector<std::string> names;
    std::size_t start = 0;
    for (std::size_t end; (end = body.find('\0', start)) != std::string_view::npos; start = end + 1) {
        names.emplace_back(body.substr(start, end - start));
    }
    if (start != body.size() || names.size() % 2 != 0) {
        return "the journal's entries are incomplete";
    }
    for (std::size_t i = 0; i < names.size(); i += 2) {
        const std::string& temp = names[i];
        const std::string& target = names[i + 1];
        const bool ownTemporary = IsWriterTemporary(temp) && temp.starts_with("." + target + ".tmp-") &&
                                  temp.size() == target.size() + 1 + 5 + 6;
        const bool move = !IsWriterTemporary(temp) && IsPlainName(temp) && temp[0] != '.';
        if (!IsPlainName(target) || target[0] == '.' || !(temp.empty() || ownTemporary || move)) {
            return "the journal names " + (temp.empty() ? target : temp) + ", which no commit stages";
        }
        entries.emplace_back(temp, target);
    }
    return {};
}

void SetError(FileError* error, FileError value) {
    if (error) {
        *error = value;
    }
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

void SyncFolder(const Path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Appends the text encoded, every "\n" as CRLF. With `keepCrLf` a CR LF
// already in the text is one line end and stays as it is, rather than
// becoming CR CR LF: a line feed right after a CR of the text is then written
// alone. Sixteen characters at a time are packed into bytes where the
// processor can, as long as they are ASCII and hold no line feed; any other
// group goes a character at a time.
void AppendEncoded(std::string& bytes, std::wstring_view text, bool keepCrLf = false) {
    const std::size_t start = bytes.size();
    const std::size_t size = text.size();
    // No character takes more than two bytes.
    bytes.resize(start + 2 * size);
    char* const first = bytes.data() + start;
    char* out = first;
    const wchar_t* const in = text.data();
    std::size_t i = 0;
    auto encodeOne = [&](std::size_t at) {
        const wchar_t c = in[at];
        if (c == L'\n') {
            if (!(keepCrLf && at > 0 && in[at - 1] == L'\r')) {
                *out++ = '\r';
            }
            *out++ = '\n';
            return;
        }
        // wchar_t is signed here: only 0..0x7F is ASCII.
        const auto u = static_cast<std::uint32_t>(c);
        *out++ = u < 0x80 ? static_cast<char>(u) : EncodeCp1252Char(c);
    };
#if defined(__SSE2__)
    static_assert(sizeof(wchar_t) == 4);
    const __m128i notAscii = _mm_set1_epi32(~0x7F);
    const __m128i zero = _mm_setzero_si128();
    const __m128i feed = _mm_set1_epi8('\n');
    for (; i + 16 <= size; i += 16) {
        const auto* group = reinterpret_cast<const __m128i*>(in + i);
        const __m128i a = _mm_loadu_si128(group);
        const __m128i b = _mm_loadu_si128(group + 1);
        const __m128i c = _mm_loadu_si128(group + 2);
        const __m128i d = _mm_loadu_si128(group + 3);
        const __m128i high = _mm_and_si128(_mm_or_si128(_mm_or_si128(a, b), _mm_or_si128(c, d)), notAscii);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(high, zero)) == 0xFFFF) {
            // Every value is 0..0x7F, so neither pack saturates.
            const __m128i packed = _mm_packus_epi16(_mm_packs_epi32(a, b), _mm_packs_epi32(c, d));
            if (_mm_movemask_epi8(_mm_cmpeq_epi8(packed, feed)) == 0) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out), packed);
                out += 16;
                continue;
            }
        }
        for (std::size_t k = i; k < i + 16; ++k) {
            encodeOne(k);
        }
    }
#endif
    for (; i < size; ++i) {
        encodeOne(i);
    }
    bytes.resize(start + static_cast<std::size_t>(out - first));
}

#if defined(__SSE2__)
// Widens sixteen bytes to sixteen characters at `out`; of those, only the
// bytes 0x80 to 0x9F decode to other values than their own, and only those
// are looked up again. Returns the mask of the group's line feeds, the
// first byte's the lowest bit.
inline unsigned DecodeGroup(const unsigned char* in, wchar_t* out) {
    static_assert(sizeof(wchar_t) == 4);
    const __m128i group = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
    const __m128i zero = _mm_setzero_si128();
    const __m128i low = _mm_unpacklo_epi8(group, zero);
    const __m128i high = _mm_unpackhi_epi8(group, zero);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi16(low, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4), _mm_unpackhi_epi16(low, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 8), _mm_unpacklo_epi16(high, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 12), _mm_unpackhi_epi16(high, zero));
    const __m128i top = _mm_and_si128(group, _mm_set1_epi8(static_cast<char>(0xE0)));
    auto special =
        static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(top, _mm_set1_epi8(static_cast<char>(0x80)))));
    for (; special != 0; special &= special - 1) {
        const int k = __builtin_ctz(special);
        out[k] = kCp1252Characters[in[k]];
    }
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(group, _mm_set1_epi8('\n'))));
}
#endif

// Decodes Windows-1252 bytes into a buffer that keeps its capacity, sixteen
// bytes at a time where the processor can; the last group of a text of
// sixteen bytes or more overlaps the one before it, so no byte is left over
// for a slower loop.
void DecodeInto(std::string_view bytes, std::wstring& text) {
    const std::size_t size = bytes.size();
    text.resize(size);
    wchar_t* out = text.data();
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
#if defined(__SSE2__)
    if (size >= 16) {
        for (std::size_t i = 0;; i += 16) {
            i = std::min(i, size - 16);
            DecodeGroup(in + i, out + i);
            if (i + 16 == size) {
                return;
            }
        }
    }
#endif
    for (std::size_t i = 0; i < size; ++i) {
        out[i] = kCp1252Characters[in[i]];
    }
}

// How many of the bytes are `byte`, sixteen at a time where the processor can.
std::size_t CountByte(std::string_view bytes, char byte) {
    const std::size_t size = bytes.size();
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t count = 0;
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i wanted = _mm_set1_epi8(byte);
    const __m128i zero = _mm_setzero_si128();
    while (i + 16 <= size) {
        // Sixteen counters of a byte each, summed before any can overflow.
        __m128i counters = zero;
        const std::size_t blockEnd = i + std::min<std::size_t>((size - i) / 16, 255) * 16;
        for (; i < blockEnd; i += 16) {
            const __m128i group = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
            counters = _mm_sub_epi8(counters, _mm_cmpeq_epi8(group, wanted));
        }
        const __m128i sums = _mm_sad_epu8(counters, zero);
        count +=
            static_cast<std::size_t>(_mm_cvtsi128_si32(sums)) + static_cast<std::size_t>(_mm_extract_epi16(sums, 4));
    }
#endif
    for (; i < size; ++i) {
        count += in[i] == static_cast<unsigned char>(byte) ? 1 : 0;
    }
    return count;
}

// Decodes bytes one character for one byte into `out`, which has room for
// them all, and calls onFeed with the place of every line feed in order, each
// once the characters before it are decoded: a whole text and its lines are
// found in one pass.
template <typename OnFeed> void DecodeFindingFeeds(std::string_view bytes, wchar_t* out, OnFeed onFeed) {
    const std::size_t size = bytes.size();
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t i = 0;
#if defined(__SSE2__)
    for (; i + 16 <= size; i += 16) {
        for (unsigned feeds = DecodeGroup(in + i, out + i); feeds != 0; feeds &= feeds - 1) {
            onFeed(i + static_cast<std::size_t>(__builtin_ctz(feeds)));
        }
    }
#endif
    for (; i < size; ++i) {
        out[i] = kCp1252Characters[in[i]];
        if (in[i] == '\n') {
            onFeed(i);
        }
    }
}

} // namespace

namespace testing_hooks {
void SetBeforeRenameHook(std::function<void(const Path& target)> hook) {
    BeforeRenameHook() = std::move(hook);
}
} // namespace testing_hooks

namespace {

// Reads a regular file whole. The open neither follows a link nor waits on a
// pipe, and the descriptor's own type decides, so nothing can swap the file
// between a check and the read. A link, anything but a regular file and a
// file above maxBytes are refused unread, with the error `refused`.
std::optional<std::string> ReadRegularFile(const Path& file, FileError* error, std::size_t maxBytes,
                                           FileError refused) {
    SetError(error, FileError::None);
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    if (fd < 0) {
        SetError(error, errno == ELOOP ? refused : FileError::Open);
        return std::nullopt;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        SetError(error, refused);
        return std::nullopt;
    }
    if (static_cast<std::uint64_t>(st.st_size) > maxBytes) {
        ::close(fd);
        SetError(error, FileError::Read);
        return std::nullopt;
    }
    // Read straight into a buffer of the file's size; a file that grows
    // meanwhile is read on to its end, or to the limit.
    // A byte more than the file holds, where the limit allows, so that the
    // read that finds the end needs no room of its own.
    std::string bytes(std::min(static_cast<std::size_t>(st.st_size) + 1, maxBytes), '\0');
    std::size_t filled = 0;
    while (true) {
        if (filled == bytes.size()) {
            if (bytes.size() >= maxBytes) {
                char probe = 0;
                ssize_t more = ::read(fd, &probe, 1);
                if (more != 0) {
                    ::close(fd);
                    SetError(error, FileError::Read);
                    return std::nullopt;
                }
                break;
            }
            bytes.resize(std::min(maxBytes, bytes.size() + 65536));
        }
        ssize_t n = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            ::close(fd);
            SetError(error, FileError::Read);
            return std::nullopt;
        }
        if (n == 0) {
            break;
        }
        filled += static_cast<std::size_t>(n);
    }
    bytes.resize(filled);
    if (::close(fd) != 0) {
        SetError(error, FileError::Close);
        return std::nullopt;
    }
    return bytes;
}

// Where the first CR or LF at or after `start` stands, or npos. Sixteen bytes
// are tested at a time where the processor can: every checked page is split
// at both, and a search for either of two bytes one byte at a time costs more
// than decoding the line.
std::size_t FindCrOrLf(std::string_view bytes, std::size_t start) {
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    for (; start + 16 <= size; start += 16) {
        const __m128i group = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + start));
        const auto breaks = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(group, cr), _mm_cmpeq_epi8(group, lf))));
        if (breaks != 0) {
            return start + static_cast<std::size_t>(__builtin_ctz(breaks));
        }
    }
#endif
    for (; start < size; ++start) {
        if (in[start] == '\r' || in[start] == '\n') {
            return start;
        }
    }
    return std::string_view::npos;
}

// The end of the line that starts at `start`, and where the next one starts.
// CR LF and LF end a line; a lone CR only with loneCrEndsLine.
std::size_t LineEnd(std::string_view bytes, std::size_t start, bool loneCrEndsLine, std::size_t& next) {
    const std::size_t end = loneCrEndsLine ? FindCrOrLf(bytes, start) : bytes.find('\n', start);
    if (end == std::string_view::npos) {
        next = bytes.size();
        return bytes.size();
    }
    if (bytes[end] == '\r') {
        next = end + 1 < bytes.size() && bytes[end + 1] == '\n' ? end + 2 : end + 1;
        return end;
    }
    next = end + 1;
    // Only the CR of a CRLF pair belongs to the line end.
    return end > start && bytes[end - 1] == '\r' ? end - 1 : end;
}

} // namespace

std::optional<std::string> ReadFileBytes(const Path& file, FileError* error) {
    return ReadRegularFile(file, error, static_cast<std::size_t>(-1), FileError::Open);
}

std::optional<std::string> ReadFileBytesUpTo(const Path& file, std::size_t maxBytes, FileError* error) {
    return ReadRegularFile(file, error, maxBytes, FileError::Open);
}

bool IsStoredText(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF") || bytes.find('\0') != std::string_view::npos) {
        return false;
    }
    for (std::size_t start = 0, next = 0; start < bytes.size(); start = next) {
        if (LineEnd(bytes, start, true, next) - start > kMaxStoredLineBytes) {
            return false;
        }
    }
    return true;
}

std::optional<std::string> ReadStoredFileBytes(const Path& file, FileError* error) {
    std::optional<std::string> bytes = ReadRegularFile(file, error, kMaxStoredFileBytes, FileError::Read);
    if (bytes && !IsStoredText(*bytes)) {
        SetError(error, FileError::Read);
        return std::nullopt;
    }
    return bytes;
}

TextLines::TextLines(std::string_view bytes, bool loneCrEndsLine) {
    if (bytes.empty()) {
        return;
    }
    // The whole text is decoded as it stands, line ends included, and each
    // line is the part of it before its line end. The line ends are counted
    // first, so that the views take one allocation.
    text_ = std::make_unique_for_overwrite<wchar_t[]>(bytes.size());
    const wchar_t* text = text_.get();
    std::size_t ends = CountByte(bytes, '\n');
    if (loneCrEndsLine) {
        ends += CountByte(bytes, '\r');
        lines_.reserve(ends + 1);
        DecodeFindingFeeds(bytes, text_.get(), [](std::size_t) {});
        for (std::size_t start = 0, next = 0; start < bytes.size(); start = next) {
            const std::size_t stop = LineEnd(bytes, start, true, next);
            lines_.emplace_back(text + start, stop - start);
        }
        return;
    }
    lines_.reserve(ends + 1);
    std::size_t start = 0;
    DecodeFindingFeeds(bytes, text_.get(), [&](std::size_t feed) {
        // Only the CR of a CRLF pair belongs to the line end.
        const std::size_t stop = feed > start && bytes[feed - 1] == '\r' ? feed - 1 : feed;
        lines_.emplace_back(text + start, stop - start);
        start = feed + 1;
    });
    if (start < bytes.size()) {
        lines_.emplace_back(text + start, bytes.size() - start);
    }
}

TextLines::TextLines(const std::vector<std::wstring>& lines) {
    Hold(lines);
}

TextLines::TextLines(std::initializer_list<std::wstring_view> lines) {
    Hold(lines);
}

TextLines::TextLines(const TextLines& other) {
    Hold(other);
}

TextLines& TextLines::operator=(const TextLines& other) {
    *this = TextLines(other);
    return *this;
}

// Copies the lines one after another into one buffer of their own.
template <typename Lines> void TextLines::Hold(const Lines& lines) {
    std::size_t characters = 0;
    for (const auto& line : lines) {
        characters += line.size();
    }
    text_ = std::make_unique_for_overwrite<wchar_t[]>(characters);
    lines_.clear();
    lines_.reserve(lines.size());
    wchar_t* at = text_.get();
    for (const auto& line : lines) {
        std::copy(line.begin(), line.end(), at);
        lines_.emplace_back(at, line.size());
        at += line.size();
    }
}

std::vector<std::wstring> TextLines::Strings() const {
    return std::vector<std::wstring>(begin(), end());
}

bool operator==(const TextLines& a, const TextLines& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

std::optional<TextLines> ReadStoredLines(const Path& file, FileError* error) {
    std::optional<std::string> bytes = ReadStoredFileBytes(file, error);
    if (!bytes) {
        return std::nullopt;
    }
    return TextLines(*bytes, true);
}

bool HoldsSameLines(std::string_view a, std::string_view b) {
    // A file saved again unchanged holds the very bytes: no line to look for.
    if (a == b) {
        return true;
    }
    std::size_t atA = 0;
    std::size_t atB = 0;
    while (atA < a.size() && atB < b.size()) {
        std::size_t nextA = 0;
        std::size_t nextB = 0;
        const std::size_t endA = LineEnd(a, atA, true, nextA);
        const std::size_t endB = LineEnd(b, atB, true, nextB);
        if (a.substr(atA, endA - atA) != b.substr(atB, endB - atB)) {
            return false;
        }
        atA = nextA;
        atB = nextB;
    }
    return atA >= a.size() && atB >= b.size();
}

// The text readers take no file beyond the stored-file limit: none the
// program writes comes near it, and a larger one (a sparse file of any size
// costs nothing to make) would be read whole into memory.
std::optional<TextLines> ReadLines(const Path& file, FileError* error) {
    auto bytes = ReadRegularFile(file, error, kMaxStoredFileBytes, FileError::Open);
    if (!bytes) {
        return std::nullopt;
    }
    return TextLines(*bytes);
}

std::optional<std::wstring> ReadText(const Path& file, FileError* error) {
    auto bytes = ReadRegularFile(file, error, kMaxStoredFileBytes, FileError::Open);
    if (!bytes) {
        return std::nullopt;
    }
    return DecodeCp1252(*bytes);
}

bool WriteFileBytes(const Path& file, std::string_view bytes, FileError* error) {
    SetError(error, FileError::None);
    Path folder = file.parent_path();
    std::string pattern = (folder / ("." + file.filename().string() + ".tmp-XXXXXX")).string();
    int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) {
        SetError(error, FileError::Open);
        return false;
    }
    Path temp = pattern;
    // A new file keeps the usual permissions; an existing one keeps its own
    // (that of the file a link names).
    struct stat target {};
    const bool exists = ::lstat(file.c_str(), &target) == 0;
    mode_t mode = 0644;
    if (exists && S_ISREG(target.st_mode)) {
        mode = target.st_mode & 07777;
    } else if (struct stat named {}; exists && ::stat(file.c_str(), &named) == 0) {
        mode = named.st_mode & 07777;
    }
    ::fchmod(fd, mode);
    if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) {
        ::close(fd);
        ::unlink(temp.c_str());
        SetError(error, FileError::Write);
        return false;
    }
    if (::close(fd) != 0) {
        ::unlink(temp.c_str());
        SetError(error, FileError::Close);
        return false;
    }
    if (StagedWrites* stage = ActiveStage(); stage && stage->Holds(file)) {
        // The rename at the commit must not fail: a target that is not a
        // regular file is refused now, while nothing is replaced yet.
        if (exists && !S_ISREG(target.st_mode)) {
            ::unlink(temp.c_str());
            SetError(error, FileError::Write);
            return false;
        }
        stage->Add(temp, file);
        return true;
    }
    if (BeforeRenameHook()) {
        BeforeRenameHook()(file);
    }
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        ::unlink(temp.c_str());
        SetError(error, FileError::Write);
        return false;
    }
    SyncFolder(folder);
    return true;
}

bool WriteLines(const Path& file, const std::vector<std::wstring>& lines, FileError* error) {
    AtomicTextWriter writer(file);
    for (const auto& line : lines) {
        writer.WriteLine(line);
    }
    return writer.Commit(error);
}

bool AppendText(const Path& file, std::wstring_view text, FileError* error) {
    SetError(error, FileError::None);
    // Without waiting: a pipe in the log's place that nobody reads cannot be
    // opened, and one that is read takes no more than it has room for.
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NONBLOCK, 0644);
    if (fd < 0) {
        SetError(error, FileError::Open);
        return false;
    }
    std::string bytes;
    AppendEncoded(bytes, text, true);
    bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    bool closed = ::close(fd) == 0;
    if (!written) {
        SetError(error, FileError::Write);
        return false;
    }
    if (!closed) {
        SetError(error, FileError::Close);
        return false;
    }
    return true;
}

bool TextLineReader::ReadLine(std::wstring& line) {
    if (next_ >= bytes_.size()) {
        line.clear();
        return false;
    }
    if (loneCrEndsLine_) {
        const std::size_t start = next_;
        const std::size_t stop = LineEnd(bytes_, start, loneCrEndsLine_, next_);
        DecodeInto(bytes_.substr(start, stop - start), line);
        return true;
    }
    const auto* in = reinterpret_cast<const unsigned char*>(bytes_.data()) + next_;
    const std::size_t left = bytes_.size() - next_;
    // Where the line's line feed stands, or `left` when the bytes end first.
    std::size_t end = left;
    std::size_t decoded = 0;
#if defined(__SSE2__)
    // The line is decoded sixteen bytes at a time while its line feed is
    // looked for; the characters of a last group past the line feed are
    // cut off below. A group may reach past the line, never past the bytes.
    for (; decoded + 16 <= left; decoded += 16) {
        if (line.size() < decoded + 16) {
            line.resize(decoded + 16);
        }
        if (const unsigned feeds = DecodeGroup(in + decoded, line.data() + decoded); feeds != 0) {
            end = decoded + static_cast<std::size_t>(__builtin_ctz(feeds));
            break;
        }
    }
#endif
    if (end == left) {
        // Fewer than sixteen bytes are left for a byte at a time.
        const void* feed = std::memchr(in + decoded, '\n', left - decoded);
        end = feed ? static_cast<std::size_t>(static_cast<const unsigned char*>(feed) - in) : left;
        if (line.size() < end) {
            line.resize(end);
        }
        for (std::size_t i = decoded; i < end; ++i) {
            line[i] = kCp1252Characters[in[i]];
        }
    }
    next_ += end < left ? end + 1 : left;
    // Only the CR of a CRLF pair belongs to the line end.
    std::size_t stop = end;
    if (end < left && stop > 0 && in[stop - 1] == '\r') {
        --stop;
    }
    line.resize(stop);
    return true;
}

TextFileReader::TextFileReader(const Path& file) {
    auto bytes = ReadRegularFile(file, &error_, kMaxStoredFileBytes, FileError::Open);
    if (bytes) {
        bytes_ = std::move(*bytes);
        lines_ = TextLineReader(bytes_);
        ok_ = true;
    }
}

AtomicTextWriter::AtomicTextWriter(Path file) : file_(std::move(file)) {}

void AtomicTextWriter::Write(std::wstring_view text) {
    AppendEncoded(bytes_, text);
}

void AtomicTextWriter::WriteLine(std::wstring_view line) {
    AppendEncoded(bytes_, line);
    bytes_ += "\r\n";
}

bool AtomicTextWriter::Commit(FileError* error) {
    return WriteFileBytes(file_, bytes_, error);
}

StagedWrites::StagedWrites(Path folder) : folder_(std::move(folder)), normalFolder_(folder_.lexically_normal()) {
    if (!ActiveStage()) {
        ActiveStage() = this;
        active_ = true;
    }
}

StagedWrites::~StagedWrites() {
    Discard();
}

bool StagedWrites::Holds(const Path& file) const {
    if (!active_) {
        return false;
    }
    // A file named as the folder's path, a separator and its own name is
    // the folder's without a path worked out; any other spelling is compared
    // in its normal form.
    const std::string& name = file.native();
    const std::string& folder = folder_.native();
    if (name.size() > folder.size() + 1 && name.compare(0, folder.size(), folder) == 0 &&
        name[folder.size()] == '/' && name.find('/', folder.size() + 1) == std::string::npos) {
        return true;
    }
    return file.parent_path().lexically_normal() == normalFolder_;
}

void StagedWrites::Add(const Path& temporary, const Path& file) {
    // A file written twice keeps only its last text.
    const std::string name = file.filename().string();
    const auto [first, last] = byName_.equal_range(name);
    for (auto at = first; at != last; ++at) {
        auto& [temp, target] = staged_[at->second];
        if (target == file && IsWriterTemporary(temp.filename().string())) {
            ::unlink(temp.c_str());
            temp = temporary;
            return;
        }
    }
    byName_.emplace(name, staged_.size());
    staged_.emplace_back(temporary, file);
}

void StagedWrites::Discard() {
    for (const auto& staged : staged_) {
        // A staged move's source and a staged removal's file are real files: they stay.
        if (IsWriterTemporary(staged.first.filename().string())) {
            ::unlink(staged.first.c_str());
        }
    }
    staged_.clear();
    byName_.clear();
    if (active_) {
        ActiveStage() = nullptr;
        active_ = false;
    }
}

bool StagedWrites::Commit(FileError* error) {
    SetError(error, FileError::None);
    if (!active_) {
        return true;
    }
    ActiveStage() = nullptr;
    active_ = false;
    if (staged_.empty()) {
        return true;
    }
    RunStagedCommitHook(0);
    // The journal names each temporary and its file by their names in the
    // folder, each ended by a NUL, which no file name holds, between its
    // marker and its checksum.
    std::string entries;
    for (const auto& [temp, target] : staged_) {
        entries += temp.filename().string();
        entries += '\0';
        entries += target.filename().string();
        entries += '\0';
    }
    const std::string journal = JournalText(entries);
    const Path journalFile = folder_ / kJournalName;
    if (!WriteFileBytes(journalFile, journal, error)) {
        Discard();
        return false;
    }
    RunStagedCommitHook(1);
    int step = 2;
    for (const auto& [temp, target] : staged_) {
        if (temp.empty()) {
            // A staged removal: already gone counts as done.
            if (::unlink(target.c_str()) != 0 && errno != ENOENT) {
                staged_.clear();
                byName_.clear();
                SetError(error, FileError::Write);
                return false;
            }
            RunStagedCommitHook(step++);
            continue;
        }
        // A staged move never replaces a file: its source is a real file,
        // and the name it takes may have been taken since it was staged.
        const bool moved = IsWriterTemporary(temp.filename().string()) ? ::rename(temp.c_str(), target.c_str()) == 0
                                                                       : RenameNoReplace(temp, target);
        if (!moved) {
            // The journal stays: the next Recover puts the rest in place.
            staged_.clear();
            byName_.clear();
            SetError(error, FileError::Write);
            return false;
        }
        RunStagedCommitHook(step++);
    }
    staged_.clear();
    byName_.clear();
    SyncFolder(folder_);
    ::unlink(journalFile.c_str());
    SyncFolder(folder_);
    return true;
}

StagedRecovery StagedWrites::Recover(const Path& folder) {
    const Path journalFile = folder / kJournalName;
    std::error_code ec;
    if (std::filesystem::symlink_status(journalFile, ec).type() != std::filesystem::file_type::not_found) {
        FileError error = FileError::None;
        const std::optional<std::string> journal =
            ReadRegularFile(journalFile, &error, kMaxJournalBytes, FileError::Read);
        std::vector<std::pair<std::string, std::string>> entries;
        std::string why = !journal ? "the journal cannot be read" : CheckJournal(*journal, entries);
        if (!why.empty()) {
            // Not a commit of this program: replaying it could delete or
            // overwrite pages, so nothing in the folder is touched.
            return {true, why};
        }
        for (const auto& [tempName, targetName] : entries) {
            const Path target = folder / targetName;
            if (tempName.empty()) {
                // A removal of the same commit.
                ::unlink(target.c_str());
                continue;
            }
            const Path temp = folder / tempName;
            // A temporary already renamed is gone; its file holds the new text.
            // A move already done is not made again: a later entry of the
            // commit may have written a file under its old name.
            if (IsWriterTemporary(tempName)) {
                ::rename(temp.c_str(), target.c_str());
            } else {
                RenameNoReplace(temp, target);
            }
        }
        SyncFolder(folder);
        ::unlink(journalFile.c_str());
    }
    bool removed = false;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (IsWriterTemporary(name) && it->is_regular_file(ec)) {
            removed = ::unlink(it->path().c_str()) == 0 || removed;
        }
    }
    // A folder Recover left as it was needs no sync.
    if (removed) {
        SyncFolder(folder);
    }
    return {};
}

bool StageRemoval(const Path& file) {
    StagedWrites* stage = ActiveStage();
    if (!stage || !stage->Holds(file)) {
        return false;
    }
    stage->Add(Path(), file);
    return true;
}

bool StageMove(const Path& from, const Path& to) {
    StagedWrites* stage = ActiveStage();
    if (!stage || !stage->Holds(from) || !stage->Holds(to)) {
        return false;
    }
    // What a direct move refuses is refused here too, before the commit: a
    // file that is not there, a name another file holds in any case (only a
    // change of the file's own case may pass).
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(from, ec))) {
        return false;
    }
    const std::optional<Path> existing = ResolveNoCase(to);
    if (existing && !std::filesystem::equivalent(*existing, from, ec)) {
        return false;
    }
    stage->Add(from, to);
    return true;
}

bool StageOrDeleteFile(const Path& file) {
    return StageRemoval(file) || DeleteFile(file);
}

bool StageOrRenameNoReplace(const Path& from, const Path& to) {
    return StageMove(from, to) || RenameNoReplace(from, to);
}

namespace testing_hooks {
void SetStagedCommitHook(std::function<void(int step)> hook) {
    StagedCommitHook() = std::move(hook);
}
} // namespace testing_hooks

} // namespace platform
