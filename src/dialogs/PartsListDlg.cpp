/*
 * Splits the list text into rows and feeds those same rows to the screen, the CSV file and the
 * printer. FillList is the one place that fills rows_: it runs from OnInitDialog on the text given
 * to SetPartsList, and again from OnIncludeStrayElements on a text newly built by the main view.
 * Because it empties partsList_ while reading, the text has to be set again before a further fill,
 * or just the titles row is left. OnExportCsv and OnPrint take rows_ as it stands, so their output
 * matches the list last filled.
 */
#include "dialogs/PartsListDlg.h"

#include "common/DialogTexts.h"
#include "common/FileSelectManager.h"
#include "common/LanguageStrings.h"
#include "common/MainWindow.h"
#include "platform/Process.h"
#include "platform/TextFile.h"
#include "platform/WindowMessages.h"
#include "project/AdminData.h"
#include "project/UserNotices.h"

namespace {

constexpr const wchar_t* kContext = L"PartsListDlg";
constexpr const wchar_t* kMessageCaption = L"Quorvantelix";
// Notice numbers for ShowNotice: OnExportCsv picks 2 when the file could not be opened and 4 for
// another failure; 11 follows a printed job.
constexpr std::int32_t kFileOpenMessage = 2;
constexpr std::int32_t kFileWriteMessage = 4;
constexpr std::int32_t kDoneMessage = 11;

constexpr DialogTexts kCaptionText = {L"Stuklijst", L"Nomenclature", L"Bill of Materials"};
constexpr DialogTexts kExportText = {L"Exporteer Naar Excel (.csv)", L"Exporter vers Excel (.csv)",
                                     L"Export To Excel (.csv)"};
constexpr DialogTexts kPrintText = {L"Print", L"Imprimer", L"Print"};
constexpr DialogTexts kDoneText = {L"Gedaan", L"Fini", L"Done"};
constexpr DialogTexts kIncludeStrayText = {L"Inclusief Losse Elementen ", L"Inclure Éléments Lâches",
                                           L"Include Stray Elements"};
// Each suffix starts with a space because JobName appends it directly: project "Villa" gives
// "Villa Stuklijst" in Dutch.
constexpr DialogTexts kJobNameSuffix = {L" Stuklijst", L" Nomenclature", L" Bill of Materials"};

// One entry of the list text: "BLANK" gives an empty row; otherwise the name
// runs to the first "_" and the count follows the last one. An entry is read
// on its own, so one without "_" cannot take text from the entries after it.
PartsListRow ParseEntry(const std::wstring& entry) {
    if (entry == L"BLANK") {
        return {};
    }
    PartsListRow row;
    // For "Lamp_LED_10W_4" the name is "Lamp" and the rest "LED_10W_4"; the last "_" in the rest
    // then gives count "4" and specifications "LED 10W".
    const std::size_t nameEnd = entry.find(L'_');
    // Without a "_" the position is npos, and substr takes the whole entry as the name.
    row.component = entry.substr(0, nameEnd);
    if (nameEnd == std::wstring::npos) {
        return row;
    }
    const std::wstring rest = entry.substr(nameEnd + 1);
    const std::size_t countStart = rest.rfind(L'_');
    // A single "_" means there are no specifications: "Lamp_4" leaves "4", which is the count.
    if (countStart == std::wstring::npos) {
        row.count = rest;
        return row;
    }
    row.count = rest.substr(countStart + 1);
    row.specifications = rest.substr(0, countStart);
    for (auto& c : row.specifications) {
        if (c == L'_') {
            c = L' ';
        }
    }
    return row;
}

} // namespace

PartsListDlg::PartsListDlg() = default;

PartsListDlg::~PartsListDlg() = default;

void PartsListDlg::SetPartsList(const std::wstring& partsList) {
    partsList_ = partsList;
}

platform::DialogResult PartsListDlg::DoModal() {
    return platform::Ui().ShowDialog(*this);
}

void PartsListDlg::OnInitDialog() {
    const std::int32_t column = DialogTextColumn();
    texts_[kCaption] = kCaptionText.In(column);
    texts_[kExportButton] = kExportText.In(column);
    texts_[kPrintButton] = kPrintText.In(column);
    texts_[kDoneButton] = kDoneText.In(column);
    texts_[kIncludeStrayCheck] = kIncludeStrayText.In(column);
    FillList();
}

