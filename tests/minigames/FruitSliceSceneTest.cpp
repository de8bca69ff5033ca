// The real "MiniGameFruitSlice" scene played through: from the selection's entry 3, past the
// tutorial, slicing a thrown fruit, touching a bomb, to the pop-up and a restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "fruitslice/FruitSpawner.h"
#include "fruitslice/FruitSliceGame.h"
#include "navigation/HomeButton.h"
#include "navigation/SelectionScene.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Button.h"
#include "platform/render/Camera.h"
#include "platform/render/Text.h"
#include "support/TestWorld.h"

namespace kg::test {
namespace {

class FruitSliceScene : public ::testing::TestWithParam<Pacing> {
protected:
    void SetUp() override {
        Random::InitState(12345);
        w.SetPacing(GetParam());
    }

    // A path that does not exist counts as inactive, so EXPECT_FALSE on a misspelt path would
    // pass.
    bool Active(const std::string& path) {
        auto go = w.FindAny(path);
        return go && go->activeInHierarchy();
    }
    // Calls the button directly, with no pointer input. A failed ASSERT leaves only this helper;
    // the calling test carries on.
    void Click(const std::string& path) {
        auto go = w.FindAny(path);
        ASSERT_TRUE(go) << path;
        ASSERT_TRUE(go->activeInHierarchy()) << path;
        go->GetComponent<Button>()->Click();
        w.Frame();
    }
    // The first object with the tag that is well inside the view, waiting up to `seconds`.
    Ref<GameObject> WaitForInView(const std::string& tag, double seconds) {
        // Counted in frames: a stopped clock must not hang the test.
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            for (auto& go : w.engine().FindAllWithTag(tag)) {
                const Vector3 p = go->transform().Position();
                // An object still rising at y -4 or drifting at x 8 is passed over, which leaves
                // room for it to move during the frame of the touch. One already sliced in this
                // frame is skipped as well.
                if (p.y > -3 && p.y < 3.5f && std::fabs(p.x) < 7 && !go->PendingDestroy()) return go;
            }
            w.Frame();
        }
        return {};
    }
    // Aims at the collider's centre, which need not be the object's position, and converts it to
    // the screen coordinates that input events use. The frame between down and up lets the game
    // see the finger pressed.
    void Touch(const GameObject& go) {
        const Vector2 c = go.GetComponent<Collider2D>()->WorldCenter();
        const Vector3 s = Camera::main()->WorldToScreenPoint({c.x, c.y, 0});
        auto& in = w.engine().Input();
        in.Push(InputEvent::Down(s.x, s.y));
        w.Frame();
        in.Push(InputEvent::Up(s.x, s.y));
        w.Frame();
    }
    std::string Score() { return w.FindAny("Canvas/HUD/Score")->GetComponent<Text>()->GetText(); }

