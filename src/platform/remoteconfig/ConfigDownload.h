#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/net/ConfigUrl.h"
#include "platform/net/HttpGet.h"

namespace kg {

// One GET of the configuration document on its own thread, awaited with a deadline.
// The client's own timeouts only bound each connect and each read, so a server that trickles
// bytes could hold the request for ever; the waiter's deadline is what bounds start-up.
// Abandon makes the request give up within milliseconds wherever it is, and the destructor
// joins the thread: no request outlives its download (nor the process's TLS library at exit).
class ConfigDownload {
public:
    enum class Outcome { Replied, TimedOut, Abandoned };

    // Starts the request at once. `caBundle` empty = the system's CA bundle.
    static std::shared_ptr<ConfigDownload> Start(const ConfigUrl& url, double timeoutSeconds, const std::string& caBundle);

    // Blocks until the reply arrives, `deadline` passes or Abandon is called.
    Outcome WaitUntil(std::chrono::steady_clock::time_point deadline);
    // The reply; meaningful after WaitUntil gave Replied.
    const HttpReply& Reply() const { return reply_; }
    // Wakes the waiter and makes the request stop where it is.
    void Abandon();

    ConfigDownload(ConfigUrl url, double timeoutSeconds, std::string caBundle);
    // Abandons the request and waits for its thread (a few milliseconds at most).
    ~ConfigDownload();
    ConfigDownload(const ConfigDownload&) = delete;
    ConfigDownload& operator=(const ConfigDownload&) = delete;

private:
    void Run();

    const ConfigUrl url_;
    const double timeoutSeconds_;
    const std::string caBundle_;

    std::mutex mutex_;
    std::condition_variable changed_;
    bool replied_ = false;
    HttpReply reply_;
    std::atomic<bool> abandoned_{false};
    std::thread thread_;  // joined by the destructor
};

}  // namespace kg
