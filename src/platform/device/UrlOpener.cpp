/*
 * Decides whether an address may be opened and starts the opener program on it. Open first tries
 * the address as a shipped page through LocalPage, then as a web address through IsWebAddress, and
 * refuses the rest with a log line. Both routes build a two-element argument vector for the
 * launcher, or for Spawn when no launcher is set. CanOpen applies the same two tests but ignores
 * headless mode, so it can be true where Open returns false.
 */
#include "platform/device/UrlOpener.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace kg {
namespace {

constexpr std::size_t kMaxUrlLength = 2048;

// The address as it may appear in a one-line log message.
std::string Printable(const std::string& text) {
    std::string out = text.substr(0, 200);
    // A line break in a refused address would otherwise split the log message in two.
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return out;
}

// Only `text` is lowered, so `prefix` must be given in lower case. The cast matters because
// tolower is undefined for negative char values.
bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

UrlOpener::UrlOpener(bool headless, std::string program) : headless_(headless), program_(std::move(program)) {}

UrlOpener::~UrlOpener() { ReapChildren(); }

bool UrlOpener::IsWebAddress(const std::string& url) {
    if (url.empty() || url.size() > kMaxUrlLength) return false;
    std::size_t rest = 0;
    if (StartsWithNoCase(url, "https://")) rest = 8;
    else if (StartsWithNoCase(url, "http://")) rest = 7;
    else return false;
    // A host must follow the scheme.
    if (rest >= url.size() || url[rest] == '/' || url[rest] == '?' || url[rest] == '#') return false;
    // Compared as unsigned, bytes from 0x80 up pass; as signed chars they would be negative and
    // count as control characters.
    return std::none_of(url.begin(), url.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
}

std::string UrlOpener::LocalPage(const std::string& url, const std::filesystem::path& pages) {
    namespace fs = std::filesystem;
    if (url.size() > kMaxUrlLength || !StartsWithNoCase(url, "file://")) return "";
    const fs::path file = url.substr(7);
    if (!file.is_absolute() || file.extension() != ".html") return "";
    std::error_code ec;
    // Resolving comes before the folder test, so a path that climbs out of the folder with ".." is
    // compared by where it really ends. A missing file sets `ec`.
    const fs::path real = fs::canonical(file, ec);
    if (ec || !fs::is_regular_file(real, ec)) return "";
    const fs::path root = fs::canonical(pages, ec);
    if (ec) return "";
    // Inside the folder: every part of the folder's path starts the file's path.
    auto r = root.begin(), f = real.begin();
    // Comparing whole path parts keeps /a/pages2/x.html out of /a/pages, which a plain text prefix
    // would let in.
    for (; r != root.end(); ++r, ++f)
        if (f == real.end() || *r != *f) return "";
    return real.string();
}

std::filesystem::path UrlOpener::PagesFolder() {
    return Engine::HasCurrent() ? Engine::Current().AssetPath("pages") : std::filesystem::path();
}

bool UrlOpener::CanOpen(const std::string& url) { return IsWebAddress(url) || !LocalPage(url, PagesFolder()).empty(); }

bool UrlOpener::Open(const std::string& url) {
    if (const std::string page = LocalPage(url, PagesFolder()); !page.empty()) {
        if (headless_) {
            Log::Write("Open page (headless, not opened): " + page);
            return false;
        }
        // Only Spawn fills this in, so a failing custom launcher would otherwise be logged with an
        // older reason.
        spawnError_.clear();
        const std::vector<std::string> argv{program_, page};
        const bool started = launcher_ ? launcher_(argv) : Spawn(argv);
        if (started) Log::Write("Open page: " + page);
        else Log::Write("Open page failed: " + program_ + " could not be started" + spawnError_);
        return started;
    }
    if (!IsWebAddress(url)) {
        Log::Write("Open URL refused (only http and https addresses): " + Printable(url));
        return false;
    }
    if (headless_) {
        Log::Write("Open URL (headless, not opened): " + url);
        return false;
    }
    const std::vector<std::string> argv{program_, url};
    spawnError_.clear();
    const bool started = launcher_ ? launcher_(argv) : Spawn(argv);
    // Success means the opener started, not that a page appeared.
    if (started) Log::Write("Open URL: " + url);
    else Log::Write("Open URL failed: " + program_ + " could not be started" + spawnError_);
    return started;
}

void UrlOpener::SetLauncher(Launcher launcher) { launcher_ = std::move(launcher); }

}  // namespace kg
