#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace kg {

// Layout of a UI element inside its parent's rectangle: anchors as fractions of the parent,
// offsets in world units from the anchored corners. The canvas rectangle is the camera view.
// A change moves the element and everything below it.
class RectTransform : public Component {
public:
    Vector2 GetAnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v) { Set(anchorMin_, v); }
    Vector2 GetAnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v) { Set(anchorMax_, v); }
    // Lower-left corner offset.
    Vector2 GetOffsetMin() const { return offsetMin_; }
    void SetOffsetMin(Vector2 v) { Set(offsetMin_, v); }
    // Upper-right corner offset.
    Vector2 GetOffsetMax() const { return offsetMax_; }
    void SetOffsetMax(Vector2 v) { Set(offsetMax_, v); }
    Vector2 GetPivot() const { return pivot_; }
    void SetPivot(Vector2 v) { Set(pivot_, v); }

private:
    friend void RegisterRenderTypes();
    void Set(Vector2& field, Vector2 v);
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 offsetMin_{-0.5f, -0.5f};
    Vector2 offsetMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
};

}  // namespace kg
