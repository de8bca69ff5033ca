/*
 * Keeps a Box2D world in step with the game's objects. Each collider becomes an entry holding its
 * fixtures, set on the body of a rigidbody on the same object or else on a static body of its own,
 * and each rigidbody becomes an entry with one body. Object poses flow in through SyncTransforms
 * at the end of a frame and back out through WriteBack after each fixed step, with the last
 * exchanged pose stored to tell who moved. Trigger checks and queries get from a fixture to its
 * entry through the fixture's user data, so an entry must outlive its fixtures.
 */
#include "platform/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <tuple>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/ShapeTests.h"

namespace kg {
namespace {

constexpr float kMinHalfSize = 0.0025f;  // smaller shapes (a piece growing in from nothing) get no fixture yet
constexpr int kVelocityIterations = 8, kPositionIterations = 3;

b2Vec2 B2(Vector2 v) { return {v.x, v.y}; }
// The collision category of a layer (Box2D has 16).
int LayerCategory(int layer) { return ((layer % 16) + 16) % 16; }
Vector2 V2(const b2Vec2& v) { return {v.x, v.y}; }

// Shoelace sum: positive for counter-clockwise corners, negative for clockwise. The square (0,0),
// (1,0), (1,1), (0,1) sums to 2 and gives 1. With no corners the loop does not run, so the wrapped
// start value of j is never used.
float SignedArea(const std::vector<Vector2>& p) {
    float a = 0;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) a += p[j].x * p[i].y - p[i].x * p[j].y;
    return a / 2;
}

// Every corner must turn left or go straight on, so this holds only for counter-clockwise input: a
// clockwise square gives false.
bool Convex(const std::vector<Vector2>& p) {
    for (size_t i = 0; i < p.size(); ++i) {
        const Vector2 a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
        if ((b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x) < 0) return false;
    }
    return true;
}

// Box2D needs convex pieces of at most 8 corners with some area: a convex outline is one
// piece, any other is cut into triangles (ear clipping). Expects counter-clockwise order.
std::vector<std::vector<Vector2>> ConvexPieces(std::vector<Vector2> p) {
    // An outline that is convex but has more than 8 corners is cut too: 10 corners end up as 8
    // triangles.
    if (p.size() <= static_cast<size_t>(b2_maxPolygonVertices) && Convex(p)) return {p};
    std::vector<std::vector<Vector2>> out;
    auto cross = [](Vector2 a, Vector2 b, Vector2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
    // Each pass cuts one ear and removes its tip, so a simple outline of n corners gives n - 2
    // triangles: an L shape of 6 corners gives 4.
    while (p.size() > 3) {
        bool cut = false;
        for (size_t i = 0; i < p.size() && !cut; ++i) {
            const Vector2 a = p[(i + p.size() - 1) % p.size()], b = p[i], c = p[(i + 1) % p.size()];
            // A straight corner has a cross product of 0 and is passed over as well, since its
            // triangle would have no area.
            if (cross(a, b, c) <= 0) continue;  // reflex corner
            bool empty = true;
            // An ear may be cut only if no other corner lies in it or on its edge. Corners are
            // compared by value, so a repeated point does not block the ear it belongs to.
            for (auto q : p)
                if (!(q == a || q == b || q == c) && cross(a, b, q) >= 0 && cross(b, c, q) >= 0 && cross(c, a, q) >= 0) {
                    empty = false;
                    break;
                }
            if (!empty) continue;
            out.push_back({a, b, c});
            p.erase(p.begin() + static_cast<long>(i));
            cut = true;
        }
        if (!cut) break;  // not a simple outline: keep what was cut
    }
    // The last three corners are added without an area check; Build drops the piece through Usable
    // if it is too thin.
    if (p.size() == 3) out.push_back(p);
    return out;
}

// Whether Box2D can take the piece: corners apart and some area.
bool Usable(const std::vector<Vector2>& piece) {
    if (piece.size() < 3) return false;
    for (size_t i = 0; i < piece.size(); ++i) {
        const Vector2 d = piece[i] - piece[(i + 1) % piece.size()];
        // With Box2D's usual slop of 0.005, neighbouring corners must be at least 0.02 apart.
        // Box2D welds corners that nearly coincide, which could leave it fewer than the three it
        // needs.
        if (d.Length() < 4 * b2_linearSlop) return false;
    }
    return std::fabs(SignedArea(piece)) > 1e-4f;
}

// Each component is tested just before its own call, so one that an earlier call has switched off
// is skipped.
template <class Fn>
void EachRunning(GameObject& go, Fn fn) {
    auto comps = go.Components();
    for (auto& c : comps)
        if (c->Alive() && c->IsActiveAndEnabled()) fn(*c);
}

// Lets a lambda serve as Box2D's callback. Box2D reports fixtures whose broad-phase boxes overlap
// the query, so callers must still test the real shapes.
class AabbQuery : public b2QueryCallback {
public:
    template <class Fn>
    explicit AabbQuery(Fn fn) : fn_(std::move(fn)) {}
    bool ReportFixture(b2Fixture* f) override {
        fn_(f);
        // True keeps the query going; false would end it at the first fixture.
        return true;
    }

private:
    std::function<void(b2Fixture*)> fn_;
};

// Box2D reports ray hits in no particular order, so the caller has to sort them.
class RayQuery : public b2RayCastCallback {
public:
    template <class Fn>
    explicit RayQuery(Fn fn) : fn_(std::move(fn)) {}
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        fn_(f, point, normal, fraction);
        return 1;  // keep going: every hit is collected and sorted
    }

private:
    std::function<void(b2Fixture*, const b2Vec2&, const b2Vec2&, float)> fn_;
};

}  // namespace

