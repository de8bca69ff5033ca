// The browser's web requests: fetch instead of a worker thread with a socket. Answers arrive
// from the browser's event loop between frames and are finished at the device's turn of the
// frame, as on the desktop.
#include "platform/device/WebRequests.h"

#include "platform/net/BrowserFetch.h"
#include "platform/net/ConfigUrl.h"
#include "platform/net/HttpGet.h"

namespace kg {

WebRequests::~WebRequests() {
    cancelled_ = true;
    for (auto& w : waiting_) BrowserFetch::Cancel(static_cast<int>(w.id));
}

std::shared_ptr<WebRequest> WebRequests::Get(const std::string& url, bool reachable) {
    auto request = std::make_shared<WebRequest>(url);
    if (!reachable) {
        request->Finish("offline", 0);
        return request;
    }
    if (!ConfigUrl::Parse(url)) {
        request->Finish("not an http(s) address", 0);
        return request;
    }
    // The fetch's own id stands for the request (the destructor cancels by it); the answer
    // comes later, from the browser's event loop, never inside this call.
    auto id = std::make_shared<int>(0);
    Inbox* inbox = &inbox_;
    *id = BrowserFetch::Get(url, timeoutSeconds_, HttpGet::kMaxBodyBytes, /*statusOnly=*/true,
                            [inbox, id](BrowserFetch::Reply reply) {
                                std::lock_guard lock(inbox->mutex);
                                inbox->answers.push_back({static_cast<std::uint64_t>(*id), std::move(reply.failure),
                                                          reply.status});
                            });
    waiting_.push_back({static_cast<std::uint64_t>(*id), request, {}});
    return request;
}

void WebRequests::Tick() {
    if (waiting_.empty()) return;
    std::vector<Answer> answers;
    {
        std::lock_guard lock(inbox_.mutex);
        answers.swap(inbox_.answers);
    }
    for (auto& a : answers) {
        for (auto it = waiting_.begin(); it != waiting_.end(); ++it) {
            if (it->id != a.id) continue;
            if (auto request = it->request.lock()) request->Finish(std::move(a.error), a.status);
            waiting_.erase(it);
            break;
        }
    }
}

}  // namespace kg
