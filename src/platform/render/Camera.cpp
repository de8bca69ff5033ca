/*
 * Chooses the camera to draw with and converts between view pixels and world units. Both
 * conversions pass through a fraction of the view, 0 to 1 from the lower left, stretched by
 * HalfExtents around Center, so they must be changed together to stay inverse.
 */
#include "platform/render/Camera.h"

#include "platform/core/Engine.h"
#include "platform/render/Viewport.h"

namespace kg {

Camera* Camera::main() {
    static Camera fallback;  // belongs to no object: shows the origin
    if (!Engine::HasCurrent()) return &fallback;
    Camera* tagged = nullptr;
    Camera* first = nullptr;
    // Returning true ends the search, so a tagged camera stops it at once, while the first enabled
    // untagged one is only remembered.
    Engine::Current().FindFirstObject([&](GameObject& go) {
        for (auto& c : go.GetComponents<Camera>()) {
            if (!c->enabled()) continue;
            if (!first) first = c.get();
            if (go.tag == "MainCamera") tagged = c.get();
            break;
        }
        return tagged != nullptr;
    });
    if (tagged) return tagged;
    return first ? first : &fallback;
}

float Camera::aspect() const { return aspect_ ? *aspect_ : Viewport::Current().Aspect(); }

void Camera::SetAspect(float a) {
    if (a > 0) aspect_ = a;
}

void Camera::ResetAspect() {
    aspect_.reset();
}

Vector3 Camera::Center() const { return Owner() ? transform().Position() : Vector3{0, 0, 0}; }

Vector2 Camera::HalfExtents() const { return {orthographicSize * aspect(), orthographicSize}; }

Vector3 Camera::ScreenToWorldPoint(Vector3 s) const {
    const PixelRect v = Viewport::Current().View();
    const Vector2 half = HalfExtents();
    const Vector3 c = Center();
    // In a view 800 wide, x = 600 gives 0.75, half of half.x right of the centre. A view without
    // size gives the centre.
    const float fx = v.w > 0 ? s.x / v.w : 0.5f, fy = v.h > 0 ? s.y / v.h : 0.5f;
    return {c.x + (fx * 2 - 1) * half.x, c.y + (fy * 2 - 1) * half.y, c.z + s.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 w) const {
    const PixelRect v = Viewport::Current().View();
    const Vector2 half = HalfExtents();
    const Vector3 c = Center();
    const float fx = half.x > 0 ? ((w.x - c.x) / half.x + 1) / 2 : 0.5f;
    const float fy = half.y > 0 ? ((w.y - c.y) / half.y + 1) / 2 : 0.5f;
    return {fx * v.w, fy * v.h, w.z - c.z};
}

}  // namespace kg
