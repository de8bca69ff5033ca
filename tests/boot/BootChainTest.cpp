/*
 * Runs the game executable headless with command-line options and judges it by its exit code, its
 * printed output and the files it leaves behind. The fixture gives each test an emptied data
 * folder, and runs within one test share it, which is how a later run meets what an earlier one
 * stored. Longer play is written in files under tests/scripts, and a script that got to its end
 * shows as "script passed" in the output. GetParam hands the pacing under test to each run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "platform/prefs/OpenPrefs.h"
#include "support/GameExecutable.h"

namespace {

using kg::test::GameExecutable;

// Settings as a publisher sets them: a rating page and a more-games address.
const std::string kPublished = std::string(KG_SOURCE_DIR) + "/tests/fixtures/published-settings.json";

class BootChain : public ::testing::TestWithParam<kg::test::Pacing> {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("kidsgame-boot-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::string name = dir_.filename().string();
        std::replace(name.begin(), name.end(), '/', '-');
        dir_ = dir_.parent_path() / name;
        std::filesystem::remove_all(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_;
};

// The folder is kept between the two runs, so the stored counter must read 1 after the first and 2
// after the second. A counter that was not saved would read 1 twice.
TEST_P(BootChain, EachRunThroughTheSplashCountsOneLaunchAndKeepsIt) {
    for (int run = 1; run <= 2; ++run) {
        auto r = GameExecutable::RunHeadless("--data-dir " + dir_.string() + " --seconds 6", GetParam());
        // Fatal, because a run that broke off leaves a counter that says nothing about the next
        // one.
        ASSERT_EQ(r.exitCode, 0) << r.output;
        EXPECT_EQ(r.output.find("refused"), std::string::npos) << r.output;
        // The line breaks on both sides make this match a whole line, not a part of a longer one.
        EXPECT_NE(r.output.find("\nAds Not Active\n"), std::string::npos) << r.output;
        // Opened only after the run has ended, and closed at the end of each pass, before the next
        // run uses the folder.
        auto prefs = kg::OpenPrefs(dir_);
        EXPECT_EQ(prefs->GetInt("appStartedNumber"), run);
    }
}

TEST_P(BootChain, ScriptedPlayThroughTitleMenusAndSelection) {
    // Set up as a publisher would (a rating page, more games): the rate-us panel is there.
    std::string script = std::string(KG_SOURCE_DIR) + "/tests/scripts/menus.txt";
    auto r = GameExecutable::RunHeadless("--data-dir " + dir_.string() + " --screenshot-dir " + (dir_ / "shots").string() +
                                         " --settings " + kPublished + " --script " + script, GetParam());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("script passed"), std::string::npos) << r.output;
    // SetUp emptied the folder, so a picture found here was taken by this run.
    EXPECT_TRUE(std::filesystem::exists(dir_ / "shots" / "selection.png"));
}

TEST_P(BootChain, ScriptedPlayThroughTheFruitWorld) {
    std::string script = std::string(KG_SOURCE_DIR) + "/tests/scripts/fruit.txt";
    auto r = GameExecutable::RunHeadless("--data-dir " + dir_.string() + " --screenshot-dir " + (dir_ / "shots").string() +
                                         " --script " + script, GetParam());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("script passed"), std::string::npos) << r.output;
    EXPECT_TRUE(std::filesystem::exists(dir_ / "shots" / "numbers-done.png"));
}

TEST_P(BootChain, BackClosesTheTopPopUpOrLeavesTheScreenEverywhere) {
    std::string script = std::string(KG_SOURCE_DIR) + "/tests/scripts/back.txt";
    auto r = GameExecutable::RunHeadless("--data-dir " + dir_.string() + " --settings " + kPublished + " --script " + script, GetParam());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("script passed"), std::string::npos) << r.output;
}

TEST_P(BootChain, ASceneStartedDirectlyRunsTheBootChainFirstAndUnlocksAsInPlay) {
    std::string script = std::string(KG_SOURCE_DIR) + "/tests/scripts/direct-selection.txt";
    auto r = GameExecutable::RunHeadless("--data-dir " + dir_.string() + " --scene Selection --script " + script, GetParam());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("script passed"), std::string::npos) << r.output;
    // The quotes belong to the search: it looks for the scene name as the log quotes it, so the
    // bare word Home elsewhere does no harm.
    EXPECT_EQ(r.output.find("'Home'"), std::string::npos) << "the title is skipped";
}

// Two runs on one folder: the first script unlocks the entry, the second starts from the store
// that run left. The first exit code is a fatal check because the second script has nothing to
// find without the unlock.
TEST_P(BootChain, LockedEntryUnlockedByAVideoStaysUnlockedAfterARestart) {
    const std::string scripts = std::string(KG_SOURCE_DIR) + "/tests/scripts/";
    const std::string common = "--data-dir " + dir_.string() + " --screenshot-dir " + (dir_ / "shots").string();
    auto first = GameExecutable::RunHeadless(common + " --script " + scripts + "unlock.txt", GetParam());
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_NE(first.output.find("Ad Finished. Rewarding player..."), std::string::npos) << first.output;
    auto again = GameExecutable::RunHeadless(common + " --script " + scripts + "unlocked.txt", GetParam());
    EXPECT_EQ(again.exitCode, 0) << again.output;
    // Read from the store itself after both runs, so the unlock is shown to be on disk and not
    // just on screen.
    EXPECT_EQ(kg::OpenPrefs(dir_)->GetInt("SelectionLockPieces"), 1);
}

TEST_P(BootChain, RandomTapsAcrossTheMenusNeverBreakTheGame) {
    std::string script = std::string(KG_SOURCE_DIR) + "/tests/scripts/monkey.txt";
    auto r = GameExecutable::RunHeadless("--data-dir " + dir_.string() + " --screenshot-dir " + (dir_ / "shots").string() +
                                         " --script " + script, GetParam());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    // Back asks "Leave the game?" on the title and the menu: random taps may answer yes.
    const bool passed = r.output.find("script passed") != std::string::npos;
    const bool left = r.output.find("Quit requested") != std::string::npos;
    // One of the two endings must show in the output: a run that exits with 0 but prints neither
    // has stopped for some other reason and fails.
    EXPECT_TRUE(passed || left) << r.output;
}

// Options that cannot be understood exit with 2, while a well-formed command line naming an
// unknown scene gets further and exits with 1.
TEST_P(BootChain, BadOptionsAndUnknownStartSceneFailClearly) {
    struct Case {
        std::string args;
        int code;
        std::string message;
    } cases[] = {
        {"--seconds soon", 2, "kidsgame: --seconds needs a non-negative number, not 'soon'"},
        {"--bogus", 2, "kidsgame: unknown option '--bogus' (see --help)"},
        {"--data-dir " + dir_.string() + " --scene Nowhere", 1, "kidsgame: Scene 'Nowhere' is not in the build"},
    };
    // The checks in this loop are not fatal, so one wrong case does not hide the others.
    for (auto& c : cases) {
        auto r = GameExecutable::RunHeadless(c.args, GetParam());
        EXPECT_EQ(r.exitCode, c.code) << c.args;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
    }
}

TEST_P(BootChain, ListsEveryComponentWithItsClassFieldsAndOperations) {
    auto r = GameExecutable::RunHeadless("--list-components", GetParam());
    ASSERT_EQ(r.exitCode, 0);
    // Looks for fragments, so new components or another order do not break the test. A fragment of
    // two lines ties a registered name to its class, and the two can differ: "niddle" is listed
    // with class NeedleWobble.
    for (const char* line : {"GlobalVariables\n  class ProgressStore\n", "niddle\n  class NeedleWobble\n",
                             "  operation DisableLog()\n", "LoopRotate\n  class LoopRotate\n",
                             "  field delay: float\n", "MenuManager\n", "  operation LoadScene(string)\n",
                             "  operation HidePopUp(object) routine\n"})
        EXPECT_NE(r.output.find(line), std::string::npos) << line;
}

// Without this the TEST_P bodies above would never run; it makes one copy of each test per pacing.
INSTANTIATE_TEST_SUITE_P(Pacings, BootChain, kg::test::kBothPacings, kg::test::PacingParamName);

}  // namespace
