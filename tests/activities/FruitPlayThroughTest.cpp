// A whole visit of the fruit world, headless, with the finger: the selection, the fruit hub,
// fruit caught in the basket for coins, home, the numbered pieces all placed, the celebration,
// and home to the fruit hub.
#include <gtest/gtest.h>

#include "Finger.h"
#include "progress/CoinCounter.h"
#include "effects/RightArrowEffect.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/ParticleSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace kg::test {
namespace {

// The lowest falling fruit, or null.
Ref<GameObject> NextFruit(FingerWorld& w) {
    Ref<GameObject> best;
    for (auto& root : w.engine().ActiveScene().Roots()) {
        if (root->tag != "fruit" || root->PendingDestroy()) continue;
        if (!best || root->transform().Position().y < best->transform().Position().y) best = Ref<GameObject>(root);
    }
    return best;
}

class FruitPlayThrough : public ::testing::TestWithParam<Pacing> {};

TEST_P(FruitPlayThrough, SelectionFruitHubCatchingCoinsHomeNumbersCelebrationHome) {
    FingerWorld w;
    w.SetPacing(GetParam());
    w.prefs().SetInt("SelectionLockPieces", 1);  // the video was watched on an earlier day
    w.Load("Selection");
    w.Advance(2.5);
    w.TapObject(*w.Find("Entries/fruit"));
    w.Advance(1.1);
    ASSERT_EQ(w.SceneName(), "FruitScene");

    w.TapObject(*w.Find("Doors/Catch"));
    w.Advance(0.05);
    ASSERT_EQ(w.SceneName(), "MiniGame1");
    // Follow each fruit with the basket until five are caught (the star and the fruit kept in it).
    auto caught = [&] { return static_cast<int>(w.Find("baskit")->Children().size()) - 1; };
    for (int i = 0; i < 6000 && caught() < 5; ++i) {
        auto fruit = NextFruit(w);
        auto basket = w.Find("baskit");
        if (fruit && std::abs(fruit->transform().Position().x - basket->transform().Position().x) > 0.3f)
            w.Drag(FingerWorld::At(*basket), {fruit->transform().Position().x, -2.43f});
        else
            w.Frame();
    }
    EXPECT_EQ(caught(), 5);
    EXPECT_EQ(w.prefs().GetInt("TotalScore"), 10);

    w.TapObject(*w.Find("Home"));
    w.Advance(0.05);
    ASSERT_EQ(w.SceneName(), "FruitScene");  // back to the hub the game was entered from
    w.TapObject(*w.Find("Home"));
    w.Advance(0.05);
    ASSERT_EQ(w.SceneName(), "Selection");
    w.Advance(2.5);
    w.TapObject(*w.Find("Entries/fruit"));
    w.Advance(1.1);
    ASSERT_EQ(w.SceneName(), "FruitScene");
    w.TapObject(*w.Find("Doors/Numbers"));
    w.Advance(0.05);
    ASSERT_EQ(w.SceneName(), "MiniGame2");
    for (int n = 0; n < 10; ++n) {
        const std::string digit = std::to_string(n);
        auto piece = w.Find("Pieces/" + digit);
        ASSERT_TRUE(piece) << digit;
        w.Drag(FingerWorld::At(*piece), FingerWorld::At(*w.Find("Places/" + digit)));
        w.Advance(0.2);
    }
    w.Advance(0.6);
    auto finishes = [&] { return w.Find("starpar1")->GetComponent<ParticleSystem>()->PlayCount(); };
    EXPECT_EQ(finishes(), 1);
    EXPECT_TRUE(w.Find("praise")->GetComponent<AudioSource>()->isPlaying());
    EXPECT_TRUE(w.Find("Pieces")->Children().empty());
    w.Advance(1.2);
    // Came in from off the screen (x 11.5) and shows whole: 16:9 ends at x 8.89, the arrow is 1.8 wide.
    EXPECT_NEAR(w.Find("next")->transform().Position().x, 7.6f, 0.3f) << "the celebration's arrow came in";
    EXPECT_EQ(w.Find("next")->GetComponents<RightArrowEffect>().size(), 1u) << "one celebration";
    w.Advance(2);
    EXPECT_EQ(finishes(), 1) << "the arrow landed clear of every place: the finish is celebrated once";
    w.TapObject(*w.Find("Home"));
    w.Advance(0.05);
    EXPECT_EQ(w.SceneName(), "FruitScene");
}

INSTANTIATE_TEST_SUITE_P(Pacings, FruitPlayThrough, kBothPacings, PacingParamName);

}  // namespace
}  // namespace kg::test
