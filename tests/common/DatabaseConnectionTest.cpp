#include "common/DatabaseConnection.h"

#include "support/LocalHttpServer.h"
#include "support/TestHome.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

namespace {

using testing_support::CannedReply;
using testing_support::LocalHttpServer;

constexpr const char* kVersionPath = "/phpQuorvantelix/QWMN805TB7ZPXU316VH59_GET.php";
constexpr const char* kNewsletterPath = "/phpQuorvantelix/TRAWB80413PQYN5208MXZC71_CreateNieuwsbrief.php";

std::wstring Wide(const std::string& text) {
    return std::wstring(text.begin(), text.end());
}

// A connection whose browser only records what it was asked to show.
class RecordingConnection : public DatabaseConnection {
public:
    using DatabaseConnection::DatabaseConnection;
    std::vector<std::string> shown;
    bool browserStarts = true;

protected:
    bool OpenInBrowser(const std::string& url) override {
        shown.push_back(url);
        return browserStarts;
    }
};

class DatabaseConnectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Requests to the local server must not go through a proxy of the machine.
        for (const char* name : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"}) {
            unsetenv(name);
        }
        ASSERT_TRUE(server_.Started());
    }

    // The maker's access strings with both bases on `base`.
    static WebServiceSettings On(const std::string& base) {
        WebServiceSettings settings = WebServiceSettings::Defaults();
        settings.manualsBase = Wide(base);
        settings.serviceBase = Wide(base);
        return settings;
    }
    WebServiceSettings Local() const { return On(server_.Url("")); }

    // A base on which nothing listens: the port of a server that has stopped.
    static std::string ClosedBase() {
        auto gone = std::make_unique<LocalHttpServer>();
        std::string base = gone->Url("");
        gone.reset();
        return base;
    }

    void ServeVersion(const std::string& body, int status = 200) {
        CannedReply reply;
        reply.status = status;
        reply.body = body;
        server_.Serve(kVersionPath, reply);
    }

    LocalHttpServer server_;
};

TEST_F(DatabaseConnectionTest, DefaultAddressesAreHttpsWithTheAccessStrings) {
    DatabaseConnection connection(WebServiceSettings::Defaults());
    for (const std::string& url : {connection.HelpAddress(L"config/Help_NL.pdf"), connection.VersionAddress(),
                                   connection.NewsletterAddress(L"a@b.be", L"c@d.be")}) {
        EXPECT_EQ(url.rfind("https://", 0), 0u) << url;
        EXPECT_TRUE(DatabaseConnection::IsAllowedAddress(url)) << url;
    }
    EXPECT_NE(connection.VersionAddress().find("/phpQuorvantelix/QWMN805TB7ZPXU316VH59_GET.php?Index=1"),
              std::string::npos);
    EXPECT_NE(connection.NewsletterAddress(L"a", L"b")
                  .find("/phpQuorvantelix/TRAWB80413PQYN5208MXZC71_CreateNieuwsbrief.php?emailOld=a&emailNew=b"),
              std::string::npos);
}

TEST_F(DatabaseConnectionTest, OnlyHttpsOrTheLoopbackAddressIsAllowed) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://www.quorvantelix.be/x", true},
        {"HTTPS://www.quorvantelix.be/x", true},
        {"http://127.0.0.1:8080/x", true},
        {"http://127.0.0.1/x", true},
        {"http://www.quorvantelix.be/x", false},
        {"http://localhost:8080/x", false},
        {"http://127.0.0.1.example.be/x", false},
        {"http://127.0.0.1@example.be/x", false},
        // The loopback address as a user name and password of another host.
        {"http://127.0.0.1:8080@example.be/x", false},
        {"http://127.0.0.1:@example.be", false},
        {"http://127.0.0.1:x/", false},
        {"http://127.0.0.1:8080", true},
        {"http://127.0.0.1:8080?x=1", true},
        {"http://127.0.0.2/x", false},
        {"ftp://127.0.0.1/x", false},
        {"file:///etc/passwd", false},
        {"https://", false},
        {"https://:443/x", false},
        {"https://www.quorvantelix.be/a b", false},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DatabaseConnection::IsAllowedAddress(c.url), c.allowed) << c.url;
    }
}

TEST_F(DatabaseConnectionTest, VersionReplyIsComparedWhole) {
    struct Case {
        const char* what;
        std::string body;
        int status;
        std::int32_t result;
    };
    const std::string longReply = std::string(3000, 'x') + "1.026";
    const Case cases[] = {
        {"same version", "1.026", 200, 1},
        {"other version", "1.027", 200, 0},
        {"trailing line break", "1.026\n", 200, 0},
        {"other case", "V1.026", 200, 0},
        // Only the last 1024 bytes of this reply equal the version; the whole does not.
        {"long reply ending in the version", std::string(1024, 'x') + "1.026", 200, 0},
        {"reply over the cap", std::string(DatabaseConnection::kMaxReplyBytes + 1, 'x'), 200, 0},
        {"no version script", "1.026", 404, -1},
        {"server error", "1.026", 500, -1},
    };
    for (const auto& c : cases) {
        ServeVersion(c.body, c.status);
        RecordingConnection connection(Local());
        EXPECT_EQ(connection.CheckForNewVersion(L"1.026"), c.result) << c.what;
    }
    EXPECT_EQ(server_.Requests().back(), std::string(kVersionPath) + "?Index=1");
}

TEST_F(DatabaseConnectionTest, VersionReplyIsReadAsWindowsText) {
    ServeVersion("1.026 \xe9t\xe9");
    EXPECT_EQ(DatabaseConnection(Local()).CheckForNewVersion(L"1.026 été"), 1);
}

