#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/prefs/PrefsStore.h"
#include "support/GameExecutable.h"

namespace {

class TowerPlayThrough : public ::testing::TestWithParam<kg::test::Pacing> {};

// The whole road, played by the executable: hub → start screen → ClimbTheTower (tutorial,
// stacking, game over, double coins by a video) → LoadingAfterMiniGame → hub.
TEST_P(TowerPlayThrough, FromTheHubThroughTheTowerAndBackWithTheCoinsKept) {
    const auto dir = std::filesystem::temp_directory_path() / ("kidsgame-tower-" + std::to_string(::getpid()) + "-" + kg::test::PacingName(GetParam()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // No outside address is asked during the test.
    std::ofstream(dir / "settings.json") << R"({"connectivityTestUrl": ""})";
    const auto run = kg::test::GameExecutable::RunHeadless(
        "--data-dir " + dir.string() + " --settings " + (dir / "settings.json").string() + " --screenshot-dir " +
        (dir / "shots").string() + " --script " + KG_SOURCE_DIR + "/tests/scripts/tower.txt", GetParam());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("script passed"), std::string::npos) << run.output;
    EXPECT_EQ(kg::OpenPrefs(dir)->GetInt("TotalScore"), 17);
    EXPECT_TRUE(std::filesystem::exists(dir / "shots" / "tower-game-over.png"));
    std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Pacings, TowerPlayThrough, kg::test::kBothPacings, kg::test::PacingParamName);

}  // namespace
