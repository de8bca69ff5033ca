#pragma once
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace kg {

// A picture drawn in the world at its object's transform, sorted by sortingOrder (higher on top).
// Hidden while the component is disabled.
class SpriteRenderer : public Component {
public:
    Sprite sprite;
    Color color = Color::White();
    int sortingOrder = 0;
    bool flipX = false;
    Vector2 size{1, 1};  // world units before the object's scale

    void SetSprite(const Sprite& s);
    const Sprite& GetSprite() const { return sprite; }
    void SetColor(const Color& c);
    const Color& GetColor() const { return color; }
    void SetSortingOrder(int order);
    int GetSortingOrder() const { return sortingOrder; }
    void SetFlipX(bool on);
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace kg
