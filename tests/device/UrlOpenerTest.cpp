/*
 * Checks which addresses UrlOpener accepts, how it passes them to an outside program and what it
 * logs. Most of the fixture's tests swap the launcher for one that records argument lists, while
 * one starts real processes and waits for them to be collected. The page tests then check
 * LocalPage against files in a temporary folder, and finally the whole way from
 * Application::OpenURL to the log.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/Services.h"
#include "platform/device/Application.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/UrlOpener.h"
#include "support/TestWorld.h"

namespace kg {
namespace {

using Argv = std::vector<std::string>;

class UrlOpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink belongs to Log, not to this object, and captures the fixture, so TearDown has
        // to take it away before `log` is destroyed.
        Log::SetSink([this](const std::string& line) { log.push_back(line); });
    }
    void TearDown() override { Log::SetSink({}); }
    // An opener that records what it would have started.
    UrlOpener Faked(bool headless = false) {
        UrlOpener opener(headless);
        // Captures the fixture, not the local opener, so the launcher stays valid when the opener
        // is returned by value.
        opener.SetLauncher([this](const Argv& argv) {
            started.push_back(argv);
            return true;
        });
        return opener;
    }
    std::vector<std::string> log;
    std::vector<Argv> started;
};

TEST_F(UrlOpenerTest, RefusesEverythingButHttpAndHttpsAddresses) {
    // The order matters, because the checks below read the log by position with one line for each
    // address: the one with the newline must stay at index 11 and the one with the leading space
    // must stay last. "--help" is here because a program could take it for an option.
    const char* refused[] = {
        "",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "intent://scan/#Intent;scheme=zxing;end",
        "market://details?id=org.example",
        "mailto:parent@example.org",
        "ftp://example.org/file",
        "--help",
        "http://",
        "https:///no-host",
        "http://example.org/a b",
        "https://example.org/\nrm -rf",
        "https://example.org/\t",
        " https://example.org/",
    };
    for (const char* url : refused) {
        SCOPED_TRACE(url);
        auto opener = Faked();
        EXPECT_FALSE(UrlOpener::IsWebAddress(url));
        EXPECT_FALSE(opener.Open(url));
    }
    EXPECT_TRUE(started.empty());
    ASSERT_FALSE(log.empty());
    // There are two spaces after the colon: one belongs to the message, the other is the address's
    // own first character.
    EXPECT_EQ(log.back(), "Open URL refused (only http and https addresses):  https://example.org/");
    EXPECT_EQ(log[11], "Open URL refused (only http and https addresses): https://example.org/?rm -rf")
        << "control characters never reach the log";
}

TEST_F(UrlOpenerTest, GivesTheAddressToTheOpenerAsOneArgumentNeverToAShell) {
    // The second address shows that upper case in the scheme is accepted and kept. The third is
    // full of shell syntax, with ${IFS} where a shell would put white space, since an address with
    // a real space is refused.
    const char* urls[] = {
        "https://play.google.com/store/apps/details?id=org.kidsgame.fruitgarden",
        "HTTP://Example.org/Privacy",
        "https://example.org/a;touch${IFS}/tmp/x&b=$(id)|`id`'\"",
    };
    auto opener = Faked();
    for (const char* url : urls) EXPECT_TRUE(opener.Open(url)) << url;
    // Must stop the test on a mismatch, because the loop below indexes `urls` by the size of
    // `started`.
    ASSERT_EQ(started.size(), 3u);
    for (std::size_t i = 0; i < started.size(); ++i) EXPECT_EQ(started[i], (Argv{"xdg-open", urls[i]}));
    EXPECT_EQ(log.back(), std::string("Open URL: ") + urls[2]);
}

TEST_F(UrlOpenerTest, HeadlessOnlyLogsTheAddress) {
    auto opener = Faked(/*headless=*/true);
    // The address is valid, yet the result is false as for a refused one; only the log line tells
    // the two apart.
    EXPECT_FALSE(opener.Open("https://example.org/more-games"));
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(log.back(), "Open URL (headless, not opened): https://example.org/more-games");
}

