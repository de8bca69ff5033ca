// The fruit slicing game on a small inline scene: tutorial, scoring, the bomb, the stopwatch's
// result, stroke classes and the cuts they make, piece counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "fruitslice/FruitSpawner.h"
#include "fruitslice/FruitSliceGame.h"
#include "fruitslice/SliceStopwatch.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Button.h"
#include "platform/render/Camera.h"
#include "platform/render/Text.h"
#include "platform/slicer/SlicedSprite.h"
#include "support/TestWorld.h"

namespace kg::test {
namespace {

using Manager = FruitSliceGame;

// Fruit that hang still (no gravity) where the finger can find them.
std::string Fruit(const char* name, const char* tag, float x, float y, const std::string& collider, bool body = true) {
    // The object is put together as text: a sprite of 2 by 2 units, then the caller's collider,
    // then the body if wanted.
    std::string s = std::string(R"({"name": ")") + name + R"(", "tag": ")" + tag + R"(", "position": [)" +
                    std::to_string(x) + ", " + std::to_string(y) +
                    R"(, 0], "components": [{"type": "SpriteRenderer", "sprite": "sprites/apple.png", "size": [2, 2]}, )" +
                    collider;
    // The mass of 6 is what PieceCountsFollowTheShapeAndPiecesNeverShatterAgain expects its pieces
    // to add up to.
    if (body) s += R"(, {"type": "Rigidbody2D", "gravityScale": 0, "mass": 6})";
    return s + "]}";
}

// The outlines differ in their number of corners, which decides how many pieces a cut makes: four
// corners here, six in the hexagon.
const std::string kBox = R"({"type": "BoxCollider2D", "size": [2, 2]})";
const std::string kCircle = R"({"type": "CircleCollider2D", "radius": 0.9})";
const std::string kHexagon =
    R"({"type": "PolygonCollider2D", "points": [[1, 0], [0.5, 0.85], [-0.5, 0.85], [-1, 0], [-0.5, -0.85], [0.5, -0.85]]})";

// Both text arguments are pasted in as they are, so each must begin with its own comma:
// extraObjects follows the last object of the list, stopwatchFields the last field of the
// stopwatch.
std::string Scene(const std::string& extraObjects, float startingTime = 60, const std::string& stopwatchFields = "") {
    // The spawn delays of 1000 s keep the thrower quiet through the longest test, so the only
    // fruit and bombs are those a test places. The Play button makes two calls, one that enables
    // the game and one that lets time run again.
    return R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
  {"name": "FruitSliceController", "components": [{"type": "SpriteSlicer2DDemoManager", "scoreText": "Canvas/Score",
     "goalText": "Canvas/Goal", "splashTemplates": ["SliceSplashRed"], "explosion": "SlicePuff",
     "tutorial": "Canvas/PopUps/Tutorial"}],
   "children": [{"name": "Trail", "components": [{"type": "TrailRenderer"}]}]},
  {"name": "FruitSpawner", "components": [{"type": "FruitSpawner", "fruit": ["SliceApple"], "bombTemplate": "SliceBomb",
     "fruitSpawnDelay": 1000, "bombSpawnDelay": 1000}]},
  {"name": "Stopwatch", "components": [{"type": "StopwatchScript", "timerText": "Canvas/Time", "startingTime": )" +
           std::to_string(startingTime) + stopwatchFields + R"(}]},
  {"name": "FruitSlice", "components": [{"type": "AudioSource", "clip": "sounds/slice.ogg"}]},
  {"name": "Bomba", "components": [{"type": "AudioSource", "clip": "sounds/bomb.ogg"}]},
  {"name": "Canvas", "components": [{"type": "MenuManager"}], "children": [
    {"name": "Score", "components": [{"type": "Text"}]},
    {"name": "Goal", "components": [{"type": "Text"}]},
    {"name": "Time", "components": [{"type": "Text"}]},
    {"name": "PopUps", "children": [
      {"name": "Tutorial", "active": false, "components": [{"type": "Animator"}, {"type": "Menu"}], "children": [
        {"name": "Play", "components": [{"type": "Button", "onClick": [
          {"target": "FruitSliceController", "component": "SpriteSlicer2DDemoManager", "method": "SetEnabled", "arg": true},
          {"target": "FruitSliceController", "method": "UnPause"}]}]}]},
      {"name": "PopUpTimeUp", "active": false, "components": [{"type": "Animator"}, {"type": "Menu"}]},
      {"name": "PopUpMessage", "active": false, "components": [{"type": "Animator"}, {"type": "Menu"}], "children": [
        {"name": "AnimationHolder", "children": [{"name": "Body", "children": [
          {"name": "HeaderHolder", "children": [{"name": "TextHeader", "components": [{"type": "Text"}]}]},
          {"name": "ContentHolder", "children": [{"name": "TextBG", "children": [
            {"name": "TextMessage", "components": [{"type": "Text"}]}]}]}]}]}]}]}]})" +
           extraObjects + "\n]}";
}

// The world is held by pointer so that Fresh can replace it in the middle of a test. A frame lasts
// 0.02 s, which makes 50 frames a second of game time.
class FruitSlice : public ::testing::Test {
protected:
    void Load(const std::string& extra, float startingTime = 60, const std::string& stopwatchFields = "") {
        W().LoadDocument(Scene(extra, startingTime, stopwatchFields), "MiniGameFruitSlice");
    }
    // The tutorial's control, then the tutorial out of the way (the scene closes it with an animation).
    void Play() {
        // The click runs both calls of the button. The panel is then hidden by hand, as no test
        // waits for its closing animation.
        W().FindAny("Canvas/PopUps/Tutorial/Play")->GetComponent<Button>()->Click();
        W().FindAny("Canvas/PopUps/Tutorial")->SetActive(false);
    }
    std::string TextAt(const std::string& path) { return W().FindAny(path)->GetComponent<Text>()->GetText(); }
    Manager& Controller() { return *W().FindAny("FruitSliceController")->GetComponent<Manager>(); }
    InputSystem& In() { return W().engine().Input(); }
    Vector2 Screen(Vector2 world) {
        const Vector3 s = Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
        return {s.x, s.y};
    }
    // A finger put down on a world point, held for a frame, lifted.
    void Touch(Vector2 world) {
        const Vector2 s = Screen(world);
        In().Push(InputEvent::Down(s.x, s.y));
        // Down and Up need a frame each, so that the game gets to see the finger on the board.
        W().Frame();
        In().Push(InputEvent::Up(s.x, s.y));
        W().Frame();
    }
    std::vector<Ref<GameObject>> Named(const std::string& name) {
        std::vector<Ref<GameObject>> out;
        W().engine().ForEachObject([&](GameObject& go) {
            // Names must match in full, so "Apple" does not count an "Apple_child". Objects marked
            // for destruction are left out, which lets a test ask for the result straight after a
            // cut.
            if (go.name() == name && !go.PendingDestroy())
                out.emplace_back(std::static_pointer_cast<GameObject>(go.shared_from_this()));
        });
        return out;
    }
    bool Active(const std::string& path) {
        auto go = W().FindAny(path);
        return go && go->activeInHierarchy();
    }
    // A new world (the previous one goes first, with its log capture).
    void Fresh() {
        // Assigning alone would build the new world while the old one still lives, since the old
        // one is destroyed only as the pointer changes.
        world_.reset();
        world_ = std::make_unique<TestWorld>(0.02);
    }
    TestWorld& W() { return *world_; }
    std::unique_ptr<TestWorld> world_ = std::make_unique<TestWorld>(0.02);
};

TEST_F(FruitSlice, TheTutorialStopsTimeUntilItsControl) {
    Load("," + Fruit("Apple", "Fruits", 0, 0, kCircle));
    EXPECT_TRUE(Active("Canvas/PopUps/Tutorial"));
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_FALSE(Controller().enabled());
    const double t0 = W().Now();
    // Frames are counted here because game time does not move while the time scale is 0.
    for (int i = 0; i < 50; ++i) W().Frame();
    EXPECT_EQ(W().Now(), t0) << "game time stands still";
    Touch({0, 0});
    EXPECT_EQ(Named("Apple").size(), 1u) << "no slicing behind the tutorial";
    EXPECT_EQ(TextAt("Canvas/Time"), "60");

    Play();
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_TRUE(Controller().enabled());
    EXPECT_TRUE(Controller().tutorialWatched);
    // 59.5 s are left and the display drops the fraction, so it reads 59.
    W().Advance(0.5);
    EXPECT_EQ(TextAt("Canvas/Time"), "59");
}

TEST_F(FruitSlice, TheGoalReadsASlashABlankAnd2000AndFruitScore100Each) {
    // The fruit lie 8 units apart and reach at most 1 unit from their centres, so a touch on one
    // cannot cut the other.
    Load("," + Fruit("Apple", "Fruits", -4, 0, kCircle) + "," + Fruit("Pear", "Fruits", 4, 0, kHexagon));
    EXPECT_EQ(TextAt("Canvas/Goal"), "/ 2000");
    EXPECT_EQ(TextAt("Canvas/Score"), "0");
    Play();
    Touch({-4, 0});
    EXPECT_EQ(TextAt("Canvas/Score"), "100");
    EXPECT_TRUE(Named("Apple").empty()) << "the cut fruit is gone";
    EXPECT_EQ(Named("SplashRed").size(), 1u) << "a juice splash where the fruit was";
    Touch({4, 0});
    EXPECT_EQ(TextAt("Canvas/Score"), "200");
    EXPECT_EQ(*Manager::score, 200);
    // The log holds the names of the objects that played, here the one called FruitSlice that
    // carries the slicing sound.
    auto played = AudioSource::PlayedObjects();
    EXPECT_EQ(std::count(played.begin(), played.end(), "FruitSlice"), 2);
    EXPECT_EQ(Controller().m_SlicedSpriteInfo.size(), 2u);
}

TEST_F(FruitSlice, ABombAt2500PointsStillEndsWithTheTimeUpPopUp) {
    Load("," + Fruit("Bomb", "Bomb", 0, 0, kCircle));
    Play();
    // Above the goal of 2000, so a bomb that asked for the score would show the winning message
    // instead.
    Manager::score = 2500;
    Touch({0, 0});
    EXPECT_TRUE(Named("Bomb").empty()) << "the cut bomb is gone";
    EXPECT_TRUE(Active("Canvas/PopUps/PopUpTimeUp"));
    EXPECT_FALSE(Active("Canvas/PopUps/PopUpMessage"));
    EXPECT_FALSE(W().FindAny("FruitSpawner")->GetComponent<FruitSpawner>()->enabled());
    EXPECT_FALSE(Controller().enabled());
    EXPECT_TRUE(*SliceStopwatch::stopTimer);
    EXPECT_EQ(Named("Puff").size(), 1u) << "the bomb goes off as a puff";
    auto played = AudioSource::PlayedObjects();
    EXPECT_NE(std::find(played.begin(), played.end(), "Bomba"), played.end());
    // Longer than the 60 s on the stopwatch. Were it still running, 2500 points would now bring up
    // the winning message as a second result.
    W().Advance(70);
    EXPECT_FALSE(Active("Canvas/PopUps/PopUpMessage")) << "the stopped stopwatch gives no second result";
}

// A bomb showing under the finger counts even where an older fruit overlaps it: the finger cuts
// everything there, the fruit first (its points count), then the bomb ends the game.
TEST_F(FruitSlice, ATouchCutsEverythingUnderTheFingerAndABombAmongThemEndsTheGame) {
    // Each circle has a radius of 0.9 and its centre 0.5 from the touched point, so both lie under
    // the finger.
    Load("," + Fruit("Apple", "Fruits", -0.5f, 0, kCircle) + "," + Fruit("Bomb", "Bomb", 0.5f, 0, kCircle));
    Play();
    Touch({0, 0});
    EXPECT_TRUE(Named("Apple").empty());
    EXPECT_TRUE(Named("Bomb").empty());
    EXPECT_EQ(TextAt("Canvas/Score"), "100");
    EXPECT_TRUE(Active("Canvas/PopUps/PopUpTimeUp"));
}

TEST_F(FruitSlice, TheResultAtTimeUpDependsOnReachingTheGoal) {
    // Exactly 2000 already wins; 1900, one fruit short, does not.
    struct Case {
        int score;
        bool won;
    } cases[] = {{2000, true}, {1900, false}, {2100, true}, {0, false}};
    for (const auto& c : cases) {
        // Each row needs a world of its own, because the row before has ended its game and left a
        // pop-up open.
        Fresh();
        Load("", 3);
        Play();
        // Set after Play and before the time runs out, as the stopwatch compares the score with
        // the goal only when it ends.
        Manager::score = c.score;
        W().Advance(3);
        EXPECT_EQ(Active("Canvas/PopUps/PopUpMessage"), c.won) << c.score;
        EXPECT_EQ(Active("Canvas/PopUps/PopUpTimeUp"), !c.won) << c.score;
        if (c.won) {
            EXPECT_EQ(TextAt("Canvas/PopUps/PopUpMessage/AnimationHolder/Body/HeaderHolder/TextHeader"), "CONGRATULATIONS!");
            EXPECT_EQ(TextAt("Canvas/PopUps/PopUpMessage/AnimationHolder/Body/ContentHolder/TextBG/TextMessage"),
                      "Level successfull!");
        }
        EXPECT_FALSE(Controller().enabled());
        EXPECT_FALSE(W().FindAny("FruitSpawner")->GetComponent<FruitSpawner>()->enabled());
    }
}

TEST_F(FruitSlice, WithLessThanASecondLeftTheStopwatchShowsZeroAndEnds) {
    Load("", 5.9f);
    Play();
    // Only whole seconds count: 5.9 - 4.96 = 0.94 drops to 0, and 0 ends the game although part of
    // a second is left.
    W().Advance(4.96);  // 0.94 s left
    EXPECT_EQ(TextAt("Canvas/Time"), "0");
    EXPECT_TRUE(*SliceStopwatch::stopTimer);
    EXPECT_TRUE(Active("Canvas/PopUps/PopUpTimeUp"));
}

TEST_F(FruitSlice, JustOverASecondLeftStillRuns) {
    Load("", 5.9f);
    Play();
    // The other side of the same limit: 5.9 - 4.84 = 1.06 drops to 1, so the game goes on.
    W().Advance(4.84);  // 1.06 s left
    EXPECT_EQ(TextAt("Canvas/Time"), "1");
    EXPECT_FALSE(*SliceStopwatch::stopTimer);
}

TEST_F(FruitSlice, AStopwatchHandedNoSlicingGameOnlyStops) {
    // The other tests leave this field out and their stopwatch still ends the game. An explicit
    // null takes that link away, so there is no pop-up and slicing stays enabled.
    Load("", 2, R"(, "game": null)");
    Play();
    W().Advance(2);
    EXPECT_TRUE(*SliceStopwatch::stopTimer);
    EXPECT_FALSE(Active("Canvas/PopUps/PopUpTimeUp"));
    EXPECT_TRUE(Controller().enabled());
}

TEST(FruitSliceStroke, ClassesFollowTheMovementPerStep) {
    // A movement counts in a direction from 8 on, 7 is still none. Without sideways movement the
    // class is 3, with sideways movement alone it is 2. With both, equal signs give 1 and opposite
    // signs 0: (-8, -8) is 1, (20, -8) is 0.
    struct Case {
        float dx, dy;
        int expected;
    } cases[] = {
        {0, 0, 3},     // still: cut vertically
        {8, 8, 1},     // right and up: rising diagonal
        {8, -8, 0},    // right and down: falling diagonal
        {-8, -8, 1},   // left and down is the rising diagonal too
        {-8, 8, 0},
        {20, 5, 2},    // mostly right: horizontal
        {20, 7, 2},    // 7 is still "not up"
        {20, -8, 0},   // 8 is up or down
        {0, 20, 3},    // vertical
        {7, -30, 3},
    };
    for (const auto& c : cases) EXPECT_EQ(Manager::StrokeClass({c.dx, c.dy, 0}), c.expected) << c.dx << "," << c.dy;
}

// The pieces of a cut box: the two corners both triangles share, in the box's own coordinates.
std::vector<Vector2> CutLine(const std::vector<Ref<GameObject>>& pieces) {
    std::vector<Vector2> shared;
    // Without exactly two pieces the list stays empty, and the size check in the caller stops the
    // test before it reads an element.
    if (pieces.size() != 2) return shared;
    // The corners do not include the piece's own position, so they still match after the pieces
    // have moved apart.
    auto a = pieces[0]->GetComponent<SlicedSprite>()->GetCorners();
    auto b = pieces[1]->GetComponent<SlicedSprite>()->GetCorners();
    for (auto& p : a)
        for (auto& q : b)
            if ((p - q).Length() < 1e-4f) shared.push_back(p);
    return shared;
}

TEST_F(FruitSlice, AHeldFingerCutsABoxVerticallyAndASwipeHorizontally) {
    Load("," + Fruit("Left", "Fruits", -4, 0, kBox) + "," + Fruit("Right", "Fruits", 4, 0, kBox));
    Play();
    // Held still on the left box: the step sees no movement.
    const Vector2 left = Screen({-4, 0});
    // The finger is brought here first and two frames pass, so that the step with the finger down
    // sees no movement. That is class 3, the vertical cut.
    In().Push(InputEvent::Move(left.x, left.y));
    W().Frame();
    W().Frame();
    In().Push(InputEvent::Down(left.x, left.y));
    W().Frame();
    In().Push(InputEvent::Up(left.x, left.y));
    W().Frame();
    auto cut = CutLine(Named("Left_child"));
    ASSERT_EQ(cut.size(), 2u);
    // The box is 2 units wide around its centre, so a vertical cut through the middle has both
    // shared corners at x = 0.
    EXPECT_NEAR(cut[0].x, 0, 1e-4f);
    EXPECT_NEAR(cut[1].x, 0, 1e-4f);

    // A fast swipe from the middle onto the right box, 20 pixels a step.
    Vector2 at = Screen({1.5f, 0.05f});
    // Moved to the start before it goes down, so that the jump from the left box is not taken for
    // part of the swipe.
    In().Push(InputEvent::Move(at.x, at.y));
    W().Frame();
    In().Push(InputEvent::Down(at.x, at.y));
    // Ends as soon as the box is cut. The limit at x = 6 lies past the box's right edge at 5 and
    // keeps the loop from running on if no cut comes.
    while (Named("Right").size() == 1 && at.x < Screen({6, 0}).x) {
        // 20 to the side and nothing up or down makes class 2, the horizontal cut.
        at.x += 20;
        In().Push(InputEvent::Move(at.x, at.y));
        W().Frame();
    }
    In().Push(InputEvent::Up(at.x, at.y));
    W().Frame();
    cut = CutLine(Named("Right_child"));
    ASSERT_EQ(cut.size(), 2u);
    // The two shared corners are at the same height, which is what makes the cut horizontal.
    EXPECT_NEAR(cut[0].y, cut[1].y, 1e-4f) << "a horizontal cut";
    EXPECT_NEAR(cut[0].y, -0.2f, 1e-4f);
}

TEST_F(FruitSlice, PieceCountsFollowTheShapeAndPiecesNeverShatterAgain) {
    Load("," + Fruit("Box", "Fruits", -5, 0, kBox) + "," + Fruit("Hex", "Fruits", 0, 0, kHexagon) + "," +
         Fruit("Ball", "Fruits", 5, 0, kCircle));
    Play();
    // A convex outline of n corners falls into n - 2 triangles: 4 give 2 and 6 give 4. By the same
    // rule the 30 pieces of the ball belong to an outline of 32 corners.
    struct Case {
        const char* name;
        Vector2 at;
        size_t pieces;
    } cases[] = {{"Box", {-5, 0}, 2}, {"Hex", {0, 0}, 4}, {"Ball", {5, 0}, 30}};
    for (const auto& c : cases) {
        Touch(c.at);
        auto pieces = Named(std::string(c.name) + "_child");
        // Stops the test on a wrong count, because the mass below would then be added up over the
        // wrong pieces.
        ASSERT_EQ(pieces.size(), c.pieces) << c.name;
        EXPECT_TRUE(Named(c.name).empty()) << "the shattered object is gone";
        float mass = 0;
        for (auto& p : pieces) {
            auto poly = p->GetComponent<PolygonCollider2D>();
            ASSERT_TRUE(poly);
            // Each piece is a triangle, and this is also what keeps it from being shattered again
            // further down.
            EXPECT_EQ(poly->points.size(), 3u);
            auto rb = p->GetComponent<Rigidbody2D>();
            ASSERT_TRUE(rb);
            // Fruit gives the body a gravity scale of 0, so any other value here would mean that
            // the piece got a body with default settings.
            EXPECT_EQ(rb->gravityScale, 0) << "the body's settings carry over";
            mass += rb->mass;
        }
        EXPECT_NEAR(mass, 6, 1e-3f) << c.name << ": the mass is shared out by area";
    }
    // Three fruit at 100 each; the number of pieces does not matter.
    EXPECT_EQ(TextAt("Canvas/Score"), "300");
    // Touching a piece: its outline is a triangle, fewer than four points.
    W().ClearLog();
    // Calls the cut directly on each piece, so the test does not have to hit small moving
    // triangles with the finger. Named returns a list of its own, which stays whole even if
    // objects were added or removed meanwhile.
    for (auto& p : Named("Ball_child")) Controller().ShatterTouched(*p);
    EXPECT_EQ(Named("Ball_child").size(), 30u);
    EXPECT_TRUE(Named("Ball_child_child").empty());
    EXPECT_EQ(TextAt("Canvas/Score"), "300") << "pieces score nothing";
}

TEST_F(FruitSlice, PiecesFlyOutwardsFromTheCentre) {
    Load("," + Fruit("Ball", "Fruits", 0, 0, kCircle));
    Play();
    Touch({0, 0});
    // Gives the pieces a few physics steps, so that their velocity shows which way they were
    // pushed.
    W().Advance(0.2);
    int outwards = 0;
    auto pieces = Named("Ball_child");
    for (auto& p : pieces) {
        auto corners = p->GetComponent<SlicedSprite>()->GetCorners();
        // The mean of the three corners is the middle of the triangle, measured from the centre of
        // the ball.
        const Vector2 local = (corners[0] + corners[1] + corners[2]) * (1.0f / 3);
        const Vector2 v = p->GetComponent<Rigidbody2D>()->GetVelocity();
        // The dot product is positive when the velocity points away from the centre. A piece at
        // (0.5, 0) moving with (2, 1) gives 1 and counts; one moving with (-2, 1) gives -1 and
        // does not.
        outwards += v.x * local.x + v.y * local.y > 0;
    }
    EXPECT_EQ(outwards, static_cast<int>(pieces.size()));
}

TEST_F(FruitSlice, AnObjectWithoutABodyIsScoredButNotShattered) {
    // The only fruit here without a Rigidbody2D. The points are given all the same, but the object
    // stays whole and no pieces appear.
    Load("," + Fruit("Stone", "Fruits", 0, 0, kBox, /*body*/ false));
    Play();
    Touch({0, 0});
    EXPECT_TRUE(W().Logged("Could not shatter sprite - no attached rigidbody"));
    EXPECT_EQ(TextAt("Canvas/Score"), "100");
    EXPECT_EQ(Named("Stone").size(), 1u);
    EXPECT_TRUE(Named("Stone_child").empty());
}

TEST_F(FruitSlice, TheTrailFollowsTheFingerInFrontOfTheBoard) {
    Load("");
    Play();
    const Vector2 s = Screen({2, 1});
    In().Push(InputEvent::Down(s.x, s.y));
    // One frame with the finger down is enough for the trail to take its place.
    W().Frame();
    const Vector3 p = W().FindAny("FruitSliceController/Trail")->transform().Position();
    EXPECT_NEAR(p.x, 2, 0.02f);
    EXPECT_NEAR(p.y, 1, 0.02f);
    // The camera stands at z = -10 and the fruit at 0, so -9 puts the trail one unit before the
    // camera and in front of all fruit.
    EXPECT_EQ(p.z, -9);
}

}  // namespace
}  // namespace kg::test
