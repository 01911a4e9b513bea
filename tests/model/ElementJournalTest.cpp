// The element journal while notes are paused: what it says to its reader
// before, during and after a pause, so that the reader never takes a journal
// with gaps for a whole one.
#include "model/ElementJournal.h"

#include "model/Plug.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Leaves the journal empty and whole, as after a reader's take.
void Settle() {
    std::vector<ElementNote> notes;
    TakeElementNotes(notes);
}

} // namespace

TEST(ElementJournalTest, PauseLeavesNothingNotedAndTheReaderToldNotesWereLost) {
    // Outlives the test's notes: its own end is noted after the last take.
    static const Plug element;
    struct Case {
        const char* name;
        bool noteBefore;
        bool takeDuring;
        bool nested;
    };
    const Case cases[] = {
        {"a plain pause", false, false, false},
        {"notes before the pause are dropped", true, false, false},
        {"a take during the pause does not make the journal whole", false, true, false},
        {"a pause within a pause", true, false, true},
    };
    for (const Case& c : cases) {
        Settle();
        if (c.noteBefore) {
            NoteElement(ElementEvent::Changed, &element);
        }
        std::vector<ElementNote> notes;
        {
            const ElementNotesPause pause;
            NoteElement(ElementEvent::Destroyed, &element);
            if (c.nested) {
                const ElementNotesPause inner;
                NoteElement(ElementEvent::Changed, &element);
            }
            // Still paused after an inner pause ends.
            NoteElement(ElementEvent::Linked, &element);
            EXPECT_TRUE(PendingElementNotes().empty()) << c.name;
            if (c.takeDuring) {
                EXPECT_FALSE(TakeElementNotes(notes)) << c.name;
                EXPECT_TRUE(notes.empty()) << c.name;
                NoteElement(ElementEvent::Changed, &element);
                // A second take within the same pause has missed that change too.
                EXPECT_FALSE(TakeElementNotes(notes)) << c.name;
                NoteElement(ElementEvent::Changed, &element);
            }
        }
        EXPECT_FALSE(TakeElementNotes(notes)) << c.name;
        EXPECT_TRUE(notes.empty()) << c.name;

        // Noting again once the pause is over, and whole after the take.
        NoteElement(ElementEvent::Linked, &element);
        EXPECT_TRUE(TakeElementNotes(notes)) << c.name;
        ASSERT_EQ(notes.size(), 1u) << c.name;
        EXPECT_EQ(notes[0].event, ElementEvent::Linked) << c.name;
        EXPECT_EQ(notes[0].element, &element) << c.name;
    }
    Settle();
}
