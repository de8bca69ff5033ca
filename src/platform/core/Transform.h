#pragma once
#include <string>

#include "platform/core/Math.h"

namespace kg {

class GameObject;

// Position, rotation (Euler degrees) and scale of an object relative to its parent.
// World values are derived through the parents (rotation composes about z, as the game is 2D).
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p);
    Vector3 Position() const;  // world
    void SetPosition(Vector3 world);

    Vector3 LocalEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vector3 e);
    Vector3 EulerAngles() const;  // world
    void SetEulerAngles(Vector3 world);
    // Turns by the given angles, relative to the current rotation.
    void Rotate(Vector3 euler);

    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);
    Vector3 LossyScale() const;  // world

    // Maps a point from this object's local space into world space, and back.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    GameObject& Owner() const { return owner_; }

private:
    void Changed();
    GameObject& owner_;
    Vector3 localPosition_;
    Vector3 localEuler_;
    Vector3 localScale_{1, 1, 1};
};

}  // namespace kg
