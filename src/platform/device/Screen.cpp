/*
 * Holds the screen settings of the current run as plain values. The setters only store; they touch
 * no window themselves.
 */
#include "platform/device/Screen.h"

#include "platform/core/RunStatic.h"

namespace kg {
namespace {
RunStatic<bool> g_fullScreen{false};
RunStatic<ScreenOrientation> g_orientation{ScreenOrientation::LandscapeLeft};
RunStatic<bool> g_keepAwake{false};
RunStatic<bool> g_userChooses{false};
}  // namespace

bool Screen::fullScreen() { return g_fullScreen; }
void Screen::SetFullScreen(bool on) {
    g_fullScreen = on;
}
// Yields to the user: once g_userChooses is set, a suggestion is dropped, while SetFullScreen
// still takes effect.
void Screen::SuggestFullScreen(bool on) {
    if (!g_userChooses) g_fullScreen = on;
}
bool Screen::userChoosesFullScreen() { return g_userChooses; }
// Changes only who decides; the current mode stays as it is.
void Screen::SetUserChoosesFullScreen(bool chooses) { g_userChooses = chooses; }
ScreenOrientation Screen::orientation() { return g_orientation; }
void Screen::SetOrientation(ScreenOrientation o) {
    g_orientation = o;
}
bool Screen::keepAwake() { return g_keepAwake; }
void Screen::SetKeepAwake(bool on) { g_keepAwake = on; }

}  // namespace kg
