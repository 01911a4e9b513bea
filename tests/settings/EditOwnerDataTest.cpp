// The owner-data command: the installer data dialog under its lock, the
// newsletter decision against a local web server, and what is written.
#include "settings/Config.h"

#include "ConfigFixtures.h"
#include "common/DatabaseConnection.h"
#include "platform/NamedLock.h"
#include "platform/Text.h"
#include "settings/CConfigInputDlg.h"
#include "support/LocalHttpServer.h"
#include "support/ScriptedUi.h"
#include "support/TestHome.h"

#include <functional>
#include <gtest/gtest.h>

using namespace config_fixtures;
using testing_support::CannedReply;

namespace {

constexpr const char* kNewsletterPath = "/phpQuorvantelix/TRAWB80413PQYN5208MXZC71_CreateNieuwsbrief.php";
const std::wstring kUnreachableNL =
    L"Kan de database niet bereiken. Het e-mail adres is niet aangepast. Bent u verbonden met het intenet, gelieve "
    L"Quorvantelix Technical Services te contacteren voor hulp: support@quorvantelix.be";
const std::wstring kUnreachableEN =
    L"Unable to reach the database. The e-mail address has not been changed. Are you connected to the internet, "
    L"please contact Quorvantelix Technical Services for assistance: support@quorvantelix.be";

// Line 10 of the fixture holds the send-mails flag, line 9 the address.
constexpr std::size_t kSendMailsLine = 9;

// Each test works on its own home folder, scripted UI and local web server. Config and the current
// web service settings are shared by the whole process, so they are set before a test and put back
// after it.
class EditOwnerDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        Config::ReleaseInstance();
        // A failure here ends SetUp and the test body is skipped, but TearDown still runs.
        ASSERT_TRUE(server.Started());
        WebServiceSettings settings = WebServiceSettings::Defaults();
        // The service base now points at the local server, so a newsletter request ends up in its
        // request list.
        settings.serviceBase = platform::FromUtf8(server.Url(""));
        WebServiceSettings::SetCurrent(settings);
        server.Serve(kNewsletterPath, CannedReply{});
    }
    void TearDown() override {
        // Without this the next test would find this test's Config, and settings that name a
        // server which no longer exists.
        Config::ReleaseInstance();
        WebServiceSettings::SetCurrent(WebServiceSettings::Defaults());
    }

    // Writes a configuration file from the fixture lines and loads it into the singleton. A null
    // address keeps the fixture's own, while an empty string writes an empty one. A test that
    // calls this again releases the old instance first, and the returned reference is good only
    // until that release.
    Config& Load(bool sendMails, const std::wstring& language = L"NL", const std::wstring* address = nullptr) {
        lines = CurrentLayoutLines();
        lines[kSendMailsLine] = sendMails ? L"Send Mails:      True" : L"Send Mails:      False";
        if (address) {
            lines[8] = L"Update Mail:      " + *address;
        }
        lines[7] = L"Taal:      " + language;
        WriteConfig(lines);
        Config& config = *Config::Instance();
        EXPECT_EQ(config.LoadAtStartup(), Config::StartupOutcome::Loaded);
        // Drops what was shown so far, so that Messages() afterwards holds only what EditOwnerData
        // brings up.
        ui.shown.clear();
        return config;
    }

    // The dialog as the user works it: opened, changed by `edit`, then OK,
    // and closed with Escape when OK does not pass.
    void Script(const std::function<void(CConfigInputDlg&)>& edit) {
        // The function is captured by copy because the handler runs later, inside EditOwnerData,
        // when the argument of Script may be gone.
        ui.dialogs["CConfigInputDlg"] = [edit](platform::DialogForm& form) {
            // The cast is unchecked, so the key above has to name the very class that is cast to.
            auto& dialog = static_cast<CConfigInputDlg&>(form);
            dialog.OnInitDialog();
            edit(dialog);
            return dialog.OnOkButton() ? platform::DialogResult::Ok : platform::DialogResult::Cancel;
        };
    }

    // The newsletter requests the server received, as old and new address.
    std::vector<std::string> Requests() const { return server.Requests(); }
    // Builds the expected request with DatabaseConnection itself, so the tests compare which
    // addresses are sent and not how the query is laid out.
    static std::string Request(const std::wstring& oldAddress, const std::wstring& newAddress) {
        DatabaseConnection connection(WebServiceSettings::Defaults());
        std::string url = connection.NewsletterAddress(oldAddress, newAddress);
        // Cuts off scheme and host, which differ between the default settings and the local
        // server. If the folder were not in the address, substr would throw.
        return url.substr(url.find("/phpQuorvantelix/"));
    }

    // Declared first and so destroyed last, after the server and the UI.
    testing_support::TestHome home;
    testing_support::ScriptedUi ui;
    testing_support::LocalHttpServer server;
    // The lines Load() wrote last, from which a test derives the file it expects.
    std::vector<std::wstring> lines;
};

} // namespace

