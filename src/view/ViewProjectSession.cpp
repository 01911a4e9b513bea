// Loading an opened project's folder into the view, asking to save before the
// project is left, and the stopping of the autosave timer.

#include "common/BusyScope.h"
#include "view/CQuorvantelixView.h"

#include "common/MainWindow.h"
#include "common/MessageCatalogue.h"
#include "common/ProgramVersion.h"
#include "common/QuestionCatalogue.h"
#include "common/WebServiceSettings.h"
#include "model/UndoManager.h"
#include "platform/Process.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "platform/WindowMessages.h"
#include "project/InstallationData.h"
#include "project/ProjectData.h"
#include "project/ProjectPageFiles.h"
#include "project/ProjectPaths.h"
#include "project/UserNotices.h"
#include "settings/Config.h"
#include "upgrade/UpgradeChain.h"
#include "view/UndoRecording.h"

#include <algorithm>
#include <array>

namespace {

constexpr wchar_t kContext[] = L"CQuorvantelixView";
constexpr wchar_t kDemoProject[] = L"Demo";

bool StartsWith(const std::wstring& text, std::wstring_view prefix) {
    // The length test comes first, since std::equal would otherwise read past the end of a text
    // shorter than the prefix.
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin());
}

// The program's data version: the last three digits of its compact version ("1.026" gives 26).
std::int32_t ProgramDataVersion() {
    const std::wstring version = GetProgramVersion();
    const std::wstring tail = version.size() > 3 ? version.substr(version.size() - 3) : version;
    std::int32_t value = 0;
    // Characters that are not digits are skipped, so a tail of ".26" also gives 26.
    for (wchar_t c : tail) {
        if (c >= L'0' && c <= L'9') {
            value = value * 10 + (c - L'0');
        }
    }
    return value;
}

std::int32_t PageCap(std::int32_t kind) {
    platform::MainFrameMessages* frame = platform::MainFrame();
    // Without a main frame there is no menu to fill, and the number of pages is in effect
    // unlimited.
    return frame ? frame->GetPageMenuCapacity(kind) : 0x7fffffff;
}

void Advance(std::int32_t position, std::int32_t maximum) {
    if (platform::MainFrameMessages* frame = platform::MainFrame()) {
        // The clamp is needed because LoadProjectPages advances once for each listed file, while
        // its maximum leaves out the design pages. With 3 other pages and 2 design pages the
        // maximum is 38, but the position runs to 40.
        frame->AdvanceProgress(std::clamp(position, 0, maximum), maximum);
    }
}

} // namespace

