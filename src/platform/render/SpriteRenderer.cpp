/*
 * Turns an object's picture, tint, order, mirroring and size into a tap area and at most one draw
 * item. Each setter stores its value and calls MarkDirty, even when nothing changed.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/render/DrawContext.h"

namespace kg {

void SpriteRenderer::SetSprite(const Sprite& s) {
    sprite_ = s;
    MarkDirty();
}

void SpriteRenderer::SetColor(const Color& c) {
    color_ = c;
    MarkDirty();
}

void SpriteRenderer::SetSortingOrder(int order) {
    sortingOrder_ = order;
    MarkDirty();
}

void SpriteRenderer::SetFlipX(bool on) {
    flipX_ = on;
    MarkDirty();
}

void SpriteRenderer::SetSize(Vector2 size) {
    size_ = size;
    MarkDirty();
}

void SpriteRenderer::FillRenderItem(RenderFill& fill) {
    fill.sortingOrder = sortingOrder_;
    if (size_.x > 0 && size_.y > 0)
        fill.taps = TapArea{DrawContext::ObjectFrame(*Owner()), {-size_.x / 2, -size_.y / 2}, {size_.x / 2, size_.y / 2}};
    // The tap area is already set, so an object without a picture or with zero alpha still reports
    // one.
    if (!sprite_ || color_.a <= 0) return;
    DrawItem it = fill.ctx.Picture(*Owner(), 1, sprite_.path, DrawContext::PressedFrame(*Owner()), size_, color_);
    if (flipX_) it.quad.flipX = !it.quad.flipX;
    fill.primitives.push_back(std::move(it));
}

}  // namespace kg
