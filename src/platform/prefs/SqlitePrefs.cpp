#include "platform/prefs/SqlitePrefs.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <climits>
#include <ctime>
#include <fstream>
#include <system_error>
#include <thread>

#include "platform/core/Log.h"

namespace kg {
namespace fs = std::filesystem;

namespace {

// The only schema this store writes. Checked word for word on open: anything else
// in the file means it is not ours (or was damaged) and is set aside.
constexpr const char* kCreateTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID";
constexpr int kSchemaVersion = 1;

// Thrown inside this file only. `damaged`: the file is not a sound store of ours (set it
// aside); otherwise the file or folder cannot be used right now.
struct StoreFailure {
    bool damaged;
    std::string reason;
    // The values were read soundly before the fault was found: the fresh store starts with them.
    bool valuesRead = false;
};

// Whether an error says the file's bytes are not a sound database of a kind SQLite can use:
// corrupt, not a database, a header that names a schema format this SQLite does not know (a
// plain SQLITE_ERROR, told apart by its message), or sizes in the file that ask for more memory
// than there is (a few hundred damaged bytes can). Such a file is set aside with its bytes kept;
// every other error (a lock, the disk, permissions) leaves the file where it is. A file kept
// unused would lose every later run's progress.
bool IsDamage(int rc, const std::string& message) {
    int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_NOMEM ||
           (primary == SQLITE_ERROR && message == "unsupported file format");
}

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column))) : std::string();
}

void BindText(sqlite3_stmt* stmt, int index, const std::string& text) {
    // SQLITE_TRANSIENT copies: exact bytes, embedded NULs included.
    sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

fs::path WithSuffix(const fs::path& path, const std::string& suffix) {
    return fs::path(path.native() + suffix);
}

// A name beside `file` that is not taken yet, so earlier damaged files are never overwritten.
fs::path DamagedName(const fs::path& file) {
    std::string base = file.native() + ".damaged-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    fs::path candidate(base);
    std::error_code ec;
    for (int n = 2; fs::exists(candidate, ec) || fs::exists(WithSuffix(candidate, "-wal"), ec); ++n)
        candidate = fs::path(base + "-" + std::to_string(n));
    return candidate;
}

// A file URI for SQLite, with the characters that would end the path escaped.
std::string FileUri(const fs::path& file, const char* query) {
    std::string uri = "file:";
    for (char c : file.native()) {
        if (c == '%' || c == '?' || c == '#') {
            const char* hex = "0123456789ABCDEF";
            uri += '%';
            uri += hex[(c >> 4) & 0xf];
            uri += hex[c & 0xf];
        } else {
            uri += c;
        }
    }
    return uri + "?" + query;
}

// On a read-only medium nobody can be changing the file, so it may be read without locks
// (which SQLite would otherwise need to create beside it).
bool OnReadOnlyMedium(const fs::path& file) {
    struct statvfs info {};
    return statvfs(file.c_str(), &info) == 0 && (info.f_flag & ST_RDONLY) != 0;
}

// The file-format read and write versions in the header (bytes 18 and 19): 1 (rollback journal)
// or 2 (WAL). SQLite reads a file with a higher write version but never writes it, so such a file
// would pass every check and then lose every save; it is no sound store of ours. Empty when the
// header is sound or too short to have them.
std::string HeaderFault(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    char header[20] = {};
    if (!in.read(header, sizeof header)) return "";
    const int write = static_cast<unsigned char>(header[18]), read = static_cast<unsigned char>(header[19]);
    if ((write == 1 || write == 2) && (read == 1 || read == 2)) return "";
    return "file format versions " + std::to_string(write) + "/" + std::to_string(read) + " in the header cannot be written";
}

// After a failed attempt to make the file writable, saves wait this long before trying again:
// each attempt may wait out a lock, and the game must not stall at every autosave.
constexpr auto kReconnectGap = std::chrono::seconds(10);

// How long a second game waits for the first to let the data folder go (a restart while the
// first is still saving) before it plays on without keeping anything.
constexpr auto kLockWait = std::chrono::milliseconds(2000);

}  // namespace

SqlitePrefs::SqlitePrefs(fs::path file) : file_(std::move(file)) {}

