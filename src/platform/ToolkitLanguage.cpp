#include "platform/ToolkitLanguage.h"

#include "platform/ToolkitStart.h"

#include <clocale>
#include <cstdlib>
#include <libintl.h>
#include <optional>

extern char** environ;

namespace platform {
namespace {

constexpr char kLanguageVariable[] = "LANGUAGE";

// The message-language variable as the desktop set it, kept from before the
// first change.
struct DesktopLanguage {
    bool kept = false;
    std::optional<std::string> value;
};

DesktopLanguage& Desktop() {
    static DesktopLanguage desktop;
    return desktop;
}

// The catalogues are looked up by the language list of LANGUAGE, which the
// message functions read only while the messages locale is not "C": C.UTF-8,
// built into the C library, is that locale under another name. A system
// without it takes the language's own locale, where one is installed.
bool TakeMessagesLocale(const char* const* names) {
    for (; *names; ++names) {
        if (std::setlocale(LC_MESSAGES, *names)) {
            return true;
        }
    }
    return false;
}

} // namespace

void SetToolkitLanguage(std::wstring_view programLanguage) {
    FinishFontMap();
    const std::string catalogue = programLanguage == L"NL" ? "nl" : programLanguage == L"FR" ? "fr" : "";
    DesktopLanguage& desktop = Desktop();
    if (!desktop.kept) {
        desktop.kept = true;
        if (const char* value = std::getenv(kLanguageVariable)) {
            desktop.value = value;
        }
    }
    static const char* const kDutch[] = {"C.UTF-8", "C.utf8", "nl_BE.UTF-8", "nl_NL.UTF-8", nullptr};
    static const char* const kFrench[] = {"C.UTF-8", "C.utf8", "fr_BE.UTF-8", "fr_FR.UTF-8", nullptr};
    static const char* const kUntranslated[] = {"C", nullptr};
    if (catalogue.empty()) {
        // English is the texts as the toolkit writes them, untranslated.
        unsetenv(kLanguageVariable);
        TakeMessagesLocale(kUntranslated);
    } else {
        setenv(kLanguageVariable, catalogue.c_str(), 1);
        // A change of the messages locale makes the message functions forget
        // the translations they looked up under the previous language; setting
        // the locale in force again is no change, so it goes by way of "C".
        TakeMessagesLocale(kUntranslated);
        TakeMessagesLocale(catalogue == "nl" ? kDutch : kFrench);
    }
    // The system's error texts come through the same catalogues; they are
    // read as UTF-8, whatever the character set of the "C" locale.
    bind_textdomain_codeset("libc", "UTF-8");
}

std::vector<std::string> DesktopEnvironment() {
    const DesktopLanguage& desktop = Desktop();
    const std::string prefix = std::string(kLanguageVariable) + "=";
    std::vector<std::string> environment;
    for (char** entry = environ; entry && *entry; ++entry) {
        std::string text(*entry);
        if (desktop.kept && text.compare(0, prefix.size(), prefix) == 0) {
            continue;
        }
        environment.push_back(std::move(text));
    }
    if (desktop.kept && desktop.value) {
        environment.push_back(prefix + *desktop.value);
    }
    RemoveToolkitStartSettings(environment);
    return environment;
}

} // namespace platform
