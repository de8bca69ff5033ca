// The fruit world's controllers: the sparrow's flapping, the fruit dropper on real time, the
// numbered pieces' home control, and the hubs' pictures and doors.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "Finger.h"
#include "celebration/Friend.h"
#include "fruit/FruitHub.h"
#include "fruit/FruitDropper.h"
#include "fruit/NumberedPieces.h"
#include "navigation/SelectionScene.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Tk2dButton.h"
#include "support/TestWorld.h"


namespace kg::test {
namespace {

// The sparrow starts with sp2 shown and sp1 hidden, so the first beat can be seen as a swap. The
// component is handed both pictures by path.
const char* kSparrowDocument = R"({"objects": [
  {"name": "SceneHandle", "components": [{"type": "SceneHandle", "sp1": "Sparrow/sp1", "sp2": "Sparrow/sp2"}]},
  {"name": "Sparrow", "children": [{"name": "sp1", "active": false}, {"name": "sp2"}]}
]})";

TEST(Sparrow, FlapsEveryFourTenthsOfASecondWhereTheSceneHandsInItsPictures) {
    TestWorld w;
    w.LoadDocument(kSparrowDocument, "MiniGame1");
    auto sp1 = w.FindAny("Sparrow/sp1"), sp2 = w.FindAny("Sparrow/sp2");
    const double start = w.Now();
    // Each time is measured from the same start and not from the last wait, so the frame steps of
    // one wait do not add up in the next.
    auto at = [&](double t) { w.AdvanceUntil(start + t); };
    at(0.29);
    EXPECT_FALSE(sp1->activeSelf());  // the scene's own picture until the first beat
    EXPECT_TRUE(sp2->activeSelf());
    at(0.31);
    EXPECT_TRUE(sp1->activeSelf());
    EXPECT_FALSE(sp2->activeSelf());
    at(0.41);
    EXPECT_FALSE(sp1->activeSelf());
    EXPECT_TRUE(sp2->activeSelf());
    at(0.71);
    EXPECT_TRUE(sp1->activeSelf());
    // Ten beats of 0.4 s after the check at 0.31 s is 4.31 s, so the pictures must stand as they
    // did then. A beat that drifted by a few hundredths of a second each time would fail here.
    at(4.01 + 0.3);  // still beating ten periods later
    EXPECT_TRUE(sp1->activeSelf());
    EXPECT_FALSE(sp2->activeSelf());

    TestWorld other;  // a frame without the sparrow's pictures leaves the sparrow as it is
    other.LoadDocument(R"({"objects": [{"name": "SceneHandle", "components": [{"type": "SceneHandle"}]},
      {"name": "Sparrow", "children": [{"name": "sp1", "active": false}, {"name": "sp2"}]}]})",
                       "MiniGame1");
    other.Advance(2);
    EXPECT_FALSE(other.FindAny("Sparrow/sp1")->activeSelf());
    EXPECT_TRUE(other.FindAny("Sparrow/sp2")->activeSelf());
}

// The collider is 10 wide and centred on x 0, so the drop range must come out as -5 to 5. The
// dropper's own y 4 and z 1 are what each fruit's position is checked against below.
const char* kDropperDocument = R"({"objects": [
  {"name": "Dropper", "position": [0, 4, 1], "components": [
    {"type": "BoxCollider", "size": [10, 1, 1], "isTrigger": true},
    {"type": "MiniGame1", "AllFruit": ["Falling_apple", "Falling_pear"], "coll": "Dropper"}]}
]})";

// Counts fruit among the scene's root objects, so a fruit hung under another object would not be
// counted. One already marked for destruction is left out as well.
int CountFruit(TestWorld& w) {
    int n = 0;
    for (auto& root : w.engine().ActiveScene().Roots())
        if (root->tag == "fruit" && !root->PendingDestroy()) ++n;
    return n;
}

