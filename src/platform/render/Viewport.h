#pragma once
#include "platform/core/Math.h"

namespace kg {

// A rectangle in pixels (x, y from the top left).
struct PixelRect {
    float x = 0, y = 0, w = 0, h = 0;
    bool Contains(float px, float py) const { return px >= x && py >= y && px < x + w && py < y + h; }
    bool operator==(const PixelRect&) const = default;
};

// The drawing surface and the game view on it: the output (a window or an image) in pixels,
// and the letterboxed 16:9 landscape area inside it where the game shows (9:16 while the
// game has set a portrait Screen orientation).
// "Screen" coordinates are pixels of that area with the origin at its lower left, as the
// pointer position is reported to game code.
class Viewport {
public:
    // The run's viewport: each engine starts with a 1280x720 landscape output.
    static Viewport& Current();

    // Size of the whole output in pixels.
    void SetOutputSize(int width, int height);
    int OutputWidth() const { return outW_; }
    int OutputHeight() const { return outH_; }
    // Whether the game asks for a portrait view (Screen orientation).
    static bool Portrait();

    // The game view inside the output.
    PixelRect View() const;
    // Width / height of the game view.
    float Aspect() const;
    // Screen point (lower-left origin) from an output pixel (upper-left origin), and back.
    Vector2 OutputToScreen(float px, float py) const;
    Vector2 ScreenToOutput(Vector2 screen) const;
    // Smallest touch target, in world units: about 9 mm on a phone, 1/12 of the view height.
    static float MinTouchWorldSize() { return 10.0f / 12.0f; }


private:
    int outW_ = 1280, outH_ = 720;
};

}  // namespace kg
