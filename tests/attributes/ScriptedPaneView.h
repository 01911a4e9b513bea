/*
 * Stands in for the drawing behind an attribute pane so that a test can compare whole query
 * sequences. Most overrides go through Reply, which logs the incoming text before overwriting it,
 * so a Call holds what the pane sent and not what it got back. The connection filter and the
 * feeding socket query do not use the answer table. A test sets answers and fields first, lets the
 * pane build its rows, then reads or clears the log; answers stay in force until they are replaced
 * or erased.
 */
#pragma once

// A drawing view for the pane's pages: it records every query (message,
// wParam, the text as sent) and answers from a table keyed by message and
// wParam; a query without an answer finds nothing. The choice filter removes
// the entries named in `filteredOut`.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/WindowMessages.h"

namespace testing_support {

class ScriptedPaneView : public platform::ViewMessages {
public:
    struct Call {
        std::uint32_t message;
        std::int32_t wParam;
        std::wstring text;
        // Member-wise equality lets a test compare the whole call log with an expected vector in
        // one assertion.
        bool operator==(const Call&) const = default;
    };

    void Answer(std::uint32_t message, std::int32_t wParam, std::wstring reply) {
        answers[{message, wParam}] = std::move(reply);
    }
    // The messages sent, in order.
    std::vector<std::uint32_t> Messages() const {
        std::vector<std::uint32_t> sent;
        for (const Call& call : calls) {
            sent.push_back(call.message);
        }
        return sent;
    }

    void OnQueryJunctionBoxes(std::int32_t mode, std::wstring& text) override {
        Reply(kOnQueryJunctionBoxes, mode, text);
    }
    std::int32_t OnListBoxSwitchChoices(std::int32_t kind, std::wstring& text) override {
        Reply(kOnListBoxSwitchChoices, kind, text);
        // The result is a constant 0, so a test steers the pane through the text alone.
        return 0;
    }
    std::int32_t OnListSwitchedByChoices(std::int32_t mode, std::wstring& text) override {
        Reply(kOnListSwitchedByChoices, mode, text);
        return 0;
    }
    std::int32_t OnDescribeSwitchingDevices(std::int32_t stringNumber, std::wstring& summary) override {
        Reply(kOnDescribeSwitchingDevices, stringNumber, summary);
        return 0;
    }
    void OnQueryModulesOfKind(std::int32_t kind, std::wstring& text) override {
        Reply(kOnQueryModulesOfKind, kind, text);
    }
    void OnQueryTransformers(std::int32_t mode, std::wstring& text) override {
        Reply(kOnQueryTransformers, mode, text);
    }
    void OnQueryKwhMeters(std::int32_t mode, std::wstring& text) override { Reply(kOnQueryKwhMeters, mode, text); }
    void OnQueryFeedingElements(std::int32_t mode, std::wstring& text) override {
        Reply(kOnQueryFeedingElements, mode, text);
    }
    void OnQueryLabelByName(std::int32_t pageKinds, std::wstring& name) override {
        Reply(kOnQueryLabelByName, pageKinds, name);
    }
    void OnFilterConnectionChoices(std::int32_t mode, std::wstring& choices) override {
        calls.push_back({kOnFilterConnectionChoices, mode, choices});
        std::wstring kept;
        std::size_t start = 0;
        while (start < choices.size()) {
            const std::size_t end = choices.find(L';', start);
            // For a last entry without a semicolon, end is npos and substr stops at the end of the
            // string. With "Ix" in filteredOut, "I1;Ix" becomes "I1;": what is kept always gains a
            // terminator.
            const std::wstring entry = choices.substr(start, end - start);
            if (filteredOut.count(entry) == 0) {
                kept += entry + L';';
            }
            start = end == std::wstring::npos ? choices.size() : end + 1;
        }
        choices = kept;
    }
    std::int32_t OnQueryFeedingSocketId(const CSituatieschemaObject& appliance) override {
        (void)appliance;
        // This query is not logged, so it never shows up in an expected call list.
        return feedingSocketId;
    }

    std::map<std::pair<std::uint32_t, std::int32_t>, std::wstring> answers;
    std::set<std::wstring> filteredOut;
    std::vector<Call> calls;
    std::int32_t feedingSocketId = -1;

private:
    void Reply(std::uint32_t message, std::int32_t wParam, std::wstring& text) {
        calls.push_back({message, wParam, text});
        const auto answer = answers.find({message, wParam});
        text = answer == answers.end() ? std::wstring() : answer->second;
    }
};

} // namespace testing_support
