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
    // Nine-slice frame: the picture's border in its own pixels stays unstretched (drawn at 100
    // picture pixels to the world unit); 0 stretches the whole picture.
    float sliceBorder = 0;
    void SetSprite(const Sprite& s);
    const Sprite& GetSprite() const { return sprite; }
    void SetColor(const Color& c);
    void SetFillAmount(float f);
};

}  // namespace kg
