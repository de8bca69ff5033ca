#pragma once
#include <filesystem>
#include <memory>

#include "platform/core/PrefsStore.h"

namespace kg {

// Opens the SQLite store "prefs.sqlite" in `dataDir`, creating the folder when needed.
// A damaged file is set aside (renamed) with a log line and a fresh store starts.
// When the folder cannot be used, says so on stderr and returns a memory store.
std::unique_ptr<PrefsStore> OpenPrefs(const std::filesystem::path& dataDir);

// The user's data directory for the game: $XDG_DATA_HOME/kidsgame (when absolute), else
// ~/.local/share/kidsgame, else ./kidsgame-data when there is no HOME.
std::filesystem::path DefaultDataDir();

}  // namespace kg
