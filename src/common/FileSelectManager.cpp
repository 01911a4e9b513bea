/*
 * Turns a title and a type code into one chooser call and writes the chosen path over the title.
 * SelectPath asks Chooser for the services first, then sends kFolder to the folder chooser and
 * every other type through RequestFor to the file chooser. A derived class can replace Chooser to
 * supply other services or none.
 */
#include "common/FileSelectManager.h"

#include "common/LanguageStrings.h"
#include "common/MessageCatalogue.h"
#include "platform/AppFolders.h"

#include <optional>

namespace {

// The one string-table text among the filter names: "achtergrond" / "arrière-plan" / "background".
constexpr std::int32_t kBackgroundFilterName = 4991;

// This list is kPicturePatterns plus PDF; each extension stands in both lower and upper case.
constexpr const wchar_t* kBackgroundPatterns =
    L"*.pdf;*.PDF;*.bmp;*.jpeg;*.jpg;*.BMP;*.GIF;*.gif;*.JPEG;*.JPG;*.png;*.PNG;*.TIFF;*.tiff";
constexpr const wchar_t* kPicturePatterns =
    L"*.bmp;*.jpeg;*.jpg;*.BMP;*.GIF;*.gif;*.JPEG;*.JPG;*.png;*.PNG;*.TIFF;*.tiff";

} // namespace

FileSelectManager::FileSelectManager() = default;

FileSelectManager::~FileSelectManager() = default;

platform::UiServices* FileSelectManager::Chooser() {
    return &platform::Ui();
}

platform::FileChoiceRequest FileSelectManager::RequestFor(const std::wstring& title, std::int32_t type) {
    platform::FileChoiceRequest request;
    request.caption = title;
    switch (type) {
    case kProjectArchive:
        request.filters.emplace_back(L"zip", L"*.tar.gz");
        break;
    case kBackground:
        // Looked up on each call, so the filter name follows the current interface language.
        request.filters.emplace_back(LoadLanguageString(kBackgroundFilterName), kBackgroundPatterns);
        // A plan's picture is looked for where the user keeps pictures, not in
        // whatever folder the program was started from.
        request.startFolder = platform::FromPath(platform::PicturesFolder());
        break;
    case kPicture:
        request.filters.emplace_back(L"logo", kPicturePatterns);
        break;
    default:
        break;
    }
    return request;
}

bool FileSelectManager::SelectPath(std::wstring& text, std::int32_t type) {
    platform::UiServices* chooser = Chooser();
    if (chooser == nullptr) {
        ShowMessage(L"FileSelectManager", 1, false, L"");
        return false;
    }
    // The title is copied out first because the same string carries the result and is cleared
    // next.
    std::wstring title = text;
    text.clear();
    std::optional<std::wstring> chosen =
        type == kFolder ? chooser->ChooseFolder(title, L"") : chooser->ChooseFile(RequestFor(title, type));
    if (chosen) {
        text = *chosen;
    }
    return !text.empty();
}
