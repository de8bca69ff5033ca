// The fruit slicing game played by the executable, headless, from the boot to the selection's
// entry 3 and through a slice, a bomb and a restart (tests/scripts/fruitslice.txt).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

TEST(FruitSlicePlayThrough, EntryThreeTutorialSliceBombPopUpRestart) {
    const auto dir = std::filesystem::temp_directory_path() / ("kidsgame-fruitslice-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "settings.json") << R"({"connectivityTestUrl": ""})";
    const std::string cmd = std::string(KG_BINARY_DIR) + "/kidsgame --headless --data-dir " + dir.string() +
                            " --settings " + (dir / "settings.json").string() + " --screenshot-dir " +
                            (dir / "shots").string() + " --script " + KG_SOURCE_DIR +
                            "/tests/scripts/fruitslice.txt 2>&1 </dev/null";
    std::string output;
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_TRUE(p);
    std::array<char, 4096> buf{};
    while (size_t n = fread(buf.data(), 1, buf.size(), p)) output.append(buf.data(), n);
    const int status = pclose(p);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
    EXPECT_NE(output.find("script passed"), std::string::npos) << output;
    for (const char* shot : {"fruitslice-tutorial.png", "fruitslice-slice.png", "fruitslice-good-try.png"})
        EXPECT_TRUE(std::filesystem::exists(dir / "shots" / shot)) << shot;
    std::filesystem::remove_all(dir);
}

}  // namespace
