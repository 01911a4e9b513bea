// Adding, deleting, moving and renaming pages. Each of these changes the set
// of pages or a name that other pages refer to; each ends with every page
// renumbered, every reference rewritten and, where it says so, the undo
// history cleared and the whole project saved.

#include "common/CurrentPageIndices.h"
#include "common/DeferredText.h"
#include "common/MainWindow.h"
#include "common/MessageCatalogue.h"
#include "model/Accessory.h"
#include "model/ElementGeneration.h"
#include "model/ElementJournal.h"
#include "model/UndoManager.h"
#include "model/UndoRecording.h"
#include "platform/FileSystem.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "project/InstallationData.h"
#include "project/ProjectPaths.h"
#include "view/view/CQuorvantelixView.h"

#include <algorithm>
#include <cwchar>
#include <filesystem>
#include <iterator>
#include <system_error>
#include <vector>

namespace {

constexpr wchar_t kViewContext[] = L"CQuorvantelixView";
constexpr std::int32_t kAccessoryTempMessage = 8;
constexpr wchar_t kBoxLetters[] = L"ABCDEFGHIJKLMNO";
constexpr std::int32_t kBoxReferenceKind = 531;
constexpr std::int32_t kSurgeProtectionKind = 706;

template <class T> T* At(std::list<T>& list, std::int32_t index) {
    if (index < 0 || index >= static_cast<std::int32_t>(list.size())) {
        return nullptr;
    }
    return &*std::next(list.begin(), index);
}

template <class T> void Renumber(std::list<T>& list) {
    std::int32_t index = 0;
    for (T& page : list) {
        page.SetPageIndex(index++);
    }
}

// The file of that name in the project's folder; nothing for a name the file
// system refuses or a project without a folder.
std::optional<platform::Path> ProjectFile(const std::wstring& project, const std::wstring& fileName) {
    const std::optional<platform::Path> folder = ProjectFolderOf(project);
    if (!folder || !platform::IsValidFileName(fileName)) {
        return std::nullopt;
    }
    return *folder / platform::ToPath(fileName);
}

bool Exists(const std::optional<platform::Path>& file) {
    std::error_code ec;
    return file && std::filesystem::symlink_status(*file, ec).type() != std::filesystem::file_type::not_found && !ec;
}

// The common frame of every add: a default page appended and loaded. A failed
// load takes the entry out again and removes the file only when the load made
// it, never a file that was there before.
template <class T, class Load>
bool AppendPage(std::list<T>& list, const std::wstring& project, const std::wstring& fileName, Load load) {
    const std::optional<platform::Path> file = ProjectFile(project, fileName);
    const bool existed = Exists(file);
    list.emplace_back();
    if (load(list.back())) {
        return true;
    }
    list.pop_back();
    if (file && !existed && Exists(file)) {
        platform::DeleteFile(*file);
    }
    return false;
}

bool IsUnplaced(const Accessory& accessory) {
    return accessory.GetStart() == platform::Point{-1, -1};
}

// Appends the unplaced accessories of one page to another's list and takes them off the first.
void MoveUnplacedAccessories(SituatieSchemaData& from, SituatieSchemaData& to) {
    auto& list = from.Accessories();
    for (auto it = list.begin(); it != list.end();) {
        if (IsUnplaced(*it)) {
            to.Accessories().push_back(*it);
            it = list.erase(it);
        } else {
            ++it;
        }
    }
}

// The box-reference accessories of the situation plans that name a box or
// SELV page by its old name take its new one.
void RelabelBoxReferences(CQuorvantelixView& view, const std::wstring& from, const std::wstring& to) {
    if (view.CountSituatieSchemaPages() == 0) {
        return;
    }
    for (SituatieSchemaData& plan : view.SituatieSchemaPages) {
        for (Accessory& accessory : plan.Accessories()) {
            if (accessory.GetKindId() == kBoxReferenceKind && accessory.GetLabel() == from) {
                accessory.SetLabel(to, false);
            }
        }
    }
}

template <class T> bool MoveWithinList(std::list<T>& list, std::int32_t target, std::int32_t source) {
    const auto size = static_cast<std::int32_t>(list.size());
    if (source == -1) {
        source = size - 1;
    }
    if (source < 0 || source >= size || target < 0 || target >= size) {
        return false;
    }
    auto node = std::next(list.begin(), source);
    auto destination = std::next(list.begin(), target >= source ? target + 1 : target);
    // A splice keeps every page where it lies in memory: borrowed pointers stay valid.
    list.splice(destination, list, node);
    // Another order: an element of a repeated id on the moved page may now come first.
    AdvanceElementGeneration();
    NoteElement(ElementEvent::Reordered, nullptr);
    return true;
}

bool ParseFloor(const std::wstring& text, std::int32_t& floor) {
    wchar_t* end = nullptr;
    const long parsed = std::wcstol(text.c_str(), &end, 10);
    if (text.empty() || end == text.c_str() || parsed < -1000 || parsed > 1000) {
        return false;
    }
    floor = static_cast<std::int32_t>(parsed);
    return true;
}

// One commit for the file moves, removals and page writes of one operation:
// after a crash the folder holds the project before it or after it.
class ProjectStage {
public:
    ProjectStage() {
        if (const std::optional<platform::Path> folder = CurrentProjectFolder()) {
            folder_ = *folder;
            stage_.emplace(*folder);
        }
    }
    // Saves every page into the stage and commits it; false, the project
    // counting as unsaved, when either fails. The folder then holds one
    // state: as it was, or, for a commit stopped after its journal, the
    // whole new one (the journal's files are complete, so it is finished).
    bool SaveAndCommit(CQuorvantelixView& view) {
        bool done = view.SaveAllPages();
        if (stage_) {
            if (done) {
                done = stage_->Commit();
            } else {
                stage_->Discard();
            }
            if (!done && platform::IsRegularFile(folder_ / platform::StagedWrites::kJournalName)) {
                platform::StagedWrites::Recover(folder_);
            }
        }
        if (!done) {
            view.ProjectSaved = false;
        }
        return done;
    }

private:
    platform::Path folder_;
    std::optional<platform::StagedWrites> stage_;
};

// After a rename whose commit failed: when the folder kept the page's file
// under its old path (and has none under the new one), the page takes its
// old path, and so its old name, back, so that its next save writes the file
// the folder holds. True when it did.
template <typename Page> bool TakeBackOldPath(Page& page, const platform::Path& oldPath) {
    if (oldPath.empty() || page.GetFilePath() == oldPath || platform::IsRegularFile(page.GetFilePath()) ||
        !platform::IsRegularFile(oldPath)) {
        return false;
    }
    page.RestoreFilePath(oldPath);
    return true;
}

// The end of a rename whose file took the new name: the references follow it,
// the history starts again, and the page is shown; when the commit fails and
// the folder kept the old file, the page and its references go back to the old name.
template <typename Page, typename Rename>
void FinishRename(CQuorvantelixView& view, ProjectStage& stage, Page& page, const platform::Path& oldPath,
                  const std::wstring& oldName, const std::wstring& newName, const Rename& renameReferences) {
    renameReferences(oldName, newName);
    UndoManager::Instance()->ClearHistory();
    UndoRecordingEnabled = true;
    view.DrawMode = 3;
    view.RepaintNow();
    // A failed commit kept the old file: the references go back to its name.
    if (!stage.SaveAndCommit(view) && TakeBackOldPath(page, oldPath)) {
        {
            const UndoRecordingSwitch off(false, true);
            renameReferences(newName, oldName);
            UndoManager::Instance()->ClearHistory();
        }
        view.RepaintNow();
    }
}

} // namespace

