/*
 * Keeps a collider registered with the physics world while it is enabled, and answers geometry
 * queries from its local shape and current pose. The world is held weakly, so a collider may
 * outlive it.
 */
#include "platform/physics/Collider.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/ShapeTests.h"

namespace kg {

Collider::~Collider() {
    // Covers destruction without a prior OnDisable. The derived part is already gone, so Remove
    // must not reach LocalShape.
    if (auto w = world_.lock()) w->Remove(*this);
}

void Collider::OnEnable() {
    if (!Engine::HasCurrent()) return;
    auto world = PhysicsWorld::Shared(Engine::Current());
    world_ = world;
    world->Add(*this);
}

void Collider::OnDisable() {
    if (auto w = world_.lock()) w->Remove(*this);
    world_.reset();
}

// Without an owner the pose is the identity, so local and world coordinates coincide.
ShapePose Collider::Pose() const { return Owner() ? ShapeTests::PoseOf(transform()) : ShapePose{}; }

bool Collider::OverlapPoint(Vector2 p, float minExtent) const {
    return Owner() && ShapeTests::Holds(LocalShape(), Pose(), p, minExtent);
}

Vector2 Collider::WorldCenter() const { return ShapeTests::Center(LocalShape(), Pose()); }

Vector2 Collider::WorldHalfExtents() const { return ShapeTests::HalfExtents(LocalShape(), Pose()); }

}  // namespace kg
