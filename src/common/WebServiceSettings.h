#pragma once

// The addresses of the maker's web services and the access strings their paths
// carry. They are settings, not code: the version check and the newsletter
// service are reached under the service base, the manuals under the manuals
// base, and all of them can be pointed elsewhere (a test server, a mirror).

#include <string>

struct WebServiceSettings {
    // Base of the online help manuals, without a trailing '/'.
    std::wstring manualsBase;
    // Base of the web-service scripts (version text, newsletter), without a trailing '/'.
    std::wstring serviceBase;
    // Access prefix of the version-text script.
    std::wstring versionAccess;
    // Access prefix of the newsletter address-change script.
    std::wstring newsletterAccess;
    // The whole address of the introduction video that the Getting Started
    // guide, the Home tab and the start page open.
    std::wstring introductionVideo;
    // The whole address of the list of instruction videos.
    std::wstring instructionVideos;
    // The whole address of the page to download the newest program from.
    std::wstring downloadPage;

    // The maker's servers, over https.
    static WebServiceSettings Defaults();
    // The settings in use; the defaults until others are set.
    static WebServiceSettings Current();
    static void SetCurrent(const WebServiceSettings& settings);
};
