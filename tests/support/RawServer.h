#pragma once
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace eng::test {

// A loopback TCP server that records the exact bytes of each request and then
// answers with a script: given bytes, a dropped connection, or silence. Every
// wait in it is bounded, so a broken test cannot hang the suite.
// The game's own clients send the method "Post", which cpp-httplib's server
// refuses before any handler runs, so their tests are answered by this one.
class RawServer {
public:
    enum class Mode { Reply, Drop, Stall };
    RawServer(Mode mode, std::string reply = {});
    ~RawServer();
    RawServer(const RawServer&) = delete;
    RawServer& operator=(const RawServer&) = delete;

    int port() const { return port_; }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    // The requests received so far, each as the bytes read off the socket.
    std::vector<std::string> requests() const;
    int connections() const { return connections_; }
    // While held, a Reply server keeps each answer back (at most until its
    // own deadline), so a test can act while a request is surely in flight.
    void HoldReplies(bool hold) { hold_ = hold; }
    // The answer to the requests that come from now on.
    void SetReply(std::string reply) {
        std::lock_guard<std::mutex> lock(mu_);
        reply_ = std::move(reply);
    }

private:
    void Serve();
    void Handle(int fd);

    Mode mode_;
    std::string reply_;
    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<bool> hold_{false};
    std::atomic<int> connections_{0};
    mutable std::mutex mu_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

// "HTTP/1.1 <code> X\r\nContent-Length: n\r\n\r\n<body>"
std::string HttpReply(int code, const std::string& body);

}  // namespace eng::test
