// The executable run headless as a child process, with scripts, a fresh data directory and no display.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/prefs/OpenPrefs.h"
#include "support/GameExecutable.h"
#include "support/LoopbackSocket.h"

namespace kg::test {
namespace {

namespace fs = std::filesystem;

using Outcome = GameExecutable::Outcome;

class HeadlessRun : public ::testing::TestWithParam<Pacing> {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("kg-headless-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::string name = dir.filename().string();
        std::replace(name.begin(), name.end(), '/', '-');
        dir = dir.parent_path() / name;
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path Script(const std::string& text) {
        const fs::path p = dir / "play.txt";
        std::ofstream(p) << text;
        return p;
    }
    // Runs the game in `dir` with the environment prefix and options given (a headless run
    // rests as a window would when the test's pacing says so).
    Outcome Run(const std::string& env, const std::string& options) {
        std::string o = options;
        if (GetParam() == Pacing::Resting && o.rfind("--headless", 0) == 0) o.insert(10, " --rest");
        return GameExecutable::Run("--data-dir '" + (dir / "data").string() + "' " + o,
                                   "cd '" + dir.string() + "' && " + env);
    }

    fs::path dir;
};

TEST_P(HeadlessRun, TheBootChainReachesTheTitleAndTheScriptChecksItOnTheWay) {
    const auto script = Script(R"(# boot, splash, title
expect-log 3 "Ads Not Active"
expect-scene SplashScene 3
expect-pref int appStartedNumber 1
expect-scene Home 7
screenshot shots/home.png
)");
    const Outcome out = Run("", "--headless --script '" + script.string() + "'");
    EXPECT_EQ(out.exitCode, 0) << out.output;
    EXPECT_NE(out.output.find("Ads Not Active\n"), std::string::npos) << out.output;
    EXPECT_NE(out.output.find("script passed (5 steps)"), std::string::npos) << out.output;
    EXPECT_TRUE(fs::exists(dir / "shots/home.png"));
}

TEST_P(HeadlessRun, AFailedExpectationExitsNonZeroNamingTheStep) {
    const auto script = Script("wait 0.5\nexpect-scene Nowhere 0.5\nscreenshot never.png\n");
    const Outcome out = Run("", "--headless --script '" + script.string() + "'");
    EXPECT_EQ(out.exitCode, 1) << out.output;
    EXPECT_NE(out.output.find("script failed: " + script.string() + ":2: expect-scene Nowhere 0.5: the scene is "),
              std::string::npos)
        << out.output;
    EXPECT_FALSE(fs::exists(dir / "never.png")) << "nothing runs after the failure";
}

TEST_P(HeadlessRun, ABadScriptIsRefusedWithItsLineNumbersBeforeAnythingRuns) {
    const auto script = Script("wait 1\nwiat 2\nexpect-log soon \"x\"\n");
    const Outcome out = Run("", "--headless --script '" + script.string() + "'");
    EXPECT_EQ(out.exitCode, 2) << out.output;
    EXPECT_NE(out.output.find("line 2: unknown step 'wiat'"), std::string::npos) << out.output;
    EXPECT_NE(out.output.find("line 3: expect-log needs a number of seconds"), std::string::npos) << out.output;
    EXPECT_EQ(out.output.find("Ads Not Active"), std::string::npos) << "the game did not start";
}

TEST_P(HeadlessRun, WithNoDisplayItRunsTheDemoHeadlessAndSaysWhereThePicturesAre) {
    const Outcome out = Run("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", "");
    EXPECT_EQ(out.exitCode, 0) << out.output;
    EXPECT_NE(out.output.find("no display"), std::string::npos) << out.output;
    EXPECT_NE(out.output.find("screenshots go to ./screenshots"), std::string::npos) << out.output;
    EXPECT_TRUE(fs::exists(dir / "screenshots/splash.png")) << out.output;
    EXPECT_TRUE(fs::exists(dir / "screenshots/title.png")) << out.output;
}

// A settings or script "file" that never ends (/dev/zero) or never opens (a FIFO with no writer)
// is refused at once: the game starts with the defaults, or refuses the script, and never hangs.
TEST_P(HeadlessRun, SettingsAndScriptsThatAreNoRegularFilesAreRefusedAtOnce) {
    const fs::path fifo = dir / "fifo.json";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const fs::path& settings : {fs::path("/dev/zero"), fifo}) {
        const Outcome run = Run("", "--headless --offline --settings '" + settings.string() + "' --frames 10");
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_NE(run.output.find("Settings " + settings.string() + ": is not a regular file; using the defaults"),
                  std::string::npos)
            << run.output;
    }
    const Outcome script = Run("", "--headless --offline --script /dev/zero");
    EXPECT_EQ(script.exitCode, 2) << script.output;
    EXPECT_NE(script.output.find("kidsgame: /dev/zero: is not a regular file"), std::string::npos) << script.output;
}

// SIGTERM ends a headless run the way closing the window does: the line saying so, and the
// store's last save and close (a killed store would leave its write-ahead log behind).
TEST_P(HeadlessRun, SigtermEndsTheRunWithItsSummaryAndTheFinalSave) {
    const Outcome run = GameExecutable::Run("--headless --offline --data-dir '" + (dir / "data").string() + "' --script '" +
                                                Script("set-pref int TotalScore 42\nwait 1000000\n").string() + "'",
                                            // Time enough to reach the long wait on a loaded machine;
                                            // --foreground: one signal, to the game alone (without it
                                            // timeout signals its whole group as well, a second
                                            // SIGTERM that rightly ends the game at once).
                                            "timeout --foreground --preserve-status -s TERM 8");
    EXPECT_EQ(run.exitCode, 128 + SIGTERM) << run.output;
    EXPECT_NE(run.output.find("kidsgame: SIGTERM ended the run at script step 2"), std::string::npos) << run.output;
    EXPECT_FALSE(fs::exists(dir / "data" / "prefs.sqlite-wal")) << "the store was closed";
    EXPECT_EQ(OpenPrefs(dir / "data")->GetInt("TotalScore"), 42);
}

TEST_P(HeadlessRun, HelpListsTheFrontEndOptions) {
    const Outcome out = Run("", "--help");
    EXPECT_EQ(out.exitCode, 0);
    for (const char* opt : {"--headless", "--window WxH", "--fullscreen", "--screenshot-dir", "--script", "--settings",
                            "--offline", "--data-dir", "--scene", "--seconds", "--frames", "--seed", "--list-components", "--version"})
        EXPECT_NE(out.output.find(opt), std::string::npos) << opt;
    EXPECT_EQ(Run("", "--window 12x").exitCode, 2);
}

// A seed repeats a run picture for picture (the letter puzzle deals at random); a bad seed is refused.
TEST_P(HeadlessRun, ASeedRepeatsTheRunAndABadSeedIsRefused) {
    const auto script = Script("set-pref int privacy 1\nexpect-scene Scene7 30\nwait 0.5\nscreenshot deal.png\n");
    auto shoot = [&](const std::string& name) {
        const Outcome out = Run("", "--headless --seed 1234 --scene Scene7 --script '" + script.string() +
                                        "' --screenshot-dir '" + (dir / name).string() + "'");
        EXPECT_EQ(out.exitCode, 0) << out.output;
        std::ifstream in(dir / name / "deal.png", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string first = shoot("a");
    fs::remove_all(dir / "data");
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, shoot("b")) << "the same seed deals the same letters";
    for (const char* bad : {"--seed -1", "--seed 4294967296", "--seed 12x", "--seed ''", "--seed"}) {
        const Outcome out = Run("", std::string("--headless ") + bad);
        EXPECT_EQ(out.exitCode, 2) << bad;
        EXPECT_NE(out.output.find("--seed needs"), std::string::npos) << bad << "\n" << out.output;
    }
}

// A server that takes the connection (the kernel's backlog does) and never says a word.
class SilentServer {
public:
    SilentServer() { fd_ = kg::test::BindLoopbackSocket(port_, 8); }
    ~SilentServer() { ::close(fd_); }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/config"; }

private:
    int fd_ = -1;
    int port_ = 0;
};

// The simulated clock runs ahead of the wall; while the download waits on the wall clock it must
// not, or a second of timeout would last thousands of game seconds and no script could check
// that the splash comes within it.
TEST_P(HeadlessRun, ASilentServerGetsItsTimeoutInGameTimeAndTheSplashFollows) {
    SilentServer server;
    const fs::path settings = dir / "settings.json";
    std::ofstream(settings) << R"({"remoteConfig": {"url": ")" << server.Url() << R"(", "timeoutSeconds": 1}})";
    const auto script = Script("expect-scene SplashScene 1.5\n");
    const Outcome out = Run("", "--headless --settings '" + settings.string() + "' --script '" + script.string() + "'");
    EXPECT_EQ(out.exitCode, 0) << out.output;
    EXPECT_NE(out.output.find("script passed (1 steps)"), std::string::npos) << out.output;
    // The deadline or the client's read timeout, whichever comes first: both are the second given.
    EXPECT_NE(out.output.find("Remote configuration unavailable ("), std::string::npos) << out.output;
}

INSTANTIATE_TEST_SUITE_P(Pacings, HeadlessRun, kBothPacings, PacingParamName);

}  // namespace
}  // namespace kg::test
