/*
 * Checks how tween parameters passed by name or as JSON become typed fields, and what happens to
 * those that do not fit: they are skipped with a log line instead of an exception. Each test
 * creates its TestWorld first, since that captures the log. The later tests also start real tweens
 * and step the clock to see the parameters take effect.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "TweenProbe.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"
#include "support/TestWorld.h"

namespace kg::test {
namespace {

TEST(TweenArgs, NamedParametersAsScenesPassThem) {
    TestWorld w;
    // Key case varies on purpose ("loopType", "easetype", "Delay"), and numbers come as double,
    // int and float although the fields are read as float.
    auto args = TweenArgs()
                    .Set("x", 0.98)  // a double
                    .Set("z", 5)     // an int
                    .Set("loopType", "pingPong")
                    .Set("speed", 0.1f)
                    .Set("easetype", "easeOutElastic")
                    .Set("Delay", 2)
                    .Set("islocal", true)
                    .Set("oncomplete", "scaleeffect")
                    .Set("position", Vector3{1, 2, 3});
    EXPECT_FLOAT_EQ(*args.x, 0.98f);
    EXPECT_FLOAT_EQ(*args.z, 5);
    EXPECT_EQ(args.loop, LoopType::pingPong);
    EXPECT_FLOAT_EQ(*args.speed, 0.1f);
    EXPECT_EQ(args.ease, EaseType::easeOutElastic);
    EXPECT_FLOAT_EQ(args.delay, 2);
    EXPECT_TRUE(args.isLocal);
    EXPECT_EQ(args.onComplete, "scaleeffect");
    EXPECT_EQ(*args.position, Vector3(1, 2, 3));
    // Equality alone would also hold if both spellings were refused; the empty log below rules
    // that out.
    EXPECT_EQ(TweenArgs().Set("easeType", "easeOutSine").ease, TweenArgs().Set("easetype", "easeOutSine").ease);
    EXPECT_TRUE(w.Log().empty());
}

TEST(TweenArgs, BadNamesAndValuesAreLoggedAndIgnored) {
    TestWorld w;
    // Linear is set first so that the refused ease name can be seen to leave the earlier value in
    // place.
    auto args = TweenArgs()
                    .Ease(EaseType::linear)
                    .Set("easeType", "easeOutWobble")
                    .Set("loopType", "sometimes")
                    .Set("time", "fast")
                    .Set("colour", 1)
                    .Set("islocal", 1);
    EXPECT_EQ(args.ease, EaseType::linear);
    EXPECT_EQ(args.loop, LoopType::none);
    EXPECT_FALSE(args.time);
    // The integer 1 is not converted to a bool.
    EXPECT_FALSE(args.isLocal);
    EXPECT_TRUE(w.Logged("Tween: unknown ease type \"easeOutWobble\""));
    EXPECT_TRUE(w.Logged("Tween: unknown loop type \"sometimes\""));
    EXPECT_TRUE(w.Logged("Tween: parameter \"time\" has a value of the wrong kind"));
    EXPECT_TRUE(w.Logged("Tween: unknown parameter \"colour\""));
    EXPECT_TRUE(w.Logged("Tween: parameter \"islocal\" has a value of the wrong kind"));
}

TEST(TweenArgs, FromJsonDrivesATweenWithItsCompletionTarget) {
    // The probe type has to be registered before the document below names it.
    RegisterTweenProbe();
    TestWorld w;
    w.LoadDocument(R"({"objects": [{"name": "A"}, {"name": "B", "components": [{"type": "TweenProbe"}]}]})");
    // The target name is looked up while the JSON is read, so B must already be loaded.
    auto args = TweenArgs::FromJson(nlohmann::json::parse(
        R"({"position": [2, 0, 0], "time": 0.5, "easeType": "linear", "oncomplete": "Done", "oncompletetarget": "B"})"));
    Tween::MoveTo(*w.Find("A"), args);
    // Half of 0.5 s on a linear curve is half the way from 0 to 2, so x is 1; the second quarter
    // finishes the move and calls Done once.
    w.Advance(0.25);
    EXPECT_NEAR(w.Find("A")->transform().Position().x, 1, 1e-4f);
    w.Advance(0.25);
    EXPECT_EQ(w.Find("B")->GetComponent<TweenProbe>()->Count(), 1);

    // The result is dropped: no tween is needed for these lines to be logged.
    TweenArgs::FromJson(nlohmann::json::parse(R"({"oncompletetarget": "Nobody", "x": [1]})"));
    EXPECT_TRUE(w.Logged("Tween: no object \"Nobody\" for oncompletetarget"));
    EXPECT_TRUE(w.Logged("Tween: parameter \"x\" has a value of the wrong kind"));
    TweenArgs::FromJson(nlohmann::json::parse("[1, 2]"));
    EXPECT_TRUE(w.Logged("Tween: parameters must be a JSON object"));
}

TEST(TweenArgs, SpeedOfZeroFallsBackToTheTimeWithALogLine) {
    TestWorld w;
    w.LoadDocument(R"({"objects": [{"name": "A"}]})");
    // A distance of 1 at speed 0 has no finite duration, so the 0.5 given as time must be the one
    // reported.
    auto h = Tween::MoveTo(*w.Find("A"), TweenArgs().X(1).Speed(0).Time(0.5f));
    w.Frame();
    EXPECT_FLOAT_EQ(h.Duration(), 0.5f);
    EXPECT_TRUE(w.Logged("Tween: speed must be above 0 (on A), using the time"));
}

}  // namespace
}  // namespace kg::test
