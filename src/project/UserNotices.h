#pragma once

// The messages and yes/no questions of the project files, their dialogs and
// the choose-one dialog, on their way to the message and question catalogues.
// They are named, as the catalogues name them, by a context and a number.
// The data upgrade's steps show boxes of their own text the same way.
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
// A box of its own text with one OK button, as the data upgrade's steps tell
// what they repaired.
void ShowNoticeBox(const std::wstring& caption, const std::wstring& text, platform::MessageIcon icon);

// A message held back by a NoticeHold: a message of the catalogue, or a box
// of its own text.
struct HeldNotice {
    bool ownBox = false;
    Notice notice;
    std::wstring caption;
    std::wstring text;
    platform::MessageIcon icon = platform::MessageIcon::None;
    bool operator==(const HeldNotice&) const = default;
};

// While it lives, the messages of ShowNotice and the boxes of ShowNoticeBox
// are held back in the order they came instead of shown, so that what the
// data upgrade tells of its working copy reaches the installer only once the
// copy has become the project. A file error (the one box of a refusal) and a
// question are never held: they are shown or asked where they come. What is
// held and not taken goes with the hold. Holds nest: the last one made holds.
class NoticeHold {
public:
    NoticeHold();
    ~NoticeHold();
    NoticeHold(const NoticeHold&) = delete;
    NoticeHold& operator=(const NoticeHold&) = delete;

    // What was held so far, in order; the hold goes on holding.
    std::vector<HeldNotice> Take();

private:
    friend void ShowNotice(const std::wstring&, std::int32_t, bool, const std::wstring&);
    friend void ShowNoticeBox(const std::wstring&, const std::wstring&, platform::MessageIcon);
    NoticeHold* previous_;
    std::vector<HeldNotice> held_;
};

// Shows held messages in their order, as they would have been shown.
void ShowHeldNotices(const std::vector<HeldNotice>& notices);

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
