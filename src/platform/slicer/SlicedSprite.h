#pragma once
#include <array>

#include "platform/core/Assets.h"
#include "platform/core/Math.h"
#include "platform/render/VisualComponent.h"

namespace kg {

// One piece of a shattered picture: a triangle of the original sprite, drawn textured with the
// part of the picture it came from, at its object's transform.
class SlicedSprite : public VisualComponent {
public:
    SlicedSprite() : VisualComponent(RenderLayer::World, 0) {}
    using Corners = std::array<Vector2, 3>;

    // The picture, the triangle in the object's local space, and the size the whole picture had
    // there (its texture coordinates follow from it: a piece of a piece stays in place).
    void SetPiece(const Sprite& picture, const Corners& local, Vector2 pictureSize);
    void SetColor(const Color& c);
    void SetSortingOrder(int order);

    const Sprite& GetSprite() const { return sprite_; }
    const Corners& GetCorners() const { return corners_; }
    const Corners& GetTextureCoords() const { return uvs_; }
    Vector2 GetPictureSize() const { return pictureSize_; }
    const Color& GetColor() const { return color_; }
    int GetSortingOrder() const { return sortingOrder_; }

    void FillRenderItem(RenderFill& fill) override;

private:
    Sprite sprite_;
    Corners corners_{};
    Corners uvs_{};
    Vector2 pictureSize_{1, 1};
    Color color_ = Color::White();
    int sortingOrder_ = 0;
};

}  // namespace kg
