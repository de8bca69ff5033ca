#pragma once
#include <filesystem>
#include <memory>
#include <string>

namespace kg {

// The preference store: int and string values by key. Writes are visible at once;
// Save commits them to storage. A key holds one kind: reading an int from a string
// key (or the reverse) gives the default, as a missing key does.
class PrefsStore {
public:
    virtual ~PrefsStore() = default;
    virtual int GetInt(const std::string& key, int defaultValue = 0) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue = "") const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    // Commits every write since the last save in one transaction (no-op in memory).
    virtual void Save() = 0;
    // Whether writes wait for a Save (the periodic autosave wakes a resting loop only then). A
    // store that cannot tell says yes, so nothing waits unsaved.
    virtual bool HasUnsavedChanges() const { return true; }
};

// A store that lives in memory only (tests, and the fallback when the data directory is unusable).
std::unique_ptr<PrefsStore> MakeMemoryPrefs();

// Opens the SQLite store "prefs.sqlite" in `dataDir`, creating the folder when needed.
// A damaged file is set aside (renamed) with a log line and a fresh store starts.
// When the folder cannot be used, says so on stderr and returns a memory store.
std::unique_ptr<PrefsStore> OpenPrefs(const std::filesystem::path& dataDir);

// The user's data directory for the game: $XDG_DATA_HOME/kidsgame (when absolute), else
// ~/.local/share/kidsgame, else ./kidsgame-data when there is no HOME.
std::filesystem::path DefaultDataDir();

}  // namespace kg
