/*
 * Holds the screen settings in RunStatic values that the static methods share. Setters only store;
 * keepAwake works out its answer from the active scene at each call.
 */
#include "platform/render/Screen.h"

#include <cstdint>

#include "platform/core/Engine.h"
#include "platform/core/RunStatic.h"
#include "platform/core/Scene.h"

namespace kg {
namespace {
RunStatic<bool> g_fullScreen{false};
RunStatic<ScreenOrientation> g_orientation{ScreenOrientation::LandscapeLeft};
// The keep-awake asked for, and the scene it was asked for in.
struct AwakeAsk {
    bool on = false;
    std::uint64_t scene = 0;
};
RunStatic<AwakeAsk> g_keepAwake;
RunStatic<bool> g_userChooses{false};
}  // namespace

bool Screen::fullScreen() { return g_fullScreen; }
void Screen::SetFullScreen(bool on) {
    g_fullScreen = on;
}
void Screen::SuggestFullScreen(bool on) {
    // A suggestion made while the user chooses is dropped, not kept for later.
    if (!g_userChooses) g_fullScreen = on;
}
bool Screen::userChoosesFullScreen() { return g_userChooses; }
void Screen::SetUserChoosesFullScreen(bool chooses) { g_userChooses = chooses; }
ScreenOrientation Screen::orientation() { return g_orientation; }
void Screen::SetOrientation(ScreenOrientation o) {
    g_orientation = o;
}
bool Screen::keepAwake() {
    const Scene& scene = Engine::Current().ActiveScene();
    const AwakeAsk& ask = g_keepAwake;
    // An ask made in scene serial 4 stops matching once serial 5 is active, so the answer falls
    // back to !isMenu() without any reset.
    return ask.scene == scene.serial() ? ask.on : !scene.isMenu();
}
void Screen::SetKeepAwake(bool on) {
    g_keepAwake = AwakeAsk{on, Engine::Current().ActiveScene().serial()};
}

}  // namespace kg
