/*
 * Plays touches and back-key presses against a small JSON scene and checks what ButtonsScript
 * makes of them. The fixture loads the scene with the network off and runs one frame; the tests
 * then press and release at world points through the input queue and read the result from the held
 * object, local scale, pop-up visibility, log or scene name. A tap counts only when press and
 * release meet the same object, so many tests release on empty space to look at a press alone. The
 * score is static and shared by all controllers, so tests that depend on its value set it first or
 * build it up themselves.
 */
#include <gtest/gtest.h>

#include "platform/render/Screen.h"
#include "tower/ButtonsScript.h"
#include "frames/FramesTest.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Tk2dTextMesh.h"

namespace kg::test {
namespace {

// Physical buttons in a row at y = 0 (x = -6, -4, ...), an untagged "PlayButton" above them,
// hidden pause and final pop-ups.
const char* kButtons = R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
  {"name": "Buttons", "components": [{"type": "ButtonsScript", "pauseHolder": "PausePopUpHolder",
     "finalPopUpHolder": "FinalPopUpHolder"}]},
  {"name": "SettingsButton", "tag": "Button", "position": [-6, 0, 0], "components": [{"type": "CircleCollider2D", "radius": 0.8}]},
  {"name": "PauseScreenButton", "tag": "Button", "position": [-4, 0, 0], "components": [{"type": "CircleCollider2D", "radius": 0.8}]},
  {"name": "RestartGameButton", "tag": "Button", "position": [-2, 0, 0], "components": [{"type": "CircleCollider2D", "radius": 0.8}]},
  {"name": "HomeScreenButton", "tag": "Button", "position": [0, 0, 0], "components": [{"type": "CircleCollider2D", "radius": 0.8}]},
  {"name": "MainMenuButton", "tag": "Button", "position": [2, 0, 0], "components": [{"type": "CircleCollider2D", "radius": 0.8}]},
  {"name": "CoinsButton", "tag": "Button", "position": [4, 0, 0], "scale": [2, 2, 1], "components": [{"type": "CircleCollider2D", "radius": 0.4}]},
  {"name": "PlayButton", "position": [0, 3, 0], "components": [{"type": "CircleCollider2D", "radius": 0.8}]},
  {"name": "PausePopUpHolder", "active": false, "children": [
    {"name": "ResumeGameButton", "tag": "Button", "position": [0, -3, 0], "components": [{"type": "CircleCollider2D", "radius": 0.8}]}]},
  {"name": "FinalPopUpHolder", "active": false, "children": [{"name": "AnimationHolder", "children": [
    {"name": "BlackPopUp", "children": [{"name": "ScoreText", "components": [{"type": "Tk2dTextMesh", "text": "-"}]}]}]}]}
]})";

class ButtonsScriptTest : public ::testing::Test {
protected:
    // The network is cut before the document loads, so the controller's reachability test meets an
    // offline device from the start. The single frame at the end is all the time that test gets: a
    // later case expects it to be finished without advancing any further.
    void SetUp() override {
        RegisterFrameTestTypes();
        GoOffline(w);
        w.LoadDocument(kButtons);
        buttons = w.Find("Buttons")->GetComponent<ButtonsScript>();
        w.Frame();
    }
    // Reads x alone, since the scene scales x and y of each button alike. The value is the local
    // scale, so a button authored at 2 reports 2 at rest, not 1.
    float ScaleOf(const std::string& name) { return w.Find(name)->transform().LocalScale().x; }
    TestWorld w{0.01};
    Ref<ButtonsScript> buttons;
};

// CoinsButton is the one button with a scale other than 1. Held, it goes from 2 to 2 * 0.9 = 1.8,
// which shows that the shrink is relative to the button's own scale and that the release restores
// that scale instead of setting 1. Its collider radius of 0.4 at scale 2 reaches 0.8, like its
// neighbours.
TEST_F(ButtonsScriptTest, HeldButtonShrinksAndComesBackWhereverTheTouchEnds) {
    PressAt(w, {4, 0, 0});
    EXPECT_FLOAT_EQ(ScaleOf("CoinsButton"), 1.8f);
    EXPECT_EQ(buttons->mouseDownObject.get(), w.Find("CoinsButton").get());
    ReleaseAt(w, {4, -4, 0});  // empty space
    EXPECT_FLOAT_EQ(ScaleOf("CoinsButton"), 2.0f);
    EXPECT_FALSE(buttons->mouseUpObject);
    // A touch on empty space holds nothing and changes nothing.
    PressAt(w, {-7, -4, 0});
    EXPECT_FALSE(buttons->mouseDownObject);
    ReleaseAt(w, {-7, -4, 0});
    // Half a second passes before the scene name is read, so that a scene load requested by the
    // stray touch would have had time to show.
    w.Advance(0.5);
    EXPECT_EQ(w.SceneName(), "Test");
}

