/*
 * Makes HTTP GET requests through libcurl, whose functions are reached through a table of
 * pointers. The three public requests differ only in the Sink they set up: Perform checks the
 * address, configures a handle and runs it, while OnBody, called by curl for each piece of the
 * reply, stores, writes or refuses the bytes as the Sink says. A refusal reaches Perform as a curl
 * write error, and the Sink's flags then tell which WebError it becomes. A download goes through a
 * temporary file that takes the target's name only after everything has succeeded.
 */
#include "platform/WebRequest.h"

#include "platform/LateLibrary.h"

#include <cerrno>
#include <cstring>
// The functions are called through pointers, so not through the macros that check their arguments.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

#include <fcntl.h>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// clang-format off
#define QV_CURL_FUNCTIONS(X) \
    X(curl_easy_cleanup) \
    X(curl_easy_getinfo) \
    X(curl_easy_init) \
    X(curl_easy_perform) \
    X(curl_easy_setopt) \
    X(curl_easy_strerror) \
    X(curl_free) \
    X(curl_global_init) \
    X(curl_url) \
    X(curl_url_cleanup) \
    X(curl_url_get) \
    X(curl_url_set)
// clang-format on
QV_LATE_LIBRARY(Curl, QV_CURL_SONAME, QV_CURL_FUNCTIONS)
#undef QV_CURL_FUNCTIONS

constexpr const char* kAllowedProtocols = "http,https";

// curl_global_init is not safe to race with itself or with the first handles;
// doing it once here, before any handle exists, makes requests from any thread safe.
bool EnsureCurlReady() {
    static std::once_flag once;
    static bool ready = false;
    // The loaded test comes first because the pointers cannot be called without the library. The
    // outcome is kept for the life of the process: after a failure, later requests fail too
    // without another attempt.
    std::call_once(once, [] { ready = Curl().loaded && Curl().curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; });
    return ready;
}

struct CurlDeleter {
    void operator()(CURL* h) const { Curl().curl_easy_cleanup(h); }
};
struct UrlDeleter {
    void operator()(CURLU* h) const { Curl().curl_url_cleanup(h); }
};

// Only a is folded to lower case, so b must be given in lower case already. The folding covers A-Z
// alone and depends on no locale.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        if (x != b[i]) {
            return false;
        }
    }
    return true;
}

// Body appends the reply to a string, Probe stops at its first byte, and File writes it to a
// descriptor.
enum class Mode { Body, Probe, File };

// What the write callback fills in; the flags tell a deliberate stop from a failure.
struct Sink {
    // The sink owns neither body nor fd; whoever sets it up keeps them valid until Perform returns
    // and closes the descriptor. Only the one belonging to the mode is used.
    Mode mode = Mode::Body;
    std::size_t maxBytes = 0;
    std::size_t received = 0;
    std::string* body = nullptr;
    int fd = -1;
    bool tooLarge = false;
    bool probeStopped = false;
    bool writeFailed = false;
};

// write may take only part of the data, so the loop goes on from where it stopped. A call
// interrupted by a signal before it wrote anything is repeated; any other error ends the loop,
// with the earlier bytes already in the file.
bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        ssize_t n = write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Returning anything but the size handed in makes curl stop with CURLE_WRITE_ERROR.
std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    std::size_t bytes = size * count;
    if (sink->mode == Mode::Probe) {
        sink->probeStopped = true;
        return 0;
    }
    // Compared by subtraction, so a sum cannot overflow; received never exceeds maxBytes, so the
    // difference cannot wrap either. With a cap of 10 and 8 received, a piece of 3 is refused
    // whole (3 > 2), while a piece of 2 fills the cap exactly.
    if (bytes > sink->maxBytes - sink->received) {
        sink->tooLarge = true;
        return 0;
    }
    sink->received += bytes;
    if (sink->mode == Mode::File) {
        if (!WriteAll(sink->fd, data, bytes)) {
            sink->writeFailed = true;
            return 0;
        }
    } else {
        sink->body->append(data, bytes);
    }
    return bytes;
}

// A redirect to a scheme outside the allowed list also ends as CURLE_UNSUPPORTED_PROTOCOL, hence
// RefusedAddress. Write errors fall under Failed here; Perform refines them from the sink's flags.
WebError KindOf(CURLcode code) {
    switch (code) {
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
        return WebError::RefusedAddress;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
        return WebError::CouldNotConnect;
    case CURLE_OPERATION_TIMEDOUT:
        return WebError::TimedOut;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_SHUTDOWN_FAILED:
        return WebError::SecureChannel;
    case CURLE_FILESIZE_EXCEEDED:
        return WebError::TooLarge;
    default:
        return WebError::Failed;
    }
}

WebResponse Fail(WebError kind, std::string message) {
    WebResponse r;
    r.error = kind;
    r.message = std::move(message);
    return r;
}

