/*
 * Loads an object with one decoration component into a fresh TestWorld and checks how it changes
 * over game time. Two tables cover the decorations that run on a tween: one samples position,
 * scale or angles at chosen times, the other reads the tween's parameters from the engine right
 * after loading. Separate tests follow what a row cannot show: where a looping turn starts over,
 * how one wobble hands over to the next, and a blink whose waits are random. A world for each case
 * keeps clocks and tweens apart.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "effects/BlinkEffect.h"
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Tk2dSprite.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenEngine.h"
#include "support/TestWorld.h"

namespace kg::test {
namespace {

enum class Prop { Position, Scale, Angles };

Vector3 Read(const GameObject& go, Prop p) {
    switch (p) {
        case Prop::Position: return go.transform().Position();
        case Prop::Scale: return go.transform().LocalScale();
        case Prop::Angles: return go.transform().EulerAngles();
    }
    // Reached just for a value outside the enumerators. With no default label in the switch, a
    // compiler can still warn when a new Prop has no case.
    return {};
}

struct Sample {
    // Times in a case must ascend, because one world is advanced from sample to sample; 0.0 reads
    // the state the load left.
    double at;
    Vector3 value;
};

struct DecorationCase {
    const char* type;
    Prop prop;
    std::vector<Sample> samples;  // game time since the first frame -> expected value
    int tweensLeft;               // live tweens after the last sample
};

// Every decoration object starts at world (1, 2, 3), unturned, at scale 1; times are seconds
// of game time after its first frame.
const float kSine = std::sin(kPi / 4);  // ease-out-sine at half a pass
// Pass lengths follow from the requests in kRequests. ArrowEffect shrinks by 0.02 at 0.1 a second,
// so a pass takes 0.2 s: 0.1 s is halfway (0.99) and 0.4 s is back at 1. Rotation goes from 5 to
// -15000 at 20 degrees a second, 15005 / 20 = 750.25 s, and leaves no tween because it does not
// repeat. jellyeffect has no row, since its completion changes the motion; it has its own test.
const DecorationCase kCases[] = {
    {"ArrowEffect", Prop::Scale, {{0.1, {0.99f, 1, 1}}, {0.2, {0.98f, 1, 1}}, {0.4, {1, 1, 1}}, {0.6, {0.98f, 1, 1}}}, 1},
    {"arrowneweffect", Prop::Position,
     {{0.25, {1 - 0.2f * kSine, 2 - 0.2f * kSine, 3 - 3 * kSine}}, {0.5, {0.8f, 1.8f, 0}}, {1.0, {1, 2, 3}}}, 1},
    {"DownArrowEffect", Prop::Position, {{0.5, {1, 1.8f, 0}}, {1.0, {1, 2, 3}}, {1.5, {1, 1.8f, 0}}}, 1},
    {"LeftArrowEffect", Prop::Position, {{0.5, {1.2f, 2, 0}}, {1.0, {1, 2, 3}}}, 1},
    {"rightarrow", Prop::Position, {{0.5, {0.8f, 2, 0}}, {1.0, {1, 2, 3}}}, 1},
    {"ButtonEffect", Prop::Angles, {{0.0, {0, 0, 5}}, {10.0 / 45, {0, 0, -5}}, {20.0 / 45, {0, 0, 5}}}, 1},
    {"ScaleBtnEffect", Prop::Scale, {{0.5, {1.1f, 1.1f, 1}}, {1.0, {1, 1, 1}}, {1.5, {1.1f, 1.1f, 1}}}, 1},
    {"LoopRotate", Prop::Angles, {{0.0, {0, 0, 0}}, {12, {0, 0, -540}}, {24, {0, 0, -1080}}, {36, {0, 0, -540}}}, 1},
    {"Rotation", Prop::Angles, {{0.0, {0, 0, 5}}, {375, {0, 0, -7495}}, {750.25, {0, 0, -15000}}}, 0},
    {"niddle", Prop::Angles, {{0.0, {0, 0, -5}}, {0.35, {0, 0, 0}}, {0.7, {0, 0, 5}}, {1.4, {0, 0, -5}}}, 1},
};

// One object "D" at world (1, 2, 3) with the decoration, after its first frame.
void LoadDecoration(TestWorld& w, const std::string& type) {
    // The type is pasted in unescaped between the quotes that end the first raw string and begin
    // the second, so it must hold no quote or backslash.
    w.LoadDocument(R"({"objects": [{"name": "D", "position": [1, 2, 3], "components": [{"type": ")" + type +
                   R"("}]}]})");
}

TEST(Decorations, EachStartsItsTweenOnTheFirstFrameWithItsParameters) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.type);
        TestWorld w;
        LoadDecoration(w, c.type);
        auto d = w.Find("D");
        for (const auto& s : c.samples) {
            w.AdvanceUntil(s.at);
            Vector3 v = Read(*d, c.prop);
            // Angles need the wider tolerance: near -15000 neighbouring floats lie about 0.001
            // apart, so 1e-4 would ask for more than a float can hold.
            float tol = c.prop == Prop::Angles ? 2e-2f : 1e-4f;
            EXPECT_NEAR(v.x, s.value.x, tol) << "at " << s.at;
            EXPECT_NEAR(v.y, s.value.y, tol) << "at " << s.at;
            EXPECT_NEAR(v.z, s.value.z, tol) << "at " << s.at;
        }
        EXPECT_EQ(Tween::Count(*d), c.tweensLeft);
    }
}

// The tween each decoration asks for on its first frame, as the tween engine holds it. The
// samples above see the values; this sees the request itself (an ease or a loop type that
// happens to agree at the sampled times, a duration given as a speed).
struct RequestCase {
    const char* type;
    TweenKind kind;
    std::optional<Vector3> target;         // full target (moves)
    std::optional<float> x, y, z;          // single-axis targets
    // Each row sets exactly one of the two: time is the seconds a pass takes, speed the units or
    // degrees covered per second.
    std::optional<float> time, speed;
    EaseType ease;
    LoopType loop;
    const char* onComplete;
};

// Values are positional and {} leaves an optional empty, so a number moved by one slot still
// compiles but turns a duration into a speed. LoopRotate gives z = -1080 at speed 45, hence its 24
// s pass; its sample at 36 s would read -540 for a ping-pong too, so the loop type has to be
// checked here.
const RequestCase kRequests[] = {
    {"ArrowEffect", TweenKind::Scale, {}, 0.98f, {}, {}, {}, 0.1f, EaseType::linear, LoopType::pingPong, ""},
    {"arrowneweffect", TweenKind::Move, Vector3{0.8f, 1.8f, 0}, {}, {}, {}, 0.5f, {}, EaseType::easeOutSine,
     LoopType::pingPong, ""},
    {"DownArrowEffect", TweenKind::Move, Vector3{1, 1.8f, 0}, {}, {}, {}, 0.5f, {}, EaseType::easeOutSine,
     LoopType::pingPong, ""},
    {"LeftArrowEffect", TweenKind::Move, Vector3{1.2f, 2, 0}, {}, {}, {}, 0.5f, {}, EaseType::easeOutSine,
     LoopType::pingPong, ""},
    {"rightarrow", TweenKind::Move, Vector3{0.8f, 2, 0}, {}, {}, {}, 0.5f, {}, EaseType::easeOutSine,
     LoopType::pingPong, ""},
    {"ButtonEffect", TweenKind::Rotate, {}, {}, {}, -5.f, {}, 45.f, EaseType::linear, LoopType::pingPong, ""},
    {"ScaleBtnEffect", TweenKind::Scale, {}, 1.1f, 1.1f, {}, 0.5f, {}, EaseType::easeOutElastic, LoopType::pingPong,
     ""},
    {"jellyeffect", TweenKind::Scale, {}, 0.9f, 1.f, {}, 0.3f, {}, EaseType::easeOutElastic, LoopType::pingPong,
     "scaleeffect"},
    {"LoopRotate", TweenKind::Rotate, {}, {}, {}, -1080.f, {}, 45.f, EaseType::linear, LoopType::loop, ""},
    {"Rotation", TweenKind::Rotate, {}, {}, {}, -15000.f, {}, 20.f, EaseType::linear, LoopType::none, ""},
    {"niddle", TweenKind::Rotate, {}, {}, {}, 5.f, 0.7f, {}, EaseType::linear, LoopType::pingPong, ""},
};

TEST(Decorations, EachAsksForItsOneTweenWithTargetDurationEaseAndLoop) {
    for (const auto& c : kRequests) {
        SCOPED_TRACE(c.type);
        TestWorld w;
        LoadDecoration(w, c.type);
        std::vector<const TweenState*> tweens;
        w.engine().Tweens().ForObject(*w.Find("D"), false, [&](TweenState& t) { tweens.push_back(&t); });
        // Must stop the test on failure, since front() on an empty vector is undefined. The
        // pointers stay usable because no frame runs between collecting and reading them.
        ASSERT_EQ(tweens.size(), 1u);
        const TweenState& t = *tweens.front();
        EXPECT_EQ(t.kind, c.kind);
        // An empty optional equals only another empty one, so these comparisons also fail when a
        // decoration sets an axis, time or speed its row leaves out.
        EXPECT_EQ(t.wanted, c.target);
        EXPECT_EQ(t.wantX, c.x);
        EXPECT_EQ(t.wantY, c.y);
        EXPECT_EQ(t.wantZ, c.z);
        EXPECT_EQ(t.time, c.time);
        EXPECT_EQ(t.speed, c.speed);
        EXPECT_EQ(t.ease, c.ease);
        EXPECT_EQ(t.loop, c.loop);
        EXPECT_FALSE(t.isLocal);
        EXPECT_EQ(t.delayLeft, 0);
        EXPECT_EQ(t.onComplete, c.onComplete);
        // Fails only when a completion target is set and is not D itself; a request without one
        // passes.
        EXPECT_FALSE(t.hasCompleteTarget && t.onCompleteTarget.lock() != w.Find("D").shared());
    }
}

TEST(Decorations, LoopRotateStartsOverAfterEach24SecondPass) {
    TestWorld w;
    w.LoadDocument(R"({"objects": [{"name": "D", "components": [{"type": "LoopRotate"}]}]})");
    auto d = w.Find("D");
    // At exactly 24 s the angle reads the full -1080, not 0; the frame after it restarts from 0
    // and turns 0.01 * 45 = 0.45 degrees. A ping-pong would read about -1079.55 there and 0 at 48
    // s.
    w.AdvanceUntil(24);
    EXPECT_NEAR(d->transform().EulerAngles().z, -1080, 1e-2f);
    w.Frame();
    EXPECT_NEAR(d->transform().EulerAngles().z, -0.45f, 1e-2f);  // 0.01 s into the second pass
    w.AdvanceUntil(48);
    EXPECT_NEAR(d->transform().EulerAngles().z, -1080, 1e-2f);
}

TEST(Decorations, JellySqueezesThenItsCompletionStartsTheSecondWobbleOnce) {
    TestWorld w;
    w.LoadDocument(R"({"objects": [{"name": "J", "components": [{"type": "jellyeffect"}]}]})");
    auto j = w.Find("J");
    w.AdvanceUntil(0.29);
    EXPECT_FLOAT_EQ(j->transform().LocalScale().y, 1);  // the first wobble keeps the height
    w.AdvanceUntil(0.3);
    EXPECT_EQ(j->transform().LocalScale(), Vector3(0.9f, 1, 1));
    w.AdvanceUntil(0.5);
    EXPECT_NE(j->transform().LocalScale().y, 1);  // the second wobble moves the height now
    // The second wobble starts at 0.3 s and takes 0.8 s a pass, so it reaches its far end at 1.1 s
    // and is back at 1.9 s.
    w.AdvanceUntil(1.1);
    Vector3 s = j->transform().LocalScale();
    EXPECT_NEAR(s.x, 1.0f, 1e-5f);
    EXPECT_NEAR(s.y, 0.9f, 1e-5f);
    w.AdvanceUntil(1.9);
    s = j->transform().LocalScale();
    EXPECT_NEAR(s.x, 0.9f, 1e-5f);  // ping-pong back to where the second wobble began
    EXPECT_NEAR(s.y, 1.0f, 1e-5f);
    w.AdvanceUntil(10);
    EXPECT_EQ(Tween::Count(*j), 1);  // no wobble piles up on the others
}

TEST(Decorations, BlinkAlternatesInvisibleAndOpaqueAfterEachRandomWait) {
    TestWorld w;
    w.LoadDocument(R"({"objects": [{"name": "Star", "components": [{"type": "Tk2dSprite"}, {"type": "BlinkEffect"}]}]})");
    auto star = w.Find("Star");
    auto sprite = star->GetComponent<Tk2dSprite>();
    auto blink = star->GetComponent<BlinkEffect>();
    EXPECT_EQ(sprite->GetColor(), (Color{1, 1, 1, 0}));
    float expectedAlpha = 0;
    double phaseStart = w.Now();
    // The loop has no step of its own: phases counts flips, and a turn without one just lets a
    // frame pass.
    for (int phases = 0; phases < 12;) {
        // Read before the frame, so that a flip is checked against the wait of the phase that
        // ends, not of the one that begins.
        float wait = blink->WaitTime();
        ASSERT_GE(wait, 0.f);
        ASSERT_LE(wait, 1.f);
        w.Frame();
        if (sprite->GetColor().a != expectedAlpha) {
            // The phase flipped: no sooner than its wait, and within a frame of it.
            EXPECT_GE(w.Now() + 1e-6, phaseStart + wait);
            // Flips can only be seen at frame ends, hence the extra 0.01 s. A wait of 0.237 begun
            // at 1.00 must show at 1.24, between 1.237 and 1.247; the 1e-6 absorbs rounding.
            EXPECT_LE(w.Now(), phaseStart + wait + 0.01 + 1e-6);
            expectedAlpha = 1 - expectedAlpha;
            EXPECT_EQ(sprite->GetColor(), (Color{1, 1, 1, expectedAlpha}));
            phaseStart = w.Now();
            ++phases;
        }
    }
}

}  // namespace
}  // namespace kg::test