TEST_F(ButtonsScriptTest, TouchFromOneButtonToAnotherOnlyRestoresTheFirst) {
    PressAt(w, {-4, 0, 0});
    EXPECT_FLOAT_EQ(ScaleOf("PauseScreenButton"), 0.9f);
    ReleaseAt(w, {-2, 0, 0});
    EXPECT_FLOAT_EQ(ScaleOf("PauseScreenButton"), 1.0f);
    EXPECT_FLOAT_EQ(ScaleOf("RestartGameButton"), 1.0f);
    // Neither button may act: a visible pop-up would mean that the pause button ran on release,
    // and the log line below would mean that restart ran. Restart reloads the current scene, and
    // "Test" is not a scene of the build, so here the attempt shows up as a refused load and not
    // as a scene change.
    EXPECT_FALSE(w.FindAny("PausePopUpHolder")->activeSelf());
    EXPECT_FALSE(w.Logged("Scene 'Test' is not in the build; the load is refused"));
}

// The shrink depends on the "Button" tag, the action does not. The scale is checked both while
// held and after release, because a restore without a shrink before it would also change the size.
TEST_F(ButtonsScriptTest, UntaggedPlayButtonKeepsItsSizeAndStillStartsTheTower) {
    PressAt(w, {0, 3, 0});
    EXPECT_FLOAT_EQ(ScaleOf("PlayButton"), 1.0f);
    ReleaseAt(w, {0, 3, 0});
    EXPECT_FLOAT_EQ(ScaleOf("PlayButton"), 1.0f);
    w.Advance(0.1);
    EXPECT_EQ(w.SceneName(), "ClimbTheTower");
}

TEST_F(ButtonsScriptTest, PausedButtonsCannotBeHitButUntaggedObjectsStillWork) {
    TapAt(w, {-4, 0, 0});  // PauseScreenButton
    // An assertion that stops the test, because everything after it is meaningless unless the
    // pause took effect.
    ASSERT_TRUE(w.FindAny("PausePopUpHolder")->activeSelf());
    EXPECT_FALSE(buttons->canPlay);
    // The row is on "Ignore Raycast" now: no shrink, no action.
    PressAt(w, {-2, 0, 0});
    EXPECT_FLOAT_EQ(ScaleOf("RestartGameButton"), 1.0f);
    EXPECT_FALSE(buttons->mouseDownObject);
    ReleaseAt(w, {-2, 0, 0});
    w.Advance(0.1);
    EXPECT_FALSE(w.Logged("Scene 'Test' is not in the build; the load is refused"));
    // The pause pop-up's own button was hidden when the row was paused, so it works.
    TapAt(w, {0, -3, 0});
    EXPECT_TRUE(buttons->canPlay);
    EXPECT_FALSE(w.FindAny("PausePopUpHolder")->activeSelf());
    // After resuming, the row reacts again; the untagged PlayButton worked throughout.
    TapAt(w, {-2, 0, 0});
    w.Frame();
    EXPECT_TRUE(w.Logged("Scene 'Test' is not in the build; the load is refused"));
}

// The buttons find what lies under the finger through the pointer's own hit test, so a UI panel
// over a physical button takes the tap: nothing beneath it is pressed through the panel.
TEST(ButtonsScriptHits, APanelOverAButtonKeepsTheTapFromIt) {
    RegisterFrameTestTypes();
    TestWorld w{0.01};
    GoOffline(w);
    std::string doc = kButtons;
    // The text goes in before the last line's closing brackets, so its leading comma continues the
    // "objects" array. The panel spans x from -5 to -3 and y from -1 to 1: it covers the pause
    // button, which reaches from -4.8 to -3.2, and leaves the restart button, from -2.8 to -1.2,
    // free.
    doc.insert(doc.rfind("\n]}"), R"(,
  {"name": "Canvas", "children": [{"name": "Panel", "components": [
    {"type": "RectTransform", "offsetMin": [-5, -1], "offsetMax": [-3, 1]}, {"type": "Image", "color": "#ffffff"}]}]})");
    w.LoadDocument(doc);
    auto buttons = w.Find("Buttons")->GetComponent<ButtonsScript>();
    w.Frame();
    PressAt(w, {-4, 0, 0});  // PauseScreenButton, under the panel
    // The panel itself becomes the held object, so the press is not lost but lands on something
    // without the "Button" tag, and nothing shrinks.
    EXPECT_EQ(buttons->mouseDownObject.get(), w.Find("Panel").get());
    EXPECT_FLOAT_EQ(w.Find("PauseScreenButton")->transform().LocalScale().x, 1.0f);
    ReleaseAt(w, {-4, 0, 0});
    EXPECT_FALSE(w.FindAny("PausePopUpHolder")->activeSelf());
    TapAt(w, {-2, 0, 0});  // beside the panel the row still works
    w.Frame();
    EXPECT_TRUE(w.Logged("Scene 'Test' is not in the build; the load is refused"));
}