// --- adding pages ---

std::wstring CQuorvantelixView::NextFreeBoxLetter() const {
    std::wstring letters = kBoxLetters;
    for (const BoxData& box : BoxPages) {
        const std::wstring& id = box.GetIdentification();
        if (id.empty()) {
            continue;
        }
        for (std::size_t at = letters.find(id); at != std::wstring::npos; at = letters.find(id)) {
            letters.erase(at, id.size());
        }
    }
    return letters.empty() ? std::wstring() : letters.substr(0, 1);
}

bool CQuorvantelixView::AddBoxPage(const std::wstring& pageName, const std::wstring& projectName) {
    const std::wstring letter = NextFreeBoxLetter();
    return AppendPage(BoxPages, projectName, BoxData::kFilePrefix + pageName + L".txt",
                      [&](BoxData& box) { return box.Load(projectName, pageName, letter); });
}

bool CQuorvantelixView::AddFloorplanPage(const std::wstring& pageName, const std::wstring& projectName,
                                         std::int32_t planKind, bool renewIds) {
    const std::wstring prefix = planKind == 1   ? L"Grondplan_KabelTrace_"
                                : planKind == 2 ? L"Grondplan_Blokschema_"
                                                : L"Grondplan_";
    if (!AppendPage(FloorplanPages, projectName, prefix + pageName + L".txt",
                    [&](FloorplanData& plan) { return plan.Load(projectName, pageName, planKind); })) {
        return false;
    }
    const auto index = static_cast<std::int32_t>(FloorplanPages.size()) - 1;
    FloorplanData& plan = FloorplanPages.back();
    if (renewIds) {
        plan.RenewIdsAndSetPage(index);
    }
    if (planKind != 2) {
        return true;
    }
    CurrentPageIndices[kCurrentFloorplan] = index;
    const std::size_t underscore = pageName.rfind(L'_');
    const std::wstring building = underscore == std::wstring::npos ? pageName : pageName.substr(underscore + 1);
    InstallationData installation;
    std::int32_t lowest = 0;
    std::int32_t highest = -1;
    installation.GetFloorRange(plan.GetName(), lowest, highest);
    if (lowest > highest) {
        installation.GetFloorRange(installation.GetBuildingName(building), lowest, highest);
    }
    struct Slot {
        std::int32_t x = 225;
        std::int32_t y = -1;
    };
    const std::int32_t floors = highest - lowest + 1;
    std::vector<Slot> slots(floors > 0 && floors <= 2001 ? static_cast<std::size_t>(floors) : 0);
    const platform::Rect page{0, 0, kPageWidth, kPageHeight};
    const auto place = [&](const std::wstring& label, const std::wstring& floorText, std::int32_t wrapAt) {
        std::int32_t floor = 0;
        // A floor outside the building's range has no row: no block.
        if (!ParseFloor(floorText, floor) || floor < lowest || floor > highest) {
            return;
        }
        Slot& slot = slots[static_cast<std::size_t>(floor - lowest)];
        if (slot.y == -1) {
            slot.y = 815 - (750 / floors) * (floor - lowest + 1);
        }
        const std::int32_t width = MeasureTextWidth(label, 0.0, false, PageDC, -1);
        std::int32_t left = slot.x;
        slot.x += width + 15;
        if (slot.x > wrapAt) {
            // The block opens the next row at the row's start.
            slot.y += 30;
            left = 225;
            slot.x = 225 + width + 15;
        }
        plan.AddLabelledBlock(label, left, slot.y, 0, page, PageDC, index);
    };
    for (const BoxData& box : BoxPages) {
        if (box.GetBuilding() == building) {
            place(box.GetName(), box.GetFloor(), 1200);
        }
    }
    if (installation.GetMeterBoxBuilding() == building) {
        place(L"Tellerkast", installation.GetMeterBoxFloor(), 1400);
    }
    AddBoxSupplyLinks(index);
    plan.Save();
    return true;
}

