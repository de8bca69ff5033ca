#pragma once
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace kg {

// The orthographic camera: it shows `orthographicSize` * 2 world units from bottom to top
// (10 by default) around its object's position, across the game view of the Viewport.
class Camera : public Component {
public:
    float orthographicSize = 5;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    Color GetBackgroundColor() const { return backgroundColor; }

    // The scene's camera: the one on an object tagged "MainCamera", else the first camera of the
    // loaded scenes, else a built-in one at the origin. Never null.
    static Camera* main();

    // Width / height of what the camera shows: the view's unless set by the game.
    float aspect() const;
    void SetAspect(float a);
    void ResetAspect();

    // Screen pixels (lower-left origin, z = depth in front of the camera) to world, and back.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // World position the camera looks at.
    Vector3 Center() const;
    // World units from the centre to the left/right and top/bottom edges.
    Vector2 HalfExtents() const;

private:
    std::optional<float> aspect_;
};

}  // namespace kg
