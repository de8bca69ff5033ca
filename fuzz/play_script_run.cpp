// libFuzzer target: play scripts run, not only parsed. A script that parses is played against
// the real game (offline, a store in memory) for at most ten seconds of game time: taps, drags,
// back, waits, checks and stored values must never crash the game. Screenshot steps are left
// out: they write files wherever the script names.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/Game.h"
#include "platform/Services.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/PlayScript.h"
#include "platform/input/ScriptRunner.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kg::RegisterGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr int kFrames = 600;
    kg::PlayScript script = kg::PlayScript::Parse(std::string(reinterpret_cast<const char*>(data), size));
    if (!script.errors.empty()) return 0;  // refused before anything runs
    std::erase_if(script.steps, [](const kg::ScriptStep& s) { return s.kind == kg::ScriptStep::Kind::Screenshot; });

    kg::Engine::Options options;
    options.contentRoot = KG_SOURCE_DIR;
    kg::Engine engine(std::move(options));
    if (!engine.LoadBuild().ok()) std::abort();
    kg::PlatformSettings settings;
    settings.headless = true;
    settings.offline = true;
    settings.values.connectivityTestUrl = "";
    auto services = kg::PlatformServices::Install(engine, settings);
    kg::ScriptRunner runner(engine, std::move(script.steps), {});
    kg::Log::SetSink([&runner](const std::string& line) { runner.OnLog(line); });
    runner.Prepare();
    if (!engine.RequestLoad(0).ok()) std::abort();
    engine.Frame(0);
    for (int f = 0; f < kFrames && runner.Update() == kg::ScriptRunner::State::Running && !engine.QuitRequested(); ++f)
        engine.Frame(1.0 / 60);
    engine.Shutdown();
    kg::Log::SetSink([](const std::string&) {});
    return 0;
}