bool CQuorvantelixView::AddSituatieSchemaPage(const std::wstring& pageName, bool copied, bool temporary) {
    const std::wstring project = GetCurrentProjectName();
    const std::wstring fileName = temporary ? std::wstring(SituatieSchemaData::kAccessoryTempFile)
                                            : SituatieSchemaData::kFilePrefix + pageName + L".txt";
    if (!AppendPage(SituatieSchemaPages, project, fileName,
                    [&](SituatieSchemaData& plan) { return plan.Load(project, pageName, temporary); })) {
        return false;
    }
    if (copied) {
        SituatieSchemaPages.back().RenewCopiedPage(GeneralApplianceCount,
                                                   static_cast<std::int32_t>(SituatieSchemaPages.size()) - 1);
    }
    if (SituatieSchemaPages.size() == 2 && SituatieSchemaPages.front().IsAccessoryTempPage()) {
        SituatieSchemaData& holding = SituatieSchemaPages.front();
        SituatieSchemaData& added = SituatieSchemaPages.back();
        for (const Accessory& accessory : holding.Accessories()) {
            added.Accessories().push_back(accessory);
        }
        MultiSelection.clear();
        // The holding page's file goes in the same commit that writes the new
        // page with the meters and transformers: they are never only in memory.
        ProjectStage stage;
        holding.DeleteAccessoryTempFile();
        SituatieSchemaPages.pop_front();
        Renumber(SituatieSchemaPages);
        RebuildAllConnectionChains();
        stage.SaveAndCommit(*this);
    }
    return true;
}

