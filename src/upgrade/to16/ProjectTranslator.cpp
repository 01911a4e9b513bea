#include "upgrade/to16/ProjectTranslator.h"

#include "platform/FileSystem.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "project/ProjectPageFiles.h"
#include "project/ProjectPaths.h"
#include "upgrade/UpgradeChain.h"

#include <filesystem>
#include <iterator>
#include <string_view>
#include <system_error>

namespace TranslateTo16 {

namespace {

constexpr std::wstring_view kPlanPrefix = L"Grondplan_";
constexpr std::wstring_view kCableRoutePrefix = L"KabelTrace_";
constexpr std::wstring_view kBlockDiagramPrefix = L"Blokschema_";
constexpr std::wstring_view kSituationPrefix = L"Situatieschema_";
constexpr std::wstring_view kAccessoryPageFile = L"AccessoryTemp.txt";
constexpr std::wstring_view kBoxPrefix = L"Verdeelkast_";
constexpr char kShortCircuitKey[] = "Kortsluitstroom In A: ";
constexpr char kShortCircuitLine[] = "Kortsluitstroom In A: 0\r\n";
// The residual-current devices, whose designations the step numbers apart.
constexpr std::wstring_view kDiffMark = L":diff";

std::int32_t Length(std::wstring_view text) {
    return static_cast<std::int32_t>(text.size());
}

// A name's part after a prefix, up to its extension; the walk only hands
// over names ending in ".txt".
std::wstring PageNameOf(const std::wstring& name, std::wstring_view prefix) {
    return platform::Mid(platform::Left(name, Length(name) - 4), Length(prefix));
}

CProtectObject& DeviceAt(std::list<CProtectObject>& devices, std::size_t position) {
    return *std::next(devices.begin(), static_cast<std::ptrdiff_t>(position));
}

} // namespace

bool ProjectTranslator::TranslateProject(const std::wstring& projectName, const std::wstring& language,
                                         std::int32_t boxCount, std::int32_t situationCount, std::int32_t selvCount,
                                         std::int32_t planCount) {
    // The lists grow node by node: nothing to reserve for the counted pages.
    (void)boxCount;
    (void)situationCount;
    (void)selvCount;
    (void)planCount;
    language_ = language;
    if (!LoadPages(projectName)) {
        ShowUpgradeError();
        return false;
    }
    RenumberDiffDesignations();
    if (!SaveAll()) {
        ShowUpgradeError();
        return false;
    }
    return UpdateProjectLog();
}

bool ProjectTranslator::LoadPages(const std::wstring& projectName) {
    projectName_ = projectName;
    const std::optional<platform::Path> folder = ProjectFolderOf(projectName);
    if (!folder) {
        return false;
    }
    std::size_t plainPlans = 0;
    std::size_t cableRoutes = 0;
    for (const std::wstring& name : PageFilesOf(*folder)) {
        bool loaded = true;
        if (platform::StartsWith(name, kPlanPrefix)) {
            const std::wstring plan = PageNameOf(name, kPlanPrefix);
            if (platform::StartsWith(plan, kCableRoutePrefix)) {
                auto at = std::next(plans_.begin(), static_cast<std::ptrdiff_t>(plainPlans + cableRoutes));
                loaded = plans_.emplace(at)->Load(projectName_, platform::Mid(plan, Length(kCableRoutePrefix)), 1);
                ++cableRoutes;
            } else if (platform::StartsWith(plan, kBlockDiagramPrefix)) {
                loaded = plans_.emplace_back().Load(projectName_, platform::Mid(plan, Length(kBlockDiagramPrefix)), 2);
            } else {
                auto at = std::next(plans_.begin(), static_cast<std::ptrdiff_t>(plainPlans));
                loaded = plans_.emplace(at)->Load(projectName_, plan, 0);
                ++plainPlans;
            }
        } else if (platform::StartsWith(name, kSituationPrefix)) {
            loaded = situationPages_.emplace_back().Load(projectName_, PageNameOf(name, kSituationPrefix), false);
        } else if (name == kAccessoryPageFile) {
            // The temporary page by its own name: a stray copy ("AccessoryTemp
            // - Kopie.txt") is passed over, also where the page itself is gone.
            loaded = situationPages_.emplace_back().Load(projectName_, L"", true);
        } else if (platform::StartsWith(name, kBoxPrefix)) {
            loaded = boxes_.emplace_back().Load(projectName_, PageNameOf(name, kBoxPrefix));
        }
        if (!loaded) {
            return false;
        }
    }
    return true;
}

void ProjectTranslator::RenumberDiffDesignations() {
    for (BoxData& box : boxes_) {
        std::list<CProtectObject>& devices = box.ProtectionDevices();
        // Both positions count on over the list as each renaming re-sorts it:
        // a device moved to a place already passed is not looked at again.
        for (std::size_t j = 0; j < devices.size(); ++j) {
            if (DeviceAt(devices, j).GetCircuitName().find(kDiffMark) == std::wstring::npos) {
                continue;
            }
            for (std::size_t k = j + 1; k < devices.size(); ++k) {
                CProtectObject& repeated = DeviceAt(devices, k);
                const std::wstring designation = repeated.GetCircuitName();
                if (designation != DeviceAt(devices, j).GetCircuitName()) {
                    continue;
                }
                // A number is free when no device of the box has the short name it gives.
                std::wstring candidate;
                for (std::int32_t n = 1;; ++n) {
                    candidate = designation + platform::Format(L"%i", n);
                    if (box.IsProtectionNameFree(
                            platform::Mid(candidate, platform::ReverseFind(candidate, L':') + 1))) {
                        break;
                    }
                }
                box.RenameProtection(repeated, candidate);
            }
        }
    }
}

bool ProjectTranslator::SaveAll() {
    for (FloorplanData& plan : plans_) {
        if (!plan.Save()) {
            return false;
        }
    }
    for (SituatieSchemaData& page : situationPages_) {
        if (!page.Save()) {
            return false;
        }
    }
    for (BoxData& box : boxes_) {
        if (!box.Save()) {
            return false;
        }
    }
    plans_.clear();
    situationPages_.clear();
    boxes_.clear();
    return true;
}

void ProjectTranslator::ShowUpgradeError() const {
    ShowUpgradeFailure(language_);
}

bool ProjectTranslator::UpdateProjectLog() {
    const std::optional<platform::Path> folder = ProjectFolderOf(projectName_);
    if (!folder) {
        ShowUpgradeError();
        return false;
    }
    const platform::Path path = *folder / "ProjectData.log";
    std::string bytes;
    std::error_code ec;
    // A missing file is made with the one line.
    if (std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found) {
        std::optional<std::string> read = platform::ReadFileBytesUpTo(path, platform::kMaxStoredFileBytes);
        if (!read) {
            ShowUpgradeError();
            return false;
        }
        bytes = std::move(*read);
    }
    // The key is plain ASCII and never spans a line end, so any line holds it
    // exactly when the bytes do.
    if (bytes.find(kShortCircuitKey) != std::string::npos) {
        return true;
    }
    // Every other byte stays as it was; a last line without its line end gets one.
    if (!bytes.empty() && bytes.back() != '\n') {
        bytes += "\r\n";
    }
    bytes += kShortCircuitLine;
    if (!platform::WriteFileBytes(path, bytes)) {
        ShowUpgradeError();
        return false;
    }
    return true;
}

bool RunUpgradeStep(UpgradeStepContext& context) {
    ProjectTranslator translator;
    return translator.TranslateProject(context.projectName, context.language, context.boxCount, context.situationCount,
                                       context.selvCount, context.floorplanCount);
}

} // namespace TranslateTo16
