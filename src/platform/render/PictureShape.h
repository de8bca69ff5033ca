#pragma once
#include <array>
#include <cstdint>

namespace kg {

// What the damage of a picture needs to know of its pixels, found once when it is loaded.
struct PictureShape {
    // The widest run of columns that are all alike ([flatX0, flatX1): in every row those pixels
    // are one colour) and of rows that are all alike; [0, 0) when no two neighbours are.
    int flatX0 = 0, flatX1 = 0, flatY0 = 0, flatY1 = 0;
    // A box of fully opaque pixels about the middle of the picture (x1, y1 exclusive; empty when
    // its middle is not opaque): large, though not always the largest there is.
    int solidX0 = 0, solidY0 = 0, solidX1 = 0, solidY1 = 0;
    // The same for the columns of each of kBands bands of rows (band k: rows [k h / kBands,
    // (k + 1) h / kBands)), where a plate with a curved gloss on top is flat below it; all empty
    // when the picture has fewer than 4 rows a band.
    static constexpr int kBands = 16;
    struct Run {
        int x0 = 0, x1 = 0;
    };
    std::array<Run, kBands> bands{};
    int BandTop(int k, int h) const { return static_cast<int>(static_cast<long>(k) * h / kBands); }

    // Of ARGB pixels (alpha in the top byte), `pitch` pixels a row.
    static PictureShape Of(const std::uint32_t* pixels, int pitch, int w, int h);
};

}  // namespace kg
