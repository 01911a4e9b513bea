/*
 * Plays the drawing's side of the conversation with the pane and keeps a readable transcript of
 * it. Nearly every override names its message as two hex digits and hands over to Answer, which
 * writes the transcript line, looks up the script, passes on the element ids and then changes the
 * text as the mode says. Scripts must be in place before the pane asks, and they can be played
 * back repeatedly. The small helpers at the end read a built property group by caption.
 */
#pragma once

// A drawing view for the switch page's tests: it records every question the
// pane asks, in order, and plays back scripted answers. While it answers a
// candidate query it reports the scripted element ids to the installed pane,
// as the real view does.

#include "attributes/AttributeListControl.h"
#include "platform/WindowMessages.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace switch_test {

class ScriptedSwitchView : public platform::ViewMessages {
public:
    // What one scripted question gives back: the new text, the integer result, and the element ids
    // the pane is told about before the text changes.
    struct Reply {
        std::wstring text;
        std::int32_t result = 0;
        std::vector<std::int32_t> ids;
    };

    // The answer to message "xx" (two hex digits) with that wParam.
    void Script(const std::wstring& message, std::int32_t wParam, std::wstring text, std::int32_t result = 0,
                std::vector<std::int32_t> ids = {}) {
        // Scripting the same message and wParam again replaces the earlier reply. The digits are
        // matched as plain text, so they must be spelled as the overrides spell them, "3c" and not
        // "3C".
        replies_[Key(message, wParam)] = Reply{std::move(text), result, std::move(ids)};
    }

    // Every question asked, as "xx/wParam lParam-on-entry".
    std::vector<std::wstring> asked;
    // The questions of these messages only.
    std::vector<std::wstring> AskedOf(std::initializer_list<const wchar_t*> messages) const {
        std::vector<std::wstring> picked;
        for (const std::wstring& question : asked) {
            // The message is whatever stands before the first slash: "47/12 abc" is picked by
            // "47". Order and repeats are kept.
            const std::wstring message = question.substr(0, question.find(L'/'));
            if (std::any_of(messages.begin(), messages.end(), [&](const wchar_t* m) { return message == m; })) {
                picked.push_back(question);
            }
        }
        return picked;
    }

    std::int32_t OnQuerySwitchingElements(std::int32_t elementId, std::wstring& text) override {
        // The transcript shows the element id but the script is looked up under wParam 0. A
        // question about element 12 is recorded as "47/12 ..." and answered by what was scripted
        // for "47" with 0, whichever element is asked about.
        return Answer(L"47", 0, text, Mode::Replace, elementId);
    }
    std::int32_t OnQuerySwitchingVoltage(std::int32_t elementId) override {
        std::wstring none;
        const auto it = replies_.find(Key(L"57", 0));
        Record(L"57", elementId, none);
        // Unscripted, this gives -1 instead of the 0 that Answer would return. A scripted reply
        // counts only through its result; its text and ids are ignored.
        return it == replies_.end() ? -1 : it->second.result;
    }
    void OnQueryModuleSupplyName(std::wstring& name) override { Answer(L"66", 0, name, Mode::Replace); }
    std::int32_t OnListParallelSwitchChoices(std::int32_t kind, std::wstring& text) override {
        return Answer(L"3c", kind, text, Mode::Replace);
    }
    std::int32_t OnListModuleParallelTexts(std::int32_t kind, std::wstring& text) override {
        return Answer(L"59", kind, text, Mode::Replace);
    }
    std::int32_t OnListLightPointChoices(std::int32_t w, std::wstring& text) override {
        return Answer(L"1d", w, text, Mode::Replace);
    }
    std::int32_t OnListPlugAndMachineChoices(std::int32_t w, std::wstring& text) override {
        return Answer(L"22", w, text, Mode::Replace);
    }
    std::int32_t OnListMachineChoices(std::int32_t w, std::wstring& text) override {
        return Answer(L"26", w, text, Mode::Replace);
    }
    std::int32_t OnListAccessoryChoices(std::int32_t w, std::wstring& text) override {
        return Answer(L"10", w, text, Mode::Replace);
    }
    std::int32_t OnListSwitchedByChoices(std::int32_t w, std::wstring& text) override {
        return Answer(L"32", w, text, Mode::Replace);
    }
    std::int32_t OnListBoxSwitchChoices(std::int32_t w, std::wstring& text) override {
        return Answer(L"5d", w, text, Mode::Replace);
    }
    std::int32_t OnListProtectionDeviceChoices(std::int32_t w, std::wstring& text) override {
        // The one query in Append mode: its answer is added behind the choices already gathered in
        // the text.
        return Answer(L"18", w, text, Mode::Append);
    }
    std::int32_t OnListFedProtectionDevices(std::int32_t w, std::wstring& text) override {
        return Answer(L"58", w, text, Mode::Replace);
    }
    void OnFilterBoxComponentChoices(std::wstring& text) override { Answer(L"68", 0, text, Mode::Keep); }
    void OnQueryModulesOfKind(std::int32_t w, std::wstring& text) override { Answer(L"45", w, text, Mode::Replace); }
    std::int32_t OnListOmvormerChoices(std::int32_t w, std::wstring& text) override {
        return Answer(L"81", w, text, Mode::Replace);
    }
    std::int32_t OnListPvStringChoices(std::int32_t w, std::wstring& text) override {
        return Answer(L"7f", w, text, Mode::Replace);
    }
    std::int32_t OnQueryChoiceExcluded(std::int32_t w, const std::wstring& entry) override {
        // The entry is const, so Answer works on a copy. Any scripted text is lost with it and
        // only the result reaches the pane.
        std::wstring copy = entry;
        return Answer(L"77", w, copy, Mode::Keep);
    }
    std::int32_t OnQueryDirectSupply(std::int32_t elementId, std::wstring& text) override {
        return Answer(L"5f", 0, text, Mode::Replace, elementId);
    }
    std::int32_t OnQueryPushButtonOnBoxDimmer(const CSituatieschemaObject&) override {
        // The question carries no text, so it is recorded as "78/0 " with nothing behind the
        // space.
        std::wstring none;
        return Answer(L"78", 0, none, Mode::Keep);
    }
    void OnQueryLabelByName(std::int32_t w, std::wstring& name) override { Answer(L"49", w, name, Mode::Replace); }
    void OnQueryFeedingElements(std::int32_t w, std::wstring& text) override { Answer(L"43", w, text, Mode::Replace); }
    std::int32_t OnQueryShutterSwitchAllowed() override {
        std::wstring none;
        return Answer(L"5a", 0, none, Mode::Keep);
    }
    std::int32_t OnQueryThermostatAllowed() override {
        std::wstring none;
        return Answer(L"09", 0, none, Mode::Keep);
    }
    void OnQueryJunctionBoxes(std::int32_t w, std::wstring& text) override { Answer(L"82", w, text, Mode::Replace); }
    // Always yes, and not recorded, so it does not appear in asked.
    std::int32_t OnQueryCanBeControlled(std::int32_t) override { return 1; }

private:
    enum class Mode { Replace, Append, Keep };

