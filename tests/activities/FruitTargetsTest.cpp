// The drop targets of the fruit games: the basket that pays and keeps fruit, the destroyer
// below it, the numbered places that take their piece and complete the level at ten.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "progress/CoinCounter.h"
#include "fruit/FruitBasket.h"
#include "fruit/NumberedPlace.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "support/TestWorld.h"

namespace kg::test {
namespace {

// The goal row's ten empty places.
std::string GoalRow() {
    // Builds the JSON for ten children named 0 to 9, with a comma before each but the first. The
    // circle picture marks a place as empty, and the tests look for it to tell which places have
    // been filled.
    std::string row;
    for (int i = 0; i < 10; ++i)
        row += std::string(i ? ", " : "") + R"({"name": ")" + std::to_string(i) +
               R"(", "components": [{"type": "SpriteRenderer", "sprite": "sprites/particle_circle.png", "color": "#ffffff80"}]})";
    return row;
}

// A basket at the origin, a destroyer far below, a coin counter, the goal row, the celebration's
// objects, and twelve fruit waiting off to the side (plus one object that is not fruit).
std::string CatchDocument() {
    // Each entry begins with a comma because the list is appended after the last fixed object.
    // Even numbers are apples and odd ones pears, a pattern the goal row check repeats. Without
    // gravity a fruit stays where it is put.
    std::string fruit;
    for (int i = 0; i < 12; ++i)
        fruit += R"(, {"name": "f)" + std::to_string(i) + R"(", "tag": "fruit", "position": [20, 0, 0], "components": [
            {"type": "SpriteRenderer", "sprite": "sprites/)" + std::string(i % 2 ? "pear" : "apple") +
                 R"(.png", "size": [1, 1]}, {"type": "CircleCollider2D", "radius": 0.4},
            {"type": "Rigidbody2D", "gravityScale": 0}]})";
    // The basket's trigger covers x -1 to 1 and the destroyer's x -10 to 10, so the fruit waiting
    // at x 20 touches neither. The star is a child of the basket from the start and counts as one
    // in every check on the number of children.
    return R"({"objects": [
      {"name": "baskit", "position": [0, 0, 0], "components": [{"type": "BoxCollider", "size": [2, 1, 1], "isTrigger": true}, {"type": "OnTrigger"}],
       "children": [{"name": "star", "components": [{"type": "ParticleSystem", "playOnAwake": false}]}]},
      {"name": "Ground", "position": [0, -10, 0], "components": [{"type": "BoxCollider", "size": [20, 1, 1], "isTrigger": true}, {"type": "OnTrigger1"}]},
      {"name": "CoinText", "components": [{"type": "ScoreHandling"}]},
      {"name": "praise", "components": [{"type": "AudioSource", "clip": "sounds/phrases/great_catch.ogg"}]},
      {"name": "Goal", "children": [)" + GoalRow() + R"(]},
      {"name": "next", "position": [12, -1.14, 0], "components": [{"type": "SpriteRenderer", "size": [1.8, 1.8]}]},
      {"name": "subpar", "components": [{"type": "ParticleSystem", "playOnAwake": false}]},
      {"name": "task5", "components": [{"type": "AudioSource", "clip": "sounds/success.ogg"}]},
      {"name": "task4", "components": [{"type": "AudioSource", "clip": "sounds/star.ogg"}]},
      {"name": "rock", "tag": "Untagged", "position": [20, 0, 0], "components": [{"type": "CircleCollider2D", "radius": 0.4}, {"type": "Rigidbody2D", "gravityScale": 0}]})" +
           fruit + "]}";
}

// Every test gets its own world with the catch document freshly loaded, so coins and catches start
// from zero.
struct Catching : ::testing::Test {
    TestWorld w;
    void SetUp() override { w.LoadDocument(CatchDocument()); }
    // Puts the object at a point and lets the physics step report it.
    void Drop(const std::string& name, Vector3 at) {
        // The name is looked up from the scene's root. A caught fruit becomes a child of the
        // basket, so each fruit can be dropped by its plain name only until it is caught.
        w.Find(name)->transform().SetPosition(at);
        w.Advance(0.05);
    }
    // Reads the running counter and not the stored total; a catch adds 2.
    int Coins() { return CoinCounter::instance->MainScore(); }
    // The star bursts once for each catch, so this also counts catches, including those after the
    // basket is full.
    int Stars() { return w.Find("baskit/star")->GetComponent<ParticleSystem>()->PlayCount(); }
};

// One more catch would carry the total past the largest int. The fruit is still taken into the
// basket, but both the stored total and the counter's own must stay where they are instead of
// wrapping to a negative number.
TEST(CatchingAtTheMaximum, AFruitCaughtWithTheMostCoinsThereAreKeepsTheTotal) {
    TestWorld w;
    // Stored before the document is loaded, so that the counter starts from this total.
    w.prefs().SetInt("TotalScore", INT_MAX);
    w.LoadDocument(CatchDocument());
    w.Find("f0")->transform().SetPosition({0, 0, 0});
    w.Advance(0.05);
    // The star that was there from the start and the one fruit.
    EXPECT_EQ(w.Find("baskit")->Children().size(), 2u) << "the fruit was caught";
    EXPECT_EQ(w.prefs().GetInt("TotalScore"), INT_MAX);
    EXPECT_EQ(w.Find("CoinText")->GetComponent<CoinCounter>()->MainScore(), INT_MAX);
}

