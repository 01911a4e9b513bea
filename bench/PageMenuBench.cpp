// The main frame's menu upkeep: the idle update of a favourite button, which
// runs again and again while its tab is shown and should cost only a look at
// the settings file's stamp and a few short strings when nothing changed, and
// the rebuild of the situation-plan menu from a folder of 50 plans among the
// other page files of a project.
#include "app/CMainFrame.h"
#include "app/CQuorvantelixApp.h"
#include "app/CommandIds.h"
#include "favourites/Favorites.h"
#include "platform/AppFolders.h"
#include "platform/TextFile.h"
#include "settings/Config.h"
#include "settings/ConfigFile.h"

#include "PrivateHome.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>

namespace {

// Settings with three favourites of every module kind, loaded from config.cfg.
void LoadSettingsWithFavourites() {
    platform::EnsureDataFolders();
    ConfigFileContents contents;
    contents.ownerData.language = L"NL";
    for (const wchar_t* type : Favorites::kSelvModuleTypes) {
        for (int i = 0; i < 3; ++i) {
            // The record of a module named after its type, of that type.
            contents.selvFavorites.push_back(std::wstring(type) + L" " + std::to_wstring(i) + L";" + type + L";");
        }
    }
    platform::WriteLines(Config::FilePath(), ConfigLines(contents));
    Config::ReleaseInstance();
    Config::Instance()->LoadAtStartup();
}

void BM_IdleFavouriteUpdateWithoutChange(benchmark::State& state) {
    LoadSettingsWithFavourites();
    CMainFrame frame;
    frame.GetCommandState(command_ids::ID_ADD_RELAIS);
    const std::int32_t clears = frame.Ribbon().MenuClearCount();
    for (auto _ : state) {
        benchmark::DoNotOptimize(frame.GetCommandState(command_ids::ID_ADD_RELAIS));
    }
    if (frame.Ribbon().MenuClearCount() != clears) {
        state.SkipWithError("an unchanged settings file rebuilt a menu");
    }
    Config::ReleaseInstance();
}
BENCHMARK(BM_IdleFavouriteUpdateWithoutChange);

void BM_RebuildSituationPlanMenu(benchmark::State& state) {
    CQuorvantelixApp::SetCurrentProjectName(L"Bench");
    const std::filesystem::path folder = platform::ProjectsFolder() / "Bench";
    std::filesystem::create_directories(folder);
    for (int i = 0; i < 50; ++i) {
        std::ofstream(folder / ("Situatieschema_Kelder_Plan" + std::to_string(i) + ".txt")) << "x";
        std::ofstream(folder / ("Grondplan_Plan" + std::to_string(i % 26) + ".txt")) << "x";
        std::ofstream(folder / ("Verdeelkast_" + std::to_string(i % 15) + ".txt")) << "x";
    }
    CMainFrame frame;
    for (auto _ : state) {
        frame.RebuildPageMenus(5);
    }
    if (frame.GetPageCount(5) != 50) {
        state.SkipWithError("the menu does not hold the 50 plans");
    }
    CQuorvantelixApp::SetCurrentProjectName(L"");
}
BENCHMARK(BM_RebuildSituationPlanMenu);

} // namespace

int main(int argc, char** argv) {
    return RunBenchmarksInPrivateHome(argc, argv);
}
