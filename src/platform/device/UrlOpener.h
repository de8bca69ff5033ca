#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace kg {

// Opens web addresses in the system's browser: http and https only, through the system's
// opener started directly (posix_spawnp, the address as one argument; never a shell); and the
// pages shipped with the game (a file:// address of an .html file under the content's
// assets/pages, such as the privacy page), opened as the local file they are.
// Headless runs only log what would have been opened.
class UrlOpener {
public:
    // Starts a program from its argument vector; true when it started. Tests put a fake here.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

    UrlOpener(bool headless, std::string program = "xdg-open");
    ~UrlOpener();

    // Whether `url` is an http or https address with a host and no blanks or control characters.
    static bool IsWebAddress(const std::string& url);
    // Whether `url` is file:// followed by the absolute path of an existing .html file inside
    // `pages` (after resolving links and ".."); the file's path when it is, else "".
    static std::string LocalPage(const std::string& url, const std::filesystem::path& pages);
    // The folder of the pages shipped with the game: assets/pages of the current engine's content.
    static std::filesystem::path PagesFolder();
    // A web address or a page shipped with the game.
    static bool CanOpen(const std::string& url);
    // Opens a web address; false (with a log line) when refused, headless or the opener failed.
    bool Open(const std::string& url);
    // Replaces the program starter; an empty one restores posix_spawnp.
    void SetLauncher(Launcher launcher);
    // Collects openers that have exited, so none is left as a zombie. Call once a frame.
    void ReapChildren();
    // Openers started and not yet collected.
    std::size_t ChildrenRunning() const { return children_.size(); }

private:
    bool Spawn(const std::vector<std::string>& argv);

    bool headless_;
    std::string program_;
    Launcher launcher_;
    std::vector<pid_t> children_;
    std::string spawnError_;  // why the last Spawn failed, for the log line
};

}  // namespace kg
