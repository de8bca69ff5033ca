#include "ConfigServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace kg::test {
namespace {

// A TCP socket bound to 127.0.0.1 on a free port; listening when asked.
int BoundLoopbackSocket(int& port, bool listening) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
    if (listening) ::listen(fd, 8);
    return fd;
}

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

SilentServer::SilentServer() { socket_ = BoundLoopbackSocket(port_, true); }

SilentServer::~SilentServer() { ::close(socket_); }

std::string SilentServer::Url() const { return ConfigUrl(port_); }

std::string ClosedPortUrl() {
    int port = 0;
    const int fd = BoundLoopbackSocket(port, false);
    ::close(fd);
    return ConfigUrl(port);
}

}  // namespace kg::test
