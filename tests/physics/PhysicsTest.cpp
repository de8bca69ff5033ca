// The 2D physics world: bodies under gravity and forces, trigger overlaps with their hooks,
// point queries and ray casts with layers, the fixed step and the time scale.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/PointerHitTest.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "support/TestWorld.h"

namespace kg::test {
namespace {

// Records the trigger hooks of its object; can destroy what touches it.
class TriggerProbe : public Component {
public:
    // Entries are added in call order as hook name, space, object name, for example "enter Piece",
    // so a test can compare the whole history at once.
    std::vector<std::string> events;
    bool destroyOther = false;
    int fixedUpdates = 0;
    void OnTriggerEnter(Collider* c) override { Note("enter ", c); }
    void OnTriggerExit(Collider* c) override { Note("exit ", c); }
    void OnTriggerEnter2D(Collider2D* c) override { Note("enter2D ", c); }
    void OnTriggerExit2D(Collider2D* c) override { Note("exit2D ", c); }
    void FixedUpdate() override { ++fixedUpdates; }

private:
    // Both collider families end up here, the flat ones through their base Collider. The prefix
    // alone tells which hook ran.
    void Note(const std::string& what, Collider* c) {
        // The name is read before the owner may be destroyed on the next line, so the record never
        // depends on an object that is going away.
        events.push_back(what + c->Owner()->name());
        if (destroyOther) Engine::Current().Destroy(c->Owner());
    }
};

// The object gets its position before the caller adds any component, so colliders and bodies start
// out at the right place.
Ref<GameObject> Make(TestWorld& w, const std::string& name, Vector3 at) {
    auto go = w.engine().CreateObject(name);
    go->transform().SetPosition(at);
    return go;
}

template <class C>
Ref<C> AddBox(const Ref<GameObject>& go, Vector2 size, bool trigger = false) {
    auto c = go->AddComponent<C>();
    // The braces build whatever vector type the size of C has, so one helper serves the flat and
    // the volume box. Only x and y are given.
    c->size = {size.x, size.y};
    c->isTrigger = trigger;
    return c;
}

// A world with an empty scene loaded.
struct PhysicsWorldTest : ::testing::Test {
    TestWorld w;
    // With no objects in the scene, the colliders the tests count and query are the ones they make
    // themselves.
    void SetUp() override { w.LoadDocument(R"({"objects": []})"); }
};

// Both bounds are inclusive and y points up, so lowest is the more negative number. Equal bounds,
// as in the case with scale 0, demand that exact height.
struct FallCase {
    float gravityScale;
    float lowest, highest;  // where the body is after one second
};

// googletest finds this overload through the namespace of FallCase, so it must stay beside the
// struct; without it a failure would print the raw bytes of the parameter.
void PrintTo(const FallCase& c, std::ostream* os) {
    *os << "gravity scale " << c.gravityScale << ": y from " << c.lowest << " to " << c.highest;
}

// Joining the fixture with the parameter interface lets TEST_P use both the world w and
// GetParam().
class FallTest : public PhysicsWorldTest, public ::testing::WithParamInterface<FallCase> {};

TEST_P(FallTest, ADynamicBodyFallsByGravityTimesItsScale) {
    auto go = Make(w, "Ball", {0, 0, 0});
    go->AddComponent<CircleCollider2D>();
    auto rb = go->AddComponent<Rigidbody2D>();
    rb->gravityScale = GetParam().gravityScale;
    w.Advance(1.0);
    const float y = go->transform().Position().y;
    // Fifty steps of 0.02 s, each moving by the velocity reached at its end, add up to 9.81 *
    // 0.0004 * 1275, about 5.00, against 4.905 for the exact formula. The range holds both.
    EXPECT_GE(y, GetParam().lowest);
    EXPECT_LE(y, GetParam().highest);
}

// Free fall: half of 9.81 t^2, a little more with the step's integration.
INSTANTIATE_TEST_SUITE_P(Scales, FallTest,
                         ::testing::Values(FallCase{1, -5.2f, -4.8f}, FallCase{2, -10.3f, -9.7f}, FallCase{0, 0, 0}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(PhysicsWorldTest, TimeScaleZeroStopsTheStepsAndTheBodies) {
    auto go = Make(w, "Ball", {0, 0, 0});
    go->AddComponent<CircleCollider2D>();
    go->AddComponent<Rigidbody2D>();
    auto probe = go->AddComponent<TriggerProbe>();
    // This frame runs at normal speed; the height and step count taken below are the baseline for
    // the frozen part.
    w.Frame();
    // The scale is set through a static call, not on the world object, and stays until the call
    // below puts it back to 1.
    Time::SetTimeScale(0);
    const float y = go->transform().Position().y;
    const int steps = probe->fixedUpdates;
    for (int i = 0; i < 50; ++i) w.Frame();  // half a second of real time
    // Exact equality is meant: a body that is not stepped at all keeps its position to the last
    // bit.
    EXPECT_EQ(go->transform().Position().y, y);
    EXPECT_EQ(probe->fixedUpdates, steps);
    Time::SetTimeScale(1);
    w.Advance(0.1);
    EXPECT_LT(go->transform().Position().y, y);
    // The frozen half second must not be made up later. Had that time been saved, 25 more steps
    // would show here.
    EXPECT_EQ(probe->fixedUpdates, steps + 5);  // 0.02 s each
}

TEST_F(PhysicsWorldTest, ABodyComesToRestOnAColliderWithoutABody) {
    auto ground = Make(w, "Ground", {0, -3, 0});
    // There is no Rigidbody2D on the ground, so it has to act as something fixed that can still
    // stop a moving body.
    AddBox<BoxCollider2D>(ground, {10, 1});
    auto ball = Make(w, "Ball", {0, 0, 0});
    ball->AddComponent<CircleCollider2D>()->radius = 0.5f;
    ball->AddComponent<Rigidbody2D>();
    // Falling the two units to contact takes about 0.64 s; the rest of the time lets the ball
    // settle.
    w.Advance(3);
    // Ground top at -2.5, ball radius 0.5: centre near -2.
    EXPECT_NEAR(ball->transform().Position().y, -2.0f, 0.05f);
}

TEST_F(PhysicsWorldTest, MassAndImpulseGiveTheVelocityAndAForceAcceleratesOverTime) {
    auto go = Make(w, "Box", {0, 0, 0});
    AddBox<BoxCollider2D>(go, {2, 2});  // area 4: the mass still comes from the body
    auto rb = go->AddComponent<Rigidbody2D>();
    rb->gravityScale = 0;
    rb->mass = 2;
    w.Frame();
    rb->AddForce({1, 0}, ForceMode2D::Impulse);
    // Impulse 1 over mass 2 gives 0.5 at once, with no step in between. A mass taken from the area
    // of 4 would give 0.25.
    EXPECT_NEAR(rb->GetVelocity().x, 0.5f, 1e-4f);
    // Clearing the impulse's speed leaves the force as the only source of the velocity measured
    // below.
    rb->SetVelocity({0, 0});
    rb->AddForce({4, 0});  // one step of 0.02 s at 2 units/s^2
    w.Advance(0.02);
    EXPECT_NEAR(rb->GetVelocity().x, 0.04f, 1e-3f);
}

TEST_F(PhysicsWorldTest, AVelocitySetBeforeTheBodyJoinsIsKept) {
    auto go = Make(w, "Kin", {0, 0, 0});
    // While the object is inactive its body is not yet part of the simulation, so the velocity set
    // below has to be kept until activation.
    go->SetActive(false);
    auto rb = go->AddComponent<Rigidbody2D>();
    // A kinematic body moves by its velocity and ignores gravity, which is why y is expected to
    // stay at 0 although the gravity scale is untouched.
    rb->bodyType = RigidbodyType2D::Kinematic;
    rb->SetVelocity({1, 0});
    go->SetActive(true);
    w.Advance(1.0);
    // One unit per second for one second. The tolerance of 0.03 allows for one step of 0.02 more
    // or less.
    EXPECT_NEAR(go->transform().Position().x, 1.0f, 0.03f);
    EXPECT_NEAR(go->transform().Position().y, 0.0f, 1e-5f);
}

TEST_F(PhysicsWorldTest, RemovingTheBodyLeavesTheShapeInPlaceForQueries) {
    auto go = Make(w, "Fruit", {0, 0, 0});
    go->AddComponent<CircleCollider2D>();
    auto rb = go->AddComponent<Rigidbody2D>();
    w.Advance(0.2);
    w.engine().Destroy(rb.get());
    // The frame lets the removal take effect before the resting height is read.
    w.Frame();
    const float y = go->transform().Position().y;
    w.Advance(0.5);
    EXPECT_EQ(go->transform().Position().y, y);
    // The query uses the height the object had fallen to, so a shape left behind at the starting
    // point is not what is being asked for.
    EXPECT_TRUE(Physics2D::OverlapPoint({0, y}));
}

// ---------------------------------------------------------------- triggers

TEST_F(PhysicsWorldTest, ATriggerVolumeReportsEnterAndLeaveToBothObjectsOnce) {
    auto box = Make(w, "Box", {0, 0, 0});
    // Only this box is a trigger, yet both objects must get their hooks. Neither has a body, so
    // moving the transform alone has to be enough.
    AddBox<BoxCollider>(box, {2, 2}, true);
    auto boxProbe = box->AddComponent<TriggerProbe>();
    auto piece = Make(w, "Piece", {5, 0, 0});
    AddBox<BoxCollider>(piece, {1, 1});
    auto pieceProbe = piece->AddComponent<TriggerProbe>();
    w.Advance(0.1);
    EXPECT_TRUE(boxProbe->events.empty());
    // The box covers x from -1 to 1 and the piece now covers 0 to 1, so they overlap. At x = 5 it
    // covered 4.5 to 5.5.
    piece->transform().SetPosition({0.5f, 0, 0});
    w.Advance(0.1);
    piece->transform().SetPosition({0.8f, 0.3f, 0});  // still inside: nothing new
    w.Advance(0.1);
    piece->transform().SetPosition({5, 0, 0});
    w.Advance(0.1);
    // Comparing the full list also proves that the move inside the box added no second enter.
    EXPECT_EQ(boxProbe->events, (std::vector<std::string>{"enter Piece", "exit Piece"}));
    EXPECT_EQ(pieceProbe->events, (std::vector<std::string>{"enter Box", "exit Box"}));
}

TEST_F(PhysicsWorldTest, TwoFlatCollidersReportToTheFlatHooksAndAMixedPairToTheVolumeHooks) {
    auto zone = Make(w, "Zone", {0, 0, 0});
    AddBox<BoxCollider2D>(zone, {2, 2}, true);
    auto probe = zone->AddComponent<TriggerProbe>();
    auto flat = Make(w, "Flat", {0, 0, 0});
    flat->AddComponent<CircleCollider2D>();
    auto volume = Make(w, "Volume", {0.5f, 0, 0});
    AddBox<BoxCollider>(volume, {0.5f, 0.5f});
    w.Advance(0.1);
    // The order of the two reports is not part of the contract, so they are sorted. A space sorts
    // before '2', which puts "enter Volume" first.
    std::sort(probe->events.begin(), probe->events.end());
    EXPECT_EQ(probe->events, (std::vector<std::string>{"enter Volume", "enter2D Flat"}));
}

// What the pointer or game code moves during a frame reaches the triggers at the end of that
// frame, so code that runs later in the frame (routines waiting on a release) still sees the
// overlap as it was drawn.
TEST_F(PhysicsWorldTest, AMoveReachesTheTriggersOnlyAfterTheFrameItWasMadeIn) {
    auto box = Make(w, "Box", {0, 0, 0});
    AddBox<BoxCollider>(box, {2, 2}, true);
    auto probe = box->AddComponent<TriggerProbe>();
    auto piece = Make(w, "Piece", {0, 0, 0});
    AddBox<BoxCollider>(piece, {1, 1});
    w.Advance(0.1);
    // This must be an ASSERT: the back() call at the end needs at least one entry in the list.
    ASSERT_EQ(probe->events.size(), 1u);
    piece->transform().SetPosition({5, 0, 0});
    w.engine().Frame(0.02);  // a step runs in this frame: it still sees the piece inside
    EXPECT_EQ(probe->events.size(), 1u);
    // By this frame's step the move has been taken over, so the exit comes exactly one frame after
    // the change.
    w.engine().Frame(0.02);
    EXPECT_EQ(probe->events.back(), "exit Piece");
}

TEST_F(PhysicsWorldTest, AHookThatDestroysTheOtherObjectEndsTheOverlapQuietly) {
    auto box = Make(w, "Box", {0, 0, 0});
    AddBox<BoxCollider>(box, {2, 2}, true);
    auto probe = box->AddComponent<TriggerProbe>();
    probe->destroyOther = true;
    // All three pieces sit on the centre of the box, so objects vanish while other overlaps with
    // the same trigger are still to be reported. The pieces overlap each other too, but none of
    // them is a trigger.
    for (int i = 0; i < 3; ++i) AddBox<BoxCollider>(Make(w, "P" + std::to_string(i), {0, 0, 0}), {1, 1});
    w.Advance(0.2);
    // Three enters and nothing else: a destroyed partner must not produce an exit.
    EXPECT_EQ(probe->events.size(), 3u);
    EXPECT_FALSE(w.Find("P0"));
    // The one collider left is the box, so the destroyed pieces are gone from the physics world as
    // well as from the scene.
    EXPECT_EQ(PhysicsWorld::Find(w.engine())->ColliderCount(), 1u);
}

TEST_F(PhysicsWorldTest, AFallingBodyEntersATriggerBelowIt) {
    auto basket = Make(w, "Basket", {0, -3, 0});
    AddBox<BoxCollider>(basket, {3, 1}, true);
    auto probe = basket->AddComponent<TriggerProbe>();
    auto fruit = Make(w, "Fruit", {0, 0, 0});
    fruit->AddComponent<CircleCollider2D>()->radius = 0.3f;
    fruit->AddComponent<Rigidbody2D>();
    w.Advance(1.5);
    ASSERT_FALSE(probe->events.empty());
    // Only the first entry is checked. The fruit touches the basket at y = -2.2 after about 0.67 s
    // and has dropped out below it before 1.5 s, so an exit may follow.
    EXPECT_EQ(probe->events.front(), "enter Fruit");
}

// ---------------------------------------------------------------- queries

TEST_F(PhysicsWorldTest, PointQueriesSkipIgnoreRaycastUnlessAskedAndFollowConcaveOutlines) {
    auto plain = Make(w, "Plain", {0, 0, 0});
    AddBox<BoxCollider2D>(plain, {1, 1});
    auto hidden = Make(w, "Hidden", {0, 0, 0});
    hidden->layer = LayerMask::NameToLayer("Ignore Raycast");
    AddBox<BoxCollider2D>(hidden, {1, 1});
    // An L: the notch at the upper right is outside.
    auto ell = Make(w, "Ell", {5, 0, 0});
    // The points are relative to the object at x = 5, so the notch lies at x 6 to 7 and y 1 to 2
    // in the world.
    ell->AddComponent<PolygonCollider2D>()->points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    w.Frame();
    // Two boxes share this point; the default mask leaves out the one on "Ignore Raycast".
    EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}).size(), 1u);
    EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}, LayerMask::kAllLayers).size(), 2u);
    EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}, LayerMask::GetMask({"Ignore Raycast"})).size(), 1u);
    EXPECT_TRUE(Physics2D::OverlapPoint({5.5f, 1.5f}));
    // This point is inside the bounding box of the L but in its notch, so a test against bounds
    // alone would wrongly hit.
    EXPECT_FALSE(Physics2D::OverlapPoint({6.5f, 1.5f}));
    EXPECT_FALSE(Physics2D::OverlapPoint({0, 3}));
}

