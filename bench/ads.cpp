// Time from start-up (engine made, services installed, the boot scene requested) to the frame
// that has "SplashScene" loaded, through the real boot scene and its remote ads switch, with
// the configuration server down, answering at once, and never answering. Frames are paced at
// 60 per second, as a window's would be.
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "ClosedPort.h"
#include "ads/PrimaryAdManager.h"
#include "game/Game.h"
#include "platform/Services.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TypeInfo.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kTimeoutSeconds = 1.0;
// Odd, so the middle of the sorted times, ms[7 / 2] = ms[3], is a true median.
constexpr int kRuns = 7;

std::string ClosedPortUrl() { return "http://127.0.0.1:" + std::to_string(ClosedLoopbackPort()) + "/config"; }

// Milliseconds from start to the frame in which "SplashScene" is the active scene; -1 after 10 s.
double TimeToSplash(const std::string& url, bool& adsOn) {
    const auto start = Clock::now();
    kg::Engine::Options options;
    options.contentRoot = KG_SOURCE_DIR;
    kg::Engine engine(std::move(options));
    (void)engine.LoadBuild();
    kg::PlatformSettings settings;
    settings.headless = true;
    settings.values.remoteConfig.url = url;
    settings.values.remoteConfig.timeoutSeconds = kTimeoutSeconds;
    kg::PlatformServices::Install(engine, settings);
    (void)engine.RequestLoad("Boot");
    auto last = Clock::now();
    engine.Frame(0);
    const auto frame = std::chrono::microseconds(16667);
    // Deadlines advance by a fixed 16,667 us, not from the end of the last frame: after a slow
    // frame sleep_until returns at once until the loop has caught up, so lateness does not add up.
    auto next = last + frame;
    while (engine.ActiveScene().name() != "SplashScene") {
        // Giving up leaves adsOn as it was; the -1 sorts to the front in Report, where the front()
        // >= 0 test then prints OVER.
        if (Clock::now() - start > std::chrono::seconds(10)) return -1;
        std::this_thread::sleep_until(next);
        next += frame;
        const auto now = Clock::now();
        // Real elapsed time, not a nominal 1/60 s; the first step includes what Frame(0) took,
        // since last was read before it.
        engine.Frame(std::chrono::duration<double>(now - last).count());
        last = now;
    }
    adsOn = kg::PrimaryAdManager::EnableAds;
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void Report(const char* name, const std::function<std::string()>& url) {
    std::vector<double> ms;
    bool adsOn = false;
    // url() runs before TimeToSplash reads its clock, so finding a closed port stays out of the
    // figure. adsOn ends with the value of the last run that reached the scene.
    for (int i = 0; i < kRuns; ++i) ms.push_back(TimeToSplash(url(), adsOn));
    std::sort(ms.begin(), ms.end());
    // With a timeout of 1.0 s this is 1050 ms; the 50 ms of slack is about three frames.
    const double limit = kTimeoutSeconds * 1000 + 50;
    std::printf("%-28s min %7.1f ms  median %7.1f ms  max %7.1f ms  ads %-3s  (limit %.0f ms: %s)\n", name,
                ms.front(), ms[ms.size() / 2], ms.back(), adsOn ? "on" : "off", limit,
                ms.front() >= 0 && ms.back() <= limit ? "within" : "OVER");
}

}  // namespace

int main() {
    kg::RegisterGame();
    kg::Log::SetSink([](const std::string&) {});

    httplib::Server server;
    server.Get("/config", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"Ads_Enable": true})", "application/json");
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { server.listen_after_bind(); });

    // Takes connections, never answers.
    const int silent = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zeroed, so sin_port is 0 and the kernel picks a free port, which getsockname writes back
    // here. The kernel completes connections on a listening socket without accept, so a client
    // connects and then waits.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    ::bind(silent, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    ::getsockname(silent, reinterpret_cast<sockaddr*>(&address), &length);
    ::listen(silent, 16);
    const std::string silentUrl = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/config";

    std::printf("start-up to SplashScene, configuration timeout %.1f s, %d runs each, 60 frames/s\n",
                kTimeoutSeconds, kRuns);
    Report("server down", ClosedPortUrl);
    Report("server answers at once", [&] { return "http://127.0.0.1:" + std::to_string(port) + "/config"; });
    Report("server never answers", [&] { return silentUrl; });
    Report("no address (the default)", [] { return std::string(); });

    // stop() must come before join(): it makes listen_after_bind return, and join would otherwise
    // wait forever.
    server.stop();
    serving.join();
    ::close(silent);
    kg::Log::SetSink({});
    return 0;
}
