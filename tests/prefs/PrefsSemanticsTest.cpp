// The same behaviour table for the memory store and the SQLite store. For the SQLite
// store every check runs twice: on the live store, and after save, close and reopen,
// so what the game reads back after a restart is checked too.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "PrefsTestSupport.h"
#include "platform/core/MemoryPrefs.h"
#include "platform/prefs/OpenPrefs.h"

namespace kg {
namespace {
namespace fs = std::filesystem;
using prefs_test::LogCapture;
using prefs_test::TempDir;

// The directory is ignored, so opening again would give an empty store; kOnDisk tells the fixture
// to leave out the reopen step.
struct MemoryStore {
    static constexpr bool kOnDisk = false;
    static std::unique_ptr<PrefsStore> Open(const fs::path&) { return MakeMemoryPrefs(); }
};

struct SqliteStore {
    static constexpr bool kOnDisk = true;
    static std::unique_ptr<PrefsStore> Open(const fs::path& dir) { return OpenPrefs(dir); }
};

template <class Kind>
class PrefsSemanticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test opens its store in its own temporary directory, so no keys carry over from
        // another test.
        store_ = Kind::Open(dir_.Path());
        if (Kind::kOnDisk) {
            // An ASSERT that fails in SetUp keeps the test body from running, so the SQLite cases
            // are never run against a store without its file.
            ASSERT_TRUE(fs::exists(dir_.Path() / "prefs.sqlite")) << "fell back to memory";
        }
    }
    // Nothing in these cases is damage or a failed save.
    void TearDown() override {
        // The store is closed before the log is read, so messages written while closing count as
        // well.
        store_.reset();
        EXPECT_EQ(log_.lines, std::vector<std::string>());
    }

    // The check may run twice on the same data, so it should only read; a write in it would change
    // what the second run sees.
    template <class Check>
    void CheckNowAndAfterReopen(Check check) {
        {
            // The inner block ends this trace before the reopen, so a later failure is labelled
            // only "after reopen".
            SCOPED_TRACE("live store");
            check(*store_);
        }
        store_->Save();
        if (!Kind::kOnDisk) return;
        // The old store must be closed first. Assigning the new one directly would open the
        // directory while the old store still had it open.
        store_.reset();
        store_ = Kind::Open(dir_.Path());
        SCOPED_TRACE("after reopen");
        check(*store_);
    }

    // Members are destroyed in reverse order, so the directory outlives the store. The log capture
    // is also in place before SetUp opens anything.
    TempDir dir_;
    LogCapture log_;
    std::unique_ptr<PrefsStore> store_;
};

// googletest calls GetName for each type in the list, so results read Sqlite or Memory instead of
// a bare index.
struct StoreKindNames {
    template <class Kind>
    static std::string GetName(int) {
        return Kind::kOnDisk ? "Sqlite" : "Memory";
    }
};

using StoreKinds = ::testing::Types<MemoryStore, SqliteStore>;
TYPED_TEST_SUITE(PrefsSemanticsTest, StoreKinds, StoreKindNames);

using Value = std::variant<int, std::string>;

// One table feeds both the writes and the checks. Strings with an embedded NUL need their length
// spelled out, since a plain literal would be cut there: "before", the NUL and "after" make 12
// bytes.
const std::vector<std::pair<std::string, Value>>& ExactValues() {
    static const std::vector<std::pair<std::string, Value>> values = {
        {"zero", 0},
        {"minus one", -1},
        {"int max", INT_MAX},
        {"int min", INT_MIN},
        {"empty", std::string()},
        {"csv", std::string("a,b;c\"d'e,,")},
        {"digits", std::string("42")},
        {"utf8", std::string("żółw 🐢 Ärger")},
        {"embedded nul", std::string("before\0after", 12)},
        {"not utf8", std::string("\xff\xfe\x80")},
        {"newlines", std::string("one\ntwo\r\n")},
        {"long", std::string(100000, 'x')},
        {"", 7},  // the empty key is a key like any other
        {"ключ, with comma", std::string("value")},
        {std::string("key\0nul", 7), 9},
    };
    return values;
}

TYPED_TEST(PrefsSemanticsTest, ValuesComeBackExactly) {
    for (const auto& [key, value] : ExactValues()) {
        // The type held by the variant picks the setter, and the check below picks the getter in
        // the same way.
        if (const int* number = std::get_if<int>(&value))
            this->store_->SetInt(key, *number);
        else
            this->store_->SetString(key, std::get<std::string>(value));
    }
    this->CheckNowAndAfterReopen([](PrefsStore& store) {
        for (const auto& [key, value] : ExactValues()) {
            SCOPED_TRACE("key '" + key + "'");
            EXPECT_TRUE(store.HasKey(key));
            // Neither 12345 nor "default" occurs in the table, so a getter that falls back to its
            // default cannot pass for a stored value.
            if (const int* number = std::get_if<int>(&value))
                EXPECT_EQ(store.GetInt(key, 12345), *number);
            else
                EXPECT_EQ(store.GetString(key, "default"), std::get<std::string>(value));
        }
        // Keys differing only after an embedded NUL stay apart.
        EXPECT_FALSE(store.HasKey("key"));
    });
}

