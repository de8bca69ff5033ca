#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace kg {

// Layout of a UI element inside its parent's rectangle: anchors as fractions of the parent,
// offsets in world units from the anchored corners. The canvas rectangle is the camera view.
class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 offsetMin{-0.5f, -0.5f};  // lower-left corner offset
    Vector2 offsetMax{0.5f, 0.5f};    // upper-right corner offset
    Vector2 pivot{0.5f, 0.5f};
};

}  // namespace kg