    // The step matches the 60 frames a second that WaitForInView counts with: 6 seconds are 360
    // frames.
    TestWorld w{1.0 / 60};
};

TEST_P(FruitSliceScene, EntryThreeTutorialSliceBombPopUpRestart) {
    w.Load("Selection");
    SelectionScene::instance->LoadScene(3);
    // In frames: the new scene stops the clock for its tutorial.
    for (int i = 0; i < 120 && w.SceneName() != "MiniGameFruitSlice"; ++i) w.Frame();
    ASSERT_EQ(w.SceneName(), "MiniGameFruitSlice");
    w.Frame();
    EXPECT_TRUE(Active("Canvas/PopUps/Tutorial"));
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_EQ(w.FindAny("Canvas/HUD/Goal")->GetComponent<Text>()->GetText(), "/ 2000");

    Click("Canvas/PopUps/Tutorial/Card/Play");
    EXPECT_EQ(Time::timeScale(), 1);
    auto fruit = WaitForInView("Fruits", 6);
    ASSERT_TRUE(fruit) << "fruit are thrown up into view";
    const std::string kind = fruit->name();
    Touch(*fruit);
    EXPECT_EQ(Score(), "100") << kind;
    EXPECT_TRUE(!fruit || fruit->PendingDestroy()) << "the cut fruit is gone";

    auto bomb = WaitForInView("Bomb", 15);
    ASSERT_TRUE(bomb) << "a bomb comes within fifteen seconds";
    Touch(*bomb);
    EXPECT_TRUE(!bomb || bomb->PendingDestroy()) << "the cut bomb is gone";
    EXPECT_TRUE(Active("Canvas/PopUps/PopUpTimeUp"));
    EXPECT_FALSE(FruitSliceGame::instance->enabled()) << "nothing more is sliced";

    Click("Canvas/PopUps/PopUpTimeUp/Card/Restart");
    w.Frame();
    EXPECT_EQ(w.SceneName(), "MiniGameFruitSlice");
    EXPECT_TRUE(Active("Canvas/PopUps/Tutorial")) << "every start shows the tutorial";
    EXPECT_EQ(Score(), "0");
    EXPECT_EQ(Time::timeScale(), 0);
}

TEST_P(FruitSliceScene, WhatLeavesTheBoardIsDestroyedSoNothingPilesUp) {
    w.Load("MiniGameFruitSlice");
    w.Frame();
    Click("Canvas/PopUps/Tutorial/Card/Play");
    size_t most = 0;
    for (int second = 0; second < 40; ++second) {
        w.Advance(1);
        // Slice whatever is in view now and then, so pieces fall too.
        if (second % 3 == 0)
            if (auto f = WaitForInView("Fruits", 0.5)) Touch(*f);
        size_t objects = 0;
        w.engine().ForEachObject([&](GameObject&) { ++objects; }, true);
        if (second >= 10) most = std::max(most, objects);
    }
    EXPECT_LT(most, 400u) << "fruit, pieces and splashes leave the scene";
    EXPECT_GT(std::stoi(Score()), 0);
}

TEST_P(FruitSliceScene, BackOnTheTutorialStartsTheGameAndLaterLeaves) {
    w.Load("MiniGameFruitSlice");
    w.Frame();
    auto& in = w.engine().Input();
    in.Push(InputEvent::Key(KeyCode::Escape, true));
    w.Frame();
    in.Push(InputEvent::Key(KeyCode::Escape, false));
    w.Frame();
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_TRUE(FruitSliceGame::instance->enabled());
    in.Push(InputEvent::Key(KeyCode::Escape, true));
    w.Frame();
    in.Push(InputEvent::Key(KeyCode::Escape, false));
    w.Frame();
    w.Frame();
    EXPECT_EQ(w.SceneName(), "Selection");
}

// The back button in the corner takes the child home to the activity selection with a click.
TEST_P(FruitSliceScene, TheCornerBackButtonGoesHomeToTheSelection) {
    w.Load("MiniGameFruitSlice");
    w.Frame();
    Click("Canvas/PopUps/Tutorial/Card/Play");
    w.Advance(1);
    ASSERT_TRUE(w.FindAny("Canvas/Back")->GetComponent<HomeButton>());
    const auto plays = [] { return AudioSource::PlayLogDropped() + AudioSource::PlayLog().size(); };
    const auto before = plays();
    Click("Canvas/Back");
    EXPECT_GT(plays(), before) << "the click sound";
    w.Frame();
    w.Frame();
    EXPECT_EQ(w.SceneName(), "Selection");
}

// Bomb pacing over the thrower's settings, 90 s of play untouched: when the first bomb comes, how
// many are in play at once, and how far sideways a bomb and a fruit are thrown from each other.
TEST_P(FruitSliceScene, BombPacingFollowsTheThrowersSettings) {
    struct Settings {
        const char* what;
        bool sceneOwn;  // the scene's settings as they are; else the three below
        float bombSpawnDelay;
        bool oneBombAtATime;
        float bombClearance;
        // Expected:
        double firstBombNotBefore;
        size_t mostBombsAtOnce;  // at most this many (0: more than one must happen)
        float clearanceAtLeast;
    };
    const Settings table[] = {
        {"the scene's own settings, for small children", true, 0, false, 0, 10, 1, 2.5f},
        {"bombs every 2 s, unguarded: they pile up", false, 2, false, 0, 2, 0, 0},
        {"bombs every 2 s, one at a time, clear of fruit", false, 2, true, 2.5f, 2, 1, 2.5f},
    };
    for (const Settings& row : table) {
        SCOPED_TRACE(row.what);
        TestWorld world{1.0 / 30};
        Random::InitState(777);
        world.Load("MiniGameFruitSlice");
        world.Frame();
        auto spawner = world.FindAny("FruitSpawner")->GetComponent<FruitSpawner>();
        if (!row.sceneOwn) {
            spawner->bombSpawnDelay = row.bombSpawnDelay;
            spawner->oneBombAtATime = row.oneBombAtATime;
            spawner->bombClearance = row.bombClearance;
            spawner->bombTimer = static_cast<float>(Time::time()) + row.bombSpawnDelay;
        }
        world.FindAny("Canvas/PopUps/Tutorial/Card/Play")->GetComponent<Button>()->Click();
        const double start = Time::time();
        double firstBomb = -1;
        size_t most = 0, thrown = 0;
        float nearest = 1e9f;
        std::vector<const GameObject*> seen, seenFruit;
        for (int frame = 0; frame < 90 * 30; ++frame) {
            world.Frame();
            // A fruit thrown while a bomb is in play: how far sideways from it?
            for (auto& fruit : world.engine().FindAllWithTag("Fruits")) {
                if (fruit->PendingDestroy() || std::find(seenFruit.begin(), seenFruit.end(), fruit.get()) != seenFruit.end())
                    continue;
                seenFruit.push_back(fruit.get());
                for (auto& bomb : world.engine().FindAllWithTag("Bomb"))
                    if (!bomb->PendingDestroy() && std::find(seen.begin(), seen.end(), bomb.get()) != seen.end())
                        nearest = std::min(nearest, std::fabs(fruit->transform().Position().x - bomb->transform().Position().x));
            }
            size_t inPlay = 0;
            for (auto& bomb : world.engine().FindAllWithTag("Bomb")) {
                if (bomb->PendingDestroy()) continue;
                ++inPlay;
                if (std::find(seen.begin(), seen.end(), bomb.get()) != seen.end()) continue;
                seen.push_back(bomb.get());  // new this frame: where was the fruit as it rose?
                ++thrown;
                if (firstBomb < 0) firstBomb = Time::time() - start;
                for (auto& fruit : world.engine().FindAllWithTag("Fruits"))
                    if (!fruit->PendingDestroy())
                        nearest = std::min(nearest, std::fabs(fruit->transform().Position().x - bomb->transform().Position().x));
            }
            most = std::max(most, inPlay);
        }
        EXPECT_GT(thrown, 2u) << "bombs still come";
        EXPECT_GE(firstBomb, row.firstBombNotBefore - 0.05);
        if (row.mostBombsAtOnce == 0) EXPECT_GT(most, 1u);
        else EXPECT_LE(most, row.mostBombsAtOnce);
        EXPECT_GE(nearest, row.clearanceAtLeast);
    }
}

INSTANTIATE_TEST_SUITE_P(Pacings, FruitSliceScene, kBothPacings, PacingParamName);

}  // namespace
}  // namespace kg::test