std::unique_ptr<SqlitePrefs> SqlitePrefs::Open(const fs::path& file, std::string& error) {
    std::unique_ptr<SqlitePrefs> store(new SqlitePrefs(file));
    if (!store->Lock(kLockWait)) {
        // Reading is safe (the other game commits whole transactions); writing would drop
        // whatever the other game keeps after this run has read.
        std::string readError;
        if (!store->ReadWithoutWriting(readError)) {
            error = "it is in use by another copy of the game, and reading it failed: " + readError;
            return nullptr;
        }
        Log::Write("Progress in " + file.parent_path().string() +
                   " is in use by another copy of the game; this one plays with it as it was and keeps none of its changes");
        store->inUseElsewhere_ = true;
        store->opened_ = true;
        return store;
    }
    if (store->Connect(true, error)) {
        store->opened_ = true;
        if (store->rewriteAll_) store->Save();  // values carried from a file set aside
        return store;
    }
    // Not writable (a read-only medium, a full disk, another program's lock) is not unreadable:
    // play on with the file's values in memory, and write them all back once a save gets through,
    // so the file never ends up holding less than it did.
    std::string readError;
    if (!store->ReadWithoutWriting(readError)) {
        error += "; reading it failed too: " + readError;
        return nullptr;
    }
    Log::Write("Preference store " + file.string() + " cannot be written (" + error +
               "); its values were read and this run keeps changes in memory");
    store->opened_ = true;
    store->rewriteAll_ = true;
    store->failureLogged_ = true;  // said once, just now
    store->readOnly_ = true;
    store->lastConnectFailure_ = std::chrono::steady_clock::now();
    return store;
}

SqlitePrefs::~SqlitePrefs() {
    if (opened_) {
        finalSave_ = true;
        Save();
    }
    Close(true);
    if (lockFd_ >= 0) ::close(lockFd_);  // lets the lock go, after the last save
}

bool SqlitePrefs::Lock(std::chrono::milliseconds wait) {
    std::error_code ec;
    if (!file_.parent_path().empty()) fs::create_directories(file_.parent_path(), ec);
    const fs::path lockFile = WithSuffix(file_, ".lock");
    lockFd_ = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (lockFd_ < 0) return true;  // nowhere to keep a lock (a read-only folder): nobody can write there either
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        if (::flock(lockFd_, LOCK_EX | LOCK_NB) == 0) return true;
        if (errno != EWOULDBLOCK && errno != EINTR) return true;  // no locks on this file system
        if (std::chrono::steady_clock::now() >= deadline) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ::close(lockFd_);
    lockFd_ = -1;
    return false;
}

int SqlitePrefs::GetInt(const std::string& key, int defaultValue) const { return values_.GetInt(key, defaultValue); }

std::string SqlitePrefs::GetString(const std::string& key, const std::string& defaultValue) const {
    return values_.GetString(key, defaultValue);
}

void SqlitePrefs::SetInt(const std::string& key, int value) {
    values_.SetInt(key, value);
    pending_[key] = value;
}

void SqlitePrefs::SetString(const std::string& key, const std::string& value) {
    values_.SetString(key, value);
    pending_[key] = value;
}

bool SqlitePrefs::HasKey(const std::string& key) const { return values_.HasKey(key); }

void SqlitePrefs::DeleteKey(const std::string& key) {
    values_.DeleteKey(key);
    pending_[key] = std::nullopt;
}

void SqlitePrefs::DeleteAll() {
    values_.DeleteAll();
    pending_.clear();
    pendingDeleteAll_ = true;
}

void SqlitePrefs::Save() {
    if (inUseElsewhere_) return;  // said once when it opened
    // Even with nothing new, a file removed under us is written again, so quitting keeps everything.
    bool nothingNew = pending_.empty() && !pendingDeleteAll_ && !rewriteAll_;
    if (nothingNew && db_ && !FileMoved()) return;
    std::string error;
    if (!EnsureConnected(error) || !Commit(error)) {
        if (!failureLogged_)
            Log::Write("Preference store could not save to " + file_.string() + " (" + error +
                       "); the values are kept and the next save tries again");
        failureLogged_ = true;
        return;
    }
    pending_.clear();
    pendingDeleteAll_ = false;
    rewriteAll_ = false;
    failureLogged_ = false;
}

// --- Opening -------------------------------------------------------------------------------

bool SqlitePrefs::Connect(bool loadValues, std::string& error) {
    std::error_code ec;
    fs::path dir = file_.parent_path();
    if (!dir.empty()) {
        fs::create_directories(dir, ec);
        if (ec) {
            error = ec.message();
            return false;
        }
        if (!fs::is_directory(dir, ec)) {
            error = "it is not a folder";
            return false;
        }
    }
    bool carried = false;
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            OpenChecked(loadValues);
            if (carried) {
                rewriteAll_ = true;  // the first save writes them all into the fresh file
                Log::Write("Preference store: the fresh file starts with the values read from the set-aside one (" +
                           std::to_string(values_.Values().size()) + ")");
            }
            return true;
        } catch (const StoreFailure& failure) {
            Close(false);
            if (!failure.damaged || attempt == 1) {
                error = failure.reason;
                return false;
            }
            try {
                SetAside(failure.reason);
            } catch (const StoreFailure& setAside) {
                error = setAside.reason;
                return false;
            }
            carried = failure.valuesRead && loadValues;
        } catch (const std::exception& e) {
            Close(false);
            error = e.what();
            return false;
        }
    }
    return false;
}

