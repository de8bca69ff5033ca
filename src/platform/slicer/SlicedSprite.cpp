/*
 * Keeps one triangle of a picture and emits it as a textured draw item. SetPiece fixes the local
 * corners and their texture coordinates together, and each fill maps only the corners to the
 * output, so the picture part stays the same however the object moves. Setters mark the item dirty
 * so that it is filled again.
 */
#include "platform/slicer/SlicedSprite.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/render/DrawContext.h"
#include "platform/slicer/SliceGeometry.h"

namespace kg {

void SlicedSprite::SetPiece(const Sprite& picture, const Corners& local, Vector2 pictureSize) {
    sprite_ = picture;
    corners_ = local;
    pictureSize_ = pictureSize;
    for (size_t i = 0; i < 3; ++i) uvs_[i] = SliceGeometry::TextureCoord(local[i], pictureSize);
    MarkDirty();
}

void SlicedSprite::SetColor(const Color& c) {
    color_ = c;
    MarkDirty();
}

void SlicedSprite::SetSortingOrder(int order) {
    sortingOrder_ = order;
    MarkDirty();
}

// Its triangle of the picture, drawn where the piece is now.
void SlicedSprite::FillRenderItem(RenderFill& fill) {
    fill.sortingOrder = sortingOrder_;
    // The sorting order is already set by now, even when there is nothing to draw.
    if (!sprite_ || color_.a <= 0) return;
    const Affine2D m = fill.ctx.worldToOutput * DrawContext::ObjectFrame(*Owner());
    DrawItem it;
    it.kind = DrawItem::Kind::Triangle;
    it.key = DrawContext::Key(*Owner(), 1);
    it.image = sprite_.path;
    it.color = color_;
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (size_t i = 0; i < 3; ++i) {
        it.corners[i] = m.Apply(corners_[i]);
        it.uvs[i] = uvs_[i];
        x0 = std::min(x0, it.corners[i].x);
        y0 = std::min(y0, it.corners[i].y);
        x1 = std::max(x1, it.corners[i].x);
        y1 = std::max(y1, it.corners[i].y);
    }
    // The quad is the bounding box of the mapped corners, as centre and size: x from 10 to 30
    // gives centre 20 and width 20.
    it.quad = {(x0 + x1) / 2, (y0 + y1) / 2, x1 - x0, y1 - y0};
    fill.primitives.push_back(std::move(it));
}

}  // namespace kg
