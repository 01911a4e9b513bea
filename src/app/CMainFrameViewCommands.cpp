// The main frame's commands that show, browse and print the project, and
// those that change a setting of the project or of the program.

#include "app/CMainFrame.h"

#include "app/CommandIds.h"
#include "app/RibbonResource.h"
#include "common/LanguageStrings.h"
#include "common/MessageCatalogue.h"
#include "common/QuestionCatalogue.h"
#include "dialogs/PartsListDlg.h"
#include "model/UndoManager.h"
#include "pages/EditBackgroundDlg.h"
#include "platform/UiServices.h"
#include "project/AdminData.h"
#include "project/ProjectData.h"
#include "settings/Config.h"
#include "settings/SelectDlg.h"

#include <algorithm>

using namespace command_ids;

namespace {

constexpr std::int32_t kGettingStartedMode = 1;
constexpr std::int32_t kNoPositionPad = 11;

// Messages and questions of "CMainFrame".
constexpr std::int32_t kSaveAllQuestion = 5;
// This number and kSaveAllQuestion go to AskQuestion; the numbers below go to ShowMessage.
constexpr std::int32_t kNumbersQuestion = 10;
constexpr std::int32_t kFormatInvalid = 18;
constexpr std::int32_t kFormatDoesNotFit = 19;
constexpr std::int32_t kScaleTooLarge = 23;
constexpr std::int32_t kScaleNotANumber = 24;

// Both limits are taken from ProjectData, so the ribbon box and the project share one range.
// OnFormat accepts the two limits themselves as well.
constexpr std::int32_t kFormatMinimum = ProjectData::kFormatMinimum;
constexpr std::int32_t kFormatMaximum = ProjectData::kFormatMaximum;
// A smaller entry is raised to this value in OnDisplayScale rather than refused.
constexpr std::int32_t kLowestDisplayScale = 50;

// A percentage box's text without its trailing '%'.
std::wstring WithoutPercent(std::wstring text) {
    // At most one '%' is taken off: "80%" gives "80", while "80%%" gives "80%", which AllDigits
    // then rejects.
    if (!text.empty() && text.back() == L'%') {
        text.pop_back();
    }
    return text;
}

// The emptiness test is needed because all_of answers true for an empty range. Signs, spaces and
// decimals fail too, so "-5" and "12.5" are not accepted as whole numbers.
bool AllDigits(const std::wstring& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; });
}

// The number a text begins with (0 without leading digits), held below a
// million so that no entry overflows.
std::int32_t LeadingNumber(const std::wstring& text) {
    // The ceiling bounds the value before each multiplication, so the largest intermediate result
    // is 10,000,009, which fits in 32 bits.
    constexpr std::int32_t kCeiling = 1000000;
    std::int32_t value = 0;
    for (wchar_t c : text) {
        if (c < L'0' || c > L'9') {
            break;
        }
        // For "1234567" the value is 123456 after six digits; the seventh would make 1234567,
        // which is held at 1000000. Further digits leave it there.
        value = std::min(kCeiling, value * 10 + (c - L'0'));
    }
    return value;
}

std::wstring Percent(std::int32_t value) {
    return std::to_wstring(value) + L"%";
}

} // namespace