// One GET with every safety setting; the sink decides where the body goes.
WebResponse Perform(const std::string& url, const WebRequestOptions& options, Sink& sink) {
    if (!IsWebAddress(url)) {
        return Fail(WebError::RefusedAddress, "not an http or https address: " + url);
    }
    if (!EnsureCurlReady()) {
        return Fail(WebError::Failed, "curl_global_init failed");
    }
    std::unique_ptr<CURL, CurlDeleter> handle(Curl().curl_easy_init());
    if (!handle) {
        return Fail(WebError::Failed, "curl_easy_init failed");
    }
    CURL* h = handle.get();
    char errorText[CURL_ERROR_SIZE] = {};
    // To curl a time-out of 0 means its own default or no limit at all, so zero and negative
    // values become 1 ms: an exhausted time budget fails quickly instead of waiting.
    auto clampMs = [](std::chrono::milliseconds ms) { return static_cast<long>(ms.count() > 0 ? ms.count() : 1); };

    // Each step runs only if the ones before it succeeded, so a single option curl does not
    // accept, such as the protocol lists, stops the request before anything is sent.
    bool ok = Curl().curl_easy_setopt(h, CURLOPT_URL, url.c_str()) == CURLE_OK;
    // Both lists are set explicitly: the first keeps file:, ftp: and the rest out of
    // the request itself, the second out of any redirect the server answers with.
    ok = ok && Curl().curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, kAllowedProtocols) == CURLE_OK;
    ok = ok && Curl().curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, kAllowedProtocols) == CURLE_OK;
    ok = ok && Curl().curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, options.maxRedirects > 0 ? 1L : 0L) == CURLE_OK;
    ok = ok && Curl().curl_easy_setopt(h, CURLOPT_MAXREDIRS, static_cast<long>(options.maxRedirects)) == CURLE_OK;
    ok = ok && Curl().curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, clampMs(options.connectTimeout)) == CURLE_OK;
    ok = ok && Curl().curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, clampMs(options.totalTimeout)) == CURLE_OK;
    // Signals are not safe in a threaded program; name resolution time-outs then
    // rely on curl's threaded resolver.
    ok = ok && Curl().curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
    ok = ok && Curl().curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK;
    ok = ok && Curl().curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK;
    ok = ok && Curl().curl_easy_setopt(h, CURLOPT_HTTPGET, 1L) == CURLE_OK;
    ok = ok && Curl().curl_easy_setopt(h, CURLOPT_USERAGENT, options.userAgent.c_str()) == CURLE_OK;
    // Lets curl give up early when the server announces a larger size; a reply without an
    // announced size is caught by the count in OnBody. Curl takes 0 as no limit.
    ok = ok && Curl().curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBodyBytes)) ==
                   CURLE_OK;
    ok = ok && Curl().curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &OnBody) == CURLE_OK;
    ok = ok && Curl().curl_easy_setopt(h, CURLOPT_WRITEDATA, &sink) == CURLE_OK;
    ok = ok && Curl().curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorText) == CURLE_OK;
    if (!ok) {
        return Fail(WebError::Failed, "cannot set up the request");
    }

    CURLcode code = Curl().curl_easy_perform(h);
    WebResponse response;
    long status = 0;
    // Read even after a failure, so a reply cut short still reports its status; it stays 0 when no
    // reply came.
    Curl().curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<std::int32_t>(status);

    // A probe's stop at the first body byte is its normal end, so it counts as success and goes on
    // to the status check. A reply without a body ends with CURLE_OK by itself.
    if (code == CURLE_WRITE_ERROR && sink.probeStopped) {
        code = CURLE_OK;
    }
    if (code != CURLE_OK) {
        response.error = KindOf(code);
        // Both stops arrive as CURLE_WRITE_ERROR, which says nothing of the cause; the flags set
        // by OnBody do.
        if (sink.tooLarge) {
            response.error = WebError::TooLarge;
        } else if (sink.writeFailed) {
            response.error = WebError::CannotWriteFile;
        }
        response.message = std::string(Curl().curl_easy_strerror(code));
        if (errorText[0] != '\0') {
            response.message += ": ";
            response.message += errorText;
        }
        if (sink.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            response.message = "reply larger than " + std::to_string(options.maxBodyBytes) + " bytes";
        }
        return response;
    }
    // Curl treats a completed 404 or 500 as a successful transfer, so the status is judged here.
    // With redirects off, a 302 ends up here as well.
    if (status < 200 || status > 299) {
        response.error = WebError::HttpError;
        response.message = "HTTP status " + std::to_string(status);
    }
    return response;
}

} // namespace

