#pragma once

// The cabinet-design page tests: a project "Woning" open in a fresh user
// folder (its notices recorded), the real undo history, a design page "Kast"
// made from its missing file with 4 rows of 12 modules and labels of 20 mm,
// on page 0, and a view that applies undo steps to that design through
// ApplyUndoEntry, as the drawing view does for free modules.

#include "model/ModelFixture.h"
#include "pages/OntwerpData.h"
#include "project/ProjectTestFixture.h"

#include <string>
#include <vector>

class DesignPageView : public RecordingView {
public:
    void OnApplyUndoStep(AtomicUndo& step) override {
        ++applied;
        const bool recording = UndoRecordingEnabled;
        UndoRecordingEnabled = false;
        for (std::int32_t i = step.Size(); i-- > 0;) {
            const std::wstring action = step.ActionAt(i);
            design->ApplyUndoEntry(step.CopyAt(i), action == AtomicUndo::kRemoved, action == AtomicUndo::kAdded);
            if (action == AtomicUndo::kAdded) {
                step.SetAction(i, AtomicUndo::kRemoved);
            } else if (action == AtomicUndo::kRemoved) {
                step.SetAction(i, AtomicUndo::kAdded);
            }
        }
        UndoRecordingEnabled = recording;
    }

    OntwerpData* design = nullptr;
};

class DesignPageTest : public ModelTest {
protected:
    DesignPageTest() {
        designView.design = &design;
        design.Load(L"Woning", L"Kast", Layout(L"4", L"12", L"20"));
        design.SetPageIndex(0);
    }

    static CabinetLayout Layout(const std::wstring& rows, const std::wstring& modules, const std::wstring& label) {
        CabinetLayout layout{rows, modules, label};
        layout.ComputePitches();
        return layout;
    }

    // A free module of the design at a position, on page 0; nothing recorded.
    static CQuorvantelixDraw FreeModule(const std::wstring& type, std::int32_t id, std::int32_t row,
                                        std::int32_t column, std::int32_t width,
                                        const std::wstring& designName = L"Kast") {
        CQuorvantelixDraw m;
        m.SetKindId(CQuorvantelixDraw::kKindDesignModule, false, false);
        m.SetId(id, false);
        m.SetTypeName(type, false);
        m.SetDesignName(designName, false);
        m.SetDesignRow(row, false);
        m.SetDesignColumn(column, false);
        m.SetDesignWidth(width, false);
        m.SetPageIndex(0);
        return m;
    }

    std::vector<Notice> Notices() const { return project.notices.notices; }

    OpenProjectFixture project;
    OntwerpData design;
    DesignPageView designView;
    platform::ScopedReceiver<platform::ViewMessages> designReceiver{&designView};
};
