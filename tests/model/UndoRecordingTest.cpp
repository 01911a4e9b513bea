/*
 * Checks that undo recording ends in the right state after a stretch of code that turned it off,
 * whether the stretch ends normally or through an exception. Two scoped objects are exercised:
 * UndoRecordingSuspension, seen through the flag UndoRecordingSuspended, and UndoRecordingSwitch,
 * seen through UndoRecordingEnabled. Both act when they leave scope, so the tests place them in
 * blocks and read the flags afterwards. The fixture's view gathers the ids of recorded elements in
 * its snapshots, which shows whether a change was really recorded.
 */
#include "view/UndoRecording.h"

#include "model/Accessory.h"
#include "model/Alarm.h"
#include "model/CProtectObject.h"
#include "model/ExternalElement.h"
#include "model/LightPoint.h"
#include "model/Machine.h"
#include "model/ModelFixture.h"
#include "model/Omvormer.h"
#include "model/Plug.h"
#include "model/SELVElement.h"
#include "model/SolarPanel.h"
#include "model/Switch.h"
#include "model/Telecom.h"
#include "pages/Obstruction.h"
#include "pages/Wall.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

class UndoRecordingTest : public ModelTest {};

// A field whose assignment fails, standing for anything a copy may throw on.
struct RefusedField {
    // Has to be spelled out, because declaring the copy constructor suppresses the implicit
    // default constructor that RefusingElement needs.
    RefusedField() = default;
    RefusedField(const RefusedField&) = default;
    RefusedField& operator=(const RefusedField&) { throw std::runtime_error("refused"); }
};

// An element whose copy runs as every family's does, through setters under a
// suspension, and fails halfway.
class RefusingElement : public CQuorvantelixDraw {
public:
    void CopyFrom(const RefusingElement& source) {
        // Must be a named local: it lives until the function is left, so unwinding from the throw
        // below also ends the suspension.
        const UndoRecordingSuspension suspension;
        // Runs before the failing assignment, so the exception arrives when the target is already
        // partly changed.
        SetTypeName(source.GetTypeName(), false);
        RecordedAssign(*this, field_, source.field_);
    }

private:
    RefusedField field_;
};

TEST_F(UndoRecordingTest, AnExceptionInsideASuspendedCopyLeavesRecordingOn) {
    RefusingElement source;
    RefusingElement target;
    // The id is what the view reports for a recorded change. The list is not cleared in this test,
    // so the final comparison with exactly {5} also shows that neither this setup nor the failed
    // copy recorded anything.
    target.SetId(5, false);
    target.SetPageIndex(0);
    EXPECT_THROW(target.CopyFrom(source), std::runtime_error);
    EXPECT_FALSE(UndoRecordingSuspended);
    EXPECT_TRUE(IsUndoRecordingActive());
    target.SetTypeName(L"changed by the user", false);
    EXPECT_EQ(view.snapshots, std::vector<std::int32_t>{5}) << "the next change is recorded again";
}

// Every family's copy, run inside a stretch the caller suspended (a deletion
// keeping an unplaced copy, a page adding an element): the stretch stays
// suspended after the copy, and a change made in it records nothing.
TEST_F(UndoRecordingTest, ACopyInsideASuspendedStretchLeavesItSuspended) {
    // Each entry builds its own objects inside the lambda, so construction as well as copying
    // happens within the suspended stretch.
    const struct {
        const char* family;
        std::function<void()> copy;
    } cases[] = {
        {"accessory",
         [] {
             Accessory a, b;
             a.CopyFrom(b);
         }},
        {"alarm",
         [] {
             Alarm a, b;
             a.CopyFrom(b);
         }},
        {"socket outlet",
         [] {
             Plug a, b;
             a.CopyFrom(b);
         }},
        {"switch",
         [] {
             Switch a, b;
             a.CopyFrom(b);
         }},
        {"light point",
         [] {
             LightPoint a, b;
             a.CopyFrom(b);
         }},
        {"appliance",
         [] {
             Machine a, b;
             a.CopyFrom(b);
         }},
        {"telecom outlet",
         [] {
             Telecom a, b;
             a.CopyFrom(b);
         }},
        {"solar panel",
         [] {
             SolarPanel a, b;
             a.CopyFrom(b);
         }},
        {"inverter",
         [] {
             Omvormer a, b;
             a.CopyFrom(b);
         }},
        {"home-automation module",
         [] {
             // Families without a CopyFrom call here are copied by assignment, and the drawn
             // element at the end by its copy constructor.
             SELVElement a, b;
             a = b;
         }},
        {"protection device",
         [] {
             CProtectObject a, b;
             a = b;
         }},
        {"external component",
         [] {
             ExternalElement a, b;
             a = b;
         }},
        {"wall",
         [] {
             Wall a, b;
             a.CopyFrom(b);
         }},
        {"obstruction",
         [] {
             Obstruction a, b;
             a.CopyFrom(b);
         }},
        {"drawn element",
         [] {
             const CQuorvantelixDraw b;
             const CQuorvantelixDraw a(b);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.family);
        ProbeElement placed;
        placed.SetId(9, false);
        placed.SetPageIndex(0);
        // Drops whatever the setup may have recorded, so that an empty list after the block speaks
        // for the stretch alone.
        view.snapshots.clear();
        {
            // The outer suspension. A copy that simply cleared the flag at its end, instead of
            // putting back the value it found, would fail the check right after the copy.
            const UndoRecordingSuspension suspension;
            c.copy();
            EXPECT_TRUE(UndoRecordingSuspended);
            placed.SetTypeName(L"changed in the stretch", false);
        }
        EXPECT_TRUE(view.snapshots.empty());
        EXPECT_FALSE(UndoRecordingSuspended) << "the stretch's end clears it";
    }
}

// The view's switch comes back however the stretch ends; a page operation
// that always ends with recording on names that value for its exit.
TEST_F(UndoRecordingTest, TheViewSwitchIsPutBackWhenAStretchThrows) {
    const struct {
        const char* name;
        bool before;
        std::optional<bool> onExit;
        bool after;
    } cases[] = {
        {"on before, on again", true, std::nullopt, true},
        {"off before, off again", false, std::nullopt, false},
        {"an exit value of on wins over off before", false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UndoRecordingEnabled = c.before;
        try {
            // The optional lets two constructor forms share one scope. It belongs to the try
            // block, so it is destroyed before the handler is entered. In the third row the switch
            // starts off, emplace(false, true) keeps it off, and the throw then leaves it on.
            std::optional<UndoRecordingSwitch> off;
            if (c.onExit) {
                off.emplace(false, *c.onExit);
            } else {
                off.emplace(false);
            }
            EXPECT_FALSE(UndoRecordingEnabled);
            throw std::runtime_error("stopped");
        } catch (const std::runtime_error&) {
        }
        // Read outside the try statement, when the switch object is gone and has set its exit
        // value.
        EXPECT_EQ(UndoRecordingEnabled, c.after);
    }
}

} // namespace