TEST_F(EditOwnerDataTest, TheNewsletterChangeFollowsTheOldAndNewWish) {
    struct Case {
        const char* name;
        bool sendBefore;
        bool sendAfter;
        std::wstring addressAfter;
        std::vector<std::string> requests;
        // Stands last with a default, so that only the row that needs another old address has to
        // give one.
        std::wstring addressBefore = L"info@havriotelunk.be";
    };
    const std::wstring old = L"info@havriotelunk.be";
    const Case cases[] = {
        {"switched off with no address before or after: nothing to change", true, false, L"", {}, L""},
        {"both off", false, false, L"nieuw@havriotelunk.be", {}},
        {"both on, same address", true, true, old, {}},
        {"both on, new address", true, true, L"nieuw@havriotelunk.be", {Request(old, L"nieuw@havriotelunk.be")}},
        {"switched on", false, true, old, {Request(L"", old)}},
        {"switched off", true, false, old, {Request(old, L"")}},
    };
    for (const auto& c : cases) {
        Config::ReleaseInstance();
        Config& config = Load(c.sendBefore, L"NL", &c.addressBefore);
        // The server keeps the requests of earlier cases. The fifth case starts with the one from
        // the fourth, so that one is cut off before comparing.
        const std::size_t before = Requests().size();
        Script([&](CConfigInputDlg& dialog) {
            dialog.OnEditChange(CConfigInputDlg::kEmailEdit, c.addressAfter);
            dialog.OnSendMailsCheck(c.sendAfter);
        });
        config.EditOwnerData();
        std::vector<std::string> requests = Requests();
        requests.erase(requests.begin(), requests.begin() + static_cast<std::ptrdiff_t>(before));
        EXPECT_EQ(requests, c.requests) << c.name;
        EXPECT_TRUE(ui.Messages().empty()) << c.name;

        // Compares the whole file, so a change to any other line fails too. The new address is
        // written even when the flag is off.
        std::vector<std::wstring> want = lines;
        want[8] = L"Update Mail:      " + c.addressAfter;
        want[kSendMailsLine] = c.sendAfter ? L"Send Mails:      True" : L"Send Mails:      False";
        EXPECT_EQ(LinesOf(ConfigPath()), want) << c.name;
    }
}

TEST_F(EditOwnerDataTest, AnUnreachableServiceIsToldAndTheDataAreWrittenAllTheSame) {
    struct Case {
        std::wstring language;
        std::wstring text;
    };
    for (const Case& c : {Case{L"NL", kUnreachableNL}, Case{L"EN", kUnreachableEN}}) {
        Config::ReleaseInstance();
        // Replaces the good reply from SetUp; an error status counts as unreachable just as a lost
        // connection would.
        server.Serve(kNewsletterPath, CannedReply{500, "no"});
        // Starts with the flag off, so that ticking the box calls for a request that can fail.
        Config& config = Load(false, c.language);
        Script([](CConfigInputDlg& dialog) {
            dialog.OnEditChange(CConfigInputDlg::kNameEdit, L"Elektro Nieuw");
            dialog.OnSendMailsCheck(true);
        });
        config.EditOwnerData();
        EXPECT_EQ(ui.Messages(), std::vector<std::wstring>{c.text});
        OwnerDataRecord owner;
        config.GetOwnerData(owner);
        EXPECT_EQ(owner.name, L"Elektro Nieuw");
        EXPECT_TRUE(owner.sendMails);
        EXPECT_EQ(LinesOf(ConfigPath())[0], L"Naam:      Elektro Nieuw");
    }
}

TEST_F(EditOwnerDataTest, EscapeKeepsTheOldDataAndWritesNothingEvenAfterAFailedOk) {
    Config& config = Load(true);
    // Raw bytes, so that even a rewrite with the same lines but other line ends would be noticed.
    const std::string original = testing_support::ReadBytes(ConfigPath());
    // OK reads the name in and then fails on the empty street; the user leaves with Escape.
    Script([](CConfigInputDlg& dialog) {
        dialog.OnEditChange(CConfigInputDlg::kNameEdit, L"Half Ingevuld");
        dialog.OnEditChange(CConfigInputDlg::kStreetEdit, L"");
        dialog.OnEditChange(CConfigInputDlg::kEmailEdit, L"");
        // Had this edit been accepted, going from on to off would have sent a request, which the
        // last check would catch.
        dialog.OnSendMailsCheck(false);
    });
    config.EditOwnerData();
    EXPECT_EQ(ui.Messages(), std::vector<std::wstring>{L"Straat mag niet leeg zijn. Gelieve in te vullen."});
    EXPECT_EQ(testing_support::ReadBytes(ConfigPath()), original);
    OwnerDataRecord owner;
    config.GetOwnerData(owner);
    EXPECT_EQ(owner.name, L"Elektro Havriotelunk");
    EXPECT_TRUE(owner.sendMails);
    EXPECT_TRUE(Requests().empty());
}

TEST_F(EditOwnerDataTest, ABusyLockOrAFailedReadShowsNoDialog) {
    Config& config = Load(false);
    {
        // Holds the lock for this block only; its release at the closing brace lets the second
        // half get as far as reading the file.
        platform::NamedLock other(Config::LockName(Config::Group::UserData));
        ASSERT_TRUE(other.TryLock());
        config.EditOwnerData();
        EXPECT_EQ(ui.Messages(), std::vector<std::wstring>{expected::kFileInUseNL});
    }
    ui.shown.clear();
    std::filesystem::remove(ConfigPath());
    // A folder under the file's name exists but cannot be read as a file, which makes the read
    // fail without touching permissions.
    std::filesystem::create_directory(ConfigPath());
    config.EditOwnerData();
    EXPECT_EQ(ui.Messages(), std::vector<std::wstring>{expected::kReadFailedNL});
    // This list is not cleared in between, so it covers both halves.
    EXPECT_TRUE(ui.dialogsShown.empty());
}
