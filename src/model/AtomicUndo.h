#pragma once

// One undo step: the element copies recorded during one user action, each
// with its action. The empty action is a snapshot taken before the element
// changed (applying the step exchanges the page's element of that id with the
// copy), "d" marks an element added in the step (applying removes it) and "a"
// one removed in it (applying puts the copy back). The view applies the
// entries from the last to the first and then turns every "d" into "a" and
// every "a" into "d", so that the same step applied again reverses it.
//
// The step owns its copies, each held by exactly one entry; moving a step
// hands them on, and a step cannot be copied, so no copy is ever deleted twice.

#include "model/CQuorvantelixDraw.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class AtomicUndo {
public:
    static constexpr std::wstring_view kChanged = L"";
    static constexpr std::wstring_view kAdded = L"d";
    static constexpr std::wstring_view kRemoved = L"a";

    AtomicUndo() = default;
    AtomicUndo(AtomicUndo&&) noexcept = default;
    AtomicUndo& operator=(AtomicUndo&&) noexcept = default;
    AtomicUndo(const AtomicUndo&) = delete;
    AtomicUndo& operator=(const AtomicUndo&) = delete;
    virtual ~AtomicUndo();

    // Appends an entry. Unless the action is "a", an older entry of the same
    // id gives way to it: a change after an addition keeps the "d" with the
    // newer copy, and any other entry is replaced by the new one, except that a
    // snapshot never replaces an older change or removal, which already holds
    // the state from before the step.
    void AddEntry(std::unique_ptr<CQuorvantelixDraw> copy, std::wstring_view action);
    // The entry's action becomes "a": undo re-inserts its copy.
    void MarkReAdd(std::int32_t index);
    // Deletes every copy and empties the step.
    void DeleteCopies();

    std::int32_t Size() const { return static_cast<std::int32_t>(copies_.size()); }
    bool IsEmpty() const { return copies_.empty(); }
    CQuorvantelixDraw& CopyAt(std::int32_t index) { return *copies_[static_cast<std::size_t>(index)]; }
    const CQuorvantelixDraw& CopyAt(std::int32_t index) const { return *copies_[static_cast<std::size_t>(index)]; }
    const std::wstring& ActionAt(std::int32_t index) const { return actions_[static_cast<std::size_t>(index)]; }
    void SetAction(std::int32_t index, std::wstring_view action);

private:
    std::vector<std::unique_ptr<CQuorvantelixDraw>> copies_;
    std::vector<std::wstring> actions_;
};
