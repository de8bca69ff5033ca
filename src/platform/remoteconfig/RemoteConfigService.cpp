/*
 * Fetches a JSON configuration document with one waiter thread per download and hands the answer
 * back through the main-thread queue. Fetch checks the address and timeout and starts a
 * ConfigDownload; the waiter blocks on it until reply or deadline, turns the outcome into an
 * answer and posts it. The queued task stores that answer in the shared state, where GetBool and
 * LastAnswer read it. Waiters only carry a pointer to that state and never touch its fields, which
 * is why it has no lock.
 */
#include "platform/remoteconfig/RemoteConfigService.h"

#include <chrono>
#include <cmath>
#include <optional>

#include "platform/core/Log.h"
#include "platform/core/OutsideWaits.h"
#include "platform/net/ConfigUrl.h"
#include "platform/remoteconfig/ConfigAnswers.h"
#include "platform/remoteconfig/ConfigCache.h"
#include "platform/remoteconfig/ConfigDownload.h"

namespace kg {

struct RemoteConfigService::Shared {
    bool alive = true;  // main thread only
    std::optional<ConfigAnswer> last;
    int downloadsAwaited = 0;  // counted in OutsideWaits until their answer is delivered
};

namespace {

using Callback = std::function<void(const ConfigAnswer&)>;

}  // namespace

RemoteConfigService::RemoteConfigService(RemoteConfigSettings settings, MainThreadQueue& mainQueue)
    : settings_(std::move(settings)), mainQueue_(mainQueue), shared_(std::make_shared<Shared>()) {}

RemoteConfigService::~RemoteConfigService() {
    shared_->alive = false;
    // Queued answers will now return at the alive check before their own End, so the waits still
    // counted are ended here, once each.
    for (; shared_->downloadsAwaited > 0; --shared_->downloadsAwaited) OutsideWaits::End();
    for (auto& job : jobs_) job.download->Abandon();
    // Waiters wake at once on Abandon; each download then stops and is joined as its job goes.
    for (auto& job : jobs_) job.waiter.join();
}

void RemoteConfigService::Fetch(Callback onCompleted) {
    PruneFinishedJobs();
    // Logs and the answer reach the game only on the main thread, and only while the service lives.
    auto post = [shared = shared_, &queue = mainQueue_, onCompleted = std::move(onCompleted)](
                    ConfigAnswer answer, std::vector<std::string> log, bool downloaded) {
        queue.Post([shared, onCompleted, answer = std::move(answer), log = std::move(log), downloaded]() mutable {
            if (!shared->alive) return;
            // A refused address never called Begin, so its answer must not call End either.
            if (downloaded) {
                --shared->downloadsAwaited;
                OutsideWaits::End();
            }
            for (const auto& line : log) Log::Write(line);
            shared->last = std::move(answer);
            if (onCompleted) onCompleted(*shared->last);
        });
    };
    ConfigCache cache(settings_.cacheFile);

    std::string refusal;
    const auto url = CheckedConfigUrl(settings_.url, refusal);
    if (!url) {
        std::vector<std::string> log;
        // The refusal becomes the answer's status, and the answer still goes through the queue, so
        // the callback does not run inside Fetch.
        auto answer = ConfigFallback(refusal, cache, log);
        post(std::move(answer), std::move(log), false);
        return;
    }

    const double timeout = CheckedConfigTimeout(settings_.timeoutSeconds);
    // Taken before the download starts, so connecting counts against the same limit as reading.
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                              std::chrono::duration<double>(timeout));
    auto download = ConfigDownload::Start(*url, timeout, settings_.caBundle);
    ++shared_->downloadsAwaited;
    OutsideWaits::Begin();
    // Shared by pointer because the Job moves within the vector while the thread still needs the
    // flag.
    auto finished = std::make_shared<std::atomic<bool>>(false);
    // Captures copies and shared pointers but not `this`, so the thread reads no member of the
    // service.
    std::thread waiter([download, deadline, cache, finished, post = std::move(post)] {
        const auto outcome = download->WaitUntil(deadline);
        // Abandoned here means the destructor is running, so there is nobody left to answer.
        if (outcome != ConfigDownload::Outcome::Abandoned) {
            std::vector<std::string> log;
            auto answer = outcome == ConfigDownload::Outcome::Replied ? ConfigFromReply(download->Reply(), cache, log)
                                                                      : ConfigFallback("timeout", cache, log);
            // A late reply is of no use any more; let a still-streaming request give up.
            download->Abandon();
            post(std::move(answer), std::move(log), true);
        }
        // Set last, so that a join after seeing true waits only for the thread to wind up.
        finished->store(true);
    });
    jobs_.push_back({std::move(waiter), std::move(download), std::move(finished)});
}

void RemoteConfigService::PruneFinishedJobs() {
    // A std::thread must be joined before it is destroyed, hence the join inside the predicate.
    // Finished jobs stay in the list until the next Fetch or the destructor.
    std::erase_if(jobs_, [](Job& job) {
        if (!job.finished->load()) return false;
        job.waiter.join();
        return true;
    });
}

bool RemoteConfigService::GetBool(const std::string& key, bool defaultValue) const {
    if (!shared_->last) return defaultValue;
    const auto& values = shared_->last->values;
    const auto it = values.find(key);
    // There is no conversion: a number 1 or the string "true" gives the default.
    if (it == values.end() || !it->is_boolean()) return defaultValue;
    return it->get<bool>();
}

// Points into the shared state, so the next delivered answer overwrites what it refers to.
const ConfigAnswer* RemoteConfigService::LastAnswer() const { return shared_->last ? &*shared_->last : nullptr; }

}  // namespace kg
