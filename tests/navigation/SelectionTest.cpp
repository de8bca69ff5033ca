/*
 * Drives a selection scene through a simulated clock and checks what a player would notice: the
 * click sound, the delayed scene change, the entry animation and the advert panel. Each test
 * builds its own TestWorld, loads the same JSON scene, calls the component directly or by message,
 * then advances time and reads the result. Scene changes show in SceneName() only after a further
 * frame has run, so the tests step one before reading it.
 */
#include <gtest/gtest.h>

#include "navigation/SelectionScene.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneManager.h"
#include "support/TestWorld.h"

namespace kg::test {
namespace {

const char* kSelection = R"({"objects": [
  {"name": "Selection", "components": [{"type": "SelectionScene", "SaveSceneNO": 2, "WatchAdsPop": "Canvas/Pop",
     "AdsObj": "Canvas/Locked/Overlay"}]},
  {"name": "Entries", "position": [0, 0, 0], "children": [
    {"name": "fruit", "position": [-3.94, -8, 0]}, {"name": "vegetable", "position": [3.74, -8, 0]}]},
  {"name": "btnClick", "components": [{"type": "AudioSource", "clip": "sounds/click.ogg"}]},
  {"name": "Canvas", "children": [{"name": "Pop", "active": false},
     {"name": "Locked", "children": [{"name": "Overlay"}]}]}
]})";

// Counts the log entries played by btnClick; sounds from other objects do not matter.
int Clicks() {
    int n = 0;
    for (auto& r : AudioSource::PlayLog()) n += r.object == "btnClick";
    return n;
}

TEST(SelectionScene, ActivityLoadsOneSecondAfterTheClick) {
    TestWorld w(0.01);
    w.LoadDocument(kSelection);
    EXPECT_TRUE(SelectionScene::instance);
    EXPECT_EQ(SelectionScene::instance->SaveSceneNO, 2);
    int before = Clicks();
    double t0 = w.Now();
    w.Find("Selection")->GetComponent<SelectionScene>()->LoadScene(3);
    EXPECT_EQ(Clicks(), before + 1);
    // These checks bracket the delay: 0.99 s plus a frame still shows the old scene, 1.0 s plus a
    // frame shows the new one.
    w.AdvanceUntil(t0 + 0.99);
    w.Frame();
    EXPECT_EQ(w.SceneName(), "Test");
    w.AdvanceUntil(t0 + 1.0);
    w.Frame();
    EXPECT_EQ(w.SceneName(), "MiniGameFruitSlice");
}

TEST(SelectionScene, NumbersOutsideTheTableOnlyClick) {
    TestWorld w(0.01);
    w.LoadDocument(kSelection);
    for (int no : {0, 6}) {
        w.Find("Selection")->GetComponent<SelectionScene>()->LoadScene(no);
        // Waits longer than the one-second delay, so a load wrongly started by 0 or 6 would have
        // happened by the final check.
        w.Advance(1.5);
    }
    EXPECT_EQ(Clicks(), 2);
    EXPECT_TRUE(w.Log().empty());
    EXPECT_EQ(w.SceneName(), "Test");
    struct Case {
        int no;
        const char* scene;
    } table[] = {{1, "FruitScene"}, {2, "VegitableScene"}, {3, "MiniGameFruitSlice"}, {4, "MiniGame1"},
                 {5, "MiniGame2"}, {-1, ""}};
    for (auto& c : table) EXPECT_STREQ(SelectionScene::ActivityScene(c.no), c.scene);
}

TEST(SelectionScene, EntriesJumpInThenRockWithoutEnd) {
    TestWorld w(0.01);
    w.LoadDocument(kSelection);
    w.Find("Selection")->SendMessage("SelectionEffect");
    double t0 = w.Now();
    auto fruit = w.Find("fruit"), veg = w.Find("vegetable");
    w.AdvanceUntil(t0 + 1.02);
    EXPECT_NEAR(fruit->transform().LocalPosition().x, -3.94, 1e-4);
    EXPECT_NEAR(fruit->transform().LocalPosition().y, 0, 1e-4);
    EXPECT_NEAR(veg->transform().LocalPosition().x, 3.74, 1e-4);
    float lo = 1e9, hi = -1e9;
    // Sampling starts well after the landing checked at 1.02 s, so only the rocking enters the
    // minimum and maximum. Six seconds of samples also show that it goes on.
    for (double t = t0 + 2; t < t0 + 8; t += 0.01) {
        w.AdvanceUntil(t);
        float z = fruit->transform().LocalEulerAngles().z;
        lo = std::min(lo, z);
        hi = std::max(hi, z);
        EXPECT_NEAR(veg->transform().LocalEulerAngles().z, z, 1e-3);
    }
    EXPECT_NEAR(lo, 0, 0.5);
    // The spring curve overshoots its target a little before settling.
    EXPECT_GE(hi, 9.99f);
    EXPECT_LT(hi, 11.5f);
}

TEST(SelectionScene, PopUpRecordsTheOverlayAndHomeGoesToTheMainMenuRegardlessOfRocking) {
    TestWorld w(0.01);
    w.LoadDocument(kSelection);
    auto sel = w.Find("Selection")->GetComponent<SelectionScene>();
    sel->WatchAdsPopOpen();
    EXPECT_TRUE(w.FindAny("Canvas/Pop")->activeSelf());
    // The overlay is compared by identity, and it is the object the scene names in AdsObj, not the
    // pop-up itself.
    EXPECT_TRUE(SelectionScene::_refAdsPopObj.get().Is(w.FindAny("Canvas/Locked/Overlay").get()));
    sel->WatchAdsPopClose();
    EXPECT_FALSE(w.FindAny("Canvas/Pop")->activeSelf());
    sel->SelectionEffect();
    w.Advance(2.5);
    // Called while the endless rocking runs; a single frame is enough, without the one-second wait
    // of LoadScene.
    sel->home();
    w.Frame();
    EXPECT_EQ(w.SceneName(), "MainMenu");
}

}  // namespace
}  // namespace kg::test