// ---------------------------------------------------------------- life

std::shared_ptr<PhysicsWorld> PhysicsWorld::Shared(Engine& engine) { return engine.Physics().shared_from_this(); }

PhysicsWorld& PhysicsWorld::Of(Engine& engine) { return engine.Physics(); }

PhysicsWorld* PhysicsWorld::Find(const Engine& engine) { return engine.FindPhysics(); }

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine), world_(std::make_unique<b2World>(B2(gravity_))) {
    // Discrete collision, as the game's bodies are slow and fall onto thick shapes: the
    // sweep that stops fast bodies tunnelling costs a fifth of a step with a full pit.
    world_->SetContinuousPhysics(false);
    // All 16 bits set: every layer category collides with every other until IgnoreLayerCollision
    // clears a bit.
    collidesWith_.fill(0xFFFF);
}

// Defined here because b2World is only declared in the header, and the unique_ptr needs the full
// type to delete it.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::SetGravity(Vector2 g) {
    gravity_ = g;
    world_->SetGravity(B2(g));
}

// ---------------------------------------------------------------- registration

PhysicsWorld::BodyEntry* PhysicsWorld::BodyOf(const Rigidbody2D& rb) const {
    // Null means the rigidbody is not registered. The velocity getters then give zero, and the
    // setters and force calls do nothing.
    auto it = bodyIndex_.find(&rb);
    return it == bodyIndex_.end() ? nullptr : it->second;
}

// Looks only at the collider's own object, not its parents. With several rigidbodies on it, the
// one that registered first carries the shapes.
Rigidbody2D* PhysicsWorld::CarrierFor(const Collider& c) const {
    auto it = bodiesOf_.find(c.Owner());
    return it == bodiesOf_.end() || it->second.empty() ? nullptr : it->second.front()->rb;
}

void PhysicsWorld::Add(Collider& c) {
    // Adding a collider twice changes nothing.
    if (shapeIndex_.count(&c)) return;
    auto e = std::make_unique<ShapeEntry>();
    e->collider = &c;
    e->owner = c.Owner();
    e->order = nextOrder_++;
    // Chosen before Build, which picks the body for the fixtures from it.
    e->carrier = CarrierFor(c);
    // The fixtures keep the entry's address. The entry lives on the heap, so the address still
    // holds once the pointer has moved into shapes_.
    Build(*e);
    shapeIndex_[&c] = e.get();
    shapesOf_[e->owner].push_back(e.get());
    shapes_.emplace(e->order, std::move(e));
}

void PhysicsWorld::Remove(Collider& c) {
    auto it = shapeIndex_.find(&c);
    if (it == shapeIndex_.end()) return;
    ShapeEntry* e = it->second;
    // A collider that goes away ends its overlaps without a report (as a destroyed object).
    std::erase_if(touching_, [e](const Pair& p) { return p.first == e || p.second == e; });
    // The fixtures go while the entry still exists, as their user data points to it.
    Unbuild(*e);
    shapeIndex_.erase(it);
    // Looked up by the object the collider joined with, since the collider may have another owner
    // by now.
    if (auto of = shapesOf_.find(e->owner); of != shapesOf_.end()) {
        std::erase(of->second, e);
        if (of->second.empty()) shapesOf_.erase(of);
    }
    const std::uint64_t order = e->order;  // e goes with the entry
    shapes_.erase(order);
}