TYPED_TEST(PrefsSemanticsTest, ReadingTheOtherKindGivesTheDefault) {
    this->store_->SetInt("number", 5);
    this->store_->SetString("text", "7");
    this->CheckNowAndAfterReopen([](PrefsStore& store) {
        EXPECT_EQ(store.GetString("number", "fallback"), "fallback");
        EXPECT_EQ(store.GetInt("text", -3), -3);  // no parsing of "7"
        // The mismatched reads above must leave the stored values and their kinds as they were.
        EXPECT_EQ(store.GetInt("number", -3), 5);
        EXPECT_EQ(store.GetString("text", "fallback"), "7");
        EXPECT_TRUE(store.HasKey("number"));
        EXPECT_TRUE(store.HasKey("text"));
    });
}

TYPED_TEST(PrefsSemanticsTest, LaterSetReplacesValueAndKind) {
    this->store_->SetInt("a", 1);
    this->store_->SetString("a", "now text");
    this->store_->SetString("b", "text");
    this->store_->SetInt("b", 2);
    this->store_->SetInt("c", 1);
    this->store_->SetInt("c", 3);
    this->CheckNowAndAfterReopen([](PrefsStore& store) {
        // A key holds one value of one kind: after the text replaced the number, the old 1 must
        // not be readable any more.
        EXPECT_EQ(store.GetInt("a", -1), -1);
        EXPECT_EQ(store.GetString("a"), "now text");
        EXPECT_EQ(store.GetString("b", "none"), "none");
        EXPECT_EQ(store.GetInt("b"), 2);
        EXPECT_EQ(store.GetInt("c"), 3);
    });
}

TYPED_TEST(PrefsSemanticsTest, MissingKeysGiveTheDefault) {
    this->CheckNowAndAfterReopen([](PrefsStore& store) {
        // After the reopen this also shows that the earlier reads with defaults did not create the
        // key.
        EXPECT_FALSE(store.HasKey("missing"));
        EXPECT_EQ(store.GetInt("missing"), 0);
        EXPECT_EQ(store.GetInt("missing", 17), 17);
        EXPECT_EQ(store.GetString("missing"), "");
        EXPECT_EQ(store.GetString("missing", "dflt"), "dflt");
    });
}

TYPED_TEST(PrefsSemanticsTest, EmptyStringIsNotAMissingKey) {
    this->store_->SetString("empty", "");
    this->CheckNowAndAfterReopen([](PrefsStore& store) {
        EXPECT_TRUE(store.HasKey("empty"));
        // The default has to be passed here, because without one a missing key also reads as an
        // empty string.
        EXPECT_EQ(store.GetString("empty", "dflt"), "");
        EXPECT_EQ(store.GetInt("empty", 4), 4);
    });
}

TYPED_TEST(PrefsSemanticsTest, DeleteKeyRemovesOnlyThatKey) {
    this->store_->SetInt("keep", 1);
    this->store_->SetString("drop", "x");
    // Saving first puts "drop" into the stored data, so the deletion has to reach the file and not
    // just a pending write.
    this->store_->Save();
    this->store_->DeleteKey("drop");
    // Deleting an unknown key does nothing; TearDown also requires that it logs nothing.
    this->store_->DeleteKey("never there");
    this->CheckNowAndAfterReopen([](PrefsStore& store) {
        EXPECT_FALSE(store.HasKey("drop"));
        EXPECT_EQ(store.GetString("drop", "gone"), "gone");
        EXPECT_FALSE(store.HasKey("never there"));
        EXPECT_EQ(store.GetInt("keep"), 1);
    });
}

TYPED_TEST(PrefsSemanticsTest, SetAfterDeleteBringsTheKeyBack) {
    this->store_->SetInt("k", 1);
    this->store_->DeleteKey("k");
    // No save comes between the three calls, so their order alone decides: the last write wins,
    // even with another kind of value.
    this->store_->SetString("k", "back");
    this->CheckNowAndAfterReopen([](PrefsStore& store) { EXPECT_EQ(store.GetString("k"), "back"); });
}

TYPED_TEST(PrefsSemanticsTest, DeleteAllKeepsOnlyLaterWrites) {
    this->store_->SetInt("saved", 1);
    this->store_->Save();
    this->store_->SetString("unsaved", "u");
    // One key is already saved and one is only pending, and both must go.
    this->store_->DeleteAll();
    // If the deletion were carried out at save time after the pending writes, this key would be
    // lost with the others.
    this->store_->SetInt("after", 2);
    this->CheckNowAndAfterReopen([](PrefsStore& store) {
        EXPECT_FALSE(store.HasKey("saved"));
        EXPECT_FALSE(store.HasKey("unsaved"));
        EXPECT_EQ(store.GetInt("after"), 2);
    });
}

}  // namespace
}  // namespace kg
