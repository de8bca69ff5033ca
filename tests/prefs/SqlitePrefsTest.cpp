// The SQLite store's own duties: what reaches the disk and when, damaged files,
// unusable folders, failing saves, and where the data folder is.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <functional>
#include <map>
#include <optional>
#include <thread>
#include <string>
#include <vector>

#include "PrefsTestSupport.h"
#include "platform/prefs/OpenPrefs.h"

namespace kg {
namespace {
namespace fs = std::filesystem;
using prefs_test::LogCapture;
using prefs_test::ReadFile;
using prefs_test::TempDir;
using prefs_test::WriteFile;

// The tests drive a store through OpenPrefs on dir_ and then judge it from outside: by the rows in
// the file, by the files lying in the folder and by the lines in log_. Stores are locals of the
// test bodies, so they close, and do their last save, before the fixture's folder is destroyed.
class SqlitePrefsTest : public ::testing::Test {
protected:
    fs::path File() const { return dir_.Path() / "prefs.sqlite"; }
    // The values in the file as it is on disk right now (as text), read past the open store's
    // lock the way any other reader of the file would.
    std::map<std::string, std::string> OnDisk() const {
        std::map<std::string, std::string> values;
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(File().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* rows = nullptr;
            // A failed prepare leaves rows null and the loop is skipped, so a file without the
            // table gives the same empty map as a table without rows.
            sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &rows, nullptr);
            // SQLite turns an integer into text when it is asked for text, which is why a stored 1
            // is expected as "1". The strings are copied into the map before the next step makes
            // the pointers invalid.
            while (rows && sqlite3_step(rows) == SQLITE_ROW)
                values[reinterpret_cast<const char*>(sqlite3_column_text(rows, 0))] =
                    reinterpret_cast<const char*>(sqlite3_column_text(rows, 1));
            sqlite3_finalize(rows);
        }
        // Closing stands outside the if because a failed open can still leave a handle to free;
        // closing a null handle does nothing.
        sqlite3_close(db);
        return values;
    }
    std::vector<std::string> LinesContaining(const std::string& text) const {
        std::vector<std::string> found;
        for (const auto& line : log_.lines)
            if (line.find(text) != std::string::npos) found.push_back(line);
        return found;
    }
    // Files set aside beside the store (without their -wal/-shm companions).
    std::vector<fs::path> SetAsideFiles() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(dir_.Path())) {
            std::string name = entry.path().filename().string();
            bool companion = name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal");
            if (name.starts_with("prefs.sqlite.damaged-") && !companion) found.push_back(entry.path());
        }
        std::sort(found.begin(), found.end());
        return found;
    }

    TempDir dir_;
    LogCapture log_;
};

TEST_F(SqlitePrefsTest, SaveWritesToDiskAndUnsavedWritesStayInMemory) {
    auto store = OpenPrefs(dir_.Path());
    store->SetInt("saved", 1);
    store->SetString("name", "Ada");
    store->Save();
    store->SetInt("saved", 2);
    store->SetInt("unsaved", 3);
    store->DeleteKey("name");
    // Read while the store is still open, so this shows the state at the one Save: the 2, the 3
    // and the deletion came after it.
    EXPECT_EQ(OnDisk(), (std::map<std::string, std::string>{{"name", "Ada"}, {"saved", "1"}}));
    store.reset();  // quitting saves
    auto reopened = OpenPrefs(dir_.Path());
    EXPECT_EQ(reopened->GetInt("saved"), 2);
    EXPECT_EQ(reopened->GetInt("unsaved"), 3);
    EXPECT_FALSE(reopened->HasKey("name"));
    EXPECT_TRUE(log_.lines.empty());
}

TEST_F(SqlitePrefsTest, DeleteAllThenSaveEmptiesTheFile) {
    auto store = OpenPrefs(dir_.Path());
    for (int i = 0; i < 50; ++i) store->SetInt("key" + std::to_string(i), i);
    store->Save();
    store->DeleteAll();
    store->Save();
    EXPECT_TRUE(OnDisk().empty());
}

