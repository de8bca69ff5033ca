/*
 * Compares two placed pictures tile by tile over the box that encloses both, clipped to the
 * output, and returns rectangles covering the tiles that differ. Each row of tiles is scanned
 * pixel row by pixel row into one flag per column, then neighbouring flagged columns are joined
 * into one rectangle.
 */
#include "platform/render/MovedPixels.h"

#include <algorithm>
#include <cstring>

namespace kg {

std::vector<PixelRect> MovedPixels::Changed(const Picture& a, int ax, int ay, const Picture& b, int bx, int by, int outW,
                                            int outH) {
    std::vector<PixelRect> out;
    const int x0 = std::max(0, std::min(ax, bx)), y0 = std::max(0, std::min(ay, by));
    const int x1 = std::min(outW, std::max(ax + a.w, bx + b.w)), y1 = std::min(outH, std::max(ay + a.h, by + b.h));
    if (x1 <= x0 || y1 <= y0 || !a.pixels || !b.pixels) return out;
    // A picture's pixel at output (x, y) when its top left is at (ox, oy); nothing outside it.
    auto at = [](const Picture& p, int ox, int oy, int x, int y) -> std::uint32_t {
        const int u = x - ox, v = y - oy;
        return u >= 0 && v >= 0 && u < p.w && v < p.h ? p.pixels[static_cast<std::size_t>(v) * p.pitch + u] : 0u;
    };
    // Tiles count from the box's corner, not the output's, and the last column may be narrower: a
    // 20-pixel-wide picture moved from x 10 to 13 gives a box of 10 to 33, so two columns, 16 and
    // 7 wide.
    const int columns = (x1 - x0 + kTile - 1) / kTile;
    std::vector<char> changed(static_cast<std::size_t>(columns));
    for (int ty = y0; ty < y1; ty += kTile) {
        const int ty1 = std::min(ty + kTile, y1);
        std::fill(changed.begin(), changed.end(), 0);
        for (int y = ty; y < ty1; ++y) {
            const bool rowInA = y - ay >= 0 && y - ay < a.h, rowInB = y - by >= 0 && y - by < b.h;
            for (int c = 0; c < columns; ++c) {
                // One differing pixel settles a tile, so its remaining rows are skipped.
                if (changed[c]) continue;
                const int tx = x0 + c * kTile, tx1 = std::min(tx + kTile, x1);
                // Comparing memory directly needs the tile's whole span inside both pictures, or
                // it would read beyond a row.
                if (rowInA && rowInB && tx - ax >= 0 && tx - bx >= 0 && tx1 - ax <= a.w && tx1 - bx <= b.w) {
                    // The common case, row against row.
                    const std::uint32_t* pa = a.pixels + static_cast<std::size_t>(y - ay) * a.pitch + (tx - ax);
                    const std::uint32_t* pb = b.pixels + static_cast<std::size_t>(y - by) * b.pitch + (tx - bx);
                    changed[c] = std::memcmp(pa, pb, static_cast<std::size_t>(tx1 - tx) * 4) != 0;
                    continue;
                }
                // At the edges a pixel outside a picture counts as 0, so a clear border against
                // nothing is no change.
                for (int x = tx; x < tx1; ++x)
                    if (at(a, ax, ay, x, y) != at(b, bx, by, x, y)) {
                        changed[c] = 1;
                        break;
                    }
            }
        }
        for (int c = 0; c < columns;) {
            if (!changed[c]) {
                ++c;
                continue;
            }
            const int first = c;
            while (c < columns && changed[c]) ++c;
            const float left = static_cast<float>(x0 + first * kTile);
            // Cut at the box's edge: in the example above, both columns flagged give a width of
            // 23, not 32.
            const float right = static_cast<float>(std::min(x0 + c * kTile, x1));
            out.push_back({left, static_cast<float>(ty), right - left, static_cast<float>(ty1 - ty)});
        }
    }
    return out;
}

}  // namespace kg
