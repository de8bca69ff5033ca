/*
 * Boots the game's boot scene against HTTP servers on loopback and checks when the fetched answer
 * turns ads on. Boot prepares the cache file, the world and the services, and RunUntilSplash then
 * runs frames until the scene changes or a limit passes. Real time has to pass between frames,
 * because the fetch and its timeout do not follow the simulated clock. The switch, the log and the
 * ad server's calls then show which answer was applied, and that start-up goes on without one.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>

#include "ConfigServer.h"
#include "ads/PrimaryAdManager.h"
#include "ads/RemoteAdsSwitch.h"
#include "platform/Services.h"
#include "platform/ads/SimulatedAdServer.h"
#include "support/TestWorld.h"

namespace kg::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The real boot scene against a configuration server of the test on loopback.
class RemoteSwitchTest : public ::testing::Test {
protected:
    // The process id in the name keeps test processes that run at the same time apart. Clearing
    // first removes what an earlier process with the same id may have left.
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("kg-ads-switch-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    // The services go before the world whose engine they were installed into, and the directory
    // that holds their cache file goes last.
    void TearDown() override {
        services_.reset();
        world.reset();
        fs::remove_all(dir_);
    }

    // Can be called repeatedly within a test. The previous services and world are dropped first,
    // and the cache file is removed each time, so an empty `cached` really means no cache, even
    // after a case that left a file.
    void Boot(const std::string& url, double timeoutSeconds, const std::optional<std::string>& cached,
              bool offline = false) {
        services_.reset();
        world.reset();
        const fs::path cacheFile = dir_ / "remote-config.json";
        fs::remove(cacheFile);
        // The temporary stream is closed at the end of this statement, so the text is in the file
        // before the services are installed.
        if (cached) std::ofstream(cacheFile) << *cached;
        world = std::make_unique<TestWorld>(0.01, KG_SOURCE_DIR);
        PlatformSettings settings;
        settings.headless = true;
        settings.offline = offline;
        settings.values.remoteConfig.url = url;
        settings.values.remoteConfig.timeoutSeconds = timeoutSeconds;
        settings.values.remoteConfig.cacheFile = cacheFile;
        services_ = PlatformServices::Install(world->engine(), settings);
        world->Load("Boot");
    }

    // Frames (with real time passing for the fetch) until the splash is up, within `limit`.
    bool RunUntilSplash(std::chrono::seconds limit = 10s) {
        // The limit is measured on the real clock, so a start-up that hangs gives false instead of
        // blocking the test run.
        const auto end = std::chrono::steady_clock::now() + limit;
        while (world->SceneName() != "SplashScene" && std::chrono::steady_clock::now() < end) {
            world->Frame();
            std::this_thread::sleep_for(1ms);
        }
        return world->SceneName() == "SplashScene";
    }

    int StatusLines() const {
        int n = 0;
        // The comparison is true when the line begins with the prefix, and adds 1 to the count.
        for (const auto& line : world->Log()) n += line.rfind("Ads Status: ", 0) == 0;
        return n;
    }

    std::unique_ptr<TestWorld> world;
    std::shared_ptr<PlatformServices> services_;
    fs::path dir_;
};

TEST_F(RemoteSwitchTest, OnlyAFreshAnswerSayingTrueTurnsAdsOnAndSplashFollowsEveryAnswer) {
    ConfigServer server;
    SilentServer silent;
    struct Case {
        const char* name;
        std::function<std::string()> url;
        std::optional<std::string> cached;
        bool adsOn;
        const char* statusLine;  // null: none
    } cases[] = {
        {"fresh, true", [&] { server.Answer(200, R"({"Ads_Enable": true})"); return server.Url(); },
         std::nullopt, true, "Ads Status: True"},
        {"fresh, no key", [&] { server.Answer(200, R"({"Other": 1})"); return server.Url(); },
         R"({"Ads_Enable": true})", false, "Ads Status: False"},
        {"fresh, not a boolean", [&] { server.Answer(200, R"({"Ads_Enable": "true"})"); return server.Url(); },
         std::nullopt, false, "Ads Status: False"},
        {"server down, cached true", [] { return ClosedPortUrl(); }, R"({"Ads_Enable": true})", false, nullptr},
        {"server down, no cache", [] { return ClosedPortUrl(); }, std::nullopt, false, nullptr},
        {"garbage body", [&] { server.Answer(200, "<html>maintenance</html>"); return server.Url(); },
         std::nullopt, false, nullptr},
        {"server error", [&] { server.Answer(500, R"({"Ads_Enable": true})"); return server.Url(); },
         std::nullopt, false, nullptr},
        {"never answers", [&] { return silent.Url(); }, std::nullopt, false, nullptr},
    };
    // The url functions run here, one per case, because they also set the server's reply. Run
    // while the table was built, they would leave the last reply in place for every case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Boot(c.url(), 0.5, c.cached);
        ASSERT_TRUE(RunUntilSplash());
        EXPECT_EQ(PrimaryAdManager::EnableAds, c.adsOn);
        // A readable answer logs one status line, also when it leaves ads off. A failed fetch logs
        // none, and a cached true does not turn ads on.
        EXPECT_EQ(StatusLines(), c.statusLine ? 1 : 0);
        if (c.statusLine) {
            EXPECT_TRUE(world->Logged(c.statusLine));
        }
        // The splash's ad manager was created after the switch was applied.
        EXPECT_EQ(world->Logged("Ads Not Active"), !c.adsOn);
        EXPECT_EQ(services_->AdServer().CountCalls("load rewarded sim-rewarded child=1 rating=G"), c.adsOn ? 1u : 0u);
    }
}

TEST_F(RemoteSwitchTest, StartUpWaitsForTheAnswerAndGoesOnOnceTheTimeoutHasPassed) {
    SilentServer silent;
    Boot(silent.Url(), 1.0, std::nullopt);
    // Five frames without a pause are meant to take far less than the 1 s timeout, so the boot
    // scene must still be waiting.
    for (int i = 0; i < 5; ++i) world->Frame();
    EXPECT_EQ(world->SceneName(), "Boot");
    EXPECT_FALSE(world->Find("FetchRemoteSetting")->GetComponent<RemoteAdsSwitch>()->dataFetchDone);
    ASSERT_TRUE(RunUntilSplash());
    EXPECT_FALSE(PrimaryAdManager::EnableAds);
    EXPECT_EQ(StatusLines(), 0);
}

TEST_F(RemoteSwitchTest, OfflineFetchesNothingAndKeepsAdsOff) {
    ConfigServer server;
    // The server would turn ads on if asked, so a switch that stays off shows that the answer was
    // never fetched.
    server.Answer(200, R"({"Ads_Enable": true})");
    Boot(server.Url(), 0.5, std::nullopt, /*offline=*/true);
    ASSERT_TRUE(RunUntilSplash());
    EXPECT_EQ(server.Requests(), 0);
    EXPECT_FALSE(PrimaryAdManager::EnableAds);
}

}  // namespace
}  // namespace kg::test
