#pragma once
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include <httplib.h>

namespace kg::test {

// A configuration server on 127.0.0.1 in its own thread. Fixed answers:
//   /config/ads-on   200 {"Ads_Enable": true}      /bad/garbage     200 an HTML page
//   /config/no-key   200 {"Other": 1}              /bad/empty       200 nothing
//   /config/mixed    200 booleans and non-booleans /bad/truncated   200 cut-off JSON
//   /bad/array       200 a JSON array              /bad/error-500   500 with a JSON body
//   /bad/not-found   404                           /config/ads-yes  200 {"Ads_Enable": "yes", "Other": 2}
// and slow ones that hold the request until Release (or destruction):
//   /slow/sleep      answers nothing               /slow/trickle    sends a byte every 50 ms
class LocalConfigServer {
public:
    // Plain HTTP when `server` is null; pass an httplib::SSLServer for HTTPS.
    explicit LocalConfigServer(std::unique_ptr<httplib::Server> server = nullptr);
    // Releases slow requests, stops the server and joins its thread.
    ~LocalConfigServer();

    // "http(s)://127.0.0.1:<port><path>".
    std::string Url(const std::string& path) const;
    // Lets every slow request finish.
    void Release();
    // Whether a request reached /slow/sleep within `limit`.
    bool WaitForSleeper(std::chrono::seconds limit);
    // Whether a /slow/sleep request is still held (not yet released).
    bool SleeperHeld();

private:
    void AddRoutes();
    // True when released within `wait`.
    bool WaitForRelease(std::chrono::milliseconds wait);

    std::unique_ptr<httplib::Server> server_;
    std::string scheme_;
    int port_ = 0;
    std::thread thread_;

    std::mutex mutex_;
    std::condition_variable changed_;
    bool released_ = false;
    int sleepersHeld_ = 0;
    int sleepersSeen_ = 0;
};

// A port on 127.0.0.1 that nothing listens on.
int ClosedLoopbackPort();

}  // namespace kg::test