// Answers whether the id belongs to this group, not whether the command had any effect: a handler
// that returns early, such as undo with an empty history, still counts as handled.
bool CMainFrame::OnPageProjectCommand(std::int32_t commandId) {
    switch (commandId) {
    case ID_NIEUWEPAGINA_GRONDPLAN:
        OnNewFloorPlanPage();
        break;
    case ID_ADDFLOORPLAN:
        OnAddFloorPlan();
        break;
    case ID_ADDKABELTRACE:
        OnAddCableRoute();
        break;
    case ID_ADDBLOK:
        OnAddBlockDiagram();
        break;
    case ID_NIEUWEPAGINA_SITUATIESCHEMA:
        OnNewSituationPlan();
        break;
    case ID_NEW_VERDEELKAST:
        OnNewBox();
        break;
    case ID_NEW_SELV:
        OnNewSelv();
        break;
    case ID_NEW_ONTWERP:
        OnNewDesign();
        break;
    case ID_EXTEFFECTS:
        OnNewTable();
        break;
    case ID_DELETEFLOORPLAN:
        OnDeleteFloorPlan();
        break;
    case ID_DELETESCHEMA:
        OnDeleteSituationPlan();
        break;
    case ID_DELETE_VERDEELKAST:
        OnDeleteBox();
        break;
    case ID_DELETE_SELV:
        OnDeleteSelv();
        break;
    case ID_DELETE_ONTWERP:
        OnDeleteDesign();
        break;
    case ID_DELETETABLE:
        OnDeleteTable();
        break;
    case ID_GETSTARTED:
        OnGetStarted();
        break;
    case ID_UNDO:
        OnUndo();
        break;
    case ID_REDO:
        OnRedo();
        break;
    case ID_PREVIOUSEENDRAAD:
        OnPreviousSheet();
        break;
    case ID_NEXTEENDRAAD:
        OnNextSheet();
        break;
    case ID_POVORIGE:
        OnPreviousRowPage();
        break;
    case ID_POVOLGENDE:
        OnNextRowPage();
        break;
    case ID_POCLEAR:
        View().ClearCircuitListTexts(true);
        break;
    case ID_PORESET:
        View().ClearCircuitListTexts(false);
        break;
    case ID_POPRINT:
        OnPrintCircuitList();
        break;
    case ID_PRINTLABELS:
        View().ExportLabels();
        break;
    case ID_NOTCONNECTED:
        View().SelectUnconnectedElements(L"");
        break;
    case ID_PARTLIST:
        OnPartsList();
        break;
    case ID_HORVERTLINES:
        OnToggleHorizontalVertical();
        break;
    case ID_SHOWPDF:
        View().ToggleBackground();
        break;
    case ID_POSITIONFLOORPLAN:
        OnTogglePositionPad();
        break;
    case ID_FORMAT:
        OnFormat();
        break;
    case ID_WEERGAVE:
        OnDisplayScale();
        break;
    case ID_KORTSLUITINAMPERE:
        OnToggleShortCircuitAmperes();
        break;
    case ID_USENUMBERS:
        OnToggleNamesWithNumbers();
        break;
    case ID_AUTOSAVE:
        Config::Instance()->ToggleAutoSave();
        break;
    case ID_UPDATEADMINDATA:
        AdminData().Edit();
        break;
    case ID_ADDINSTALLATIONDATA:
        OnEditInstallationData();
        break;
    // The false answer tells the caller that the id was not handled here. A new command needs its
    // own case above, or it ends up here.
    default:
        return false;
    }
    return true;
}

// --- showing and browsing ------------------------------------------------------

void CMainFrame::OnGetStarted() {
    EditBackgroundDlg guide;
    guide.SetFilesAndMode(L"", L"", kGettingStartedMode);
    guide.DoModal();
}

void CMainFrame::OnUndo() {
    UndoManager* history = UndoManager::Instance();
    if (history->CanUndo()) {
        history->Undo(false);
    }
}

void CMainFrame::OnRedo() {
    UndoManager* history = UndoManager::Instance();
    if (history->CanRedo()) {
        history->Redo();
    }
}

// The browsing commands keep to the valid range themselves, whatever state their buttons show.
void CMainFrame::OnPreviousSheet() {
    const std::int32_t sheet = GetCurrentPageIndex(6) - 1;
    // With three sheets the valid indices are 0 to 2, so stepping back from 0 gives -1 and is
    // refused. The count test also covers a project without sheets.
    if (sheet < 0 || sheet >= GetPageCount(6)) {
        return;
    }
    SetCurrentPageIndex(6, sheet);
    View().SelectEendraadSheet(sheet);
}

void CMainFrame::OnNextSheet() {
    // From "none current" (-1) this gives 0, so the command opens the first sheet if there is one.
    // From the last sheet it gives the page count, which is refused below.
    const std::int32_t sheet = GetCurrentPageIndex(6) + 1;
    if (sheet < 0 || sheet >= GetPageCount(6)) {
        return;
    }
    SetCurrentPageIndex(6, sheet);
    View().SelectEendraadSheet(sheet);
}