TEST_F(ButtonsScriptTest, WhilePausedAnUntaggedObjectStillActs) {
    // Called directly, PauseGame takes the row out of reach but does not show the pop-up. That is
    // why a hidden pop-up after the next tap proves that the tap missed the pause button.
    buttons->PauseGame();
    TapAt(w, {-4, 0, 0});  // the tagged pause button: not hit
    EXPECT_FALSE(w.FindAny("PausePopUpHolder")->activeSelf());
    TapAt(w, {0, 3, 0});  // the untagged PlayButton
    w.Advance(0.1);
    EXPECT_EQ(w.SceneName(), "ClimbTheTower");
}

TEST_F(ButtonsScriptTest, AfterTheFinalPopUpOnlyRestartHomeAndMainMenuWork) {
    ButtonsScript::playerScore = 7;
    // No frame runs between this call and the text check, so ShowFinal itself has to replace the
    // "-" with the score set just before.
    buttons->ShowFinal();
    EXPECT_FALSE(buttons->canPlay);
    EXPECT_EQ(w.FindAny("FinalPopUpHolder/AnimationHolder/BlackPopUp/ScoreText")->GetComponent<Tk2dTextMesh>()->GetText(), "7");
    // x is the button's place in the row, and hit says whether a press there may take hold of it
    // while the final pop-up is up.
    struct Case {
        const char* name;
        float x;
        bool hit;
    } cases[] = {{"SettingsButton", -6, false}, {"PauseScreenButton", -4, false}, {"RestartGameButton", -2, true},
                 {"HomeScreenButton", 0, true},  {"MainMenuButton", 2, true},      {"CoinsButton", 4, false}};
    for (const auto& c : cases) {
        PressAt(w, {c.x, 0, 0});
        EXPECT_EQ(static_cast<bool>(buttons->mouseDownObject), c.hit) << c.name;
        ReleaseAt(w, {c.x, -4, 0});  // no click: home would leave the scene
    }
}

TEST_F(ButtonsScriptTest, HomeLeavesThroughTheLoadingSceneAndResetsTheScore) {
    ButtonsScript::playerScore = 5;
    TapAt(w, {0, 0, 0});
    // The score is already zero before time advances to the scene change, and nextScene names the
    // destination, "main", while the scene that actually loads first is the loading scene.
    EXPECT_EQ(ButtonsScript::playerScore.get(), 0);
    EXPECT_EQ(buttons->nextScene, "main");
    w.Advance(0.1);
    EXPECT_EQ(w.SceneName(), "LoadingAfterMiniGame");
}

TEST_F(ButtonsScriptTest, BackKeyPausesThenResumesThenLeaves) {
    // Both the key-down and the key-up are queued before the first frame, and a second frame runs
    // before the caller looks at the result.
    auto back = [&] {
        w.engine().Input().Push(InputEvent::Key(KeyCode::Escape, true));
        w.engine().Input().Push(InputEvent::Key(KeyCode::Escape, false));
        w.Frame();
        w.Frame();
    };
    // The sequence starts from a resumed game, where back is expected to pause. The same key then
    // has three outcomes depending on the state it meets: open the pause pop-up, close it, or
    // leave once the final pop-up is up.
    buttons->ResumeGame();
    back();
    EXPECT_TRUE(w.FindAny("PausePopUpHolder")->activeSelf());
    back();
    EXPECT_FALSE(w.FindAny("PausePopUpHolder")->activeSelf());
    EXPECT_TRUE(buttons->canPlay);
    buttons->ShowFinal();
    back();
    w.Advance(0.1);
    EXPECT_EQ(w.SceneName(), "LoadingAfterMiniGame");
}

TEST_F(ButtonsScriptTest, KeepsTheScreenAwakeAndTheOfflineReachabilityTestEndsAtOnce) {
    EXPECT_TRUE(Screen::keepAwake());
    EXPECT_TRUE(buttons->internetCheckDone);
    EXPECT_FALSE(buttons->internetOK);
}

// Two controllers add 3 and 4 to one static score and get 7. Destroying B alone brings it back to
// zero although A is still alive, so the reset belongs to each controller's end and does not wait
// for the last one.
TEST(ButtonsScriptScore, ScoreIsSharedAndADestroyedControllerPutsItBackToZero) {
    TestWorld w(0.01);
    GoOffline(w);
    w.LoadDocument(R"({"objects": [{"name": "A", "components": [{"type": "ButtonsScript"}]},
                                   {"name": "B", "components": [{"type": "ButtonsScript"}]}]})");
    w.Find("A")->GetComponent<ButtonsScript>()->AddScore(3);
    w.Find("B")->GetComponent<ButtonsScript>()->AddScore(4);
    EXPECT_EQ(ButtonsScript::playerScore.get(), 7);
    EXPECT_TRUE(ButtonsScript::Instance());
    w.engine().Destroy(w.Find("B").get());
    w.Frame();
    EXPECT_EQ(ButtonsScript::playerScore.get(), 0);
}

}  // namespace
}  // namespace kg::test
