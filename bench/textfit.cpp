// Text fitting figures, with the game's fonts: how long one layout takes for a text that fits
// at its size, one that shrinks on its line, one that wraps and one that is cut; and what a
// fitted text costs to render. A fitted texture is cached by the backend, so these are paid once
// per text, size and box, never per frame.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "platform/render/TextRaster.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Case {
    const char* what;
    const char* text;
    int px, boxW, boxH;
    bool wrap;
};

constexpr Case kCases[] = {
    {"fits at its size", "Fun Kids Land", 44, 480, 130, false},
    {"shrinks on its line", "Climb the Tower!", 58, 430, 130, false},
    {"wraps at its size", "Pick a tool, then tap the mess it cleans!", 30, 461, 94, true},
    {"shrinks, then wraps", "Put each number in its place! Then find the pairs.", 44, 420, 140, false},
    {"cut at the smallest size", "Supercalifragilisticexpialidocious", 48, 60, 40, false},
};

template <class F>
double MicrosecondsPerCall(int calls, F f) {
    const auto t0 = Clock::now();
    for (int i = 0; i < calls; ++i) f();
    return std::chrono::duration<double, std::micro>(Clock::now() - t0).count() / calls;
}

}  // namespace

int main() {
    kg::TextRaster raster(std::filesystem::path(KG_SOURCE_DIR) / "assets");
    std::printf("%-26s %8s %8s %8s\n", "text", "px", "layout", "render");
    for (const Case& c : kCases) {
        const kg::TextLayout l = raster.Layout(c.text, c.px, true, c.boxW, c.boxH, c.wrap);
        const double layout =
            MicrosecondsPerCall(200, [&] { raster.Layout(c.text, c.px, true, c.boxW, c.boxH, c.wrap); });
        const double render = MicrosecondsPerCall(50, [&] {
            SDL_FreeSurface(raster.Render(c.text, c.px, kg::Color::White(), true, c.boxW, c.boxH, kg::TextAlign::Center,
                                          c.wrap));
        });
        std::printf("%-26s %3d->%-3d %6.1fus %6.1fus  (%zu lines)\n", c.what, c.px, l.px, layout, render, l.lines.size());
    }
    return 0;
}
