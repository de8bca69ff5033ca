#pragma once
#include <cstddef>
#include <functional>
#include <string>

namespace kg {

// One GET through the browser's fetch, answered on the main thread (from the browser's event
// loop). Failures read as the desktop client's do: "timeout", "http 500", "network error: ...",
// "body too large". A redirect is not followed and not success ("http 3xx"): a captive portal
// answers with one. With `statusOnly`, an address of another origin that sends no CORS headers
// still counts as answering (the browser then hides the status: it is taken as 200).
namespace BrowserFetch {

struct Reply {
    std::string failure;  // empty for a 2xx answer with its full body
    std::string body;
    int status = 0;  // 0 when no answer came
};

using Callback = std::function<void(Reply)>;

// Starts the request; returns its id (for Cancel). `onDone` is called once, later, unless cancelled.
int Get(const std::string& url, double timeoutSeconds, std::size_t maxBodyBytes, bool statusOnly, Callback onDone);
// The callback of request `id` will not be called; the request is aborted.
void Cancel(int id);

}  // namespace BrowserFetch
}  // namespace kg
