#pragma once

// The program's only client of the maker's web server: it opens the online
// help manual in the user's browser once it is known to be reachable, compares
// the version text the server publishes with a given version, and sends the
// change of the installer's newsletter e-mail address. Each user makes one on
// its own stack. Nothing here shows a message or writes the log: every call
// returns its result and the caller reports.
//
// Addresses are built from WebServiceSettings. Only https addresses are used;
// plain http is accepted for the loopback address 127.0.0.1 alone, where a test
// server listens. Any other address is refused without a request.

#include "common/WebServiceSettings.h"

#include <cstddef>
#include <cstdint>
#include <string>

class DatabaseConnection {
public:
    // Uses the web-service settings in use at construction.
    DatabaseConnection();
    explicit DatabaseConnection(WebServiceSettings settings);
    virtual ~DatabaseConnection();

    // Makes the object ready for requests; true when it is.
    bool OpenSession();
    // Ends the session; the next request opens a new one.
    void CloseSession();
    bool HasSession() const { return session_; }

    // Tests that the online manual matching the local manual `localManualPath`
    // (whose last seven characters, "_NL.pdf", "_FR.pdf" or "_EN.pdf", name the
    // language) can be reached, ends the session, and hands the address to the
    // user's browser. False when it cannot be reached or shown; the caller then
    // opens the local manual.
    bool OpenOnlineHelp(const std::wstring& localManualPath);

    // 1 when the server's version text equals `version` exactly (no trimming,
    // case-sensitive), 0 when it differs, -1 when the server or its version
    // text cannot be reached. The whole reply counts, up to a cap.
    std::int32_t CheckForNewVersion(const std::wstring& version);

    // Sends the change of the newsletter address; true when the server took the
    // request (its reply's content does not count). The addresses travel
    // percent-encoded and are never logged.
    bool ChangeNewsletterAddress(const std::wstring& oldAddress, const std::wstring& newAddress);

    // The addresses the calls ask for, in UTF-8, before the https check.
    std::string HelpAddress(const std::wstring& localManualPath) const;
    std::string VersionAddress() const;
    std::string NewsletterAddress(const std::wstring& oldAddress, const std::wstring& newAddress) const;

    // True for an https address, or a plain http one to 127.0.0.1.
    static bool IsAllowedAddress(const std::string& url);

    // The largest version reply read; a longer one cannot be a version text.
    static constexpr std::size_t kMaxReplyBytes = 64 * 1024;

protected:
    // Shows a reachable manual in the user's browser; true when it was handed
    // over. Tests replace it so that no browser starts.
    virtual bool OpenInBrowser(const std::string& url);

private:
    WebServiceSettings settings_;
    bool session_ = false;
};