TEST_F(SqlitePrefsTest, FileRemovedWhileOpenIsWrittenAgainWhole) {
    auto store = OpenPrefs(dir_.Path());
    store->SetInt("early", 1);
    store->Save();
    // An open file that is removed lives on nameless for whoever holds it, so writes through the
    // old connection could succeed without a file in the folder. fs::remove returns false for a
    // companion that is not there and does not throw.
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(File().string() + suffix);
    store->Save();  // nothing changed, yet the file must come back
    EXPECT_EQ(OnDisk(), (std::map<std::string, std::string>{{"early", "1"}}));
    store->SetInt("late", 2);
    store->Save();
    EXPECT_EQ(OnDisk(), (std::map<std::string, std::string>{{"early", "1"}, {"late", "2"}}));
    EXPECT_TRUE(log_.lines.empty());
}

// --- Two games on one data folder ------------------------------------------------------------

TEST_F(SqlitePrefsTest, ASecondGameOnTheFolderSaysSoAndNeverOverwritesTheFirst) {
    auto first = OpenPrefs(dir_.Path());
    first->SetInt("TotalScore", 5);
    first->Save();
    auto second = OpenPrefs(dir_.Path());  // waits a moment, then plays on without the lock
    EXPECT_EQ(second->GetInt("TotalScore"), 5) << "the progress shows as it was";
    EXPECT_EQ(LinesContaining("Progress in " + dir_.Path().string() +
                              " is in use by another copy of the game; this one plays with it as it was and keeps none of its changes")
                  .size(),
              1u)
        << testing::PrintToString(log_.lines);
    // Both stores are open with different totals. The 7 is unsaved until first.reset() writes it;
    // the 9 is dropped, by Save as well as by the close.
    first->SetInt("TotalScore", 7);
    second->SetInt("TotalScore", 9);
    second->Save();
    EXPECT_FALSE(second->HasUnsavedChanges()) << "nothing waits for a save that never comes";
    second.reset();
    first.reset();
    EXPECT_EQ(OpenPrefs(dir_.Path())->GetInt("TotalScore"), 7) << "the first game's coins are kept";
}

TEST_F(SqlitePrefsTest, ASecondGameWaitsForAFirstThatIsJustEnding) {
    auto first = OpenPrefs(dir_.Path());
    first->SetInt("TotalScore", 5);
    // OpenPrefs below is meant to start while first still holds the lock, and its wait has to
    // outlast these 300 ms. The 5 is not saved until the reset, so a read before that would not
    // find it.
    std::thread ending([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        first.reset();  // its last save, then the lock goes
    });
    auto second = OpenPrefs(dir_.Path());
    ending.join();
    EXPECT_EQ(second->GetInt("TotalScore"), 5) << "read after the first one's last save";
    EXPECT_TRUE(LinesContaining("in use by another copy").empty());
    second->SetInt("TotalScore", 6);
    second.reset();
    EXPECT_EQ(OpenPrefs(dir_.Path())->GetInt("TotalScore"), 6);
}

// --- Saves that fail at run time -----------------------------------------------------------

struct SaveFailureCase {
    const char* name;
    // Both functions get the data folder while the store is open. This one makes saves fail, and
    // fixIt has to undo enough for the next Save to work.
    std::function<void(const fs::path& dir)> breakIt;
    std::function<void(const fs::path& dir)> fixIt;
};

// Moves the soft limit and leaves the hard one, so the limit can be raised again later. min keeps
// the request within the hard limit: RLIM_INFINITY becomes whatever limit.rlim_max allows.
void LimitFileSize(rlim_t bytes) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = std::min(bytes, limit.rlim_max);
    setrlimit(RLIMIT_FSIZE, &limit);
}

