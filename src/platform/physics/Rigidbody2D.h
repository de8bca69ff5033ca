#pragma once
#include <memory>
#include <span>

#include "platform/core/Component.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Math.h"

namespace kg {

class PhysicsWorld;

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
inline constexpr EnumName<RigidbodyType2D> kRigidbodyType2DNames[] = {
    {"Dynamic", RigidbodyType2D::Dynamic}, {"Kinematic", RigidbodyType2D::Kinematic}, {"Static", RigidbodyType2D::Static}};
constexpr std::span<const EnumName<RigidbodyType2D>> EnumNames(RigidbodyType2D) { return kRigidbodyType2DNames; }
constexpr bool EnumReadsNumbers(RigidbodyType2D) { return true; }  // scene files store 0, 1, 2
enum class ForceMode2D { Force = 0, Impulse = 1 };

// A 2D body: the object moves by gravity, forces and collisions in the fixed physics step, and
// the colliders on the same object are its shape. A dynamic body falls (gravity times
// `gravityScale`) and is pushed; a kinematic one moves only by its velocity; a static one stays.
// The designer fields may be changed at any time; the next step uses them. Moving the object's
// transform from game code carries the body along (at the end of the frame).
class Rigidbody2D : public Component {
public:
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float gravityScale = 1;
    float mass = 1;           // whole body, however large its shapes
    float linearDrag = 0;     // slows the velocity by this fraction per second
    float angularDrag = 0.05f;
    bool fixedRotation = false;

    ~Rigidbody2D() override;
    void OnEnable() override;
    void OnDisable() override;

    // World units per second.
    Vector2 GetVelocity() const;
    void SetVelocity(Vector2 v);
    // Degrees per second, counter-clockwise.
    float GetAngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    // A force (over the coming steps) or an impulse (a change of momentum at once) at the centre of mass.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    // A force (or an impulse) applied at a world point: off the centre of mass it also turns the body.
    void AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    // Whether the body takes part in the physics world (enabled on an active object).
    bool IsSimulated() const { return !world_.expired(); }

private:
    friend class PhysicsWorld;
    std::weak_ptr<PhysicsWorld> world_;
    // Kept while the body is not in a world, and handed over when it joins one.
    Vector2 velocity_;
    float angularVelocity_ = 0;
};

}  // namespace kg
