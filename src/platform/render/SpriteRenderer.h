#pragma once
#include "platform/core/Assets.h"
#include "platform/core/Math.h"
#include "platform/render/VisualComponent.h"

namespace kg {

// A picture drawn in the world at its object's transform, sorted by sorting order (higher on
// top). Hidden while the component is disabled.
class SpriteRenderer : public VisualComponent {
public:
    SpriteRenderer() : VisualComponent(RenderLayer::World, 0) {}

    const Sprite& GetSprite() const { return sprite_; }
    void SetSprite(const Sprite& s);
    Color GetColor() const { return color_; }
    void SetColor(const Color& c);
    int GetSortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);
    bool GetFlipX() const { return flipX_; }
    void SetFlipX(bool on);
    // World units before the object's scale.
    Vector2 GetSize() const { return size_; }
    void SetSize(Vector2 size);

    void FillRenderItem(RenderFill& fill) override;

private:
    friend void RegisterRenderModelTypes();
    Sprite sprite_;
    Color color_ = Color::White();
    int sortingOrder_ = 0;
    bool flipX_ = false;
    Vector2 size_{1, 1};
};

}  // namespace kg
