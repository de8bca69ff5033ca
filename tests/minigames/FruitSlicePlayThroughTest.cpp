// The fruit slicing game played by the executable, headless, from the boot to the selection's
// entry 3 and through a slice, a bomb and a restart (tests/scripts/fruitslice.txt).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/GameExecutable.h"

namespace {

// The parameter is the pacing, so the whole run is repeated for each way the loop can rest.
class FruitSlicePlayThrough : public ::testing::TestWithParam<kg::test::Pacing> {};

TEST_P(FruitSlicePlayThrough, EntryThreeTutorialSliceBombPopUpRestart) {
    // The process id and the pacing are part of the name, so runs at the same time do not share a
    // directory.
    const auto dir = std::filesystem::temp_directory_path() / ("kidsgame-fruitslice-" + std::to_string(::getpid()) + "-" + kg::test::PacingName(GetParam()));
    // Clears what an earlier run with the same name may have left, so that old screenshots cannot
    // pass for new ones.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "settings.json") << R"({"connectivityTestUrl": ""})";
    const auto run = kg::test::GameExecutable::RunHeadless(
        "--data-dir " + dir.string() + " --settings " + (dir / "settings.json").string() + " --screenshot-dir " +
        (dir / "shots").string() + " --script " + KG_SOURCE_DIR + "/tests/scripts/fruitslice.txt", GetParam());
    // These checks do not stop the test, so the directory is removed at the end even when one
    // fails, and the output goes into the message.
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("script passed"), std::string::npos) << run.output;
    for (const char* shot : {"fruitslice-tutorial.png", "fruitslice-slice.png", "fruitslice-good-try.png"})
        EXPECT_TRUE(std::filesystem::exists(dir / "shots" / shot)) << shot;
    std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Pacings, FruitSlicePlayThrough, kg::test::kBothPacings, kg::test::PacingParamName);

}  // namespace
