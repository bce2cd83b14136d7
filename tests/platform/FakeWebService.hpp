#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

namespace test_support {

// A web service of the test's own on a free port of the loopback address, answering from its
// own thread with the handlers the test gives it: plain http, or https with the server given.
class FakeWebService {
  public:
    FakeWebService() : FakeWebService(std::make_unique<httplib::Server>(), "http") {}
    explicit FakeWebService(std::unique_ptr<httplib::SSLServer> secure)
        : FakeWebService(std::move(secure), "https") {}

  private:
    FakeWebService(std::unique_ptr<httplib::Server> server, std::string scheme)
        : owned_(std::move(server)), server_(*owned_), scheme_(std::move(scheme)) {
        port_ = server_.bind_to_any_port("127.0.0.1");
        if (port_ <= 0) {
            throw std::runtime_error("no free port on the loopback address");
        }
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

  public:
    ~FakeWebService() {
        stopping_ = true;
        server_.stop();
        thread_.join();
    }
    FakeWebService(const FakeWebService&) = delete;
    FakeWebService& operator=(const FakeWebService&) = delete;

    httplib::Server& server() { return server_; }
    int port() const { return port_; }
    // "http://127.0.0.1:PORT" (or https) followed by path.
    std::string Address(const std::string& path = "") const {
        return scheme_ + "://127.0.0.1:" + std::to_string(port_) + path;
    }
    // For handlers that take their time: sleeps, but no longer than the service lives.
    void Stall(std::chrono::milliseconds time) const {
        const auto until = std::chrono::steady_clock::now() + time;
        while (!stopping_ && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

  private:
    std::unique_ptr<httplib::Server> owned_;
    httplib::Server& server_;
    std::string scheme_;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

}  // namespace test_support