bool CQuorvantelixView::AddSELVPage(const std::wstring& pageName, const std::wstring& projectName) {
    return AppendPage(SELVPages, projectName, SELVData::kFilePrefix + pageName + L".txt",
                      [&](SELVData& page) { return page.Load(projectName, pageName); });
}

bool CQuorvantelixView::AddOntwerpPage(const std::wstring& pageName, const CabinetLayout& layout) {
    const std::wstring project = GetCurrentProjectName();
    return AppendPage(OntwerpPages, project, OntwerpData::kFilePrefix + pageName + L".txt",
                      [&](OntwerpData& design) { return design.Load(project, pageName, layout); });
}

bool CQuorvantelixView::AddTablePage(const std::wstring& pageName, const std::wstring& projectName,
                                     std::int32_t state) {
    return AppendPage(TablePages, projectName, TableData::kFilePrefix + pageName + L".txt",
                      [&](TableData& table) { return table.Load(projectName, pageName, state); });
}

// --- deleting pages ---

namespace {

// The common end of every deletion: nothing to undo, recording on, all saved
// (with the file removals of the stage, when there is one).
void EndPageChange(CQuorvantelixView& view, ProjectStage* stage = nullptr) {
    UndoManager::Instance()->ClearHistory();
    UndoRecordingEnabled = true;
    if (stage) {
        stage->SaveAndCommit(view);
    } else {
        view.SaveAllPages();
    }
}

} // namespace

void CQuorvantelixView::DeleteBoxPage(const std::wstring& pageName) {
    (void)pageName;
    const std::int32_t index = CurrentPageIndices[kCurrentBox];
    BoxData* box = At(BoxPages, index);
    if (!box) {
        return;
    }
    const std::wstring deletedId = box->GetIdentification();
    const std::wstring name = box->GetName();
    UndoRecordingEnabled = false;
    MultiSelectionProcessing = false;
    MultiSelection.clear();
    CurrentDesignPart = nullptr;
    std::int32_t planIndex = 0;
    for (FloorplanData& plan : FloorplanPages) {
        if (plan.GetPlanKind() == 1 || plan.GetPlanKind() == 2) {
            const std::int32_t block = plan.FindBlockByLabel(name, Obstruction::kBoxBlock);
            if (block != -1) {
                plan.RemoveElement(-6, block, true, planIndex);
            }
        }
        ++planIndex;
    }
    while (!box->ProtectionDevices().empty()) {
        const std::size_t before = box->ProtectionDevices().size();
        RemoveProtectionDevice(box->ProtectionDevices().front(), false, false);
        if (box->ProtectionDevices().size() >= before) {
            // A device that would not go: the page stays, saved as it stands.
            MultiSelectionProcessing = true;
            RebuildAllConnectionChains();
            EndPageChange(*this);
            return;
        }
    }
    MultiSelectionProcessing = true;
    ProjectStage stage;
    box->DeletePageFile(name);
    BoxPages.erase(std::next(BoxPages.begin(), index));
    SelectedId = -1;
    SelectedType = -100;
    Renumber(BoxPages);
    const std::wstring letters = kBoxLetters;
    // Only a letter of the sequence leaves a gap to close: an Id of the
    // user's own (or none) moves no other box onto a letter in use.
    const bool closesGap = deletedId.size() == 1 && letters.find(deletedId) != std::wstring::npos;
    for (BoxData& other : BoxPages) {
        const std::wstring& id = other.GetIdentification();
        // Only the letters of the sequence move down; an Id of the user's own stays.
        if (closesGap && id > deletedId && id.size() == 1) {
            const std::size_t at = letters.find(id);
            if (at != std::wstring::npos && at > 0) {
                other.SetIdentification(letters.substr(at - 1, 1));
            }
        }
    }
    RebuildAllConnectionChains();
    EndPageChange(*this, &stage);
}

void CQuorvantelixView::DeleteFloorplanPage(const std::wstring& pageName, std::int32_t index) {
    FloorplanData* plan = At(FloorplanPages, index);
    if (!plan) {
        return;
    }
    UndoRecordingEnabled = false;
    MultiSelection.clear();
    ProjectStage stage;
    plan->DeletePlanFiles(pageName.empty() ? plan->GetName() : pageName);
    FloorplanPages.erase(std::next(FloorplanPages.begin(), index));
    SelectedId = -1;
    SelectedType = -100;
    Renumber(FloorplanPages);
    EndPageChange(*this, &stage);
}