// Runs the dropper with the game clock stopped, which shows that its waits follow real time. The
// first fruit is due about 1 s after the start, and the count after 31 s is then held between the
// slowest and the fastest pace.
TEST(Dropper, DropsAcrossItsColliderOnRealTimeEvenWithTimeStopped) {
    TestWorld w;
    w.LoadDocument(kDropperDocument);
    auto dropper = w.engine().FindObjectOfType<FruitDropper>();
    // The collider's edges: 0 - 10 / 2 = -5 and 0 + 10 / 2 = 5.
    EXPECT_FLOAT_EQ(dropper->x1, -5);
    EXPECT_FLOAT_EQ(dropper->x2, 5);
    Time::SetTimeScale(0);
    const double start = Time::realtimeSinceStartup();
    // The target is counted from start, not from the last call, so realFrames(31) after
    // realFrames(1.03) runs about 30 s more. The tiny slack keeps a rounding error in the clock
    // from costing an extra frame.
    auto realFrames = [&](double until) {
        while (Time::realtimeSinceStartup() < start + until - 1e-9) w.Frame();
    };
    realFrames(0.98);
    EXPECT_EQ(CountFruit(w), 0);
    realFrames(1.03);
    EXPECT_EQ(CountFruit(w), 1);
    realFrames(31);
    // The first fruit at about 1 s leaves 30 s. Gaps of 2 s give 15 more and gaps of 1 s give 30
    // more, hence 16 to 31 in all.
    const int dropped = CountFruit(w);
    EXPECT_GE(dropped, 16);  // then one every 1 to 2 s: 15 to 30 in 30 s, plus the first
    EXPECT_LE(dropped, 31);
    for (auto& root : w.engine().ActiveScene().Roots()) {
        if (root->tag != "fruit") continue;
        const Vector3 p = root->transform().Position();
        EXPECT_GE(p.x, -5);
        EXPECT_LE(p.x, 5);
        // With game time stopped the fruit has not fallen, so it still hangs at the height where
        // it was dropped.
        EXPECT_FLOAT_EQ(p.y, 4);
        EXPECT_FLOAT_EQ(p.z, 1);
    }
    // The time scale is set through a static call and not on this world, so it is put back for
    // whatever runs next. The checks after the change are all EXPECTs, which let a failing run
    // reach this line too.
    Time::SetTimeScale(1);
}

// The number of the chosen world must still be readable from the selection's instance after its
// scene has given way to the hub. The vegetable entry stands for 2.
TEST(Selection, TheFruitAndVegetableEntriesRecordTheWorldChosen) {
    FingerWorld w;
    w.Load("Selection");
    w.Advance(2.5);
    w.TapObject(*w.Find("Entries/vegetable"));
    w.Advance(1.1);
    EXPECT_EQ(w.SceneName(), "VegitableScene");
    EXPECT_EQ(SelectionScene::instance.get()->SaveSceneNO, 2);
}

// Both hubs go through the same steps, each in a world of its own, so the sounds and hops of one
// cannot count for the other.
TEST(Hubs, APictureSaysItsNameAndHopsAndTheDoorsLeadOn) {
    for (const char* hub : {"FruitScene", "VegitableScene"}) {
        FingerWorld w;
        w.Load(hub);
        w.Advance(3);  // every picture has hopped once
        auto pictures = w.Find("Pictures");
        ASSERT_GE(pictures->Children().size(), 8u) << hub;
        auto picture = Ref<GameObject>(pictures->Children().front());
        // Taken once the opening hops are over, so it is the resting height that the later checks
        // compare with.
        const Vector3 rest = picture->transform().LocalPosition();
        // The number of sounds so far is also the index of the next one, so played[before] below
        // is the first sound after the tap. The ASSERT on the size guards that index.
        const size_t before = AudioSource::PlayedObjects().size();
        w.TapObject(*picture);
        const auto played = AudioSource::PlayedObjects();
        ASSERT_GT(played.size(), before) << hub;
        // The object that plays the word carries the same name as the picture, which is how the
        // right word is recognised.
        EXPECT_EQ(played[before], picture->name()) << hub;
        w.Advance(0.2);
        EXPECT_GT(picture->transform().LocalPosition().y, rest.y + 0.05f) << hub << ": it hops";
        w.Advance(1.0);
        EXPECT_NEAR(picture->transform().LocalPosition().y, rest.y, 1e-4f) << hub;
        w.TapObject(*w.Find("Doors/Catch"));
        w.Advance(0.05);
        EXPECT_EQ(w.SceneName(), "MiniGame1") << hub;
    }
}

