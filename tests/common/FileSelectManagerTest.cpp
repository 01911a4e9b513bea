#include "common/FileSelectManager.h"

#include "common/LanguageStrings.h"
#include "common/MessageCatalogue.h"
#include "platform/AppFolders.h"
#include "settings/Config.h"
#include "support/ScriptedUi.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

using testing_support::ScriptedUi;

// What the catalogue shows for a row, so a test compares with it rather than
// with a copy of its text.
std::vector<std::wstring> CatalogueTexts(const std::wstring& context, std::int32_t number) {
    ScriptedUi ui;
    ShowMessage(context, number, false, L"");
    return ui.Messages();
}

// A chooser that cannot be shown.
class UnavailableChooser : public FileSelectManager {
protected:
    platform::UiServices* Chooser() override { return nullptr; }
};

TEST(FileSelectManagerTest, EachTypeAsksWithItsFilter) {
    const std::wstring pictures = L"*.bmp;*.jpeg;*.jpg;*.BMP;*.GIF;*.gif;*.JPEG;*.JPG;*.png;*.PNG;*.TIFF;*.tiff";
    struct Case {
        const char* what;
        std::int32_t type;
        std::vector<std::pair<std::wstring, std::wstring>> filters;
    };
    const Case cases[] = {
        {"project archive: only .tar.gz, named zip", 0, {{L"zip", L"*.tar.gz"}}},
        {"background: PDF beside pictures", 1, {{LoadLanguageString(4991), L"*.pdf;*.PDF;" + pictures}}},
        {"logo or signature: pictures, no PDF", 2, {{L"logo", pictures}}},
        {"unknown type: no filter", 7, {}},
    };
    for (const auto& c : cases) {
        ScriptedUi ui;
        ui.fileChoices.push_back(L"/data/chosen.file");
        std::wstring text = L"Kies";
        EXPECT_TRUE(FileSelectManager().SelectPath(text, c.type)) << c.what;
        EXPECT_EQ(text, L"/data/chosen.file") << c.what;
        ASSERT_EQ(ui.fileRequests.size(), 1u) << c.what;
        EXPECT_EQ(ui.fileRequests[0].caption, L"Kies") << c.what;
        EXPECT_FALSE(ui.fileRequests[0].save) << c.what;
        EXPECT_EQ(ui.fileRequests[0].filters, c.filters) << c.what;
        // Only a plan's picture is looked for in the pictures folder.
        EXPECT_EQ(ui.fileRequests[0].startFolder, c.type == 1 ? platform::FromPath(platform::PicturesFolder()) : L"")
            << c.what;
        EXPECT_TRUE(ui.Messages().empty()) << c.what;
    }
}

TEST(FileSelectManagerTest, ThePicturesFolderIsTheOneXdgNamesOrAnExistingFallback) {
    testing_support::TempDir pictures;
    const char* before = std::getenv("XDG_PICTURES_DIR");
    const std::string saved = before ? before : "";
    setenv("XDG_PICTURES_DIR", pictures.Path().c_str(), 1);
    EXPECT_EQ(platform::PicturesFolder(), pictures.Path());
    // A folder that is not there, or a relative name, is passed over for one that is.
    for (const std::string& named : {(pictures.Path() / "weg").string(), std::string("Pictures")}) {
        setenv("XDG_PICTURES_DIR", named.c_str(), 1);
        const platform::Path fallback = platform::PicturesFolder();
        EXPECT_NE(fallback, platform::Path(named));
        EXPECT_TRUE(std::filesystem::is_directory(fallback)) << fallback;
    }
    if (before) {
        setenv("XDG_PICTURES_DIR", saved.c_str(), 1);
    } else {
        unsetenv("XDG_PICTURES_DIR");
    }
}

TEST(FileSelectManagerTest, BackgroundFilterIsNamedInTheLanguage) {
    struct Case {
        const wchar_t* language;
        const wchar_t* name;
    };
    const Case cases[] = {{L"NL", L"achtergrond"}, {L"FR", L"arrière-plan"}, {L"EN", L"background"}};
    for (const auto& c : cases) {
        Config::Instance()->SetLanguage(c.language);
        EXPECT_EQ(FileSelectManager::RequestFor(L"Kies", FileSelectManager::kBackground).filters.at(0).first, c.name)
            << c.language;
    }
    Config::ReleaseInstance();
}

TEST(FileSelectManagerTest, FolderTypePicksAFolder) {
    ScriptedUi ui;
    ui.folderChoices.push_back(L"/data/backups");
    std::wstring text = L"Backup folder";
    EXPECT_TRUE(FileSelectManager().SelectPath(text, FileSelectManager::kFolder));
    EXPECT_EQ(text, L"/data/backups");
    EXPECT_TRUE(ui.fileRequests.empty());
}

TEST(FileSelectManagerTest, CancelOrUnreadableResultEmptiesTheText) {
    for (std::int32_t type : {0, 1, 2, -1, 5}) {
        for (bool cancelled : {true, false}) {
            ScriptedUi ui;
            // Cancelled: no result; otherwise a result whose path could not be read.
            std::optional<std::wstring> result = cancelled ? std::nullopt : std::optional<std::wstring>(L"");
            (type == -1 ? ui.folderChoices : ui.fileChoices).push_back(result);
            std::wstring text = L"Title";
            EXPECT_FALSE(FileSelectManager().SelectPath(text, type)) << type;
            EXPECT_EQ(text, L"") << "the title is gone, type " << type;
            EXPECT_TRUE(ui.Messages().empty()) << "no message, type " << type;
        }
    }
}

TEST(FileSelectManagerTest, UnavailableChooserShowsTheFailureAndKeepsTheText) {
    const auto expected = CatalogueTexts(L"FileSelectManager", 1);
    ScriptedUi ui;
    std::wstring text = L"Title";
    EXPECT_FALSE(UnavailableChooser().SelectPath(text, 0));
    EXPECT_EQ(text, L"Title");
    EXPECT_TRUE(ui.fileRequests.empty());
    EXPECT_EQ(ui.Messages(), expected);
}

} // namespace
