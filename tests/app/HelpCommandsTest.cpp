/*
 * Checks that the frame's help commands pick the right target, without starting a browser or a
 * document viewer. A frame subclass overrides the three opening steps and records what it is asked
 * to open, while the choice between them stays with the real frame code. The fixture puts known
 * video addresses in the shared settings, and the tests then send commands, or start page entries,
 * and read the recordings. The manual test also scripts the online answer and the files in the
 * configuration folder, which together decide between online, local and a message.
 */
#include "app/CMainFrame.h"

#include "app/CommandIds.h"
#include "common/WebServiceSettings.h"
#include "dialogs/Home.h"
#include "platform/Text.h"

#include "app/AppFixture.h"

#include <filesystem>

using namespace command_ids;

namespace app_tests {
namespace {

// A frame whose help commands are recorded instead of reaching the desktop.
class HelpFrame : public CMainFrame {
public:
    // What the online attempt reports back: true ends the search for a manual there, false sends
    // the frame on to the local file.
    bool onlineAnswers = false;
    std::vector<std::wstring> online;
    std::vector<std::string> addresses;
    std::vector<platform::Path> files;

    // The frame's own opener, which decides what may reach the browser.
    bool OpenThroughTheDesktop(const std::string& url) { return CMainFrame::OpenWebAddress(url); }

protected:
    // Records the local manual path handed to the online attempt, which shows the file name chosen
    // for the language even when no such file exists.
    bool OpenOnlineHelp(const std::wstring& localManualPath) override {
        online.push_back(localManualPath);
        return onlineAnswers;
    }
    bool OpenWebAddress(const std::string& url) override {
        addresses.push_back(url);
        return true;
    }
    bool OpenLocalFile(const platform::Path& file) override {
        files.push_back(file);
        return true;
    }
};

class HelpCommandsTest : public AppTest {
protected:
    // Starts from the defaults and replaces only the two video addresses. The first has a query
    // with two parameters, so an address cut off or altered at the ampersand would show.
    HelpCommandsTest() {
        WebServiceSettings settings = WebServiceSettings::Defaults();
        settings.introductionVideo = L"https://video.example.be/intro?taal=nl&t=1";
        settings.instructionVideos = L"https://video.example.be/lijst";
        WebServiceSettings::SetCurrent(settings);
        frame.Attach(&skin, &view);
    }
    // The current settings outlive the fixture, so the defaults are put back for the tests that
    // follow.
    ~HelpCommandsTest() override { WebServiceSettings::SetCurrent(WebServiceSettings::Defaults()); }

    FakeSkin skin;
    RecordingView view;
    HelpFrame frame;
};

} // namespace

TEST_F(HelpCommandsTest, TheVideoCommandsOpenTheirAddressesFromTheSettings) {
    frame.OnCommand(ID_INTRO);
    frame.OnCommand(ID_FILMPJES);
    EXPECT_EQ(frame.addresses, (std::vector<std::string>{"https://video.example.be/intro?taal=nl&t=1",
                                                         "https://video.example.be/lijst"}));
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(HelpCommandsTest, OnlyWebAddressesReachTheBrowser) {
    // Settings can hold anything; what is not an http or https address is refused before any program starts.
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "--help", "", "C:\\Windows\\notepad.exe"}) {
        // The qualified call inside this helper bypasses the recording override, so the result is
        // the frame's own refusal and not the recorder's constant true.
        EXPECT_FALSE(frame.OpenThroughTheDesktop(url)) << url;
    }
}

