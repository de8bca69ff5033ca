// The games that move by themselves, left alone after their start: they must go on as they
// would with every frame run, also when the loop rests as a window's does (fruit slicing once
// froze there whenever the finger rested).
#include <gtest/gtest.h>

#include <map>

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/Button.h"
#include "platform/render/Text.h"
#include "support/TestWorld.h"

namespace kg::test {
namespace {

class AtRest : public ::testing::TestWithParam<Pacing> {
protected:
    void SetUp() override {
        Random::InitState(4242);
        w.SetPacing(GetParam());
    }
    bool Active(const std::string& path) {
        auto go = w.FindAny(path);
        return go && go->activeInHierarchy();
    }
    // Every object with the tag now in the scene joins `seen` (held, so no later object can
    // take its place in memory and go uncounted).
    void Collect(const std::string& tag, std::map<const GameObject*, Ref<GameObject>>& seen) {
        for (auto& go : w.engine().FindAllWithTag(tag)) seen.emplace(go.get(), go);
    }
    TestWorld w{1.0 / 60};
};

TEST_P(AtRest, FruitSlicingThrowsFruitCountsDownAndEndsWithNobodyTouching) {
    w.Load("MiniGameFruitSlice");
    w.Frame();
    w.FindAny("Canvas/PopUps/Tutorial/Card/Play")->GetComponent<Button>()->Click();
    w.Frame();
    ASSERT_EQ(Time::timeScale(), 1);
    std::map<const GameObject*, Ref<GameObject>> thrown;
    for (int second = 0; second < 10; ++second) {
        w.Advance(1);
        Collect("Fruits", thrown);
    }
    EXPECT_GE(thrown.size(), 4u) << "fruit keep coming";
    const std::string left = w.FindAny("Canvas/HUD/Time")->GetComponent<Text>()->GetText();
    EXPECT_TRUE(left == "49" || left == "50") << left;
    w.Advance(52);
    EXPECT_TRUE(Active("Canvas/PopUps/PopUpTimeUp")) << "time is up: the end card";
}

TEST_P(AtRest, FruitCatchingDropsFruitAndTheSparrowFlapsWithNobodyTouching) {
    w.Load("MiniGame1");
    std::map<const GameObject*, Ref<GameObject>> dropped;
    float lowest = 1e9f;
    int flaps = 0;
    bool wingUp = Active("Sparrow/sp1");
    for (int tenth = 0; tenth < 100; ++tenth) {
        w.Advance(0.1);
        Collect("fruit", dropped);
        for (auto& go : w.engine().FindAllWithTag("fruit")) lowest = std::min(lowest, go->transform().Position().y);
        if (Active("Sparrow/sp1") != wingUp) {
            wingUp = !wingUp;
            ++flaps;
        }
    }
    EXPECT_GE(dropped.size(), 5u) << "a fruit every 1 to 2 s";
    EXPECT_LT(lowest, 0) << "and they fall";
    EXPECT_GE(flaps, 15) << "a beat every 0.4 s";
}

INSTANTIATE_TEST_SUITE_P(Pacings, AtRest, kBothPacings, PacingParamName);

}  // namespace
}  // namespace kg::test
