#pragma once

// What a whole upgraded project must stand up to: every page file loads with
// the program's own pages, as the open calls them, and saving each page
// again gives back every file byte for byte (a record left without an id, or
// a field a reader drops, would change); the settings and the installation
// data read as the open reads them.

#include "support/TestHome.h"

#include "model/UndoManager.h"
#include "pages/BoxData.h"
#include "pages/FloorplanData.h"
#include "pages/OntwerpData.h"
#include "pages/SELVData.h"
#include "pages/SituatieSchemaData.h"
#include "pages/TableData.h"
#include "platform/Text.h"
#include "platform/WindowMessages.h"
#include "project/InstallationData.h"
#include "project/ProjectData.h"
#include "project/ProjectPageFiles.h"
#include "project/UserNotices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <list>
#include <map>
#include <optional>
#include <sstream>
#include <string>

namespace upgrade_testing {

// Every regular file of a folder and its subfolders by relative path, with its bytes.
inline std::map<std::string, std::string> FolderContents(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    EXPECT_TRUE(std::filesystem::is_directory(folder)) << folder;
    std::error_code ec;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ec)) {
        if (entry.is_regular_file()) {
            files[entry.path().lexically_relative(folder).string()] = testing_support::ReadBytes(entry.path());
        }
    }
    return files;
}

// The main window's stand-in while the pages are read: it names the project.
class OpenProjectStandIn : public platform::MainFrameMessages {
public:
    explicit OpenProjectStandIn(std::wstring name) : name_(std::move(name)) { ResetProjectGlobals(); }
    ~OpenProjectStandIn() override { ResetProjectGlobals(); }
    std::wstring GetCurrentProjectName() override { return name_; }

private:
    std::wstring name_;
    platform::ScopedReceiver<platform::MainFrameMessages> receiver_{this};
};

// Loads every page file of the named project's folder with the program's own
// pages, in the open's order and with the open's arguments, and saves each
// one again, without a notice.
inline void LoadAndSaveEveryPage(const std::wstring& projectName, const std::filesystem::path& folder) {
    OpenProjectStandIn open(projectName);
    UndoManager::DestroyInstance();
    NoticeRecorder notices;
    std::size_t plainPlans = 0;
    std::size_t cableRoutes = 0;
    std::list<FloorplanData> plans;
    std::list<SituatieSchemaData> situations;
    std::list<BoxData> boxes;
    std::list<SELVData> panels;
    std::list<OntwerpData> designs;
    std::list<TableData> tables;
    for (const std::wstring& name : PageFilesOf(folder)) {
        std::size_t prefixLength = 0;
        const PageFileKind kind = KindOfFile(name, prefixLength);
        std::wstring page = name.substr(prefixLength, name.size() - prefixLength - 4);
        bool loaded = true;
        switch (kind) {
        case kFloorplanPage: {
            std::int32_t planKind = 0;
            auto at = std::next(plans.begin(), static_cast<std::ptrdiff_t>(plainPlans));
            if (page.starts_with(L"KabelTrace_")) {
                page.erase(0, 11);
                planKind = 1;
                at = std::next(plans.begin(), static_cast<std::ptrdiff_t>(plainPlans + cableRoutes));
                ++cableRoutes;
            } else if (page.starts_with(L"Blokschema_")) {
                page.erase(0, 11);
                planKind = 2;
                at = plans.end();
            } else {
                ++plainPlans;
            }
            loaded = plans.emplace(at)->Load(projectName, page, planKind);
            break;
        }
        case kSituationPage:
            loaded = name.starts_with(L"AccessoryTemp") ? situations.emplace_back().Load(projectName, L"", true)
                                                        : situations.emplace_back().Load(projectName, page, false);
            break;
        case kBoxPage:
            loaded = boxes.emplace_back().Load(projectName, page, L"");
            break;
        case kSelvPage:
            loaded = panels.emplace_back().Load(projectName, page);
            break;
        case kDesignPage:
            loaded = designs.emplace_back().Load(projectName, page, CabinetLayout{});
            break;
        case kTablePage:
            loaded = tables.emplace_back().Load(projectName, page, -1);
            break;
        default:
            break;
        }
        EXPECT_TRUE(loaded) << platform::ToUtf8(name);
    }
    for (const FloorplanData& page : plans) {
        EXPECT_TRUE(page.Save());
    }
    for (const SituatieSchemaData& page : situations) {
        EXPECT_TRUE(page.Save());
    }
    for (const BoxData& page : boxes) {
        EXPECT_TRUE(page.Save());
    }
    for (const SELVData& page : panels) {
        EXPECT_TRUE(page.Save());
    }
    for (const OntwerpData& page : designs) {
        EXPECT_TRUE(page.Save());
    }
    for (TableData& page : tables) {
        EXPECT_TRUE(page.Save());
    }
    EXPECT_TRUE(notices.notices.empty());
}

