#include "platform/render/PictureBlitter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <pixman.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kg {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kFracBits = 16;
constexpr std::int64_t kOne = std::int64_t{1} << kFracBits;

// Two 8-bit channels at a time, in the low bytes of two 16-bit lanes.
constexpr std::uint32_t kLanes = 0x00FF00FFu;

// a + (b - a) * f / 256 per channel (f in 0..256).
inline std::uint32_t Mix(std::uint32_t a, std::uint32_t b, std::uint32_t f) {
    const std::uint32_t g = 256 - f;
    const std::uint32_t rb = (((a & kLanes) * g + (b & kLanes) * f) >> 8) & kLanes;
    const std::uint32_t ag = (((a >> 8) & kLanes) * g + ((b >> 8) & kLanes) * f) & ~kLanes;
    return rb | ag;
}

// Each channel times k / 255, rounded (k in 0..255).
inline std::uint32_t Times255(std::uint32_t p, std::uint32_t k) {
    std::uint32_t rb = (p & kLanes) * k + 0x00800080u;
    rb = ((rb + ((rb >> 8) & kLanes)) >> 8) & kLanes;
    std::uint32_t ag = ((p >> 8) & kLanes) * k + 0x00800080u;
    ag = (ag + ((ag >> 8) & kLanes)) & ~kLanes;
    return rb | ag;
}

// A source pixel, transparent outside the picture (its edge blends into nothing).
inline std::uint32_t At(const PictureBlitter::Source& s, int x, int y) {
    if (x < 0 || y < 0 || x >= s.w || y >= s.h) return 0;
    return s.pixels[static_cast<std::ptrdiff_t>(y) * s.pitch + x];
}

// The bilinear sample of premultiplied pixels between the four around (ix, iy).
inline std::uint32_t Sample(const PictureBlitter::Source& s, int ix, int iy, std::uint32_t fx, std::uint32_t fy) {
    std::uint32_t p00, p01, p10, p11;
    if (ix >= 0 && iy >= 0 && ix + 1 < s.w && iy + 1 < s.h) {
        const std::uint32_t* row = s.pixels + static_cast<std::ptrdiff_t>(iy) * s.pitch + ix;
        p00 = row[0];
        p01 = row[1];
        p10 = row[s.pitch];
        p11 = row[s.pitch + 1];
    } else {
        p00 = At(s, ix, iy);
        p01 = At(s, ix + 1, iy);
        p10 = At(s, ix, iy + 1);
        p11 = At(s, ix + 1, iy + 1);
    }
    if ((p00 | p01 | p10 | p11) == 0) return 0;  // between a sun's rays: most of its box
    return Mix(Mix(p00, p01, fx), Mix(p10, p11, fx), fy);
}

// The columns [from, to) of a row whose source position t0 + i * step lies in (lo, hi).
inline void Span(double t0, double step, double lo, double hi, double& from, double& to) {
    if (std::abs(step) < 1e-12) {
        if (!(t0 > lo && t0 < hi)) to = from;
        return;
    }
    double a = (lo - t0) / step, b = (hi - t0) / step;
    if (a > b) std::swap(a, b);
    from = std::max(from, std::floor(a));
    to = std::min(to, std::ceil(b) + 1);
}

// The tint's colour and opacity multiplied into a premultiplied pixel.
inline std::uint32_t Shade(std::uint32_t p, const PictureBlitter::Tint& t, bool coloured, std::uint32_t fade) {
    if (coloured) {
        const std::uint32_t r = Times255((p >> 16) & 0xFF, static_cast<std::uint32_t>(t.r));
        const std::uint32_t g = Times255((p >> 8) & 0xFF, static_cast<std::uint32_t>(t.g));
        const std::uint32_t b = Times255(p & 0xFF, static_cast<std::uint32_t>(t.b));
        p = (p & 0xFF000000u) | (r << 16) | (g << 8) | b;
    }
    return fade < 255 ? Times255(p, fade) : p;
}

// A premultiplied pixel over a target pixel: clear gives the target, opaque the pixel itself.
inline std::uint32_t Over(std::uint32_t p, std::uint32_t d) { return p + Times255(d, 255 - (p >> 24)); }