void PartsListDlg::FillList() {
    rows_.clear();
    rows_.push_back(PartsListPrintout::Titles(DialogTextColumn()));
    // The builder ends every entry with ";"; a last entry without one still counts.
    while (!partsList_.empty()) {
        const std::size_t end = partsList_.find(L';');
        rows_.push_back(ParseEntry(partsList_.substr(0, end)));
        // npos must be passed on unchanged: npos + 1 wraps to 0, so nothing would be erased and
        // the loop would not end. For "Lamp_4;BLANK" the first pass erases 7 characters and the
        // second, finding no ";", erases the rest.
        partsList_.erase(0, end == std::wstring::npos ? end : end + 1);
    }
}

void PartsListDlg::OnIncludeStrayElements(bool include) {
    includeStray_ = include;
    // Cleared first, so that without a main view the list falls back to the titles row instead of
    // keeping rows that no longer match the check box.
    partsList_.clear();
    if (auto* view = platform::View()) {
        view->OnBuildPartsListText(include ? 1 : 0, partsList_);
    }
    FillList();
}

platform::Path PartsListDlg::ExportPath(const platform::Path& folder, const std::wstring& projectName) {
    return folder / platform::ToPath(projectName + L"_ExportComp.csv");
}

// A row of "Lamp", "4" and "LED 10W" becomes "Lamp;4;LED 10W", and an empty row becomes ";;", so
// each line keeps its three columns.
std::wstring PartsListDlg::CsvText(const std::vector<PartsListRow>& rows) {
    std::wstring text;
    for (const auto& row : rows) {
        text += row.component;
        text += L';';
        text += row.count;
        text += L';';
        text += row.specifications;
        text += L'\n';
    }
    return text;
}

void PartsListDlg::OnExportCsv() {
    // Goes in as the title of the choice and comes back as the chosen folder.
    std::wstring folder = LoadLanguageString(kExportFolderTitle);
    if (!FileSelectManager().SelectPath(folder, FileSelectManager::kFolder)) {
        return;
    }
    const platform::Path file = ExportPath(platform::ToPath(folder), GetCurrentProjectName());
    platform::AtomicTextWriter writer(file);
    writer.Write(CsvText(rows_));
    platform::FileError error = platform::FileError::None;
    // Success is judged here, and the file is opened only after it.
    if (!writer.Commit(&error)) {
        ShowNotice(kContext, error == platform::FileError::Open ? kFileOpenMessage : kFileWriteMessage, true, L"");
        return;
    }
    OpenExportedFile(file);
}

void PartsListDlg::OpenExportedFile(const platform::Path& file) {
    // What the desktop makes of the file is its own business.
    platform::OpenWithDesktop(file);
}

std::wstring PartsListDlg::JobName(const std::wstring& projectName) {
    return projectName + kJobNameSuffix.In(CurrentLanguageColumn());
}

void PartsListDlg::OnPrint(DocumentPrinter& printer) {
    const std::wstring project = GetCurrentProjectName();
    // A project without administrative data prints an empty header.
    AdminDataRecord header;
    AdminData().Read(header, project);
    // rows_ already begins with the titles, which come out on the first page as an ordinary row;
    // the language column passed here serves the pages after it.
    PartsListPrintout document(header, rows_, CurrentLanguageColumn(), JobName(project));
    const DocumentPrinter::Result result = printer.Print(document);
    switch (result.outcome) {
    case DocumentPrinter::Outcome::Printed:
        ShowNotice(L"", kDoneMessage, false, L"");
        break;
    case DocumentPrinter::Outcome::Failed:
        platform::Ui().ShowMessageBox(kMessageCaption, result.error, platform::MessageIcon::Error);
        break;
    case DocumentPrinter::Outcome::Cancelled:
        break;
    }
}

std::wstring PartsListDlg::Text(Control control) const {
    // find, unlike operator[], adds no entry, so a control without a text, such as the list, gives
    // an empty string.
    auto it = texts_.find(control);
    return it == texts_.end() ? std::wstring() : it->second;
}