void PhysicsWorld::Add(Rigidbody2D& rb) {
    if (BodyOf(rb) || !rb.Owner()) return;
    auto b = std::make_unique<BodyEntry>();
    b->rb = &rb;
    b->owner = rb.Owner();
    b->order = nextBodyOrder_++;
    // The starting pose counts as already exchanged, so the next sync does not take it for a move.
    b->written = ShapeTests::PoseOf(rb.transform());
    b2BodyDef def;
    def.position = B2(b->written.position);
    def.angle = b->written.angle;
    def.linearVelocity = B2(rb.velocity_);
    def.angularVelocity = rb.angularVelocity_ * kDeg2Rad;
    b->body = world_->CreateBody(&def);
    // A new Box2D body is static by default. Forcing the settings gives it its real type, damping
    // and mass even where they equal the defaults in BodySettings.
    ApplySettings(*b, true);
    bodyIndex_[&rb] = b.get();
    bodiesOf_[b->owner].push_back(b.get());
    bodies_.emplace(b->order, std::move(b));
    // Colliders that registered before the rigidbody sit on static bodies of their own; this moves
    // them onto the new body. It comes after the indexes are filled, because CarrierFor and BodyOf
    // read them.
    RebuildShapesOf(*rb.Owner());
}

void PhysicsWorld::Remove(Rigidbody2D& rb) {
    BodyEntry* b = BodyOf(rb);
    if (!b) return;
    GameObject* owner = rb.Owner();
    // Its shapes (those of its object) move to bodies of their own first, so no fixture
    // outlives its body.
    if (auto of = shapesOf_.find(b->owner); of != shapesOf_.end())
        for (ShapeEntry* s : of->second)
            if (s->carrier == &rb) {
                // Unbuild finds the body through BodyOf, so this must run before the body is
                // destroyed and its index entry erased.
                Unbuild(*s);
                s->carrier = nullptr;
            }
    world_->DestroyBody(b->body);
    bodyIndex_.erase(&rb);
    if (auto of = bodiesOf_.find(b->owner); of != bodiesOf_.end()) {
        std::erase(of->second, b);
        if (of->second.empty()) bodiesOf_.erase(of);
    }
    const std::uint64_t order = b->order;  // b goes with the entry
    bodies_.erase(order);
    // The shapes now go to the next rigidbody on the object, or to static bodies of their own if
    // there is none.
    if (owner) RebuildShapesOf(*owner);
}

void PhysicsWorld::RebuildShapesOf(const GameObject& go) {
    auto of = shapesOf_.find(&go);
    if (of == shapesOf_.end()) return;
    for (ShapeEntry* s : of->second)
        if (s->collider->Owner() == &go) {
            // The order matters: Unbuild needs the old carrier to find the body that holds the
            // fixtures, and Build needs the new one.
            Unbuild(*s);
            s->carrier = CarrierFor(*s->collider);
            Build(*s);
        }
}

// ---------------------------------------------------------------- shapes

