#include "platform/remoteconfig/RemoteConfigService.h"

#include <chrono>
#include <cmath>
#include <optional>

#include "platform/core/Log.h"
#include "platform/core/OutsideWaits.h"
#include "platform/remoteconfig/ConfigCache.h"
#include "platform/remoteconfig/ConfigDownload.h"
#include "platform/remoteconfig/ConfigUrl.h"

namespace kg {

struct RemoteConfigService::Shared {
    bool alive = true;  // main thread only
    std::optional<ConfigAnswer> last;
    int downloadsAwaited = 0;  // counted in OutsideWaits until their answer is delivered
};

namespace {

using Callback = std::function<void(const ConfigAnswer&)>;

constexpr double kDefaultTimeoutSeconds = 3.0;
// Beyond this a setting is a mistake, not a wish: start-up must not wait minutes.
constexpr double kMaxTimeoutSeconds = 60.0;

// No fresh answer: the cache if it holds a valid object, else an empty Default.
ConfigAnswer Fallback(const std::string& reason, const ConfigCache& cache, std::vector<std::string>& log) {
    auto cached = cache.Load(log);
    if (cached) {
        log.push_back("Remote configuration unavailable (" + reason + "); using cached values");
        return {ConfigOrigin::Cached, reason, std::move(*cached)};
    }
    log.push_back("Remote configuration unavailable (" + reason + "); using default values");
    return {ConfigOrigin::Default, reason, nlohmann::json::object()};
}

// A reply is fresh only as a JSON object; only then does it replace the cache.
ConfigAnswer FromReply(const HttpReply& reply, const ConfigCache& cache, std::vector<std::string>& log) {
    if (!reply.failure.empty()) return Fallback(reply.failure, cache, log);
    auto values = nlohmann::json::parse(reply.body, nullptr, /*allow_exceptions=*/false);
    if (values.is_discarded()) return Fallback("not json", cache, log);
    if (!values.is_object()) return Fallback("not a json object", cache, log);
    // A key the kept answer holds as true or false that now holds something else ("yes", 1,
    // null) is a mistake on the server: the answer counts for this run (that key reads as its
    // default), but it does not replace the good answer kept for the runs without a network.
    std::string mistyped;
    if (auto cached = cache.Load(log)) {
        for (const auto& [key, value] : cached->items())
            if (value.is_boolean() && values.contains(key) && !values[key].is_boolean())
                mistyped += (mistyped.empty() ? "\"" : ", \"") + key + "\" (" + values[key].type_name() + ")";
    }
    if (mistyped.empty()) cache.Store(reply.body, log);
    else log.push_back("Remote configuration answer holds " + mistyped +
                       " where true or false belongs; it counts as missing this run and the cached answer is kept");
    return {ConfigOrigin::Remote, "ok", std::move(values)};
}

// An address as a log line may show it: control bytes (a NUL, a line end) written as \xNN.
std::string Printable(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        if (c >= 0x20 && c != 0x7f) {
            out += static_cast<char>(c);
            continue;
        }
        out += "\\x";
        out += "0123456789abcdef"[c >> 4];
        out += "0123456789abcdef"[c & 15];
    }
    return out;
}

// The address to fetch, or nullopt with the reason it may not be fetched.
std::optional<ConfigUrl> CheckedUrl(const std::string& text, std::string& reason) {
    if (text.empty()) {
        reason = "no address configured";
        return std::nullopt;
    }
    auto url = ConfigUrl::Parse(text);
    if (!url) {
        reason = "bad address " + Printable(text);
        return std::nullopt;
    }
    if (!url->IsHttps() && !url->IsLoopback()) {
        reason = "plain http refused for " + url->Host();
        return std::nullopt;
    }
    return url;
}

double CheckedTimeout(double seconds) {
    if (std::isfinite(seconds) && seconds > 0 && seconds <= kMaxTimeoutSeconds) return seconds;
    Log::Write("Remote configuration timeout " + std::to_string(seconds) + " s is out of range (0-" +
               std::to_string(static_cast<int>(kMaxTimeoutSeconds)) + " s); using " +
               std::to_string(static_cast<int>(kDefaultTimeoutSeconds)) + " s");
    return kDefaultTimeoutSeconds;
}

}  // namespace

RemoteConfigService::RemoteConfigService(RemoteConfigSettings settings, MainThreadQueue& mainQueue)
    : settings_(std::move(settings)), mainQueue_(mainQueue), shared_(std::make_shared<Shared>()) {}

RemoteConfigService::~RemoteConfigService() {
    shared_->alive = false;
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
    const auto url = CheckedUrl(settings_.url, refusal);
    if (!url) {
        std::vector<std::string> log;
        auto answer = Fallback(refusal, cache, log);
        post(std::move(answer), std::move(log), false);
        return;
    }

    const double timeout = CheckedTimeout(settings_.timeoutSeconds);
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                              std::chrono::duration<double>(timeout));
    auto download = ConfigDownload::Start(*url, timeout, settings_.caBundle);
    ++shared_->downloadsAwaited;
    OutsideWaits::Begin();
    auto finished = std::make_shared<std::atomic<bool>>(false);
    std::thread waiter([download, deadline, cache, finished, post = std::move(post)] {
        const auto outcome = download->WaitUntil(deadline);
        if (outcome != ConfigDownload::Outcome::Abandoned) {
            std::vector<std::string> log;
            auto answer = outcome == ConfigDownload::Outcome::Replied ? FromReply(download->Reply(), cache, log)
                                                                      : Fallback("timeout", cache, log);
            // A late reply is of no use any more; let a still-streaming request give up.
            download->Abandon();
            post(std::move(answer), std::move(log), true);
        }
        finished->store(true);
    });
    jobs_.push_back({std::move(waiter), std::move(download), std::move(finished)});
}

void RemoteConfigService::PruneFinishedJobs() {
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
    if (it == values.end() || !it->is_boolean()) return defaultValue;
    return it->get<bool>();
}

const ConfigAnswer* RemoteConfigService::LastAnswer() const { return shared_->last ? &*shared_->last : nullptr; }

}  // namespace kg
