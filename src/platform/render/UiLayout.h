#pragma once
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Affine2D.h"

namespace kg {

class Camera;
class GameObject;

// One laid-out UI element of the canvas.
struct UiElement {
    GameObject* object = nullptr;
    Affine2D toWorld;          // the element's own frame (origin at its pivot) to world units
    Vector2 rectMin, rectMax;  // its rectangle in that frame
    float alpha = 1;           // opacity inherited from opening and closing panels
    bool animating = false;    // a panel above it (or itself) is still opening or closing

    // Whether a world point lies in the rectangle, grown to at least `minExtent` world units each way.
    bool Contains(Vector2 worldPoint, float minExtent = 0) const;
    Vector2 WorldCenter() const;
};

// Lays out the canvas: every active object that has a RectTransform (or a UI image, text or
// button), or sits below one. The canvas rectangle is the camera's view; a child's rectangle
// comes from its parent's by anchors and offsets; the object's own position, rotation and scale
// (tweens move them) and its panel animation apply about the pivot. Objects below a UI element
// without a RectTransform fill their parent. Order: hierarchy order, later siblings on top.
class UiLayout {
public:
    static std::vector<UiElement> Build(const Camera& camera);
    // The laid-out element of one object (walks its ancestors only).
    static UiElement ElementOf(GameObject& go, const Camera& camera);
    // Whether an object takes part in the canvas by itself (has a UI component).
    static bool IsUiObject(const GameObject& go);
};

}  // namespace kg
