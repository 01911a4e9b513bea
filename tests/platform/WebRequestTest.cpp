/*
 * Exercises the HTTP calls of the platform layer against a local server that the fixture runs,
 * plus the address check and percent encoding, which need no server. A test registers a
 * CannedReply under a path with Serve, asks for it through server_.Url, and compares the error,
 * status and body that come back. Requests() lists what reached the server, so an empty list shows
 * that a refusal came before any request was sent there. The limits come from Short(), and tests
 * tighten single fields of that copy.
 */
#include "platform/WebRequest.h"

#include "support/LocalHttpServer.h"
#include "support/TestHome.h"

#include <arpa/inet.h>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using platform::WebError;
using testing_support::CannedReply;
namespace fs = std::filesystem;

// gtest builds a new fixture object for each test, so each has its own server_ and registers the
// replies it needs.
class WebRequest : public ::testing::Test {
protected:
    void SetUp() override {
        // Requests to the local server must not go through a proxy of the machine.
        for (const char* name : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"}) {
            unsetenv(name);
        }
        // A fatal failure in SetUp makes gtest skip the test body, so no test goes on to ask a
        // server that did not start.
        ASSERT_TRUE(server_.Started());
    }

    // Ten seconds in all is ample for a local reply, yet ends a hung request instead of stalling
    // the whole run.
    static platform::WebRequestOptions Short() {
        platform::WebRequestOptions options;
        options.connectTimeout = std::chrono::milliseconds(2000);
        options.totalTimeout = std::chrono::milliseconds(10000);
        return options;
    }

    // Sorted because directory_iterator promises no order. Comparing the full list shows that
    // nothing else, such as a partly written download, lies in the folder.
    static std::vector<std::string> FilesIn(const fs::path& folder) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    testing_support::LocalHttpServer server_;
};

TEST_F(WebRequest, GetReturnsStatusAndBody) {
    CannedReply reply;
    // The explicit length keeps the zero byte in the body: 11 characters of text, the newline, the
    // zero and the 6 of "binary" make 19. Without it the string would end after the newline.
    reply.body = std::string("version 2.6\n\0binary", 19);
    server_.Serve("/version", reply);
    auto response = platform::HttpGet(server_.Url("/version?Index=1"), Short());
    ASSERT_TRUE(response.Ok()) << response.message;
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, reply.body);
    // The reply was registered without a query, yet the server records the whole request target,
    // query included.
    EXPECT_EQ(server_.Requests(), std::vector<std::string>{"/version?Index=1"});
}

TEST_F(WebRequest, ErrorStatusKeepsStatusAndBody) {
    // Nothing was registered under this path, so the 404 and its text are the server's own answer.
    auto response = platform::HttpGet(server_.Url("/nothing-here"), Short());
    EXPECT_EQ(response.error, WebError::HttpError);
    EXPECT_EQ(response.status, 404);
    EXPECT_EQ(response.body, "not found");
}

TEST_F(WebRequest, OnlyHttpAndHttpsAreRequested) {
    const std::string port = std::to_string(server_.Port());
    // Besides other schemes, the list holds malformed addresses: no scheme, a single slash, no
    // host, a blank in the path. Most carry the local server's port, so a request that went out
    // after all would show up in Requests().
    const std::vector<std::string> refused = {
        "file:///etc/passwd",
        "ftp://127.0.0.1:" + port + "/",
        "gopher://127.0.0.1:" + port,
        "dict://127.0.0.1:" + port,
        "127.0.0.1:" + port + "/",
        "//127.0.0.1:" + port,
        "",
        "http:/127.0.0.1:" + port,
        "http://",
        "http://127.0.0.1:" + port + "/a b",
    };
    for (const std::string& url : refused) {
        auto response = platform::HttpGet(url, Short());
        EXPECT_EQ(response.error, WebError::RefusedAddress) << url;
        // Status 0 means that no HTTP reply was received at all.
        EXPECT_EQ(response.status, 0) << url;
    }
    EXPECT_TRUE(server_.Requests().empty());
}

TEST(WebAddress, AcceptsOnlyAbsoluteHttpAndHttps) {
    struct Case {
        const char* url;
        bool accepted;
    };
    // The scheme matches in either case and a port is allowed. A leading blank or a newline inside
    // the host refuses the whole address rather than being trimmed away, and "httpx" shows that
    // beginning with "http" is not enough.
    for (const Case& c :
         {Case{"http://example.com", true}, Case{"https://example.com/a?b=c", true},
          Case{"HTTPS://Example.COM:8443/x", true}, Case{"http://127.0.0.1:80/", true}, Case{"file:///tmp/x", false},
          Case{"ftp://example.com", false}, Case{"mailto:a@b.be", false}, Case{"example.com", false},
          Case{"https:example.com", false}, Case{"https://", false}, Case{" https://example.com", false},
          Case{"https://exa\nmple.com", false}, Case{"httpx://example.com", false}}) {
        EXPECT_EQ(platform::IsWebAddress(c.url), c.accepted) << c.url;
    }
}

