#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace testing_support {

// One canned answer of LocalHttpServer.
struct CannedReply {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain";
    // Waited before anything is sent; cut short when the server stops.
    std::chrono::milliseconds delay{0};
    // When set, sent as the Location header (give a 3xx status with it).
    std::string location;
    // Without Content-Length: the body ends when the connection closes.
    bool omitContentLength = false;
    std::vector<std::pair<std::string, std::string>> extraHeaders;
};

// A tiny HTTP/1.1 server on 127.0.0.1 with a port chosen by the system, for tests
// of web requests. It runs in its own thread from construction to destruction,
// answers one connection at a time with "Connection: close", and serves the reply
// registered for the request's path (the query is ignored for the lookup), or
// 404 "not found" for any other path.
class LocalHttpServer {
public:
    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // False when the socket could not be opened; Port() is then 0.
    bool Started() const { return port_ != 0; }
    std::uint16_t Port() const { return port_; }
    // "http://127.0.0.1:PORT" followed by `path` (which starts with '/').
    std::string Url(const std::string& path) const;

    void Serve(const std::string& path, CannedReply reply);
    // The request targets received so far (path and query as sent), in order.
    std::vector<std::string> Requests() const;

private:
    void Run();
    void Handle(int client);
    bool Sleep(std::chrono::milliseconds delay);

    int listenFd_ = -1;
    int wakeRead_ = -1;
    int wakeWrite_ = -1;
    std::uint16_t port_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable stopCv_;
    bool stopping_ = false;
    std::map<std::string, CannedReply> replies_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

} // namespace testing_support
