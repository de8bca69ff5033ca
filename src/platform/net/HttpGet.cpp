/*
 * Fetches one URL with a GET over a non-blocking socket, optionally wrapped in OpenSSL. Run chains
 * connecting, the TLS handshake for https, sending the request and reading the answer, and the
 * first step that fails supplies the reply's failure text. The steps share `fd_` and `tls_`: once
 * `tls_` is set, reads and writes go through OpenSSL instead of the bare socket. Each step tries
 * its operation first and calls WaitFor only when the socket is not ready, which is where the
 * timeout and the cancel flag take effect. Received bytes go to an HttpAnswer, which decides when
 * the answer is complete.
 */
#include "platform/net/HttpGet.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <memory>

namespace kg {

// Owns the OpenSSL objects. Either pointer can still be null, since StartTls may fail between
// creating them.
struct HttpGet::Tls {
    SSL_CTX* ctx = nullptr;
    SSL* ssl = nullptr;
    ~Tls() {
        if (ssl) SSL_free(ssl);
        if (ctx) SSL_CTX_free(ctx);
    }
};

namespace {

constexpr const char* kSystemCaBundle = "/etc/ssl/certs/ca-certificates.crt";
// How often a wait looks at the cancel flag.
constexpr int kSliceMs = 20;
constexpr std::size_t kReadChunk = 16 * 1024;

// Only the verdict of the parse is used; `in6_addr` is merely a buffer big enough for both
// families. IPv6 text must come without brackets.
bool IsIpAddress(const std::string& host) {
    in6_addr addr{};
    return inet_pton(AF_INET, host.c_str(), &addr) == 1 || inet_pton(AF_INET6, host.c_str(), &addr) == 1;
}

// Taking each byte as unsigned keeps those from 0x80 up out of the `<= 0x20` test, which a
// negative char would pass.
bool HasControlOrSpace(const std::string& s) {
    return std::any_of(s.begin(), s.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
}

// A writing thread whose peer has gone gets EPIPE instead of a process-killing SIGPIPE.
void BlockSigpipeOnThisThread() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

}  // namespace

// The timeout is rounded to whole milliseconds, at least 1: 2.5 s gives 2500 ms, 0.0004 s gives 1
// ms. `cancelled` is kept by reference, so the flag must outlive this object.
HttpGet::HttpGet(const ConfigUrl& url, double timeoutSeconds, std::string caBundle, const std::atomic<bool>& cancelled)
    : url_(url),
      timeout_(std::max<long long>(1, std::llround(timeoutSeconds * 1000.0))),
      caBundle_(std::move(caBundle)),
      cancelled_(cancelled) {}

// SSL_set_fd leaves the socket's ownership here, so freeing the SSL object does not close `fd_`.
HttpGet::~HttpGet() {
    tls_.reset();  // before the socket it uses
    if (fd_ >= 0) close(fd_);
}

// Call it once per object, since Connect stores a new socket in `fd_`. A failed reply can still
// carry a status, even 200 when the body broke off, so success is judged by an empty `failure`.
HttpReply HttpGet::Run() {
    BlockSigpipeOnThisThread();
    HttpReply reply;
    Status got = Connect();
    if (got.ok() && url_.IsHttps()) got = StartTls();
    if (got.ok()) got = SendRequest();
    if (got.ok()) got = ReadAnswer(reply);
    if (!got.ok()) {
        reply.failure = got.error();
        reply.body.clear();
    }
    return reply;
}

// Tries the resolved addresses in order and keeps the first that connects. Each gets a fresh
// timeout, so two silent addresses take twice `timeout_`; the error returned is the last one
// recorded.
Status HttpGet::Connect() {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    // Name lookup is the one step that cannot be cut short; the address is usually a literal or cached.
    if (getaddrinfo(url_.Host().c_str(), std::to_string(url_.Port()).c_str(), &hints, &found) != 0 || !found)
        return Status::Error("network error: cannot resolve " + url_.Host());
    std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> addresses(found, &freeaddrinfo);
    Status err = Status::Error("network error: cannot connect");
    for (auto* a = found; a; a = a->ai_next) {
        fd_ = socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        if (fd_ < 0) continue;
        if (connect(fd_, a->ai_addr, a->ai_addrlen) == 0) return Status::Ok();
        if (errno == EINPROGRESS) {
            // Writable only means the attempt has finished; SO_ERROR tells whether it succeeded.
            const Wait w = WaitFor(true);
            int soError = 0;
            socklen_t len = sizeof soError;
            if (w == Wait::Ready && getsockopt(fd_, SOL_SOCKET, SO_ERROR, &soError, &len) == 0 && soError == 0)
                return Status::Ok();
            err = w == Wait::Ready
                      ? Status::Error("network error: cannot connect: " + std::string(std::strerror(soError)))
                      : WaitError(w, "connect");
            // Cancelling ends the whole search, not just this address; the destructor closes the
            // socket.
            if (w == Wait::Cancelled) return err;
        } else {
            err = Status::Error("network error: cannot connect: " + std::string(std::strerror(errno)));
        }
        close(fd_);
        fd_ = -1;
    }
    return err;
}

Status HttpGet::StartTls() {
    tls_ = std::make_unique<Tls>();
    tls_->ctx = SSL_CTX_new(TLS_client_method());
    if (!tls_->ctx) return Status::Error("network error: tls unavailable");
    SSL_CTX_set_min_proto_version(tls_->ctx, TLS1_2_VERSION);
    // A peer that drops the connection without a TLS close notice then counts as end of stream,
    // reported as SSL_ERROR_ZERO_RETURN. HttpAnswer still refuses a body shorter than its
    // Content-Length or chunks announce.
    SSL_CTX_set_options(tls_->ctx, SSL_OP_IGNORE_UNEXPECTED_EOF);
    SSL_CTX_set_verify(tls_->ctx, SSL_VERIFY_PEER, nullptr);
    std::error_code ec;
    // A configured bundle replaces the system's certificates, and failing to load it ends the
    // request rather than falling back.
    if (!caBundle_.empty()) {
        if (SSL_CTX_load_verify_locations(tls_->ctx, caBundle_.c_str(), nullptr) != 1)
            return Status::Error("network error: cannot read certificates " + caBundle_);
    } else if (std::filesystem::exists(kSystemCaBundle, ec)) {
        SSL_CTX_load_verify_locations(tls_->ctx, kSystemCaBundle, nullptr);
    } else {
        SSL_CTX_set_default_verify_paths(tls_->ctx);
    }
    tls_->ssl = SSL_new(tls_->ctx);
    if (!tls_->ssl || SSL_set_fd(tls_->ssl, fd_) != 1) return Status::Error("network error: tls unavailable");
    const std::string& host = url_.Host();
    // Must be set before the handshake, which does the checking. An address is matched against the
    // certificate's IP entries; a name is also sent as SNI, which does not allow address literals.
    if (IsIpAddress(host)) {
        X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(tls_->ssl), host.c_str());
    } else {
        SSL_set_tlsext_host_name(tls_->ssl, host.c_str());
        SSL_set1_host(tls_->ssl, host.c_str());
    }
    for (;;) {
        // SSL_get_error also looks at this thread's error queue, so an old entry could distort its
        // result.
        ERR_clear_error();
        const int r = SSL_connect(tls_->ssl);
        if (r == 1) return Status::Ok();
        const int e = SSL_get_error(tls_->ssl, r);
        if (e != SSL_ERROR_WANT_READ && e != SSL_ERROR_WANT_WRITE) {
            const long verify = SSL_get_verify_result(tls_->ssl);
            if (verify != X509_V_OK)
                return Status::Error(std::string("network error: certificate refused: ") +
                                     X509_verify_cert_error_string(verify));
            return Status::Error("network error: tls handshake failed");
        }
        // The direction comes from OpenSSL, as a handshake alternates between reading and writing.
        const Wait w = WaitFor(e == SSL_ERROR_WANT_WRITE);
        if (w != Wait::Ready) return WaitError(w, "tls handshake");
    }
}

Status HttpGet::SendRequest() {
    const std::string& host = url_.Host();
    // A line break in the target would otherwise end the request line early and add header lines.
    if (HasControlOrSpace(host) || HasControlOrSpace(url_.Target())) return Status::Error("network error: bad address");
    // A colon in the host marks IPv6, which needs its brackets back: `::1` on port 8080 becomes
    // `[::1]:8080`.
    std::string hostHeader = host.find(':') != std::string::npos ? "[" + host + "]" : host;
    const bool defaultPort = url_.Port() == (url_.IsHttps() ? 443 : 80);
    if (!defaultPort) hostHeader += ":" + std::to_string(url_.Port());
    return WriteAll("GET " + url_.Target() + " HTTP/1.1\r\nHost: " + hostHeader +
                    "\r\nAccept: application/json\r\nConnection: close\r\n\r\n");
}

Status HttpGet::ReadAnswer(HttpReply& reply) {
    HttpAnswer answer;
    std::string bytes;
    while (!answer.Done()) {
        bytes.clear();
        bool closed = false;
        if (Status read = ReadSome(bytes, closed); !read.ok()) return read;
        const Status fed = answer.Feed(bytes, closed);
        // The status is looked at before `fed`, so a 500 with a malformed body is reported as
        // "http 500".
        if (answer.HeadDone()) reply.status = answer.StatusCode();
        // An error page's body is of no use.
        if (answer.HeadDone() && answer.StatusCode() != 200) return Status::Error("http " + std::to_string(answer.StatusCode()));
        if (!fed.ok()) return fed;
    }
    reply.body = answer.Body();
    return Status::Ok();
}

Status HttpGet::ReadSome(std::string& buffer, bool& closed) {
    char chunk[kReadChunk];
    for (;;) {
        if (cancelled_) return Status::Error("cancelled");
        // Reading comes before waiting because OpenSSL may already hold decrypted bytes that poll
        // on the socket would not show.
        if (tls_) {
            ERR_clear_error();
            const int r = SSL_read(tls_->ssl, chunk, sizeof chunk);
            if (r > 0) {
                buffer.append(chunk, static_cast<std::size_t>(r));
                return Status::Ok();
            }
            const int e = SSL_get_error(tls_->ssl, r);
            if (e == SSL_ERROR_ZERO_RETURN) {
                closed = true;
                return Status::Ok();
            }
            if (e != SSL_ERROR_WANT_READ && e != SSL_ERROR_WANT_WRITE) return Status::Error("network error: read");
            const Wait w = WaitFor(e == SSL_ERROR_WANT_WRITE);
            if (w != Wait::Ready) return WaitError(w, "read");
            continue;
        }
        const ssize_t n = recv(fd_, chunk, sizeof chunk, 0);
        if (n > 0) {
            buffer.append(chunk, static_cast<std::size_t>(n));
            return Status::Ok();
        }
        if (n == 0) {
            closed = true;
            return Status::Ok();
        }
        if (errno == EINTR) continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK) return Status::Error("network error: read");
        const Wait w = WaitFor(false);
        if (w != Wait::Ready) return WaitError(w, "read");
    }
}

