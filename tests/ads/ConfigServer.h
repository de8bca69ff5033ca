#pragma once
#include <atomic>
#include <mutex>
#include <string>
#include <thread>

#include <httplib.h>

namespace kg::test {

// A remote configuration server on 127.0.0.1 in its own thread, answering GET /config with
// whatever the test set last.
class ConfigServer {
public:
    ConfigServer();
    ~ConfigServer();
    void Answer(int status, std::string body);
    std::string Url() const;
    int Requests() const { return requests_; }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    int status_ = 200;
    std::string body_ = "{}";
    std::atomic<int> requests_{0};
};

// A port on 127.0.0.1 that takes connections and never answers them.
class SilentServer {
public:
    SilentServer();
    ~SilentServer();
    std::string Url() const;

private:
    int socket_ = -1;
    int port_ = 0;
};

// The address of a port on 127.0.0.1 that nothing listens on.
std::string ClosedPortUrl();

}  // namespace kg::test