TEST_F(PhysicsWorldTest, ARayHitsTheNearestColliderAndRaycastAllListsThemInOrder) {
    // Far is made before Near on purpose of the check: results in creation order would fail the
    // expectations below.
    AddBox<BoxCollider2D>(Make(w, "Far", {6, 0, 0}), {1, 1});
    AddBox<BoxCollider2D>(Make(w, "Near", {3, 0, 0}), {1, 1});
    auto hidden = Make(w, "Hidden", {1.5f, 0, 0});
    hidden->layer = LayerMask::kIgnoreRaycast;
    AddBox<BoxCollider2D>(hidden, {0.5f, 0.5f});
    // An L whose notch the ray passes through (the outline is cut into convex pieces).
    auto ell = Make(w, "Ell", {8, -1.5f, 0});
    ell->AddComponent<PolygonCollider2D>()->points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
    w.Frame();
    auto hit = Physics2D::Raycast({0, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->Owner()->name(), "Near");
    // Near is centred at x = 3 and 1 wide, so its left face is at 2.5. The normal there points
    // back against the ray.
    EXPECT_NEAR(hit.distance, 2.5f, 0.02f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
    auto all = Physics2D::RaycastAll({0, 0}, {1, 0});
    // Near, Far and Ell, with Hidden skipped by its layer. The L counts once, although it is made
    // of several pieces.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1].collider->Owner()->name(), "Far");
    EXPECT_EQ(all[2].collider->Owner()->name(), "Ell");
    EXPECT_NEAR(all[2].distance, 8.0f, 0.02f);
    // The limit of 2 ends the ray before the face at 2.5.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 2.0f));
    // The notch of the L (x 9..10, y -0.5..1.5) is empty; below it lies the lower arm.
    EXPECT_FALSE(Physics2D::Raycast({9.2f, 1.0f}, {1, 0}, 5));
    EXPECT_NEAR(Physics2D::Raycast({9.5f, 1.0f}, {0, -1}).distance, 1.5f, 0.02f);
    // With every layer included, the face of Hidden at x = 1.25 comes before Near.
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 10, LayerMask::kAllLayers).collider->Owner()->name(), "Hidden");
    auto inside = Physics2D::Raycast({3, 0}, {1, 0});
    EXPECT_EQ(inside.collider->Owner()->name(), "Near");
    // A ray that starts inside a collider reports that collider at distance 0 instead of passing
    // through to the next.
    EXPECT_EQ(inside.distance, 0);
}