void PhysicsWorld::Build(ShapeEntry& e) {
    Collider& c = *e.collider;
    if (!c.Owner()) return;
    // Shape, pose and trigger flag are stored as built, so SyncTransforms can tell what has
    // changed since.
    e.shape = c.LocalShape();
    e.pose = ShapeTests::PoseOf(c.transform());
    e.trigger = c.isTrigger;
    b2Body* body = nullptr;
    if (e.carrier) {
        if (BodyEntry* b = BodyOf(*e.carrier)) body = b->body;
    }
    // Without a registered carrier the shape gets a static body at its own pose. SyncTransforms
    // moves that body when the object moves.
    if (!body) {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = B2(e.pose.position);
        def.angle = e.pose.angle;
        e.ownBody = world_->CreateBody(&def);
        body = e.ownBody;
        e.carrier = nullptr;
    }
    // Box2D bodies have no scale, so it is multiplied into the corners, radii and centres here. A
    // change of scale therefore needs a rebuild.
    const Vector2 s = e.pose.scale;
    std::vector<std::unique_ptr<b2Shape>> shapes;
    switch (e.shape.kind) {
        case ColliderShape::Kind::Box: {
            // Half sizes ignore the sign of the scale, while the centre keeps it, so a mirrored
            // object mirrors its offset. Size 2 at scale -0.5 gives a half size of 0.5.
            const float hx = std::fabs(e.shape.size.x * s.x) / 2, hy = std::fabs(e.shape.size.y * s.y) / 2;
            // The entry stays registered without fixtures. Once the object has grown,
            // SyncTransforms sees the new scale and builds again.
            if (hx < kMinHalfSize || hy < kMinHalfSize) break;
            auto box = std::make_unique<b2PolygonShape>();
            box->SetAsBox(hx, hy, b2Vec2(e.shape.center.x * s.x, e.shape.center.y * s.y), 0);
            shapes.push_back(std::move(box));
            break;
        }
        case ColliderShape::Kind::Circle: {
            // A circle cannot become an ellipse, so the larger scale counts: radius 0.5 at scale
            // (2, 3) gives 1.5.
            const float r = std::fabs(e.shape.radius) * std::max(std::fabs(s.x), std::fabs(s.y));
            if (r < kMinHalfSize) break;
            auto circle = std::make_unique<b2CircleShape>();
            circle->m_p.Set(e.shape.center.x * s.x, e.shape.center.y * s.y);
            circle->m_radius = r;
            shapes.push_back(std::move(circle));
            break;
        }
        case ColliderShape::Kind::Polygon: {
            std::vector<Vector2> pts;
            for (auto p : e.shape.points) pts.push_back({p.x * s.x, p.y * s.y});
            if (pts.size() < 3) break;
            // A mirroring scale turns the order of the corners round; ConvexPieces needs them
            // counter-clockwise.
            if (SignedArea(pts) < 0) std::reverse(pts.begin(), pts.end());
            for (auto& piece : ConvexPieces(pts)) {
                if (!Usable(piece)) continue;
                std::vector<b2Vec2> v;
                for (auto p : piece) v.push_back(B2(p));
                auto poly = std::make_unique<b2PolygonShape>();
                poly->Set(v.data(), static_cast<int32>(v.size()));
                shapes.push_back(std::move(poly));
            }
            break;
        }
    }
    // One fixture per piece. CreateFixture copies the shape, so the local shapes may go when Build
    // returns.
    for (auto& shape : shapes) {
        b2FixtureDef fd;
        fd.shape = shape.get();
        // Only gives the shapes their relative weights; ApplyMass then scales the total to the
        // rigidbody's mass.
        fd.density = 1;
        if (auto* c2 = dynamic_cast<const Collider2D*>(&c)) {
            fd.friction = c2->sharedMaterial.friction;
            fd.restitution = c2->sharedMaterial.bounciness;
        }
        const int layer = LayerCategory(c.Owner()->layer);
        // One bit per category: layer 3 gives 8, and layer 19 shares it.
        fd.filter.categoryBits = static_cast<std::uint16_t>(1u << layer);
        fd.filter.maskBits = collidesWith_[layer];
        fd.isSensor = e.trigger;
        fd.userData.pointer = reinterpret_cast<uintptr_t>(&e);
        e.fixtures.push_back(body->CreateFixture(&fd));
        ++newFixtures_;
    }
    // Adding fixtures with density makes Box2D work out the mass anew, so the rigidbody's own mass
    // has to be set again.
    if (e.carrier)
        if (BodyEntry* b = BodyOf(*e.carrier)) ApplyMass(*b);
}

void PhysicsWorld::SettleNewShapes() {
    constexpr std::size_t kManyNewFixtures = 256;
    // Box2D is locked while it runs a step and must not be stepped from inside one.
    if (newFixtures_ < kManyNewFixtures || world_->IsLocked()) return;
    newFixtures_ = 0;
    // A step of no time only finds the new contacts: nothing moves, and the forces given for
    // the next real step are kept.
    const bool clearForces = world_->GetAutoClearForces();
    world_->SetAutoClearForces(false);
    world_->Step(0, 0, 0);
    world_->SetAutoClearForces(clearForces);
}

void PhysicsWorld::Unbuild(ShapeEntry& e) {
    // Has to come before the fixtures are destroyed, as that is the costly part when many new ones
    // are waiting.
    if (!e.fixtures.empty()) SettleNewShapes();
    if (e.ownBody) {
        world_->DestroyBody(e.ownBody);  // takes its fixtures along
    } else if (e.carrier) {
        if (BodyEntry* b = BodyOf(*e.carrier)) {
            // The carrier's body lives on, so only this shape's fixtures are taken off and the
            // mass is set again for those left.
            for (b2Fixture* f : e.fixtures) b->body->DestroyFixture(f);
            ApplyMass(*b);
        }
    }
    e.ownBody = nullptr;
    e.fixtures.clear();
}

