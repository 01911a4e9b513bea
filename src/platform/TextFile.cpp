#include "platform/TextFile.h"

#include "platform/Cp1252.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

std::function<void(const Path&)>& BeforeRenameHook() {
    static std::function<void(const Path&)> hook;
    return hook;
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

// Every "\n" becomes CRLF. With `keepCrLf` a CR LF already in the text is one
// line end and stays as it is, rather than becoming CR CR LF.
std::string EncodeWithCrLf(std::wstring_view text, bool keepCrLf = false) {
    std::string bytes;
    bytes.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        wchar_t c = text[i];
        if (c == L'\n') {
            bytes += "\r\n";
        } else if (keepCrLf && c == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') {
            bytes += "\r\n";
            ++i;
        } else {
            // wchar_t is signed here: only 0..0x7F is ASCII.
            auto u = static_cast<std::uint32_t>(c);
            bytes += u < 0x80 ? static_cast<char>(u) : EncodeCp1252Char(c);
        }
    }
    return bytes;
}

// Sixteen bytes, and the sixteen characters they widen to, as the compiler's
// vector types, so that a group is widened and checked in a few instructions.
using ByteGroup = unsigned char __attribute__((vector_size(16)));
using CharGroup = std::uint32_t __attribute__((vector_size(64)));
static_assert(sizeof(wchar_t) == sizeof(std::uint32_t));

// Decodes Windows-1252 bytes into a buffer that keeps its capacity. Only the
// bytes 0x80 to 0x9F decode to other values than their own: the bytes are
// widened sixteen at a time, and a group that holds one of those is decoded
// byte by byte.
void DecodeInto(std::string_view bytes, std::wstring& text) {
    text.resize(bytes.size());
    wchar_t* out = text.data();
    const char* in = bytes.data();
    const std::size_t size = bytes.size();
    std::size_t i = 0;
    for (; i + 16 <= size; i += 16) {
        ByteGroup group;
        std::memcpy(&group, in + i, 16);
        const auto special = (group & 0xE0) == 0x80;
        std::uint64_t halves[2];
        std::memcpy(halves, &special, 16);
        if ((halves[0] | halves[1]) == 0) {
            const CharGroup wide = __builtin_convertvector(group, CharGroup);
            std::memcpy(out + i, &wide, sizeof wide);
        } else {
            for (std::size_t k = i; k < i + 16; ++k) {
                out[k] = DecodeCp1252Char(static_cast<unsigned char>(in[k]));
            }
        }
    }
    for (; i < size; ++i) {
        out[i] = DecodeCp1252Char(static_cast<unsigned char>(in[i]));
    }
}

std::vector<std::wstring> SplitLines(std::string_view bytes) {
    std::vector<std::wstring> lines;
    lines.reserve(static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1);
    TextLineReader reader(bytes);
    std::wstring line;
    while (reader.ReadLine(line)) {
        lines.push_back(line);
    }
    return lines;
}

} // namespace

namespace testing_hooks {
void SetBeforeRenameHook(std::function<void(const Path& target)> hook) { BeforeRenameHook() = std::move(hook); }
} // namespace testing_hooks

std::optional<std::string> ReadFileBytes(const Path& file, FileError* error) {
    SetError(error, FileError::None);
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        SetError(error, FileError::Open);
        return std::nullopt;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        SetError(error, FileError::Open);
        return std::nullopt;
    }
    // Read straight into a buffer of the file's size; a file that grows
    // meanwhile is read on to its end.
    std::string bytes(static_cast<std::size_t>(st.st_size), '\0');
    std::size_t filled = 0;
    while (true) {
        if (filled == bytes.size()) {
            bytes.resize(bytes.size() + 65536);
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

std::optional<std::vector<std::wstring>> ReadLines(const Path& file, FileError* error) {
    auto bytes = ReadFileBytes(file, error);
    if (!bytes) {
        return std::nullopt;
    }
    return SplitLines(*bytes);
}

std::optional<std::wstring> ReadText(const Path& file, FileError* error) {
    auto bytes = ReadFileBytes(file, error);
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
    // A new file keeps the usual permissions; an existing one keeps its own.
    struct stat st {};
    mode_t mode = 0644;
    if (::stat(file.c_str(), &st) == 0) {
        mode = st.st_mode & 07777;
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
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        SetError(error, FileError::Open);
        return false;
    }
    bool written = WriteAll(fd, EncodeWithCrLf(text, true)) && ::fsync(fd) == 0;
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
    std::size_t end = bytes_.find('\n', next_);
    std::size_t stop = end == std::string_view::npos ? bytes_.size() : end;
    std::size_t start = next_;
    next_ = end == std::string_view::npos ? bytes_.size() : end + 1;
    // Only the CR of a CRLF pair belongs to the line end.
    if (end != std::string_view::npos && stop > start && bytes_[stop - 1] == '\r') {
        --stop;
    }
    DecodeInto(bytes_.substr(start, stop - start), line);
    return true;
}

TextFileReader::TextFileReader(const Path& file) {
    auto bytes = ReadFileBytes(file, &error_);
    if (bytes) {
        bytes_ = std::move(*bytes);
        lines_ = TextLineReader(bytes_);
        ok_ = true;
    }
}

AtomicTextWriter::AtomicTextWriter(Path file) : file_(std::move(file)) {}

void AtomicTextWriter::Write(std::wstring_view text) { bytes_ += EncodeWithCrLf(text); }

void AtomicTextWriter::WriteLine(std::wstring_view line) {
    bytes_ += EncodeWithCrLf(line);
    bytes_ += "\r\n";
}

bool AtomicTextWriter::Commit(FileError* error) { return WriteFileBytes(file_, bytes_, error); }

} // namespace platform
