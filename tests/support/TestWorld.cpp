/*
 * Drives an engine through scenes in simulated time. Construction registers the game, routes the
 * log into the world and loads the build if the content root has one; Load and LoadDocument then
 * request a scene and run a frame. Advance turns a duration into a target time for AdvanceUntil,
 * which steps frame by frame or, when resting, asks RestRule each time round whether to step or
 * jump. The log sink is shared by the whole process, so captured lines go to the newest world.
 */
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/Game.h"
#include "platform/core/Log.h"
#include "platform/core/SceneBuilder.h"
#include "platform/core/TypeInfo.h"
#include "platform/port/RestRule.h"
#include "platform/render/NullBackend.h"
#include "platform/render/RenderServer.h"

namespace kg::test {
namespace {
// The world whose log capture is installed; an older world going away leaves a newer one's alone.
TestWorld* g_capturing = nullptr;

// Hands every call to a store that outlives the engine.
class SharedPrefs : public PrefsStore {
public:
    explicit SharedPrefs(std::shared_ptr<PrefsStore> store) : store_(std::move(store)) {}
    int GetInt(const std::string& key, int defaultValue) const override { return store_->GetInt(key, defaultValue); }
    std::string GetString(const std::string& key, const std::string& defaultValue) const override {
        return store_->GetString(key, defaultValue);
    }
    void SetInt(const std::string& key, int value) override { store_->SetInt(key, value); }
    void SetString(const std::string& key, const std::string& value) override { store_->SetString(key, value); }
    bool HasKey(const std::string& key) const override { return store_->HasKey(key); }
    void DeleteKey(const std::string& key) override { store_->DeleteKey(key); }
    void DeleteAll() override { store_->DeleteAll(); }
    void Save() override { store_->Save(); }
    bool HasUnsavedChanges() const override { return store_->HasUnsavedChanges(); }

private:
    // The engine owns this wrapper through its options, while the shared pointer keeps the store
    // and its values for the next world.
    std::shared_ptr<PrefsStore> store_;
};
}  // namespace

TestWorld::TestWorld(double frameStep, std::filesystem::path contentRoot)
    : TestWorld(frameStep, std::move(contentRoot), nullptr) {}

TestWorld::TestWorld(std::shared_ptr<PrefsStore> sharedPrefs, double frameStep)
    : TestWorld(frameStep, KG_SOURCE_DIR, std::make_unique<SharedPrefs>(std::move(sharedPrefs))) {}

TestWorld::TestWorld(double frameStep, std::filesystem::path contentRoot, std::unique_ptr<PrefsStore> prefs)
    : step_(frameStep) {
    RegisterGame();
    Log::Enable();
    Log::SetSink([this](const std::string& line) { log_.push_back(line); });
    g_capturing = this;
    Engine::Options options;
    options.contentRoot = std::move(contentRoot);
    options.prefs = std::move(prefs);
    engine_ = std::make_unique<Engine>(std::move(options));
    if (std::filesystem::exists(engine_->ContentRoot() / "scenes" / "build.json")) {
        const Status s = engine_->LoadBuild();
        EXPECT_TRUE(s.ok()) << s;
    }
}

TestWorld::~TestWorld() {
    // Must go first: log_ is declared after engine_, so implicit destruction would end log_ while
    // the engine could still write to it.
    engine_.reset();
    if (g_capturing == this) {
        Log::SetSink({});
        Log::Enable();
        g_capturing = nullptr;
    }
}

std::string PacingName(Pacing p) { return p == Pacing::Resting ? "Resting" : "EveryFrame"; }

void TestWorld::SetPacing(Pacing pacing) {
    pacing_ = pacing;
    if (pacing == Pacing::Resting)
        RenderServer::Of(*engine_).SetBackend(std::make_unique<NullBackend>(1280, 720), RenderServer::Mode::EveryChange);
}

void TestWorld::Frame() {
    // The first frame takes no time, so with a step of 0.01 three calls move the clock by 0.02 at
    // time scale 1; later loads in the same world get the full step.
    engine_->Frame(firstFrameDone_ ? step_ : 0);
    firstFrameDone_ = true;
    ++framesRun_;
}

void TestWorld::Load(const std::string& sceneName) {
    const Status s = engine_->RequestLoad(sceneName);
    ASSERT_TRUE(s.ok()) << "scene " << sceneName << ": " << s;
    Frame();
}

std::string TestWorld::TryLoadDocument(const std::string& json, const std::string& name) {
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(json);
    } catch (const std::exception& e) {
        return std::string("bad test JSON: ") + e.what();
    }
    // An accepted document is really requested from the engine, not just checked.
    return engine_->RequestLoadDocument(name, doc, name + ".json").error();
}

void TestWorld::LoadDocument(const std::string& json, const std::string& name) {
    auto err = TryLoadDocument(json, name);
    ASSERT_EQ(err, "");
    Frame();
}

void TestWorld::Advance(double seconds) { AdvanceUntil(Now() + seconds); }

void TestWorld::AdvanceUntil(double time) {
    if (!firstFrameDone_) Frame();
    // The 1e-9 slack keeps rounding in the summed steps from costing an extra frame.
    if (pacing_ == Pacing::EveryFrame) {
        while (engine_->time() + 1e-9 < time) Frame();
        return;
    }
    while (engine_->time() + 1e-9 < time) {
        const RestRule::Next next = RestRule::AfterFrame(*engine_);
        if (!next.rest) {
            Frame();  // the world's own step: the same frames as every-frame pacing, less the rests
            continue;
        }
        const double scale = engine_->timeScale();
        // With game time stopped, a shorter rest is still taken, since what falls due after it may
        // start time again.
        if (scale <= 0 && next.seconds >= RestRule::kLongestRest) return;
        // Rests count unscaled seconds: with 1 second of game time left at scale 0.5, left is 2,
        // so a rest of 5 is cut to 2 and the clock stops at the target.
        const double left = scale > 0 ? (time - engine_->time()) / scale : next.seconds;
        const double rest = std::min(next.seconds, left);
        engine_->AdvanceIdle(rest);
        rested_ += rest;
    }
}

Ref<GameObject> TestWorld::FindAny(const std::string& path) const {
    // The active scene is searched first, so it wins when both hold the same path.
    for (auto* scene : {&engine_->ActiveScene(), &engine_->PersistentScene()})
        if (auto go = SceneBuilder::ResolvePath(scene->Roots(), path)) return Ref<GameObject>(go);
    return {};
}

bool TestWorld::Logged(const std::string& line) const { return CountLogged(line) > 0; }

int TestWorld::CountLogged(const std::string& line) const {
    return static_cast<int>(std::count(log_.begin(), log_.end(), line));
}

}  // namespace kg::test