// ---------------------------------------------------------------- bodies

void PhysicsWorld::ApplySettings(BodyEntry& b, bool force) {
    const Rigidbody2D& rb = *b.rb;
    BodySettings now{static_cast<int>(rb.bodyType), rb.gravityScale, rb.mass, rb.linearDrag, rb.angularDrag,
                     rb.fixedRotation};
    // Both Step and SyncTransforms come here for every body. Without this exit the SetAwake below
    // would keep all of them from ever sleeping, and AnyBodyAwake would stay true.
    if (!force && now == b.settings) return;
    const bool massChanged = force || now.mass != b.settings.mass || now.type != b.settings.type ||
                             now.fixedRotation != b.settings.fixedRotation;
    b.settings = now;
    switch (rb.bodyType) {
        case RigidbodyType2D::Kinematic: b.body->SetType(b2_kinematicBody); break;
        case RigidbodyType2D::Static: b.body->SetType(b2_staticBody); break;
        default: b.body->SetType(b2_dynamicBody); break;
    }
    b.body->SetGravityScale(rb.gravityScale);
    b.body->SetLinearDamping(std::max(0.0f, rb.linearDrag));
    b.body->SetAngularDamping(std::max(0.0f, rb.angularDrag));
    b.body->SetFixedRotation(rb.fixedRotation);
    // A resting body must wake to feel the new settings, such as a gravity scale raised from 0.
    b.body->SetAwake(true);
    // Comes last, because a change of type or fixed rotation makes Box2D recompute the mass from
    // the shapes.
    if (massChanged) ApplyMass(b);
}

// The body weighs `mass` whatever the size of its shapes; its shapes keep their balance point.
void PhysicsWorld::ApplyMass(BodyEntry& b) {
    if (b.body->GetType() != b2_dynamicBody) return;
    // Goes back to the mass the shapes have at density 1, so the scaling below does not start from
    // an earlier SetMassData.
    b.body->ResetMassData();
    b2MassData md;
    b.body->GetMassData(&md);
    // A mass of zero or less counts as 1.
    const float mass = b.rb->mass > 0 ? b.rb->mass : 1.0f;
    if (md.mass > 0) {
        // Inertia grows in proportion to mass. A 2 by 1 box has mass 2 at density 1, so for a
        // rigidbody of mass 6 its inertia is tripled.
        md.I *= mass / md.mass;
    } else {
        // Without shapes the weight sits at the body's origin, and with no inertia torques do not
        // turn it.
        md.center.SetZero();
        md.I = 0;
    }
    md.mass = mass;
    b.body->SetMassData(&md);
}

Vector2 PhysicsWorld::Velocity(const Rigidbody2D& rb) const {
    if (BodyEntry* b = BodyOf(rb)) return V2(b->body->GetLinearVelocity());
    return {};
}

void PhysicsWorld::SetVelocity(Rigidbody2D& rb, Vector2 v) {
    if (BodyEntry* b = BodyOf(rb)) b->body->SetLinearVelocity(B2(v));
}

float PhysicsWorld::AngularVelocity(const Rigidbody2D& rb) const {
    // Box2D works in radians, the callers in degrees: pi per second reads as 180.
    if (BodyEntry* b = BodyOf(rb)) return b->body->GetAngularVelocity() / kDeg2Rad;
    return 0;
}

void PhysicsWorld::SetAngularVelocity(Rigidbody2D& rb, float degreesPerSecond) {
    if (BodyEntry* b = BodyOf(rb)) b->body->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
}

void PhysicsWorld::AddForce(Rigidbody2D& rb, Vector2 force, bool impulse) {
    BodyEntry* b = BodyOf(rb);
    if (!b) return;
    // An impulse changes the speed at once: 6 on a mass of 2 adds 3. A force of 6 acts through the
    // next step, adding 0.06 over 0.02 s. Either one wakes the body.
    if (impulse) b->body->ApplyLinearImpulseToCenter(B2(force), true);
    else b->body->ApplyForceToCenter(B2(force), true);
}

