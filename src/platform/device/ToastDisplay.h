#pragma once
#include <optional>
#include <string>

#include "platform/device/Activity.h"

namespace kg {

// The toast line: a short message drawn at the bottom centre of the screen for a few seconds,
// one at a time (a new one replaces the old), with its picture above it and its sound played as
// it appears. With no window to show it (headless runs and tests) each toast is written to the
// log as "Toast: <text>" instead (the message as the game asked for it, also when the look
// puts other words on screen); the sound still plays.
class ToastDisplay {
public:
    static constexpr double kDefaultSeconds = 2.0;
    struct Toast {
        std::string text;  // the words on screen
        double shownAt = 0;  // real seconds since the engine started
        double seconds = kDefaultSeconds;
        std::string picture;  // under assets/, or empty
        std::string sound;    // under assets/, or empty
    };

    static void Show(const std::string& text, double seconds = kDefaultSeconds, const ToastLook& look = {});
    // The toast on screen now, if any.
    static std::optional<Toast> Current();
    // Whether a window draws the toasts (the log then stays quiet).
    static void SetDrawn(bool drawn);
};

}  // namespace kg