// Reads and checks everything before changing the file, so a file set aside keeps its bytes.
void SqlitePrefs::OpenChecked(bool loadValues) {
    std::error_code ec;
    if (fs::exists(file_, ec) && !fs::is_regular_file(file_, ec))
        throw StoreFailure{true, "it is not a regular file"};
    int rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Check(rc, "open");
    if (sqlite3_db_readonly(db_, "main") == 1) throw StoreFailure{false, "the preference file is read-only"};
    sqlite3_busy_timeout(db_, 2000);
    CheckIntegrity();
    bool fresh = !CheckSchema();
    if (loadValues && !fresh) LoadValues();
    if (std::string fault = HeaderFault(file_); !fault.empty()) throw StoreFailure{true, fault, !fresh};
    // WAL with a full sync per commit: a commit is on disk when Save returns, and a
    // kill at any point leaves either the previous or the new state.
    Exec("PRAGMA journal_mode=WAL");
    Exec("PRAGMA synchronous=FULL");
    if (fresh) CreateSchema();
    put_ = Prepare("INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)");
    remove_ = Prepare("DELETE FROM prefs WHERE key = ?1");
}

bool SqlitePrefs::ReadWithoutWriting(std::string& error) {
    std::error_code ec;
    if (!fs::is_regular_file(file_, ec)) {
        error = "there is no file to read";
        return false;
    }
    const bool immutable = OnReadOnlyMedium(file_);
    try {
        const std::string uri = FileUri(file_, immutable ? "immutable=1" : "mode=ro");
        Check(sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr), "open");
        sqlite3_busy_timeout(db_, 2000);
        CheckIntegrity();
        if (CheckSchema()) LoadValues();
        Close(false);
        return true;
    } catch (const StoreFailure& failure) {
        Close(false);
        error = failure.reason;
        return false;
    }
}

void SqlitePrefs::CheckIntegrity() {
    // The full check: the quick one does not see keys out of order in a b-tree, and a store
    // written on top of that is damaged further. The store is small (see bench/prefs).
    Statement check(Prepare("PRAGMA integrity_check"), sqlite3_finalize);
    int rc = sqlite3_step(check.get());
    Check(rc == SQLITE_ROW ? SQLITE_OK : rc, "check");
    std::string verdict = ColumnText(check.get(), 0);
    if (verdict != "ok") throw StoreFailure{true, "integrity check failed: " + verdict};
}

// True when the file holds our table; false when it is empty. Anything else is damage.
bool SqlitePrefs::CheckSchema() {
    Statement objects(Prepare("SELECT type, name, sql FROM sqlite_master WHERE sql IS NOT NULL"), sqlite3_finalize);
    int count = 0;
    int rc;
    while ((rc = sqlite3_step(objects.get())) == SQLITE_ROW) {
        ++count;
        if (ColumnText(objects.get(), 0) != "table" || ColumnText(objects.get(), 1) != "prefs" ||
            ColumnText(objects.get(), 2) != kCreateTable)
            throw StoreFailure{true, "unexpected schema object " + ColumnText(objects.get(), 1)};
    }
    Check(rc == SQLITE_DONE ? SQLITE_OK : rc, "read schema");
    if (count == 0) return false;
    Statement version(Prepare("PRAGMA user_version"), sqlite3_finalize);
    Check(sqlite3_step(version.get()) == SQLITE_ROW ? SQLITE_OK : sqlite3_errcode(db_), "read version");
    if (sqlite3_column_int(version.get(), 0) != kSchemaVersion)
        throw StoreFailure{true, "unknown schema version " + std::to_string(sqlite3_column_int(version.get(), 0))};
    return true;
}

void SqlitePrefs::LoadValues() {
    MemoryPrefs loaded;
    Statement rows(Prepare("SELECT key, value FROM prefs"), sqlite3_finalize);
    int rc;
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
        std::string key = ColumnText(rows.get(), 0);
        switch (sqlite3_column_type(rows.get(), 1)) {
            case SQLITE_INTEGER: {
                sqlite3_int64 value = sqlite3_column_int64(rows.get(), 1);
                if (value < INT_MIN || value > INT_MAX) throw StoreFailure{true, "value out of range for " + key};
                loaded.Set(key, static_cast<int>(value));
                break;
            }
            case SQLITE_TEXT:
                loaded.Set(key, ColumnText(rows.get(), 1));
                break;
            default:
                throw StoreFailure{true, "value of unknown kind for " + key};
        }
    }
    Check(rc == SQLITE_DONE ? SQLITE_OK : rc, "read values");
    values_ = std::move(loaded);
}

