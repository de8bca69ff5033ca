/*
 * Sizes a picture at 100 pixels to the world unit and centres that box on the object, for both the
 * tap area and the drawn picture.
 */
#include "platform/render/Tk2dSprite.h"

#include "platform/core/Engine.h"
#include "platform/render/DrawContext.h"
#include "platform/render/ImageInfo.h"

namespace kg {

void Tk2dSprite::SetSprite(const Sprite& s) {
    sprite_ = s;
    MarkDirty();
}

void Tk2dSprite::SetColor(const Color& c) {
    color_ = c;
    MarkDirty();
}

void Tk2dSprite::SetSortingOrder(int order) {
    sortingOrder_ = order;
    MarkDirty();
}

std::optional<Vector2> Tk2dSprite::WorldSize() const {
    if (!sprite_ || !Engine::HasCurrent()) return std::nullopt;
    auto px = ImageInfo::Size(Engine::Current().AssetPath(sprite_.path));
    if (!px) return std::nullopt;
    // A 250 x 100 pixel picture gives 2.5 x 1 units, before the object's scale.
    return Vector2{px->w / kPixelsPerUnit, px->h / kPixelsPerUnit};
}

void Tk2dSprite::FillRenderItem(RenderFill& fill) {
    fill.sortingOrder = sortingOrder_;
    if (!sprite_) return;
    auto px = ImageInfo::Size(fill.ctx.assetRoot / sprite_.path);
    if (!px) return;
    const Vector2 size{px->w / kPixelsPerUnit, px->h / kPixelsPerUnit};
    // Taps use the object's own frame, not the pressed one drawn below.
    fill.taps = TapArea{DrawContext::ObjectFrame(*Owner()), {-size.x / 2, -size.y / 2}, {size.x / 2, size.y / 2}};
    // Checked after the taps are set, so a sprite at alpha 0 still has its tap area.
    if (color_.a <= 0) return;
    fill.primitives.push_back(
        fill.ctx.Picture(*Owner(), 2, sprite_.path, DrawContext::PressedFrame(*Owner()), size, color_));
}

}  // namespace kg
