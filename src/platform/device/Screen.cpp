/*
 * Keeps the screen settings in file-level run statics shared by the static getters and setters. A
 * setter only stores its value; whatever shows the screen has to read it back.
 */
#include "platform/device/Screen.h"

#include "platform/core/RunStatic.h"

namespace kg {
namespace {
RunStatic<bool> g_fullScreen{false};
RunStatic<ScreenOrientation> g_orientation{ScreenOrientation::LandscapeLeft};
RunStatic<bool> g_keepAwake{false};
}  // namespace

bool Screen::fullScreen() { return g_fullScreen; }
void Screen::SetFullScreen(bool on) {
    g_fullScreen = on;
}
ScreenOrientation Screen::orientation() { return g_orientation; }
void Screen::SetOrientation(ScreenOrientation o) {
    g_orientation = o;
}
bool Screen::keepAwake() { return g_keepAwake; }
void Screen::SetKeepAwake(bool on) { g_keepAwake = on; }

}  // namespace kg
