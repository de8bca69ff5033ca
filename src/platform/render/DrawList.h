#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/TextAlign.h"
#include "platform/render/Viewport.h"

namespace kg {

// A rectangle in output pixels, turned by `angle` degrees (clockwise on screen) about its centre.
struct DrawQuad {
    float cx = 0, cy = 0, w = 0, h = 0;
    float angle = 0;
    bool flipX = false, flipY = false;
    bool operator==(const DrawQuad&) const = default;
    // The upright box around the turned rectangle.
    PixelRect Bounds() const;
};

// One thing to draw, in order. What the backends draw, and what the renderer compares between
// frames to find what changed.
struct DrawItem {
    enum class Kind { Image, Rect, RoundedRect, Text, Triangle };
    Kind kind = Kind::Rect;
    std::uint64_t key = 0;  // identity across frames (object and part)
    DrawQuad quad;
    Color color = Color::White();  // fill, or tint and opacity of an image or text

    // Image: a picture under assets/, the part of it used (fractions), and the nine-slice border
    // (source pixels, and drawn pixels) when it stretches as a frame.
    std::string image;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    float sliceBorder = 0, sliceBorderDrawn = 0;

    // Text: fitted to the quad's box (TextFit: wrapped at its width at once when `wrap`, else
    // shrunk first), centred vertically.
    std::string text;
    float fontPx = 0;
    TextAlign align = TextAlign::Center;
    bool bold = true;
    bool wrap = true;
    // A rounded plate behind the text, sized to it with `padding` pixels around (pill when radius < 0).
    Color background{0, 0, 0, 0};
    float padding = 0;

    float radius = 0;  // RoundedRect (and text plate) corner radius in pixels

    // Triangle: a part of `image` (texture coordinates 0..1, v down) drawn onto three output
    // points; the quad is the upright box around them.
    std::array<Vector2, 3> corners{};
    std::array<Vector2, 3> uvs{};

    bool operator==(const DrawItem&) const = default;
};

using DrawList = std::vector<DrawItem>;

}  // namespace kg