namespace {

// Deletes the list's elements from the front, each through the deletion that
// repairs its links, running afterEach after each one that went. A deletion
// that removes nothing (declined) stops it: false then.
template <typename List, typename AfterEach>
bool DeleteFromFront(CQuorvantelixView& view, List& list, AfterEach afterEach) {
    while (!list.empty()) {
        const std::size_t before = list.size();
        auto& first = list.front();
        view.DeleteElement(&first, 0, first.GetKindId());
        if (list.size() >= before) {
            return false;
        }
        afterEach();
    }
    return true;
}

} // namespace

void CQuorvantelixView::DeleteSituatieSchemaPage(std::int32_t index, const std::wstring& pageName) {
    (void)pageName;
    SituatieSchemaData* plan = At(SituatieSchemaPages, index);
    if (!plan) {
        return;
    }
    const bool recording = UndoRecordingEnabled;
    UndoRecordingEnabled = false;
    MultiSelectionProcessing = false;
    MultiSelection.clear();
    CurrentPageIndices[kCurrentSituationPlan] = index;
    if (SituatieSchemaPages.size() == 1 && !plan->IsAccessoryTempPage()) {
        SituatieSchemaPages.emplace_back();
        if (!SituatieSchemaPages.back().Load(GetCurrentProjectName(), L"", true)) {
            SituatieSchemaPages.pop_back();
            ShowMessage(kViewContext, kAccessoryTempMessage, false, L"");
            UndoRecordingEnabled = recording;
            MultiSelectionProcessing = true;
            return;
        }
    }
    SituatieSchemaData* second = At(SituatieSchemaPages, 1);
    if (index == 0 && second) {
        MoveUnplacedAccessories(*plan, *second);
    }
    // Symbol by symbol, each through the deletion that repairs its links. A
    // deletion that removes nothing (declined) stops the page's deletion there.
    bool stopped = false;
    const auto drain = [&](auto& list, bool accessories) {
        stopped = stopped || !DeleteFromFront(*this, list, [&] {
                      if (accessories && index == 0 && second && !plan->Accessories().empty() &&
                          IsUnplaced(plan->Accessories().back())) {
                          second->Accessories().push_back(plan->Accessories().back());
                          plan->Accessories().pop_back();
                      }
                  });
    };
    drain(plan->Plugs(), false);
    drain(plan->LightPoints(), false);
    drain(plan->Alarms(), false);
    drain(plan->Machines(), false);
    drain(plan->Switches(), false);
    drain(plan->Telecoms(), false);
    drain(plan->Inverters(), false);
    drain(plan->SolarPanels(), false);
    drain(plan->Accessories(), true);
    MultiSelectionProcessing = true;
    MultiSelection.clear();
    SelectedId = -1;
    SelectedType = -100;
    ProjectStage stage;
    if (!stopped) {
        plan->DeletePageFile(plan->GetName());
        SituatieSchemaPages.erase(std::next(SituatieSchemaPages.begin(), index));
        CurrentPageIndices[kCurrentSituationPlan] = -1;
    }
    if (CountSituatieSchemaPages() > 0) {
        Renumber(SituatieSchemaPages);
    }
    RebuildAllConnectionChains();
    EndPageChange(*this, &stage);
}

void CQuorvantelixView::DeleteSELVPage(const std::wstring& pageName) {
    (void)pageName;
    const std::int32_t index = CurrentPageIndices[kCurrentSelv];
    SELVData* page = At(SELVPages, index);
    if (!page) {
        return;
    }
    UndoRecordingEnabled = false;
    MultiSelectionProcessing = false;
    MultiSelection.clear();
    CurrentDesignPart = nullptr;
    bool stopped = false;
    const auto drain = [&](auto& list) { stopped = stopped || !DeleteFromFront(*this, list, [] {}); };
    drain(page->Modules());
    drain(page->Supplies());
    MultiSelectionProcessing = true;
    SelectedId = -1;
    SelectedType = -100;
    ProjectStage stage;
    if (!stopped) {
        page->DeletePageFile(page->GetName());
        SELVPages.erase(std::next(SELVPages.begin(), index));
    }
    Renumber(SELVPages);
    RebuildAllConnectionChains();
    EndPageChange(*this, &stage);
}

