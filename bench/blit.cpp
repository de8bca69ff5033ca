// Compositing figures: nanoseconds per target pixel for the ways a picture is drawn into the
// window's pixels, the hand-written loops (PictureBlitter::DrawOwn) against what Draw does,
// which is pixman's compositing wherever that measured faster: an opaque background copied
// (memcpy either way), a sprite blended upright, the same faded, tinted, moved by a fraction of
// a pixel, turned (bilinear), a sparse one turned (a sun: mostly clear between its rays), and a
// see-through shade filled over the screen (pixman only).
// Turned pictures stay with the loops: pixman's own turned bilinear path measured 6.6-6.9 ns
// a pixel here on both turned cases, against 5.4-6.5 for the loops on the sprite and 3.1-3.6
// on the sun. Draw's turn is the same loop with its sampling and blending in SSE2 lanes (the
// same bits): 4.2 ns against 5.8 on the sprite, 2.9 against 3.6 on the sun.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

#include "platform/render/PictureBlitter.h"

namespace {

using kg::PictureBlitter;
using Clock = std::chrono::steady_clock;

constexpr int kW = 1280, kH = 720;

// A premultiplied picture of `size` pixels: a disc with a one-pixel soft edge (a fruit), or a
// sun (a small disc and thin rays, clear in between).
std::vector<std::uint32_t> Picture(int size, bool sun) {
    std::vector<std::uint32_t> px(static_cast<std::size_t>(size) * size);
    const double r = size / 2.0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double dx = x + 0.5 - r, dy = y + 0.5 - r, d = std::hypot(dx, dy);
            double a = std::clamp(r - d, 0.0, 1.0);
            if (sun && d > r * 0.4) {
                const double ray = std::abs(std::sin(std::atan2(dy, dx) * 6));
                a *= ray > 0.93 ? 1.0 : 0.0;
            }
            const auto al = static_cast<std::uint32_t>(a * 255 + 0.5);
            const std::uint32_t red = al * 240 / 255, green = al * (80 + x % 100) / 255, blue = al * 40 / 255;
            px[static_cast<std::size_t>(y) * size + x] = (al << 24) | (red << 16) | (green << 8) | blue;
        }
    return px;
}

struct Case {
    const char* what;
    std::function<void(bool own)> draw;
    double pixels;  // target pixels one draw covers
};

double NanosPerPixel(const Case& c, bool own) {
    int reps = 1;
    for (;;) {
        const auto t0 = Clock::now();
        for (int i = 0; i < reps; ++i) c.draw(own);
        const double s = std::chrono::duration<double>(Clock::now() - t0).count();
        if (s > 0.2) return s * 1e9 / (reps * c.pixels);
        reps *= 2;
    }
}

}  // namespace

int main() {
    std::vector<std::uint32_t> screen(static_cast<std::size_t>(kW) * kH, 0xFF3070A0u);
    const PictureBlitter::Target target{screen.data(), kW, kW, kH};
    const PictureBlitter::Clip all{0, 0, kW, kH};
    std::vector<std::uint32_t> background(static_cast<std::size_t>(kW) * kH);
    for (std::size_t i = 0; i < background.size(); ++i) background[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 2654435761u >> 8);
    const PictureBlitter::Source back{background.data(), kW, kW, kH, true};
    const int n = 256;
    const std::vector<std::uint32_t> fruit = Picture(n, false), sun = Picture(n, true);
    const PictureBlitter::Source sprite{fruit.data(), n, n, n, false}, rays{sun.data(), n, n, n, false};
    const auto pick = [](bool own) { return own ? &PictureBlitter::DrawOwn : &PictureBlitter::Draw; };
    const double turnedBox = std::pow(n * (std::cos(0.5) + std::sin(0.5)) + 2, 2);
    const Case cases[] = {
        {"opaque background copied", [&](bool own) { pick(own)(back, target, {kW / 2.0f, kH / 2.0f}, {}, all); }, double(kW) * kH},
        {"sprite blended upright", [&](bool own) { pick(own)(sprite, target, {400, 300}, {}, all); }, double(n) * n},
        {"sprite blended, faded to half", [&](bool own) { pick(own)(sprite, target, {400, 300}, {255, 255, 255, 128}, all); },
         double(n) * n},
        {"sprite tinted (colour)", [&](bool own) { pick(own)(sprite, target, {400, 300}, {200, 255, 120, 255}, all); },
         double(n) * n},
        {"sprite moved by a fraction (bilinear)", [&](bool own) { pick(own)(sprite, target, {400.3f, 300.6f}, {}, all); },
         double(n + 2) * (n + 2)},
        {"sprite turned 28.6 degrees (bilinear)",
         [&](bool own) { pick(own)(sprite, target, {400.3f, 300.6f, 28.65f}, {}, all); }, turnedBox},
        {"sun turned 28.6 degrees (bilinear)",
         [&](bool own) { pick(own)(rays, target, {400.3f, 300.6f, 28.65f}, {}, all); }, turnedBox},
    };
    std::printf("%-40s %12s %12s\n", "ns per target pixel", "own loops", "Draw");
    for (const Case& c : cases) {
        const double own = NanosPerPixel(c, true), pix = NanosPerPixel(c, false);
        std::printf("%-40s %12.3f %12.3f\n", c.what, own, pix);
    }
    const Case fill{"shade filled over the screen", [&](bool) { PictureBlitter::Fill(target, {0, 0, 0, 100}, all); },
                    double(kW) * kH};
    std::printf("%-40s %12s %12.3f\n", fill.what, "-", NanosPerPixel(fill, false));
    return 0;
}