void PhysicsWorld::AddForceAtPosition(Rigidbody2D& rb, Vector2 force, Vector2 worldPoint, bool impulse) {
    BodyEntry* b = BodyOf(rb);
    if (!b) return;
    // Off the centre of mass, the push also turns the body.
    if (impulse) b->body->ApplyLinearImpulse(B2(force), B2(worldPoint), true);
    else b->body->ApplyForce(B2(force), B2(worldPoint), true);
}

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // Box2D lets two fixtures collide only if each one's mask holds the other's category. Both
    // rows are changed alike, which keeps the table symmetric.
    const int a = LayerCategory(layer1), b = LayerCategory(layer2);
    const auto set = [ignore](std::uint16_t& bits, int other) {
        if (ignore) bits = static_cast<std::uint16_t>(bits & ~(1u << other));
        else bits = static_cast<std::uint16_t>(bits | (1u << other));
    };
    set(collidesWith_[a], b);
    set(collidesWith_[b], a);
    for (auto& [order, s] : shapes_)
        for (b2Fixture* f : s->fixtures) {
            // Fixtures copy their mask when built, so those already in the world need the new one.
            // SetFilterData also has Box2D check their present contacts again.
            b2Filter filter = f->GetFilterData();
            filter.maskBits = collidesWith_[LayerCategory(s->collider->Owner() ? s->collider->Owner()->layer : 0)];
            f->SetFilterData(filter);
        }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const {
    return (collidesWith_[LayerCategory(layer1)] & (1u << LayerCategory(layer2))) == 0;
}

void PhysicsWorld::AddTorque(Rigidbody2D& rb, float torque, bool impulse) {
    BodyEntry* b = BodyOf(rb);
    if (!b) return;
    if (impulse) b->body->ApplyAngularImpulse(torque, true);
    else b->body->ApplyTorque(torque, true);
}

// ---------------------------------------------------------------- step

void PhysicsWorld::Step(double seconds) {
    // Zero or negative time does nothing, not even a trigger check.
    if (seconds <= 0) return;
    for (auto& [order, b] : bodies_) ApplySettings(*b, false);
    world_->Step(static_cast<float>(seconds), kVelocityIterations, kPositionIterations);
    // The step has found the contacts of all new fixtures, so SettleNewShapes starts counting
    // afresh.
    newFixtures_ = 0;
    // Objects get their new poses before the triggers report, so the hooks see them where the step
    // left them.
    WriteBack();
    UpdateTriggers();
}

bool PhysicsWorld::AnyBodyAwake() const {
    // The static bodies made for lone colliders are not in bodies_, and they cannot move anyway.
    return std::any_of(bodies_.begin(), bodies_.end(), [](const auto& entry) {
        const b2Body* body = entry.second->body;
        return body->GetType() != b2_staticBody && body->IsAwake() && body->IsEnabled();
    });
}

// Moving bodies carry their objects.
void PhysicsWorld::WriteBack() {
    for (auto& [order, b] : bodies_) {
        if (b->body->GetType() == b2_staticBody || !b->body->IsAwake() || !b->rb->Owner()) continue;
        Transform& t = b->rb->transform();
        const Vector2 p = V2(b->body->GetPosition());
        const float angle = b->body->GetAngle();
        if (p == b->written.position && angle == b->written.angle) continue;
        const Vector3 old = t.Position();
        // Physics knows only x and y; the object keeps its depth.
        t.SetPosition({p.x, p.y, old.z});
        // The rotation is left alone unless the body turned, and then only z changes, so a tilt
        // about x or y stays.
        if (angle != b->written.angle) {
            const Vector3 e = t.EulerAngles();
            t.SetEulerAngles({e.x, e.y, angle / kDeg2Rad});
        }
        // What the object reads back now (parents may round it), so the next sync sees no move.
        b->written = ShapeTests::PoseOf(t);
    }
    // Shapes on a body are where it is now, for queries made before the frame ends.
    for (auto& [order, s] : shapes_)
        if (s->carrier)
            if (BodyEntry* b = BodyOf(*s->carrier)) {
                // Scale is left out, so SyncTransforms can still see that it changed and rebuild.
                s->pose.position = b->written.position;
                s->pose.angle = b->written.angle;
            }
}

void PhysicsWorld::SyncTransforms() {
    for (auto& [order, b] : bodies_) {
        if (!b->rb->Owner()) continue;
        ApplySettings(*b, false);
        const ShapePose now = ShapeTests::PoseOf(b->rb->transform());
        // Only a pose that differs from the last one exchanged was set outside physics. It then
        // overrides the body's, and the body wakes, as SetTransform alone does not do that.
        if (now.position != b->written.position || now.angle != b->written.angle) {
            b->body->SetTransform(B2(now.position), now.angle);
            b->body->SetAwake(true);
        }
        b->written = now;
    }
    for (auto& [order, s] : shapes_) {
        Collider& c = *s->collider;
        if (!c.Owner()) continue;
        const ShapePose now = ShapeTests::PoseOf(c.transform());
        // A Box2D fixture cannot be resized, so a new scale or shape needs new fixtures. Build
        // stores the current pose and trigger flag too, hence the continue.
        if (now.scale != s->pose.scale || !(c.LocalShape() == s->shape)) {
            Rebuild(*s);
            continue;
        }
        if (c.isTrigger != s->trigger) {
            s->trigger = c.isTrigger;
            for (b2Fixture* f : s->fixtures) f->SetSensor(c.isTrigger);
        }
        // Shapes on a rigidbody moved with its body in the loop above.
        if (s->ownBody && !(now == s->pose)) s->ownBody->SetTransform(B2(now.position), now.angle);
        s->pose = now;
    }
}