#if defined(__SSE2__)
// x * k / 255 rounded, per 16-bit lane (x, k in 0..255): Times255's arithmetic, lane by lane.
inline __m128i Times255x8(__m128i x, __m128i k) {
    const __m128i t = _mm_add_epi16(_mm_mullo_epi16(x, k), _mm_set1_epi16(0x80));
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

// The bilinear sample of the four pixels at `row` and the row below (all inside the picture),
// faded and laid over `d`: Sample, Times255 and Over in 16-bit lanes, to the same bits. False
// when all four are clear (nothing to draw).
inline bool SampleOverSse(const std::uint32_t* row, int pitch, std::uint32_t fx, std::uint32_t fy, std::uint32_t fade,
                          std::uint32_t& d) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i top = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row));
    const __m128i bottom = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + pitch));
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_unpacklo_epi64(top, bottom), zero)) == 0xFFFF) return false;
    const auto gx = static_cast<short>(256 - fx), wx = static_cast<short>(fx);
    const __m128i across = _mm_set_epi16(wx, wx, wx, wx, gx, gx, gx, gx);
    // Left and right mixed: the upper four lanes added onto the lower four.
    __m128i a = _mm_mullo_epi16(_mm_unpacklo_epi8(top, zero), across);
    __m128i b = _mm_mullo_epi16(_mm_unpacklo_epi8(bottom, zero), across);
    a = _mm_srli_epi16(_mm_add_epi16(a, _mm_srli_si128(a, 8)), 8);
    b = _mm_srli_epi16(_mm_add_epi16(b, _mm_srli_si128(b, 8)), 8);
    const auto gy = static_cast<short>(256 - fy), wy = static_cast<short>(fy);
    __m128i p = _mm_mullo_epi16(_mm_unpacklo_epi64(a, b), _mm_set_epi16(wy, wy, wy, wy, gy, gy, gy, gy));
    p = _mm_srli_epi16(_mm_add_epi16(p, _mm_srli_si128(p, 8)), 8);
    p = _mm_unpacklo_epi64(p, zero);
    if (fade < 255) p = Times255x8(p, _mm_set1_epi16(static_cast<short>(fade)));
    const int alpha = _mm_extract_epi16(p, 3);
    if (alpha == 0 && _mm_cvtsi128_si32(_mm_packus_epi16(p, zero)) == 0) return false;
    const __m128i under = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(d)), zero);
    const __m128i out = _mm_add_epi16(p, Times255x8(under, _mm_set1_epi16(static_cast<short>(255 - alpha))));
    d = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(out, zero)));
    return true;
}
#endif

// pixman's view of our pixels (no copy): premultiplied ARGB, the target's alpha kept as ours is.
struct PixImage {
    pixman_image_t* image = nullptr;
    PixImage(std::uint32_t* pixels, int pitch, int w, int h)
        : image(pixman_image_create_bits_no_clear(PIXMAN_a8r8g8b8, w, h, pixels, pitch * 4)) {}
    explicit PixImage(pixman_image_t* made) : image(made) {}
    ~PixImage() {
        if (image) pixman_image_unref(image);
    }
    PixImage(const PixImage&) = delete;
    PixImage& operator=(const PixImage&) = delete;
};

PixImage View(const PictureBlitter::Source& s) { return {const_cast<std::uint32_t*>(s.pixels), s.pitch, s.w, s.h}; }
PixImage View(const PictureBlitter::Target& t) { return {t.pixels, t.pitch, t.w, t.h}; }

// A solid premultiplied pixel as pixman's 16-bit colour.
pixman_color_t Colour(std::uint32_t p) {
    const auto ch = [p](int shift) { return static_cast<std::uint16_t>(((p >> shift) & 0xFF) * 257); };
    return {ch(16), ch(8), ch(0), ch(24)};
}

// The opacity of a fade as a mask (null when fully opaque: no mask at all).
PixImage FadeMask(std::uint32_t fade) {
    if (fade >= 255) return PixImage(nullptr);
    const pixman_color_t c = Colour(fade << 24);
    return PixImage(pixman_image_create_solid_fill(&c));
}

pixman_fixed_t Fixed(double v) { return static_cast<pixman_fixed_t>(std::llround(v * 65536.0)); }

