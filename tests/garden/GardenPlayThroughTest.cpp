/*
 * Plays the built game from outside: it runs the executable headless on a script and judges the
 * run by exit code, printed output, saved screenshots and stored preferences. Both tests run under
 * either pacing, in a data directory whose name holds the process id and the pacing, so that
 * parallel runs don't share progress. The directory is deleted first as well as last, because a
 * failed run may leave one behind.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/prefs/OpenPrefs.h"
#include "support/GameExecutable.h"

namespace {

using kg::test::GameExecutable;

class GardenPlayThrough : public ::testing::TestWithParam<kg::test::Pacing> {};

// Main menu, map, level 1 through the transition, cleaned up; a new start finds level 2 still open.
TEST_P(GardenPlayThrough, FinishedFirstLevelOpensTheSecondAndStaysSoAfterARestart) {
    const auto dir = std::filesystem::temp_directory_path() / ("kidsgame-garden-" + std::to_string(::getpid()) + "-" + kg::test::PacingName(GetParam()));
    std::filesystem::remove_all(dir);
    const std::string scripts = std::string(KG_SOURCE_DIR) + "/tests/scripts/";
    const std::string common = "--data-dir " + dir.string() + " --screenshot-dir " + (dir / "shots").string();
    // Both runs share one data directory, so the second start reads the progress the first one
    // saved.
    auto first = GameExecutable::RunHeadless(common + " --script " + scripts + "garden.txt", GetParam());
    // This must hold before going on, since the second script needs the progress of a finished
    // first run.
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_NE(first.output.find("script passed"), std::string::npos) << first.output;
    auto again = GameExecutable::RunHeadless(common + " --script " + scripts + "garden_again.txt", GetParam());
    EXPECT_EQ(again.exitCode, 0) << again.output;
    auto prefs = kg::OpenPrefs(dir);
    // The lists are stored with a comma after the last number too, so one finished level reads
    // "1,".
    EXPECT_EQ(prefs->GetString("Unlocked"), "1,2,");
    EXPECT_EQ(prefs->GetString("Finished"), "1,");
    for (const char* shot : {"garden-map.png", "garden-cleaning.png", "garden-gardening.png"})
        EXPECT_TRUE(std::filesystem::exists(dir / "shots" / shot)) << shot;
    std::filesystem::remove_all(dir);
}

// Every garden screen in one run with all levels open; each step checks where it landed.
TEST_P(GardenPlayThrough, TourOfEveryGardenScreen) {
    const auto dir = std::filesystem::temp_directory_path() / ("kidsgame-garden-tour-" + std::to_string(::getpid()) + "-" + kg::test::PacingName(GetParam()));
    std::filesystem::remove_all(dir);
    auto r = GameExecutable::RunHeadless("--data-dir " + dir.string() + " --screenshot-dir " + (dir / "shots").string() +
                                         " --script " + KG_SOURCE_DIR + "/tests/scripts/garden_tour.txt", GetParam());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("script passed"), std::string::npos) << r.output;
    for (const char* shot : {"garden-decoration.png", "garden-flower-shop.png", "garden-pause.png"})
        EXPECT_TRUE(std::filesystem::exists(dir / "shots" / shot)) << shot;
    std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Pacings, GardenPlayThrough, kg::test::kBothPacings, kg::test::PacingParamName);

}  // namespace