// Visits the hub twice: first with nothing stored, where the door only offers the video, then with
// the unlock stored, where the same door opens the game.
TEST(Hubs, TheNumbersDoorUsesTheSelectionsVideoLock) {
    FingerWorld w;
    w.Load("FruitScene");
    w.Tap(FingerWorld::At(*w.Find("Doors/Numbers")));
    w.Advance(0.05);
    EXPECT_EQ(w.SceneName(), "FruitScene") << "locked until a video was watched";
    EXPECT_TRUE(w.Find("Canvas/WatchAdsPop")) << "the lock offers the video";
    w.Back();
    EXPECT_FALSE(w.Find("Canvas/WatchAdsPop")) << "back closes the offer first";
    EXPECT_EQ(w.SceneName(), "FruitScene");
    FingerWorld again;
    // Stored before the scene is loaded, so that the hub comes up with no lock over the door.
    again.engine().Prefs().SetInt("SelectionLockPieces", 1);
    again.Load("FruitScene");
    EXPECT_FALSE(again.Find("Doors/Numbers/SelectionLockPieces"));
    again.TapObject(*again.Find("Doors/Numbers"));
    again.Advance(0.05);
    EXPECT_EQ(again.SceneName(), "MiniGame2");
}

// A child's finger going down on home or a door hears the click at once and sees the button
// held; the scene changes only when the finger comes up.
TEST(Hubs, HomeAndDoorPressesClickAtOnceAndShowTheButtonHeld) {
    struct Case {
        const char* scene;
        const char* button;
        const char* held;  // the button under the finger: a lock lies over its door
    } cases[] = {
        {"FruitScene", "Home", "Home"},
        {"FruitScene", "Doors/Catch", "Doors/Catch"},
        {"FruitScene", "Doors/Numbers", "Doors/Numbers/SelectionLockPieces"},
        {"FruitScene", "Doors/Surprise", "Doors/Surprise"},
        {"FruitScene", "Doors/Stickers", "Doors/Stickers"},
        {"VegitableScene", "Home", "Home"},
        {"VegitableScene", "Doors/Catch", "Doors/Catch"},
        {"MiniGame1", "Home", "Home"},
        {"MiniGame2", "Home", "Home"},
    };
    // A fresh world for each case, because every case ends with the finger still down. Nothing is
    // stored for the numbers door either, so its lock is there to take the press.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + c.button);
        FingerWorld w;
        w.Load(c.scene);
        w.Advance(2);  // past the first hint and the doors' first wiggle
        auto button = w.Find(c.button);
        ASSERT_TRUE(button);
        const size_t before = AudioSource::PlayLog().size();
        w.Press(FingerWorld::At(*button));
        const auto& played = AudioSource::PlayLog();
        // Exactly one new sound is allowed. A hint or another idle sound falling in the same
        // moment would break the count, hence the wait above.
        ASSERT_EQ(played.size(), before + 1);
        EXPECT_EQ(played.back().clip, "sounds/click.ogg");
        EXPECT_TRUE(w.Find(c.held)->GetComponent<Tk2dButton>()->IsPressed());
        EXPECT_EQ(w.SceneName(), c.scene) << "nothing leaves before the finger comes up";
    }
}

TEST(TapThenTap, APieceTappedThenItsPlaceTappedIsPlaced) {
    FingerWorld w;
    w.Load("MiniGame2");
    // Held from before the taps: the reference turns empty when the piece is destroyed, which is
    // what the check below relies on.
    Ref<GameObject> piece = w.Find("Pieces/5");
    w.Tap(FingerWorld::At(*piece));
    w.Tap(FingerWorld::At(*w.Find("Places/5")));
    w.Advance(0.6);
    EXPECT_FALSE(piece);
    // The place shows the placed piece's own picture.
    EXPECT_EQ(w.Find("Places/5")->GetComponent<SpriteRenderer>()->GetSprite().path, "sprites/number_5.png");
}

