#include <gtest/gtest.h>

#include <string>

#include "tower/ButtonsScript.h"
#include "frames/FramesTest.h"
#include "minigames/MiniGameFrame.h"
#include "tower/TowerFruitChoice.h"
#include "tower/TowerGame.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Text.h"
#include "platform/render/Tk2dTextMesh.h"

namespace kg::test {
namespace {

// The real tower scene, started through the tap prompt (the tutorial has been seen).
class TowerGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        GoOffline(w);
        PlayerPrefs::SetInt("FoodCollectingTut", 1);
        PlayerPrefs::SetInt("TotalScore", 10);
        w.Load("ClimbTheTower");
        w.Advance(0.6);  // the loading gate opens
        game = w.Find("Main Camera")->GetComponent<TowerGame>();
        ASSERT_TRUE(game);
        MiniGameFrame::Instance()->TapScreenToStart();
        ASSERT_EQ(game->GetPhase(), TowerGame::Phase::Swinging);
    }
    // Drops the swinging block from `dx` beside the tower top and waits until it has settled.
    void DropAt(float dx) {
        ASSERT_EQ(game->GetPhase(), TowerGame::Phase::Swinging);
        game->Drop();
        game->SetSwingX(game->TopX() + dx);
        for (int i = 0; i < 500 && game->GetPhase() != TowerGame::Phase::Swinging &&
                        game->GetPhase() != TowerGame::Phase::Over;
             ++i)
            w.Frame();
    }
    std::string Text(const std::string& path) { return w.FindAny(path)->GetComponent<kg::Text>()->GetText(); }
    TestWorld w{0.01};
    Ref<TowerGame> game;
};

TEST_F(TowerGameTest, WellPlacedBlocksStackAndPayBadlyPlacedOnesWobbleOff) {
    struct Case {
        float dx;
        int stacked, misses;
        float topX;  // where the tower top is after the drop
    } cases[] = {
        {1.0f, 1, 0, 1.0f},   // the ground is wide: stands where it falls
        {0.15f, 2, 0, 1.0f},  // close to the centre: snaps onto it
        {1.0f, 3, 0, 1.5f},   // on the edge: stands, pulled half-way in
        {1.3f, 3, 1, 1.5f},   // over the edge: falls off
        {-1.25f, 3, 2, 1.5f},
    };
    for (const auto& c : cases) {
        DropAt(c.dx);
        EXPECT_EQ(game->Stacked(), c.stacked) << c.dx;
        EXPECT_EQ(game->Misses(), c.misses) << c.dx;
        EXPECT_NEAR(game->TopX(), c.topX, 1e-4) << c.dx;
    }
    EXPECT_EQ(ButtonsScript::playerScore.get(), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("TotalScore"), 13) << "each block pays its coin at once";
    EXPECT_EQ(w.Find("Main Camera/Hud/ScoreText")->GetComponent<Tk2dTextMesh>()->GetText(), "3");
    EXPECT_LT(w.Find("Main Camera/Hud/Star2")->GetComponent<SpriteRenderer>()->GetColor().a, 1.0f);
    EXPECT_EQ(w.Find("Main Camera/Hud/Star3")->GetComponent<SpriteRenderer>()->GetColor().a, 1.0f);
}

TEST_F(TowerGameTest, ThirdMissEndsTheGameWithTheScoreTheCoinsAndTheirPayment) {
    DropAt(0);
    DropAt(0);
    for (int i = 0; i < 3; ++i) DropAt(2.0f);
    EXPECT_EQ(game->GetPhase(), TowerGame::Phase::Over);
    EXPECT_EQ(game->Stacked(), 2);
    EXPECT_TRUE(w.FindAny("Main Camera/FinalPopUpHolder")->activeInHierarchy());
    EXPECT_EQ(w.FindAny("Main Camera/FinalPopUpHolder/AnimationHolder/BlackPopUp/ScoreText")->GetComponent<Tk2dTextMesh>()->GetText(), "2");
    const std::string body = "Canvas/PopUps/PopUpGameOverPortrait/AnimationHolder/Body/BodyContent/";
    EXPECT_TRUE(w.FindAny("Canvas/PopUps/PopUpGameOverPortrait")->activeInHierarchy());
    EXPECT_EQ(Text(body + "CoinsFinalSlot/CoinsFinalSlotText"), "2");
    EXPECT_EQ(PlayerPrefs::GetInt("TotalScore"), 12);
    // Offline there is no video: no offer.
    EXPECT_FALSE(w.FindAny(body + "WatchVideoHolder")->activeInHierarchy());
    // A watched video pays the same again and shows the double.
    MiniGameFrame::Instance()->DoubleMoney();
    EXPECT_EQ(Text(body + "CoinsFinalSlot/CoinsFinalSlotText"), "4");
    EXPECT_EQ(PlayerPrefs::GetInt("TotalScore"), 14);
    // Only the final pop-up's buttons are live; the pause button is not.
    PressAt(w, WorldOf(w, "Main Camera/PauseScreenButton"));
    EXPECT_FALSE(ButtonsScript::Instance()->mouseDownObject);
}

