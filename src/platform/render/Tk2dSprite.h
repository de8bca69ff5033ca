#pragma once
#include <optional>

#include "platform/core/Assets.h"
#include "platform/core/Math.h"
#include "platform/render/VisualComponent.h"

namespace kg {

// A sprite of the 2D sprite toolkit, drawn in the world at its object's transform at 100
// picture pixels to the world unit.
class Tk2dSprite : public VisualComponent {
public:
    static constexpr float kPixelsPerUnit = 100;
    Tk2dSprite() : VisualComponent(RenderLayer::World, 1) {}

    const Sprite& GetSprite() const { return sprite_; }
    void SetSprite(const Sprite& s);
    // RGBA; alpha 0 is invisible.
    Color GetColor() const { return color_; }
    void SetColor(const Color& c);
    int GetSortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);
    // World units of the picture before the object's scale; none when it cannot be read.
    std::optional<Vector2> WorldSize() const;

    void FillRenderItem(RenderFill& fill) override;

private:
    friend void RegisterRenderModelTypes();
    Sprite sprite_;
    Color color_ = Color::White();
    int sortingOrder_ = 0;
};

}  // namespace kg