TEST_F(WebRequest, ClosedPortCannotBeReached) {
    // A bound socket that does not listen: its port refuses connections and
    // no other test can take it meanwhile.
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The zeroed structure asks for port 0, which lets the system choose a free one; getsockname
    // then reads back which it chose.
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length), 0);
    auto response = platform::HttpGet("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/x", Short());
    // Closed only after the request, because the port stays reserved no longer than the socket is
    // open.
    close(fd);
    EXPECT_EQ(response.error, WebError::CouldNotConnect) << response.message;
    EXPECT_EQ(response.status, 0);
}

TEST_F(WebRequest, SlowServerTimesOut) {
    CannedReply reply;
    reply.delay = std::chrono::minutes(1); // cut short when the server stops
    server_.Serve("/slow", reply);
    platform::WebRequestOptions options = Short();
    // Only the total limit is shortened. The local connection is made well within its own limit,
    // so it is the wait for the reply that runs out: 300 ms against a delay of a minute.
    options.totalTimeout = std::chrono::milliseconds(300);
    auto response = platform::HttpGet(server_.Url("/slow"), options);
    EXPECT_EQ(response.error, WebError::TimedOut) << response.message;
}

TEST_F(WebRequest, ReplySizeIsCapped) {
    struct Case {
        const char* name;
        std::size_t bodySize;
        bool omitLength;
        WebError expected;
    };
    // The cap is inclusive: 1000 bytes pass and 1001 do not. With a Content-Length the size is
    // known before the body arrives; without one it shows only by counting the bytes as they come
    // in, so both ways are tried.
    for (const Case& c : {Case{"announced, at the cap", 1000, false, WebError::None},
                          Case{"announced, one over", 1001, false, WebError::TooLarge},
                          Case{"not announced, at the cap", 1000, true, WebError::None},
                          Case{"not announced, far over", 1000000, true, WebError::TooLarge}}) {
        CannedReply reply;
        reply.body = std::string(c.bodySize, 'x');
        reply.omitContentLength = c.omitLength;
        server_.Serve("/big", reply);
        platform::WebRequestOptions options = Short();
        options.maxBodyBytes = 1000;
        auto response = platform::HttpGet(server_.Url("/big"), options);
        EXPECT_EQ(response.error, c.expected) << c.name << ": " << response.message;
        if (c.expected == WebError::None) {
            EXPECT_EQ(response.body.size(), c.bodySize) << c.name;
        } else {
            // A reply over the cap hands back no body at all, not its first 1000 bytes.
            EXPECT_TRUE(response.body.empty()) << c.name;
        }
    }
}

TEST_F(WebRequest, RedirectsStayOnHttp) {
    CannedReply target;
    target.body = "moved here";
    server_.Serve("/new", target);
    CannedReply toHttp;
    toHttp.status = 302;
    toHttp.location = server_.Url("/new");
    server_.Serve("/old", toHttp);
    CannedReply toFile;
    toFile.status = 302;
    toFile.location = "file:///etc/passwd";
    server_.Serve("/to-file", toFile);
    CannedReply toFtp = toFile;
    toFtp.location = "ftp://127.0.0.1:" + std::to_string(server_.Port()) + "/";
    server_.Serve("/to-ftp", toFtp);

    auto followed = platform::HttpGet(server_.Url("/old"), Short());
    ASSERT_TRUE(followed.Ok()) << followed.message;
    EXPECT_EQ(followed.body, "moved here");

    // The address asked for is a valid http one here; what gets refused is the target named in the
    // redirect.
    for (const char* path : {"/to-file", "/to-ftp"}) {
        auto refused = platform::HttpGet(server_.Url(path), Short());
        EXPECT_EQ(refused.error, WebError::RefusedAddress) << path << ": " << refused.message;
        EXPECT_TRUE(refused.body.empty());
    }

    platform::WebRequestOptions noRedirects = Short();
    // With no redirects allowed, the 302 itself becomes the result and counts as an error status.
    noRedirects.maxRedirects = 0;
    auto notFollowed = platform::HttpGet(server_.Url("/old"), noRedirects);
    EXPECT_EQ(notFollowed.error, WebError::HttpError);
    EXPECT_EQ(notFollowed.status, 302);
}

