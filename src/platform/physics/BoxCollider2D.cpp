#include "platform/physics/BoxCollider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"

namespace kg {

bool BoxCollider2D::OverlapPoint(Vector2 p, float minExtent) const {
    if (!Owner()) return false;
    const Transform& t = transform();
    const Vector3 scale = t.LossyScale();
    const float sx = std::fabs(scale.x), sy = std::fabs(scale.y);
    if (sx < 1e-6f || sy < 1e-6f) return false;  // a collapsed object has no area
    // Work in the object's frame (undoes position, rotation and scale), then compare with the
    // half size; the finger minimum is a world size, so convert it to local units per axis.
    Vector3 local = t.InverseTransformPoint({p.x, p.y, 0});
    const float halfX = std::max(std::fabs(size.x) * 0.5f, minExtent * 0.5f / sx);
    const float halfY = std::max(std::fabs(size.y) * 0.5f, minExtent * 0.5f / sy);
    return std::fabs(local.x - offset.x) <= halfX && std::fabs(local.y - offset.y) <= halfY;
}

Vector2 BoxCollider2D::WorldHalfExtents() const {
    if (!Owner()) return {size.x * 0.5f, size.y * 0.5f};
    const Vector3 s = transform().LossyScale();
    const float hx = std::fabs(size.x * s.x) * 0.5f, hy = std::fabs(size.y * s.y) * 0.5f;
    const float a = transform().EulerAngles().z * kDeg2Rad;
    const float c = std::fabs(std::cos(a)), sn = std::fabs(std::sin(a));
    return {hx * c + hy * sn, hx * sn + hy * c};
}

}  // namespace kg
