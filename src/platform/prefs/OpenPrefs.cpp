#include "platform/prefs/OpenPrefs.h"

#include <cstdio>
#include <cstdlib>

#include "platform/core/MemoryPrefs.h"
#include "platform/prefs/SqlitePrefs.h"

namespace kg {

std::unique_ptr<PrefsStore> OpenPrefs(const std::filesystem::path& dataDir) {
    std::string error;
    try {
        if (auto store = SqlitePrefs::Open(dataDir / "prefs.sqlite", error)) return store;
    } catch (const std::exception& e) {
        error = e.what();
    }
    // The game still runs; it just cannot remember anything this time.
    std::fprintf(stderr, "kidsgame: cannot use the data directory %s: %s; progress will not be kept this run\n",
                 dataDir.string().c_str(), error.c_str());
    return MakeMemoryPrefs();
}

std::filesystem::path DefaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is invalid by the XDG rules and is ignored.
    if (xdg && std::filesystem::path(xdg).is_absolute()) return std::filesystem::path(xdg) / "kidsgame";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "kidsgame";
    return std::filesystem::path(".") / "kidsgame-data";
}

}  // namespace kg
