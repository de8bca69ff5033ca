#include "platform/device/ToastDisplay.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/RunStatic.h"
#include "platform/device/DeviceServices.h"

namespace kg {
namespace {
RunStatic<std::optional<ToastDisplay::Toast>> g_toast;
RunStatic<bool> g_drawn{false};

double Now() { return Engine::HasCurrent() ? Engine::Current().realTime() : 0; }
}  // namespace

void ToastDisplay::Show(const std::string& text, double seconds, const ToastLook& look) {
    // The same toast asked for again while it shows (taps in a row, or several asks in one
    // frame) starts its time again but is not said over itself.
    const auto shown = Current();
    const std::string& words = look.text.empty() ? text : look.text;
    const bool again = shown && shown->text == words && shown->sound == look.sound;
    g_toast = Toast{words, Now(), seconds > 0 ? seconds : kDefaultSeconds, look.picture, look.sound};
    if (!g_drawn) Log::Write("Toast: " + text);
    if (!look.sound.empty() && !again && Engine::HasCurrent()) Engine::Current().Device().PlayClip(look.sound);
}

std::optional<ToastDisplay::Toast> ToastDisplay::Current() {
    if (!g_toast.get()) return std::nullopt;
    const double now = Now();
    // A clock that went back (a new engine) also ends the toast.
    if (now < g_toast->shownAt || now >= g_toast->shownAt + g_toast->seconds) {
        g_toast.get().reset();
        return std::nullopt;
    }
    return g_toast;
}

void ToastDisplay::SetDrawn(bool drawn) { g_drawn = drawn; }

}  // namespace kg
