/*
 * Passes each call on to the physics world while the body is in one, and otherwise works on the
 * velocities stored here. Enabling joins the engine's shared world and disabling leaves it, with a
 * weak pointer as the only link. Forces and torques given outside a world are dropped, while
 * velocities set there are kept.
 */
#include "platform/physics/Rigidbody2D.h"

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace kg {

Rigidbody2D::~Rigidbody2D() {
    if (auto w = world_.lock()) w->Remove(*this);
}

void Rigidbody2D::OnEnable() {
    if (!Engine::HasCurrent()) return;
    auto world = PhysicsWorld::Shared(Engine::Current());
    world_ = world;
    world->Add(*this);
}

void Rigidbody2D::OnDisable() {
    if (auto w = world_.lock()) {
        // Both velocities are read back before `Remove`, while the body is still in the world;
        // from then on the getters answer from these fields.
        velocity_ = w->Velocity(*this);
        angularVelocity_ = w->AngularVelocity(*this);
        w->Remove(*this);
    }
    world_.reset();
}

Vector2 Rigidbody2D::GetVelocity() const {
    if (auto w = world_.lock()) return w->Velocity(*this);
    return velocity_;
}

void Rigidbody2D::SetVelocity(Vector2 v) {
    velocity_ = v;
    if (auto w = world_.lock()) w->SetVelocity(*this, v);
}

float Rigidbody2D::GetAngularVelocity() const {
    if (auto w = world_.lock()) return w->AngularVelocity(*this);
    return angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (auto w = world_.lock()) w->SetAngularVelocity(*this, degreesPerSecond);
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (auto w = world_.lock()) w->AddForce(*this, force, mode == ForceMode2D::Impulse);
}

void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode) {
    if (auto w = world_.lock()) w->AddForceAtPosition(*this, force, worldPoint, mode == ForceMode2D::Impulse);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (auto w = world_.lock()) w->AddTorque(*this, torque, mode == ForceMode2D::Impulse);
}

}  // namespace kg