// The tower lets a resting loop sleep only while nothing of it moves.
TEST_F(TowerGameTest, ItsUpdateIsIdleOnlyWhileNothingOfItMoves) {
    EXPECT_FALSE(game->UpdateIsIdle()) << "swinging";
    const Vector3 pause = WorldOf(w, "Main Camera/PauseScreenButton");
    TapAt(w, pause);
    w.Advance(1);
    EXPECT_TRUE(game->UpdateIsIdle()) << "paused";
    TapAt(w, WorldOf(w, "Main Camera/PausePopUpHolder/AnimationHolder/ResumeGameButton"));
    w.Advance(0.3);
    EXPECT_FALSE(game->UpdateIsIdle()) << "swinging again";
    DropAt(0);
    for (int i = 0; i < 3; ++i) DropAt(2.0f);
    ASSERT_EQ(game->GetPhase(), TowerGame::Phase::Over);
    w.Advance(3);
    EXPECT_TRUE(game->UpdateIsIdle()) << "over, and everything came to rest";
}

TEST_F(TowerGameTest, TheCameraClimbsWithTheTower) {
    const float start = w.Find("Main Camera")->transform().Position().y;
    for (int i = 0; i < 8; ++i) DropAt(0);
    w.Advance(2);
    const float y = w.Find("Main Camera")->transform().Position().y;
    // The climb is checked separately, so that a margin that happens to fit cannot hide a camera
    // that stood still.
    EXPECT_GT(y, start + 3);
    EXPECT_NEAR(game->TopY() - y, game->cameraMargin, 0.05);
}

TEST_F(TowerGameTest, TheSwingingBlockStaysStillWhilePausedAndAPauseTapDropsNothing) {
    const Vector3 pause = WorldOf(w, "Main Camera/PauseScreenButton");
    TapAt(w, pause);
    EXPECT_EQ(game->GetPhase(), TowerGame::Phase::Swinging);
    ASSERT_TRUE(w.FindAny("Main Camera/PausePopUpHolder")->activeInHierarchy());
    const float x = game->Current()->transform().Position().x;
    w.Advance(0.5);
    // Exact equality is meant: the paused block may not drift at all, though the world itself runs
    // on for half a second.
    EXPECT_EQ(game->Current()->transform().Position().x, x);
    TapAt(w, WorldOf(w, "Main Camera/PausePopUpHolder/AnimationHolder/ResumeGameButton"));
    w.Advance(0.3);
    EXPECT_NE(game->Current()->transform().Position().x, x);
    EXPECT_EQ(game->GetPhase(), TowerGame::Phase::Swinging);
    // A tap on the play area drops the block.
    TapAt(w, WorldOf(w, "Main Camera") + Vector3{0, 0, 10});
    EXPECT_EQ(game->GetPhase(), TowerGame::Phase::Dropping);
}

}  // namespace
}  // namespace kg::test

namespace kg::test {
namespace {

TEST(TowerFirstGame, BackOnTheTutorialClosesItAndStartsTheGameAsItsCloseButtonDoes) {
    TestWorld w(0.01);
    GoOffline(w);
    w.Load("ClimbTheTower");
    w.Advance(0.6);
    auto game = w.Find("Main Camera")->GetComponent<TowerGame>();
    ASSERT_TRUE(w.FindAny("Canvas/PopUps/PopUpTutorial")->activeInHierarchy());
    EXPECT_EQ(game->GetPhase(), TowerGame::Phase::Waiting);
    // Both key events are queued before a frame runs, as in a very short press.
    w.engine().Input().Push(InputEvent::Key(KeyCode::Escape, true));
    w.engine().Input().Push(InputEvent::Key(KeyCode::Escape, false));
    w.Advance(1.0);
    EXPECT_FALSE(w.FindAny("Canvas/PopUps/PopUpTutorial")->activeInHierarchy());
    // Exactly one message: the back key must not start the game twice.
    EXPECT_EQ(w.CountLogged("Start Game message sent"), 1);
    EXPECT_EQ(game->GetPhase(), TowerGame::Phase::Swinging);
    // The game is not paused by the same press.
    EXPECT_FALSE(w.FindAny("Main Camera/PausePopUpHolder")->activeInHierarchy());
}

}  // namespace
}  // namespace kg::test