const SaveFailureCase kSaveFailures[] = {
    {"FolderReplacedByAFile",
     [](const fs::path& dir) {
         // The store's file is removed along with the folder, and a regular file takes the
         // folder's name, so the folder cannot be made again until fixIt removes that file.
         fs::remove_all(dir);
         WriteFile(dir, "not a folder");
     },
     [](const fs::path& dir) { fs::remove(dir); }},
    // Writes past RLIMIT_FSIZE fail like writes on a full disk.
    {"WritesFailLikeOnAFullDisk",
     [](const fs::path&) {
         // Going past the limit raises SIGXFSZ, whose default action ends the process; with the
         // signal ignored, the write just fails with an error.
         signal(SIGXFSZ, SIG_IGN);
         LimitFileSize(64 * 1024);
     },
     [](const fs::path&) {
         // The limit and the signal setting hold for the whole process, so both are put back
         // before later tests write files.
         LimitFileSize(RLIM_INFINITY);
         signal(SIGXFSZ, SIG_DFL);
     }},
};

void PrintTo(const SaveFailureCase& c, std::ostream* os) { *os << c.name; }

class SaveFailureTest : public SqlitePrefsTest, public ::testing::WithParamInterface<SaveFailureCase> {};

TEST_P(SaveFailureTest, KeepsValuesLogsOnceAndSucceedsLater) {
    // 524288 bytes, eight times the 65536 of the file limit, so this value cannot fit while the
    // limit holds.
    const std::string big(512 * 1024, 'b');
    auto store = OpenPrefs(dir_.Path());
    store->SetInt("before", 1);
    store->Save();

    GetParam().breakIt(dir_.Path());
    store->SetString("big", big);
    store->SetInt("during", 2);
    store->Save();
    store->SetInt("during", 3);
    // The second failing save must not log again, and its newer 3 must replace the 2 that is still
    // waiting.
    store->Save();
    GetParam().fixIt(dir_.Path());

    EXPECT_EQ(LinesContaining("could not save").size(), 1u) << testing::PrintToString(log_.lines);
    EXPECT_EQ(store->GetInt("during"), 3);
    EXPECT_EQ(store->GetString("big"), big);

    // No value is set after the repair, so this Save must still know what is owed. When the folder
    // was replaced, even "before" is gone from the disk, and every value has to be written, not
    // just the changed ones.
    store->Save();
    EXPECT_EQ(log_.lines.size(), 1u) << testing::PrintToString(log_.lines);
    EXPECT_EQ(OnDisk(), (std::map<std::string, std::string>{{"before", "1"}, {"big", big}, {"during", "3"}}));
}

// The case name becomes part of the test name, so it must be unique in the table and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Prefs, SaveFailureTest, ::testing::ValuesIn(kSaveFailures),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Damaged files -------------------------------------------------------------------------

void MakeForeignDatabase(const fs::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('a', 1);", nullptr,
                 nullptr, nullptr);
    sqlite3_close(db);
}

// A real store whose pages after the first (header and schema) are overwritten.
void MakeStoreWithBrokenPages(const fs::path& file) {
    {
        auto store = OpenPrefs(file.parent_path());
        // 300 values of 200 bytes are 60000 bytes, well past the 12288 asserted below, so there
        // are pages to break after the first 4096 bytes.
        for (int i = 0; i < 300; ++i) store->SetString("key" + std::to_string(i), std::string(200, 'v'));
    }
    std::string bytes = ReadFile(file);
    ASSERT_GT(bytes.size(), 3u * 4096u);
    std::fill(bytes.begin() + 4096, bytes.end(), '\xa5');
    WriteFile(file, bytes);
}

struct DamageCase {
    const char* name;
    // Runs on an existing folder with no store open and must leave a file at the path; the test
    // reads it back as the expected set-aside content.
    std::function<void(const fs::path& file)> damage;
};

