#pragma once

// What happened to elements since the drawing view last looked: the events
// that can change what its look-ups by id and its connection chains answer.
// The view reads them (TakeElementNotes) when it brings its indexes and the
// chains up to date after an edit, so that it touches only what changed; a
// journal that lost notes tells it so, and the view then makes everything
// anew. Every element notes its own end and its changes of id, kind,
// switched-by text, type name and input type; the owner of a page list notes
// the elements it takes in and a list it puts in another order. Notes of
// elements in no list (undo copies, scratch elements) are read and passed
// over. Main thread only, as the pages are.

#include <cstdint>
#include <vector>

class CQuorvantelixDraw;

enum class ElementEvent : std::uint8_t {
    // A page list took the element in (noted by the list's owner, after the
    // element stands in the list).
    Entered,
    // The element ended its life: it may have left a list.
    Destroyed,
    // Its id or kind changed, or it took another element's values.
    Changed,
    // Its switched-by text, type name or home-automation input type changed.
    Linked,
    // A page list, or a list of pages, was put in another order.
    Reordered,
};

// Where a page list that takes an element in belongs.
enum class ElementHome : std::uint8_t { None, SituationPlan, Box, HomeAutomation };

struct ElementNote {
    ElementEvent event = ElementEvent::Changed;
    ElementHome home = ElementHome::None;
    const CQuorvantelixDraw* element = nullptr;
};

void NoteElement(ElementEvent event, const CQuorvantelixDraw* element, ElementHome home = ElementHome::None);
// Moves the notes since the last take into `notes` (emptied first), in the
// order they came; false when some were lost because too many came.
bool TakeElementNotes(std::vector<ElementNote>& notes);
// The notes waiting, for a look that takes none.
const std::vector<ElementNote>& PendingElementNotes();

// While one stands, nothing is noted and the journal says it lost notes, so
// that its reader makes everything anew: for work after which the view does
// so anyway (letting a whole project go, reading every page of one), where
// tens of thousands of notes would be kept only to be passed over.
class ElementNotesPause {
public:
    ElementNotesPause();
    ~ElementNotesPause();
    ElementNotesPause(const ElementNotesPause&) = delete;
    ElementNotesPause& operator=(const ElementNotesPause&) = delete;
};