// Follows the basket across its goal. Fruit one to nine stay in it, the tenth pays and is
// destroyed while the goal is celebrated, and the eleventh pays without a second celebration.
TEST_F(Catching, NineFruitPileUpInTheBasketTheTenthStillPaysButVanishes) {
    for (int i = 0; i < 9; ++i) Drop("f" + std::to_string(i), {0, 0, 0});
    EXPECT_FALSE(w.Find("praise")->GetComponent<AudioSource>()->isPlaying()) << "the goal is ten";
    // Nine catches at 2 coins each.
    EXPECT_EQ(Coins(), 18);
    for (int i = 0; i < 10; ++i) {  // each catch shows in its place of the goal row
        auto place = w.Find("Goal/" + std::to_string(i))->GetComponent<SpriteRenderer>();
        // Fruit i fills place i: 0 shows an apple, 1 a pear, and so on up to 8. Place 9 must still
        // show the empty circle.
        EXPECT_EQ(place->GetSprite().path, i < 9 ? (i % 2 ? "sprites/pear.png" : "sprites/apple.png") : "sprites/particle_circle.png") << i;
    }
    EXPECT_EQ(w.Find("baskit")->Children().size(), 10u);  // the star and nine fruit
    for (int i = 0; i < 9; ++i) {
        auto fruit = w.Find("baskit/f" + std::to_string(i));
        ASSERT_TRUE(fruit) << i;
        EXPECT_FALSE(fruit->GetComponent<Rigidbody2D>()) << "a kept fruit stops falling";
        // The position is relative to the basket, since the fruit is now its child. The limits
        // below are the small area in which kept fruit may lie.
        const Vector3 at = fruit->transform().LocalPosition();
        EXPECT_GE(at.x, -0.409f);
        EXPECT_LE(at.x, 0.305f);
        EXPECT_GE(at.y, -0.03f);
        EXPECT_LE(at.y, 0.4f);
    }
    // The reference is taken before the drop, because afterwards there is no object left to look
    // up. It turns empty once the fruit is destroyed.
    Ref<GameObject> tenth = w.Find("f9");
    Drop("f9", {0, 0, 0});
    EXPECT_EQ(Coins(), 20);
    EXPECT_EQ(Stars(), 10);
    EXPECT_FALSE(tenth);
    // The count goes on past the nine fruit that are kept, which is how the tenth can reach the
    // goal.
    EXPECT_EQ(FruitBasket::caught.get(), 10);
    // The goal reached: praise and the celebration, once; the game plays on.
    EXPECT_TRUE(w.Find("praise")->GetComponent<AudioSource>()->isPlaying()) << "the goal is praised";
    EXPECT_EQ(w.Find("subpar")->GetComponent<ParticleSystem>()->PlayCount(), 1);
    EXPECT_TRUE(w.Find("task4")->GetComponent<AudioSource>()->isPlaying());
    w.Advance(1.2);
    EXPECT_NEAR(w.Find("next")->transform().Position().y, -1.14f, 0.01f) << "the next arrow came into view";
    // One fruit beyond the goal: 11 catches make 22 coins, while the celebration's burst stays at
    // one.
    Drop("f10", {0, 0, 0});
    EXPECT_EQ(Coins(), 22);
    EXPECT_EQ(w.Find("subpar")->GetComponent<ParticleSystem>()->PlayCount(), 1) << "the goal is celebrated once";
}

// A fruit that reaches the destroyer is removed without pay. The rock has the same collider and
// body as a fruit but not its tag, and it must pass through both triggers with no effect.
TEST_F(Catching, MissedFruitIsGoneAtOnceWithoutCoinsAndOtherObjectsAreIgnored) {
    Ref<GameObject> fruit = w.Find("f0");
    // The destroyer's trigger is centred at y -10, far below the basket, so this fruit meets only
    // the destroyer.
    Drop("f0", {0, -10, 0});
    EXPECT_FALSE(fruit);
    EXPECT_EQ(Coins(), 0);
    Drop("rock", {0, 0, 0});
    Drop("rock", {0, -10, 0});
    EXPECT_TRUE(w.Find("rock"));
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(FruitBasket::caught.get(), 0) << "nothing was caught";
    EXPECT_EQ(Stars(), 0);
}

