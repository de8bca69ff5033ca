/*
 * Plays the flower shop level through the manager and reads the outcome from the scene: the order
 * badge, the check button, the made parts, the pop-ups and the animators' triggers. An order is
 * served in two steps, CheckIfCreationDone and then CheckButtonClick, and the tests rely on that
 * sequence. The tutorial hand is tested separately, by calling its script directly.
 */
#include <gtest/gtest.h>

#include "garden/TutorialScript.h"
#include "platform/render/Image.h"
#include "garden/GardenFixture.h"

namespace kg::test {
namespace {

using GV = ProgressStore;
// Shown and AnimatorAt put "Canvas/" in front themselves; direct FindAny calls have to add it.
const std::string kBody = "FlowerShop/AnimationHolder/Body/";

std::string Badge(TestWorld& w) {
    return w.FindAny("Canvas/" + kBody + "Order/Icon/Text")->GetComponent<Text>()->GetText();
}

// Level 1 takes the first flowerShopLevels entry: its 60 seconds read "1 : 00", where the second
// entry's 90 would read "1 : 30".
TEST(FlowerShop, LoadShowsThreeOrdersTheFullTimeAndAnEmptyCounter) {
    TestWorld w(0.01);
    w.LoadDocument(kGardenScene);
    Manager().LoadFlowerShopLevel(1);
    EXPECT_EQ(Badge(w), "3");
    EXPECT_TRUE(Shown(w, kBody + "Order/Icon"));
    EXPECT_FALSE(Shown(w, kBody + "CheckButton"));
    EXPECT_FALSE(Shown(w, kBody + "Order/Type1"));
    EXPECT_FALSE(Shown(w, kBody + "Made/Type1/Flowers"));
    EXPECT_TRUE(Shown(w, kBody + "Made/Type1")) << "the holders themselves stay";
    EXPECT_EQ(TimerShown(w), "1 : 00");
    w.Advance(3);
    EXPECT_EQ(Manager().timer, 60) << "loading does not start the countdown";
}

TEST(FlowerShop, ThreeServedOrdersFinishTheLevelOnceAndTheLastCreationStopsTheClock) {
    TestWorld w(0.01);
    w.LoadDocument(kGardenScene);
    // The finished list receives this map number, 4, and not the shop level 1 that is loaded
    // below.
    Manager().mapLevelNumber = 4;
    Manager().LoadFlowerShopLevel(1);
    Manager().StartTimer();
    const char* badges[] = {"2", "1", "0"};
    for (int order = 0; order < 3; ++order) {
        Manager().CheckIfCreationDone();
        EXPECT_TRUE(Shown(w, kBody + "CheckButton"));
        // The clock stops at the third creation, before its check button is clicked, so time
        // cannot run out while the last order waits to be served.
        EXPECT_EQ(Manager().TimerRunning(), order < 2) << "order " << order;
        EXPECT_TRUE(GV::FSTutorialPassed) << "level 1 passes the tutorial at the first creation";
        // Even after the third creation the pop-up waits for the click that follows.
        EXPECT_FALSE(Shown(w, "PopUps/PopUpLevelCompleteGardenDecoration"));
        Manager().CheckButtonClick();
        EXPECT_EQ(Badge(w), badges[order]);
        EXPECT_FALSE(Shown(w, kBody + "CheckButton"));
        EXPECT_EQ(AnimatorAt(w, kBody + "CharacterHolder/AnimationHolder").CurrentState(), "CharacterHappyDeparting");
    }
    EXPECT_TRUE(Shown(w, "PopUps/PopUpLevelCompleteGardenDecoration"));
    EXPECT_EQ(Finished(), std::vector<int>{4});
    const int timeLeft = Manager().timer;
    w.Advance(5);
    EXPECT_EQ(Manager().timer, timeLeft);
    EXPECT_FALSE(Shown(w, "PopUps/PopUpTimeUp"));
    EXPECT_TRUE(AnimatorAt(w, kBody + "Sparkles").IsTriggerSet("SparkleFlowerShop"));
    EXPECT_TRUE(AnimatorAt(w, kBody + "Tutorial").IsTriggerSet("none"));
}

TEST(FlowerShop, MergingBasketsGathersEveryShownPartInTheFirst) {
    TestWorld w(0.01);
    w.LoadDocument(kGardenScene);
    auto made1 = w.FindAny("Canvas/" + kBody + "Made/Type1");
    auto made2 = w.FindAny("Canvas/" + kBody + "Made/Type2");
    // One different part is shown in each basket, so the merged result tells where each part came
    // from.
    for (auto& c : made1->Children()) c->SetActive(c->name() == "Flowers");
    for (auto& c : made2->Children()) c->SetActive(c->name() == "Ribbon");
    Manager().ChangeBasketOfCreation();
    for (auto& c : made1->Children()) EXPECT_EQ(c->activeSelf(), c->name() == "Flowers" || c->name() == "Ribbon") << c->name();
    for (auto& c : made2->Children()) EXPECT_FALSE(c->activeSelf()) << c->name();
    // Merging shows the first basket's own Flowers with its sprite intact; the second basket's
    // Flowers has none.
    EXPECT_EQ(made1->FindChild("Flowers")->GetComponent<Image>()->GetSprite().path, "sprites/tulip.png");
    // No shop level was loaded in this test, and neither a sprite already in the basket nor an
    // empty one counts as correct.
    EXPECT_FALSE(Manager().CheckIfCorrectSpriteClicked(Sprite{"sprites/tulip.png"}));
    EXPECT_FALSE(Manager().CheckIfCorrectSpriteClicked(Sprite{}));
}

// The index moves on only when a trigger is played: c0 takes it to 1, tapSeed to 2, the two calls
// without a list leave it there, and c2 takes it to 3.
TEST(TutorialHand, OneIndexServesBothListsAndStopsAtTheEnd) {
    TestWorld w(0.01);
    w.LoadDocument(kGardenScene);
    auto hand = w.FindAny("Canvas/GardeningFlowers/AnimationHolder/Body/Tutorial")->GetComponent<TutorialScript>();
    hand->animationTriggersCleaningGarden = {"c0", "c1", "c2"};
    auto& anim = *hand->GetComponent<Animator>();
    hand->PlayAnimation(LevelType::CleaningGarden);     // c0
    hand->PlayAnimation(LevelType::GardeningFlowers);   // tapSeed (index 1)
    hand->PlayAnimation(LevelType::FlowerShop);         // nothing
    hand->PlayAnimation(LevelType::GardenDecoration);   // nothing
    hand->PlayAnimation(LevelType::CleaningGarden);     // c2
    EXPECT_TRUE(anim.IsTriggerSet("c0"));
    EXPECT_TRUE(anim.IsTriggerSet("tapSeed"));
    EXPECT_FALSE(anim.IsTriggerSet("tapLot"));
    EXPECT_FALSE(anim.IsTriggerSet("c1"));
    EXPECT_TRUE(anim.IsTriggerSet("c2"));
    EXPECT_EQ(hand->CurrentTriggerIndex(), 3);
    hand->PlayAnimation(LevelType::CleaningGarden);  // a fourth call on three triggers
    EXPECT_EQ(hand->CurrentTriggerIndex(), 3);
    // The message is logged for each of the six calls, including the three that play nothing.
    EXPECT_EQ(w.CountLogged("PLAY TUT ANIMATION"), 6);
}

// Only the ribbon is shown, so one call sets a trigger for each missing part checked here and none
// for the ribbon. The trigger names do not come from the scene, which gives this hand no lists.
TEST(TutorialHand, PointsAtTheMissingPartsOfTheCreation) {
    TestWorld w(0.01);
    w.LoadDocument(kGardenScene);
    auto made = w.FindAny("Canvas/" + kBody + "Made/Type1");
    for (auto& c : made->Children()) c->SetActive(c->name() == "Ribbon");
    auto hand = w.FindAny("Canvas/" + kBody + "Tutorial")->GetComponent<TutorialScript>();
    hand->FSCheckMissing();
    auto& anim = AnimatorAt(w, kBody + "Tutorial");
    EXPECT_TRUE(anim.IsTriggerSet("canvas"));
    EXPECT_TRUE(anim.IsTriggerSet("flowers"));
    EXPECT_FALSE(anim.IsTriggerSet("ribbon"));
}

}  // namespace
}  // namespace kg::test
