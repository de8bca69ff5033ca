#pragma once
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/MemoryPrefs.h"

struct sqlite3;
struct sqlite3_stmt;

namespace kg {

// Preferences kept in one SQLite file. Reads and writes go to a memory copy; Save
// commits the changes since the last save in one transaction (WAL, synchronous=FULL),
// so a crash loses at most unsaved writes. A damaged file is renamed aside with a log
// line and a fresh one is started (with the old values when they could be read soundly, as
// from a header that only forbids writing). A file that cannot be written (read-only medium, full
// disk, locked) is still read; saves then keep retrying and write everything once one
// gets through. The destructor saves.
//
// One game at a time: the store holds an exclusive lock on "<file>.lock" while it is open. A
// second game on the same data folder waits a moment for the first to finish, and otherwise plays
// with the values as they were and writes nothing, saying so once: its changes are not kept, and
// it never overwrites what the first one keeps.
class SqlitePrefs final : public PrefsStore {
public:
    // Opens or creates `file` (and its folder). Null, with `error` set, when it cannot be used.
    static std::unique_ptr<SqlitePrefs> Open(const std::filesystem::path& file, std::string& error);
    ~SqlitePrefs() override;
    SqlitePrefs(const SqlitePrefs&) = delete;
    SqlitePrefs& operator=(const SqlitePrefs&) = delete;

    int GetInt(const std::string& key, int defaultValue = 0) const override;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const override;
    void SetInt(const std::string& key, int value) override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    // On failure keeps everything pending, logs once, and tries again at the next call.
    void Save() override;
    // Changes not yet committed (also while the file cannot be written, so saves keep trying).
    bool HasUnsavedChanges() const override {
        return !inUseElsewhere_ && (!pending_.empty() || pendingDeleteAll_ || rewriteAll_);
    }
    // Another game holds the data folder: this store writes nothing.
    bool InUseElsewhere() const { return inUseElsewhere_; }

private:
    explicit SqlitePrefs(std::filesystem::path file);

    // Takes the lock beside the file, waiting up to `wait` for another game to let it go. False
    // when another game holds it; true also when no lock file can be made (a read-only folder).
    bool Lock(std::chrono::milliseconds wait);

    bool Connect(bool loadValues, std::string& error);
    void OpenChecked(bool loadValues);
    // Loads the values through a read-only connection; false (with `error`) when that fails too.
    bool ReadWithoutWriting(std::string& error);
    void CheckIntegrity();
    bool CheckSchema();
    void LoadValues();
    void CreateSchema();
    void SetAside(const std::string& reason);
    void Close(bool checkpoint);

    bool EnsureConnected(std::string& error);
    bool FileMoved() const;
    bool Commit(std::string& error);
    void WriteChanges();
    void Put(const std::string& key, const MemoryPrefs::Value& value);
    void Remove(const std::string& key);

    void Exec(const char* sql);
    sqlite3_stmt* Prepare(const char* sql);
    void Check(int rc, const char* what) const;

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* put_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;

    MemoryPrefs values_;
    // Keys changed since the last successful save: a value to write, or none to delete.
    std::map<std::string, std::optional<MemoryPrefs::Value>> pending_;
    bool pendingDeleteAll_ = false;
    // The file was recreated under us: the next save writes every value.
    bool rewriteAll_ = false;
    bool opened_ = false;  // Open succeeded: only then does going away save
    bool failureLogged_ = false;
    // Values read without a writable connection: reopening is retried at most every few
    // seconds (each try may wait out a lock), except for the last save.
    bool readOnly_ = false;
    std::chrono::steady_clock::time_point lastConnectFailure_;
    bool finalSave_ = false;
    int lockFd_ = -1;
    bool inUseElsewhere_ = false;
};

}  // namespace kg