// ---------------------------------------------------------------- triggers

void PhysicsWorld::UpdateTriggers() {
    // Overlaps are searched for directly rather than read from Box2D's contacts, which it does not
    // make between two static bodies.
    std::vector<Pair> now;
    auto seen = [&now](const Pair& p) { return std::find(now.begin(), now.end(), p) != now.end(); };
    for (auto& entry : shapes_) {
        auto& e = entry.second;  // a plain name: the query's lambda captures it
        if (!e->trigger || e->fixtures.empty()) continue;
        for (b2Fixture* f : e->fixtures) {
            AabbQuery query([&](b2Fixture* g) {
                auto* other = reinterpret_cast<ShapeEntry*>(g->GetUserData().pointer);
                // Colliders of the same object do not trigger each other.
                if (!other || other == e.get() || other->collider->Owner() == e->collider->Owner()) return;
                // The query compares enlarged boxes; this tests the actual shapes. Index 0 is
                // enough, as circles and polygons have a single child.
                if (!b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, f->GetBody()->GetTransform(),
                                   g->GetBody()->GetTransform()))
                    return;
                // The earlier joined shape comes first, so orders 7 and 3 give the same pair as 3
                // and 7. Two triggers that find each other, or a shape of many pieces, then count
                // once.
                Pair p = e->order < other->order ? Pair{e.get(), other} : Pair{other, e.get()};
                if (!seen(p)) now.push_back(p);
            });
            world_->QueryAABB(&query, f->GetAABB(0));
        }
    }
    // Comparing the old list with the new gives the changes: ends are reported first, then
    // beginnings.
    std::vector<std::pair<Pair, bool>> events;
    for (auto& p : touching_)
        if (!seen(p)) events.push_back({p, false});
    for (auto& p : now)
        if (std::find(touching_.begin(), touching_.end(), p) == touching_.end()) events.push_back({p, true});
    // Replaced before the hooks run, because a hook may remove a collider, and Remove must then
    // clear its pairs from the current list.
    touching_ = std::move(now);
    if (!events.empty()) Dispatch(events);
}

// Both objects hear of it. The hooks may destroy or switch off anything, so the colliders are
// held and checked before each call.
void PhysicsWorld::Dispatch(const std::vector<std::pair<Pair, bool>>& events) {
    // All references are taken before the first hook is called; after that the entries in the
    // pairs may be gone.
    std::vector<std::tuple<Ref<Collider>, Ref<Collider>, bool>> held;
    for (auto& [pair, enter] : events) {
        auto a = pair.first->collider->SelfRef<Collider>();
        auto b = pair.second->collider->SelfRef<Collider>();
        held.emplace_back(a, b, enter);
    }
    auto tell = [](const Ref<Collider>& self, const Ref<Collider>& other, bool enter) {
        if (!self || !other || !self->Owner()) return;
        // The 2D hooks are used only if both colliders are 2D, which also makes the casts to
        // Collider2D below valid.
        const bool flat = self->Is2D() && other->Is2D();
        EachRunning(*self->Owner(), [&](Component& c) {
            // Checked again for each component, as the hook of the one before may have destroyed
            // the other collider.
            if (!other) return;
            Collider* o = other.get();
            if (flat && enter) c.OnTriggerEnter2D(static_cast<Collider2D*>(o));
            else if (flat) c.OnTriggerExit2D(static_cast<Collider2D*>(o));
            else if (enter) c.OnTriggerEnter(o);
            else c.OnTriggerExit(o);
        });
    };
    for (auto& [a, b, enter] : held) {
        tell(a, b, enter);
        tell(b, a, enter);
    }
}

// ---------------------------------------------------------------- queries

