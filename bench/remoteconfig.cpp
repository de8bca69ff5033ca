// Time from RemoteConfigService::Fetch to its callback (drained every 1 ms, as a frame loop would),
// against a loopback server that answers at once, a closed port, and a server that never answers.
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ClosedPort.h"
#include "platform/core/Log.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/remoteconfig/RemoteConfigService.h"

namespace {

using Clock = std::chrono::steady_clock;

// Milliseconds from Fetch to callback, or -1 when no answer came within 10 s.
double TimeOneFetch(const kg::RemoteConfigSettings& settings, kg::ConfigOrigin& origin) {
    kg::MainThreadQueue queue;
    kg::RemoteConfigService service(settings, queue);
    bool done = false;
    const auto start = Clock::now();
    Clock::time_point end;
    // The callback writes locals by reference and done is a plain bool, so this relies on it
    // running on this thread, inside Drain() below.
    service.Fetch([&](const kg::ConfigAnswer& answer) {
        end = Clock::now();
        origin = answer.origin;
        done = true;
    });
    // The limit counts passes, not time: 10,000 sleeps of at least 1 ms come to 10 s or somewhat
    // more.
    for (int i = 0; i < 10000 && !done; ++i) {
        queue.Drain();
        if (!done) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done ? std::chrono::duration<double, std::milli>(end - start).count() : -1.0;
}

// Runs must be at least 1, since the smallest and largest times are read from the ends of the
// list. A run without an answer counts as -1 and sorts first, and the origin printed is that of
// the last run answered.
void Report(const char* label, const kg::RemoteConfigSettings& settings, int runs) {
    std::vector<double> times;
    kg::ConfigOrigin origin = kg::ConfigOrigin::Default;
    for (int i = 0; i < runs; ++i) times.push_back(TimeOneFetch(settings, origin));
    std::sort(times.begin(), times.end());
    // Indexed by the enum's value, so the order here must match ConfigOrigin. The median is the
    // upper middle one: index 10 of 20 runs, index 2 of 5.
    const char* names[] = {"Default", "Cached", "Remote"};
    std::printf("%-34s median %8.2f ms  min %8.2f  max %8.2f  (%d runs, origin %s)\n", label, times[times.size() / 2],
                times.front(), times.back(), runs, names[static_cast<int>(origin)]);
}

}  // namespace

int main() {
    kg::Log::Disable();
    const auto dir = std::filesystem::temp_directory_path() / ("kg-bench-remoteconfig-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);

    std::mutex mutex;
    std::condition_variable released;
    bool finished = false;
    httplib::Server server;
    server.Get("/config", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"Ads_Enable": true})", "application/json");
    });
    // Holds the request until main sets finished, or for 30 s, well past the 1 s client timeout.
    // The wait gives up the mutex while it sleeps, so several held requests can wait together.
    server.Get("/silent", [&](const httplib::Request&, httplib::Response& res) {
        std::unique_lock lock(mutex);
        released.wait_for(lock, std::chrono::seconds(30), [&] { return finished; });
        res.status = 500;
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread serverThread([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));  // else stop() is lost

    kg::RemoteConfigSettings settings;
    settings.timeoutSeconds = 1.0;
    settings.cacheFile = dir / "remote-config.json";
    const std::string base = "http://127.0.0.1:" + std::to_string(port);

    std::printf("RemoteConfigService: Fetch -> callback, timeout %.1f s\n", settings.timeoutSeconds);
    settings.url = base + "/config";
    Report("loopback server answering at once", settings, 20);
    settings.url = "http://127.0.0.1:" + std::to_string(ClosedLoopbackPort()) + "/config";
    Report("server down (closed port)", settings, 20);
    settings.url = base + "/silent";
    Report("server never answering", settings, 5);

    {
        // Lets the held handlers go first, or the join below could wait out their 30 s. Changing
        // the flag under the mutex keeps a handler from missing the wake-up between its test and
        // its sleep.
        std::lock_guard lock(mutex);
        finished = true;
    }
    released.notify_all();
    server.stop();
    serverThread.join();
    std::filesystem::remove_all(dir);
    return 0;
}
