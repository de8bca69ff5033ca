#include <gtest/gtest.h>

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/device/WebRequests.h"

namespace kg {
namespace {

// A loopback server with a few fixed answers, in its own thread.
class AnswerServer {
public:
    AnswerServer() {
        server_.Get("/204", [](const httplib::Request&, httplib::Response& r) { r.status = 204; });
        server_.Get("/500", [](const httplib::Request&, httplib::Response& r) { r.status = 500; });
        server_.Get("/portal", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("http://portal.invalid/"); });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~AnswerServer() {
        server_.stop();
        thread_.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

// Waits (a generous bound) until `done` holds: a worker or the server has got that far.
template <class F>
bool WaitFor(F done) {
    for (int i = 0; i < 5000 && !done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return done();
}

// Ticks like the frame loop until the request is over (or a generous bound passes).
void TickUntilDone(WebRequests& web, const WebRequest& request) {
    for (int i = 0; i < 1000 && !request.isDone(); ++i) {
        web.Tick();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

TEST(WebRequests, AnAnswerIsTakenOnlyAtTheFramesTurn) {
    AnswerServer server;
    WebRequests web(2);
    auto request = web.Get(server.Url("/204"), true);
    EXPECT_FALSE(request->isDone());  // sending never waits for the answer
    ASSERT_TRUE(WaitFor([&] { return web.Arrived() == 1; }));
    EXPECT_FALSE(request->isDone());  // answered, but finished only by Tick
    TickUntilDone(web, *request);
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->responseCode(), 204);
    EXPECT_EQ(web.InFlight(), 0);
}

TEST(WebRequests, FailuresCarryTheirErrorText) {
    AnswerServer server;
    WebRequests web(2);
    struct Case {
        std::string url;
        std::string error;
    } cases[] = {
        {server.Url("/500"), "http 500"},
        {server.Url("/portal"), "http 302"},  // a captive portal is not the internet
        {"http://127.0.0.1:1/", "network error: cannot connect: Connection refused"},
    };
    for (const auto& c : cases) {
        auto request = web.Get(c.url, true);
        TickUntilDone(web, *request);
        ASSERT_TRUE(request->isDone()) << c.url;
        EXPECT_EQ(request->error(), c.error) << c.url;
    }
}

TEST(WebRequests, WhatCannotBeSentEndsAtOnce) {
    WebRequests web;
    struct Case {
        std::string url;
        bool reachable;
        std::string error;
    } cases[] = {{"https://example.org/", false, "offline"},
                 {"ftp://example.org/", true, "not an http(s) address"},
                 {"", true, "not an http(s) address"}};
    for (const auto& c : cases) {
        auto request = web.Get(c.url, c.reachable);
        EXPECT_TRUE(request->isDone()) << c.url;
        EXPECT_EQ(request->error(), c.error) << c.url;
    }
    EXPECT_EQ(web.InFlight(), 0);
}

// A server that accepts and says nothing until it is released: going away must cancel the
// request and join its worker without waiting for an answer (else the destructor would block
// until the server gives up, and `served` would be set before `released`).
TEST(WebRequests, GoingAwayCancelsARequestStillWaiting) {
    std::atomic<bool> reached{false}, released{false}, answeredFirst{false};
    httplib::Server silent;
    silent.Get("/", [&](const httplib::Request&, httplib::Response&) {
        reached = true;
        for (int i = 0; i < 6000 && !released; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (!released) answeredFirst = true;
    });
    const int port = silent.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { silent.listen_after_bind(); });
    while (!silent.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::shared_ptr<WebRequest> request;
    {
        WebRequests web(120);
        request = web.Get("http://127.0.0.1:" + std::to_string(port) + "/", true);
        EXPECT_TRUE(WaitFor([&] { return reached.load(); })) << "the request is at the server, waiting";
    }
    released = true;
    EXPECT_FALSE(answeredFirst);
    EXPECT_FALSE(request->isDone());
    silent.stop();
    serving.join();
}

TEST(WebRequests, AnAnswerAfterTheServiceIsGoneIsDropped) {
    AnswerServer server;
    std::shared_ptr<WebRequest> request;
    {
        WebRequests web(2);
        request = web.Get(server.Url("/204"), true);
    }
    // The service joined its worker as it went: whatever answer came has nobody left to finish
    // the request, now or later.
    EXPECT_FALSE(request->isDone());
}

}  // namespace
}  // namespace kg
