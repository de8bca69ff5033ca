// A store that cannot be written at start (another program holds a lock; a read-only medium
// or a full disk behave the same to the store) is still read, and is never left holding less.
// And a store damaged in a way only the full integrity check sees is set aside.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "PrefsTestSupport.h"
#include "platform/prefs/OpenPrefs.h"

namespace kg {
namespace {
namespace fs = std::filesystem;
using prefs_test::LogCapture;
using prefs_test::ReadFile;
using prefs_test::TempDir;
using prefs_test::WriteFile;

// A store file as an older build (or a copy tool) leaves it: rollback journal, not WAL.
void MakeStore(const fs::path& file, const std::string& rows) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    const std::string sql =
        "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID; PRAGMA user_version=1;"
        "INSERT INTO prefs VALUES" + rows + ";";
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Another program's connection holding a lock until it goes.
class LockHolder {
public:
    LockHolder(const fs::path& file, const char* begin) {
        sqlite3_open(file.c_str(), &db_);
        sqlite3_exec(db_, begin, nullptr, nullptr, nullptr);
        // A reserved lock alone lets readers in; a pending write (exclusive) shuts them out.
        sqlite3_exec(db_, "UPDATE prefs SET value = value WHERE key = 'coins'", nullptr, nullptr, nullptr);
    }
    ~LockHolder() { Release(); }
    void Release() {
        if (!db_) return;
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
        db_ = nullptr;
    }

private:
    sqlite3* db_ = nullptr;
};

class UnwritableStoreTest : public ::testing::Test {
protected:
    fs::path File() const { return dir_.Path() / "prefs.sqlite"; }
    TempDir dir_;
    LogCapture log_;
};

TEST_F(UnwritableStoreTest, ALockedStoreIsReadSaysSoOnceAndGetsEverythingOnceFree) {
    MakeStore(File(), "('coins', 77), ('name', 'Bo')");
    LockHolder lock(File(), "BEGIN IMMEDIATE");
    auto store = OpenPrefs(dir_.Path());
    EXPECT_EQ(store->GetInt("coins"), 77) << "the child's coins show";
    EXPECT_EQ(store->GetString("name"), "Bo");
    ASSERT_EQ(log_.lines.size(), 1u) << testing::PrintToString(log_.lines);
    EXPECT_NE(log_.lines[0].find("Preference store " + File().string() + " cannot be written ("), std::string::npos);
    EXPECT_NE(log_.lines[0].find("its values were read and this run keeps changes in memory"), std::string::npos);

    store->SetInt("coins", 80);
    store->Save();  // still locked: kept in memory, no second line
    EXPECT_EQ(store->GetInt("coins"), 80);
    EXPECT_EQ(log_.lines.size(), 1u) << testing::PrintToString(log_.lines);

    lock.Release();
    store.reset();  // the last save gets through and writes every value
    auto reopened = OpenPrefs(dir_.Path());
    EXPECT_EQ(reopened->GetInt("coins"), 80);
    EXPECT_EQ(reopened->GetString("name"), "Bo");
}

TEST_F(UnwritableStoreTest, AStoreThatCannotEvenBeReadIsNeverOverwritten) {
    MakeStore(File(), "('coins', 77)");
    const std::string before = ReadFile(File());
    LockHolder lock(File(), "BEGIN EXCLUSIVE");
    testing::internal::CaptureStderr();
    auto store = OpenPrefs(dir_.Path());
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("reading it failed too"), std::string::npos) << err;
    store->SetInt("coins", 1);
    lock.Release();
    store->Save();
    store.reset();
    EXPECT_EQ(OpenPrefs(dir_.Path())->GetInt("coins"), 77) << "an empty run must not replace the saved coins";
}

// One byte turns key "k030" into "k0s0": the leaf's keys are out of order, which the quick
// check does not look at; writing on top of it would damage the store further.
TEST_F(UnwritableStoreTest, KeysOutOfOrderAreDamageAndTheFileIsSetAside) {
    std::string rows;
    for (int i = 0; i < 50; ++i) {
        char key[8];
        std::snprintf(key, sizeof key, "k%03d", i);
        rows += std::string(i ? "," : "") + "('" + key + "', " + std::to_string(i) + ")";
    }
    MakeStore(File(), rows);
    std::string bytes = ReadFile(File());
    const auto at = bytes.find("k030");
    ASSERT_NE(at, std::string::npos);
    ASSERT_EQ(bytes.find("k030", at + 1), std::string::npos) << "one copy of the key in the file";
    bytes[at + 2] = 's';
    WriteFile(File(), bytes);

    auto store = OpenPrefs(dir_.Path());
    ASSERT_EQ(log_.lines.size(), 1u) << testing::PrintToString(log_.lines);
    EXPECT_NE(log_.lines[0].find("Preference store was damaged and has been set aside as"), std::string::npos)
        << log_.lines[0];
    EXPECT_FALSE(store->HasKey("k000"));
    bool keptAside = false;
    for (const auto& entry : fs::directory_iterator(dir_.Path()))
        if (entry.path().filename().string().starts_with("prefs.sqlite.damaged-")) keptAside = ReadFile(entry.path()) == bytes;
    EXPECT_TRUE(keptAside) << "the damaged file is kept as it was";
}

}  // namespace
}  // namespace kg
