/*
 * Checks how a JSON settings file becomes the ServiceSettings that PlatformServices::Install ends
 * up with. A test writes settings.json into a temporary directory with Write, hands the path to
 * InstallFrom, then compares services->Settings() and the world's log with what it expects.
 * InstallFrom builds a new world and new services at each call, so one test can install several
 * files in turn.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "DeviceTest.h"
#include "platform/remoteconfig/RemoteConfigService.h"

namespace kg::test {
namespace {

namespace fs = std::filesystem;

// Uses the world and services members of DeviceTest but not its Start: here the settings come from
// a file on disk and no launcher is put in place.
class SettingsFileTest : public DeviceTest {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's files.
        dir = fs::temp_directory_path() / ("kg-settings-" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path Write(const std::string& text) {
        const fs::path file = dir / "settings.json";
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the path reaches Install. An earlier settings.json is overwritten.
        std::ofstream(file) << text;
        return file;
    }
    // Installs from a settings file, with the options given.
    void InstallFrom(const fs::path& file, bool offline = false) {
        // The services go before the world, since they were installed on that world's engine.
        services.reset();
        w.reset();  // before the next world: a world's teardown releases the log capture
        w = std::make_unique<TestWorld>();
        PlatformSettings settings;
        settings.headless = true;
        settings.offline = offline;
        settings.settingsFile = file;
        // Lies inside the test's own directory, so TearDown removes whatever is written there.
        settings.dataDir = dir / "data";
        services = PlatformServices::Install(w->engine(), settings);
    }
    fs::path dir;
};

TEST_F(SettingsFileTest, AFileSetsEverySection) {
    InstallFrom(Write(R"({
      "packageId": "org.example.kids", "storeUrlPrefix": "https://store.example/app/",
      "ads": {"banner": "b-1", "interstitial": "i-1", "rewarded": "r-1", "videoNetworkId": "g-1"},
      "remoteConfig": {"url": "https://config.example/kids.json", "timeoutSeconds": 2.5},
      "simulatedAds": {"fillRate": 0.5, "loadDelaySeconds": 0.2, "videoLengthSeconds": 8, "autoPlay": true,
                       "secondaryReady": false, "rewardType": "stars", "rewardAmount": 3, "seed": 7},
      "adultGate": false, "platform": "android", "urlOpener": "gio-open"})"));
    const ServiceSettings& s = services->Settings();
    EXPECT_EQ(s.packageId, "org.example.kids");
    EXPECT_EQ(s.storeUrlPrefix, "https://store.example/app/");
    // The four ids all differ, so a missing or swapped one changes the joined string.
    EXPECT_EQ(s.bannerAdUnit + s.interstitialAdUnit + s.rewardedAdUnit + s.videoNetworkGameId, "b-1i-1r-1g-1");
    EXPECT_EQ(s.remoteConfig.url, "https://config.example/kids.json");
    EXPECT_EQ(s.remoteConfig.timeoutSeconds, 2.5);
    EXPECT_EQ(s.remoteConfig.cacheFile, dir / "data" / "remote-config.json") << "the cache lives in the data directory";
    EXPECT_EQ(s.simulatedAds.fillRate, 0.5);
    EXPECT_EQ(s.simulatedAds.loadDelaySeconds, 0.2);
    EXPECT_EQ(s.simulatedAds.videoLengthSeconds, 8);
    EXPECT_TRUE(s.simulatedAds.autoPlay);
    EXPECT_FALSE(s.simulatedAds.secondaryReady);
    EXPECT_EQ(s.simulatedAds.rewardType, "stars");
    EXPECT_EQ(s.simulatedAds.rewardAmount, 3);
    EXPECT_EQ(s.simulatedAds.seed, 7u);
    EXPECT_FALSE(s.adultGate);
    EXPECT_EQ(s.platform, RuntimePlatform::Android);
    EXPECT_EQ(s.urlOpener, "gio-open");
    EXPECT_FALSE(s.offline);
    // Comparing the whole log also catches a key the reader does not know, as that would add an
    // "ignored" line.
    EXPECT_EQ(w->Log(), std::vector<std::string>{}) << "a good file logs nothing";
}

TEST_F(SettingsFileTest, AnUnusableFileIsNamedInTheLogAndTheDefaultsApply) {
    // The binary case gives its length, 3, because its first byte is a null: without the length
    // the string would be empty and mean "no file". The large case is 2^20 + 1 = 1048577 bytes,
    // one over the limit.
    struct Case {
        const char* name;
        std::string content;  // empty: no file at all
        std::string line;
    } cases[] = {
        {"missing", "", ": cannot be read (No such file or directory); using the defaults"},
        {"larger than a settings file can be", std::string((1 << 20) + 1, ' '),
         ": is 1048577 bytes, more than the 1048576 bytes allowed; using the defaults"},
        {"not json", "{\"offline\": tru", ": not a JSON object; using the defaults"},
        {"an array", "[{\"offline\": true}]", ": not a JSON object; using the defaults"},
        {"binary", std::string("\x00\xff\xfe", 3), ": not a JSON object; using the defaults"},
    };
    const ServiceSettings defaults;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the file of the case before. Removing a file that does not exist is no error, so
        // the first case passes here too.
        fs::remove(dir / "settings.json");
        const fs::path file = c.content.empty() ? dir / "settings.json" : Write(c.content);
        InstallFrom(file);
        EXPECT_TRUE(w->Logged("Settings " + file.string() + c.line));
        // Two of the broken contents mention "offline", so a reader that applied part of them
        // could show up here.
        EXPECT_EQ(services->Settings().offline, defaults.offline);
        EXPECT_EQ(services->Settings().remoteConfig.url, "") << "defaults fetch nothing: the ads switch stays off";
        EXPECT_TRUE(services->Settings().adultGate);
    }
}

TEST_F(SettingsFileTest, BadValuesAreRefusedOneByOneAndTheRestApplies) {
    const fs::path file = Write(R"({"offline": "yes", "platform": "ios", "adultGate": false, "colour": "red",
        "simulatedAds": {"fillRate": "full", "seed": -3, "videoLengthSeconds": 4}, "ads": 5})");
    InstallFrom(file);
    const std::string f = file.string();
    // A bad value inside a section is logged with the section's name after the path, a bad
    // top-level one with the path alone.
    for (const std::string& line : {
             "Settings " + f + ": \"offline\" expected true or false; keeping the default",
             "Settings " + f + ": \"platform\" expected \"android\" or \"linux\"; keeping the default",
             "Settings " + f + ": unknown key \"colour\" ignored",
             "Settings " + f + " simulatedAds: \"fillRate\" expected a number; keeping the default",
             "Settings " + f + " simulatedAds: \"seed\" expected a whole number of 0 or more; keeping the default",
             "Settings " + f + ": \"ads\" expected an object; keeping the default",
         })
        EXPECT_TRUE(w->Logged(line)) << line;
    const ServiceSettings& s = services->Settings();
    EXPECT_FALSE(s.offline);
    EXPECT_EQ(s.platform, BuildPlatform());
    EXPECT_FALSE(s.adultGate);
    EXPECT_EQ(s.simulatedAds.fillRate, 1.0);
    // Comes from the same object whose fillRate and seed were refused, so one bad value does not
    // discard its section.
    EXPECT_EQ(s.simulatedAds.videoLengthSeconds, 4);
}

TEST_F(SettingsFileTest, TheOfflineOptionWinsOverTheFile) {
    InstallFrom(Write(R"({"offline": false, "remoteConfig": {"url": "https://config.example/kids.json"}})"),
                /*offline=*/true);
    EXPECT_TRUE(services->Settings().offline);
    // Offline changes more than its own flag: the address given in the file comes out empty, and
    // the fill rate, 1.0 by default, comes out as 0.
    EXPECT_EQ(services->Settings().remoteConfig.url, "");
    EXPECT_EQ(services->Settings().simulatedAds.fillRate, 0);
}

}  // namespace
}  // namespace kg::test
