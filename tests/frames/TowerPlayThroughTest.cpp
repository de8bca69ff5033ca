#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/prefs/PrefsStore.h"

namespace {

// The whole road, played by the executable: hub → start screen → ClimbTheTower (tutorial,
// stacking, game over, double coins by a video) → LoadingAfterMiniGame → hub.
TEST(TowerPlayThrough, FromTheHubThroughTheTowerAndBackWithTheCoinsKept) {
    const auto dir = std::filesystem::temp_directory_path() / ("kidsgame-tower-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // No outside address is asked during the test.
    std::ofstream(dir / "settings.json") << R"({"connectivityTestUrl": ""})";
    const std::string cmd = std::string(KG_BINARY_DIR) + "/kidsgame --headless --data-dir " + dir.string() +
                            " --settings " + (dir / "settings.json").string() + " --screenshot-dir " +
                            (dir / "shots").string() + " --script " + KG_SOURCE_DIR + "/tests/scripts/tower.txt 2>&1 </dev/null";
    std::string output;
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_TRUE(p);
    std::array<char, 4096> buf{};
    while (size_t n = fread(buf.data(), 1, buf.size(), p)) output.append(buf.data(), n);
    const int status = pclose(p);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
    EXPECT_NE(output.find("script passed"), std::string::npos) << output;
    EXPECT_EQ(kg::OpenPrefs(dir)->GetInt("TotalScore"), 17);
    EXPECT_TRUE(std::filesystem::exists(dir / "shots" / "tower-game-over.png"));
    std::filesystem::remove_all(dir);
}

}  // namespace
