/*
 * Passes messages and boxes to the innermost living NoticeHold, messages and questions to the
 * innermost NoticeRecorder, and what neither takes to the user interface. Holds and recorders each
 * form a stack linked by previous_, so they must be destroyed in the reverse order of their
 * making.
 */
#include "project/UserNotices.h"

#include "common/MessageCatalogue.h"
#include "common/QuestionCatalogue.h"

#include <utility>

namespace {
NoticeRecorder*& CurrentRecorder() {
    static NoticeRecorder* recorder = nullptr;
    return recorder;
}

NoticeHold*& CurrentHold() {
    static NoticeHold* hold = nullptr;
    return hold;
}
} // namespace

NoticeRecorder::NoticeRecorder() : previous_(CurrentRecorder()) {
    CurrentRecorder() = this;
}

NoticeRecorder::~NoticeRecorder() {
    CurrentRecorder() = previous_;
}

NoticeHold::NoticeHold() : previous_(CurrentHold()) {
    CurrentHold() = this;
}

NoticeHold::~NoticeHold() {
    CurrentHold() = previous_;
}

std::vector<HeldNotice> NoticeHold::Take() {
    // The exchange leaves held_ empty, so a second call returns only what came since the first.
    return std::exchange(held_, {});
}

void ShowNotice(const std::wstring& context, std::int32_t number, bool fileError, const std::wstring& extra) {
    // The hold comes before the recorder: with both alive, a message is recorded only once it is
    // replayed after the hold has gone.
    if (auto* hold = CurrentHold(); hold && !fileError) {
        hold->held_.push_back({false, {context, number, fileError, extra, false}});
        return;
    }
    if (auto* recorder = CurrentRecorder()) {
        recorder->notices.push_back({context, number, fileError, extra, false});
        return;
    }
    ShowMessage(context, number, fileError, extra);
}

platform::Answer AskNotice(const std::wstring& context, std::int32_t number, const std::wstring& extra) {
    if (auto* recorder = CurrentRecorder()) {
        recorder->notices.push_back({context, number, false, extra, true});
        // The question is already recorded here, so with one answer queued a second question is
        // still noted and gets No.
        if (recorder->answers.empty()) {
            return platform::Answer::No;
        }
        auto answer = recorder->answers.front();
        recorder->answers.pop_front();
        return answer;
    }
    return AskQuestion(context, number, extra);
}

void ShowNoticeBox(const std::wstring& caption, const std::wstring& text, platform::MessageIcon icon) {
    if (auto* hold = CurrentHold()) {
        hold->held_.push_back({true, {}, caption, text, icon});
        return;
    }
    platform::Ui().ShowMessageBox(caption, text, icon);
}

void ShowHeldNotices(const std::vector<HeldNotice>& notices) {
    // Replaying uses the ordinary entry points, so a hold that is still alive takes these notices
    // in again.
    for (const HeldNotice& held : notices) {
        if (held.ownBox) {
            ShowNoticeBox(held.caption, held.text, held.icon);
        } else {
            ShowNotice(held.notice.context, held.notice.number, held.notice.fileError, held.notice.extra);
        }
    }
}
