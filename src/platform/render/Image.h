#pragma once
#include "platform/core/Assets.h"
#include "platform/core/Math.h"
#include "platform/render/VisualComponent.h"

namespace kg {

// A UI picture on the canvas, sized by the object's RectTransform.
class Image : public VisualComponent {
public:
    Image() : VisualComponent(RenderLayer::Canvas, 0) {}

    const Sprite& GetSprite() const { return sprite_; }
    void SetSprite(const Sprite& s);
    Color GetColor() const { return color_; }
    void SetColor(const Color& c);
    // 0..1, for bars that fill from the left.
    float GetFillAmount() const { return fillAmount_; }
    void SetFillAmount(float f);
    bool GetRaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on);
    bool GetPreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on);
    // Nine-slice frame: the picture's border in its own pixels stays unstretched (drawn at 100
    // picture pixels to the world unit); 0 stretches the whole picture.
    float GetSliceBorder() const { return sliceBorder_; }
    void SetSliceBorder(float border);

    void FillRenderItem(RenderFill& fill) override;

private:
    friend void RegisterRenderTypes();
    Sprite sprite_;
    Color color_;
    float fillAmount_ = 1;
    bool raycastTarget_ = true;
    bool preserveAspect_ = false;
    float sliceBorder_ = 0;
};

}  // namespace kg
