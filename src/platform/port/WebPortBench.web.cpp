// A benchmark's hook in the page: keeps a scene as busy as the desktop's busiest-frame benchmark
// makes it (many thrown objects in flight, and the pieces of shattered ones falling), so the
// browser's frame times can be read under the same load. The page passes everything it needs to
// know about the game (templates, objects to stop), so this file knows nothing of any scene.
// Nothing calls it in play.
#include <emscripten.h>

#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/port/WebPort.h"
#include "platform/slicer/SlicedSpriteInfo.h"
#include "platform/slicer/SpriteSlicer.h"

namespace kg {
namespace {

struct Storm {
    std::mt19937 rng{7};
    std::vector<Ref<GameObject>> thrown, pieces;
    std::string pieceName;
    bool collectPieces = false;

    float Uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); }

    Ref<GameObject> Throw(Engine& engine, const std::string& what) {
        auto go = engine.Instantiate(what, Vector3{Uniform(-7, 7), Uniform(-3.5f, 3.5f), 0});
        if (go)
            if (auto body = go->GetComponent<Rigidbody2D>()) body->SetVelocity({Uniform(-1, 1), Uniform(-2, 6)});
        return go;
    }

    // What fell low goes back up: thrown objects from the bottom, pieces from the top.
    void Recycle(std::vector<Ref<GameObject>>& things, bool fromBelow) {
        for (auto& go : things) {
            if (!go) continue;
            if (go->transform().Position().y > -4.5f) continue;
            go->transform().SetPosition({Uniform(-7, 7), fromBelow ? -4.4f : 5.2f, 0});
            if (auto body = go->GetComponent<Rigidbody2D>()) body->SetVelocity({Uniform(-1, 1), fromBelow ? Uniform(9, 12) : 0});
        }
    }

    void BeforeFrame(Engine& engine) {
        if (collectPieces) {  // the shattered pieces exist from the frame after the shatter
            collectPieces = false;
            engine.ForEachObject([&](GameObject& go) {
                if (go.name() == pieceName) pieces.emplace_back(std::static_pointer_cast<GameObject>(go.shared_from_this()));
            });
        }
        Recycle(thrown, true);
        Recycle(pieces, false);
    }
};

Storm* storm = nullptr;

}  // namespace
}  // namespace kg

extern "C" {

// {"stop": [objects to switch off], "throw": [templates], "count": N, "shatter": template,
//  "shatterCount": N, "force": F, "pieceName": name of a piece}: how many objects it threw.
EMSCRIPTEN_KEEPALIVE int kg_web_bench_storm(const char* config) {
    if (!kg::Engine::HasCurrent() || !config) return 0;
    const nlohmann::json c = nlohmann::json::parse(config, nullptr, false);
    if (!c.is_object()) return 0;
    kg::Engine& engine = kg::Engine::Current();
    if (!kg::storm) kg::storm = new kg::Storm();
    kg::Storm& s = *kg::storm;
    for (const auto& name : c.value("stop", nlohmann::json::array()))
        if (name.is_string())
            if (auto go = engine.Find(name.get<std::string>())) go->SetActive(false);
    const auto templates = c.value("throw", nlohmann::json::array());
    const int count = c.value("count", 0);
    for (int i = 0; i < count && !templates.empty(); ++i) {
        const auto& t = templates[static_cast<std::size_t>(i) % templates.size()];
        if (t.is_string())
            if (auto go = s.Throw(engine, t.get<std::string>())) s.thrown.push_back(go);
    }
    std::vector<kg::SlicedSpriteInfo> records;
    const std::string shatter = c.value("shatter", std::string());
    for (int i = 0; i < c.value("shatterCount", 0) && !shatter.empty(); ++i)
        if (auto ball = s.Throw(engine, shatter)) kg::SpriteSlicer::ShatterSprite(*ball, c.value("force", 60.0f), true, records, 0);
    s.pieceName = c.value("pieceName", std::string());
    s.collectPieces = !s.pieceName.empty();
    kg::WebPort::SetBeforeFrame([](kg::Engine& e) {
        if (kg::storm) kg::storm->BeforeFrame(e);
    });
    return static_cast<int>(s.thrown.size());
}

// How many thrown objects and pieces are still there: [thrown, pieces].
EMSCRIPTEN_KEEPALIVE int kg_web_bench_storm_left(int pieces) {
    if (!kg::storm) return 0;
    int n = 0;
    for (auto& go : pieces ? kg::storm->pieces : kg::storm->thrown) n += static_cast<bool>(go);
    return n;
}
}
