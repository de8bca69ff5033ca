/*
 * Serves canned, broken and deliberately slow configuration answers on loopback for the tests. The
 * constructor adds the routes, binds a port and then listens on its own thread. The slow handlers
 * run on httplib's worker threads and share the released flag and the sleeper counts with the test
 * thread under mutex_, with changed_ announcing changes. They wait until Release, so the
 * destructor has to release them before it stops the server.
 */
#include "LocalConfigServer.h"

#include <unistd.h>

#include "support/LoopbackSocket.h"

namespace kg::test {
namespace {

// Long enough never to end on its own during a test, short enough that a broken test still ends.
constexpr std::chrono::seconds kSlowLimit{60};

// The status and body are captured by value, since the handler runs long after this call has
// returned.
void Fixed(httplib::Server& server, const std::string& path, int status, const std::string& body) {
    server.Get(path, [status, body](const httplib::Request&, httplib::Response& res) {
        res.status = status;
        res.set_content(body, "application/json");
    });
}

}  // namespace

// Routes go in before listening starts, so no request can find one missing, and the port is bound
// before the thread starts, so Url() is right at once. The scheme is read from server_, which is
// declared, and so initialized, before scheme_.
LocalConfigServer::LocalConfigServer(std::unique_ptr<httplib::Server> server)
    : server_(server ? std::move(server) : std::make_unique<httplib::Server>()),
      scheme_(dynamic_cast<httplib::SSLServer*>(server_.get()) ? "https" : "http") {
    AddRoutes();
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // stop() is a no-op until the server runs, so a test that ends at once would leave it listening.
    for (int i = 0; i < 10000 && !server_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LocalConfigServer::~LocalConfigServer() {
    // Without this, a held request would keep its worker, and so the join below, waiting for up to
    // kSlowLimit.
    Release();
    server_->stop();
    thread_.join();
}

std::string LocalConfigServer::Url(const std::string& path) const {
    return scheme_ + "://127.0.0.1:" + std::to_string(port_) + path;
}

void LocalConfigServer::Release() {
    {
        // Set under the lock so that a waiter between checking the flag and going to sleep cannot
        // miss the notification. The flag is never cleared: later slow requests finish at once.
        std::lock_guard lock(mutex_);
        released_ = true;
    }
    changed_.notify_all();
}

bool LocalConfigServer::WaitForSleeper(std::chrono::seconds limit) {
    std::unique_lock lock(mutex_);
    // Tests the count of arrivals, which never falls, so a request that came before this call is
    // also noticed.
    return changed_.wait_for(lock, limit, [this] { return sleepersSeen_ > 0; });
}

bool LocalConfigServer::SleeperHeld() {
    std::lock_guard lock(mutex_);
    return sleepersHeld_ > 0;
}

bool LocalConfigServer::WaitForRelease(std::chrono::milliseconds wait) {
    std::unique_lock lock(mutex_);
    // Gives the flag's value when the time runs out, and returns at once if it is already set.
    return changed_.wait_for(lock, wait, [this] { return released_; });
}

void LocalConfigServer::AddRoutes() {
    auto& s = *server_;
    Fixed(s, "/config/ads-on", 200, R"({"Ads_Enable": true})");
    Fixed(s, "/config/no-key", 200, R"({"Other": 1})");
    Fixed(s, "/config/ads-yes", 200, R"({"Ads_Enable": "yes", "Other": 2})");
    Fixed(s, "/config/mixed", 200, R"({"on": true, "off": false, "text": "true", "number": 1, "null": null})");
    Fixed(s, "/bad/garbage", 200, "<html><body>Service unavailable</body></html>");
    Fixed(s, "/bad/empty", 200, "");
    Fixed(s, "/bad/truncated", 200, R"({"Ads_Enable": tr)");
    Fixed(s, "/bad/array", 200, R"([{"Ads_Enable": false}])");
    Fixed(s, "/bad/error-500", 500, R"({"Ads_Enable": false})");
    Fixed(s, "/bad/not-found", 404, "");

    s.Get("/slow/sleep", [this](const httplib::Request&, httplib::Response& res) {
        {
            std::lock_guard lock(mutex_);
            ++sleepersSeen_;
            ++sleepersHeld_;
        }
        changed_.notify_all();
        // Called with the lock dropped, because WaitForRelease takes the same non-recursive mutex.
        WaitForRelease(kSlowLimit);
        {
            std::lock_guard lock(mutex_);
            --sleepersHeld_;
        }
        res.set_content(R"({"Ads_Enable": false})", "application/json");
    });
    // Each byte comes well inside any read timeout, so only a whole-fetch deadline ends it.
    s.Get("/slow/trickle", [this](const httplib::Request&, httplib::Response& res) {
        // httplib calls this again and again until done, with the number of bytes sent so far. The
        // first call sends the brace at once, later ones a space after 50 ms, and a release closes
        // the brace, so the whole body is an empty JSON object with padding.
        res.set_chunked_content_provider("application/json", [this](std::size_t offset, httplib::DataSink& sink) {
            if (offset == 0) return sink.write("{", 1);
            if (WaitForRelease(std::chrono::milliseconds(50))) {
                sink.write("}", 1);
                sink.done();
                return true;
            }
            return sink.write(" ", 1);
        });
    });
}

int ClosedLoopbackPort() {
    // Filled in by BindLoopbackSocket.
    int port = 0;
    ::close(BindLoopbackSocket(port, 0));  // never listened on, so connecting is refused
    return port;
}

}  // namespace kg::test
