/*
 * Runs each GET on its own thread and hands the result back to the thread that calls Tick. Get
 * files the request under a fresh id, the worker puts its answer in the inbox, and Tick matches
 * the two by id. The mutex guards only the inbox, so Get, Tick and InFlight must share one thread.
 */
#include "platform/device/WebRequests.h"

#include "platform/net/ConfigUrl.h"
#include "platform/net/HttpGet.h"

namespace kg {
namespace {

// One GET; only the status counts (callers ask whether the address answered). A redirect is
// not success: a captive portal answers with one, and that is not the internet.
std::pair<std::string, int> Fetch(const ConfigUrl& url, double timeoutSeconds, const std::atomic<bool>& cancelled) {
    HttpGet get(url, timeoutSeconds, "", cancelled);
    const HttpReply reply = get.Run();
    if (reply.status >= 200 && reply.status < 300) return {"", reply.status};
    if (reply.status != 0) return {"http " + std::to_string(reply.status), reply.status};
    return {reply.failure.empty() ? "network error" : reply.failure, 0};
}

}  // namespace

WebRequests::~WebRequests() {
    // Set before the joins so that workers can stop early. The joins must finish before the
    // members go, because workers still use the inbox and this flag.
    cancelled_ = true;
    for (auto& w : waiting_)
        if (w.worker.joinable()) w.worker.join();
}

std::shared_ptr<WebRequest> WebRequests::Get(const std::string& url, bool reachable) {
    auto request = std::make_shared<WebRequest>(url);
    if (!reachable) {
        request->Finish("offline", 0);
        return request;
    }
    const auto parsed = ConfigUrl::Parse(url);
    if (!parsed) {
        request->Finish("not an http(s) address", 0);
        return request;
    }
    const std::uint64_t id = nextId_++;
    // The worker carries the id, not the request, so the request object is never touched off the
    // calling thread.
    std::thread worker([this, target = *parsed, id] {
        auto [error, status] = Fetch(target, timeoutSeconds_, cancelled_);
        std::lock_guard lock(inbox_.mutex);
        inbox_.answers.push_back({id, std::move(error), status});
    });
    waiting_.push_back({id, request, std::move(worker)});
    return request;
}

int WebRequests::Arrived() {
    std::lock_guard lock(inbox_.mutex);
    return static_cast<int>(inbox_.answers.size());
}

void WebRequests::Tick() {
    if (waiting_.empty()) return;
    std::vector<Answer> answers;
    {
        // Swapping keeps the lock short: joining and finishing happen without holding up other
        // workers.
        std::lock_guard lock(inbox_.mutex);
        answers.swap(inbox_.answers);
    }
    for (auto& a : answers) {
        for (auto it = waiting_.begin(); it != waiting_.end(); ++it) {
            if (it->id != a.id) continue;
            it->worker.join();  // it has handed in its answer: the join is immediate
            // Nothing is finished if the caller has already dropped the request.
            if (auto request = it->request.lock()) request->Finish(std::move(a.error), a.status);
            // Erasing invalidates the iterator, so the loop must end here.
            waiting_.erase(it);
            break;
        }
    }
}

}  // namespace kg
