#include "model/ElementJournal.h"

namespace {

// Past this many notes the journal stops noting and says it lost some: the
// reader then makes everything anew, which costs less than reading them.
constexpr std::size_t kMaxNotes = std::size_t{1} << 16;

struct Journal {
    std::vector<ElementNote> notes;
    bool lost = false;
};

// Never destroyed: an element that outlives every other static still notes its end.
Journal& TheJournal() {
    static Journal* const journal = new Journal;
    return *journal;
}

} // namespace

void NoteElement(ElementEvent event, const CQuorvantelixDraw* element, ElementHome home) {
    Journal& journal = TheJournal();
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
    const bool complete = !journal.lost;
    journal.lost = false;
    return complete;
}

const std::vector<ElementNote>& PendingElementNotes() {
    return TheJournal().notes;
}
