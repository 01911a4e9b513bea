/*
 * Keeps one set of service settings for the whole process, behind a mutex: readers get a copy and
 * writers replace the whole set, so no reader sees a half-written one.
 */
#include "common/WebServiceSettings.h"

#include <mutex>

namespace {

std::mutex& SettingsMutex() {
    static std::mutex mutex;
    return mutex;
}

// Starts as the defaults on first use. The reference may be used only while SettingsMutex is held.
WebServiceSettings& TheSettings() {
    static WebServiceSettings settings = WebServiceSettings::Defaults();
    return settings;
}

} // namespace

WebServiceSettings WebServiceSettings::Defaults() {
    WebServiceSettings settings;
    settings.manualsBase = L"https://www.quorvantelix.be";
    settings.serviceBase = L"https://services.quorvantelix.be";
    settings.versionAccess = L"QWMN805TB7ZPXU316VH59";
    settings.newsletterAccess = L"TRAWB80413PQYN5208MXZC71";
    settings.introductionVideo = L"https://www.quorvantelix.be/introductiefilmpje";
    settings.instructionVideos = L"https://www.quorvantelix.be/instructiefilmpjes";
    settings.downloadPage = L"https://www.quorvantelix.be/download";
    return settings;
}

WebServiceSettings WebServiceSettings::Current() {
    std::lock_guard<std::mutex> lock(SettingsMutex());
    // The copy is made before the lock is released, so the caller can read it without locking.
    return TheSettings();
}

void WebServiceSettings::SetCurrent(const WebServiceSettings& settings) {
    std::lock_guard<std::mutex> lock(SettingsMutex());
    TheSettings() = settings;
}
