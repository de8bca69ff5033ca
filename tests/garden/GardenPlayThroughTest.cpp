#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/prefs/PrefsStore.h"

namespace {

struct RunResult {
    int exitCode;
    std::string output;
};

RunResult RunGame(const std::string& args) {
    std::string cmd = std::string(KG_BINARY_DIR) + "/kidsgame --headless " + args + " 2>&1 </dev/null";
    RunResult r{-1, ""};
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf{};
    while (size_t n = fread(buf.data(), 1, buf.size(), p)) r.output.append(buf.data(), n);
    int status = pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// Main menu, map, level 1 through the transition, cleaned up; a new start finds level 2 still open.
TEST(GardenPlayThrough, FinishedFirstLevelOpensTheSecondAndStaysSoAfterARestart) {
    const auto dir = std::filesystem::temp_directory_path() / ("kidsgame-garden-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    const std::string scripts = std::string(KG_SOURCE_DIR) + "/tests/scripts/";
    const std::string common = "--data-dir " + dir.string() + " --screenshot-dir " + (dir / "shots").string();
    auto first = RunGame(common + " --script " + scripts + "garden.txt");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_NE(first.output.find("script passed"), std::string::npos) << first.output;
    auto again = RunGame(common + " --script " + scripts + "garden_again.txt");
    EXPECT_EQ(again.exitCode, 0) << again.output;
    auto prefs = kg::OpenPrefs(dir);
    EXPECT_EQ(prefs->GetString("Unlocked"), "1,2,");
    EXPECT_EQ(prefs->GetString("Finished"), "1,");
    for (const char* shot : {"garden-map.png", "garden-cleaning.png", "garden-gardening.png"})
        EXPECT_TRUE(std::filesystem::exists(dir / "shots" / shot)) << shot;
    std::filesystem::remove_all(dir);
}

// Every garden screen in one run with all levels open; each step checks where it landed.
TEST(GardenPlayThrough, TourOfEveryGardenScreen) {
    const auto dir = std::filesystem::temp_directory_path() / ("kidsgame-garden-tour-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    auto r = RunGame("--data-dir " + dir.string() + " --screenshot-dir " + (dir / "shots").string() + " --script " +
                     std::string(KG_SOURCE_DIR) + "/tests/scripts/garden_tour.txt");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("script passed"), std::string::npos) << r.output;
    for (const char* shot : {"garden-decoration.png", "garden-flower-shop.png", "garden-pause.png"})
        EXPECT_TRUE(std::filesystem::exists(dir / "shots" / shot)) << shot;
    std::filesystem::remove_all(dir);
}

}  // namespace
