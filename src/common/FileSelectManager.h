#pragma once

// The program's file and folder choice: a project archive to import, a
// background picture or PDF for a plan, a logo or signature picture, or a
// folder. The caller passes the chooser's title and a type code and gets the
// chosen path back in the same text.

#include "platform/UiServices.h"

#include <cstdint>
#include <string>

class FileSelectManager {
public:
    // The type codes callers pass.
    static constexpr std::int32_t kProjectArchive = 0;
    static constexpr std::int32_t kBackground = 1;
    static constexpr std::int32_t kPicture = 2;
    static constexpr std::int32_t kFolder = -1;

    FileSelectManager();
    virtual ~FileSelectManager();

    // On entry `text` is the chooser's title; on return it holds the chosen
    // path, or the empty text when nothing was chosen (so a cancel also loses
    // the title). True exactly when the returned text is not empty. When the
    // chooser cannot be shown, message 1 of "FileSelectManager" is shown, the
    // result is false and the text is left as it was.
    bool SelectPath(std::wstring& text, std::int32_t type);

    // The file choice a type code asks for: the title and the one filter of
    // types 0, 1 and 2; no filter for any other type.
    static platform::FileChoiceRequest RequestFor(const std::wstring& title, std::int32_t type);

protected:
    // The services that show the chooser; nullptr when no chooser can be shown.
    virtual platform::UiServices* Chooser();
};