// The catch count is static and outlives a world, so loading the scene has to clear it.
TEST(CatchingAgain, TheCatchCountStartsAtZeroWithEachVisitSoTheBasketFillsAgain) {
    TestWorld w;
    // Well past ten. If this count were carried over, the next fruit would vanish like a tenth one
    // and would not be found under the basket at the end.
    FruitBasket::caught.get() = 25;  // a long earlier visit in this run
    w.LoadDocument(CatchDocument());
    EXPECT_EQ(FruitBasket::caught.get(), 0);
    w.Find("f0")->transform().SetPosition({0, 0, 0});
    w.Advance(0.05);
    EXPECT_TRUE(w.Find("baskit/f0"));
}

// Two numbered places and three pieces: "3" matches place "3", "4" matches nothing here.
const char* kPlacesDocument = R"({"objects": [
  {"name": "3", "tag": "g3", "position": [0, 0, 0], "components": [
    {"type": "SpriteRenderer", "sprite": "sprites/number_place_3.png", "size": [2, 2]},
    {"type": "BoxCollider", "size": [1.5, 1.5, 1], "isTrigger": true}, {"type": "AudioSource", "clip": "sounds/numbers/3.ogg"}, {"type": "OnTrigger2"}]},
  {"name": "starpar1", "components": [{"type": "ParticleSystem", "playOnAwake": false}]},
  {"name": "Pieces", "children": [
    {"name": "3", "position": [10, 0, 0], "components": [{"type": "SpriteRenderer", "sprite": "sprites/number_3.png", "size": [1, 1]}, {"type": "BoxCollider", "size": [1, 1, 1]}]},
    {"name": "4", "position": [10, 3, 0], "components": [{"type": "SpriteRenderer", "sprite": "sprites/number_4.png", "size": [1, 1]}, {"type": "BoxCollider", "size": [1, 1, 1]}]},
    {"name": "5", "position": [10, 6, 0], "components": [{"type": "SpriteRenderer", "sprite": "sprites/number_5.png", "size": [1, 1]}, {"type": "BoxCollider", "size": [1, 1, 1]}]}]}
]})";

// A world with one numbered place at the origin and three pieces out of its reach. Loading the
// document also clears the count of placed pieces, so a test that needs a count sets it
// afterwards.
struct Places : ::testing::Test {
    TestWorld w;
    void SetUp() override { w.LoadDocument(kPlacesDocument); }
    // Moves a piece straight onto the place, with no finger involved. The wait is long enough for
    // the trigger to report the piece but shorter than the 0.1 s after which a placed piece is
    // removed.
    void Enter(const std::string& piece) {
        w.Find("Pieces/" + piece)->transform().SetPosition({0, 0, 0});
        w.Advance(0.03);
    }
    int Bursts() { return w.Find("starpar1")->GetComponent<ParticleSystem>()->PlayCount(); }
};

// Walks along the finish's timeline. The match counts and changes the picture within 0.03 s, the
// piece is gone by 0.13 s with no burst yet, and the burst has come by 0.53 s.
TEST_F(Places, TheTenthMatchCompletesHalfASecondLaterOnce) {
    // Stands in for nine earlier matches, since the document has only one place to fill.
    NumberedPlace::placed.get() = 9;
    Ref<GameObject> piece = w.Find("Pieces/3");
    Enter("3");
    EXPECT_EQ(NumberedPlace::placed.get(), 10);
    EXPECT_EQ(w.Find("3")->GetComponent<SpriteRenderer>()->GetSprite().path, "sprites/number_3.png");
    w.Advance(0.1);
    EXPECT_FALSE(piece) << "the placed piece is gone 0.1 s later";
    EXPECT_EQ(Bursts(), 0);
    w.Advance(0.4);
    EXPECT_EQ(Bursts(), 1) << "the finish is celebrated";
    Enter("4");  // another number over the place at ten (the arrow, say): the finish is not said again
    // Longer than the half second that a celebration takes to start, so a second one would show in
    // the count.
    w.Advance(0.6);
    EXPECT_EQ(Bursts(), 1);
    EXPECT_EQ(NumberedPlace::placed.get(), 10);
}

// One short of the finish, a piece whose name differs from the place's must not count, must not be
// removed and must not change the picture. The wait of 1 s leaves time for a removal or a
// celebration to show if one had been started.
TEST_F(Places, AWrongNumberChangesNothingBeforeTen) {
    NumberedPlace::placed.get() = 9;
    Enter("5");
    w.Advance(1);
    EXPECT_EQ(NumberedPlace::placed.get(), 9);
    EXPECT_TRUE(w.Find("Pieces/5"));
    EXPECT_EQ(w.Find("3")->GetComponent<SpriteRenderer>()->GetSprite().path, "sprites/number_place_3.png");
    EXPECT_EQ(Bursts(), 0);
}

// This count is static as well. Left at ten from a finished game, it would have a new visit start
// as if it were already complete.
TEST(PlacesAgain, TheMatchCountStartsAtZeroWithEachVisit) {
    TestWorld w;
    NumberedPlace::placed.get() = 10;  // the game was finished earlier in this run
    w.LoadDocument(kPlacesDocument);
    EXPECT_EQ(NumberedPlace::placed.get(), 0);
}

}  // namespace
}  // namespace kg::test
