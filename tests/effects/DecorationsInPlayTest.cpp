#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/render/Tk2dButton.h"
#include "platform/render/Tk2dSprite.h"
#include "support/TestWorld.h"

namespace kg::test {
namespace {

float Distance(const Vector3& a, const Vector3& b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The splash twinkles: each star is seen both hidden and shown within its first seconds, and
// the stars do not all blink together.
TEST(DecorationsInPlay, TheSplashStarsTwinkleEachInItsOwnTime) {
    TestWorld w;
    w.Load("SplashScene");
    const char* stars[] = {"Stars/Star1", "Stars/Star2", "Stars/Star3", "Stars/Star4"};
    std::set<std::string> seenHidden, seenShown, patterns;
    std::string pattern[4];
    for (int frame = 0; frame < 400; ++frame) {
        w.Advance(0.01);
        for (int i = 0; i < 4; ++i) {
            auto sprite = w.Find(stars[i])->GetComponent<Tk2dSprite>();
            ASSERT_TRUE(sprite) << stars[i];
            float a = sprite->GetColor().a;
            (a == 0 ? seenHidden : seenShown).insert(stars[i]);
            if (frame % 10 == 0) pattern[i] += a == 0 ? '0' : '1';
        }
    }
    EXPECT_EQ(seenHidden.size(), 4u);
    EXPECT_EQ(seenShown.size(), 4u);
    for (auto& p : pattern) patterns.insert(p);
    EXPECT_GT(patterns.size(), 1u) << "every star blinked in step";
}

// The splash sun turns slowly and steadily: clockwise, about 20 degrees a second.
TEST(DecorationsInPlay, TheSplashSunTurnsSlowly) {
    TestWorld w;
    w.Load("SplashScene");
    auto sun = w.Find("Sun");
    ASSERT_TRUE(sun);
    float before = sun->transform().EulerAngles().z;
    w.Advance(2);
    float after = sun->transform().EulerAngles().z;
    float turned = std::fmod(before - after + 360.0f, 360.0f);
    EXPECT_NEAR(turned, 40, 2);
}

// On the main menu an arrow bounces towards the play button and back while it breathes a
// little, and a tap on the arrow plays just as the button does.
TEST(DecorationsInPlay, TheMenuArrowBouncesTowardsPlayBreathesAndATapOnItPlays) {
    TestWorld w;
    w.Load("MainMenu");
    auto hint = w.Find("PlayHint");
    auto play = w.Find("PlayButton");
    ASSERT_TRUE(hint && play);
    float start = Distance(hint->transform().Position(), play->transform().Position());
    w.Advance(0.1);
    EXPECT_LT(hint->transform().LocalScale().x, 0.995f) << "the arrow breathes";
    EXPECT_GE(hint->transform().LocalScale().x, 0.98f);
    w.Advance(0.4);
    float near = Distance(hint->transform().Position(), play->transform().Position());
    w.Advance(0.5);
    float back = Distance(hint->transform().Position(), play->transform().Position());
    EXPECT_LT(near, start - 0.2f);
    EXPECT_GT(back, near + 0.2f);

    auto button = hint->GetComponent<Tk2dButton>();
    ASSERT_TRUE(button);
    button->Press();
    button->Release(true);
    w.Advance(3);
    EXPECT_EQ(w.SceneName(), "Selection");
}

}  // namespace
}  // namespace kg::test