void CQuorvantelixView::DeleteOntwerpPage(const std::wstring& pageName) {
    (void)pageName;
    const std::int32_t index = CurrentPageIndices[kCurrentOntwerp];
    OntwerpData* design = At(OntwerpPages, index);
    if (!design) {
        return;
    }
    UndoRecordingEnabled = false;
    MultiSelection.clear();
    CurrentDesignPart = nullptr;
    const std::wstring name = design->GetName();
    for (BoxData& box : BoxPages) {
        box.ReassignDesignPage(name, L"");
    }
    for (SELVData& page : SELVPages) {
        page.ReassignDesignPage(name, L"");
    }
    ProjectStage stage;
    design->DeletePageFile(name);
    OntwerpPages.erase(std::next(OntwerpPages.begin(), index));
    SelectedId = -1;
    SelectedType = -100;
    Renumber(OntwerpPages);
    EndPageChange(*this, &stage);
}

void CQuorvantelixView::DeleteTablePage(const std::wstring& pageName) {
    (void)pageName;
    const std::int32_t index = CurrentPageIndices[kCurrentTable];
    TableData* table = At(TablePages, index);
    if (!table) {
        return;
    }
    UndoRecordingEnabled = false;
    ProjectStage stage;
    table->DeletePageFile(table->GetName());
    TablePages.erase(std::next(TablePages.begin(), index));
    SelectedId = -1;
    SelectedType = -100;
    EndPageChange(*this, &stage);
}

// --- moving pages ---

namespace {

void EndMove() {
    UndoManager::Instance()->ClearHistory();
    UndoRecordingEnabled = true;
}

} // namespace

std::int32_t CQuorvantelixView::MoveBoxPage(std::int32_t target, std::int32_t source) {
    UndoRecordingEnabled = false;
    if (MoveWithinList(BoxPages, target, source)) {
        Renumber(BoxPages);
    }
    RebuildAllConnectionChains();
    EndMove();
    return SelectDiagramPage(target, -1, -1);
}

std::int32_t CQuorvantelixView::MoveFloorplanPage(std::int32_t target, std::int32_t source) {
    UndoRecordingEnabled = false;
    if (MoveWithinList(FloorplanPages, target, source)) {
        Renumber(FloorplanPages);
    }
    EndMove();
    return SelectPlanPage(target, -1);
}

std::int32_t CQuorvantelixView::MoveOntwerpPage(std::int32_t target, std::int32_t source) {
    UndoRecordingEnabled = false;
    if (MoveWithinList(OntwerpPages, target, source)) {
        Renumber(OntwerpPages);
    }
    EndMove();
    return SelectOntwerpPage(target);
}

std::int32_t CQuorvantelixView::MoveSELVPage(std::int32_t target, std::int32_t source) {
    UndoRecordingEnabled = false;
    if (MoveWithinList(SELVPages, target, source)) {
        Renumber(SELVPages);
    }
    EndMove();
    return SelectDiagramPage(-1, target, -1);
}

void CQuorvantelixView::MoveTablePage(std::int32_t target, std::int32_t source) {
    UndoRecordingEnabled = false;
    MoveWithinList(TablePages, target, source);
    EndMove();
    SelectTablePage(target, -2);
}

std::int32_t CQuorvantelixView::CountSituatieSchemaPages() const {
    if (SituatieSchemaPages.size() == 1 && SituatieSchemaPages.front().IsAccessoryTempPage()) {
        return 0;
    }
    return static_cast<std::int32_t>(SituatieSchemaPages.size());
}

std::int32_t CQuorvantelixView::MoveSituatieSchemaPage(std::int32_t floorplanIndex, std::int32_t target,
                                                       std::int32_t source, bool select) {
    UndoRecordingEnabled = false;
    const std::int32_t count = CountSituatieSchemaPages();
    if (count > 1) {
        if (source == -1) {
            source = count - 1;
        }
        if (MoveWithinList(SituatieSchemaPages, target, source)) {
            SituatieSchemaData& first = SituatieSchemaPages.front();
            if (target == 0) {
                MoveUnplacedAccessories(*At(SituatieSchemaPages, 1), first);
            } else if (source == 0) {
                MoveUnplacedAccessories(*At(SituatieSchemaPages, target), first);
            }
        }
    }
    if (count > 0) {
        Renumber(SituatieSchemaPages);
    }
    RebuildAllConnectionChains();
    EndMove();
    SaveAllPages();
    return select ? SelectPlanPage(floorplanIndex, target) : -1;
}

// --- renaming pages ---

