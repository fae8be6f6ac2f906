/*
 * Runs a small HTTP-like server on one background thread, which accepts a connection, reads one
 * request, records it, acts by mode and closes it before taking the next. The test's thread shares
 * reply_ and requests_ with it under mu_, while the stop, hold and connection counters are atomic.
 * Waits are cut into short slices so that the thread soon notices stop_.
 */
#include "tests/support/RawServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

#include "tests/support/TestLabels.h"

namespace eng::test {
namespace {

bool WaitReadable(int fd, int ms) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, ms) > 0;
}

// Bytes the request still needs: the body length once the head is complete.
bool Complete(const std::string& got) {
    const auto end = got.find("\r\n\r\n");
    if (end == std::string::npos) return false;
    // Stays 0 without a length header, so such a request is complete at the blank line. A 60-byte
    // head with Content-Length 5 is complete at 60 + 4 + 5 = 69 bytes.
    size_t length = 0;
    const std::string head = got.substr(0, end);
    for (const char* name : {"\r\nContent-Length: ", "\r\ncontent-length: "}) {
        const auto at = head.find(name);
        if (at != std::string::npos)
            length = std::strtoul(head.c_str() + at + std::string(name).size(), nullptr, 10);
    }
    return got.size() >= end + 4 + length;
}

}  // namespace

std::string HttpReply(int code, const std::string& body) {
    return "HTTP/1.1 " + std::to_string(code) + " X\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

RawServer::RawServer(Mode mode, std::string reply) : mode_(mode), reply_(std::move(reply)) {
    ExpectLabel("network", "starts a loopback server");
    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;  // the system picks a free port
    ::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(listenFd_, 16);
    // Reads back the port the system chose, which is known only after bind.
    socklen_t len = sizeof addr;
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    // Starts last, when the socket is listening and the port is known.
    thread_ = std::thread([this] { Serve(); });
}

RawServer::~RawServer() {
    stop_ = true;
    // Joins before the socket is closed, since Serve() still polls it until it sees stop_.
    thread_.join();
    ::close(listenFd_);
}

std::vector<std::string> RawServer::requests() const {
    std::lock_guard<std::mutex> lock(mu_);
    return requests_;
}

void RawServer::Serve() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!stop_ && std::chrono::steady_clock::now() < deadline) {
        if (!WaitReadable(listenFd_, 20)) continue;
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        // Counted before the request is read, so connections() can run ahead of requests().
        ++connections_;
        Handle(fd);
        ::close(fd);
    }
}

void RawServer::Handle(int fd) {
    std::string got;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!stop_ && !Complete(got) && std::chrono::steady_clock::now() < deadline) {
        if (!WaitReadable(fd, 20)) continue;
        char buf[4096];
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) break;
        got.append(buf, static_cast<size_t>(n));
    }
    {
        // Recorded before any answer, so a client that has its reply can already find its request
        // here. A request cut short is recorded as far as it came.
        std::lock_guard<std::mutex> lock(mu_);
        requests_.push_back(got);
    }
    if (mode_ == Mode::Reply) {
        const auto held = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (hold_ && !stop_ && std::chrono::steady_clock::now() < held)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::string reply;
        {
            std::lock_guard<std::mutex> lock(mu_);
            // Copied after the hold ends, so a SetReply() made while the answer is held still
            // applies to it; the lock is not kept during the send.
            reply = reply_;
        }
        ::send(fd, reply.data(), reply.size(), MSG_NOSIGNAL);
    } else if (mode_ == Mode::Stall) {
        // Holds the connection open and silent until the test ends.
        while (!stop_) {
            char b;
            // Also ends when the client closes its side, as recv then returns 0.
            if (WaitReadable(fd, 20) && ::recv(fd, &b, 1, 0) <= 0) break;
        }
    }
}

}  // namespace eng::test
