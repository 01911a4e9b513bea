#include "project/UserNotices.h"

#include "common/MessageCatalogue.h"
#include "common/QuestionCatalogue.h"

namespace {
NoticeRecorder*& CurrentRecorder() {
    static NoticeRecorder* recorder = nullptr;
    return recorder;
}
} // namespace

NoticeRecorder::NoticeRecorder() : previous_(CurrentRecorder()) {
    CurrentRecorder() = this;
}

NoticeRecorder::~NoticeRecorder() {
    CurrentRecorder() = previous_;
}

void ShowNotice(const std::wstring& context, std::int32_t number, bool fileError, const std::wstring& extra) {
    if (auto* recorder = CurrentRecorder()) {
        recorder->notices.push_back({context, number, fileError, extra, false});
        return;
    }
    ShowMessage(context, number, fileError, extra);
}

platform::Answer AskNotice(const std::wstring& context, std::int32_t number, const std::wstring& extra) {
    if (auto* recorder = CurrentRecorder()) {
        recorder->notices.push_back({context, number, false, extra, true});
        if (recorder->answers.empty()) {
            return platform::Answer::No;
        }
        auto answer = recorder->answers.front();
        recorder->answers.pop_front();
        return answer;
    }
    return AskQuestion(context, number, extra);
}
