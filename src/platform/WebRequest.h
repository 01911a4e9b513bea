#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// Plain HTTP(S) GET requests to the maker's web server: the help manual, the
// new-version text and the newsletter address change. Only http and https are
// ever spoken; certificates and host names are always checked; the system's
// proxy variables (http_proxy, https_proxy, no_proxy) are honoured.
// Addresses are UTF-8 byte strings; query values must be percent-encoded first.

enum class WebError {
    None,
    RefusedAddress,  // not an http/https address, or a redirect to another scheme
    CouldNotConnect, // name not resolved, connection refused, host unreachable
    TimedOut,        // the connect or the total time-out ran out
    SecureChannel,   // TLS failed: bad certificate, wrong host name, handshake error
    HttpError,       // the final status is not 2xx (status, and for HttpGet the body, are kept)
    TooLarge,        // the reply was larger than the cap
    CannotWriteFile, // download: the target or its temporary file could not be written
    Failed,          // any other transfer failure
};

struct WebRequestOptions {
    std::chrono::milliseconds connectTimeout{5000};
    // Bounds the whole request, connect included.
    std::chrono::milliseconds totalTimeout{30000};
    // The largest reply body accepted, in bytes.
    std::size_t maxBodyBytes = 4 * 1024 * 1024;
    // Redirects followed, each only to http or https; 0 follows none.
    std::int32_t maxRedirects = 5;
    std::string userAgent = "Quorvantelix";
};

struct WebResponse {
    WebError error = WebError::None;
    std::int32_t status = 0; // the final HTTP status, 0 when no reply came
    std::string body;        // reply bytes (empty for downloads to a file and for probes)
    std::string message;     // why it failed, for the error log

    bool Ok() const { return error == WebError::None; }
};

// True for an absolute http:// or https:// address with a host.
bool IsWebAddress(std::string_view url);

// Fetches `url` into memory. A final status outside 200-299 (a redirect not
// followed included) gives HttpError with status and body kept.
WebResponse HttpGet(const std::string& url, const WebRequestOptions& options = {});

// Asks for `url` and stops as soon as the status and headers are in, without
// reading the body: tells whether an address can be reached (a 2xx status).
WebResponse ProbeAddress(const std::string& url, const WebRequestOptions& options = {});

// Fetches `url` into `target`. The body goes into a temporary file beside the
// target and is renamed over it only after a complete 2xx reply, so a failed or
// partial download never replaces or truncates an existing file.
WebResponse DownloadToFile(const std::string& url, const std::filesystem::path& target,
                           const WebRequestOptions& options = {});

// Percent-encodes a query value (UTF-8 bytes): the RFC 3986 unreserved characters
// A-Z a-z 0-9 - . _ ~ stay, every other byte becomes %XX (upper-case hex).
std::string PercentEncode(std::string_view value);

} // namespace platform