// A line without its first four fields: a symbol's two points.
inline std::string WithoutPoints(const std::string& line) {
    std::size_t at = 0;
    for (int field = 0; field < 4 && at != std::string::npos; ++field) {
        at = line.find(';', at);
        at = at == std::string::npos ? at : at + 1;
    }
    return at == std::string::npos ? line : line.substr(at);
}

// The first four fields of a line as numbers, when they are four numbers.
inline std::optional<std::array<double, 4>> PointsOf(const std::string& line) {
    std::array<double, 4> points{};
    std::size_t at = 0;
    for (double& point : points) {
        const std::size_t end = line.find(';', at);
        if (end == std::string::npos || end == at) {
            return std::nullopt;
        }
        const std::string field = line.substr(at, end - at);
        if (field.find_first_not_of("-0123456789") != std::string::npos) {
            return std::nullopt;
        }
        point = std::stod(field);
        at = end + 1;
    }
    return points;
}

// Whether the first four fields of a line that the program read and wrote
// back are what it makes of a symbol's two points when it gives the symbol
// its picture's length: the same fields, or the same start with the end on
// the symbol's direction (within the unit a rounded end is off), or, for a
// symbol of no length, a level symbol centred on its point. Anything else
// there (a lost id, a shifted field, a moved start) is a fault.
inline bool SymbolPointsAgree(const std::string& was, const std::string& is) {
    if (was.substr(0, was.size() - WithoutPoints(was).size()) == is.substr(0, is.size() - WithoutPoints(is).size())) {
        return true;
    }
    const std::optional<std::array<double, 4>> before = PointsOf(was);
    const std::optional<std::array<double, 4>> after = PointsOf(is);
    if (!before || !after) {
        return false;
    }
    const auto [x1, y1, x2, y2] = *before;
    const auto [u1, v1, u2, v2] = *after;
    if (x1 == x2 && y1 == y2) {
        return v1 == y1 && v2 == y1 && std::abs((u1 + u2) / 2 - x1) <= 1.0;
    }
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double ex = u2 - u1;
    const double ey = v2 - v1;
    const double offLine = std::abs(dx * ey - dy * ex) / std::hypot(dx, dy);
    return u1 == x1 && v1 == y1 && offLine <= 1.0 && dx * ex + dy * ey > 0;
}

// How the symbols' points of a project may come back from the program's pages.
enum class SymbolPoints {
    // Exactly as stored: the project's symbols already have their pictures' lengths.
    Kept,
    // The program gives each symbol its picture's length when it reads the
    // page, so a symbol stored with another length comes back with other
    // points, once (SymbolPointsAgree); everything else on every line comes
    // back as it was.
    TakeTheirPicturesLength,
};

// The pages of the named project read and written back by the program's own
// pages give back every file (see SymbolPoints); then the settings and the
// installation data read as the open reads them, the installation data
// completed to its twenty lines.
inline void ExpectTheProgramReadsItBack(const std::wstring& projectName, const std::filesystem::path& folder,
                                        SymbolPoints points = SymbolPoints::Kept) {
    const std::map<std::string, std::string> before = FolderContents(folder);
    LoadAndSaveEveryPage(projectName, folder);
    std::map<std::string, std::string> after = FolderContents(folder);
    if (points == SymbolPoints::TakeTheirPicturesLength) {
        for (const auto& [file, bytes] : before) {
            ASSERT_TRUE(after.count(file)) << file;
            std::istringstream was(bytes);
            std::istringstream is(after.at(file));
            std::string line;
            std::string other;
            while (std::getline(was, line)) {
                ASSERT_TRUE(static_cast<bool>(std::getline(is, other))) << file << ": a line less";
                EXPECT_EQ(WithoutPoints(other), WithoutPoints(line)) << file;
                EXPECT_TRUE(SymbolPointsAgree(line, other)) << file << ":\n  was " << line << "\n  is  " << other;
            }
            EXPECT_FALSE(static_cast<bool>(std::getline(is, other))) << file << ": a line more";
        }
        // Once the symbols have their lengths, the pages come back as they are.
        LoadAndSaveEveryPage(projectName, folder);
        EXPECT_EQ(FolderContents(folder), after);
    } else {
        for (const auto& [file, bytes] : before) {
            ASSERT_TRUE(after.count(file)) << file;
            EXPECT_EQ(after.at(file), bytes) << file;
        }
    }

    OpenProjectStandIn open(projectName);
    EXPECT_GT(ProjectData().GetDataVersion(projectName), 0);
    InstallationDataRecord record;
    ASSERT_TRUE(InstallationData().Load(record, true));
    const std::string installation = testing_support::ReadBytes(folder / "InputInstallatieData.txt");
    EXPECT_EQ(std::count(installation.begin(), installation.end(), '\n'), 20);
}

} // namespace upgrade_testing
