#pragma once
#include <algorithm>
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
    // A triangle filled with `c` (points in view pixels): `image` is a white picture whose centre
    // gives the colour, as the backends draw triangles from pictures.
    void Triangle(Vector2 a, Vector2 b, Vector2 c, Color colour, const std::string& image) {
        DrawItem it;
        it.kind = DrawItem::Kind::Triangle;
        it.key = key_++;
        it.image = image;
        it.color = colour;
        it.corners = {Vector2{ctx_.view.x + a.x, ctx_.view.y + a.y}, Vector2{ctx_.view.x + b.x, ctx_.view.y + b.y},
                      Vector2{ctx_.view.x + c.x, ctx_.view.y + c.y}};
        it.uvs = {Vector2{0.5f, 0.5f}, Vector2{0.5f, 0.5f}, Vector2{0.5f, 0.5f}};
        float x0 = it.corners[0].x, y0 = it.corners[0].y, x1 = x0, y1 = y0;
        for (const Vector2& p : it.corners) {
            x0 = std::min(x0, p.x);
            y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x);
            y1 = std::max(y1, p.y);
        }
        it.quad = {(x0 + x1) / 2, (y0 + y1) / 2, x1 - x0, y1 - y0};
        out_.push_back(std::move(it));
    }
    DrawItem& Last() { return out_.back(); }
    // How many primitives the list holds (a picture whose file is missing adds none).
    std::size_t Count() const { return out_.size(); }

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