Status HttpGet::WriteAll(const std::string& data) {
    std::size_t sent = 0;
    while (sent < data.size()) {
        if (tls_) {
            ERR_clear_error();
            // After a wait `sent` is unchanged, so the retry passes the same pointer and length,
            // as OpenSSL requires.
            const int r = SSL_write(tls_->ssl, data.data() + sent, static_cast<int>(data.size() - sent));
            if (r > 0) {
                sent += static_cast<std::size_t>(r);
                continue;
            }
            const int e = SSL_get_error(tls_->ssl, r);
            if (e != SSL_ERROR_WANT_READ && e != SSL_ERROR_WANT_WRITE) return Status::Error("network error: write");
            const Wait w = WaitFor(e == SSL_ERROR_WANT_WRITE);
            if (w != Wait::Ready) return WaitError(w, "write");
            continue;
        }
        const ssize_t n = send(fd_, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n > 0) {
            sent += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return Status::Error("network error: write");
        const Wait w = WaitFor(true);
        if (w != Wait::Ready) return WaitError(w, "write");
    }
    return Status::Ok();
}

HttpGet::Wait HttpGet::WaitFor(bool forWrite) {
    // The deadline belongs to this one wait, so a server that keeps sending can make the whole
    // request last longer than `timeout_`.
    const auto deadline = std::chrono::steady_clock::now() + timeout_;
    pollfd p{fd_, static_cast<short>(forWrite ? POLLOUT : POLLIN), 0};
    for (;;) {
        if (cancelled_) return Wait::Cancelled;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0) return Wait::TimedOut;
        // With 50 ms left and no events, the polls last about 20, 20 and 10 ms, with the cancel
        // flag checked before each.
        const int r = poll(&p, 1, static_cast<int>(std::min<long long>(left, kSliceMs)));
        if (r > 0) return Wait::Ready;  // errors and hang-ups show in the next read or write
        if (r < 0 && errno != EINTR) return Wait::Failed;
    }
}

Status HttpGet::WaitError(Wait w, const char* what) const {
    switch (w) {
        case Wait::Cancelled: return Status::Error("cancelled");
        case Wait::TimedOut: return Status::Error(std::string("network error: ") + what + " timed out");
        default: return Status::Error(std::string("network error: ") + what);
    }
}

}  // namespace kg
