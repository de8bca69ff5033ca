// Servers that answer badly on purpose, spoken to over raw sockets: the client caps what it
// keeps, reads chunked and length-delimited bodies, and gives up at once when no longer wanted.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <string>
#include <thread>

#include "platform/net/HttpGet.h"
#include "platform/remoteconfig/ConfigDownload.h"
#include "support/LoopbackSocket.h"

namespace kg {
namespace {

using namespace std::chrono_literals;

// Accepts one connection on 127.0.0.1, reads the request head, then hands the socket to `answer`.
// `answer` may write for as long as it likes; it should stop once a send fails or `stop` is set.
class RawServer {
public:
    using Answer = std::function<void(int fd, const std::atomic<bool>& stop)>;
    // The socket is bound before the thread starts, so port_ is set and Url() can be used as soon
    // as the constructor returns. The thread serves a single connection and then ends.
    explicit RawServer(Answer answer) {
        listener_ = kg::test::BindLoopbackSocket(port_, 4);
        thread_ = std::thread([this, answer = std::move(answer)] {
            const int fd = ::accept(listener_, nullptr, nullptr);
            if (fd < 0) return;
            std::string head;
            // Read one byte at a time so that nothing after the blank line is taken. The loop also
            // ends when the client closes or the read fails, and the answer is then still called.
            char c;
            while (head.find("\r\n\r\n") == std::string::npos && ::recv(fd, &c, 1, 0) == 1) head += c;
            // Runs on the server's thread. When it returns the socket is closed, which is how a
            // client reading to the end of the stream learns that the body is over.
            answer(fd, stop_);
            ::close(fd);
        });
    }
    // The order matters. The flag ends an answer that is still looping, the shutdown wakes an
    // accept that no client ever reached, and the listener is closed after the join so the thread
    // cannot be using a closed descriptor.
    ~RawServer() {
        stop_ = true;
        ::shutdown(listener_, SHUT_RDWR);
        thread_.join();
        ::close(listener_);
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/config"; }

private:
    int listener_ = -1;
    int port_ = 0;
    // Set by the thread that destroys the server and read by the answering thread.
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// MSG_NOSIGNAL turns a send to a closed connection into an error, where SIGPIPE would end the
// whole test program. A partial send also counts as success.
bool Send(int fd, const std::string& data) { return ::send(fd, data.data(), data.size(), MSG_NOSIGNAL) > 0; }

// Runs the request on the calling thread. The cancel flag is never set here, so the request ends
// by itself or by its timeout. The address must parse, as the result is dereferenced unchecked.
HttpReply Get(const std::string& url, double timeout = 5.0) {
    std::atomic<bool> cancelled{false};
    return HttpGet(*ConfigUrl::Parse(url), timeout, "", cancelled).Run();
}

// The two rows reach different caps: a long line is 4011 bytes, so the byte cap comes first, while
// a short one is 6 bytes and runs into the line cap.
TEST(HostileServerTest, EndlessOrCrowdedHeadersAreCutOffAtTheCap) {
    struct Case {
        const char* name;
        std::string line;  // sent over and over after the status line
        const char* failure;
    } cases[] = {
        {"endless long headers", "X-Flood: " + std::string(4000, 'a') + "\r\n", "headers too large"},
        {"endless short headers", "X: 1\r\n", "too many headers"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        RawServer server([&](int fd, const std::atomic<bool>& stop) {
            Send(fd, "HTTP/1.1 200 OK\r\n");
            // No blank line is ever sent, so the head never ends. The loop stops when the client
            // hangs up and a send fails, or when the server is destroyed.
            while (!stop && Send(fd, c.line)) {
            }
        });
        const auto reply = Get(server.Url());
        EXPECT_EQ(reply.failure, c.failure);
        EXPECT_TRUE(reply.body.empty());
    }
}

TEST(HostileServerTest, BodiesAreReadByLengthByChunksOrToTheEndAndCapped) {
    // One byte over the cap, sent without a length, so the client has to notice while counting
    // what it receives.
    const std::string big(HttpGet::kMaxBodyBytes + 1, ' ');
    struct Case {
        const char* name;
        // Sent in one call, after which the server closes. In the chunked row, size 2 gives the
        // brace and quote, size 9 with its extension ignored gives the remaining nine characters,
        // and size 0 ends the body.
        std::string answer;
        std::string failure;
        std::string body;
    } cases[] = {
        {"by length, extra bytes ignored", "HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\n{}  junk", "", "{}  "},
        {"chunked", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\n{\"\r\n9;ext\r\nA\": true}\r\n0\r\n\r\n", "",
         "{\"A\": true}"},
        {"to the end of the stream", "HTTP/1.0 200 OK\r\n\r\n{\"B\": 1}", "", "{\"B\": 1}"},
        {"cut short", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n{}", "network error: body cut short", ""},
        {"announced too large", "HTTP/1.1 200 OK\r\nContent-Length: 99999999999\r\n\r\n", "body too large", ""},
        {"too large without a length", "HTTP/1.1 200 OK\r\n\r\n" + big, "body too large", ""},
        {"a chunk size that is not a number", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n",
         "network error: bad chunk", ""},
        {"an error page", "HTTP/1.1 503 Busy\r\nContent-Length: 2\r\n\r\n{}", "http 503", ""},
        {"two different lengths", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nContent-Length: 20\r\n\r\n{\"Ads_Enable\": true}",
         "network error: conflicting content lengths", ""},
        {"not http at all", "SSH-2.0-OpenSSH\r\n\r\n", "network error: not an http answer", ""},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        RawServer server([&](int fd, const std::atomic<bool>&) { Send(fd, c.answer); });
        const auto reply = Get(server.Url());
        EXPECT_EQ(reply.failure, c.failure);
        EXPECT_EQ(reply.body, c.body);
    }
}

TEST(HostileServerTest, ASilentServerIsLeftAtOnceWhenTheDownloadGoes) {
    // The server accepts and never answers; the request's own timeout is far away.
    std::promise<void> reached;
    // Declared after the promise, so the server's thread is joined before the promise it uses goes
    // away.
    RawServer server([&](int, const std::atomic<bool>& stop) {
        reached.set_value();
        while (!stop) std::this_thread::sleep_for(5ms);
    });
    // With 30 seconds allowed for the request, a return within the 10 seconds waited below cannot
    // come from the timeout.
    auto download = ConfigDownload::Start(*ConfigUrl::Parse(server.Url()), 30.0, "");
    // The request head has reached the server by now, so the download is destroyed while it waits
    // for an answer and not before it connected.
    ASSERT_EQ(reached.get_future().wait_for(10s), std::future_status::ready);
    // Destroyed on another thread so that a destructor that blocks shows up as a failed wait.
    auto destroyed = std::async(std::launch::async, [&] { download.reset(); });
    EXPECT_EQ(destroyed.wait_for(10s), std::future_status::ready) << "the download's thread was not stopped";
}

}  // namespace
}  // namespace kg