TEST_F(PhysicsWorldTest, ACameraRayHitsTheColliderUnderTheScreenPointNearestTheCamera) {
    AddBox<BoxCollider>(Make(w, "Back", {2, 1, 1}), {2, 2});
    AddBox<BoxCollider>(Make(w, "Front", {2, 1, -1}), {1, 1});
    w.Frame();
    RaycastHit hit;
    ASSERT_TRUE(kg::Physics::Raycast({{2, 1, -10}, {0, 0, 1}}, hit));
    EXPECT_EQ(hit.collider->Owner()->name(), "Front");
    // From z = -10 to the object's own z of -1 is 9, so the box counts as flat with no depth
    // towards the camera.
    EXPECT_NEAR(hit.distance, 9, 1e-4f);
    // Front covers x from 1.5 to 2.5 and Back from 1 to 3, so at 2.8 only Back is under the ray.
    ASSERT_TRUE(kg::Physics::Raycast({{2.8f, 1, -10}, {0, 0, 1}}, hit));
    EXPECT_EQ(hit.collider->Owner()->name(), "Back");
    EXPECT_FALSE(kg::Physics::Raycast({{2, 1, -10}, {0, 0, -1}}, hit));
    EXPECT_FALSE(kg::Physics::Raycast({{2, 1, -10}, {0, 0, 1}}, hit, 5));
}

