#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

#include "platform/remoteconfig/ConfigUrl.h"

namespace kg {

// What one GET brought back.
struct HttpReply {
    std::string failure;  // empty for HTTP 200 with a full body; else "http 500", "network error: Read", ...
    std::string body;
};

// One GET of the configuration document on a detached thread, awaited with a deadline.
// The HTTP client's own timeouts only bound each connect and each read, so a server that
// trickles bytes could hold the request for ever; the waiter's deadline is what bounds start-up.
// The thread owns a share of this object, so a reply that comes after everyone stopped
// waiting lands in live memory and is simply dropped.
class ConfigDownload {
public:
    enum class Outcome { Replied, TimedOut, Abandoned };

    // Starts the request at once. `caBundle` empty = the system's CA bundle.
    static std::shared_ptr<ConfigDownload> Start(const ConfigUrl& url, double timeoutSeconds, const std::string& caBundle);

    // Blocks until the reply arrives, `deadline` passes or Abandon is called.
    Outcome WaitUntil(std::chrono::steady_clock::time_point deadline);
    // The reply; meaningful after WaitUntil gave Replied.
    const HttpReply& Reply() const { return reply_; }
    // Wakes the waiter and makes a request still streaming stop at its next chunk.
    void Abandon();

    ConfigDownload(ConfigUrl url, double timeoutSeconds, std::string caBundle);

private:
    static void Run(std::shared_ptr<ConfigDownload> self);
    HttpReply Get() const;

    const ConfigUrl url_;
    const double timeoutSeconds_;
    const std::string caBundle_;

    std::mutex mutex_;
    std::condition_variable changed_;
    bool replied_ = false;
    HttpReply reply_;
    std::atomic<bool> abandoned_{false};
};

}  // namespace kg
