// The configuration download in the browser: one fetch with the same deadline, cache and
// refusals as the desktop's socket client (ConfigAnswers). The answer arrives from the browser's
// event loop and reaches the game through the main-thread queue, as on the desktop.
#include "platform/remoteconfig/RemoteConfigService.h"

#include <optional>

#include "platform/core/Log.h"
#include "platform/core/OutsideWaits.h"
#include "platform/net/BrowserFetch.h"
#include "platform/remoteconfig/ConfigAnswers.h"
#include "platform/remoteconfig/ConfigCache.h"

namespace kg {

// Held by shared pointer in the browser callback and in queued tasks, so either can still read
// `alive` after the service is gone.
struct RemoteConfigService::Shared {
    bool alive = true;
    std::optional<ConfigAnswer> last;
    std::vector<int> fetches;  // in flight, each counted in OutsideWaits until its answer is delivered
};

RemoteConfigService::RemoteConfigService(RemoteConfigSettings settings, MainThreadQueue& mainQueue)
    : settings_(std::move(settings)), mainQueue_(mainQueue), shared_(std::make_shared<Shared>()) {}

RemoteConfigService::~RemoteConfigService() {
    // Answers already posted to the queue see this and are dropped without logging or calling
    // back.
    shared_->alive = false;
    // Only requests without a reply are still listed, because a reply removes its own id and calls
    // End itself. Each Begin is thus matched once, either here or there.
    for (int id : shared_->fetches) {
        BrowserFetch::Cancel(id);
        OutsideWaits::End();
    }
    shared_->fetches.clear();
}

// No thread waits here: the timeout is handed to the browser request, and its failure text comes
// back in the reply like any other result.
void RemoteConfigService::Fetch(std::function<void(const ConfigAnswer&)> onCompleted) {
    auto post = [shared = shared_, &queue = mainQueue_, onCompleted = std::move(onCompleted)](
                    ConfigAnswer answer, std::vector<std::string> log) {
        queue.Post([shared, onCompleted, answer = std::move(answer), log = std::move(log)]() mutable {
            if (!shared->alive) return;
            for (const auto& line : log) Log::Write(line);
            shared->last = std::move(answer);
            // The callback gets the stored copy, so GetBool and LastAnswer already give the new
            // answer while it runs.
            if (onCompleted) onCompleted(*shared->last);
        });
    };
    ConfigCache cache(settings_.cacheFile);
    std::string refusal;
    const auto url = CheckedConfigUrl(settings_.url, refusal);
    if (!url) {
        std::vector<std::string> log;
        // Nothing has been counted or listed yet, so a refused address needs only the fallback
        // answer and no clean-up.
        auto answer = ConfigFallback(refusal, cache, log);
        post(std::move(answer), std::move(log));
        return;
    }
    const double timeout = CheckedConfigTimeout(settings_.timeoutSeconds);
    OutsideWaits::Begin();
    // The id is known only when Get returns, yet the callback needs it to find its list entry.
    // Both share this cell, which is filled before the event loop delivers the reply.
    auto id = std::make_shared<int>(0);
    *id = BrowserFetch::Get(settings_.url, timeout, HttpGet::kMaxBodyBytes, /*statusOnly=*/false,
                            [shared = shared_, cache, id, post = std::move(post)](BrowserFetch::Reply reply) {
                                // Unlisted before anything else, so the destructor neither cancels
                                // a finished request nor ends its wait a second time.
                                std::erase(shared->fetches, *id);
                                OutsideWaits::End();
                                // Repacked as the type ConfigFromReply takes, so status, body and
                                // failure are judged by the same function as on the desktop.
                                HttpReply http;
                                http.failure = std::move(reply.failure);
                                http.body = std::move(reply.body);
                                http.status = reply.status;
                                std::vector<std::string> log;
                                auto answer = ConfigFromReply(http, cache, log);
                                post(std::move(answer), std::move(log));
                            });
    shared_->fetches.push_back(*id);
}

bool RemoteConfigService::GetBool(const std::string& key, bool defaultValue) const {
    if (!shared_->last) return defaultValue;
    const auto& values = shared_->last->values;
    const auto it = values.find(key);
    // A missing key and a value of another type both give the default; nothing is converted.
    if (it == values.end() || !it->is_boolean()) return defaultValue;
    return it->get<bool>();
}

// The pointer refers to the stored answer itself, whose contents change when the next one is
// delivered.
const ConfigAnswer* RemoteConfigService::LastAnswer() const { return shared_->last ? &*shared_->last : nullptr; }

}  // namespace kg
