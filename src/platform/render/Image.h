#pragma once
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace kg {

// A UI picture on the canvas, sized by the object's RectTransform.
class Image : public Component {
public:
    Sprite sprite;
    Color color;
    float fillAmount = 1;  // 0..1, for bars that fill from the left
    bool raycastTarget = true;
    bool preserveAspect = false;
    void SetSprite(const Sprite& s);
    void SetColor(const Color& c);
    void SetFillAmount(float f);
};

}  // namespace kg
