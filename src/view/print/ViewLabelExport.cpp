// The labels of a cabinet design and the circuit list of a design or a box,
// sent to the printer or written as a CSV file (Windows-1252, CRLF) for a
// spreadsheet.

#include "common/CurrentPageIndices.h"
#include "common/DeferredText.h"
#include "common/FileSelectManager.h"
#include "common/LanguageStrings.h"
#include "common/MainWindow.h"
#include "common/MessageCatalogue.h"
#include "dialogs/SelectNewType.h"
#include "model/SELVElement.h"
#include "model/UndoManager.h"
#include "platform/Process.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "project/ComponentNames.h"
#include "view/view/CQuorvantelixView.h"

#include <algorithm>
#include <iterator>

namespace {

// Sends the labels of a design, or the collected circuit list, to the printer or to a CSV file.
// Both exports first ask for the destination: the first choice runs the common print command with
// a flag raised around it, the other asks for a folder, builds the lines, writes them and opens
// the file. Labels are read slot by slot from the design, but the circuit list comes from
// CircuitListItems, which must have been filled beforehand. ClearCircuitListTexts sets the
// descriptions that the list export later reads.
constexpr wchar_t kViewContext[] = L"CQuorvantelixView";
constexpr std::int32_t kOpenError = 2;
constexpr std::int32_t kWriteError = 4;
constexpr std::int32_t kExportFolderTitle = 4964;
constexpr std::int32_t kTableWord = 4883;
constexpr std::int32_t kSurgeProtectorKind = 706;
// Marks a circuit whose description is to be built from what it feeds. It differs from an empty
// text, which is exported as empty.
constexpr wchar_t kNoDescription[] = L"QuorvantelixNone";

template <typename T> T* At(std::list<T>& pages, std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= pages.size()) {
        return nullptr;
    }
    return &*std::next(pages.begin(), index);
}

// The folder the user picks for a CSV file; empty when cancelled.
std::wstring ChooseExportFolder() {
    // One string serves both ways: it brings the title to the dialog and holds the chosen folder
    // afterwards.
    std::wstring folder = LoadLanguageString(kExportFolderTitle);
    if (!FileSelectManager().SelectPath(folder, FileSelectManager::kFolder)) {
        return {};
    }
    return folder;
}

// Writes the lines to the file at once; a failure shows the write message and
// leaves no partial file. True when written.
bool WriteCsv(const platform::Path& file, const std::vector<std::wstring>& lines) {
    // The folder can have disappeared since it was picked, so it is tested before a writer is made
    // and gets its own message.
    if (!platform::IsFolder(file.parent_path())) {
        ShowMessage(kViewContext, kOpenError, true, L"");
        return false;
    }
    platform::AtomicTextWriter writer(file);
    for (const std::wstring& line : lines) {
        writer.WriteLine(line);
    }
    if (!writer.Commit()) {
        ShowMessage(kViewContext, kWriteError, true, L"");
        return false;
    }
    return true;
}

// A set opener replaces the desktop's own way of opening the file.
void OpenCsv(const std::function<void(const platform::Path&)>& opener, const platform::Path& file) {
    if (opener) {
        opener(file);
    } else {
        platform::OpenWithDesktop(file);
    }
}

} // namespace

// Finds what occupies a slot by the design's name, not its index. Boxes are searched before SELV
// pages, and the first match wins.
CQuorvantelixDraw* CQuorvantelixView::FindDesignElementAt(std::int32_t row, std::int32_t position,
                                                          std::int32_t designIndex) {
    OntwerpData* design = At(OntwerpPages, designIndex);
    if (!design) {
        return nullptr;
    }
    const std::wstring name = design->GetName();
    for (BoxData& box : BoxPages) {
        if (CSituatieschemaObject* found = box.FindComponentAtDesignPosition(name, row, position)) {
            return found;
        }
    }
    for (SELVData& page : SELVPages) {
        if (CQuorvantelixDraw* found = page.FindElementAtDesignSlot(name, row, position)) {
            return found;
        }
    }
    return nullptr;
}