TEST_F(UrlOpenerTest, StartsTheRealProgramDirectlyAndCollectsIt) {
    // No launcher is set in this test, so the opener starts the program itself. A program that
    // does not exist has to be reported by Open's own result, not by a child that fails later.
    UrlOpener missing(false, "/nonexistent/kg-opener");
    EXPECT_FALSE(missing.Open("https://example.org/"));
    EXPECT_EQ(log.back(), "Open URL failed: /nonexistent/kg-opener could not be started (No such file or directory)");

    // "true" stands in for the system's opener: it takes the address and exits.
    UrlOpener opener(false, "true");
    ASSERT_TRUE(opener.Open("https://example.org/"));
    // The program may already have exited by now, so this relies on the count not dropping before
    // ReapChildren is called.
    EXPECT_EQ(opener.ChildrenRunning(), 1u);
    // Bounds the polling, so a child that is never collected fails the check after the loop
    // instead of hanging the run.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (opener.ChildrenRunning() > 0 && std::chrono::steady_clock::now() < give_up) {
        opener.ReapChildren();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(opener.ChildrenRunning(), 0u);
    errno = 0;
    // With no children at all, waitpid gives -1 and ECHILD. It would give 0 for one still running
    // and a process id for one that exited uncollected, so this covers the failed start above as
    // well.
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1) << "no exited opener is left behind";
    EXPECT_EQ(errno, ECHILD);
}

}  // namespace
}  // namespace kg

namespace kg {
namespace {

namespace fs = std::filesystem;

// The pages shipped with the game open as local files; nothing outside their folder does, by
// whatever path it is named (a "..", a link out of the folder), and only .html pages.
TEST(UrlOpenerLocalPage, OnlyAnHtmlFileInsideThePagesFolderIsALocalPage) {
    const fs::path root = fs::temp_directory_path() / ("kidsgame-pages-" + std::to_string(::getpid()));
    // Clears what an aborted run with the same process id may have left, as create_symlink below
    // throws if the link already exists.
    fs::remove_all(root);
    fs::create_directories(root / "pages");
    // Its name begins with "pages", so comparing the paths as plain text prefixes would wrongly
    // count it as inside.
    fs::create_directories(root / "pages-other");
    for (const char* f : {"pages/privacy.html", "pages/notes.txt", "pages-other/x.html", "outside.html"})
        std::ofstream(root / f) << "<p>hi</p>";
    // Has the right folder and the right ending; only following the link shows that the file lies
    // outside.
    fs::create_symlink(root / "outside.html", root / "pages" / "link.html");
    const fs::path pages = root / "pages";
    // The temporary directory may itself be reached through a link, so the expected path is
    // resolved first.
    const std::string page = fs::canonical(pages / "privacy.html").string();
    EXPECT_EQ(UrlOpener::LocalPage("file://" + (pages / "privacy.html").string(), pages), page);
    // A ".." is not refused as such: this path leaves the folder and comes back, and what counts
    // is where it ends.
    EXPECT_EQ(UrlOpener::LocalPage("file://" + (pages / ".." / "pages" / "privacy.html").string(), pages), page);
    for (const std::string& refused :
         {"file://" + (pages / "notes.txt").string(), "file://" + (pages / "missing.html").string(),
          "file://" + (pages / ".." / "outside.html").string(), "file://" + (pages / "link.html").string(),
          "file://" + (root / "pages-other" / "x.html").string(), std::string("file://pages/privacy.html"),
          "https://" + (pages / "privacy.html").string(), std::string("file:///etc/passwd")})
        EXPECT_EQ(UrlOpener::LocalPage(refused, pages), "") << refused;
    fs::remove_all(root);
}

}  // namespace
}  // namespace kg

namespace kg::test {
namespace {

// The privacy page the game ships opens from the game's own folder, behind the gate like any
// address (here with the gate off: the headless run says what it would open).
TEST(UrlOpenerLocalPage, TheShippedPrivacyPageOpensFromTheGamesFolder) {
    TestWorld w;
    const std::filesystem::path page = w.engine().AssetPath("pages/privacy.html");
    // Stops here if the page is missing, because canonical below throws for a path that does not
    // exist.
    ASSERT_TRUE(std::filesystem::is_regular_file(page)) << "the game ships its privacy page";
    Engine::Current().Platform().Device().SetAdultGate(false);
    Application::OpenURL("file://" + std::filesystem::absolute(page).string());
    EXPECT_TRUE(w.Logged("Open page (headless, not opened): " + std::filesystem::canonical(page).string()));
}

}  // namespace
}  // namespace kg::test