void CMainFrame::OnPreviousRowPage() {
    const std::int32_t list = GetCurrentPageIndex(7);
    // Indices below the table count are tables; circuit lists follow them, numbered table count +
    // k. With 4 tables, index 3 is refused and index 4 is the first circuit list. tableRowPage_
    // counts from 0, so there is nothing before page 0.
    if (list < GetPageCount(7) || tableRowPage_ < 1) {
        return;
    }
    // The view moves by the step and answers the list's number of row pages, which OnNextRowPage
    // uses as its limit. The frame's own counter must change by the same step, or its limits no
    // longer match the page shown.
    tableRowPages_ = View().SelectTablePage(list, -1);
    --tableRowPage_;
}

void CMainFrame::OnNextRowPage() {
    const std::int32_t list = GetCurrentPageIndex(7);
    // With 3 row pages the last one is page 2: 2 + 1 reaches the count and the step is refused.
    if (list < GetPageCount(7) || tableRowPage_ + 1 >= tableRowPages_) {
        return;
    }
    tableRowPages_ = View().SelectTablePage(list, 1);
    ++tableRowPage_;
}

// Shows the page directly when the skin already has this category active; otherwise, also without
// a skin, it goes through activating the category. Set the current page index before calling this,
// as OnPartsList does.
void CMainFrame::ShowCategory(std::int32_t category) {
    if (skin_ && skin_->ActiveCategory() == category) {
        ShowCategoryPage(category);
    } else {
        ActivateRibbonCategory(category);
    }
}

// Loose elements are offered first: OK goes on to the parts list, and any other way out either
// jumps to the chosen page or stops. Without loose elements the parts list opens at once.
void CMainFrame::OnPartsList() {
    std::wstring parts;
    std::wstring loosePages;
    View().BuildPartsList(parts, loosePages, false);
    if (!loosePages.empty()) {
        SelectDlg choice;
        choice.SetMode(L"Unconnected Parts", true, -1);
        std::wstring rest = loosePages;
        while (!rest.empty()) {
            // Splits "A;B;" into "A" and "B". Empty entries are skipped, and a last entry without
            // ';' is taken too, because substr with npos runs to the end of the text.
            const std::size_t end = rest.find(L';');
            const std::wstring entry = rest.substr(0, end);
            if (!entry.empty()) {
                choice.AddItem(entry);
            }
            // Each round removes the entry together with its separator, or everything when no
            // separator is left, so the loop always ends.
            rest.erase(0, end == std::wstring::npos ? rest.size() : end + 1);
        }
        if (platform::Ui().ShowDialog(choice) != platform::DialogResult::Ok) {
            // "Naar Elementen": the chosen page with its loose elements. A
            // dialog closed without a choice goes nowhere.
            const std::wstring entry = choice.ChosenText();
            if (entry.empty()) {
                return;
            }
            // The entry is only a name, so the menus are searched in turn: situation plans, boxes,
            // then SELV pages. The first match wins when two kinds share a name. Each failed
            // search leaves -1, no current page, as the index of that kind.
            const std::int32_t situationPlan = FindPageMenuIndex(entry, ID_PAGINAS_SITUATIESCHEMA);
            SetCurrentPageIndex(5, situationPlan);
            if (situationPlan != -1) {
                ShowCategory(ribbon_categories::kSituationPlans);
            } else {
                const std::int32_t box = FindPageMenuIndex(entry, ID_PAGINAS_BOXES);
                SetCurrentPageIndex(1, box);
                if (box != -1) {
                    ShowCategory(ribbon_categories::kBoxes);
                } else {
                    const std::int32_t selv = FindPageMenuIndex(entry, ID_PAGINAS_SELV);
                    SetCurrentPageIndex(2, selv);
                    if (selv != -1) {
                        ShowCategory(ribbon_categories::kHomeAutomation);
                    }
                }
            }
            // Runs after the page has been shown, and by name, so it is also called when none of
            // the three menus holds the entry.
            View().SelectUnconnectedElements(entry);
            return;
        }
    }
    PartsListDlg dialog;
    dialog.SetPartsList(parts);
    dialog.DoModal();
}

void CMainFrame::OnToggleHorizontalVertical() {
    View().ToggleHorizontalVerticalOnly();
    horizontalVerticalOnly_ = !horizontalVerticalOnly_;
}