    static std::wstring Key(const std::wstring& message, std::int32_t wParam) {
        return message + L"/" + std::to_wstring(wParam);
    }
    void Record(const std::wstring& message, std::int32_t wParam, const std::wstring& text) {
        // The space is written even when the text is empty, so an expected string for a question
        // without text must end in one, as in "5a/0 ".
        asked.push_back(Key(message, wParam) + L" " + text);
    }
    // Replace: an unscripted question empties the text; Append adds the
    // answer; Keep leaves an unscripted text as it was.
    std::int32_t Answer(const std::wstring& message, std::int32_t wParam, std::wstring& text, Mode mode,
                        std::int32_t recordedWParam = -1000) {
        // The default of -1000 means that no separate id was given and wParam itself is recorded.
        // This must come before the lookup, while the text is still as the pane sent it.
        Record(message, recordedWParam == -1000 ? wParam : recordedWParam, text);
        const auto it = replies_.find(Key(message, wParam));
        if (it == replies_.end()) {
            if (mode == Mode::Replace) {
                text.clear();
            }
            // An unscripted question reports no ids and yields 0.
            return 0;
        }
        for (const std::int32_t id : it->second.ids) {
            // Without an installed pane the ids are dropped and the answer still goes through.
            if (platform::AttributePaneMessages* pane = platform::AttributePane()) {
                pane->AddListedElementId(id);
            }
        }
        // With "A;" on entry and "B;" scripted, Append gives "A;B;" while Replace and Keep both
        // give "B;". Keep protects the text only when nothing is scripted.
        text = mode == Mode::Append ? text + it->second.text : it->second.text;
        return it->second.result;
    }

    std::map<std::wstring, Reply> replies_;
};

class ScriptedFrame : public platform::MainFrameMessages {
public:
    bool selvPages = false;
    bool HasSelvPages() override { return selvPages; }
};

// Takes the captions of the direct children in row order; rows nested deeper are not visited.
inline std::vector<std::wstring> Captions(const attributes::GridProperty& group) {
    std::vector<std::wstring> captions;
    for (const auto& item : group.subItems) {
        captions.push_back(item->caption);
    }
    return captions;
}

// Returns the first direct child with exactly this caption, or null. The group keeps ownership, so
// the pointer must not outlive that row.
inline const attributes::GridProperty* Find(const attributes::GridProperty& group, const std::wstring& caption) {
    for (const auto& item : group.subItems) {
        if (item->caption == caption) {
            return item.get();
        }
    }
    return nullptr;
}

} // namespace switch_test
