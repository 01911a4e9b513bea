#pragma once

// The messages and yes/no questions of the project files, their dialogs and
// the choose-one dialog, on their way to the message and question catalogues.
// They are named, as the catalogues name them, by a context and a number.
// While a NoticeRecorder lives it takes the catalogues' place: it records
// every notice and answers the questions from its script, so a test sees
// which row was asked for without a message box.

#include "platform/UiServices.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

struct Notice {
    std::wstring context;
    std::int32_t number = 0;
    bool fileError = false;
    std::wstring extra;
    bool question = false;
    bool operator==(const Notice&) const = default;
};

// A message of the catalogue (ShowMessage).
void ShowNotice(const std::wstring& context, std::int32_t number, bool fileError, const std::wstring& extra);
// A question of the catalogue (AskQuestion): Yes or No.
platform::Answer AskNotice(const std::wstring& context, std::int32_t number, const std::wstring& extra);

class NoticeRecorder {
public:
    NoticeRecorder();
    ~NoticeRecorder();
    NoticeRecorder(const NoticeRecorder&) = delete;
    NoticeRecorder& operator=(const NoticeRecorder&) = delete;

    // Every message and question, in order.
    std::vector<Notice> notices;
    // Answers for the next questions; when none is left, No.
    std::deque<platform::Answer> answers;

    // Forgets what was recorded.
    void Clear() { notices.clear(); }

private:
    NoticeRecorder* previous_;
};
