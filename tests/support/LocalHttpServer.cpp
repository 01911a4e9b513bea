/*
 * Answers loopback connections one after another on a background thread, using a table of canned
 * replies. The constructor opens a wake pipe and a listening socket, then starts Run, which polls
 * both and passes an accepted client to Handle. The test's thread meanwhile fills the table and
 * reads the recorded targets, so both containers and the stopping flag are guarded by one mutex.
 * The destructor signals through the pipe and the condition variable, because the thread may be
 * blocked in poll or in Sleep, and joins it before closing the descriptors.
 */
#include "LocalHttpServer.h"

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testing_support {
namespace {

constexpr std::size_t kMaxRequestBytes = 64 * 1024;

const char* Reason(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

void SendAll(int fd, const std::string& data) {
    std::size_t sent = 0;
    while (sent < data.size()) {
        // send may take only part of the data, so the loop resumes at the offset reached.
        // MSG_NOSIGNAL turns a closed peer into an error return instead of a SIGPIPE that could
        // end the test process.
        ssize_t n = send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return; // the client went away, as a client that timed out does
        }
        sent += static_cast<std::size_t>(n);
    }
}

} // namespace

LocalHttpServer::LocalHttpServer() {
    int wake[2];
    if (pipe2(wake, O_CLOEXEC) != 0) {
        return;
    }
    wakeRead_ = wake[0];
    wakeWrite_ = wake[1];
    listenFd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listenFd_ < 0) {
        return;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 asks the kernel for a free port; getsockname then writes the chosen one into address.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listenFd_, 16) != 0 ||
        getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        return;
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Run(); });
}

LocalHttpServer::~LocalHttpServer() {
    {
        // Setting the flag under the mutex keeps Sleep from testing it just before the
        // notification and then missing both.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    stopCv_.notify_all();
    if (wakeWrite_ >= 0) {
        // This byte is not read by either poll loop, so the pipe stays readable: after Handle
        // gives up because of it, Run's next poll sees it too and ends the thread.
        char byte = 1;
        [[maybe_unused]] ssize_t ignored = write(wakeWrite_, &byte, 1);
    }
    if (thread_.joinable()) {
        thread_.join();
    }
    for (int fd : {listenFd_, wakeRead_, wakeWrite_}) {
        if (fd >= 0) {
            close(fd);
        }
    }
}

std::string LocalHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LocalHttpServer::Serve(const std::string& path, CannedReply reply) {
    std::lock_guard lock(mutex_);
    replies_[path] = std::move(reply);
}

std::vector<std::string> LocalHttpServer::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void LocalHttpServer::Run() {
    for (;;) {
        pollfd fds[2] = {{listenFd_, POLLIN, 0}, {wakeRead_, POLLIN, 0}};
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            return;
        }
        if (fds[1].revents != 0) {
            return;
        }
        if (fds[0].revents & POLLIN) {
            int client = accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
            if (client >= 0) {
                Handle(client);
                close(client);
            }
        }
    }
}

bool LocalHttpServer::Sleep(std::chrono::milliseconds delay) {
    std::unique_lock lock(mutex_);
    // The result is true when the whole delay passed and false when the server is stopping. The
    // mutex is released during the wait, so Serve and Requests are not held up.
    return !stopCv_.wait_for(lock, delay, [this] { return stopping_; });
}

void LocalHttpServer::Handle(int client) {
    // Read the request head; the body of a GET, if any, is not needed.
    std::string request;
    char buffer[4096];
    // The whole text is searched each time because the blank line may be split across two reads.
    // The size is tested before reading, so the text can pass the limit by up to 4095 bytes.
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < kMaxRequestBytes) {
        pollfd fd{client, POLLIN, 0};
        pollfd wake{wakeRead_, POLLIN, 0};
        pollfd both[2] = {fd, wake};
        if (poll(both, 2, 5000) <= 0 || both[1].revents != 0) {
            return;
        }
        ssize_t n = recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) {
            return;
        }
        request.append(buffer, static_cast<std::size_t>(n));
    }
    std::size_t firstSpace = request.find(' ');
    std::size_t secondSpace = request.find(' ', firstSpace + 1);
    if (firstSpace == std::string::npos || secondSpace == std::string::npos) {
        return;
    }
    std::string target = request.substr(firstSpace + 1, secondSpace - firstSpace - 1);
    // For "GET /a?x=1 HTTP/1.1" the target is "/a?x=1" and the path "/a"; without a '?' the path
    // is the whole target.
    std::string path = target.substr(0, target.find('?'));

    CannedReply reply;
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(target);
        auto it = replies_.find(path);
        if (it != replies_.end()) {
            // The reply is copied so that the lock can be dropped before the delay; Sleep locks
            // the same mutex and would deadlock otherwise.
            reply = it->second;
        } else {
            reply.status = 404;
            reply.body = "not found";
        }
    }
    if (reply.delay.count() > 0 && !Sleep(reply.delay)) {
        return;
    }
    std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " " + Reason(reply.status) + "\r\n";
    head += "Content-Type: " + reply.contentType + "\r\n";
    if (!reply.omitContentLength) {
        head += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
    }
    if (!reply.location.empty()) {
        head += "Location: " + reply.location + "\r\n";
    }
    for (const auto& [name, value] : reply.extraHeaders) {
        head += name + ": " + value + "\r\n";
    }
    head += "Connection: close\r\n\r\n";
    SendAll(client, head + reply.body);
    // Ending the sending side marks the end of the body when no Content-Length was sent; Run
    // closes the descriptor afterwards.
    shutdown(client, SHUT_WR);
}

} // namespace testing_support