TEST_F(HelpCommandsTest, TheManualIsTriedOnlineThenLocallyThenReportedMissing) {
    // Each case sets the language, the online answer and the one file present, then states the
    // path expected online, whether the local file opens and whether a message appears. With EN
    // and only Help_NL.pdf there, for example, Help_EN.pdf is looked for, nothing opens and the
    // user is told.
    struct Case {
        const char* what;
        std::wstring language;
        bool online;
        const char* localFile; // made in the configuration folder, or nullptr
        std::wstring onlinePathEnd;
        bool opensLocal;
        bool told;
    } cases[] = {
        {"online first", L"NL", true, "Help_NL.pdf", L"config/Help_NL.pdf", false, false},
        {"the local French manual", L"FR", false, "Help_FR.pdf", L"config/Help_FR.pdf", true, false},
        {"the local English manual", L"EN", false, "Help_EN.pdf", L"config/Help_EN.pdf", true, false},
        {"another language's file does not count", L"EN", false, "Help_NL.pdf", L"config/Help_EN.pdf", false, true},
        {"any other code is Dutch", L"DE", false, "Help_NL.pdf", L"config/Help_NL.pdf", true, false},
        {"nothing anywhere", L"NL", false, nullptr, L"config/Help_NL.pdf", false, true},
    };
    for (const Case& c : cases) {
        SetLanguage(c.language);
        // Emptied for each case, as a manual left by an earlier one could otherwise be found and
        // opened.
        std::filesystem::remove_all(platform::ConfigFolder());
        std::filesystem::create_directories(platform::ConfigFolder());
        if (c.localFile) {
            testing_support::WriteBytes(platform::ConfigFolder() / c.localFile, "%PDF-1.4");
        }
        frame.onlineAnswers = c.online;
        frame.online.clear();
        frame.files.clear();
        ui.shown.clear();
        frame.OnCommand(ID_HANDLEIDING);
        // The online manual is tried exactly once in every case, also when a local file ends up
        // being opened.
        ASSERT_EQ(frame.online.size(), 1u) << c.what;
        EXPECT_TRUE(platform::EndsWith(frame.online[0], c.onlinePathEnd)) << c.what;
        if (c.opensLocal) {
            EXPECT_EQ(frame.files, std::vector<platform::Path>{platform::ConfigFolder() / c.localFile}) << c.what;
        } else {
            // In the first case Help_NL.pdf does exist, so an empty list shows that an online
            // success skips the local file.
            EXPECT_TRUE(frame.files.empty()) << c.what;
        }
        const auto messages = ui.Messages();
        ASSERT_EQ(messages.size(), c.told ? 1u : 0u) << c.what;
        if (c.told) {
            // Only the start is compared. The cases that end in a message run in EN or NL, so two
            // texts are enough.
            EXPECT_TRUE(platform::StartsWith(messages[0], c.language == L"EN" ? L"The manual is not available."
                                                                              : L"De handleiding is niet beschikbaar."))
                << c.what;
        }
    }
}

TEST_F(HelpCommandsTest, TheStartPageReachesTheFramesHelpCommands) {
    SetLanguage(L"NL");
    frame.onlineAnswers = true;
    // Entries 13, 14 and 15 lead to the introduction video, the video list and the manual. The two
    // addresses come out in that order, and the manual adds one online attempt.
    EXPECT_EQ(Home::ExecuteEntry(13, {}), -1);
    EXPECT_EQ(Home::ExecuteEntry(14, {}), -1);
    EXPECT_EQ(Home::ExecuteEntry(15, {}), -1);
    EXPECT_EQ(frame.addresses, (std::vector<std::string>{"https://video.example.be/intro?taal=nl&t=1",
                                                         "https://video.example.be/lijst"}));
    EXPECT_EQ(frame.online.size(), 1u);

    // A tile switches the ribbon through the frame; with no project open and
    // none chosen the frame goes back to Home.
    frame.ActivateFrame();
    // Clears what activating the frame recorded, so that only the tile's own switches remain.
    skin.activated.clear();
    EXPECT_EQ(Home::ExecuteEntry(4, {}), -4);
    // Tab 5 is shown first and tab 0, Home, follows because no project was opened; the order of
    // the two matters.
    EXPECT_EQ(skin.activated, (std::vector<std::int32_t>{5, 0}));
}

} // namespace app_tests
