#pragma once
#include <cstdint>
#include <vector>

#include "platform/render/Viewport.h"

namespace kg {

// Where a picture that moved by whole pixels (same size, same look) shows different pixels: a
// flat or evenly shaded picture that slides changes only along its edges and its details, not
// over the whole of its old and new place.
class MovedPixels {
public:
    // Square tiles of this many pixels a side are the unit of the answer.
    static constexpr int kTile = 16;
    // Premultiplied pixels (a fully transparent pixel is 0), `pitch` in pixels.
    struct Picture {
        const std::uint32_t* pixels = nullptr;
        int pitch = 0, w = 0, h = 0;
    };
    // The tiles (as rectangles, runs of them along each row of tiles joined) of the box around
    // the picture's old top left (ax, ay) and new one (bx, by), clipped to the output, in which
    // some pixel differs between the two places.
    static std::vector<PixelRect> Changed(const Picture& picture, int ax, int ay, int bx, int by, int outW, int outH) {
        return Changed(picture, ax, ay, picture, bx, by, outW, outH);
    }
    // The same for two pictures: `a` with its top left at (ax, ay) before, `b` at (bx, by) now
    // (a picture turned one way and then another, say).
    static std::vector<PixelRect> Changed(const Picture& a, int ax, int ay, const Picture& b, int bx, int by, int outW,
                                          int outH);
};

}  // namespace kg