TEST_F(WebRequest, ProbeReadsOnlyTheStatus) {
    CannedReply manual;
    manual.body = std::string(2000000, 'p');
    server_.Serve("/Help_FR.pdf", manual);
    platform::WebRequestOptions options = Short();
    options.maxBodyBytes = 10; // would refuse the body, which a probe never reads
    auto reachable = platform::ProbeAddress(server_.Url("/Help_FR.pdf"), options);
    EXPECT_TRUE(reachable.Ok()) << reachable.message;
    EXPECT_EQ(reachable.status, 200);
    EXPECT_TRUE(reachable.body.empty());

    // A probe judges statuses and schemes as HttpGet does: 404 is an HttpError and a file address
    // is refused.
    auto missing = platform::ProbeAddress(server_.Url("/Help_XX.pdf"), options);
    EXPECT_EQ(missing.error, WebError::HttpError);
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(platform::ProbeAddress("file:///etc/passwd", options).error, WebError::RefusedAddress);
}

TEST_F(WebRequest, DownloadReplacesTheFileOnlyWhenComplete) {
    testing_support::TempDir dir;
    fs::path target = dir.Path() / "Help_NL.pdf";
    testing_support::WriteBytes(target, "old manual");

    CannedReply manual;
    manual.body = std::string(5000, 'm');
    server_.Serve("/manual", manual);
    CannedReply huge;
    huge.body = std::string(20000, 'h');
    server_.Serve("/huge", huge);
    platform::WebRequestOptions options = Short();
    // The cap lies between the two bodies, 5000 and 20000 bytes, so the same options serve the
    // download that succeeds and the one that is too large.
    options.maxBodyBytes = 10000;

    // Failures, each after a connection was made: the old file stays as it was.
    EXPECT_EQ(platform::DownloadToFile(server_.Url("/missing"), target, options).error, WebError::HttpError);
    EXPECT_EQ(platform::DownloadToFile(server_.Url("/huge"), target, options).error, WebError::TooLarge);
    EXPECT_EQ(platform::DownloadToFile("ftp://127.0.0.1/", target, options).error, WebError::RefusedAddress);
    EXPECT_EQ(testing_support::ReadBytes(target), "old manual");
    // The listing shows that the failed attempts left no partial or temporary file beside the old
    // one.
    EXPECT_EQ(FilesIn(dir.Path()), std::vector<std::string>{"Help_NL.pdf"});

    auto response = platform::DownloadToFile(server_.Url("/manual"), target, options);
    ASSERT_TRUE(response.Ok()) << response.message;
    // The content went to the file, so the response does not carry it a second time.
    EXPECT_TRUE(response.body.empty());
    EXPECT_EQ(testing_support::ReadBytes(target), manual.body);
    EXPECT_EQ(FilesIn(dir.Path()), std::vector<std::string>{"Help_NL.pdf"});

    // The same address has just succeeded, so the error can only come from the folder that does
    // not exist.
    auto noFolder = platform::DownloadToFile(server_.Url("/manual"), dir.Path() / "missing" / "x.pdf", options);
    EXPECT_EQ(noFolder.error, WebError::CannotWriteFile);
}

TEST(PercentEncode, KeepsOnlyUnreservedCharacters) {
    struct Case {
        std::string in;
        std::string out;
    };
    // Encoding works byte by byte: the two UTF-8 bytes of an accented letter give two triplets. A
    // blank becomes %20, not '+', and a zero byte is encoded rather than ending the text.
    for (const Case& c : {Case{"", ""}, Case{"AZaz09-._~", "AZaz09-._~"}, Case{"jan@firma.be", "jan%40firma.be"},
                          Case{"a b+c", "a%20b%2Bc"}, Case{"&=?/#%", "%26%3D%3F%2F%23%25"}, Case{"\xC3\xA9", "%C3%A9"},
                          Case{std::string("\0\x7F\xFF", 3), "%00%7F%FF"}}) {
        EXPECT_EQ(platform::PercentEncode(c.in), c.out) << c.in;
    }
}

TEST_F(WebRequest, EncodedQueryValuesArriveAsSent) {
    server_.Serve("/news", CannedReply{});
    std::string url = server_.Url("/news?emailOld=" + platform::PercentEncode("a b&c@x.be") +
                                  "&emailNew=" + platform::PercentEncode("d=e@y.be"));
    ASSERT_TRUE(platform::HttpGet(url, Short()).Ok());
    // The server records the query undecoded. The '&' and '=' inside the values arrive as %26 and
    // %3D, so only the bare '&' separates the two parameters.
    EXPECT_EQ(server_.Requests(), std::vector<std::string>{"/news?emailOld=a%20b%26c%40x.be&emailNew=d%3De%40y.be"});
}

} // namespace
