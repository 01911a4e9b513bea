#include "model/ElementJournal.h"

namespace {

// Past this many notes the journal stops noting and says it lost some: the
// reader then makes everything anew, which costs less than reading them.
constexpr std::size_t kMaxNotes = std::size_t{1} << 16;

struct Journal {
    std::vector<ElementNote> notes;
    bool lost = false;
    // How many pauses stand.
    std::int32_t paused = 0;
};

// Never destroyed: an element that outlives every other static still notes its end.
Journal& TheJournal() {
    static Journal* const journal = new Journal;
    return *journal;
}

} // namespace

void NoteElement(ElementEvent event, const CQuorvantelixDraw* element, ElementHome home) {
    Journal& journal = TheJournal();
    if (journal.paused != 0) {
        return;
    }
    if (journal.notes.size() >= kMaxNotes) {
        journal.lost = true;
        return;
    }
    journal.notes.push_back({event, home, element});
}

bool TakeElementNotes(std::vector<ElementNote>& notes) {
    Journal& journal = TheJournal();
    notes.clear();
    notes.swap(journal.notes);
    // While a pause stands, whatever ends or enters goes unnoted.
    const bool complete = !journal.lost && journal.paused == 0;
    journal.lost = false;
    return complete;
}

const std::vector<ElementNote>& PendingElementNotes() {
    return TheJournal().notes;
}

ElementNotesPause::ElementNotesPause() {
    Journal& journal = TheJournal();
    ++journal.paused;
    // What was noted before is of no use once the reader makes everything anew.
    journal.notes.clear();
    journal.lost = true;
}

ElementNotesPause::~ElementNotesPause() {
    Journal& journal = TheJournal();
    --journal.paused;
    // A take during the pause reset the flag: what came after it went unnoted.
    journal.lost = true;
}