TEST(TapBeside, ATapBesideTheBasketSlidesItThereWithinItsReach) {
    FingerWorld w;
    w.Load("MiniGame1");
    auto basket = w.Find("baskit");
    // The basket reaches from -4 to 4. A tap at 3 is within reach and is met exactly, 7.5 ends at
    // 4 and -6 ends at -4. Each slide starts where the last one ended, and the tap's height of 1.5
    // must not lift the basket.
    for (float x : {3.0f, 7.5f, -6.0f}) {
        w.Tap({x, 1.5f});
        w.Advance(0.5);
        EXPECT_NEAR(basket->transform().Position().x, std::clamp(x, -4.0f, 4.0f), 1e-3f) << x;
        EXPECT_NEAR(basket->transform().Position().y, -2.43f, 1e-4f);
    }
}

// At the goal Pip cheers where the basket never goes: the basket slid as far right as it
// reaches stays clear of him.
TEST(TapBeside, PipCheersClearOfTheBasketAtTheFarRight) {
    FingerWorld w;
    w.Load("MiniGame1");
    auto basket = w.Find("baskit");
    // Called directly, so the friend comes out without ten fruit having to be caught first.
    Friend::CheerAtFinish();
    // Beyond the basket's reach on purpose, so that it ends at its far right limit.
    w.Tap({8.5f, -2.4f});
    w.Advance(1.5);
    auto pip = w.engine().FindFirstObject([](GameObject& go) { return go.name() == "Friend"; });
    ASSERT_TRUE(pip && basket);
    // Half the drawn size in world units. The scale may be negative on a mirrored picture, so its
    // absolute value is used.
    auto half = [](const GameObject& go) {
        const Vector2 size = go.GetComponent<SpriteRenderer>()->GetSize();
        const Vector3 scale = go.transform().LossyScale();
        return Vector2{size.x * std::fabs(scale.x) / 2, size.y * std::fabs(scale.y) / 2};
    };
    const Vector3 a = pip->transform().Position(), b = basket->transform().Position();
    const Vector2 ha = half(*pip), hb = half(*basket);
    // Two boxes are clear of each other when their centres are far enough apart on either axis.
    // With half widths of 1 and 2, for example, centres 3 apart in x are enough whatever their
    // heights.
    EXPECT_TRUE(std::fabs(a.x - b.x) >= ha.x + hb.x || std::fabs(a.y - b.y) >= ha.y + hb.y)
        << "Pip at " << a.x << "," << a.y << " and the basket at " << b.x << "," << b.y;
}

}  // namespace
}  // namespace kg::test

namespace kg::test {
namespace {

// The numbered pieces lie in a new order at each visit, on the same row of spots.
TEST(NumbersShuffled, EachVisitDealsThePiecesToTheSameSpotsInANewOrder) {
    // Loads the game under the given seed and returns the pieces from left to right as pairs of x
    // and name. Two fixed seeds keep the test repeatable.
    auto order = [](unsigned seed) {
        // Seeded before the scene is loaded, because the deal draws its random numbers after this.
        Random::InitState(seed);
        TestWorld w;
        w.Load("MiniGame2");
        w.Frame();
        std::vector<std::pair<float, std::string>> row;
        for (auto& piece : w.FindAny("Pieces")->Children()) row.emplace_back(piece->transform().Position().x, piece->name());
        // Pairs sort by x first, so the list reads as the row does on screen, whatever order the
        // children are kept in.
        std::sort(row.begin(), row.end());
        return row;
    };
    const auto first = order(1), second = order(2);
    ASSERT_EQ(first.size(), 10u);
    // The names joined from left to right, one string for each visit. Equal x values with
    // different strings mean that the same spots hold other pieces.
    std::string a, b;
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_FLOAT_EQ(first[i].first, second[i].first) << "the same spots";
        a += first[i].second;
        b += second[i].second;
    }
    EXPECT_NE(a, b) << "another order";
}

}  // namespace
}  // namespace kg::test
