/*
 * Static front to the physics world of the current engine, where each call finds the world,
 * forwards and hands back plain values or references. Queries and SyncTransforms go through
 * World() and give an empty result or do nothing while no world exists. Gravity and the layer
 * setter go through PhysicsWorld::Of, which makes the world if needed, so settings given before
 * the first collider joins are kept.
 */
#include "platform/physics/Physics2D.h"

#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace kg {
namespace {

// No collider has joined yet: nothing to find, and no world is made just to answer.
PhysicsWorld* World() { return Engine::HasCurrent() ? PhysicsWorld::Find(Engine::Current()) : nullptr; }

// A ray as long as "infinity" still has to end somewhere for Box2D.
float Clamp(float distance) { return distance > 1e6f ? 1e6f : distance; }

}  // namespace

std::vector<Ref<Collider>> Physics2D::OverlapPointAll(Vector2 p, int layerMask, float minExtent) {
    std::vector<Ref<Collider>> out;
    if (auto* w = World())
        for (Collider* c : w->CollidersAt(p, minExtent, layerMask)) out.push_back(c->SelfRef<Collider>());
    return out;
}

Ref<Collider> Physics2D::OverlapPoint(Vector2 p, int layerMask) {
    // Joining order is kept by the call below, so the front is the collider that joined first.
    auto all = OverlapPointAll(p, layerMask);
    return all.empty() ? Ref<Collider>() : all.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    if (auto* w = World()) return w->RaycastAll(origin, direction, Clamp(distance), layerMask);
    return {};
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    auto all = RaycastAll(origin, direction, distance, layerMask);
    return all.empty() ? RaycastHit2D{} : all.front();
}

Vector2 Physics2D::gravity() {
    // The same value a new world starts with.
    if (!Engine::HasCurrent()) return {0, -9.81f};
    return PhysicsWorld::Of(Engine::Current()).Gravity();
}

void Physics2D::SetGravity(Vector2 g) {
    if (Engine::HasCurrent()) PhysicsWorld::Of(Engine::Current()).SetGravity(g);
}

void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (Engine::HasCurrent()) PhysicsWorld::Of(Engine::Current()).IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) {
    auto* w = World();
    // With no world yet no pair is ignored, so the answer is false.
    return w && w->GetIgnoreLayerCollision(layer1, layer2);
}

void Physics2D::SyncTransforms() {
    if (auto* w = World()) w->SyncTransforms();
}

}  // namespace kg