void SqlitePrefs::CreateSchema() {
    Exec("BEGIN IMMEDIATE");
    Exec(kCreateTable);
    Exec(("PRAGMA user_version=" + std::to_string(kSchemaVersion)).c_str());
    Exec("COMMIT");
}

void SqlitePrefs::SetAside(const std::string& reason) {
    fs::path target = DamagedName(file_);
    std::error_code ec;
    // The journal files go with it: left behind, they would be replayed into the fresh file.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        fs::path from = WithSuffix(file_, suffix);
        if (!fs::exists(from, ec)) continue;
        fs::rename(from, WithSuffix(target, suffix), ec);
        if (ec) throw StoreFailure{false, "cannot set the damaged " + from.string() + " aside: " + ec.message()};
    }
    fs::rename(file_, target, ec);
    if (ec) throw StoreFailure{false, "cannot set the damaged " + file_.string() + " aside: " + ec.message()};
    Log::Write("Preference store was damaged and has been set aside as " + target.string() + "; starting fresh (" +
               reason + ")");
}

void SqlitePrefs::Close(bool checkpoint) {
    sqlite3_finalize(put_);
    sqlite3_finalize(remove_);
    put_ = remove_ = nullptr;
    if (!db_) return;
    // A damaged file is set aside as it is: no checkpoint writes into it on close.
    if (!checkpoint) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(db_);
    db_ = nullptr;
}

// --- Saving --------------------------------------------------------------------------------

// Reopens when the file was removed or replaced under us; the new file then gets every value.
bool SqlitePrefs::EnsureConnected(std::string& error) {
    if (db_ && !FileMoved()) return true;
    const auto now = std::chrono::steady_clock::now();
    if (readOnly_ && now - lastConnectFailure_ < kReconnectGap && !finalSave_) {
        error = "the file could not be opened for writing a moment ago";
        return false;
    }
    Close(true);
    if (!Connect(false, error)) {
        lastConnectFailure_ = now;
        return false;
    }
    readOnly_ = false;
    rewriteAll_ = true;
    return true;
}

bool SqlitePrefs::FileMoved() const {
    int moved = 0;
    if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_HAS_MOVED, &moved) != SQLITE_OK) return false;
    return moved != 0;
}

bool SqlitePrefs::Commit(std::string& error) {
    try {
        Exec("BEGIN IMMEDIATE");
        WriteChanges();
        Exec("COMMIT");
        return true;
    } catch (const StoreFailure& failure) {
        error = failure.reason;
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
}

void SqlitePrefs::WriteChanges() {
    if (rewriteAll_ || pendingDeleteAll_) Exec("DELETE FROM prefs");
    if (rewriteAll_) {
        for (const auto& [key, value] : values_.Values()) Put(key, value);
        return;
    }
    for (const auto& [key, change] : pending_) {
        if (change)
            Put(key, *change);
        else
            Remove(key);
    }
}

void SqlitePrefs::Put(const std::string& key, const MemoryPrefs::Value& value) {
    sqlite3_reset(put_);
    BindText(put_, 1, key);
    if (const int* number = std::get_if<int>(&value))
        sqlite3_bind_int(put_, 2, *number);
    else
        BindText(put_, 2, std::get<std::string>(value));
    int rc = sqlite3_step(put_);
    Check(rc == SQLITE_DONE ? SQLITE_OK : rc, "write");
}

void SqlitePrefs::Remove(const std::string& key) {
    sqlite3_reset(remove_);
    BindText(remove_, 1, key);
    int rc = sqlite3_step(remove_);
    Check(rc == SQLITE_DONE ? SQLITE_OK : rc, "delete");
}

// --- SQLite helpers ------------------------------------------------------------------------

void SqlitePrefs::Exec(const char* sql) { Check(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr), sql); }

sqlite3_stmt* SqlitePrefs::Prepare(const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    Check(sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr), sql);
    return stmt;
}

void SqlitePrefs::Check(int rc, const char* what) const {
    if (rc == SQLITE_OK) return;
    std::string message = db_ && sqlite3_errcode(db_) != SQLITE_OK ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    throw StoreFailure{IsDamage(rc, message), std::string(what) + ": " + message};
}

}  // namespace kg
