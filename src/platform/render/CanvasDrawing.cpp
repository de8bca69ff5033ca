/*
 * Turns laid-out UI elements into draw items. Add walks the elements in the order UiLayout gives
 * and appends an image, then a text, for each visible one, so a text lies over the image of its
 * own object. Both helpers map the element's rectangle to output pixels through the DrawContext
 * and multiply the element's opacity into the colour.
 */
#include "platform/render/CanvasDrawing.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/render/Image.h"
#include "platform/render/ImageInfo.h"
#include "platform/render/Text.h"
#include "platform/render/UiLayout.h"

namespace kg {
namespace {

constexpr float kSlicePixelsPerUnit = 100;

void AddImage(const DrawContext& ctx, const UiElement& e, const Image& img, DrawList& out) {
    Vector2 min = e.rectMin, max = e.rectMax;
    DrawItem it;
    // Images use part 1 and texts part 2, so the two items of one object keep separate identities
    // between frames.
    it.key = DrawContext::Key(*e.object, 1);
    it.color = img.color;
    it.color.a *= e.alpha;
    if (img.sprite) {
        it.kind = DrawItem::Kind::Image;
        it.image = img.sprite.path;
        if (img.preserveAspect)
            if (auto px = ImageInfo::Size(ctx.assetRoot / img.sprite.path)) {
                // Fit the picture inside the rectangle, centred.
                const float w = max.x - min.x, h = max.y - min.y, pic = static_cast<float>(px->w) / px->h;
                // The tighter side decides: a square picture in a 4 by 2 rectangle gets 2 by 2.
                const float fw = std::min(w, h * pic), fh = std::min(h, w / pic);
                const float cx = (min.x + max.x) / 2, cy = (min.y + max.y) / 2;
                min = {cx - fw / 2, cy - fh / 2};
                max = {cx + fw / 2, cy + fh / 2};
            }
    } else {
        it.kind = DrawItem::Kind::Rect;
    }
    if (img.fillAmount < 1) {  // a bar filling from the left
        const float f = std::clamp(img.fillAmount, 0.0f, 1.0f);
        if (f <= 0) return;
        max.x = min.x + (max.x - min.x) * f;
        // Cutting the texture along with the rectangle crops the picture instead of squeezing it:
        // 0.25 shows its left quarter.
        it.u1 = f;
    }
    it.quad = ctx.Quad(e.toWorld, min, max);
    if (img.sprite && img.sliceBorder > 0 && img.fillAmount >= 1) {
        it.sliceBorder = img.sliceBorder;
        // Recovers the element's own vertical scale from the finished quad; the floor avoids
        // dividing by zero for a flat rectangle. At scale 1 and 72 pixels per unit, a border of 20
        // is drawn 14.4 pixels wide.
        const float scale = it.quad.h / std::max(std::fabs(max.y - min.y), 1e-6f) / ctx.pixelsPerUnit;
        it.sliceBorderDrawn = img.sliceBorder / kSlicePixelsPerUnit * ctx.pixelsPerUnit * scale;
    }
    out.push_back(std::move(it));
}

void AddText(const DrawContext& ctx, const UiElement& e, const Text& t, DrawList& out) {
    if (t.text.empty()) return;
    DrawItem it;
    it.kind = DrawItem::Kind::Text;
    it.key = DrawContext::Key(*e.object, 2);
    it.quad = ctx.Quad(e.toWorld, e.rectMin, e.rectMax);
    it.text = t.text;
    it.color = t.color;
    it.color.a *= e.alpha;
    // The length of the frame's y axis, so turning an element does not change its font size.
    const float scaleY = std::hypot(e.toWorld.c, e.toWorld.d);
    it.fontPx = t.fontSize * ctx.pixelsPerUnit * scaleY;
    it.bold = t.bold;
    it.align = t.alignment;
    out.push_back(std::move(it));
}

}  // namespace

void CanvasDrawing::Add(const DrawContext& ctx, const Camera& camera, DrawList& out, bool& animating) {
    for (const UiElement& e : UiLayout::Build(camera)) {
        // Noted before the opacity test, so a panel still fully faded at the start of its opening
        // counts as animating.
        if (e.animating) animating = true;
        if (e.alpha <= 0.002f) continue;
        if (auto img = e.object->GetComponent<Image>(); img && img->enabled()) AddImage(ctx, e, *img, out);
        if (auto txt = e.object->GetComponent<Text>(); txt && txt->enabled()) AddText(ctx, e, *txt, out);
    }
}

}  // namespace kg
