// Loading an opened project's folder into the view, asking to save before the
// project is left, and the stopping of the autosave timer.

#include "common/BusyScope.h"
#include "view/view/CQuorvantelixView.h"

#include "common/MainWindow.h"
#include "common/MessageCatalogue.h"
#include "common/ProgramVersion.h"
#include "common/QuestionCatalogue.h"
#include "common/WebServiceSettings.h"
#include "model/ElementGeneration.h"
#include "model/ElementJournal.h"
#include "model/ElementLine.h"
#include "model/UndoManager.h"
#include "model/UndoRecording.h"
#include "pages/PageFile.h"
#include "platform/Process.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "platform/WindowMessages.h"
#include "project/InstallationData.h"
#include "project/InstallationDataRecord.h"
#include "project/ProjectData.h"
#include "project/ProjectFolderChecks.h"
#include "project/ProjectLock.h"
#include "project/ProjectPageFiles.h"
#include "project/ProjectPaths.h"
#include "project/UserNotices.h"
#include "settings/Config.h"
#include "upgrade/UpgradeChain.h"

#include <algorithm>
#include <array>
#include <functional>
#include <list>
#include <optional>
#include <vector>

namespace {

constexpr wchar_t kContext[] = L"CQuorvantelixView";
constexpr wchar_t kDemoProject[] = L"Demo";
// The notice that pages were left unopened, with their counts per kind.
constexpr std::int32_t kPagesNotOpened = 24;
// The main window's refusal of a project another instance has open.
constexpr std::int32_t kProjectOpenElsewhere = 15;

bool StartsWith(const std::wstring& text, std::wstring_view prefix) {
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin());
}

// The program's data version: the last three digits of its compact version ("1.026" gives 26).
std::int32_t ProgramDataVersion() {
    const std::wstring version = GetProgramVersion();
    const std::wstring tail = version.size() > 3 ? version.substr(version.size() - 3) : version;
    std::int32_t value = 0;
    for (wchar_t c : tail) {
        if (c >= L'0' && c <= L'9') {
            value = value * 10 + (c - L'0');
        }
    }
    return value;
}

std::int32_t PageCap(std::int32_t kind) {
    platform::MainFrameMessages* frame = platform::MainFrame();
    return frame ? frame->GetPageMenuCapacity(kind) : 0x7fffffff;
}

// The pages of each kind left out because its page menu was full, as the
// page-cap notice lists them: "verdeelkasten: 2, ontwerpen: 1"; empty when
// every page was opened.
std::wstring PagesNotOpenedText(const std::array<std::int32_t, 8>& counts, const std::wstring& language) {
    struct KindName {
        PageFileKind kind;
        const wchar_t* names[3]; // Dutch, French, English
    };
    static constexpr KindName kNames[] = {
        {kBoxPage, {L"verdeelkasten", L"tableaux de distribution", L"distribution boxes"}},
        {kSelvPage, {L"domoticapagina's", L"pages domotiques", L"home-automation pages"}},
        {kDesignPage, {L"ontwerpen", L"dessins", L"cabinet designs"}},
        {kFloorplanPage, {L"grondplannen", L"plans", L"floor plans"}},
        {kSituationPage, {L"situatieschema's", L"plans de position", L"situation plans"}},
        {kTablePage, {L"tabellen", L"tableaux", L"tables"}},
    };
    const std::size_t column = language == L"NL" ? 0 : language == L"FR" ? 1 : 2;
    std::wstring text;
    for (const KindName& kind : kNames) {
        const std::int32_t count = counts[static_cast<std::size_t>(kind.kind)];
        if (count > 0) {
            if (!text.empty()) {
                text += L", ";
            }
            text += kind.names[column];
            text += L": ";
            text += platform::ToText(count);
        }
    }
    return text;
}

// The pages whose reading gave records ids (TakeLineId), to be read again
// once every page of the project is read: an id given so was the project's
// next one when its page was read, and a page read after it may hold that id
// already. Read again, the records take ids above every id the project holds.
using ReadAgain = std::vector<std::function<bool()>>;