// In GarbageAfterTheHeader the header text is 15 characters and a zero byte; the explicit length
// of 16 keeps that zero, which a plain C string would drop.
const DamageCase kDamages[] = {
    {"GarbageBytes", [](const fs::path& file) { WriteFile(file, std::string("this is not a database\x01\x02", 24)); }},
    {"GarbageAfterTheHeader",
     [](const fs::path& file) { WriteFile(file, std::string("SQLite format 3\0", 16) + std::string(8000, '\x7f')); }},
    {"ForeignDatabase", MakeForeignDatabase},
    {"BrokenPages", MakeStoreWithBrokenPages},
    // A schema format SQLite does not know ("unsupported file format", a plain error).
    {"UnknownSchemaFormat",
     [](const fs::path& file) {
         // The temporary store is destroyed at the end of this statement, which saves key0 and
         // closes the file before it is read.
         OpenPrefs(file.parent_path())->SetInt("key0", 1);
         std::string bytes = ReadFile(file);
         bytes[47] = '\x09';  // the format number, bytes 44 to 47: 1 to 4 are known
         WriteFile(file, bytes);
     }},
    // 550 bytes whose sizes make SQLite run out of memory reading them (found by fuzz_prefs_store).
    {"SizesThatAskForTooMuchMemory",
     [](const fs::path& file) {
         WriteFile(file, ReadFile(fs::path(KG_SOURCE_DIR) / "tests/fixtures/prefs/asks-for-too-much-memory.sqlite"));
     }},
    // A read version SQLite does not know: the file cannot be read at all.
    {"UnknownReadVersion",
     [](const fs::path& file) {
         OpenPrefs(file.parent_path())->SetInt("key0", 1);
         std::string bytes = ReadFile(file);
         bytes[19] = '\x22';
         WriteFile(file, bytes);
     }},
};

void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

class DamagedFileTest : public SqlitePrefsTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedFileTest, IsSetAsideWithALogLineAndAFreshStoreStarts) {
    GetParam().damage(File());
    const std::string damagedBytes = ReadFile(File());
    // Some cases open a store to build their file; whatever that logged does not count.
    log_.lines.clear();
    const std::time_t before = std::time(nullptr);

    auto store = OpenPrefs(dir_.Path());

    std::vector<fs::path> aside = SetAsideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(aside[0]), damagedBytes) << "the damaged file is kept as it was";
    // The name ends in the time of the setting aside, in seconds. stoll reads the leading digits
    // and stops at anything after them.
    long long stamp = std::stoll(aside[0].filename().string().substr(std::string("prefs.sqlite.damaged-").size()));
    EXPECT_GE(stamp, before);
    EXPECT_LE(stamp, std::time(nullptr));
    ASSERT_EQ(log_.lines.size(), 1u);
    EXPECT_NE(log_.lines[0].find("Preference store was damaged and has been set aside as " + aside[0].string()),
              std::string::npos)
        << log_.lines[0];

    // BrokenPages and the two Unknown cases had a key0; the fresh store must not show it.
    EXPECT_FALSE(store->HasKey("key0"));
    store->SetInt("fresh", 1);
    store.reset();
    auto reopened = OpenPrefs(dir_.Path());
    EXPECT_EQ(reopened->GetInt("fresh"), 1);
    EXPECT_EQ(log_.lines.size(), 1u) << "the fresh file is sound";
}