namespace kg::test {
namespace {

TEST(TowerLeftHalfWay, CoinsOfAGameLeftBeforeItsEndAreKeptOnRestartAndOnTheWayOut) {
    TestWorld w(0.01);
    GoOffline(w);
    PlayerPrefs::SetInt("FoodCollectingTut", 1);
    w.Load("ClimbTheTower");
    w.Advance(0.6);
    MiniGameFrame::Instance()->TapScreenToStart();
    auto game = w.Find("Main Camera")->GetComponent<TowerGame>();
    auto stackOne = [&] {
        game->Drop();
        game->SetSwingX(game->TopX());
        w.Advance(1.0);
    };
    stackOne();
    stackOne();
    EXPECT_EQ(PlayerPrefs::GetInt("TotalScore"), 2);
    ButtonsScript::Instance()->RestartGame(false);
    w.Advance(0.1);
    EXPECT_EQ(PlayerPrefs::GetInt("TotalScore"), 2);
    w.Advance(0.6);
    MiniGameFrame::Instance()->TapScreenToStart();
    game = w.Find("Main Camera")->GetComponent<TowerGame>();
    stackOne();
    ButtonsScript::Instance()->ExitGame(false);
    EXPECT_EQ(PlayerPrefs::GetInt("TotalScore"), 3);
}

}  // namespace
}  // namespace kg::test

namespace kg::test {
namespace {

// A block tapped on the start screen chooses the fruit of every block of the tower, says its
// name, stands out, and is remembered for the next visit; an unknown stored fruit is logged and
// the blocks take turns as before.
TEST(TowerFruit, TheStartScreenChoosesTheBlocksFruitAndRemembersIt) {
    TestWorld w{0.01};
    GoOffline(w);
    w.Load("TowerStartScreen");
    w.Frame();
    auto grapes = w.Find("Stack/Block3");
    ASSERT_TRUE(grapes);
    w.Find("Stack")->GetComponent<TowerFruitChoice>()->Choose(3);
    EXPECT_EQ(PlayerPrefs::GetString("TowerFruit"), "sprites/grapes.png");
    EXPECT_TRUE(grapes->GetComponent<AudioSource>()->isPlaying()) << "the fruit's name";
    EXPECT_TRUE(grapes->FindChild("Chosen")->activeSelf());
    EXPECT_FALSE(w.FindAny("Stack/Block1/Chosen")->activeSelf());
    w.Load("TowerStartScreen");
    w.Frame();
    EXPECT_TRUE(w.FindAny("Stack/Block3/Chosen")->activeSelf()) << "remembered";
    EXPECT_GT(w.Find("Stack/Block3")->transform().LocalScale().x, 1.1f);

    PlayerPrefs::SetInt("FoodCollectingTut", 1);
    for (const char* stored : {"sprites/grapes.png", "sprites/../secret.png"}) {
        SCOPED_TRACE(stored);
        PlayerPrefs::SetString("TowerFruit", stored);
        w.Load("ClimbTheTower");
        w.Advance(0.6);
        MiniGameFrame::Instance()->TapScreenToStart();
        w.Frame();
        bool grapesBlock = false;
        w.engine().ForEachObject([&](GameObject& go) {
            if (go.name() == "Fruit" && go.GetComponent<SpriteRenderer>() &&
                go.GetComponent<SpriteRenderer>()->GetSprite().path == "sprites/grapes.png" && go.Parent() &&
                go.Parent()->Parent() == nullptr)
                grapesBlock = true;
        });
        const bool chosen = std::string(stored) == "sprites/grapes.png";
        EXPECT_EQ(grapesBlock, chosen) << "the swinging block's fruit";
        EXPECT_EQ(w.Logged("TowerGame: unknown chosen fruit \"sprites/../secret.png\", the blocks take turns"), !chosen);
    }
}

// With nobody touching after a drop, the tower moves on by itself: a missed block falls away
// and the next one comes, and the third miss brings the end card. The same when the loop rests
// as a window's does (it once froze there after every miss).
class TowerAtRest : public ::testing::TestWithParam<Pacing> {};

TEST_P(TowerAtRest, AfterEachMissTheNextBlockComesAndTheThirdBringsTheEndCard) {
    TestWorld w(1.0 / 60);
    w.SetPacing(GetParam());
    GoOffline(w);
    PlayerPrefs::SetInt("FoodCollectingTut", 1);
    w.Load("ClimbTheTower");
    w.Advance(0.6);
    auto game = w.Find("Main Camera")->GetComponent<TowerGame>();
    ASSERT_TRUE(game);
    MiniGameFrame::Instance()->TapScreenToStart();
    for (int miss = 1; miss <= 3; ++miss) {
        ASSERT_EQ(game->GetPhase(), TowerGame::Phase::Swinging) << miss;
        const Ref<GameObject> dropped = game->Current();
        game->Drop();
        game->SetSwingX(game->TopX() + 2.5f);  // far beside the tower: a miss
        w.Advance(4);  // no input from here
        EXPECT_EQ(game->Misses(), miss);
        if (miss < 3) {
            EXPECT_EQ(game->GetPhase(), TowerGame::Phase::Swinging) << "the next block swings";
            EXPECT_NE(game->Current(), dropped);
        }
    }
    EXPECT_EQ(game->GetPhase(), TowerGame::Phase::Over);
    EXPECT_TRUE(w.FindAny("Main Camera/FinalPopUpHolder")->activeInHierarchy());
    EXPECT_TRUE(w.FindAny("Canvas/PopUps/PopUpGameOverPortrait")->activeInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(Pacings, TowerAtRest, kBothPacings, PacingParamName);

}  // namespace
}  // namespace kg::test