namespace {

// A rename that is only its page's file step: the file moves in the commit
// that writes the pages, and a name the step refuses changes nothing. A
// commit that fails leaves the page on the file the folder kept.
template <typename Page, typename RenameStep>
void RenameInStage(CQuorvantelixView& view, Page& page, RenameStep renamed) {
    const UndoRecordingSwitch off(false, true);
    const platform::Path oldPath = page.GetFilePath();
    ProjectStage stage;
    if (!renamed()) {
        return;
    }
    if (!stage.SaveAndCommit(view)) {
        TakeBackOldPath(page, oldPath);
    }
    UndoManager::Instance()->ClearHistory();
}

bool IsRoutePlan(const FloorplanData& plan) {
    return plan.GetPlanKind() == 1 || plan.GetPlanKind() == 2;
}

} // namespace

void CQuorvantelixView::RenameFloorplanPage(const std::wstring& newName) {
    FloorplanData* plan = At(FloorplanPages, CurrentPageIndices[kCurrentFloorplan]);
    if (!plan) {
        return;
    }
    RenameInStage(*this, *plan, [&] { return plan->Rename(newName); });
}

void CQuorvantelixView::RenameSituatieSchemaPage(const std::wstring& newName, std::int32_t index) {
    SituatieSchemaData* plan = At(SituatieSchemaPages, index);
    if (!plan) {
        return;
    }
    RenameInStage(*this, *plan, [&] { return plan->Rename(newName); });
}

void CQuorvantelixView::RenameTablePage(const std::wstring& newName) {
    TableData* table = At(TablePages, CurrentPageIndices[kCurrentTable]);
    if (!table) {
        return;
    }
    RenameInStage(*this, *table, [&] { return table->RenamePageFile(newName); });
}

void CQuorvantelixView::RenameOntwerpPage(const std::wstring& newName) {
    OntwerpData* design = At(OntwerpPages, CurrentPageIndices[kCurrentOntwerp]);
    if (!design) {
        return;
    }
    const UndoRecordingSwitch off(false, true);
    const std::wstring oldName = design->GetName();
    const platform::Path oldPath = design->GetFilePath();
    // The file first: a name it cannot take leaves every reference as it was.
    ProjectStage stage;
    if (!design->RenamePageFile(newName)) {
        return;
    }
    const auto renameReferences = [&](const std::wstring& from, const std::wstring& to) {
        for (BoxData& box : BoxPages) {
            box.ReassignDesignPage(from, to);
        }
        for (SELVData& page : SELVPages) {
            page.ReassignDesignPage(from, to);
        }
        for (CQuorvantelixDraw& module : design->Modules()) {
            if (module.GetDesignName() == from) {
                module.SetDesignName(to, false);
            }
        }
    };
    renameReferences(oldName, newName);
    // A failed commit kept the old file: the references go back to its name.
    if (!stage.SaveAndCommit(*this) && TakeBackOldPath(*design, oldPath)) {
        renameReferences(newName, oldName);
    }
    UndoManager::Instance()->ClearHistory();
}

void CQuorvantelixView::RenameSELVPage(const std::wstring& newName) {
    SELVData* page = At(SELVPages, CurrentPageIndices[kCurrentSelv]);
    if (!page) {
        return;
    }
    const std::wstring oldName = page->GetName();
    const platform::Path oldPath = page->GetFilePath();
    UndoRecordingEnabled = false;
    ProjectStage stage;
    if (!page->RenamePageFile(newName)) {
        UndoRecordingEnabled = true;
        return;
    }
    const auto renameReferences = [&](const std::wstring& from, const std::wstring& to) {
        for (SELVElement& module : page->Modules()) {
            const std::wstring oldDesignation = module.GetCircuitName();
            const std::size_t colon = oldDesignation.find(L':');
            if (colon == std::wstring::npos) {
                continue;
            }
            const std::wstring newDesignation = to + oldDesignation.substr(colon);
            module.SetCircuitName(newDesignation, false);
            if (module.GetKindId() == 659 || module.GetKindId() == 662) {
                Connections().RenameReferences(oldDesignation, newDesignation, module.GetId(), -1);
            }
        }
        RelabelBoxReferences(*this, from, to);
    };
    FinishRename(*this, stage, *page, oldPath, oldName, newName, renameReferences);
}

bool CQuorvantelixView::RewriteBoxLabel(std::wstring& label, const std::wstring& oldName, const std::wstring& newName) {
    const std::wstring prefix = oldName + L":";
    if (platform::StartsWith(label, prefix)) {
        label = newName + label.substr(label.find(L':'));
        return true;
    }
    const std::size_t link = label.find(L"<->");
    if (label.find(L"<->" + prefix) == std::wstring::npos || link == std::wstring::npos) {
        return false;
    }
    label = label.substr(0, link + 3) + newName + label.substr(label.rfind(L':'));
    return true;
}

