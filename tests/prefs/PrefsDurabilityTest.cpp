// A process that saves in a loop is killed with SIGKILL at some point of a save; the
// file must then open cleanly and hold exactly one complete save, no older than the
// last one the process reported as finished.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <random>
#include <string>

#include "PrefsTestSupport.h"
#include "platform/prefs/OpenPrefs.h"

namespace kg {
namespace {
namespace fs = std::filesystem;
using prefs_test::LogCapture;
using prefs_test::TempDir;

constexpr int kKeys = 8;

std::string IntKey(int i) { return "counter" + std::to_string(i); }

// Several pages per save, so a save that is cut short would show as a torn record.
std::string TextFor(int32_t n) {
    std::string text;
    while (text.size() < 6000) text += std::to_string(n) + ",";
    return text;
}

// Runs in the child: every pass sets all keys to the pass number, saves, then reports it.
[[noreturn]] void SaveForever(const fs::path& dir, int reportFd) {
    auto store = OpenPrefs(dir);
    for (int32_t n = 1;; ++n) {
        for (int i = 0; i < kKeys; ++i) store->SetInt(IntKey(i), n);
        store->SetString("text", TextFor(n));
        store->Save();
        if (write(reportFd, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) _exit(2);
    }
}

// The next reported number, or nothing when the child is gone.
bool ReadReport(int fd, int32_t& n) {
    char* out = reinterpret_cast<char*>(&n);
    size_t got = 0;
    while (got < sizeof n) {
        ssize_t r = read(fd, out + got, sizeof n - got);
        if (r <= 0) return false;
        got += static_cast<size_t>(r);
    }
    return true;
}

// Forks the saver and kills it `delayUs` after its `killAfter`-th reported save; returns the
// last save it reported. The delay only spreads the kill over the phases of a save.
int32_t RunAndKill(const fs::path& dir, int32_t killAfter, unsigned delayUs) {
    int fds[2];
    if (pipe(fds) != 0) ADD_FAILURE() << "pipe failed";
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        SaveForever(dir, fds[1]);
    }
    close(fds[1]);
    int32_t last = 0;
    for (int32_t n; last < killAfter && ReadReport(fds[0], n);) last = n;
    usleep(delayUs);
    kill(pid, SIGKILL);
    // Saves reported before the kill landed still count.
    for (int32_t n; ReadReport(fds[0], n);) last = n;
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the saver stopped on its own: " << status;
    EXPECT_GE(last, killAfter);
    return last;
}

TEST(PrefsDurabilityTest, KillDuringSavesLeavesTheLastCompleteSave) {
    TempDir dir;
    std::mt19937 random(20240611);
    std::uniform_int_distribution<unsigned> delayUs(0, 3000);
    for (int round = 0; round < 10; ++round) {
        const unsigned delay = delayUs(random);
        SCOPED_TRACE("round " + std::to_string(round) + ", kill delay " + std::to_string(delay) + " us");
        const int32_t last = RunAndKill(dir.Path(), 200 + 37 * round, delay);

        LogCapture log;
        auto store = OpenPrefs(dir.Path());
        EXPECT_TRUE(log.lines.empty()) << testing::PrintToString(log.lines);
        ASSERT_TRUE(fs::exists(dir.Path() / "prefs.sqlite"));

        const int32_t n = store->GetInt(IntKey(0), -1);
        EXPECT_GE(n, last);
        EXPECT_LE(n, last + 1) << "only the save in flight may be newer than the last report";
        for (int i = 1; i < kKeys; ++i) EXPECT_EQ(store->GetInt(IntKey(i), -1), n) << IntKey(i);
        EXPECT_EQ(store->GetString("text"), TextFor(n));
    }
}

}  // namespace
}  // namespace kg