void CMainFrame::OnTogglePositionPad() {
    // The skin is tested here because it is used below without a further check.
    if (!padExists_ || !skin_) {
        ShowMessage(L"CMainFrame", kNoPositionPad, false, L"");
        return;
    }
    padFlag_ = !padFlag_;
    skin_->ShowPositionPad(padFlag_);
}

// --- project settings ----------------------------------------------------------

void CMainFrame::OnFormat() {
    RibbonElement* box = ribbon_.FindInCategory(ribbon_categories::kSituationPlans, ID_FORMAT);
    if (!box) {
        return;
    }
    const std::wstring text = WithoutPercent(box->comboText);
    const std::int32_t wanted = LeadingNumber(text);
    const std::int32_t stored = ProjectData().GetFormat();
    std::int32_t shown = stored;
    // An entry whose leading number equals the stored format is no change, so "100x" with 100
    // stored gives no message and the box simply returns to 100. Text without leading digits
    // counts as 0.
    if (wanted != stored) {
        if (!AllDigits(text) || wanted < kFormatMinimum || wanted > kFormatMaximum) {
            ShowMessage(L"CMainFrame", kFormatInvalid, false, L"");
        } else if (AskQuestion(L"CMainFrame", kSaveAllQuestion, L"") == platform::Answer::Yes) {
            // An entry of 125 is passed as 1.25; dividing by 100.0 keeps the fraction that integer
            // division would drop. A false answer means the view kept the old size, so shown stays
            // at the stored format.
            if (View().ApplySymbolSize(static_cast<double>(wanted) / 100.0)) {
                shown = wanted;
            } else {
                ShowMessage(L"CMainFrame", kFormatDoesNotFit, false, text + L"%");
            }
        }
    }
    ShowPageFormat(shown);
}

void CMainFrame::OnDisplayScale() {
    RibbonElement* box = ribbon_.FindInCategory(ribbon_categories::kSingleLine, ID_WEERGAVE);
    if (!box) {
        return;
    }
    const std::wstring text = WithoutPercent(box->comboText);
    std::int32_t wanted = LeadingNumber(text);
    ProjectData project;
    const std::int32_t stored = project.GetEendraadScale();
    // The upper limit is tested on the leading number, so an entry too long for an integer is
    // still seen as too large: LeadingNumber holds it at a million.
    if (!AllDigits(text) || wanted > displayScaleMaximum_) {
        // An entry that fails both tests, such as a number above the maximum followed by letters,
        // is reported as too large.
        ShowMessage(L"CMainFrame", wanted > displayScaleMaximum_ ? kScaleTooLarge : kScaleNotANumber, false, L"");
        box->comboText = Percent(stored);
        RepaintRibbon();
        return;
    }
    // Compared before the lower limit is applied. With 50 stored, typing 30 gets past this return,
    // is raised to 50 and puts "50%" back in the box.
    if (wanted == stored) {
        return;
    }
    wanted = std::max(wanted, kLowestDisplayScale);
    project.SetEendraadScale(wanted);
    box->comboText = Percent(wanted);
    RepaintRibbon();
    // The sheet shown again makes the diagram at the new scale.
    View().SelectDiagramPage(-1, -1, GetCurrentPageIndex(6));
}

void CMainFrame::OnToggleShortCircuitAmperes() {
    ProjectData().ToggleShortCircuitCurrent();
    // The setting is stored first, so that selecting the current sheet again shows it with the new
    // setting. The view's answer is the zoom percentage, which the frame then displays.
    ShowZoomPercent(View().SelectDiagramPage(-1, -1, GetCurrentPageIndex(6)));
}

void CMainFrame::OnToggleNamesWithNumbers() {
    ProjectData project;
    // The question is asked only when the setting is about to be switched on; switching it off
    // goes through without one. Any answer but Yes leaves the project and the page unchanged.
    if (!project.GetNamesWithNumbers() && AskQuestion(L"CMainFrame", kNumbersQuestion, L"") != platform::Answer::Yes) {
        return;
    }
    project.ToggleNamesWithNumbers();
    ShowZoomPercent(View().SelectDiagramPage(GetCurrentPageIndex(1), -1, -1));
}
