#pragma once
#include <functional>
#include <string>
#include <vector>

namespace kg {

// What laying out needs to know of a font, at a letter size in pixels.
struct TextMetrics {
    std::function<int(const std::string& line, int px)> width;
    std::function<int(int px)> lineHeight;  // one line, top to bottom
    std::function<int(int px)> lineSkip;    // from the top of one line to the top of the next
};

// A text laid out in its box: the letter size and the lines to draw, top first.
struct TextLayout {
    int px = 0;
    std::vector<std::string> lines;
    int width = 0;  // the widest line
    int height = 0;
    bool shortened = false;  // even the smallest size did not fit: lines were cut and end in "…"
};

// Fits a text into a box of pixels, the one way every text of the game is laid out:
// 1. at its own size it keeps its lines ('\n' breaks them), wrapped at the box width at once
//    when `wrap` (a UI text or a card's label: they always wrapped) and the box has room for
//    the lines;
// 2. otherwise it shrinks, one line per paragraph, down to kShrinkBeforeWrap of its size (a
//    title keeps its one line);
// 3. then, from that size down to kSmallest, it wraps at word boundaries if the box holds the
//    lines;
// 4. at kSmallest what still does not fit is cut: lines past the box height go, and the last
//    line kept, or a word wider than the box, ends in "…". A box narrower than "…" shows nothing.
// The layout never comes out wider than the box (a box of width <= 0 is no box: lines as given).
// At least one line is kept, however low the box.
class TextFit {
public:
    static constexpr float kShrinkBeforeWrap = 0.6f;
    static constexpr float kSmallest = 0.4f;
    static constexpr const char* kEllipsis = "\xE2\x80\xA6";  // U+2026

    static TextLayout Fit(const std::string& text, int px, int boxW, int boxH, bool wrap, const TextMetrics& m);
    // A paragraph broken at spaces into lines no wider than `width`; a word wider than that stays
    // whole on its own line.
    static std::vector<std::string> Wrap(const std::string& paragraph, int px, int width, const TextMetrics& m);
    // How many lines of `px` letters a box `boxH` pixels high holds (at least one).
    static int LinesThatFit(int px, int boxH, const TextMetrics& m);
};

}  // namespace kg