bool Whole(double v) { return std::abs(v - std::round(v)) < 1e-4; }

}  // namespace

void PictureBlitter::Draw(const Source& src, const Target& dst, const Place& place, Tint tint, Clip clip) {
    Blit(src, dst, place, tint, clip, false);
}

void PictureBlitter::DrawOwn(const Source& src, const Target& dst, const Place& place, Tint tint, Clip clip) {
    Blit(src, dst, place, tint, clip, true);
}

void PictureBlitter::Blit(const Source& src, const Target& dst, const Place& place, Tint tint, Clip clip, bool own) {
    if (!src.pixels || !dst.pixels || src.w <= 0 || src.h <= 0 || tint.a <= 0) return;
    tint = {std::clamp(tint.r, 0, 255), std::clamp(tint.g, 0, 255), std::clamp(tint.b, 0, 255), std::min(tint.a, 255)};
    clip = {std::max(clip.x0, 0), std::max(clip.y0, 0), std::min(clip.x1, dst.w), std::min(clip.y1, dst.h)};
    if (clip.x1 <= clip.x0 || clip.y1 <= clip.y0) return;
    own = own || tint.r < 255 || tint.g < 255 || tint.b < 255;
    const double upLeft = place.cx - src.w / 2.0, upTop = place.cy - src.h / 2.0;
    if (place.degrees == 0 && Whole(upLeft) && Whole(upTop)) {
        Copy(src, dst, static_cast<int>(std::lround(upLeft)), static_cast<int>(std::lround(upTop)), place, tint, clip, own);
        return;
    }
    Turn(src, dst, place, tint, clip, own);
}

