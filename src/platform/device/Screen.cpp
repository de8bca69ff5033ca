#include "platform/device/Screen.h"

#include "platform/core/VisualChanges.h"

namespace kg {
namespace {
bool g_fullScreen = false;
ScreenOrientation g_orientation = ScreenOrientation::LandscapeLeft;
bool g_keepAwake = false;
}  // namespace

bool Screen::fullScreen() { return g_fullScreen; }
void Screen::SetFullScreen(bool on) {
    if (g_fullScreen != on) VisualChanges::Mark();
    g_fullScreen = on;
}
ScreenOrientation Screen::orientation() { return g_orientation; }
void Screen::SetOrientation(ScreenOrientation o) {
    if (g_orientation != o) VisualChanges::Mark();
    g_orientation = o;
}
bool Screen::keepAwake() { return g_keepAwake; }
void Screen::SetKeepAwake(bool on) { g_keepAwake = on; }
void Screen::Reset() {
    g_fullScreen = false;
    g_orientation = ScreenOrientation::LandscapeLeft;
    g_keepAwake = false;
}

}  // namespace kg