INSTANTIATE_TEST_SUITE_P(Prefs, DamagedFileTest, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

// One flipped bit in the header's file-format versions: the file passes the integrity check and
// reads, but SQLite would never write it, so every later save would be lost. It is set aside like
// a damaged file; the values it held were read soundly and carry on in the fresh store.
TEST_F(SqlitePrefsTest, AHeaderThatForbidsWritingIsSetAsideAndItsValuesAreKept) {
    {
        {
            auto store = OpenPrefs(dir_.Path());
            store->SetInt("stars", 3);
            store->SetString("Unlocked", "1,2,");
        }
        std::string bytes = ReadFile(File());
        // Byte 19, the read version, stays as it was, which is why the values can still be read
        // from this file. XOR works on int, hence the cast back.
        bytes[18] = static_cast<char>(bytes[18] ^ 0x20);  // write version 2 -> 34
        WriteFile(File(), bytes);
        log_.lines.clear();
        {
            auto store = OpenPrefs(dir_.Path());
            ASSERT_EQ(SetAsideFiles().size(), 1u);
            EXPECT_EQ(ReadFile(SetAsideFiles()[0]), bytes) << "the file is kept as it was";
            EXPECT_EQ(LinesContaining("has been set aside").size(), 1u);
            // The 2 counts stars and Unlocked, the two values saved above.
            EXPECT_EQ(LinesContaining("the fresh file starts with the values read from the set-aside one (2)").size(), 1u);
            EXPECT_EQ(store->GetInt("stars"), 3);
            store->SetInt("coins", 42);
        }
        auto reopened = OpenPrefs(dir_.Path());
        EXPECT_EQ(reopened->GetInt("stars"), 3);
        EXPECT_EQ(reopened->GetString("Unlocked"), "1,2,");
        EXPECT_EQ(reopened->GetInt("coins"), 42) << "the next run's progress is kept";
        EXPECT_TRUE(LinesContaining("could not save").empty());
        EXPECT_EQ(SetAsideFiles().size(), 1u) << "the fresh file is sound";
    }
}

// The names carry whole seconds, so two damages close together ask for the same name; the second
// file must get another one instead of replacing the first.
TEST_F(SqlitePrefsTest, DamageTwiceInOneSecondKeepsBothCopies) {
    WriteFile(File(), "first garbage");
    OpenPrefs(dir_.Path()).reset();
    WriteFile(File(), "second garbage");
    OpenPrefs(dir_.Path()).reset();
    std::vector<std::string> contents;
    for (const auto& path : SetAsideFiles()) contents.push_back(ReadFile(path));
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first garbage", "second garbage"}));
    EXPECT_EQ(LinesContaining("damaged").size(), 2u);
}

// A write-ahead log left beside the fresh file would be replayed into it.
TEST_F(SqlitePrefsTest, DamagedFileTakesItsWriteAheadLogAlong) {
    WriteFile(File(), "garbage");
    WriteFile(File().string() + "-wal", "old wal");
    auto store = OpenPrefs(dir_.Path());
    std::vector<fs::path> aside = SetAsideFiles();
    ASSERT_EQ(aside.size(), 1u);
    // SQLite looks for a log under the database's name plus -wal, so the log is renamed to match
    // the set-aside file and the two still belong together.
    EXPECT_EQ(ReadFile(aside[0].string() + "-wal"), "old wal");
    store->SetInt("fresh", 1);
    store->Save();
    EXPECT_EQ(OnDisk(), (std::map<std::string, std::string>{{"fresh", "1"}}));
}

TEST_F(SqlitePrefsTest, EmptyFileIsNotDamage) {
    // SQLite takes a file of zero bytes for a new, empty database, so the store goes on in it
    // without a log line.
    WriteFile(File(), "");
    auto store = OpenPrefs(dir_.Path());
    store->SetInt("k", 1);
    store.reset();
    EXPECT_EQ(OpenPrefs(dir_.Path())->GetInt("k"), 1);
    EXPECT_TRUE(log_.lines.empty());
    EXPECT_TRUE(SetAsideFiles().empty());
}

// --- Unusable folders ----------------------------------------------------------------------

struct UnusableCase {
    const char* name;
    const char* dataDirUnderFile;  // data folder, relative to a regular file ("" is the file itself)
};

const UnusableCase kUnusable[] = {
    {"FolderInsideARegularFile", "kidsgame"},
    {"FolderIsARegularFile", ""},
};

void PrintTo(const UnusableCase& c, std::ostream* os) {
    *os << "data folder: " << (*c.dataDirUnderFile ? std::string("a file/") + c.dataDirUnderFile : "a file");
}

class UnusableFolderTest : public SqlitePrefsTest, public ::testing::WithParamInterface<UnusableCase> {};

// Tests run as root, so permission bits would not stop the store: a regular file in the way does.
TEST_P(UnusableFolderTest, SaysSoOnStderrAndGivesAWorkingMemoryStore) {
    const fs::path blocker = dir_.Path() / "blocker";
    WriteFile(blocker, "a file");
    // The empty case is handled apart because appending an empty path would add a trailing slash,
    // and the folder's name is looked for in the message below.
    const fs::path dataDir = *GetParam().dataDirUnderFile ? blocker / GetParam().dataDirUnderFile : blocker;

    LogCapture log;
    testing::internal::CaptureStderr();
    auto store = OpenPrefs(dataDir);
    std::string err = testing::internal::GetCapturedStderr();

    ASSERT_NE(store, nullptr);
    // The text after << is evaluated on failure alone, so front() is reached just when there is a
    // line.
    EXPECT_TRUE(log.lines.empty()) << "the file that could not be opened is not saved to: " << log.lines.front();
    EXPECT_NE(err.find("kidsgame: cannot use the data directory " + dataDir.string() + ": "), std::string::npos)
        << err;
    EXPECT_NE(err.find("progress will not be kept this run"), std::string::npos) << err;
    store->SetInt("level", 3);
    store->SetString("name", "Bo");
    store->Save();
    EXPECT_EQ(store->GetInt("level"), 3);
    EXPECT_EQ(store->GetString("name"), "Bo");
    EXPECT_EQ(ReadFile(blocker), "a file");
}

INSTANTIATE_TEST_SUITE_P(Prefs, UnusableFolderTest, ::testing::ValuesIn(kUnusable),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Where the data lives ------------------------------------------------------------------

struct DataDirCase {
    const char* name;
    // nullopt means the variable is unset and "" that it is set but empty; both lead to the next
    // fallback here.
    std::optional<std::string> xdgDataHome;
    std::optional<std::string> home;
    fs::path expected;
};

const DataDirCase kDataDirs[] = {
    {"XdgAbsolute", "/xdg/data", "/home/kid", "/xdg/data/kidsgame"},
    {"XdgRelativeIsIgnored", "rel/data", "/home/kid", "/home/kid/.local/share/kidsgame"},
    {"XdgEmptyIsIgnored", "", "/home/kid", "/home/kid/.local/share/kidsgame"},
    {"HomeOnly", std::nullopt, "/home/kid", "/home/kid/.local/share/kidsgame"},
    {"NeitherSet", std::nullopt, std::nullopt, "./kidsgame-data"},
    {"HomeEmpty", std::nullopt, "", "./kidsgame-data"},
};

void PrintTo(const DataDirCase& c, std::ostream* os) {
    auto shown = [](const std::optional<std::string>& v) { return v ? "'" + *v + "'" : std::string("unset"); };
    *os << "XDG_DATA_HOME " << shown(c.xdgDataHome) << ", HOME " << shown(c.home) << ": " << c.expected.string();
}

// The environment belongs to the whole process, so both variables are remembered before a case
// changes them and put back afterwards, unset again if they were unset.
class DefaultDataDirTest : public ::testing::TestWithParam<DataDirCase> {
protected:
    void SetUp() override {
        Remember("XDG_DATA_HOME", savedXdg_);
        Remember("HOME", savedHome_);
    }
    void TearDown() override {
        SetOrUnset("XDG_DATA_HOME", savedXdg_);
        SetOrUnset("HOME", savedHome_);
    }
    static void Remember(const char* name, std::optional<std::string>& slot) {
        // Copied into a string because a later setenv may invalidate getenv's pointer. An unset
        // variable leaves the slot empty, which SetOrUnset turns back into unset.
        if (const char* value = getenv(name)) slot = value;
    }
    static void SetOrUnset(const char* name, const std::optional<std::string>& value) {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    std::optional<std::string> savedXdg_, savedHome_;
};

TEST_P(DefaultDataDirTest, FollowsTheEnvironment) {
    SetOrUnset("XDG_DATA_HOME", GetParam().xdgDataHome);
    SetOrUnset("HOME", GetParam().home);
    // The comparison is by path elements, with no look at the disk, so the leading ./ is part of
    // what is expected.
    EXPECT_EQ(DefaultDataDir(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Prefs, DefaultDataDirTest, ::testing::ValuesIn(kDataDirs),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kg