// Reads a page into a new entry of its list before a place; when its reading
// gave ids, notes how to read it again into a new entry in its place.
template <typename Page, typename Load>
bool ReadPage(std::list<Page>& pages, typename std::list<Page>::iterator at, Load load, ReadAgain& again) {
    const auto page = pages.emplace(at);
    const std::int32_t given = IdsGivenToRecords();
    if (!load(*page)) {
        return false;
    }
    if (IdsGivenToRecords() != given) {
        again.push_back([&pages, page, load] {
            const auto fresh = pages.emplace(page);
            pages.erase(page);
            return load(*fresh);
        });
    }
    return true;
}

void Advance(std::int32_t position, std::int32_t maximum) {
    if (platform::MainFrameMessages* frame = platform::MainFrame()) {
        frame->AdvanceProgress(std::clamp(position, 0, maximum), maximum);
    }
}

} // namespace

bool CQuorvantelixView::LoadProjectPages(const std::wstring& projectName) {
    if (ProjectLoading) {
        return false;
    }
    BusyScope loading(ProjectLoading);
    const std::optional<platform::Path> folder = ProjectFolderOf(projectName);
    if (!folder) {
        ClearProject(false);
        return false;
    }
    // The project's one lock comes before anything of its folder is read: the
    // main window has taken it as it opens the project; the view takes it
    // where it opens a project on its own. Held from here on, and kept until
    // the project is let go, it covers every page's reading and saving.
    ProjectLock lock;
    if (projectLock_.IsLocked() && projectLock_.ProjectName() == projectName) {
        lock = std::move(projectLock_);
    } else {
        lock = ProjectLock(projectName);
        if (!lock.TakeUnlessHeldHere()) {
            ShowNotice(L"CMainFrame", kProjectOpenElsewhere, false, L"");
            ClearProject(false);
            return false;
        }
    }
    // A save that a crash interrupted is finished, or its leftovers removed,
    // before anything of the folder is read.
    RecoverInterruptedSave(*folder);

    // A settings file that holds no text is no project of version 0, and an
    // installation file that does not read as its labelled lines would be
    // completed and rewritten once read: both end the open before anything is
    // asked or written.
    const std::optional<std::int32_t> readVersion = ProjectData().ReadDataVersion(projectName);
    if (!readVersion || !InstallationData::CheckFile(*folder, *readVersion)) {
        ClearProject(false);
        return false;
    }
    const std::int32_t initialVersion = *readVersion;
    const std::int32_t programVersion = ProgramDataVersion();
    if (initialVersion > programVersion) {
        ClearProject(false);
        if (AskNotice(kContext, 11, L"") == platform::Answer::Yes) {
            platform::OpenUrlWithDesktop(platform::ToUtf8(WebServiceSettings::Current().downloadPage));
            if (platform::MainFrameMessages* frame = platform::MainFrame()) {
                frame->RequestProgramEnd();
            }
        }
        return false;
    }
    UndoRecordingEnabled = false;
    if (ProjectData().GetDataVersion(projectName) < programVersion) {
        platform::MainFrameMessages* frame = platform::MainFrame();
        while (AskNotice(kContext, 6, L"") == platform::Answer::Yes) {
            if (frame && frame->OnBackupProject(-1) == 1) {
                break;
            }
        }
        if (frame) {
            frame->OnBackupProject(1);
        }
    }

    // The counts size nothing here (the lists are node lists) but set the progress range.
    // The listing serves the reading too, unless an upgrade puts another folder in its place.
    std::vector<std::wstring> pageFiles = PageFilesOf(*folder);
    std::int32_t counted = 0;
    for (const std::wstring& name : pageFiles) {
        std::size_t prefixLength = 0;
        const PageFileKind kind = KindOfFile(name, prefixLength);
        if (kind != kNoPage && kind != kDesignPage) {
            ++counted;
        }
    }
    if (projectName == kDemoProject) {
        ShowNotice(kContext, 4, false, L"");
    }
    ClearProject(false);
    const std::int32_t maximum = 35 + counted;
    Advance(0, maximum);
    Advance(5, maximum);

    bool loaded = true;
    if (ProjectData().GetDataVersion(projectName) < programVersion) {
        const UpgradeResult upgrade = UpgradeChain::Current().Upgrade(
            projectName, initialVersion, Config::Instance()->GetLanguage(),
            [maximum](std::int32_t position) { Advance(position, maximum); },
            [this](const UpgradeFinishing& copy) { return FinishUpgrade(copy); });
        loaded = upgrade.upgraded;
        // What the upgrade repaired is told now that it is the project.
        ShowHeldNotices(upgrade.notices);
        pageFiles = PageFilesOf(*folder);
    }

    std::array<std::int32_t, 8> notOpenedOfKind{};
    // Whether the pages stand as the reading and the model repair below leave them.
    bool repaired = false;
    if (loaded && finishedUpgrade_) {
        // The upgrade's finishing read and saved every page in its copy,
        // which is now the project: its pages are the project's files.
        notOpenedOfKind = finishedUpgrade_->notOpenedOfKind;
        repaired = finishedUpgrade_->asRead;
        TakeUpFinishedPages(*folder);
        Advance(maximum, maximum);
    } else if (loaded) {
        std::int32_t position = 35;
        Advance(position, maximum);
        loaded = ReadPageFiles(projectName, pageFiles, notOpenedOfKind, [&] { Advance(++position, maximum); });
    }
    if (loaded && !repaired) {
        RenumberAllPages(/*plansNumbered=*/true);
        RebuildAllConnectionChains();
        // The folder holds the program's version now: what older data needed
        // was repaired in the upgrade's working copy before it took the place.
        loaded = RepairLoadedModel(programVersion, L"");
    }
    if (!loaded) {
        ClearProject(false);
        return false;
    }
    projectLock_ = std::move(lock);
    if (platform::MainFrameMessages* frame = platform::MainFrame()) {
        frame->FillBuildingMenu(InstallationData().GetBuildings());
    }
    UndoManager::Instance()->ClearHistory();
    UndoRecordingEnabled = true;
    // What the reading repaired is written at once (the model repair at the
    // program's version changes nothing a file stores). Every other page
    // reads as its file holds it: it is neither written out nor compared, and
    // a file changed outside since it was read keeps that change.
    SaveRepairedPages();
    const std::wstring notOpened = PagesNotOpenedText(notOpenedOfKind, Config::Instance()->GetLanguage());
    if (!notOpened.empty()) {
        ShowNotice(kContext, kPagesNotOpened, false, notOpened);
    }
    SelectDiagramPage(-1, -1, -1);
    return true;
}

