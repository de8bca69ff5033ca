#pragma once
#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

#include "platform/core/Status.h"
#include "platform/net/ConfigUrl.h"
#include "platform/net/HttpAnswer.h"

namespace kg {

// What one GET brought back.
struct HttpReply {
    std::string failure;  // empty for HTTP 200 with a full body; else "http 500", "network error: read", ...
    std::string body;
    int status = 0;  // the answer's HTTP status; 0 when no status line came
};

// One HTTP/1.1 GET over a plain or TLS socket, small and bounded in every direction: the answer
// is read by `HttpAnswer` (headers capped in count and bytes, the body in bytes), every wait is
// bounded in time, and the
// request gives up within a few milliseconds of `cancelled` turning true (in connect, handshake or
// read alike), so its thread can always be joined promptly.
class HttpGet {
public:
    static constexpr std::size_t kMaxHeaderBytes = HttpAnswer::kMaxHeaderBytes;
    static constexpr int kMaxHeaderLines = HttpAnswer::kMaxHeaderLines;
    static constexpr std::size_t kMaxBodyBytes = HttpAnswer::kMaxBodyBytes;

    // `timeoutSeconds` bounds the connect and each wait for more bytes. `caBundle` empty: the
    // system's certificates. Https checks the server's certificate and its name (or address).
    HttpGet(const ConfigUrl& url, double timeoutSeconds, std::string caBundle, const std::atomic<bool>& cancelled);
    ~HttpGet();
    HttpGet(const HttpGet&) = delete;
    HttpGet& operator=(const HttpGet&) = delete;

    HttpReply Run();

private:
    enum class Wait { Ready, TimedOut, Cancelled, Failed };

    // Each step is ok, or refused with the reply's failure text ("network error: read", ...).
    Status Connect();
    Status StartTls();
    Status SendRequest();
    // Reads until the answer is complete, or its head is not a 200.
    Status ReadAnswer(HttpReply& reply);
    // Some more bytes appended to `buffer`; ok with `closed` set at the end of the stream.
    Status ReadSome(std::string& buffer, bool& closed);
    Status WriteAll(const std::string& data);
    // Waits until the socket can be read (or written), in short slices that watch `cancelled_`.
    Wait WaitFor(bool forWrite);
    Status WaitError(Wait w, const char* what) const;

    const ConfigUrl url_;
    const std::chrono::milliseconds timeout_;
    const std::string caBundle_;
    const std::atomic<bool>& cancelled_;
    int fd_ = -1;
    struct Tls;
    std::unique_ptr<Tls> tls_;
};

}  // namespace kg