void CQuorvantelixView::ExportLabels() {
    FinishDrawingTool(false);
    ClearDeferredTexts();
    ToolCode = -100;
    const std::int32_t choice = ChooseNewType(L"print1");
    if (choice == SelectNewType::kFirst) {
        // The flag tells the print command what to print, so it is raised just before the call and
        // lowered straight after it.
        PrintingLabels = true;
        RunPrintCommand();
        PrintingLabels = false;
    } else if (choice != SelectNewType::kCancelled) {
        const std::wstring folder = ChooseExportFolder();
        OntwerpData* design = At(OntwerpPages, CurrentPageIndices[kCurrentOntwerp]);
        // A cancelled folder choice or a missing design writes nothing, but still reaches the
        // repaint at the end.
        if (!folder.empty() && design) {
            const platform::Path file =
                platform::ToPath(folder) / platform::ToPath(GetCurrentProjectName() + L"_LabelExport.csv");
            std::vector<std::wstring> lines;
            const std::int32_t designIndex = CurrentPageIndices[kCurrentOntwerp];
            for (std::int32_t row = 0; row < design->Layout().Rows(); ++row) {
                // The loop head has no step: the body moves on by 1 for an empty slot and by the
                // element's width otherwise, so a wide element gives one line. Empty slots give
                // none.
                for (std::int32_t position = 0; position < design->Layout().ModulesPerRow();) {
                    CQuorvantelixDraw* element = FindDesignElementAt(row, position, designIndex);
                    if (!element) {
                        ++position;
                        continue;
                    }
                    auto* symbol = dynamic_cast<CSituatieschemaObject*>(element);
                    std::wstring line;
                    if (symbol && (element->IsProtectionKind() || element->IsExternalElementKind())) {
                        // This kind gets its label alone, without the circuit reference and
                        // separator that the others in this branch start with.
                        if (element->GetKindId() != kSurgeProtectorKind) {
                            line = FormatComponentReference(symbol->GetCircuitName()) + L";";
                        }
                        line += symbol->GetLabel();
                    } else if (auto* module = dynamic_cast<SELVElement*>(element);
                               module && element->IsSELVModuleKind()) {
                        line = module->GetCircuitName() + L";";
                        // The parts label comes from the page that holds the module, so that page
                        // is looked up by id. If none has it, the second column stays empty.
                        for (SELVData& page : SELVPages) {
                            if (page.FindModuleById(module->GetId()) >= 0) {
                                line += page.GetPartsLabel(*module);
                                break;
                            }
                        }
                    } else if (symbol && element->IsSwitchKind()) {
                        const std::wstring& label = symbol->GetLabel();
                        // Splits the label after three characters into two columns: "abcde"
                        // becomes "abc;de" and "ab" becomes "ab;". The size test is needed because
                        // substr(3) throws on a label shorter than three characters.
                        line = label.substr(0, std::min<std::size_t>(3, label.size())) + L";" +
                               (label.size() > 3 ? label.substr(3) : std::wstring());
                    } else {
                        line = element->GetTypeName();
                    }
                    lines.push_back(line);
                    // A width of 0 or less still moves on.
                    position += std::max<std::int32_t>(1, element->GetDesignWidth());
                }
            }
            if (WriteCsv(file, lines)) {
                OpenCsv(OpenExportedFile, file);
            }
        }
    }
    DrawMode = 3;
    RepaintNow();
}

// Exports the collected list or prints it. csvPath is changed only on the CSV route, once a folder
// is chosen and before the file is written; after a cancel or a print it is as the caller passed
// it.
void CQuorvantelixView::ExportCircuitList(const std::wstring& listName, std::wstring& csvPath) {
    const std::int32_t choice = ChooseNewType(L"print2");
    if (choice == SelectNewType::kCancelled) {
        return;
    }
    if (choice == SelectNewType::kFirst) {
        ClearDeferredTexts();
        PrintingCircuitList = true;
        RunPrintCommand();
        PrintingCircuitList = false;
        return;
    }
    const std::wstring folder = ChooseExportFolder();
    if (folder.empty()) {
        return;
    }
    csvPath = platform::FromPath(platform::ToPath(folder) /
                                 platform::ToPath(GetCurrentProjectName() + L"_" + listName + L"_" +
                                                  LoadLanguageString(kTableWord) + L"Export.csv"));
    // The table entries count the table pages first, then one list per design, then one per box.
    const std::int32_t entry = CurrentPageIndices[kCurrentTable] - static_cast<std::int32_t>(TablePages.size());
    // In a design's list the first column is the formatted circuit reference, in a box's list the
    // device's short name.
    const bool designList = entry >= 0 && entry < static_cast<std::int32_t>(OntwerpPages.size());
    std::vector<std::wstring> lines;
    lines.reserve(CircuitListItems.size());
    for (CProtectObject* item : CircuitListItems) {
        std::wstring line = designList ? FormatComponentReference(item->GetCircuitName()) : item->GetShortName(true);
        item->AppendLabel(line, true);
        std::wstring description = item->GetCircuitDescription();
        // The marker must not end up in the file. The circuit name is put in its place as the
        // starting value for the text of connected elements.
        if (description == kNoDescription) {
            description = item->GetCircuitName();
            OnBuildConnectedElementsText(description);
        }
        line += description;
        lines.push_back(std::move(line));
    }
    const platform::Path file = platform::ToPath(csvPath);
    if (WriteCsv(file, lines)) {
        OpenCsv(OpenExportedFile, file);
    }
}

// With true each description becomes empty and stays so in the export; with false each gets the
// marker, so the export builds the text itself again. One commit after the loop covers all the
// items.
void CQuorvantelixView::ClearCircuitListTexts(bool clear) {
    for (CProtectObject* item : CircuitListItems) {
        item->SetCircuitDescription(clear ? std::wstring() : std::wstring(kNoDescription));
    }
    UndoManager::Instance()->Commit(true);
    DrawMode = -3;
    RepaintNow();
}