TEST_F(PhysicsWorldTest, ShapesFollowTheirObjectsScaleAndSwitchingOff) {
    auto go = Make(w, "Grow", {0, 0, 0});
    // A zero scale in x and y leaves the box without any area, so even its centre must not be hit.
    go->transform().SetLocalScale({0, 0, 1});
    AddBox<BoxCollider2D>(go, {2, 2});
    w.Frame();
    EXPECT_FALSE(Physics2D::OverlapPoint({0, 0}));
    go->transform().SetLocalScale({1, 1, 1});
    w.Frame();
    EXPECT_TRUE(Physics2D::OverlapPoint({0.9f, 0}));
    go->SetActive(false);
    // No frame runs between switching the object and asking, here or below, so queries must see
    // the change at once.
    EXPECT_FALSE(Physics2D::OverlapPoint({0, 0}));
    go->SetActive(true);
    EXPECT_TRUE(Physics2D::OverlapPoint({0, 0}));
}

TEST_F(PhysicsWorldTest, ThePointerFindsABodyWhereItHasFallenToAndTheTopmostWins) {
    auto ball = Make(w, "Ball", {0, 0, 0});
    ball->AddComponent<CircleCollider2D>()->radius = 0.5f;
    ball->AddComponent<Rigidbody2D>();
    auto under = Make(w, "Under", {0, -3, 1});  // farther from the camera: drawn below the ball
    AddBox<BoxCollider2D>(under, {4, 4}, true);
    w.Advance(0.5);
    const Vector3 at = ball->transform().Position();
    // Under reaches up to y = -1, so this makes sure the ball's centre lies over it and the next
    // check really chooses between two objects.
    ASSERT_LT(at.y, -1.0f);
    EXPECT_EQ(PointerHitTest::AtWorld({at.x, at.y}).object, ball);
    // The ball has left its starting point and Under ends at y = -1, so nothing is here and an
    // empty reference comes back.
    EXPECT_EQ(PointerHitTest::AtWorld({0, 0}).object, Ref<GameObject>());
    // Clear of the ball, the pointer finds Under, which shows that triggers can be picked too.
    EXPECT_EQ(PointerHitTest::AtWorld({1.5f, -3}).object, under);
}

}  // namespace
}  // namespace kg::test
