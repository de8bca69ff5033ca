/*
 * Holds a UI image's settings and turns them into one draw item on request. The setters store a
 * value and mark the component dirty; FillRenderItem then reads the stored values, asks the layout
 * for the element's place and opacity, and reports animation, tap area and picture in that order.
 * Its early returns therefore drop only the picture.
 */
#include "platform/render/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawContext.h"
#include "platform/render/ImageInfo.h"
#include "platform/render/UiLayout.h"

namespace kg {
namespace {
constexpr float kSlicePixelsPerUnit = 100;
// Lower than the tap limit, so an image at opacity 0.005 is still drawn but takes no taps.
constexpr float kInvisible = 0.002f;
constexpr float kTapThrough = 0.01f;  // as faint as this, it lets taps through
}  // namespace

void Image::SetSprite(const Sprite& s) {
    sprite_ = s;
    MarkDirty();
}

void Image::SetColor(const Color& c) {
    color_ = c;
    MarkDirty();
}

void Image::SetFillAmount(float f) {
    // Kept within 0 to 1, so 1.5 is stored as 1 and counts as a full image.
    fillAmount_ = f < 0 ? 0 : (f > 1 ? 1 : f);
    MarkDirty();
}

void Image::SetRaycastTarget(bool on) {
    raycastTarget_ = on;
    MarkDirty();
}

void Image::SetPreserveAspect(bool on) {
    preserveAspect_ = on;
    MarkDirty();
}

void Image::SetSliceBorder(float border) {
    sliceBorder_ = border;
    MarkDirty();
}

void Image::FillRenderItem(RenderFill& fill) {
    const DrawContext& ctx = fill.ctx;
    const UiElement e = UiLayout::ElementOf(*Owner(), *Camera::main());
    fill.animating = e.animating;
    // Taps land on it while it can be seen at all (a panel fading out lets them through).
    if (raycastTarget_ && e.alpha > kTapThrough) fill.taps = TapArea{e.toWorld, e.rectMin, e.rectMax};
    if (e.alpha <= kInvisible) return;
    Vector2 min = e.rectMin, max = e.rectMax;
    DrawItem it;
    it.key = DrawContext::Key(*Owner(), 1);
    it.color = color_;
    it.color.a *= e.alpha;
    if (sprite_) {
        it.kind = DrawItem::Kind::Image;
        it.image = sprite_.path;
        if (preserveAspect_)
            if (auto px = ImageInfo::Size(ctx.assetRoot / sprite_.path)) {
                // Fit the picture inside the rectangle, centred.
                const float w = max.x - min.x, h = max.y - min.y, pic = static_cast<float>(px->w) / px->h;
                // Whichever side is tighter decides: a picture twice as wide as high, in a 4 by 4
                // rectangle, becomes 4 by 2.
                const float fw = std::min(w, h * pic), fh = std::min(h, w / pic);
                const float cx = (min.x + max.x) / 2, cy = (min.y + max.y) / 2;
                min = {cx - fw / 2, cy - fh / 2};
                max = {cx + fw / 2, cy + fh / 2};
            }
    } else {
        it.kind = DrawItem::Kind::Rect;
    }
    if (fillAmount_ < 1) {  // a bar filling from the left
        const float f = std::clamp(fillAmount_, 0.0f, 1.0f);
        // An empty bar draws nothing, yet its tap area, set above from the whole rectangle,
        // remains.
        if (f <= 0) return;
        max.x = min.x + (max.x - min.x) * f;
        // Ends the texture at the same fraction as the rectangle, so a half-full bar shows the
        // left half of its picture unsqueezed.
        it.u1 = f;
    }
    it.quad = ctx.Quad(e.toWorld, min, max);
    // Only a full image is drawn as a nine-slice frame; a partly filled one is cropped instead.
    if (sprite_ && sliceBorder_ > 0 && fillAmount_ >= 1) {
        it.sliceBorder = sliceBorder_;
        // Quad height over rectangle height is pixels per frame unit; dividing by pixelsPerUnit
        // leaves the element's own scale. At scale 2 and 50 pixels per unit, a border of 10 is
        // drawn as 10 pixels.
        const float scale = it.quad.h / std::max(std::fabs(max.y - min.y), 1e-6f) / ctx.pixelsPerUnit;
        it.sliceBorderDrawn = sliceBorder_ / kSlicePixelsPerUnit * ctx.pixelsPerUnit * scale;
    }
    fill.primitives.push_back(std::move(it));
}

}  // namespace kg
