#include "ConfigServer.h"

#include <unistd.h>

#include <chrono>
#include <thread>

#include "support/LoopbackSocket.h"

namespace kg::test {
namespace {

std::string ConfigUrl(int port) { return "http://127.0.0.1:" + std::to_string(port) + "/config"; }

}  // namespace

ConfigServer::ConfigServer() {
    server_.Get("/config", [this](const httplib::Request&, httplib::Response& res) {
        ++requests_;
        std::lock_guard<std::mutex> lock(mutex_);
        res.status = status_;
        res.set_content(body_, "application/json");
    });
    // Bound and listening from here on: requests wait in the backlog until the thread accepts.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // A stop before the thread is listening would be lost, and the destructor's join would hang.
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

ConfigServer::~ConfigServer() {
    server_.stop();
    thread_.join();
}

void ConfigServer::Answer(int status, std::string body) {
    std::lock_guard<std::mutex> lock(mutex_);
    status_ = status;
    body_ = std::move(body);
}

std::string ConfigServer::Url() const { return ConfigUrl(port_); }

SilentServer::SilentServer() { socket_ = BindLoopbackSocket(port_, 8); }

SilentServer::~SilentServer() { ::close(socket_); }

std::string SilentServer::Url() const { return ConfigUrl(port_); }

std::string ClosedPortUrl() {
    int port = 0;
    const int fd = BindLoopbackSocket(port, 0);
    ::close(fd);
    return ConfigUrl(port);
}

}  // namespace kg::test
