/*
 * Plays the game twice on one preference folder: the first run unlocks an entry with a simulated
 * video, the second checks what a fresh engine makes of the stored result. GameRun boots the scene
 * in its constructor and shuts the engine down in its destructor, so the block scopes in the test
 * set the order: the first run has saved and closed before the second opens the folder.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "AdsTest.h"
#include "UnlockFixtureController.h"
#include "game/Game.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TypeInfo.h"
#include "platform/device/DeviceServices.h"
#include "platform/prefs/OpenPrefs.h"
#include "platform/render/Button.h"

namespace kg::test {
namespace {

namespace fs = std::filesystem;

// One run of the game on the preference store in `dataDir`, with the fixture content.
class GameRun {
public:
    // Checks in here have to be EXPECT: the return inside ASSERT does not compile in a
    // constructor.
    explicit GameRun(const fs::path& dataDir) {
        RegisterGame();
        Log::SetSink([this](const std::string& line) { log.push_back(line); });
        Engine::Options options;
        options.contentRoot = fs::path(KG_SOURCE_DIR) / "tests/fixtures/ads";
        options.prefs = OpenPrefs(dataDir);
        engine = std::make_unique<Engine>(std::move(options));
        EXPECT_TRUE(engine->LoadBuild().ok());
        UnlockFixtureController::Install("Selection");
        PlatformSettings settings;
        settings.headless = true;
        settings.values.simulatedAds.loadDelaySeconds = 0.5;
        settings.values.simulatedAds.videoLengthSeconds = 2;
        settings.values.simulatedAds.autoPlay = true;  // the video plays out and closes itself
        PlatformServices::Install(*engine, settings)->Device().Network().SetProbe([] { return true; });
        EXPECT_TRUE(engine->RequestLoad("Selection").ok());
        // The requested load is carried out by the next frame, so a frame of zero length brings
        // the scene up without using any game time.
        engine->Frame(0);
    }
    ~GameRun() {
        engine->Shutdown();  // the platform saves the store on quit
        engine.reset();
        // The sink captures this run, so it is taken off while log still exists.
        Log::SetSink({});
    }
    void Advance(double seconds) {
        for (double t = 0; t < seconds; t += 0.01) engine->Frame(0.01);
    }
    Ref<GameObject> Find(const std::string& path) { return engine->Find(path); }

    std::unique_ptr<Engine> engine;
    std::vector<std::string> log;
};

TEST(UnlockPersistence, AnEntryUnlockedByAVideoIsStillUnlockedAfterARestart) {
    const fs::path dir = fs::temp_directory_path() / ("kg-ads-restart-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    {
        GameRun first(dir);
        // The simulated ad needs 0.5 s to load, so one is ready before the taps.
        first.Advance(0.6);
        first.Find("Canvas/MiniGameEntry/LockFruitSlice")->GetComponent<Button>()->Click();
        first.Find("Canvas/WatchAdsPop/Watch")->GetComponent<Button>()->Click();
        first.Advance(2.5 + 0.8);  // the video, then the lock's flight
        ASSERT_FALSE(first.Find("Canvas/MiniGameEntry/LockFruitSlice"));
    }
    {
        GameRun second(dir);
        second.Advance(0.05);
        EXPECT_FALSE(second.Find("Canvas/MiniGameEntry/LockFruitSlice"));
        EXPECT_TRUE(second.Find("Canvas/MiniGameEntry")->GetComponent<Button>()->enabled());
        // Whole lines are compared, so a longer line containing the word does not count.
        EXPECT_EQ(std::count(second.log.begin(), second.log.end(), "BtnDisable"), 0);
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace kg::test
