#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>

#include "platform/core/Engine.h"
#include "platform/core/MemoryPrefs.h"
#include "platform/prefs/OpenPrefs.h"

namespace kg {
namespace {

// A memory store that counts how often it is asked to save.
class CountingPrefs : public PrefsStore {
public:
    explicit CountingPrefs(int& saves) : saves_(saves) {}
    int GetInt(const std::string& k, int d) const override { return inner_->GetInt(k, d); }
    std::string GetString(const std::string& k, const std::string& d) const override { return inner_->GetString(k, d); }
    void SetInt(const std::string& k, int v) override { inner_->SetInt(k, v); }
    void SetString(const std::string& k, const std::string& v) override { inner_->SetString(k, v); }
    bool HasKey(const std::string& k) const override { return inner_->HasKey(k); }
    void DeleteKey(const std::string& k) override { inner_->DeleteKey(k); }
    void DeleteAll() override { inner_->DeleteAll(); }
    void Save() override { ++saves_; }

private:
    std::unique_ptr<PrefsStore> inner_ = MakeMemoryPrefs();
    int& saves_;
};

TEST(Autosave, PreferencesAreSavedEverySecondOfRealTimeAndOnPause) {
    int saves = 0;
    Engine::Options o;
    o.prefs = std::make_unique<CountingPrefs>(saves);
    Engine engine(std::move(o));
    engine.Frame(0);
    for (int i = 0; i < 9; ++i) engine.Frame(0.1);
    EXPECT_EQ(saves, 0);
    engine.Frame(0.1);
    EXPECT_EQ(saves, 1);
    engine.SetTimeScale(0);  // a paused game still saves: real time goes on
    for (int i = 0; i < 10; ++i) engine.Frame(0.1);
    EXPECT_EQ(saves, 2);
    engine.SetPaused(true);
    EXPECT_EQ(saves, 3);
}

// The resting loop sleeps until SecondsUntilWork: with nothing unsaved the autosave must not
// wake it every second, and a change must still reach the file within the autosave period.
TEST(Autosave, AStillEngineAsksForNoWakeUpAndAChangeIsSavedWithinThePeriod) {
    const auto dir = std::filesystem::temp_directory_path() / ("kg-autosave-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    Engine::Options o;
    o.prefs = OpenPrefs(dir);
    Engine engine(std::move(o));
    engine.Frame(0);
    engine.Frame(0.1);
    EXPECT_TRUE(std::isinf(engine.SecondsUntilWork())) << "nothing unsaved: nothing to wake up for";

    engine.Prefs().SetInt("stars", 3);
    const double due = engine.SecondsUntilWork();
    EXPECT_LE(due, 1.0) << "the change wakes the loop within the autosave period";
    engine.AdvanceIdle(due);
    engine.Frame(0);
    EXPECT_FALSE(engine.Prefs().HasUnsavedChanges());
    EXPECT_EQ(OpenPrefs(dir)->GetInt("stars"), 3) << "on disk, read through a second connection";
    EXPECT_TRUE(std::isinf(engine.SecondsUntilWork())) << "saved: resting fully again";
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace kg