std::vector<Collider*> PhysicsWorld::CollidersAt(Vector2 p, float minExtent, int layerMask) const {
    std::vector<ShapeEntry*> found;
    // The box reaches half of minExtent each way, 0.2 for 0.4. The small minimum keeps it from
    // shrinking to a point when minExtent is 0.
    const float reach = std::max(minExtent * 0.5f, 1e-4f);
    b2AABB box;
    box.lowerBound = b2Vec2(p.x - reach, p.y - reach);
    box.upperBound = b2Vec2(p.x + reach, p.y + reach);
    AabbQuery query([&](b2Fixture* f) {
        auto* e = reinterpret_cast<ShapeEntry*>(f->GetUserData().pointer);
        // A polygon of several pieces is met once per fixture but listed once.
        if (!e || std::find(found.begin(), found.end(), e) != found.end()) return;
        GameObject* go = e->collider->Owner();
        if (!go || !LayerMask::Contains(layerMask, go->layer)) return;
        // The exact test at the pose the world holds, with the finger margin for small shapes.
        if (ShapeTests::Holds(e->shape, e->pose, p, minExtent)) found.push_back(e);
    });
    world_->QueryAABB(&query, box);
    // Box2D's query order depends on its tree; joining order makes the result stable.
    std::sort(found.begin(), found.end(), [](auto* a, auto* b) { return a->order < b->order; });
    std::vector<Collider*> out;
    for (auto* e : found) out.push_back(e->collider);
    return out;
}

std::vector<RaycastHit2D> PhysicsWorld::RaycastAll(Vector2 origin, Vector2 dir, float distance, int layerMask) const {
    std::vector<RaycastHit2D> hits;
    const float len = dir.Length();
    // Written as a negation so that a distance that is not a number is refused too.
    if (len < 1e-9f || !(distance > 0)) return hits;
    const Vector2 unit = dir * (1 / len);
    // Caps an infinite distance, which would otherwise give an end point that cannot be computed
    // with.
    distance = std::min(distance, 1e6f);
    auto usable = [&](ShapeEntry* e) {
        return e && e->collider->Owner() && LayerMask::Contains(layerMask, e->collider->Owner()->layer);
    };
    // One hit per collider, the nearest: a ray through two triangles of one polygon reports the
    // first it enters.
    auto keep = [&](ShapeEntry* e, RaycastHit2D h) {
        for (auto& x : hits)
            if (x.collider.get() == e->collider) {
                if (h.distance < x.distance) x = h;
                return;
            }
        hits.push_back(std::move(h));
    };
    // A ray that starts inside a shape hits it where it starts.
    for (Collider* c : CollidersAt(origin, 0, layerMask)) {
        // Box2D reports no hit for a shape that holds the ray's start, so these are added by hand,
        // with a normal facing back along the ray.
        RaycastHit2D h;
        h.collider = c->SelfRef<Collider>();
        h.point = origin;
        h.normal = unit * -1;
        keep(shapeIndex_.at(c), h);
    }
    RayQuery query([&](b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) {
        auto* e = reinterpret_cast<ShapeEntry*>(f->GetUserData().pointer);
        if (!usable(e)) return;
        RaycastHit2D h;
        h.collider = e->collider->SelfRef<Collider>();
        h.point = V2(point);
        h.normal = V2(normal);
        h.fraction = fraction;
        // The fraction runs from 0 to 1 along the segment: 0.25 of a distance of 8 is 2.
        h.distance = fraction * distance;
        keep(e, h);
    });
    world_->RayCast(&query, B2(origin), B2(origin + unit * distance));
    std::sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.distance < b.distance; });
    return hits;
}

// The engine's physics world, made on first use.
PhysicsWorld& Engine::Physics() {
    // The hooks are added together with the world, so later calls cannot add them twice and step
    // the world more than once.
    if (!physics_) {
        physics_ = std::make_shared<PhysicsWorld>(*this);
        AddPhaseHook(FramePhase::FixedStep, [this, ph = physics_.get()] { ph->Step(fixedStep_); });
        // Poses reach the world once per frame, after everything that may move them.
        AddPhaseHook(FramePhase::Render, [ph = physics_.get()] { ph->SyncTransforms(); });
        // An awake body moves in the next step (none while the time scale is 0).
        AddWakeUpQuery([this, ph = physics_.get()] {
            // Zero asks for the next frame at once, infinity asks for none on behalf of physics.
            return timeScale_ > 0 && ph->AnyBodyAwake() ? 0.0 : std::numeric_limits<double>::infinity();
        });
    }
    return *physics_;
}

}  // namespace kg
