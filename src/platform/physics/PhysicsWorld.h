#pragma once
#include <cstdint>
#include <array>
#include <cstdint>
#include <memory>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/RaycastHit2D.h"

class b2World;
class b2Body;
class b2Fixture;

namespace kg {

class Engine;
class Collider;
class GameObject;
class Rigidbody2D;

// The 2D physics of one engine, on Box2D. Enabled colliders and bodies register themselves.
// Each fixed step (FramePhase::FixedStep, 0.02 s of game time, none while the time scale is 0)
// moves the bodies, writes their poses back to their objects and reports trigger overlaps that
// began or ended to the components of both objects.
// Objects moved by game code, tweens or the pointer reach the world once per frame, at its end:
// the physics world sees what the screen shows, and a step or pointer event never sees a move
// that the rest of the frame has not yet had a chance to react to.
class PhysicsWorld : public std::enable_shared_from_this<PhysicsWorld> {
public:
    // The world of `engine` (Engine::Physics), made on first use; it goes with the engine.
    static PhysicsWorld& Of(Engine& engine);
    static std::shared_ptr<PhysicsWorld> Shared(Engine& engine);
    static PhysicsWorld* Find(const Engine& engine);

    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void Add(Collider& c);
    void Remove(Collider& c);
    void Add(Rigidbody2D& rb);
    void Remove(Rigidbody2D& rb);

    // One step of `seconds`: bodies move, triggers report.
    void Step(double seconds);
    // Takes the objects' current poses, sizes and settings into the world.
    void SyncTransforms();

    Vector2 Gravity() const { return gravity_; }
    void SetGravity(Vector2 g);

    // Colliders whose shape holds the point (grown to `minExtent` for small shapes), on the
    // layers of `layerMask`, in the order they joined the world.
    std::vector<Collider*> CollidersAt(Vector2 point, float minExtent, int layerMask) const;
    // Every collider on the segment from `origin` along `direction` for `distance`, nearest first.
    std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask) const;

    Vector2 Velocity(const Rigidbody2D& rb) const;
    void SetVelocity(Rigidbody2D& rb, Vector2 v);
    float AngularVelocity(const Rigidbody2D& rb) const;
    void SetAngularVelocity(Rigidbody2D& rb, float degreesPerSecond);
    void AddForce(Rigidbody2D& rb, Vector2 force, bool impulse);
    void AddForceAtPosition(Rigidbody2D& rb, Vector2 force, Vector2 worldPoint, bool impulse);
    void AddTorque(Rigidbody2D& rb, float torque, bool impulse);

    // Whether objects on the two layers collide (they do unless told otherwise). Box2D has 16
    // collision categories: layers 16 to 31 share them with 0 to 15.
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;

    // Whether a body that can move is awake (Box2D puts bodies at rest to sleep): the next fixed
    // step may move it, so a resting loop must not sleep.
    bool AnyBodyAwake() const;

    size_t ColliderCount() const { return shapes_.size(); }
    size_t BodyCount() const { return bodies_.size(); }

private:
    struct BodySettings {
        int type = 0;
        float gravityScale = 1, mass = 1, linearDrag = 0, angularDrag = 0;
        bool fixedRotation = false;
        bool operator==(const BodySettings&) const = default;
    };
    struct ShapeEntry {
        Collider* collider = nullptr;
        const GameObject* owner = nullptr;  // the collider's object when it joined
        std::uint64_t order = 0;     // joining order, for a stable order of queries and events
        b2Body* ownBody = nullptr;   // a static body of its own when no rigidbody carries it
        Rigidbody2D* carrier = nullptr;
        std::vector<b2Fixture*> fixtures;
        ColliderShape shape;         // as built
        ShapePose pose;                   // as built
        bool trigger = false;
    };
    struct BodyEntry {
        Rigidbody2D* rb = nullptr;
        const GameObject* owner = nullptr;  // the rigidbody's object when it joined
        std::uint64_t order = 0;            // joining order
        b2Body* body = nullptr;
        ShapePose written;                // the pose last written to or read from the object
        BodySettings settings;
    };
    using Pair = std::pair<ShapeEntry*, ShapeEntry*>;

        BodyEntry* BodyOf(const Rigidbody2D& rb) const;
    Rigidbody2D* CarrierFor(const Collider& c) const;
    void Build(ShapeEntry& e);
    void Unbuild(ShapeEntry& e);
    void Rebuild(ShapeEntry& e) { Unbuild(e); Build(e); }
    // Hands Box2D the shapes made since the last step, when there are many, before one goes:
    // Box2D looks through all of them for each shape it destroys before a step, which made a
    // scene of many bodies load in time quadratic in their number.
    void SettleNewShapes();
    void ApplySettings(BodyEntry& b, bool force);
    void ApplyMass(BodyEntry& b);
    void RebuildShapesOf(const GameObject& go);
    void WriteBack();
    void UpdateTriggers();
    void Dispatch(const std::vector<std::pair<Pair, bool>>& events);

    Engine& engine_;
    Vector2 gravity_{0, -9.81f};  // before the world, which starts with it
    std::unique_ptr<b2World> world_;
    // In joining order; maps so that a scene of many colliders leaves in linear time, not quadratic.
    std::map<std::uint64_t, std::unique_ptr<ShapeEntry>> shapes_;
    std::unordered_map<const Collider*, ShapeEntry*> shapeIndex_;
    std::unordered_map<const GameObject*, std::vector<ShapeEntry*>> shapesOf_;  // by object, in joining order
    std::map<std::uint64_t, std::unique_ptr<BodyEntry>> bodies_;
    std::unordered_map<const Rigidbody2D*, BodyEntry*> bodyIndex_;
    std::unordered_map<const GameObject*, std::vector<BodyEntry*>> bodiesOf_;  // by object, in joining order
    std::vector<Pair> touching_;  // trigger overlaps reported as begun and not yet as ended
    std::uint64_t nextOrder_ = 0;
    std::uint64_t nextBodyOrder_ = 0;
    std::size_t newFixtures_ = 0;  // fixtures made since Box2D last looked for contacts
    std::array<std::uint16_t, 16> collidesWith_;  // per layer category: the categories it collides with
};

}  // namespace kg
