/*
 * Runs tweens on a simulated clock and compares object transforms and completion calls with values
 * worked out by hand. A test loads a small JSON scene, starts tweens through the static Tween
 * calls, then steps the world by frames, by a relative time or up to an absolute time. Completions
 * arrive by name on a TweenProbe component, which stores the game time of each call, so the length
 * of that list is the number of completions. Values in mid-flight are compared with a tolerance,
 * while end values are mostly compared exactly, because a finished pass must land on its target.
 */
#include <gtest/gtest.h>

#include "TweenProbe.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenEngine.h"
#include "support/TestWorld.h"

namespace kg::test {
namespace {

// Both root objects carry a probe, so a test can tell which of them a completion reached. Kid has
// none, so completions cannot be counted on it.
const char* kTwoObjects = R"({"objects": [
  {"name": "A", "components": [{"type": "TweenProbe"}]},
  {"name": "B", "components": [{"type": "TweenProbe"}], "children": [{"name": "Kid"}]}
]})";

// Two objects with completion probes, on a clock of 0.01 s frames starting at 0.
class TweenEngineTest : public ::testing::Test {
protected:
    // The probe type is registered before the scene loads because the JSON names it as a component
    // type. SpeedGivesTheDurationFromTheDistance also calls this directly to start again with a
    // new world, so everything a test relies on has to be reset here.
    void SetUp() override {
        RegisterTweenProbe();
        w = std::make_unique<TestWorld>();
        w->LoadDocument(kTwoObjects);
        a = w->Find("A");
        b = w->Find("B");
    }
    // Dereferences the component without a check, so it is only for objects that carry a probe: A
    // and B, not Kid.
    TweenProbe& ProbeOf(const Ref<GameObject>& go) { return *go->GetComponent<TweenProbe>(); }
    Vector3 Pos(const Ref<GameObject>& go) { return go->transform().Position(); }

    // Declared before a and b, so those references are released before the world is destroyed.
    std::unique_ptr<TestWorld> w;
    Ref<GameObject> a, b;
};