TEST_F(DatabaseConnectionTest, ReplyOverTheCapWithoutALengthStillDiffers) {
    CannedReply reply;
    reply.body = std::string(DatabaseConnection::kMaxReplyBytes * 2, 'x');
    reply.omitContentLength = true;
    server_.Serve(kVersionPath, reply);
    EXPECT_EQ(DatabaseConnection(Local()).CheckForNewVersion(L"1.026"), 0);
}

TEST_F(DatabaseConnectionTest, UnreachableOrRefusedServerGivesMinusOneAndFalse) {
    struct Case {
        const char* what;
        std::string base;
        bool reachesLocalServer;
    };
    const std::string port = std::to_string(server_.Port());
    const Case cases[] = {
        {"nothing listens", ClosedBase(), false},
        {"plain http to a name", "http://localhost:" + port, false},
        {"plain http to another host", "http://www.quorvantelix.be", false},
        {"not a web address", "ftp://127.0.0.1:" + port, false},
        {"empty base", "", false},
    };
    ServeVersion("1.026");
    server_.Serve("/plenvarisk/files/Help_NL.pdf", CannedReply{});
    server_.Serve(kNewsletterPath, CannedReply{});
    for (const auto& c : cases) {
        RecordingConnection connection(On(c.base));
        EXPECT_EQ(connection.CheckForNewVersion(L"1.026"), -1) << c.what;
        EXPECT_FALSE(connection.ChangeNewsletterAddress(L"a@b.be", L"c@d.be")) << c.what;
        EXPECT_FALSE(connection.OpenOnlineHelp(L"/cfg/Help_NL.pdf")) << c.what;
        EXPECT_TRUE(connection.shown.empty()) << c.what;
    }
    EXPECT_TRUE(server_.Requests().empty());
}

TEST_F(DatabaseConnectionTest, HelpManualIsProbedThenShownInTheBrowser) {
    server_.Serve("/plenvarisk/files/Help_FR.pdf", CannedReply{200, "%PDF-1.4", "application/pdf"});
    RecordingConnection connection(Local());
    ASSERT_TRUE(connection.OpenSession());
    EXPECT_TRUE(connection.OpenOnlineHelp(L"/home/u/Quorvantelix/config/Help_FR.pdf"));
    EXPECT_EQ(server_.Requests(), std::vector<std::string>{"/plenvarisk/files/Help_FR.pdf"});
    EXPECT_EQ(connection.shown, std::vector<std::string>{server_.Url("/plenvarisk/files/Help_FR.pdf")});
    // The help request ends the session; the other requests keep theirs.
    EXPECT_FALSE(connection.HasSession());
    ServeVersion("1.026");
    EXPECT_EQ(connection.CheckForNewVersion(L"1.026"), 1);
    EXPECT_TRUE(connection.HasSession());
}

TEST_F(DatabaseConnectionTest, MissingManualOrBrowserFallsBackToTheLocalOne) {
    RecordingConnection missing(Local());
    EXPECT_FALSE(missing.OpenOnlineHelp(L"/cfg/Help_EN.pdf")); // 404
    EXPECT_TRUE(missing.shown.empty());

    server_.Serve("/plenvarisk/files/Help_EN.pdf", CannedReply{});
    RecordingConnection noBrowser(Local());
    noBrowser.browserStarts = false;
    EXPECT_FALSE(noBrowser.OpenOnlineHelp(L"/cfg/Help_EN.pdf"));
    EXPECT_EQ(noBrowser.shown.size(), 1u);
}

TEST_F(DatabaseConnectionTest, NewsletterChangeSendsEncodedAddressesAndIgnoresTheReply) {
    server_.Serve(kNewsletterPath, CannedReply{200, "anything at all"});
    DatabaseConnection connection(Local());
    EXPECT_TRUE(connection.ChangeNewsletterAddress(L"jan+oud@voorbeeld.be", L"jan nieuw&co@voorbeeld.be"));
    EXPECT_EQ(server_.Requests(),
              std::vector<std::string>{std::string(kNewsletterPath) +
                                       "?emailOld=jan%2Boud%40voorbeeld.be&emailNew=jan%20nieuw%26co%40voorbeeld.be"});
}

TEST_F(DatabaseConnectionTest, NewsletterChangeFailsWhenTheServiceDoesNotAnswer) {
    struct Case {
        const char* what;
        CannedReply reply;
        bool result;
    };
    CannedReply redirect{302, ""};
    redirect.location = "http://127.0.0.1:1/elsewhere";
    CannedReply huge{200, std::string(DatabaseConnection::kMaxReplyBytes + 10, 'x')};
    const Case cases[] = {
        {"server error", CannedReply{500, "error"}, false},
        {"redirect is not followed", redirect, false},
        {"a long reply still counts as reached", huge, true},
    };
    for (const auto& c : cases) {
        server_.Serve(kNewsletterPath, c.reply);
        EXPECT_EQ(DatabaseConnection(Local()).ChangeNewsletterAddress(L"a@b.be", L"c@d.be"), c.result) << c.what;
    }
}

TEST_F(DatabaseConnectionTest, NewsletterAddressesAreNotWrittenAnywhere) {
    testing_support::TestHome home;
    DatabaseConnection(On(ClosedBase())).ChangeNewsletterAddress(L"geheim.oud@voorbeeld.be", L"geheim@voorbeeld.be");
    DatabaseConnection(On("http://example.be")).ChangeNewsletterAddress(L"geheim.oud@voorbeeld.be", L"x@y.be");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(home.Root())) {
        if (entry.is_regular_file()) {
            EXPECT_EQ(testing_support::ReadBytes(entry.path()).find("geheim"), std::string::npos) << entry.path();
        }
    }
}

} // namespace
