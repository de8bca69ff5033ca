#pragma once
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/device/WebRequest.h"

namespace kg {

// Sends web requests on worker threads and finishes them on the main thread at the device's
// turn of the frame, so the frame loop never waits on the network. A request that cannot be
// sent (no network, not an http(s) address) is finished at once with its error. Every worker is
// joined: the destructor cancels what is still on its way, which stops within milliseconds.
class WebRequests {
public:
    // `timeoutSeconds` bounds each connect and read of a request.
    explicit WebRequests(double timeoutSeconds = 5) : timeoutSeconds_(timeoutSeconds) {}
    ~WebRequests();
    WebRequests(const WebRequests&) = delete;
    WebRequests& operator=(const WebRequests&) = delete;

    // Starts a GET of `url`; `reachable` false finishes it at once with the error "offline".
    std::shared_ptr<WebRequest> Get(const std::string& url, bool reachable);
    // Finishes the requests whose answers have come (main thread, once per frame).
    void Tick();
    // Requests sent and not finished yet.
    int InFlight() const { return static_cast<int>(waiting_.size()); }
    // Answers that have come and wait for the next Tick.
    int Arrived();

private:
    struct Answer {
        std::uint64_t id;
        std::string error;
        int status;
    };
    struct Inbox {
        std::mutex mutex;
        std::vector<Answer> answers;
    };
    struct Waiting {
        std::uint64_t id;
        std::weak_ptr<WebRequest> request;
        std::thread worker;
    };

    double timeoutSeconds_;
    std::atomic<bool> cancelled_{false};
    Inbox inbox_;
    std::vector<Waiting> waiting_;
    std::uint64_t nextId_ = 1;
};

}  // namespace kg
