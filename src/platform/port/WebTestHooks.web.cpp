// What a test in the browser asks the page about the game, to touch it as a finger would:
// the active scene, a stored number, the frames' durations, and where an object is on the canvas (canvas pixels; the page scales them
// to its own). Read-only: nothing here changes the game.
#include <emscripten.h>

#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/Engine.h"
#include "platform/input/ScriptTargets.h"
#include "platform/port/WebPort.h"
#include "platform/render/Viewport.h"

namespace {

std::string answer;  // the last answer, valid until the next call

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* kg_web_scene() {
    answer = kg::Engine::HasCurrent() ? kg::Engine::Current().ActiveScene().name() : "";
    return answer.c_str();
}

EMSCRIPTEN_KEEPALIVE int kg_web_pref_int(const char* key, int defaultValue) {
    return kg::Engine::HasCurrent() ? kg::Engine::Current().Prefs().GetInt(key ? key : "", defaultValue) : defaultValue;
}

// The durations of the frames since the last call, in milliseconds: [1.2, 0.8, ...].
EMSCRIPTEN_KEEPALIVE const char* kg_web_frame_times() {
    answer = nlohmann::json(kg::WebPort::TakeFrameTimes()).dump();
    return answer.c_str();
}

// Whether the progress store holds writes not committed yet (the autosave commits them).
EMSCRIPTEN_KEEPALIVE int kg_web_prefs_unsaved() {
    return kg::Engine::HasCurrent() && kg::Engine::Current().Prefs().HasUnsavedChanges() ? 1 : 0;
}

// {"found":bool, "active":bool, "x":canvas px, "y":canvas px (when a tap reaches it), "children":[names]}
EMSCRIPTEN_KEEPALIVE const char* kg_web_object(const char* path) {
    nlohmann::json out = {{"found", false}};
    if (kg::Engine::HasCurrent()) {
        if (auto go = kg::ScriptTargets::Find(kg::Engine::Current(), path ? path : "")) {
            out["found"] = true;
            out["active"] = go->activeInHierarchy();
            if (auto at = kg::ScriptTargets::TapPoint(*go)) {
                const kg::Vector2 px = kg::Viewport::Current().ScreenToOutput(*at);
                out["x"] = px.x;
                out["y"] = px.y;
            }
            auto names = nlohmann::json::array();
            for (const auto& child : go->Children()) names.push_back(child->name());
            out["children"] = names;
        }
    }
    answer = out.dump();
    return answer.c_str();
}
}
