/*
 * Stores only values relative to the parent and works out world values on each read by recursing
 * up the parents. A point is scaled, turned about z, then moved; the inverse undoes these steps in
 * the opposite order. World setters first convert to local values, and every setter ends in
 * Changed so that the owner is told.
 */
#include "platform/core/Transform.h"

#include "platform/core/GameObject.h"

namespace kg {
namespace {
// Positive degrees turn from x towards y: (1, 0) by 90 gives (0, 1). z passes through.
Vector3 RotateZ(Vector3 v, float degrees) {
    float r = degrees * kDeg2Rad;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

void Transform::Changed() { owner_.NotifyTransformChanged(); }

void Transform::SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    Changed();
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 scaled{local.x * localScale_.x, local.y * localScale_.y, local.z * localScale_.z};
    // With scale 2, z angle 90 and position (3, 0), local (1, 0) becomes (2, 0), then (0, 2), then
    // (3, 2).
    Vector3 p = RotateZ(scaled, localEuler_.z) + localPosition_;
    if (auto* parent = owner_.Parent()) return parent->transform().TransformPoint(p);
    return p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 p = world;
    // The parent's mapping was applied last in TransformPoint, so it is undone first.
    if (auto* parent = owner_.Parent()) p = parent->transform().InverseTransformPoint(world);
    p = RotateZ(p - localPosition_, -localEuler_.z);
    // A zero scale flattens its axis and has no inverse; that coordinate becomes 0 instead of
    // infinity or NaN.
    auto div = [](float a, float b) { return b == 0 ? 0.f : a / b; };
    return {div(p.x, localScale_.x), div(p.y, localScale_.y), div(p.z, localScale_.z)};
}

Vector3 Transform::Position() const {
    // The local position is already in the parent's space, so this object's own scale and rotation
    // must not be applied.
    if (auto* parent = owner_.Parent()) return parent->transform().TransformPoint(localPosition_);
    return localPosition_;
}

void Transform::SetPosition(Vector3 world) {
    if (auto* parent = owner_.Parent()) localPosition_ = parent->transform().InverseTransformPoint(world);
    else localPosition_ = world;
    Changed();
}

void Transform::SetLocalEulerAngles(Vector3 e) {
    localEuler_ = e;
    Changed();
}

Vector3 Transform::EulerAngles() const {
    Vector3 e = localEuler_;
    // Angles are summed per axis without wrapping: 350 under a parent at 20 reads 370.
    if (auto* parent = owner_.Parent()) e = e + parent->transform().EulerAngles();
    return e;
}

void Transform::SetEulerAngles(Vector3 world) {
    Vector3 parentEuler;
    if (auto* parent = owner_.Parent()) parentEuler = parent->transform().EulerAngles();
    // Mirrors the sum in EulerAngles: world 90 under a parent at 30 stores 60.
    localEuler_ = world - parentEuler;
    Changed();
}

void Transform::Rotate(Vector3 euler) {
    localEuler_ = localEuler_ + euler;
    Changed();
}

void Transform::SetLocalScale(Vector3 s) {
    localScale_ = s;
    Changed();
}

Vector3 Transform::LossyScale() const {
    Vector3 s = localScale_;
    if (auto* parent = owner_.Parent()) {
        Vector3 p = parent->transform().LossyScale();
        s = {s.x * p.x, s.y * p.y, s.z * p.z};
    }
    return s;
}

}  // namespace kg
