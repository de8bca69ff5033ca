#pragma once
#include <cstdint>

namespace kg {

// Draws a picture, turned about its centre or upright, straight into 32-bit pixels, clipped to
// a rectangle. A turned picture maps every target pixel back into the picture (the inverse
// turn) and samples it bilinearly from premultiplied pixels (so transparent neighbours do not
// darken an edge): a turning sprite costs the pixels it covers, with no turned copy per angle.
// An upright picture on whole pixels is copied pixel for pixel. Either way a pixel depends only
// on where it is, so a partial redraw gives the pixels of a full one.
// The compositing is pixman's (source-over with its SIMD fast paths, its affine transform and
// bilinear filter). Three cases keep hand-written loops: an opaque upright picture is copied row
// by row with memcpy, a coloured tint (which multiplies the colour but not the opacity, a blend
// pixman has no single operation for) goes through DrawOwn, and a turn proper samples and blends
// each pixel itself (with SSE2 where the processor has it, to the same bits as DrawOwn's loop).
class PictureBlitter {
public:
    // Premultiplied ARGB pixels, `pitch` in pixels; `opaque` when no pixel lets anything through.
    struct Source {
        const std::uint32_t* pixels = nullptr;
        int pitch = 0, w = 0, h = 0;
        bool opaque = false;
    };
    // Red in bits 16..23, green 8..15, blue 0..7, alpha (or nothing that shows) in 24..31.
    struct Target {
        std::uint32_t* pixels = nullptr;
        int pitch = 0, w = 0, h = 0;
    };
    // Where the picture's centre lands (output pixels), its clockwise turn and its mirroring.
    struct Place {
        float cx = 0, cy = 0, degrees = 0;
        bool flipX = false, flipY = false;
    };
    // Colour and opacity multiplied in, 0..255 each.
    struct Tint {
        int r = 255, g = 255, b = 255, a = 255;
    };
    // Whole pixels [x0, x1) x [y0, y1).
    struct Clip {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    };

    // Blends the picture over the target within `clip` (and the target).
    static void Draw(const Source& src, const Target& dst, const Place& place, Tint tint, Clip clip);
    // Blends one colour (its opacity in `colour.a`) over the target within `clip`.
    static void Fill(const Target& dst, Tint colour, Clip clip);
    // The same as Draw with the hand-written per-pixel loops alone: the coloured tints use it,
    // and the tests and bench/blit measure pixman's pixels and speed against it.
    static void DrawOwn(const Source& src, const Target& dst, const Place& place, Tint tint, Clip clip);

private:
    // Upright on whole pixels: the picture's top left pixel lands on (left, top).
    static void Copy(const Source& src, const Target& dst, int left, int top, const Place& place, Tint tint, Clip clip,
                     bool own);
    static void Turn(const Source& src, const Target& dst, const Place& place, Tint tint, Clip clip, bool own);
    static void Blit(const Source& src, const Target& dst, const Place& place, Tint tint, Clip clip, bool own);
};

}  // namespace kg
