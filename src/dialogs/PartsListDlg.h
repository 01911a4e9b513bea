#pragma once

// The parts list (bill of materials) of the project: one row per kind of
// component with its count and specifications, groups parted by empty rows,
// below a row of column titles. The user may count in the elements connected
// to no circuit, export the list as a CSV file that then opens in the
// desktop's program for it, and print it. The main window's parts-list
// command makes the dialog on its stack, hands it the list (SetPartsList) and
// runs it; it ends with "Gedaan".
//
// The list text is a sequence of entries, each followed by ";": "BLANK" for an
// empty row, or the component's name (without "_"), "_", its specification
// fields separated by "_", "_" and the count.
//
// The CSV file "<project>_ExportComp.csv" goes into a folder the user picks:
// one line "component;count;specifications" per row, the titles and the empty
// rows included, nothing quoted, in Windows-1252 with CRLF, written
// atomically, so a failed export leaves an earlier file as it was.
//
// This class holds the behaviour and the state of the controls; the skin lays
// out the controls, forwards every event and shows the state.

#include "dialogs/DocumentPrinter.h"
#include "dialogs/PartsListPrintout.h"
#include "platform/FileSystem.h"
#include "platform/UiServices.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class PartsListDlg : public platform::DialogForm {
public:
    // The controls, by their resource ids.
    enum Control : std::int32_t {
        kCaption = 0,
        kList = 1257,
        kExportButton = 1258,
        kDoneButton = 1259,
        kPrintButton = 1260,
        kIncludeStrayCheck = 1512,
    };
    // The widths of the list's first two columns; the third takes the rest.
    static constexpr std::int32_t kComponentColumnWidth = 293;
    static constexpr std::int32_t kCountColumnWidth = 79;
    // The title of the export folder's choice.
    static constexpr std::int32_t kExportFolderTitle = 4964;

    PartsListDlg();
    ~PartsListDlg() override;
    std::string FormName() const override { return "PartsListDlg"; }

    // The list text to show (copied). Called before DoModal.
    void SetPartsList(const std::wstring& partsList);
    // Runs the dialog; it ends with "Gedaan" (Ok) or Escape.
    platform::DialogResult DoModal();

    // --- events, as the skin forwards them ---
    // The texts by language, then the list.
    void OnInitDialog();
    // Turns the list text into rows: the titles, then one row per entry. The
    // text is used up.
    void FillList();
    // The check box changed: the list is built again from the project, with
    // the elements on no circuit when `include` is set.
    void OnIncludeStrayElements(bool include);
    // Asks for a folder, writes the CSV file there and opens it.
    void OnExportCsv();
    // Prints the list through the printer; "Gedaan!" follows only a job that
    // was handed over whole, a failed job shows the printer's error, and a
    // cancelled one shows nothing.
    void OnPrint(DocumentPrinter& printer);

    // --- what the controls show ---
    const std::vector<PartsListRow>& Rows() const { return rows_; }
    const std::wstring& PartsListText() const { return partsList_; }
    std::wstring Text(Control control) const;
    bool IsIncludeStrayChecked() const { return includeStray_; }

    // The export file in a folder: <folder>/<project>_ExportComp.csv.
    static platform::Path ExportPath(const platform::Path& folder, const std::wstring& projectName);
    // The CSV text of the rows, each line ended by "\n" (written as CRLF).
    static std::wstring CsvText(const std::vector<PartsListRow>& rows);
    // The print job's name: the project and " Stuklijst", " Nomenclature" or
    // " Bill of Materials".
    static std::wstring JobName(const std::wstring& projectName);

protected:
    // Opens the written file in the desktop's program for it; tests replace it
    // so that no program starts.
    virtual void OpenExportedFile(const platform::Path& file);

private:
    std::wstring partsList_;
    std::vector<PartsListRow> rows_;
    bool includeStray_ = false;
    std::map<std::int32_t, std::wstring> texts_;
};
