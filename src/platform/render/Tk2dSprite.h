#pragma once
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace kg {

// A sprite of the 2D sprite toolkit, drawn in the world at its object's transform.
class Tk2dSprite : public Component {
public:
    Sprite sprite;
    Color color = Color::White();  // RGBA; alpha 0 is invisible
    int sortingOrder = 0;

    void SetSprite(const Sprite& s);
    void SetColor(const Color& c);
};

}  // namespace kg