bool CQuorvantelixView::ReadPageFiles(const std::wstring& projectName, const std::vector<std::wstring>& pageFiles,
                                      std::array<std::int32_t, 8>& notOpenedOfKind,
                                      const std::function<void()>& advance) {
    // Every chain and index is made anew after the reading (or the project
    // let go): what each element's reading would note goes unnoted.
    const ElementNotesPause unnoted;
    // Floor plans first, then cable routes, then block diagrams, each group in listing order.
    std::size_t plainPlans = 0;
    std::size_t cableRoutes = 0;
    std::array<std::int32_t, 8> loadedOfKind{};
    bool accessoryPageRead = false;
    ReadAgain readAgain;
    for (const std::wstring& name : pageFiles) {
        std::size_t prefixLength = 0;
        PageFileKind kind = KindOfFile(name, prefixLength);
        // Every name that begins with "AccessoryTemp" stands for the one
        // file "AccessoryTemp.txt" (a copy "AccessoryTemp - Copy.txt",
        // say): read twice it would be two pages saved to one file, the
        // later save dropping what the earlier one held.
        if (kind == kSituationPage && StartsWith(name, L"AccessoryTemp")) {
            if (accessoryPageRead) {
                kind = kNoPage;
            }
            accessoryPageRead = true;
        }
        bool ok = true;
        // A page past its kind's menu would take another kind's command
        // ids: it stays in the folder, unread and untouched, and is told.
        if (kind != kNoPage && loadedOfKind[static_cast<std::size_t>(kind)] >= PageCap(kind)) {
            ++notOpenedOfKind[static_cast<std::size_t>(kind)];
        } else if (kind != kNoPage) {
            ++loadedOfKind[static_cast<std::size_t>(kind)];
            std::wstring page = name.substr(prefixLength, name.size() - prefixLength - 4);
            switch (kind) {
            case kFloorplanPage: {
                std::int32_t floorKind = 0;
                auto at = std::next(FloorplanPages.begin(), static_cast<std::ptrdiff_t>(plainPlans));
                if (StartsWith(page, L"KabelTrace_")) {
                    page.erase(0, 11);
                    floorKind = 1;
                    at = std::next(FloorplanPages.begin(), static_cast<std::ptrdiff_t>(plainPlans + cableRoutes));
                    ++cableRoutes;
                } else if (StartsWith(page, L"Blokschema_")) {
                    page.erase(0, 11);
                    floorKind = 2;
                    at = FloorplanPages.end();
                } else {
                    ++plainPlans;
                }
                ok = ReadPage(
                    FloorplanPages, at,
                    [&projectName, page, floorKind](FloorplanData& plan) {
                        return plan.Load(projectName, page, floorKind);
                    },
                    readAgain);
                break;
            }
            case kSituationPage: {
                const bool temporary = StartsWith(name, L"AccessoryTemp");
                // The plans are appended, and one read again takes its own
                // place: its symbols take their page index as they are read,
                // rather than in a walk of every symbol afterwards.
                const auto index = static_cast<std::int32_t>(SituatieSchemaPages.size());
                ok = ReadPage(
                    SituatieSchemaPages, SituatieSchemaPages.end(),
                    [&projectName, page, temporary, index](SituatieSchemaData& plan) {
                        return temporary ? plan.Load(projectName, L"", true, index)
                                         : plan.Load(projectName, page, false, index);
                    },
                    readAgain);
                break;
            }
            case kBoxPage:
                ok = ReadPage(
                    BoxPages, BoxPages.end(),
                    [&projectName, page](BoxData& box) { return box.Load(projectName, page, L""); }, readAgain);
                break;
            case kSelvPage:
                ok = ReadPage(
                    SELVPages, SELVPages.end(),
                    [&projectName, page](SELVData& selv) { return selv.Load(projectName, page); }, readAgain);
                break;
            case kDesignPage:
                ok = ReadPage(
                    OntwerpPages, OntwerpPages.end(),
                    [&projectName, page](OntwerpData& design) {
                        return design.Load(projectName, page, CabinetLayout{});
                    },
                    readAgain);
                break;
            case kTablePage:
                ok = ReadPage(
                    TablePages, TablePages.end(),
                    [&projectName, page](TableData& table) { return table.Load(projectName, page, -1); }, readAgain);
                break;
            case kNoPage:
                break;
            }
        }
        advance();
        if (!ok) {
            return false;
        }
    }
    return std::all_of(readAgain.begin(), readAgain.end(), [](const std::function<bool()>& read) { return read(); });
}