void PictureBlitter::Turn(const Source& src, const Target& dst, const Place& place, Tint tint, Clip clip, bool own) {
    const double r = place.degrees * kPi / 180.0;
    const double c = std::cos(r), s = std::sin(r);
    // Only the box around the turned picture (and a pixel for its soft edge) can change.
    const double bw = std::abs(src.w * c) + std::abs(src.h * s), bh = std::abs(src.w * s) + std::abs(src.h * c);
    const double bx = std::floor(place.cx - bw / 2 - 1);
    const int x0 = static_cast<int>(std::max<double>(bx, clip.x0));
    const int x1 = static_cast<int>(std::min<double>(std::ceil(place.cx + bw / 2 + 1), clip.x1));
    const int y0 = static_cast<int>(std::max<double>(std::floor(place.cy - bh / 2 - 1), clip.y0));
    const int y1 = static_cast<int>(std::min<double>(std::ceil(place.cy + bh / 2 + 1), clip.y1));
    if (x1 <= x0 || y1 <= y0) return;
    const bool coloured = tint.r < 255 || tint.g < 255 || tint.b < 255;
    const auto fade = static_cast<std::uint32_t>(tint.a);
    // From a target pixel's centre back to the source: the inverse turn, then the mirroring.
    // Source coordinates are linear in the target's x, so each row steps by a constant from the
    // box's left edge: the same pixel gets the same sample whatever part is being redrawn.
    double stepX = c, stepY = -s;  // per pixel to the right
    double downX = s, downY = c;   // per row down
    double baseX = src.w / 2.0 - 0.5, baseY = src.h / 2.0 - 0.5;
    if (place.flipX) stepX = -stepX, downX = -downX, baseX = src.w - 1 - baseX;
    if (place.flipY) stepY = -stepY, downY = -downY, baseY = src.h - 1 - baseY;
    // A turn proper stays with the loop below: pixman's affine bilinear path has no SIMD and
    // works through the whole box, where the loop skips what lies off the picture and the
    // clear between a sun's rays (bench/blit: about as fast on a solid sprite, twice on a sun).
    // Upright on a fraction of a pixel (or scaled by a mirroring) pixman's bilinear SIMD path is
    // several times faster.
    if (!own && place.degrees == 0) {
        // pixman maps a target pixel's centre through the matrix and samples half a pixel back,
        // in 16.16 fixed point: the product for a pixel is exact, so a part redrawn alone gets
        // the pixels of the whole. The matrix counts from the box's corner, so the same turn
        // drawn into a box of its own (a kept copy) samples the same places. Pixels off the
        // picture sample nothing and leave the target as it was.
        const double by = std::floor(place.cy - bh / 2 - 1);
        const double tx = baseX + 0.5 - (place.cx - bx) * stepX - (place.cy - by) * downX;
        const double ty = baseY + 0.5 - (place.cx - bx) * stepY - (place.cy - by) * downY;
        pixman_transform_t m{};
        m.matrix[0][0] = Fixed(stepX), m.matrix[0][1] = Fixed(downX), m.matrix[0][2] = Fixed(tx);
        m.matrix[1][0] = Fixed(stepY), m.matrix[1][1] = Fixed(downY), m.matrix[1][2] = Fixed(ty);
        m.matrix[2][2] = pixman_fixed_1;
        PixImage from = View(src), to = View(dst);
        PixImage mask = FadeMask(fade);
        if (!from.image || !to.image) return;
        pixman_image_set_transform(from.image, &m);
        pixman_image_set_filter(from.image, PIXMAN_FILTER_BILINEAR, nullptr, 0);
        const int ox = static_cast<int>(bx), oy = static_cast<int>(by);
        pixman_image_composite32(PIXMAN_OP_OVER, from.image, mask.image, to.image, x0 - ox, y0 - oy, 0, 0, x0, y0, x1 - x0,
                                 y1 - y0);
        return;
    }
    const auto fixed = [](double v) { return static_cast<std::int64_t>(std::llround(v * kOne)); };
    const std::int64_t stepXf = fixed(stepX), stepYf = fixed(stepY);
    const int left = static_cast<int>(bx);
    const int skip = x0 - left;  // pixels of the box left of the clip
    for (int y = y0; y < y1; ++y) {
        const double dx = bx + 0.5 - place.cx, dy = y + 0.5 - place.cy;
        const double rowX = baseX + dx * stepX + dy * downX, rowY = baseY + dx * stepY + dy * downY;
        // Only where the sample can reach the picture: one pixel around it blends its edge.
        double from = skip, to = skip + (x1 - x0);
        Span(rowX, stepX, -1.0, src.w, from, to);
        Span(rowY, stepY, -1.0, src.h, from, to);
        if (to <= from) continue;
        const int i0 = static_cast<int>(from), i1 = static_cast<int>(to);
        std::int64_t sx = fixed(rowX) + i0 * stepXf, sy = fixed(rowY) + i0 * stepYf;
        std::uint32_t* row = dst.pixels + static_cast<std::ptrdiff_t>(y) * dst.pitch;
        for (int i = i0; i < i1; ++i, sx += stepXf, sy += stepYf) {
            const int ix = static_cast<int>(sx >> kFracBits), iy = static_cast<int>(sy >> kFracBits);
            if (ix < -1 || iy < -1 || ix >= src.w || iy >= src.h) continue;
#if defined(__SSE2__)
            if (!own && !coloured && ix >= 0 && iy >= 0 && ix + 1 < src.w && iy + 1 < src.h) {
                SampleOverSse(src.pixels + static_cast<std::ptrdiff_t>(iy) * src.pitch + ix, src.pitch,
                              static_cast<std::uint32_t>(sx >> 8) & 0xFF, static_cast<std::uint32_t>(sy >> 8) & 0xFF, fade,
                              row[left + i]);
                continue;
            }
#endif
            const std::uint32_t p = Sample(src, ix, iy, static_cast<std::uint32_t>(sx >> 8) & 0xFF,
                                           static_cast<std::uint32_t>(sy >> 8) & 0xFF);
            if (p == 0) continue;
            std::uint32_t& out = row[left + i];
            out = Over(Shade(p, tint, coloured, fade), out);
        }
    }
}

