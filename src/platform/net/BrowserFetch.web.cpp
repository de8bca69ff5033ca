/*
 * Runs GET requests through the browser's fetch and hands the answers to C++ callbacks. Get stores
 * the callback under a new id and starts the JavaScript side, which keeps an abort controller
 * under the same id. When the request ends, JavaScript copies the result into the module's heap
 * and calls kg_fetch_done, which takes the callback out and runs it.
 */
#include "platform/net/BrowserFetch.h"

#include <emscripten.h>

#include <map>
#include <utility>

namespace kg::BrowserFetch {
namespace {

std::map<int, Callback>& Pending() {
    static std::map<int, Callback> pending;
    return pending;
}
int nextId = 1;

}  // namespace

// clang-format off
EM_JS(void, kg_fetch_start, (int id, const char* url, double timeoutMs, double maxBytes, int statusOnly), {
  var address = UTF8ToString(url);
  Module.kgFetches = Module.kgFetches || {};
  var controller = new AbortController();
  var timedOut = false;
  var timer = setTimeout(function () { timedOut = true; controller.abort(); }, timeoutMs);
  Module.kgFetches[id] = controller;
  function done(failure, status, bytes) {
    clearTimeout(timer);
    // Aborting makes the fetch reject, which leads here too; the missing entry keeps that from
    // being reported as a failure.
    if (!Module.kgFetches[id]) return;  // cancelled
    delete Module.kgFetches[id];
    var f = allocateUTF8(failure);
    var n = bytes ? bytes.length : 0;
    // The extra byte keeps the allocation from being of size zero when there is no body. The
    // length travels separately, so the body may contain zero bytes.
    var b = _malloc(n + 1);
    if (n) HEAPU8.set(bytes, b);
    Module._kg_fetch_done(id, status, f, b, n);
    // Both buffers go away as soon as the call returns, so kg_fetch_done has to copy what it
    // keeps.
    _free(f);
    _free(b);
  }
  function failed(e) {
    done(timedOut ? 'timeout' : 'network error: ' + (e && e.message ? e.message : 'fetch'), 0, null);
  }
  function answered(response) {
    // The browser hides the real status of a redirect it was told not to follow, so 302 stands for
    // all of them.
    if (response.type === 'opaqueredirect') return done('http 302', 302, null);
    if (response.type === 'opaque') return done('', 200, null);
    var status = response.status;
    if (status < 200 || status >= 300) return done('http ' + status, status, null);
    return response.arrayBuffer().then(function (buffer) {
      if (buffer.byteLength > maxBytes) return done('body too large', status, null);
      done('', status, new Uint8Array(buffer));
    });
  }
  var options = { cache: 'no-store', redirect: 'manual', credentials: 'omit', signal: controller.signal };
  fetch(address, options).then(answered).catch(function (e) {
    // Another origin without CORS headers: whether it answers at all is still known.
    if (!statusOnly || timedOut) return failed(e);
    options.mode = 'no-cors';
    fetch(address, options).then(answered).catch(failed);
  });
});

// The entry is removed before the abort, so the rejection that follows finds nothing to report.
EM_JS(void, kg_fetch_cancel, (int id), {
  var c = Module.kgFetches && Module.kgFetches[id];
  if (!c) return;
  delete Module.kgFetches[id];
  c.abort();
});
// clang-format on

int Get(const std::string& url, double timeoutSeconds, std::size_t maxBodyBytes, bool statusOnly, Callback onDone) {
    const int id = nextId++;
    Pending()[id] = std::move(onDone);
    // The JavaScript side copies the address into its own string before this call returns, so the
    // pointer need not outlive it.
    kg_fetch_start(id, url.c_str(), timeoutSeconds * 1000, static_cast<double>(maxBodyBytes), statusOnly ? 1 : 0);
    return id;
}

void Cancel(int id) {
    Pending().erase(id);
    kg_fetch_cancel(id);
}

}  // namespace kg::BrowserFetch

extern "C" EMSCRIPTEN_KEEPALIVE void kg_fetch_done(int id, int status, const char* failure, const char* body, int length) {
    auto& pending = kg::BrowserFetch::Pending();
    auto it = pending.find(id);
    if (it == pending.end()) return;
    // Moved out and erased before it runs, so the callback may itself call Get or Cancel without
    // disturbing an entry in use here.
    kg::BrowserFetch::Callback onDone = std::move(it->second);
    pending.erase(it);
    kg::BrowserFetch::Reply reply;
    reply.failure = failure;
    reply.body.assign(body, static_cast<std::size_t>(length));
    reply.status = status;
    if (onDone) onDone(std::move(reply));
}