// Checks the data version, offers a backup, upgrades old data, reads the page files, then numbers,
// links and repairs the model. It returns false with an empty project when a step fails; only the
// call refused because a load is already running leaves the present pages as they are.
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
    // A save that a crash interrupted is finished, or its leftovers removed,
    // before anything of the folder is read.
    platform::StagedWrites::Recover(*folder);

    // Read before the upgrade, which stores the new version; RepairLoadedModel still needs the
    // number the project came with.
    const std::int32_t initialVersion = ProjectData().GetDataVersion(projectName);
    const std::int32_t programVersion = ProgramDataVersion();
    // Data newer than the program, say 27 against 26, is not opened. The user may go to the
    // download page instead, and the program is then asked to end.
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
        // A Yes whose backup does not return 1 brings the question back. Any other answer ends the
        // loop, and the load goes on without that backup.
        while (AskNotice(kContext, 6, L"") == platform::Answer::Yes) {
            if (frame && frame->OnBackupProject(-1) == 1) {
                break;
            }
        }
        // This call is made whatever was answered above, before the upgrade changes the files.
        if (frame) {
            frame->OnBackupProject(1);
        }
    }

    // The counts size nothing here (the lists are node lists) but set the progress range.
    std::int32_t counted = 0;
    for (const std::wstring& name : PageFilesOf(*folder)) {
        std::size_t prefixLength = 0;
        const PageFileKind kind = KindOfFile(name, prefixLength);
        if (kind != kNoPage && kind != kDesignPage) {
            ++counted;
        }
    }
    if (projectName == kDemoProject) {
        ShowNotice(kContext, 4, false, L"");
    }
    // The lists must be empty before the loop below, whose insert positions are counted from the
    // start of FloorplanPages.
    ClearProject(false);
    // The first 35 steps belong to the preparation and the upgrade, the rest to the files: 12
    // counted pages give a maximum of 47.
    const std::int32_t maximum = 35 + counted;
    Advance(0, maximum);
    Advance(5, maximum);

    bool loaded = true;
    std::wstring cableList;
    if (ProjectData().GetDataVersion(projectName) < programVersion) {
        UpgradeResult upgrade =
            UpgradeChain::Current().Upgrade(projectName, initialVersion, Config::Instance()->GetLanguage(),
                                            [maximum](std::int32_t position) { Advance(position, maximum); });
        // A failed upgrade skips the reading of pages and the repair, and ends in the ClearProject
        // further down.
        loaded = upgrade.upgraded;
        cableList = std::move(upgrade.cableList);
        if (loaded) {
            ProjectData().SetDataVersion(programVersion);
        }
    }

    std::int32_t position = 35;
    if (loaded) {
        Advance(position, maximum);
        // Floor plans first, then cable routes, then block diagrams, each group in listing order.
        std::size_t plainPlans = 0;
        std::size_t cableRoutes = 0;
        std::array<std::int32_t, 8> loadedOfKind{};
        for (const std::wstring& name : PageFilesOf(*folder)) {
            std::size_t prefixLength = 0;
            const PageFileKind kind = KindOfFile(name, prefixLength);
            bool ok = true;
            // The kNoPage test stands first so that this value is not used as an index. A file
            // beyond the menu capacity of its kind is passed over without making the load fail.
            if (kind != kNoPage && loadedOfKind[static_cast<std::size_t>(kind)] < PageCap(kind)) {
                ++loadedOfKind[static_cast<std::size_t>(kind)];
                // Cuts the prefix of the kind and the last four characters, the extension: a name
                // of 15 characters with a prefix of 6 leaves 5.
                std::wstring page = name.substr(prefixLength, name.size() - prefixLength - 4);
                switch (kind) {
                case kFloorplanPage: {
                    std::int32_t floorKind = 0;
                    // The two counters mark where the groups end. With 2 plain plans and 1 cable
                    // route loaded, the next plain plan goes in at position 2, the next cable
                    // route at position 3 and a block diagram at the end.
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
                    // The page is put in the list first and loaded in place. If that fails it
                    // stays there until ClearProject removes it.
                    ok = FloorplanPages.emplace(at, FloorplanData())->Load(projectName, page, floorKind);
                    break;
                }
                case kSituationPage:
                    // Tests the whole file name, not the shortened page name; this page is loaded
                    // without a name of its own.
                    if (StartsWith(name, L"AccessoryTemp")) {
                        ok = SituatieSchemaPages.emplace_back().Load(projectName, L"", true);
                    } else {
                        ok = SituatieSchemaPages.emplace_back().Load(projectName, page, false);
                    }
                    break;
                case kBoxPage:
                    ok = BoxPages.emplace_back().Load(projectName, page, L"");
                    break;
                case kSelvPage:
                    ok = SELVPages.emplace_back().Load(projectName, page);
                    break;
                case kDesignPage:
                    ok = OntwerpPages.emplace_back().Load(projectName, page, CabinetLayout{});
                    break;
                case kTablePage:
                    ok = TablePages.emplace_back().Load(projectName, page, -1);
                    break;
                case kNoPage:
                    break;
                }
            }
            Advance(++position, maximum);
            if (!ok) {
                loaded = false;
                break;
            }
        }
    }
    if (loaded) {
        // Floor plans may have been inserted in the middle, so positions are final only after the
        // loop. The numbers are set before the connection chains are rebuilt and the model is
        // repaired.
        RenumberAllPages();
        RebuildAllConnectionChains();
        loaded = RepairLoadedModel(initialVersion, cableList);
    }
    if (!loaded) {
        ClearProject(false);
        return false;
    }
    if (platform::MainFrameMessages* frame = platform::MainFrame()) {
        frame->FillBuildingMenu(InstallationData().GetBuildings());
    }
    // Steps that loading or repair may have left are dropped before recording starts, so the first
    // undo step is an edit by the user.
    UndoManager::Instance()->ClearHistory();
    UndoRecordingEnabled = true;
    // Repaired data is written at once.
    SaveAllPages();
    SelectDiagramPage(-1, -1, -1);
    return true;
}

// Gives each page its position in its own list, counted from 0 for each kind. It has to run again
// after an insertion that shifts later pages.
void CQuorvantelixView::RenumberAllPages() {
    auto number = [](auto& pages) {
        std::int32_t index = 0;
        for (auto& page : pages) {
            page.SetPageIndex(index++);
        }
    };
    number(FloorplanPages);
    number(SituatieSchemaPages);
    number(BoxPages);
    number(SELVPages);
    number(OntwerpPages);
}

void CQuorvantelixView::AskSaveChanges() {
    // A failed save leaves ProjectSaved false, so the question returns until a save succeeds or
    // the answer is not Yes. The demo project is not asked about.
    while (!ProjectSaved && GetCurrentProjectName() != kDemoProject) {
        if (AskNotice(kContext, 1, L"") != platform::Answer::Yes) {
            return;
        }
        SaveAllPages();
    }
}

void CQuorvantelixView::SaveBeforeLeaving() {
    // With automatic saving off, SaveAllPages is not even called. Whether it is off or the save
    // failed, the user gets the question.
    if (Config::Instance()->GetAutoSave() && SaveAllPages()) {
        return;
    }
    AskSaveChanges();
}

// Only clears the flag that OnTimer tests, which makes later ticks return at once. During a tick
// the request is ignored and the flag stays set.
void CQuorvantelixView::StopAutosaveTimer() {
    if (TimerLock || AutoSaveRunning) {
        return;
    }
    AutosaveTimerRunning = false;
}
