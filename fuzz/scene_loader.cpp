// libFuzzer target: a scene or template document, as the engine reads one from a file.
// A document with "objects" is loaded as a scene and played for two frames; anything else is
// built as a template under the current scene. Refusals are expected; a crash is a fault.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "game/Game.h"
#include "platform/Services.h"
#include "platform/core/Engine.h"
#include "platform/core/LoadContext.h"
#include "platform/core/Log.h"
#include "platform/core/SceneBuilder.h"

namespace {

kg::Engine& TheEngine() {
    static std::unique_ptr<kg::Engine> engine = [] {
        kg::RegisterGame();
        kg::Log::Disable();
        kg::Engine::Options options;
        options.contentRoot = KG_SOURCE_DIR;
        auto e = std::make_unique<kg::Engine>(std::move(options));
        // Offline and headless: a fuzzed scene reaches no server and opens no window or program.
        kg::PlatformSettings platform;
        platform.headless = true;
        platform.offline = true;
        static std::shared_ptr<kg::PlatformServices> services = kg::PlatformServices::Install(*e, platform);
        (void)e->LoadBuild();
        (void)e->RequestLoadDocument("Empty", nlohmann::json::parse(R"({"objects": []})"), "Empty.json");
        e->Frame(0);
        return e;
    }();
    return *engine;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kg::Engine& engine = TheEngine();
    auto doc = nlohmann::json::parse(data, data + size, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) return 0;
    if (doc.is_object() && doc.contains("objects")) {
        if (engine.RequestLoadDocument("Fuzz", doc, "Fuzz.json").ok()) {
            engine.Frame(0);
            engine.Frame(1.0 / 60);
        }
        return 0;
    }
    kg::LoadContext ctx;
    ctx.file = "templates/Fuzz.json";
    ctx.contentRoot = engine.ContentRoot();
    auto built = kg::SceneBuilder::Build(nlohmann::json::array({doc}), ctx, true);
    for (auto& root : built.roots) root->MarkDestroyedRecursive();
    return 0;
}
