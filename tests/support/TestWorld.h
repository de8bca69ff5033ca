#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/PrefsStore.h"
#include "support/Pacing.h"

namespace kg::test {

// The engine with an in-memory preference store, a simulated clock with a fixed frame step
// and a captured log. Each world is a new engine, so class-level state starts fresh with it.
class TestWorld {
public:
    explicit TestWorld(double frameStep = 0.01, std::filesystem::path contentRoot = KG_SOURCE_DIR);
    // A world on a preference store that outlives it: a later world on the same store is the
    // next run of the game on that device.
    explicit TestWorld(std::shared_ptr<PrefsStore> sharedPrefs, double frameStep = 0.01);
    ~TestWorld();

    Engine& engine() { return *engine_; }
    PrefsStore& prefs() { return engine_->Prefs(); }

    // Loads a scene of the build by name and runs its first frame.
    void Load(const std::string& sceneName);
    // Loads a scene from an inline JSON document ({"objects": [...]}) and runs its first frame.
    // Fails the test when the document is refused.
    void LoadDocument(const std::string& json, const std::string& name = "Test");
    // The refusal text for a document, "" when it would load.
    std::string TryLoadDocument(const std::string& json, const std::string& name = "Test");

    // Resting: the render server keeps a window's account of what changed, and Advance runs
    // frames (of the world's step) only where a window would run one and skips its rests.
    // Frame still runs one frame.
    void SetPacing(Pacing pacing);
    Pacing GetPacing() const { return pacing_; }
    long FramesRun() const { return framesRun_; }
    double SecondsRested() const { return rested_; }

    void Frame();                     // one frame of the fixed step
    void Advance(double seconds);     // frames until `seconds` more game time has passed
    // Frames until the game clock reaches `time`. Resting, it stops early when the loop would
    // rest with nothing due while game time stands still (it could never get there).
    void AdvanceUntil(double time);
    double Now() const { return engine_->time(); }

    Ref<GameObject> Find(const std::string& nameOrPath) const { return engine_->Find(nameOrPath); }
    // Any object by path, active or not.
    Ref<GameObject> FindAny(const std::string& path) const;
    std::string SceneName() { return engine_->ActiveScene().name(); }

    const std::vector<std::string>& Log() const { return log_; }
    bool Logged(const std::string& line) const;
    int CountLogged(const std::string& line) const;
    void ClearLog() { log_.clear(); }

private:
    TestWorld(double frameStep, std::filesystem::path contentRoot, std::unique_ptr<PrefsStore> prefs);

    std::unique_ptr<Engine> engine_;
    std::vector<std::string> log_;
    double step_;
    bool firstFrameDone_ = false;
    Pacing pacing_ = Pacing::EveryFrame;
    long framesRun_ = 0;
    double rested_ = 0;
};

}  // namespace kg::test