void PictureBlitter::Fill(const Target& dst, Tint colour, Clip clip) {
    if (!dst.pixels || colour.a <= 0) return;
    clip = {std::max(clip.x0, 0), std::max(clip.y0, 0), std::min(clip.x1, dst.w), std::min(clip.y1, dst.h)};
    const auto a = static_cast<std::uint32_t>(std::min(colour.a, 255));
    const auto ch = [a](int v) { return Times255(static_cast<std::uint32_t>(std::clamp(v, 0, 255)), a); };
    const std::uint32_t p = (a << 24) | (ch(colour.r) << 16) | (ch(colour.g) << 8) | ch(colour.b);
    if (clip.x1 <= clip.x0 || clip.y1 <= clip.y0) return;
    const pixman_color_t c = Colour(p);
    PixImage solid(pixman_image_create_solid_fill(&c)), to = View(dst);
    if (!solid.image || !to.image) return;
    pixman_image_composite32(PIXMAN_OP_OVER, solid.image, nullptr, to.image, 0, 0, 0, 0, clip.x0, clip.y0,
                             clip.x1 - clip.x0, clip.y1 - clip.y0);
}

void PictureBlitter::Copy(const Source& src, const Target& dst, int left, int top, const Place& place, Tint tint,
                          Clip clip, bool own) {
    const int x0 = std::max(clip.x0, left), x1 = std::min(clip.x1, left + src.w);
    const int y0 = std::max(clip.y0, top), y1 = std::min(clip.y1, top + src.h);
    if (x1 <= x0 || y1 <= y0) return;
    const bool coloured = tint.r < 255 || tint.g < 255 || tint.b < 255;
    const auto fade = static_cast<std::uint32_t>(tint.a);
    const bool plain = src.opaque && !coloured && fade == 255 && !place.flipX;  // a background: rows copied
    if (!own && !plain) {
        // pixman's source-over (its SIMD path skips clear and copies solid runs four pixels at
        // a time); a mirrored picture is read through a mirroring transform, nearest pixel.
        PixImage from = View(src), to = View(dst);
        PixImage mask = FadeMask(fade);
        if (!from.image || !to.image) return;
        if (place.flipX || place.flipY) {
            pixman_transform_t m{};
            m.matrix[0][0] = place.flipX ? -pixman_fixed_1 : pixman_fixed_1;
            m.matrix[0][2] = place.flipX ? pixman_int_to_fixed(left + src.w) : pixman_int_to_fixed(-left);
            m.matrix[1][1] = place.flipY ? -pixman_fixed_1 : pixman_fixed_1;
            m.matrix[1][2] = place.flipY ? pixman_int_to_fixed(top + src.h) : pixman_int_to_fixed(-top);
            m.matrix[2][2] = pixman_fixed_1;
            pixman_image_set_transform(from.image, &m);
            pixman_image_composite32(PIXMAN_OP_OVER, from.image, mask.image, to.image, x0, y0, 0, 0, x0, y0, x1 - x0,
                                     y1 - y0);
        } else {
            pixman_image_composite32(PIXMAN_OP_OVER, from.image, mask.image, to.image, x0 - left, y0 - top, 0, 0, x0, y0,
                                     x1 - x0, y1 - y0);
        }
        return;
    }
    for (int y = y0; y < y1; ++y) {
        const int sy = place.flipY ? top + src.h - 1 - y : y - top;
        const std::uint32_t* from = src.pixels + static_cast<std::ptrdiff_t>(sy) * src.pitch;
        std::uint32_t* row = dst.pixels + static_cast<std::ptrdiff_t>(y) * dst.pitch;
        if (plain) {
            std::memcpy(row + x0, from + (x0 - left), static_cast<std::size_t>(x1 - x0) * 4);
            continue;
        }
        // Upright pictures hold long runs of clear and of solid pixels: those skip the mixing.
        if (!coloured && fade == 255 && !place.flipX) {  // the usual sprite: a tight loop
            const std::uint32_t* in = from - left;
            for (int x = x0; x < x1; ++x) {
                const std::uint32_t p = in[x], a = p >> 24;
                if (a == 255) row[x] = p;
                else if (a != 0) row[x] = Over(p, row[x]);
            }
            continue;
        }
        for (int x = x0; x < x1; ++x) {
            const int sx = place.flipX ? left + src.w - 1 - x : x - left;
            const std::uint32_t p = Shade(from[sx], tint, coloured, fade), a = p >> 24;
            if (a == 255) row[x] = p;
            else if (a != 0) row[x] = Over(p, row[x]);
        }
    }
}

}  // namespace kg