void CQuorvantelixView::RenameBoxDevices(BoxData& box, const std::wstring& newName) {
    std::vector<std::int32_t> ids;
    for (const CProtectObject& device : box.ProtectionDevices()) {
        if (device.GetKindId() != kSurgeProtectionKind) {
            ids.push_back(device.GetId());
        }
    }
    for (std::int32_t id : ids) {
        const std::int32_t position = box.FindProtectionDeviceById(id);
        CProtectObject* device = At(box.ProtectionDevices(), position);
        if (!device) {
            continue;
        }
        SelectedId = position;
        SelectedType = device->GetKindId();
        RenameProtectionDevice(newName + L":" + device->GetShortName(false), false);
    }
}

void CQuorvantelixView::RenameBoxPage(const std::wstring& newName) {
    BoxData* box = At(BoxPages, CurrentPageIndices[kCurrentBox]);
    if (!box) {
        return;
    }
    const std::wstring oldName = box->GetName();
    const platform::Path oldPath = box->GetFilePath();
    UndoRecordingEnabled = false;
    // The file first: a name it cannot take leaves every reference as it was.
    ProjectStage stage;
    if (!box->RenamePageFile(newName)) {
        UndoRecordingEnabled = true;
        return;
    }
    const auto renameReferences = [&](const std::wstring& from, const std::wstring& to) {
        for (FloorplanData& plan : FloorplanPages) {
            if (!IsRoutePlan(plan)) {
                continue;
            }
            for (Obstruction& block : plan.Obstructions()) {
                if (block.GetBlockType() == Obstruction::kBoxBlock && block.GetTypeName() == from &&
                    block.GetPointCount() > 0) {
                    block.SetTypeName(to, false);
                    std::int32_t left = block.GetPoint(0).x;
                    std::int32_t right = left;
                    for (const platform::Point& p : block.GetPoints()) {
                        left = std::min(left, p.x);
                        right = std::max(right, p.x);
                    }
                    const std::int32_t newRight = left + MeasureTextWidth(to, 0.0, false, PageDC, -1) + 8;
                    std::int32_t top = block.GetPoint(0).y;
                    std::int32_t bottom = top;
                    for (const platform::Point& p : block.GetPoints()) {
                        top = std::min(top, p.y);
                        bottom = std::max(bottom, p.y);
                    }
                    for (std::int32_t i = 0; i < block.GetPointCount(); ++i) {
                        const platform::Point p = block.GetPoint(i);
                        if (p.x == right) {
                            block.SetPoint(i, {newRight, p.y}, false);
                        }
                    }
                    block.RebuildRegion();
                    // The ends of the cable links on the old outline stay on the new one.
                    for (Obstruction& link : plan.Obstructions()) {
                        if (link.GetBlockType() != Obstruction::kCableLink || link.GetPointCount() < 2) {
                            continue;
                        }
                        bool moved = false;
                        for (std::int32_t end : {0, link.GetPointCount() - 1}) {
                            const platform::Point p = link.GetPoint(end);
                            const bool onRight = p.x == right && p.y >= top && p.y <= bottom;
                            const bool onEdge = (p.y == top || p.y == bottom) && p.x >= left && p.x <= right;
                            if (onRight || (onEdge && p.x > newRight)) {
                                link.SetPoint(end, {newRight, p.y}, false);
                                moved = true;
                            }
                        }
                        if (moved) {
                            link.RebuildRegion();
                        }
                    }
                } else if (block.GetBlockType() == Obstruction::kCableLink) {
                    std::wstring label = block.GetTypeName();
                    if (RewriteBoxLabel(label, from, to)) {
                        block.SetTypeName(label, false);
                    }
                }
            }
            for (CQuorvantelixDraw& text : plan.Texts()) {
                std::wstring label = text.GetTypeName();
                if (text.GetGroupNumber() > 2 && RewriteBoxLabel(label, from, to)) {
                    text.SetTypeName(label, false);
                }
            }
        }
        RenameBoxDevices(*box, to);
        RelabelBoxReferences(*this, from, to);
    };
    FinishRename(*this, stage, *box, oldPath, oldName, newName, renameReferences);
}
