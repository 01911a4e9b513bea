#pragma once

// The process-wide settings of the installer: company data, program options,
// the user-interface language and the favourites, kept as a copy of
// config.cfg, which every running instance shares.

#include <string>

class Config {
public:
    virtual ~Config();

    // The one Config, created on the first call; never null.
    static Config* Instance();
    // Destroys it; a later Instance() makes a fresh, unread one.
    static void ReleaseInstance();

    // The user-interface language code: "NL", "FR" or "EN".
    std::wstring GetLanguage();
    void SetLanguage(const std::wstring& language);

private:
    Config() = default;
    std::wstring language_ = L"NL";
};
