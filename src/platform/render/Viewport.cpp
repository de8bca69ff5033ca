/*
 * Fits the game view into the output and converts points between the two. The view is worked out
 * anew on each call from the output size and the current orientation, so a change to either shows
 * at once. Aspect and both conversions go through it and therefore agree on the rounded rectangle.
 */
#include "platform/render/Viewport.h"

#include <algorithm>

#include "platform/core/RunStatic.h"
#include "platform/render/Screen.h"

namespace kg {

Viewport& Viewport::Current() {
    static RunStatic<Viewport> v;
    return v;
}

void Viewport::SetOutputSize(int width, int height) {
    // At least one pixel each way keeps the division by height in View defined.
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width == outW_ && height == outH_) return;
    outW_ = width;
    outH_ = height;
}

bool Viewport::Portrait() {
    const ScreenOrientation o = Screen::orientation();
    return o == ScreenOrientation::Portrait || o == ScreenOrientation::PortraitUpsideDown;
}

float Viewport::Aspect() const {
    const PixelRect v = View();
    return v.h > 0 ? v.w / v.h : 16.0f / 9.0f;
}

PixelRect Viewport::View() const {
    const float want = Portrait() ? 9.0f / 16.0f : 16.0f / 9.0f;
    const float w = static_cast<float>(outW_), h = static_cast<float>(outH_);
    PixelRect r;
    if (w / h > want) {  // wider than the view: bars left and right
        r.h = h;
        r.w = h * want;
    } else {  // taller: bars above and below
        r.w = w;
        r.h = w / want;
    }
    // Whole pixels keep sprite edges crisp and the bars even.
    r.w = static_cast<float>(static_cast<int>(r.w + 0.5f));
    r.h = static_cast<float>(static_cast<int>(r.h + 0.5f));
    // Truncation leaves an odd spare pixel on the right or bottom: 1366x768 gives a 1365 wide view
    // at x 0.
    r.x = static_cast<float>(static_cast<int>((w - r.w) / 2));
    r.y = static_cast<float>(static_cast<int>((h - r.h) / 2));
    return r;
}

Vector2 Viewport::OutputToScreen(float px, float py) const {
    const PixelRect v = View();
    // Flips y within the view: for a 1600x1000 output the view is 900 high at y 50, so py 50 gives
    // 900 and py 950 gives 0.
    return {px - v.x, v.h - (py - v.y)};
}

Vector2 Viewport::ScreenToOutput(Vector2 s) const {
    const PixelRect v = View();
    return {s.x + v.x, v.y + v.h - s.y};
}


}  // namespace kg
