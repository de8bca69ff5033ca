#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/net/ConfigUrl.h"
#include "platform/net/HttpGet.h"
#include "platform/remoteconfig/ConfigCache.h"
#include "platform/remoteconfig/RemoteConfigService.h"

namespace kg {

// What the configuration service answers, the same whichever way the document was fetched
// (a socket on the desktop, fetch in the browser). Log lines go to `log` for the main thread.

// No fresh answer: the cache if it holds a valid object, else an empty Default.
ConfigAnswer ConfigFallback(const std::string& reason, const ConfigCache& cache, std::vector<std::string>& log);
// A reply is fresh only as a JSON object; only then does it replace the cache.
ConfigAnswer ConfigFromReply(const HttpReply& reply, const ConfigCache& cache, std::vector<std::string>& log);
// The address to fetch, or nullopt with the reason it may not be fetched (plain http only to loopback).
std::optional<ConfigUrl> CheckedConfigUrl(const std::string& text, std::string& reason);
// The timeout in force: out-of-range settings are logged and replaced by the default.
double CheckedConfigTimeout(double seconds);

}  // namespace kg
