#pragma once
#include <cstdint>
#include <string>

#include "platform/render/DrawContext.h"
#include "platform/render/ImageInfo.h"

namespace kg {

// Puts rectangles, pictures and labels given in pixels of the game view (origin at its top
// left) into a list of draw primitives: what overlays (ad cards, toasts) are drawn with.
class OverlayPainter {
public:
    OverlayPainter(const DrawContext& ctx, DrawList& out, std::uint64_t base) : ctx_(ctx), out_(out), key_(base) {}

    // Rectangles are in view pixels (origin at the view's top left).
    void Rect(PixelRect r, Color c, float radius = 0) {
        DrawItem it;
        it.kind = radius > 0 ? DrawItem::Kind::RoundedRect : DrawItem::Kind::Rect;
        it.radius = radius;
        it.color = c;
        Put(it, r);
    }
    void Picture(PixelRect r, const std::string& image) {
        if (!ImageInfo::Size(ctx_.assetRoot / image)) return;
        DrawItem it;
        it.kind = DrawItem::Kind::Image;
        it.image = image;
        Put(it, r);
    }
    void Label(PixelRect r, const std::string& text, float px, Color c, TextAlign align = TextAlign::Center) {
        DrawItem it;
        it.kind = DrawItem::Kind::Text;
        it.text = text;
        it.fontPx = px;
        it.color = c;
        it.align = align;
        Put(it, r);
    }
    DrawItem& Last() { return out_.back(); }

private:
    void Put(DrawItem& it, PixelRect r) {
        it.key = key_++;
        it.quad = {ctx_.view.x + r.x + r.w / 2, ctx_.view.y + r.y + r.h / 2, r.w, r.h};
        out_.push_back(std::move(it));
    }
    const DrawContext& ctx_;
    DrawList& out_;
    std::uint64_t key_;
};


}  // namespace kg
