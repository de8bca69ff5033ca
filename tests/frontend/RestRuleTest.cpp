// The resting rule that every loop able to sleep follows (the window, the browser, the resting
// headless port): it rests only when no frame would change anything.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/input/PlayScript.h"
#include "platform/input/ScriptRunner.h"
#include "platform/port/HeadlessPort.h"
#include "platform/port/RestRule.h"
#include "platform/tween/Tween.h"
#include "nlohmann/json.hpp"
#include "support/TestWorld.h"

namespace kg::test {
namespace {

const char* kStill = R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
  {"name": "Picture", "components": [{"type": "SpriteRenderer", "sprite": "sprites/apple.png", "size": [2, 2]}]}
]})";

// Changes the world in its Update now and then, with nothing to see in between: the kind of
// component that froze in a window (a spawner waiting for its next throw, a stopwatch).
class Countdown : public Component {
public:
    int updates = 0;
    void Update() override { ++updates; }
};

// The same, saying that its update is idle once `idle` is set.
class IdleCountdown : public Countdown {
public:
    bool idle = false;
    bool UpdateIsIdle() const override { return idle; }
};

// No per-frame update of its own.
class Plain : public Component {};

class RestRuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        w.SetPacing(Pacing::Resting);
        w.LoadDocument(kStill);
        w.Frame();
        w.Frame();
    }
    bool Rests() { return RestRule::AfterFrame(w.engine()).rest; }
    TestWorld w{1.0 / 60};
};

TEST_F(RestRuleTest, AStillScreenRestsUntilInputAndNothingElseDoes) {
    EXPECT_TRUE(Rests());
    EXPECT_TRUE(std::isinf(w.engine().SecondsUntilWork()));
    w.Find("Picture")->AddComponent<Plain>();
    w.Frame();
    EXPECT_TRUE(Rests()) << "a component without a per-frame update";
}

TEST_F(RestRuleTest, WhatChangesTheWorldEachFrameKeepsTheLoopAwake) {
    auto picture = w.Find("Picture");
    auto counting = picture->AddComponent<Countdown>();
    w.Frame();
    EXPECT_FALSE(Rests()) << "an active component with its own Update";
    counting->SetEnabled(false);
    w.Frame();
    EXPECT_TRUE(Rests()) << "disabled, it runs no update";

    auto declared = picture->AddComponent<IdleCountdown>();
    w.Frame();
    EXPECT_FALSE(Rests()) << "busy until it says otherwise";
    declared->idle = true;
    EXPECT_TRUE(Rests());

    w.engine().SetTimeScale(0.5f);
    EXPECT_FALSE(Rests()) << "a new time scale is taken up by a frame";
    w.Frame();
    EXPECT_TRUE(Rests());

    w.engine().Input().Push(InputEvent::Move(10, 10));
    EXPECT_FALSE(Rests()) << "queued input";
    w.Frame();
    w.Frame();
    EXPECT_TRUE(Rests());
}

TEST_F(RestRuleTest, AnAwakeBodyKeepsTheLoopAwakeUntilItSleepsOrTimeStops) {
    w.LoadDocument(R"({"objects": [
      {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
      {"name": "Ball", "position": [0, 40, 0], "components": [{"type": "Rigidbody2D", "gravityScale": 0.01},
                                                             {"type": "CircleCollider2D", "radius": 0.5}]}
    ]})");
    w.Frame();
    EXPECT_FALSE(Rests()) << "falling (off screen, so nothing is drawn)";
    w.engine().SetTimeScale(0);
    w.Frame();
    EXPECT_TRUE(Rests()) << "no step moves it while time stands still";
}

// The freeze of a window: a component counting by itself with nothing on screen changing.
// Resting, it still runs every frame a window would run.
TEST_F(RestRuleTest, AComponentThatCountsByItselfRunsEveryFrameOfARestingRun) {
    auto counting = w.Find("Picture")->AddComponent<Countdown>();
    w.Advance(5);
    EXPECT_NEAR(counting->updates, 5 * 60, 3);
    EXPECT_EQ(w.SecondsRested(), 0);
}

TEST_F(RestRuleTest, TweensAloneWithNobodyTouchingRunAt30HzAndAfterInputAt60) {
    w.engine().Input().Push(InputEvent::Move(10, 10));
    w.Frame();
    Tween::MoveTo(*w.Find("Picture"), TweenArgs().Position({3, 0, 0}).Time(10));
    w.Frame();
    EXPECT_EQ(RestRule::AfterFrame(w.engine()).seconds, RestRule::kFrameSeconds) << "just touched";
    w.Advance(1.5);
    EXPECT_EQ(RestRule::AfterFrame(w.engine()).seconds, RestRule::kDecorationFrameSeconds);
    EXPECT_EQ(RestRule::AfterFrame(w.engine(), 0).seconds, RestRule::kFrameSeconds) << "the app needs frames now";
}

// A play script's own waits bound a rest and never keep the loop awake: a "wait 5" on a still
// screen runs a handful of frames, and a check that never comes true fails on time.
TEST(RestingPort, AScriptsWaitsDoNotKeepTheLoopAwake) {
    struct Case {
        const char* script;
        bool passes;
    } cases[] = {
        {"wait 5\n", true},
        {"expect-active Nothing 5\n", false},
        {"expect-log 5 \"never\"\n", false},
    };
    for (const auto& c : cases) {
        TestWorld w(1.0 / 60);
        PortOptions po;
        HeadlessPort port(po, /*resting*/ true);
        std::string note;
        port.AttachRenderer(w.engine(), false, note);
        nlohmann::json doc = nlohmann::json::parse(kStill);
        ASSERT_TRUE(w.engine().RequestLoadDocument("Still", doc).ok());
        PlayScript script = PlayScript::Parse(c.script);
        ASSERT_TRUE(script.errors.empty());
        ScriptRunner runner(w.engine(), script.steps, {});
        runner.Prepare();
        ScriptRunner::State state = ScriptRunner::State::Running;
        PortHooks hooks;
        hooks.afterFrame = [&](long) { return (state = runner.Update()) == ScriptRunner::State::Running; };
        hooks.secondsUntilDue = [&] { return runner.SecondsUntilDue(); };
        port.Run(w.engine(), hooks);
        EXPECT_EQ(state == ScriptRunner::State::Passed, c.passes) << c.script << runner.Failure();
        EXPECT_NEAR(w.engine().realTime(), 5, 0.1) << c.script;
        EXPECT_LT(port.FramesRun(), 20) << c.script;
        EXPECT_GT(port.SecondsRested(), 4.5) << c.script;
    }
}

}  // namespace
}  // namespace kg::test
