#include "settings/Config.h"

#include <memory>

namespace {
std::unique_ptr<Config>& TheInstance() {
    static std::unique_ptr<Config> instance;
    return instance;
}
} // namespace

Config::~Config() = default;

Config* Config::Instance() {
    if (!TheInstance()) {
        TheInstance().reset(new Config());
    }
    return TheInstance().get();
}

void Config::ReleaseInstance() { TheInstance().reset(); }

std::wstring Config::GetLanguage() { return language_; }

void Config::SetLanguage(const std::wstring& language) { language_ = language; }
