#include "platform/render/PictureShape.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace kg {
namespace {

// The widest run of true in `alike` (alike[i]: item i and i + 1 are the same) as the items it
// joins, [from, to); [0, 0) when there is none.
void Widest(const std::vector<char>& alike, int& from, int& to) {
    from = to = 0;
    int start = 0;
    for (int i = 0; i <= static_cast<int>(alike.size()); ++i) {
        if (i < static_cast<int>(alike.size()) && alike[i]) continue;
        if (i > start && i + 1 - start > to - from) from = start, to = i + 1;
        start = i + 1;
    }
}

}  // namespace

PictureShape PictureShape::Of(const std::uint32_t* pixels, int pitch, int w, int h) {
    PictureShape s;
    if (!pixels || w <= 0 || h <= 0 || pitch < w) return s;
    auto at = [&](int x, int y) { return pixels[static_cast<std::ptrdiff_t>(y) * pitch + x]; };

    std::vector<char> cols(static_cast<std::size_t>(std::max(w - 1, 0)), 1), rows(static_cast<std::size_t>(std::max(h - 1, 0)), 1);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x + 1 < w; ++x) cols[x] = cols[x] && at(x, y) == at(x + 1, y);
    for (int y = 0; y + 1 < h; ++y)
        for (int x = 0; x < w && rows[y]; ++x) rows[y] = at(x, y) == at(x, y + 1);
    Widest(cols, s.flatX0, s.flatX1);
    Widest(rows, s.flatY0, s.flatY1);
    if (h >= 4 * kBands && w >= 2)
        for (int k = 0; k < kBands; ++k) {
            std::vector<char> band(static_cast<std::size_t>(w - 1), 1);
            for (int y = s.BandTop(k, h); y < s.BandTop(k + 1, h); ++y)
                for (int x = 0; x + 1 < w; ++x) band[x] = band[x] && at(x, y) == at(x + 1, y);
            Widest(band, s.bands[k].x0, s.bands[k].x1);
        }

    // Counts of pixels that let something through, summed over the box above and left of each
    // point, so any box is counted in four reads.
    const std::size_t stride = static_cast<std::size_t>(w) + 1;
    std::vector<int> clear(stride * (static_cast<std::size_t>(h) + 1), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            clear[(y + 1) * stride + x + 1] = clear[y * stride + x + 1] + clear[(y + 1) * stride + x] -
                                              clear[y * stride + x] + ((at(x, y) >> 24) != 0xFF);
    auto count = [&](int x0, int y0, int x1, int y1) {
        if (x1 <= x0 || y1 <= y0) return 0;
        return clear[y1 * stride + x1] - clear[y0 * stride + x1] - clear[y1 * stride + x0] + clear[y0 * stride + x0];
    };
    const int mx = w / 2, my = h / 2;
    if ((at(mx, my) >> 24) != 0xFF) return s;
    // From the middle outwards, a side at a time, each side moving out while the line it takes
    // in is wholly opaque: about the largest box of a round or a rounded shape.
    int x0 = mx, x1 = mx + 1, y0 = my, y1 = my + 1;
    for (bool grew = true; grew;) {
        grew = false;
        if (x0 > 0 && count(x0 - 1, y0, x0, y1) == 0) --x0, grew = true;
        if (x1 < w && count(x1, y0, x1 + 1, y1) == 0) ++x1, grew = true;
        if (y0 > 0 && count(x0, y0 - 1, x1, y0) == 0) --y0, grew = true;
        if (y1 < h && count(x0, y1, x1, y1 + 1) == 0) ++y1, grew = true;
    }
    if (x1 > x0 && y1 > y0) s.solidX0 = x0, s.solidY0 = y0, s.solidX1 = x1, s.solidY1 = y1;
    return s;
}

}  // namespace kg
