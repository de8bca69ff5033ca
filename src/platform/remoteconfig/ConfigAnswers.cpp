#include "platform/remoteconfig/ConfigAnswers.h"

#include <cmath>

#include "platform/core/Log.h"

namespace kg {
namespace {

constexpr double kDefaultTimeoutSeconds = 3.0;
// Beyond this a setting is a mistake, not a wish: start-up must not wait minutes.
constexpr double kMaxTimeoutSeconds = 60.0;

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

}  // namespace

// No fresh answer: the cache if it holds a valid object, else an empty Default.
ConfigAnswer ConfigFallback(const std::string& reason, const ConfigCache& cache, std::vector<std::string>& log) {
    auto cached = cache.Load(log);
    if (cached) {
        log.push_back("Remote configuration unavailable (" + reason + "); using cached values");
        return {ConfigOrigin::Cached, reason, std::move(*cached)};
    }
    log.push_back("Remote configuration unavailable (" + reason + "); using default values");
    return {ConfigOrigin::Default, reason, nlohmann::json::object()};
}

// A reply is fresh only as a JSON object; only then (and only with its true-or-false keys
// still true or false) does it replace the cache.
ConfigAnswer ConfigFromReply(const HttpReply& reply, const ConfigCache& cache, std::vector<std::string>& log) {
    if (!reply.failure.empty()) return ConfigFallback(reply.failure, cache, log);
    auto values = nlohmann::json::parse(reply.body, nullptr, /*allow_exceptions=*/false);
    if (values.is_discarded()) return ConfigFallback("not json", cache, log);
    if (!values.is_object()) return ConfigFallback("not a json object", cache, log);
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

// The address to fetch, or nullopt with the reason it may not be fetched.
std::optional<ConfigUrl> CheckedConfigUrl(const std::string& text, std::string& reason) {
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

double CheckedConfigTimeout(double seconds) {
    if (std::isfinite(seconds) && seconds > 0 && seconds <= kMaxTimeoutSeconds) return seconds;
    Log::Write("Remote configuration timeout " + std::to_string(seconds) + " s is out of range (0-" +
               std::to_string(static_cast<int>(kMaxTimeoutSeconds)) + " s); using " +
               std::to_string(static_cast<int>(kDefaultTimeoutSeconds)) + " s");
    return kDefaultTimeoutSeconds;
}

}  // namespace kg