// For values in the middle of a tween, where float interpolation leaves small errors. Failures are
// not fatal, so one call can report several axes.
void ExpectNear(Vector3 actual, Vector3 expected, float tol = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

TEST_F(TweenEngineTest, MoveArrivesAfterItsTimeAndCallsItsCompletionByNameOnAnotherObject) {
    Tween::MoveTo(*a, TweenArgs().Position({3, 4, 0}).Time(1).Ease(EaseType::linear).OnComplete("Done", b));
    w->Advance(0.5);
    ExpectNear(Pos(a), {1.5f, 2, 0});
    // The clock is now at 0.99 s, one frame short of the end, so a completion that came early
    // would be counted here.
    w->Advance(0.49);
    EXPECT_EQ(ProbeOf(b).Count(), 0);
    w->Frame();
    EXPECT_EQ(Pos(a), Vector3(3, 4, 0));  // the last frame shows the exact end
    // Fatal on failure, since the next line reads doneAt[0] and the list must not be empty.
    ASSERT_EQ(ProbeOf(b).Count(), 1);
    EXPECT_NEAR(ProbeOf(b).doneAt[0], 1.0, 1e-9);
    EXPECT_EQ(ProbeOf(a).Count(), 0);
    // Another full second shows that a finished one-shot neither fires again nor stays in the
    // object's count.
    w->Advance(1);
    EXPECT_EQ(ProbeOf(b).Count(), 1);
    EXPECT_EQ(Tween::Count(*a), 0);
}

TEST_F(TweenEngineTest, CompletionWithoutTargetGoesToTheTweenedObjectWithItsArgument) {
    Tween::MoveTo(*a, TweenArgs().X(1).Time(0.2f).OnComplete("DoneWith").OnCompleteParams(std::string("hi")));
    w->Advance(0.2);
    EXPECT_EQ(ProbeOf(a).args, std::vector<std::string>{"hi"});
    EXPECT_EQ(ProbeOf(b).Count(), 0);
}

TEST_F(TweenEngineTest, SingleAxisTargetsKeepTheOtherAxes) {
    // The start values differ from zero, so an axis that was reset instead of kept would show.
    a->transform().SetPosition({1, 2, 3});
    Tween::MoveTo(*a, TweenArgs().Y(-1).Time(0.1f));
    Tween::ScaleTo(*b, TweenArgs().X(0.5f).Time(0.1f));
    w->Advance(0.1);
    EXPECT_EQ(Pos(a), Vector3(1, -1, 3));
    EXPECT_EQ(b->transform().LocalScale(), Vector3(0.5f, 1, 1));
}

TEST_F(TweenEngineTest, PingPongPlaysForwardAndBackAndCompletesEveryPass) {
    Tween::ScaleTo(*a, TweenArgs().X(2).Time(0.5f).Loop(LoopType::pingPong).Ease(EaseType::linear).OnComplete("Done"));
    struct Row {
        double at;
        float x;
        int passes;
    };
    // Times are absolute and must ascend, as the clock only moves forward. A pass takes 0.5 s, so
    // odd passes end at 2 and even ones at 1. At 1.1 s the third pass is 0.1 / 0.5 = 0.2 of the
    // way, giving 1.2.
    for (Row r : {Row{0.25, 1.5f, 0}, Row{0.5, 2, 1}, Row{0.75, 1.5f, 1}, Row{1.0, 1, 2}, Row{1.1, 1.2f, 2},
                  Row{1.5, 2, 3}, Row{2.0, 1, 4}, Row{3.0, 1, 6}}) {
        w->AdvanceUntil(r.at);
        EXPECT_NEAR(a->transform().LocalScale().x, r.x, 1e-4f) << "at " << r.at;
        EXPECT_EQ(ProbeOf(a).Count(), r.passes) << "at " << r.at;
    }
    EXPECT_EQ(Tween::Count(*a), 1);  // ping-pong never ends by itself
}

TEST_F(TweenEngineTest, LoopRestartsFromTheStartEachPass) {
    Tween::RotateTo(*a, TweenArgs().Z(-90).Time(1).Loop(LoopType::loop).Ease(EaseType::linear).OnComplete("Done"));
    struct Row {
        double at;
        float z;
        int passes;
    };
    // At 1.0 s the frame still shows the end of the pass, -90, and not the restarted 0. One frame
    // later the new pass is 0.01 of the way: -0.9.
    for (Row r : {Row{0.5, -45, 0}, Row{1.0, -90, 1}, Row{1.01, -0.9f, 1}, Row{2.5, -45, 2}, Row{3.0, -90, 3}}) {
        w->AdvanceUntil(r.at);
        EXPECT_NEAR(a->transform().EulerAngles().z, r.z, 1e-3f) << "at " << r.at;
        EXPECT_EQ(ProbeOf(a).Count(), r.passes) << "at " << r.at;
    }
}

TEST(TweenPasses, PassesShorterThanAFrameEachCompleteAndKeepTheirTiming) {
    RegisterTweenProbe();
    TestWorld w(0.1);
    w.LoadDocument(R"({"objects": [{"name": "A", "components": [{"type": "TweenProbe"}]}]})");
    auto a = w.Find("A");
    Tween::MoveTo(*a, TweenArgs().X(1).Time(0.03f).Loop(LoopType::loop).Ease(EaseType::linear).OnComplete("Done"));
    w.Frame();  // 0.1 s: three passes end in this frame
    EXPECT_EQ(a->GetComponent<TweenProbe>()->Count(), 3);
    w.Frame();  // 0.2 s: 0.01 carried + 0.1 = 3 more passes and 0.02 into the next
    EXPECT_EQ(a->GetComponent<TweenProbe>()->Count(), 6);
    EXPECT_NEAR(a->transform().Position().x, 1, 1e-5f);  // a pass ended in this frame: its end shows
    w.Frame();
    EXPECT_EQ(a->GetComponent<TweenProbe>()->Count(), 10);  // 0.02 + 0.1 = 4 passes
}

TEST_F(TweenEngineTest, ATweenWithNothingToDoCompletesOncePerFrameWithoutHanging) {
    // Scaling to the scale it already has at a speed: the pass lasts 0 s.
    Tween::ScaleTo(*a, TweenArgs().X(1).Speed(0.1f).Loop(LoopType::pingPong).OnComplete("Done"));
    // Five frames of 0.01 s give five completions. A pass of 0 s would otherwise fit into a frame
    // without limit, so one pass per frame is the rule that keeps the loop finite.
    w->Advance(0.05);
    EXPECT_EQ(ProbeOf(a).Count(), 5);
    EXPECT_EQ(a->transform().LocalScale(), Vector3::One());
}

// One row of the speed table: start is applied to the property that kind selects, and seconds is
// the expected duration, distance divided by speed.
struct SpeedCase {
    const char* what;
    int kind;  // 0 move, 1 rotate, 2 scale
    Vector3 start;
    TweenArgs args;
    double seconds;
};

TEST_F(TweenEngineTest, SpeedGivesTheDurationFromTheDistance) {
    // The distance is the length of the whole change: (3, 4, 0) is 5 units, so 5 / 2 = 2.5 s.
    // Angles count in full without wrapping, 1080 / 45 = 24 s, and scale counts the same way, 0.02
    // / 0.1 = 0.2 s. In the last row 1 / 4 = 0.25 s must win over the given 9 s.
    const SpeedCase cases[] = {
        {"move 5 units at 2/s", 0, {0, 0, 0}, TweenArgs().Position({3, 4, 0}).Speed(2), 2.5},
        {"rotate -1080 deg at 45/s", 1, {0, 0, 0}, TweenArgs().Z(-1080).Speed(45), 24},
        {"rotate +5 to -5 at 45/s", 1, {0, 0, 5}, TweenArgs().Z(-5).Speed(45), 10.0 / 45},
        {"scale 1 to 0.98 at 0.1/s", 2, {1, 1, 1}, TweenArgs().X(0.98f).Speed(0.1f), 0.2},
        {"speed wins over time", 0, {0, 0, 0}, TweenArgs().X(1).Speed(4).Time(9), 0.25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a new world, otherwise the probe would still hold the completions of the
        // case before and the objects their old transforms.
        SetUp();
        auto& tr = a->transform();
        // The table is const and the setters change the object they are called on, so each case
        // works on a copy.
        TweenArgs args = c.args;
        args.Ease(EaseType::linear).OnComplete("Done");
        TweenHandle h;
        // The comma operator keeps both steps under the if: the start value has to be in place
        // before the tween is made.
        if (c.kind == 0) tr.SetPosition(c.start), h = Tween::MoveTo(*a, args);
        if (c.kind == 1) tr.SetEulerAngles(c.start), h = Tween::RotateTo(*a, args);
        if (c.kind == 2) tr.SetLocalScale(c.start), h = Tween::ScaleTo(*a, args);
        double t0 = w->Now();
        // The duration depends on the distance from the start value, which a tween takes when it
        // begins, so one frame runs before it is read.
        w->Frame();
        EXPECT_NEAR(h.Duration(), c.seconds, 1e-4);
        // Brackets the end: nothing one frame before it, one completion half a frame after it. The
        // half frame leaves room for rounding and for ends that fall between frames, such as 10 /
        // 45 = 0.222 s.
        w->AdvanceUntil(t0 + c.seconds - 0.01);
        EXPECT_EQ(ProbeOf(a).Count(), 0);
        w->AdvanceUntil(t0 + c.seconds + 0.005);
        EXPECT_EQ(ProbeOf(a).Count(), 1);
    }
}

TEST_F(TweenEngineTest, RotationTargetsAreAbsoluteAnglesWithoutWrapping) {
    // -1080 degrees is three whole turns, the same orientation as 0, so taking the shortest way
    // would not move at all. Halfway, after 12 s, the angle must read -540.
    Tween::RotateTo(*a, TweenArgs().Z(-1080).Speed(45).Ease(EaseType::linear));
    w->AdvanceUntil(12);
    EXPECT_NEAR(a->transform().EulerAngles().z, -540, 1e-2f);
    w->AdvanceUntil(24);
    EXPECT_FLOAT_EQ(a->transform().EulerAngles().z, -1080);
}

TEST_F(TweenEngineTest, DelayWaitsAndTakesTheStartWhereTheObjectIsThen) {
    Tween::MoveTo(*a, TweenArgs().X(4).Time(1).Delay(0.5f).Ease(EaseType::linear).OnComplete("Done"));
    w->AdvanceUntil(0.3);
    EXPECT_EQ(Pos(a), Vector3(0, 0, 0));
    // Moves the object during the delay. The tween must then run from 2 to 4 and pass 3 at 1.0 s;
    // a start taken at creation would give 2 there.
    a->transform().SetPosition({2, 0, 0});
    w->AdvanceUntil(0.5);
    EXPECT_EQ(Pos(a), Vector3(2, 0, 0));
    w->AdvanceUntil(1.0);
    ExpectNear(Pos(a), {3, 0, 0});
    w->AdvanceUntil(1.49);
    EXPECT_EQ(ProbeOf(a).Count(), 0);
    w->AdvanceUntil(1.5);
    EXPECT_EQ(ProbeOf(a).Count(), 1);
    EXPECT_EQ(Pos(a), Vector3(4, 0, 0));
}

TEST_F(TweenEngineTest, PauseHoldsEveryTweenOfTheObjectAndResumeGoesOnWhereItStopped) {
    Tween::MoveTo(*a, TweenArgs().X(1).Time(1).Ease(EaseType::linear).OnComplete("Done"));
    Tween::ScaleTo(*a, TweenArgs().X(2).Time(1).Ease(EaseType::linear));
    Tween::MoveTo(*b, TweenArgs().X(1).Time(1).Ease(EaseType::linear));
    w->AdvanceUntil(0.3);
    Tween::Pause(*a);
    // The pause lasts 1 s, which shifts the end from 1.0 to 2.0 s. B is not paused and arrives in
    // the meantime.
    w->AdvanceUntil(1.3);
    EXPECT_NEAR(Pos(a).x, 0.3f, 1e-4f);
    EXPECT_NEAR(a->transform().LocalScale().x, 1.3f, 1e-4f);
    EXPECT_EQ(Pos(b).x, 1);  // other objects go on
    Tween::Resume(*a);
    w->AdvanceUntil(1.99);
    EXPECT_EQ(ProbeOf(a).Count(), 0);
    w->AdvanceUntil(2.0);
    EXPECT_EQ(ProbeOf(a).Count(), 1);
    EXPECT_EQ(Pos(a).x, 1);
}

TEST_F(TweenEngineTest, PauseWithChildrenReachesTweensBelowTheObject) {
    auto kid = w->FindAny("B/Kid");
    Tween::MoveTo(*kid, TweenArgs().X(1).Time(1).Ease(EaseType::linear));
    Tween::Pause(*b);  // own tweens only
    w->AdvanceUntil(0.2);
    // At 0.2 s the child has covered 0.2, more than 0.1, so pausing the parent alone did not hold
    // it. The call with true then freezes it at that value.
    EXPECT_GT(kid->transform().LocalPosition().x, 0.1f);
    Tween::Pause(*b, true);
    w->AdvanceUntil(0.5);
    EXPECT_NEAR(kid->transform().LocalPosition().x, 0.2f, 1e-4f);
}

TEST_F(TweenEngineTest, ObjectDestroyedWhileATweenStillPointsAtIt) {
    // The completion goes to B, which stays alive, so a call wrongly made after A is destroyed
    // would be recorded.
    Tween::MoveTo(*a, TweenArgs().X(5).Time(1).OnComplete("Done", b));
    auto h = Tween::ScaleTo(*a, TweenArgs().X(3).Time(1).Loop(LoopType::pingPong));
    w->AdvanceUntil(0.3);
    Vector3 before = a->transform().LocalPosition();
    Destroy(a);
    w->AdvanceUntil(2);
    EXPECT_FALSE(a);
    EXPECT_EQ(a->transform().LocalPosition(), before);  // its fields stay readable and untouched
    EXPECT_EQ(ProbeOf(b).Count(), 0);                   // no completion for a tween that died with its object
    EXPECT_FALSE(h.IsActive());
    h.Pause();  // handles of ended tweens are harmless
    EXPECT_EQ(w->engine().Tweens().Count(), 0u);
}

TEST_F(TweenEngineTest, TweensEndWithTheirScene) {
    Tween::MoveTo(*a, TweenArgs().X(5).Time(1).Loop(LoopType::loop).OnComplete("Done", b));
    // Loading a second document replaces the scene while the loop is still running. The new object
    // has the old one's name, so a tween that found its object by name would move it.
    w->LoadDocument(R"({"objects": [{"name": "A", "components": [{"type": "TweenProbe"}]}]})");
    auto fresh = w->Find("A");
    w->Advance(2);
    EXPECT_EQ(w->engine().Tweens().Count(), 0u);
    EXPECT_EQ(fresh->transform().Position(), Vector3(0, 0, 0));  // a new object of the same name is not moved
}

TEST_F(TweenEngineTest, CompletionTargetDestroyedBeforeTheEndIsToldOnce) {
    Tween::MoveTo(*a, TweenArgs().X(1).Time(0.2f).Loop(LoopType::pingPong).OnComplete("Done", b));
    // B goes before the first pass ends. Passes of 0.2 s keep ending until 1 s, yet the message
    // must be logged once and not per pass.
    Destroy(b);
    w->AdvanceUntil(1);
    EXPECT_EQ(w->CountLogged("Tween: the target of completion \"Done\" on A is gone"), 1);
    EXPECT_EQ(Tween::Count(*a), 1);  // the tween itself goes on
}

TEST_F(TweenEngineTest, TimeScaleZeroStopsTweensAndTheirCompletions) {
    Tween::MoveTo(*a, TweenArgs().X(1).Time(1).Ease(EaseType::linear).OnComplete("Done"));
    // The target equals the present scale and the time is 0, so this tween matters only for its
    // completion, due at 0.8 s. That tests whether a delay stops with the clock too.
    Tween::ScaleTo(*a, TweenArgs().X(1).Time(0).Delay(0.8f).OnComplete("Done"));
    w->AdvanceUntil(0.5);
    Time::SetTimeScale(0);
    // 200 frames would be 2 s at normal scale, enough to end both tweens if either ignored the
    // time scale.
    for (int i = 0; i < 200; ++i) w->Frame();
    EXPECT_NEAR(Pos(a).x, 0.5f, 1e-4f);
    EXPECT_EQ(ProbeOf(a).Count(), 0);
    Time::SetTimeScale(1);
    w->Advance(0.5);
    EXPECT_EQ(Pos(a).x, 1);
    EXPECT_EQ(ProbeOf(a).Count(), 2);
}

TEST_F(TweenEngineTest, TweensOfAnInactiveObjectWait) {
    Tween::MoveTo(*a, TweenArgs().X(1).Time(1).Ease(EaseType::linear));
    w->AdvanceUntil(0.4);
    a->SetActive(false);
    // The 4.6 s spent inactive must not count: the tween goes on from 0.4 and reaches 0.7 after
    // another 0.3 s.
    w->AdvanceUntil(5);
    a->SetActive(true);
    EXPECT_NEAR(Pos(a).x, 0.4f, 1e-4f);
    w->Advance(0.3);
    EXPECT_NEAR(Pos(a).x, 0.7f, 1e-4f);
}

TEST_F(TweenEngineTest, OneShotTweensRunSideBySideAndEachCompletes) {
    // Two tweens of the same kind on one object. Neither loops, so the second does not stop the
    // first and both completions arrive.
    for (int i = 0; i < 2; ++i) Tween::MoveTo(*a, TweenArgs().Position({2, 2, 0}).Time(1).OnComplete("Done"));
    w->AdvanceUntil(1);
    EXPECT_EQ(ProbeOf(a).Count(), 2);
    EXPECT_EQ(Pos(a), Vector3(2, 2, 0));
}

TEST_F(TweenEngineTest, ANewTweenStopsTheLoopingTweenOfTheSameKindOnlyWhenItBegins) {
    auto loopMove = Tween::MoveTo(*a, TweenArgs().X(1).Time(0.5f).Loop(LoopType::pingPong));
    auto loopScale = Tween::ScaleTo(*a, TweenArgs().X(2).Time(0.5f).Loop(LoopType::pingPong));
    auto other = Tween::MoveTo(*b, TweenArgs().X(1).Time(0.5f).Loop(LoopType::pingPong));
    w->AdvanceUntil(0.2);
    // Begins at 0.2 + 0.3 = 0.5 s and ends at 1.5 s. Up to 0.5 s the looping move goes on; after
    // that it is stopped, while the scale loop on A and the move loop on B are left alone.
    auto oneShot = Tween::MoveTo(*a, TweenArgs().Y(3).Time(1).Delay(0.3f).OnComplete("Done"));
    w->AdvanceUntil(0.4);
    EXPECT_TRUE(loopMove.IsActive());  // still waiting for the delay
    w->AdvanceUntil(0.55);
    EXPECT_FALSE(loopMove.IsActive());
    EXPECT_TRUE(loopScale.IsActive());
    EXPECT_TRUE(other.IsActive());
    w->AdvanceUntil(1.5);
    EXPECT_EQ(ProbeOf(a).Count(), 1);
    EXPECT_FLOAT_EQ(Pos(a).y, 3);
    EXPECT_FALSE(oneShot.IsActive());
}

TEST_F(TweenEngineTest, ACompletionThatStartsTheNextTweenReplacesItsOwnLoop) {
    // The first ping-pong names an operation that starts a second one: the second takes over
    // from the exact end of the first pass and the first stops, so no tween piles up.
    struct Chain : TweenProbe {};
    Tween::ScaleTo(*a, TweenArgs().X(0.5f).Time(0.3f).Loop(LoopType::pingPong).Ease(EaseType::linear).OnCompleteCall([&] {
        Tween::ScaleTo(*a, TweenArgs().Y(0.5f).Time(0.8f).Loop(LoopType::pingPong).Ease(EaseType::linear));
    }));
    w->AdvanceUntil(0.3);
    EXPECT_FLOAT_EQ(a->transform().LocalScale().x, 0.5f);
    // The second tween started at 0.3 s and takes 0.8 s, so y reaches 0.5 at 1.1 s. It targets
    // only y, so x keeps the 0.5 that the first pass ended on.
    w->AdvanceUntil(1.1);
    ExpectNear(a->transform().LocalScale(), {0.5f, 0.5f, 1});
    // Had the first loop survived, each of its 0.3 s passes would have started one more tween by
    // now.
    w->AdvanceUntil(5);
    EXPECT_EQ(Tween::Count(*a), 1);
}

TEST_F(TweenEngineTest, LocalMoveAndRotateWorkInTheParentsSpace) {
    auto kid = w->FindAny("B/Kid");
    b->transform().SetPosition({10, 0, 0});
    // Turning the parent by 30 degrees separates the two spaces: a local angle of 15 reads as 45
    // in world space.
    b->transform().SetEulerAngles({0, 0, 30});
    Tween::MoveTo(*kid, TweenArgs().Position({1, 0, 0}).Time(0.1f).IsLocal());
    Tween::RotateTo(*kid, TweenArgs().Z(15).Time(0.1f).IsLocal());
    w->AdvanceUntil(0.1);
    EXPECT_EQ(kid->transform().LocalPosition(), Vector3(1, 0, 0));
    EXPECT_FLOAT_EQ(kid->transform().LocalEulerAngles().z, 15);
    EXPECT_FLOAT_EQ(kid->transform().EulerAngles().z, 45);
    // Without IsLocal the same kind of target is a world position, so the child must reach the
    // world origin although its parent stands at x = 10.
    Tween::MoveTo(*kid, TweenArgs().Position({0, 0, 0}).Time(0.1f));  // world
    w->Advance(0.1);
    ExpectNear(kid->transform().Position(), {0, 0, 0});
}

TEST_F(TweenEngineTest, JumpArcsToItsTargetAndLandsExactly) {
    a->transform().SetLocalPosition({1, 0, 0});
    Tween::Jump(*a, {-3.94f, 0, 0}, /*height*/ 2, /*jumps*/ 1, /*duration*/ 1, /*local*/ true).OnComplete("Done");
    w->AdvanceUntil(0.5);
    // Halfway through a single jump the object is at the top of its arc: x is the midpoint, (1 -
    // 3.94) / 2 = -1.47, and y the full height of 2.
    ExpectNear(Pos(a), {(1 - 3.94f) / 2, 2, 0});
    w->AdvanceUntil(1);
    EXPECT_EQ(Pos(a), Vector3(-3.94f, 0, 0));
    EXPECT_EQ(ProbeOf(a).Count(), 1);

    Tween::Jump(*b, {4, 0, 0}, 1, 2, 1);
    // Two jumps in 1 s take 0.5 s each, so the first arc peaks after 0.25 s and touches down after
    // 0.5 s. The clock already stands at 1 s, hence relative steps.
    w->Advance(0.25);
    EXPECT_NEAR(Pos(b).y, 1, 1e-3f);  // top of the first of two arcs
    w->Advance(0.25);
    EXPECT_NEAR(Pos(b).y, 0, 1e-3f);  // between the arcs
}

TEST_F(TweenEngineTest, JumpSnappingKeepsWholeUnits) {
    // Without snapping, the middle of the jump would be at x = 2.5 and y = 2.6, so neither axis
    // can pass by chance.
    Tween::Jump(*a, {5, 0, 0}, 2.6f, 1, 1, false, /*snapping*/ true);
    for (int i = 0; i < 10; ++i) {
        w->Advance(0.1);
        Vector3 p = Pos(a);
        EXPECT_EQ(p.x, std::round(p.x));
        EXPECT_EQ(p.y, std::round(p.y));
    }
}

TEST_F(TweenEngineTest, PunchRotationSwingsAndComesBackToItsStart) {
    a->transform().SetLocalEulerAngles({0, 0, 10});
    Tween::PunchRotation(*a, {0, 0, 30}, 1, /*vibrato*/ 4, /*elasticity*/ 0).OnComplete("Done");
    float lowest = 10, highest = 10;
    // Stops one frame before the end, so the extremes cover only the swing and the next frame can
    // be checked for the exact return to 10.
    for (int i = 0; i < 99; ++i) {
        w->Frame();
        float z = a->transform().LocalEulerAngles().z;
        lowest = std::min(lowest, z);
        highest = std::max(highest, z);
    }
    // A full swing would reach 10 + 30 = 40, so 25 is half of it.
    EXPECT_GT(highest, 25.f);       // the first swing goes most of the way
    EXPECT_GE(lowest, 10.f - 1e-4f);  // no elasticity: never past the start
    w->Frame();
    EXPECT_FLOAT_EQ(a->transform().LocalEulerAngles().z, 10);
    EXPECT_EQ(ProbeOf(a).Count(), 1);

    // The same punch with elasticity 1, on B, whose start angle is 0, so a swing back past the
    // start shows as a negative angle.
    Tween::PunchRotation(*b, {0, 0, 30}, 1, 4, 1);
    float low = 0;
    for (int i = 0; i < 100; ++i) {
        w->Frame();
        low = std::min(low, b->transform().LocalEulerAngles().z);
    }
    EXPECT_LT(low, -10.f);  // full elasticity swings back past the start
}

TEST_F(TweenEngineTest, KillAndStopEndTweensWithoutCompletion) {
    auto h = Tween::MoveTo(*a, TweenArgs().X(1).Time(0.5f).OnComplete("Done"));
    Tween::MoveTo(*b, TweenArgs().X(1).Time(0.5f).OnComplete("Done"));
    w->AdvanceUntil(0.2);
    // Ends one tween through its handle and the other through its object, both at 0.2 s of 0.5 s.
    // Running on to 1 s goes well past the point where either would have completed.
    h.Kill();
    Tween::Stop(*b);
    w->AdvanceUntil(1);
    EXPECT_EQ(ProbeOf(a).Count() + ProbeOf(b).Count(), 0);
    EXPECT_LT(Pos(a).x, 1);
}

}  // namespace
}  // namespace kg::test
