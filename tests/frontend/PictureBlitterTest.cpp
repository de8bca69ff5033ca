// The compositing of pictures into pixels: pixman's paths against the hand-written loops they
// replace (the same picture within a level or two of rounding), and a part drawn alone against
// the whole (the same pixels exactly).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <vector>

#include "platform/render/PictureBlitter.h"

namespace kg::test {
namespace {

constexpr int kW = 96, kH = 80, kN = 40;

// A premultiplied picture with clear, soft and solid pixels in every colour.
std::vector<std::uint32_t> Picture() {
    // A disc of radius 20 around the middle: alpha is full up to 17 pixels from the centre and
    // falls to 0 over the last three, so the corners stay clear. Colours are scaled by alpha, as
    // premultiplied pixels need, so no channel exceeds it. At (20, 20) d is about 0.7, giving a =
    // 255, r = 120, g = 120 and b = 0, while the neighbour at (21, 20) has b = 255.
    std::vector<std::uint32_t> px(kN * kN);
    for (int y = 0; y < kN; ++y)
        for (int x = 0; x < kN; ++x) {
            const double d = std::hypot(x + 0.5 - kN / 2.0, y + 0.5 - kN / 2.0);
            const auto a = static_cast<std::uint32_t>(std::clamp((kN / 2.0 - d) / 3, 0.0, 1.0) * 255);
            const std::uint32_t r = a * (x * 6 % 256) / 255, g = a * (y * 6 % 256) / 255, b = a * ((x + y) % 2 ? 255 : 0) / 255;
            px[y * kN + x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    return px;
}

// Opaque noise that is the same on each call, so separate targets start equal and a fresh call
// serves as the untouched copy. The product wraps at 32 bits and the shift leaves 24 bits, so the
// noise can't reach the alpha byte.
std::vector<std::uint32_t> Screen() {
    std::vector<std::uint32_t> px(kW * kH);
    for (int i = 0; i < kW * kH; ++i) px[i] = 0xFF000000u | (static_cast<std::uint32_t>(i) * 2654435761u >> 8);
    return px;
}

// The largest gap in any one channel, alpha included, not a sum: 0xFF102030 against 0xFF122031
// gives 2.
int Difference(std::uint32_t a, std::uint32_t b) {
    int most = 0;
    for (int shift = 0; shift < 32; shift += 8)
        most = std::max(most, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
    return most;
}

struct Case {
    const char* name;
    PictureBlitter::Place place;
    PictureBlitter::Tint tint;
    int tolerance;  // levels either way against the loops
};

// GoogleTest finds this by its name and argument types, and prints the case's name in failures
// instead of its raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class PictureBlitterCase : public ::testing::TestWithParam<Case> {};

TEST_P(PictureBlitterCase, MatchesTheLoopsAndAPartDrawnAloneMatchesTheWhole) {
    const Case& c = GetParam();
    const std::vector<std::uint32_t> pic = Picture();
    const PictureBlitter::Source src{pic.data(), kN, kN, kN, false};
    std::vector<std::uint32_t> drawn = Screen(), own = Screen(), parts = Screen();
    const PictureBlitter::Clip all{0, 0, kW, kH};
    PictureBlitter::Draw(src, {drawn.data(), kW, kW, kH}, c.place, c.tint, all);
    PictureBlitter::DrawOwn(src, {own.data(), kW, kW, kH}, c.place, c.tint, all);
    // The same in four pieces that cut through the picture.
    const int mx = static_cast<int>(c.place.cx) + 3, my = static_cast<int>(c.place.cy) - 5;
    // The pieces share their edges and clips end before their second corner, so each pixel falls
    // in exactly one. For a place of {48, 40} the cuts are at x = 51 and y = 35. An overlap would
    // blend soft pixels twice and a gap would leave the background, and either would count in
    // partsDiffer.
    for (const PictureBlitter::Clip part : {PictureBlitter::Clip{0, 0, mx, my}, PictureBlitter::Clip{mx, 0, kW, my},
                                            PictureBlitter::Clip{0, my, mx, kH}, PictureBlitter::Clip{mx, my, kW, kH}})
        PictureBlitter::Draw(src, {parts.data(), kW, kW, kH}, c.place, c.tint, part);
    const std::vector<std::uint32_t> before = Screen();
    int worst = 0, changed = 0, partsDiffer = 0;
    for (int i = 0; i < kW * kH; ++i) {
        worst = std::max(worst, Difference(drawn[i], own[i]));
        changed += drawn[i] != before[i];
        partsDiffer += parts[i] != drawn[i];
    }
    EXPECT_LE(worst, c.tolerance);
    // Two drawings that both left the screen alone would also agree, so more than 400 pixels must
    // have changed.
    EXPECT_GT(changed, kN * kN / 4) << "the picture shows";
    EXPECT_EQ(partsDiffer, 0);
}

// Only upright pictures set on a fraction of a pixel get two levels of leeway; the rest must equal
// the loops exactly. The names become part of the test names, so they must be unique and hold no
// spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    PictureBlitter, PictureBlitterCase,
    ::testing::Values(Case{"UprightOnWholePixels", {48, 40}, {}, 0},
                      Case{"UprightFaded", {48, 40}, {255, 255, 255, 140}, 0},
                      Case{"UprightMirrored", {48, 40, 0, true, true}, {}, 0},
                      Case{"UprightPartlyOffTheEdge", {10, 6}, {}, 0},
                      Case{"OnAFractionOfAPixel", {47.3f, 40.6f}, {}, 2},
                      Case{"OnAFractionMirroredAndFaded", {47.7f, 40.2f, 0, true, false}, {255, 255, 255, 200}, 2},
                      Case{"Turned", {47.3f, 40.6f, 33}, {}, 0},
                      Case{"TurnedMirroredAndFaded", {47.6f, 40.1f, -71, true, false}, {255, 255, 255, 140}, 0},
                      Case{"TintedInColour", {48, 40}, {200, 120, 255, 255}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PictureBlitter, AShadeOverTheScreenBlendsEveryPixelAsTheLoopDid) {
    std::vector<std::uint32_t> px = Screen();
    const std::vector<std::uint32_t> before = px;
    // The box runs past both sides of the screen, so the fill has to clip it; rows 10 to 19 are
    // covered and row 20 is not.
    PictureBlitter::Fill({px.data(), kW, kW, kH}, {40, 80, 200, 100}, {-5, 10, kW + 5, 20});
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const std::uint32_t d = before[y * kW + x];
            if (y < 10 || y >= 20) {
                ASSERT_EQ(px[y * kW + x], d);
                continue;
            }
            // The colour premultiplied by 100/255, and the target times (255 - 100)/255, rounded.
            const auto ch = [&](int shift, int v) {
                // For red 40 over a red of 200, src is 4127 / 255 = 16 and dst is 31127 / 255 =
                // 122, together 138. Alpha gives 100 + 155 = 255, so the screen stays opaque. The
                // two halves are rounded apart, hence the one level allowed below.
                const int src = (v * 100 + 127) / 255, dst = (static_cast<int>((d >> shift) & 0xFF) * 155 + 127) / 255;
                return static_cast<std::uint32_t>(src + dst) << shift;
            };
            const std::uint32_t want = ch(24, 255) | ch(16, 40) | ch(8, 80) | ch(0, 200);
            ASSERT_LE(Difference(px[y * kW + x], want), 1) << x << "," << y;
        }
}

}  // namespace
}  // namespace kg::test