bool CQuorvantelixView::FinishUpgrade(const UpgradeFinishing& copy) {
    const ScopedOpenProject openCopy(copy.projectName);
    // The settings read so far were the original's.
    ResetProjectGlobals();
    ClearProject(false);
    FinishedUpgrade finishedPages;
    bool finished = ReadPageFiles(copy.projectName, PageFilesOf(copy.folder), finishedPages.notOpenedOfKind, [] {});
    if (finished) {
        RenumberAllPages(/*plansNumbered=*/true);
        RebuildAllConnectionChains();
        // A repair in which no element began or ended its life or changed what
        // the chains read of it (the parts of older data it removes) leaves
        // the pages as an open of the saved files works them out.
        const std::uint64_t elements = ElementGeneration();
        const std::uint64_t links = LinkGeneration();
        finished = RepairLoadedModel(copy.initialVersion, copy.cableList);
        finishedPages.asRead = ElementGeneration() == elements && LinkGeneration() == links;
    }
    if (finished) {
        // An installation file of an older form is brought to the current one as it is read.
        InstallationDataRecord record;
        finished = InstallationData().Load(record, true);
    }
    // A save that fails may have told of no file (a folder's commit): the
    // upgrade's own box is then the one that says the project stays as it was.
    if (finished && (!SaveAllPages() || !ProjectData().SetDataVersion(ProgramDataVersion(), copy.folder))) {
        ShowUpgradeFailure(Config::Instance()->GetLanguage());
        finished = false;
    }
    if (finished) {
        // The pages stay for the open after the swap, where the project's
        // own lock, held by the open, covers their files.
        finishedPages.lastElementId = LastElementId();
        finishedUpgrade_ = finishedPages;
    } else {
        ClearProject(false);
    }
    ResetProjectGlobals();
    return finished;
}

