#include "common/DatabaseConnection.h"

#include "platform/Cp1252.h"
#include "platform/Process.h"
#include "platform/Text.h"
#include "platform/WebRequest.h"

#include <chrono>
#include <string_view>
#include <utility>

namespace {

constexpr const wchar_t* kHelpPath = L"/plenvarisk/files/Help";
constexpr const wchar_t* kServicePath = L"/phpQuorvantelix/";

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
        if (c != prefix[i]) {
            return false;
        }
    }
    return true;
}

// The waits are short: a connection that takes longer than a second is treated
// as no connection, so the user is never kept waiting for the maker's server.
platform::WebRequestOptions RequestOptions(std::int32_t maxRedirects) {
    platform::WebRequestOptions options;
    options.connectTimeout = std::chrono::milliseconds(1000);
    options.totalTimeout = std::chrono::milliseconds(5000);
    options.maxBodyBytes = DatabaseConnection::kMaxReplyBytes;
    options.maxRedirects = maxRedirects;
    return options;
}

bool Is2xx(std::int32_t status) {
    return status >= 200 && status <= 299;
}

} // namespace

DatabaseConnection::DatabaseConnection() : DatabaseConnection(WebServiceSettings::Current()) {}

DatabaseConnection::DatabaseConnection(WebServiceSettings settings) : settings_(std::move(settings)) {}

DatabaseConnection::~DatabaseConnection() = default;

bool DatabaseConnection::OpenSession() {
    session_ = true;
    return session_;
}

void DatabaseConnection::CloseSession() {
    session_ = false;
}

bool DatabaseConnection::IsAllowedAddress(const std::string& url) {
    if (!platform::IsWebAddress(url)) {
        return false;
    }
    if (StartsWithNoCase(url, "https://")) {
        return true;
    }
    // The loopback address only, as a literal with at most a port: the whole
    // authority is looked at, since "127.0.0.1.example", "127.0.0.1@example" and
    // "127.0.0.1:8080@example" name other hosts.
    constexpr std::string_view kLoopback = "http://127.0.0.1";
    if (!StartsWithNoCase(url, kLoopback)) {
        return false;
    }
    std::string_view rest = std::string_view(url).substr(kLoopback.size());
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (rest.empty()) {
        return true;
    }
    return rest.size() > 1 && rest[0] == ':' && rest.find_first_not_of("0123456789", 1) == std::string_view::npos;
}

std::string DatabaseConnection::HelpAddress(const std::wstring& localManualPath) const {
    return platform::ToUtf8(settings_.manualsBase + kHelpPath + platform::Right(localManualPath, 7));
}

std::string DatabaseConnection::VersionAddress() const {
    return platform::ToUtf8(settings_.serviceBase + kServicePath + settings_.versionAccess + L"_GET.php?Index=1");
}

std::string DatabaseConnection::NewsletterAddress(const std::wstring& oldAddress,
                                                  const std::wstring& newAddress) const {
    return platform::ToUtf8(settings_.serviceBase + kServicePath + settings_.newsletterAccess +
                            L"_CreateNieuwsbrief.php?emailOld=") +
           platform::PercentEncode(platform::ToUtf8(oldAddress)) +
           "&emailNew=" + platform::PercentEncode(platform::ToUtf8(newAddress));
}

bool DatabaseConnection::OpenInBrowser(const std::string& url) {
    return platform::OpenUrlWithDesktop(url).Started();
}

bool DatabaseConnection::OpenOnlineHelp(const std::wstring& localManualPath) {
    std::string url = HelpAddress(localManualPath);
    if (!OpenSession()) {
        return false;
    }
    // The manual may have moved on the web server; nothing private travels in
    // this request, so redirects are followed as the browser will.
    bool reachable = IsAllowedAddress(url) && platform::ProbeAddress(url, RequestOptions(5)).Ok();
    CloseSession();
    return reachable && OpenInBrowser(url);
}

std::int32_t DatabaseConnection::CheckForNewVersion(const std::wstring& version) {
    std::string url = VersionAddress();
    if (!OpenSession() || !IsAllowedAddress(url)) {
        return -1;
    }
    platform::WebResponse response = platform::HttpGet(url, RequestOptions(0));
    if (response.error == platform::WebError::TooLarge && Is2xx(response.status)) {
        // The server answered, with more than any version text.
        return 0;
    }
    if (!response.Ok()) {
        return -1;
    }
    // The reply is 8-bit text in the Windows code page, compared as it came.
    return platform::DecodeCp1252(response.body) == version ? 1 : 0;
}

bool DatabaseConnection::ChangeNewsletterAddress(const std::wstring& oldAddress, const std::wstring& newAddress) {
    // The address carries personal data: it is sent over https only, is not
    // redirected anywhere, and neither it nor the failure text (which may quote
    // it) is kept or logged.
    std::string url = NewsletterAddress(oldAddress, newAddress);
    if (!OpenSession() || !IsAllowedAddress(url)) {
        return false;
    }
    platform::WebResponse response = platform::HttpGet(url, RequestOptions(0));
    return response.Ok() || (response.error == platform::WebError::TooLarge && Is2xx(response.status));
}
