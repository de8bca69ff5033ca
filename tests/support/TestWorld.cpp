#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/Game.h"
#include "platform/core/Log.h"
#include "platform/core/SceneBuilder.h"
#include "platform/core/TypeInfo.h"

namespace kg::test {
namespace {
// The world whose log capture is installed; an older world going away leaves a newer one's alone.
TestWorld* g_capturing = nullptr;
}  // namespace

TestWorld::TestWorld(double frameStep, std::filesystem::path contentRoot) : step_(frameStep) {
    RegisterGame();
    StaticReset::RunAll();
    Log::Enable();
    Log::SetSink([this](const std::string& line) { log_.push_back(line); });
    g_capturing = this;
    Engine::Options options;
    options.contentRoot = std::move(contentRoot);
    engine_ = std::make_unique<Engine>(std::move(options));
    if (std::filesystem::exists(engine_->ContentRoot() / "scenes" / "build.json")) {
        auto err = engine_->LoadBuild();
        EXPECT_EQ(err, "");
    }
}

TestWorld::~TestWorld() {
    engine_.reset();
    if (g_capturing == this) {
        Log::SetSink({});
        Log::Enable();
        g_capturing = nullptr;
    }
}

void TestWorld::Frame() {
    engine_->Frame(firstFrameDone_ ? step_ : 0);
    firstFrameDone_ = true;
}

void TestWorld::Load(const std::string& sceneName) {
    auto err = engine_->RequestLoad(sceneName);
    ASSERT_EQ(err, "") << "scene " << sceneName;
    Frame();
}

std::string TestWorld::TryLoadDocument(const std::string& json, const std::string& name) {
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(json);
    } catch (const std::exception& e) {
        return std::string("bad test JSON: ") + e.what();
    }
    return engine_->RequestLoadDocument(name, doc, name + ".json");
}

void TestWorld::LoadDocument(const std::string& json, const std::string& name) {
    auto err = TryLoadDocument(json, name);
    ASSERT_EQ(err, "");
    Frame();
}

void TestWorld::Advance(double seconds) { AdvanceUntil(Now() + seconds); }

void TestWorld::AdvanceUntil(double time) {
    if (!firstFrameDone_) Frame();
    while (engine_->time() + 1e-9 < time) Frame();
}

Ref<GameObject> TestWorld::FindAny(const std::string& path) const {
    for (auto* scene : {&engine_->ActiveScene(), &engine_->PersistentScene()})
        if (auto go = SceneBuilder::ResolvePath(scene->Roots(), path)) return Ref<GameObject>(go);
    return {};
}

bool TestWorld::Logged(const std::string& line) const { return CountLogged(line) > 0; }

int TestWorld::CountLogged(const std::string& line) const {
    return static_cast<int>(std::count(log_.begin(), log_.end(), line));
}

}  // namespace kg::test
