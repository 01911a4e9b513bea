// The records the drawn-element base writes and reads in an element line.
#include "model/CQuorvantelixDraw.h"

#include "model/ElementGeneration.h"
#include "model/ElementJournal.h"
#include "model/ElementLine.h"

// Turns an element into one line of text and back, in three layouts: a plain line with points, id
// and mirroring, a floor-plan line with points, text size, group number, id and type name, and a
// design line that carries no points. Each reader takes its fields from the front of the view in
// the order its writer appended them, so the two must change together. The readers also advance
// the element generation, note the change in the journal and send undo snapshots along the way.
void CQuorvantelixDraw::WriteLine(std::wstring& line) const {
    AppendLineNumber(line, start_.x);
    AppendLineNumber(line, start_.y);
    AppendLineNumber(line, end_.x);
    AppendLineNumber(line, end_.y);
    AppendLineNumber(line, id_);
    line += mirrored_ ? L"true;\n" : L"false;\n";
}

void CQuorvantelixDraw::ReadLine(std::wstring_view& line) {
    // Read into named values one by one, because the arguments of a call may be evaluated in any
    // order while the fields must come off the line from left to right.
    const std::int32_t x1 = TakeLineNumber(line);
    const std::int32_t y1 = TakeLineNumber(line);
    const std::int32_t x2 = TakeLineNumber(line);
    const std::int32_t y2 = TakeLineNumber(line);
    SetPoints({x1, y1}, {x2, y2}, false, false);
    AdvanceElementGeneration();
    NoteElement(ElementEvent::Changed, this);
    id_ = TakeLineId(line);
    // Set when the rest of the line begins with "true", whether ";" ends it or not.
    const bool mirrored = TakeLeadingFlag(line);
    SendUndoSnapshot();
    // A symbol may still be waiting to be made, and MakeSymbol reads mirrored_, so the notice goes
    // out while the old value stands, and only when the flag really changes.
    if (mirrored_ != mirrored) {
        BeforeSymbolInputChange();
    }
    mirrored_ = mirrored;
    // Built once, with the final points and flag.
    if (kind_ != kKindNone) {
        LoadSymbolBitmap();
    }
}

void CQuorvantelixDraw::WriteFloorplanLine(std::wstring& line) const {
    AppendLineNumber(line, start_.x);
    AppendLineNumber(line, start_.y);
    AppendLineNumber(line, end_.x);
    AppendLineNumber(line, end_.y);
    AppendLineNumber(line, textSize_);
    AppendLineNumber(line, groupNumber_);
    AppendLineNumber(line, id_);
    AppendLineText(line, typeName_);
    line += L'\n';
}

void CQuorvantelixDraw::ReadFloorplanLine(std::wstring_view& line) {
    const std::int32_t x1 = TakeLineNumber(line);
    const std::int32_t y1 = TakeLineNumber(line);
    const std::int32_t x2 = TakeLineNumber(line);
    const std::int32_t y2 = TakeLineNumber(line);
    // A text's band is built here, with the text size it has before the one read.
    SetPoints({x1, y1}, {x2, y2}, true, false);
    SetTextSize(TakeLineNumber(line));
    SetGroupNumber(TakeLineNumber(line));
    AdvanceElementGeneration();
    NoteElement(ElementEvent::Changed, this);
    id_ = TakeLineId(line);
    const std::wstring_view typeName = TakeLineField(line);
    SendUndoSnapshot();
    // The type name has a say in the hit region: MakeBand widens the band for one particular name.
    if (typeName_ != typeName) {
        BeforeSymbolInputChange();
    }
    typeName_ = typeName;
}

void CQuorvantelixDraw::WriteDesignLine(std::wstring& line) const {
    AppendLineText(line, typeName_);
    AppendLineNumber(line, id_);
    AppendLineText(line, designName_);
    // Numbers even when the texts are empty or not numeric (then 0).
    AppendLineNumber(line, GetDesignRow());
    AppendLineNumber(line, GetDesignColumn());
    AppendLineNumber(line, GetDesignWidth());
    line += L'\n';
}

// With no points in this layout, the reader calls neither SetPoints nor LoadSymbolBitmap.
void CQuorvantelixDraw::ReadDesignLine(std::wstring_view& line) {
    const std::wstring_view typeName = TakeLineField(line);
    SendUndoSnapshot();
    if (typeName_ != typeName) {
        BeforeSymbolInputChange();
    }
    typeName_ = typeName;
    AdvanceElementGeneration();
    NoteElement(ElementEvent::Changed, this);
    id_ = TakeLineId(line);
    const std::wstring_view designName = TakeLineField(line);
    SendUndoSnapshot();
    designName_ = designName;
    const std::int32_t row = TakeLineNumber(line);
    const std::int32_t column = TakeLineNumber(line);
    const std::int32_t width = TakeLineNumber(line);
    SetDesignRow(row, false);
    SetDesignColumn(column, false);
    SetDesignWidth(width, false);
}