void CQuorvantelixView::TakeUpFinishedPages(const platform::Path& folder) {
    // The swap reset the counter; the ids the finishing read and gave stay taken.
    RaiseElementId(finishedUpgrade_->lastElementId);
    if (!finishedUpgrade_->asRead) {
        // What no page file stores goes back to what a reading leaves, for the
        // model repair that follows to work it out anew from what the files
        // hold: the links drawn under box components and modules, the
        // devices' circuit counters and the count of general appliances.
        for (BoxData& box : BoxPages) {
            for (CProtectObject& device : box.ProtectionDevices()) {
                device.RebuildLinkRegion(nullptr, L"", false);
                device.SetCircuitCounter(0, false);
            }
            for (ExternalElement& component : box.OtherComponents()) {
                component.RebuildLinkRegion(nullptr, L"", false);
            }
        }
        for (SELVData& page : SELVPages) {
            for (SELVElement& module : page.Modules()) {
                module.RebuildLinkRegion(nullptr, L"", false);
            }
            for (ExternalElement& supply : page.Supplies()) {
                supply.RebuildLinkRegion(nullptr, L"", false);
            }
        }
        GeneralApplianceCount = 0;
    }
    finishedUpgrade_.reset();
    // The files took the project's names in the swap; the open holds the
    // project's lock, which covers every page file of its folder.
    auto takeUp = [&folder](auto& pages) {
        for (auto& page : pages) {
            page.RestoreFilePath(folder / page.GetFilePath().filename());
        }
    };
    takeUp(FloorplanPages);
    takeUp(SituatieSchemaPages);
    takeUp(BoxPages);
    takeUp(SELVPages);
    takeUp(OntwerpPages);
    takeUp(TablePages);
}

void CQuorvantelixView::RenumberAllPages(bool plansNumbered) {
    auto number = [](auto& pages) {
        std::int32_t index = 0;
        for (auto& page : pages) {
            page.SetPageIndex(index++);
        }
    };
    number(FloorplanPages);
    if (!plansNumbered) {
        number(SituatieSchemaPages);
    }
    number(BoxPages);
    number(SELVPages);
    number(OntwerpPages);
}

void CQuorvantelixView::AskSaveChanges() {
    while (!ProjectSaved && GetCurrentProjectName() != kDemoProject) {
        if (AskNotice(kContext, 1, L"") != platform::Answer::Yes) {
            return;
        }
        SaveAllPages();
    }
}

void CQuorvantelixView::SaveBeforeLeaving() {
    if (Config::Instance()->GetAutoSave() && SaveAllPages()) {
        return;
    }
    AskSaveChanges();
}

void CQuorvantelixView::StopAutosaveTimer() {
    if (TimerLock || AutoSaveRunning) {
        return;
    }
    AutosaveTimerRunning = false;
}
