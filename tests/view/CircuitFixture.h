#pragma once

// The chain fixture with the view's own connecting operations and the view
// installed as the receiver of the elements' messages, as in the program.
// Each case reads its result back as rows "id: designation | switched-by".

#include "ChainFixture.h"

#include "model/Machine.h"
#include "model/Omvormer.h"
#include "platform/WindowMessages.h"
#include "project/UserNotices.h"
#include "support/ScriptedUi.h"

#include <sstream>
#include <string>
#include <vector>

class CircuitFixture : public ChainFixture {
protected:
    using Rows = std::vector<std::string>;

    ViewConnections& connections() { return view.Connections(); }

    // One row per id: the element's designation and switched-by text; "gone" when no page holds it.
    Rows RowsOf(std::initializer_list<std::int32_t> ids) {
        Rows rows;
        for (std::int32_t id : ids) {
            CSituatieschemaObject* found = view.FindChainMember(id);
            for (SituatieSchemaData& page : view.SituatieSchemaPages) {
                found = found ? found : page.GetElementById(id);
            }
            rows.push_back(std::to_string(id) + ": " +
                           (found ? Narrow(found->GetCircuitName()) + " | " + Narrow(found->GetSwitchedBy()) : "gone"));
        }
        return rows;
    }

    template <typename T>
    T& OnPlan(std::list<T>& list, std::int32_t id, std::int32_t kind, const std::wstring& type,
              const std::wstring& circuit, const std::wstring& switchedBy) {
        T& added = Set(list.emplace_back(), id, kind, type, circuit, switchedBy);
        added.SetPageIndex(0);
        return added;
    }

    // Selects the element at the index of its kind's list on the situation plan.
    void SelectOnPlan(std::int32_t kind, std::int32_t index) {
        CurrentPageIndices[kCurrentSituationPlan] = 0;
        view.SelectedType = kind;
        view.SelectedId = index;
    }

    static std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

    testing_support::ScriptedUi ui;
    NoticeRecorder notices;
    platform::ScopedReceiver<platform::ViewMessages> receiver{&view};
};