bool IsWebAddress(std::string_view url) {
    for (char c : url) {
        auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) {
            return false;
        }
    }
    std::size_t colon = url.find(':');
    if (colon == std::string_view::npos || url.substr(colon, 3) != "://") {
        return false;
    }
    std::string_view scheme = url.substr(0, colon);
    if (!EqualsNoCase(scheme, "http") && !EqualsNoCase(scheme, "https")) {
        return false;
    }
    // curl's own parser has the last word, so what is accepted here is exactly what it will request.
    if (!Curl().loaded) {
        return false;
    }
    std::unique_ptr<CURLU, UrlDeleter> parsed(Curl().curl_url());
    if (!parsed) {
        return false;
    }
    std::string copy(url);
    if (Curl().curl_url_set(parsed.get(), CURLUPART_URL, copy.c_str(), 0) != CURLUE_OK) {
        return false;
    }
    char* host = nullptr;
    if (Curl().curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK || host == nullptr) {
        return false;
    }
    bool hasHost = host[0] != '\0';
    // The host string was allocated by curl and must go back through curl_free, so the answer is
    // taken from it beforehand.
    Curl().curl_free(host);
    return hasHost;
}

WebResponse HttpGet(const std::string& url, const WebRequestOptions& options) {
    std::string body;
    Sink sink;
    sink.mode = Mode::Body;
    sink.maxBytes = options.maxBodyBytes;
    sink.body = &body;
    WebResponse response = Perform(url, options, sink);
    // An error page is handed over with its status. After any other failure the bytes received so
    // far are dropped, so a caller never takes a partial body for a whole one.
    if (response.error == WebError::None || response.error == WebError::HttpError) {
        response.body = std::move(body);
    }
    return response;
}

// Success means a 2xx status, as for the other requests; the body is empty in any case.
WebResponse ProbeAddress(const std::string& url, const WebRequestOptions& options) {
    Sink sink;
    sink.mode = Mode::Probe;
    WebRequestOptions probeOptions = options;
    // The body is never read, so its announced size does not matter.
    probeOptions.maxBodyBytes = 0;
    return Perform(url, probeOptions, sink);
}

WebResponse DownloadToFile(const std::string& url, const std::filesystem::path& target,
                           const WebRequestOptions& options) {
    // Perform checks this again, but checking first means a refused address leaves no temporary
    // file, not even briefly.
    if (!IsWebAddress(url)) {
        return Fail(WebError::RefusedAddress, "not an http or https address: " + url);
    }
    // A path ending in a slash, such as "docs/", names no file.
    if (target.filename().empty()) {
        return Fail(WebError::CannotWriteFile, "no file name in " + target.string());
    }
    std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
    // For "docs/help.pdf" the pattern is "docs/.help.pdf.part-XXXXXX", whose six X's mkostemp
    // replaces in place to make a unique name. The file lies in the target's own folder because
    // rename works only within one file system.
    std::string pattern = (folder / ("." + target.filename().string() + ".part-XXXXXX")).string();
    int fd = mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) {
        return Fail(WebError::CannotWriteFile,
                    "cannot create a file in " + folder.string() + ": " + std::strerror(errno));
    }
    std::filesystem::path temp = pattern;
    Sink sink;
    sink.mode = Mode::File;
    sink.maxBytes = options.maxBodyBytes;
    sink.fd = fd;
    WebResponse response = Perform(url, options, sink);
    // mkostemp creates the file readable by its owner alone, so the usual 0644 is set. The data is
    // forced to disk before the rename; otherwise a crash could leave the target's name on an
    // incomplete file.
    bool flushed = fchmod(fd, 0644) == 0 && fsync(fd) == 0;
    // A statement of its own, so the descriptor is closed even when the flush failed.
    bool closed = close(fd) == 0;
    // An error from the transfer itself is kept; a write error is reported only where the request
    // had succeeded.
    if (response.Ok() && !(flushed && closed)) {
        response.error = WebError::CannotWriteFile;
        response.message = "cannot write " + temp.string() + ": " + std::strerror(errno);
    }
    // Ok() is asked again because the step above may have just failed. rename replaces an existing
    // target in one step, so a reader sees either the old file or the new one.
    if (response.Ok() && rename(temp.c_str(), target.c_str()) != 0) {
        response.error = WebError::CannotWriteFile;
        response.message = "cannot rename over " + target.string() + ": " + std::strerror(errno);
    }
    // Covers every failure since the temporary file was made, an HTTP error page written into it
    // included.
    if (!response.Ok()) {
        unlink(temp.c_str());
        return response;
    }
    // Make the rename itself durable; a failure here leaves a complete file behind.
    int dirFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        fsync(dirFd);
        close(dirFd);
    }
    return response;
}

std::string PercentEncode(std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Room for the longest result, where every byte becomes three characters.
    out.reserve(value.size() * 3);
    for (char c : value) {
        // Unsigned, since a plain char may be negative from 0x80 up and would give a wrong index
        // into kHex. The letter é, bytes C3 A9, becomes "%C3%A9", and a space becomes "%20".
        auto u = static_cast<unsigned char>(c);
        bool unreserved = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '-' ||
                          u == '.' || u == '_' || u == '~';
        if (unreserved) {
            out.push_back(c);
        } else {
            out.push_back('%');
            out.push_back(kHex[u >> 4]);
            out.push_back(kHex[u & 0x0F]);
        }
    }
    return out;
}

} // namespace platform
