#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "effects/RightArrowEffect.h"
#include "fruitslice/FruitSliceGame.h"
#include "celebration/SceneFinish.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Tk2dButton.h"
#include "platform/tween/Tween.h"
#include "support/TestWorld.h"

namespace kg::test {
namespace {

// Stand-ins for the activity classes that carry the celebration: one as most do, one whose
// arrow gets no completion step (as the sticker shop's).
class TrioHost : public Component, public CelebratesFinish {};
class QuietTrioHost : public Component, public CelebratesFinish {};

void RegisterHosts() {
    // Each test calls this; the classes are registered with the first.
    static const bool registered = [] {
        SceneFinish::AddTrio(Reflect<TrioHost>("TrioHost"));
        SceneFinish::AddTrio(Reflect<QuietTrioHost>("QuietTrioHost"), /*withCompletion*/ false);
        return true;
    }();
    (void)registered;
}

// `next` is the arrow's object (its components, if any, go in its "components" list).
std::string Scene(const std::string& hostType, const std::string& nextComponents = "") {
    return R"({"objects": [
      {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera"}]},
      {"name": "Canvas", "components": [{"type": ")" + hostType + R"("}]},
      {"name": "next", "position": [0, -7, 2], "components": [)" + nextComponents + R"(]},
      {"name": "subpar", "components": [{"type": "ParticleSystem", "playOnAwake": false}]},
      {"name": "task5", "components": [{"type": "AudioSource", "length": 2}]},
      {"name": "task4", "components": [{"type": "AudioSource", "length": 2}]}
    ]})";
}

class CelebrationTest : public ::testing::TestWithParam<Pacing> {
protected:
    // A screen of `aspect`; by default one wide enough (21:9) for the arrow to land at x 8.91.
    void Load(const std::string& hostType, float aspect = 21.0f / 9, const std::string& nextComponents = "") {
        RegisterHosts();
        w = std::make_unique<TestWorld>();
        w->SetPacing(GetParam());
        w->LoadDocument(Scene(hostType, nextComponents));
        Camera::main()->SetAspect(aspect);
        host = w->Find("Canvas");
        next = w->Find("next");
    }
    void Call(const std::string& method) { host->SendMessage(method); }
    int Arrows() { return static_cast<int>(next->GetComponents<RightArrowEffect>().size()); }
    bool Playing(const char* name) { return w->Find(name)->GetComponent<AudioSource>()->isPlaying(); }
    Ref<ParticleSystem> Burst() { return w->Find("subpar")->GetComponent<ParticleSystem>(); }

    std::unique_ptr<TestWorld> w;
    Ref<GameObject> host, next;
};

TEST_P(CelebrationTest, NextLandsAfterOneSecondAndOnlyThenGetsItsArrowMovement) {
    Load("TrioHost");
    Call("endscene");
    // The burst and both sounds start in the same frame as the move, "task5" first.
    EXPECT_TRUE(Burst()->isPlaying());
    EXPECT_TRUE(Playing("task5"));
    EXPECT_TRUE(Playing("task4"));
    EXPECT_EQ(AudioSource::PlayedObjects(), (std::vector<std::string>{"task5", "task4"}));
    w->Advance(0.99);
    EXPECT_EQ(Arrows(), 0);
    EXPECT_NE(next->transform().Position(), Vector3(8.91f, -1.14f, 2));
    w->Frame();
    EXPECT_EQ(next->transform().Position(), Vector3(8.91f, -1.14f, 2));  // z unchanged
    EXPECT_EQ(Arrows(), 1);
    // The looping arrow movement takes over from where the arrow landed.
    w->Advance(0.51);
    EXPECT_NEAR(next->transform().Position().x, 8.71f, 1e-4f);
}

// The arrow lands whole on the screen, at the designer's 8.91 where that fits, else as far
// right as it fits; its looping movement only goes left from there.
TEST_P(CelebrationTest, TheArrowLandsWholeOnScreenAtEveryAspect) {
    struct Case {
        const char* name;
        float aspect;
        bool at891;
    } cases[] = {{"4:3", 4.0f / 3, false}, {"16:9", 16.0f / 9, false}, {"21:9", 21.0f / 9, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Load("TrioHost", c.aspect,
             R"({"type": "SpriteRenderer", "sprite": "sprites/ui_button_next.png", "size": [1.8, 1.8]})");
        Call("endscene");
        w->Advance(0.99);
        w->Frame();
        const float right = 5 * c.aspect;  // the camera at the origin shows 10 units from bottom to top
        const Vector3 landed = next->transform().Position();
        EXPECT_LE(landed.x + 0.9f, right) << "the arrow's right side is on the screen";
        EXPECT_FLOAT_EQ(landed.y, -1.14f);
        if (c.at891) {
            EXPECT_FLOAT_EQ(landed.x, 8.91f);
        } else {
            EXPECT_GT(landed.x + 0.9f, right - 0.6f) << "near the edge, where the next control belongs";
        }
        w->Advance(0.5);
        EXPECT_LT(next->transform().Position().x, landed.x) << "the loop swings left, into the screen";
    }
}

TEST_P(CelebrationTest, TwoCelebrationsGiveTwoMovesAndTwoArrowMovements) {
    Load("TrioHost");
    Call("endscene");
    Call("endscene");
    EXPECT_EQ(Burst()->PlayCount(), 2);
    EXPECT_EQ(AudioSource::PlayedObjects(), (std::vector<std::string>{"task5", "task4", "task5", "task4"}));
    w->Advance(1);
    EXPECT_EQ(Arrows(), 2);
}

TEST_P(CelebrationTest, AMemberWithoutCompletionLandsTheArrowWithoutMovement) {
    Load("QuietTrioHost");
    Call("endscene");
    EXPECT_TRUE(Burst()->isPlaying());
    w->Advance(2);
    EXPECT_EQ(next->transform().Position(), Vector3(8.91f, -1.14f, 2));
    EXPECT_EQ(Arrows(), 0);
    Call("NextEffect");  // still there when called by name
    EXPECT_EQ(Arrows(), 1);
}

TEST_P(CelebrationTest, TheNextArrowAsksForTheSceneWithTheEmptyNameWhichIsRefused) {
    Load("TrioHost");
    Call("OnClickNext");
    w->Frame();
    EXPECT_EQ(w->SceneName(), "Test");
    EXPECT_TRUE(w->Logged("Scene name is empty; nothing to load; the load is refused"));
}

INSTANTIATE_TEST_SUITE_P(Pacings, CelebrationTest, kBothPacings, PacingParamName);

TEST(Celebration, MissingObjectsAreLoggedAndTheRestStillRuns) {
    RegisterHosts();
    TestWorld w;
    w.LoadDocument(R"({"objects": [{"name": "Canvas", "components": [{"type": "TrioHost"}]},
                                   {"name": "task4", "components": [{"type": "AudioSource"}]},
                                   {"name": "subpar"}]})");
    w.Find("Canvas")->SendMessage("endscene");
    EXPECT_TRUE(w.Logged("SceneFinish: no \"next\" in the scene"));
    EXPECT_TRUE(w.Logged("SceneFinish: \"subpar\" has no ParticleSystem"));
    EXPECT_TRUE(w.Logged("SceneFinish: no \"task5\" in the scene"));
    EXPECT_EQ(AudioSource::PlayedObjects(), std::vector<std::string>{"task4"});
}

// The scene hands the host its arrow, burst and sounds under names of its own; the objects of the
// default names, present too, stay still and quiet. A part the file names that the scene lacks is
// refused at load, naming it.
TEST(Celebration, PartsHandedInUnderOtherNamesPlayAndAMissingOneIsRefusedAtLoad) {
    RegisterHosts();
    auto scene = [](const std::string& hostFields) {
        return R"({"objects": [
          {"name": "Canvas", "components": [{"type": "TrioHost")" + hostFields + R"(}]},
          {"name": "go on", "position": [0, -7, 2]},
          {"name": "next", "position": [0, -7, 2]},
          {"name": "stars", "components": [{"type": "ParticleSystem", "playOnAwake": false}]},
          {"name": "subpar", "components": [{"type": "ParticleSystem", "playOnAwake": false}]},
          {"name": "hooray", "components": [{"type": "AudioSource", "length": 2}]},
          {"name": "chime", "components": [{"type": "AudioSource", "length": 2}]},
          {"name": "task5", "components": [{"type": "AudioSource", "length": 2}]},
          {"name": "task4", "components": [{"type": "AudioSource", "length": 2}]}
        ]})";
    };
    TestWorld w;
    w.LoadDocument(scene(R"(, "finishArrow": "go on", "finishBurst": "stars", "finishSounds": ["chime", "hooray"])"));
    w.Find("Canvas")->SendMessage("endscene");
    EXPECT_TRUE(w.Find("stars")->GetComponent<ParticleSystem>()->isPlaying());
    EXPECT_FALSE(w.Find("subpar")->GetComponent<ParticleSystem>()->isPlaying());
    EXPECT_EQ(AudioSource::PlayedObjects(), (std::vector<std::string>{"chime", "hooray"}));
    w.Advance(1.1);
    EXPECT_NE(w.Find("go on")->transform().Position(), Vector3(0, -7, 2)) << "the arrow handed in moved";
    EXPECT_EQ(w.Find("next")->transform().Position(), Vector3(0, -7, 2)) << "the default one stayed";

    for (const char* fields : {R"(, "finishArrow": "sparkles")", R"(, "finishBurst": "sparkles")",
                               R"(, "finishSounds": ["chime", "sparkles"])"}) {
        TestWorld bad;
        const std::string error = bad.TryLoadDocument(scene(fields), "Bad");
        EXPECT_NE(error.find("object 'Canvas': TrioHost.finish"), std::string::npos) << error;
        EXPECT_NE(error.find("no object named 'sparkles'"), std::string::npos) << error;
    }
}

// --- the loading indicator ---

const char* kLoading = R"({"objects": [
  {"name": "Loader", "components": [{"type": "LoadingEffect",
     "Obj": ["Marks/m0", "Marks/m1", "Marks/m2", "Marks/m3", "Marks/m4"]}]},
  {"name": "Marks", "children": [
     {"name": "m0", "active": false}, {"name": "m1", "active": false}, {"name": "m2", "active": false},
     {"name": "m3", "active": true}, {"name": "m4", "active": false}]}
]})";

std::string Marks(TestWorld& w) {
    std::string s;
    for (int i = 0; i < 5; ++i) s += w.FindAny("Marks/m" + std::to_string(i))->activeSelf() ? '1' : '0';
    return s;
}

TEST(LoadingIndicator, MarksShowOneByOneAndHideTogetherEachCycleAndOnlyTheFirstThreeSwitch) {
    TestWorld w;
    w.LoadDocument(kLoading);
    struct Row {
        double at;
        const char* marks;  // m0..m4; m3 and m4 keep their own state throughout
    };
    for (double cycle : {0.0, 1.2, 2.4}) {
        for (Row r : {Row{0.1, "10010"}, Row{0.3, "11010"}, Row{0.7, "11110"}, Row{1.19, "11110"}}) {
            w.AdvanceUntil(cycle + r.at);
            EXPECT_EQ(Marks(w), r.marks) << "at " << cycle + r.at;
        }
        // 1.2 s: the three hide and the first shows again in the same frame, as the next cycle begins.
        w.AdvanceUntil(cycle + 1.2);
        EXPECT_EQ(Marks(w), "10010") << "at " << cycle + 1.2;
    }
}

TEST(LoadingIndicator, CarriesTheCelebrationAndRefusesTooFewMarks) {
    TestWorld w;
    w.LoadDocument(R"({"objects": [{"name": "Loader", "components": [{"type": "LoadingEffect", "Obj": ["a", "b"]}]},
                                   {"name": "a", "active": false}, {"name": "b", "active": false},
                                   {"name": "next"}]})");
    EXPECT_TRUE(w.Logged("LoadingEffect on Loader needs three objects in Obj"));
    w.Advance(1);
    EXPECT_FALSE(w.FindAny("a")->activeSelf());
    w.Find("Loader")->SendMessage("NextEffect");
    EXPECT_EQ(w.Find("next")->GetComponents<RightArrowEffect>().size(), 1u);
}

}  // namespace
}  // namespace kg::test

namespace kg::test {
namespace {

// Every activity's finish, in its real scene, starts the celebration: the burst and both sounds
// at once, then the arrow lands whole on the screen clear of everything a child drags or taps,
// and takes its movement. The finish is the activity's own step (a letter puzzle's praise, a
// pair found, a round won) or, where reaching it takes a whole game, the trio the activity
// carries, called as its finish calls it.
TEST(CelebrationInEveryActivity, EachFinishCelebratesWithItsArrowOnScreen) {
    struct Finish {
        const char* scene;
        const char* host;     // the object whose component finishes
        const char* message;  // the finishing operation
    } table[] = {
        {"Scene7", "Level7", "PraisePuzzle"},
        {"AlphabetPairs", "Level6", "PraisePair"},
        {"MiniGame1", "baskit", "endscene"},
        {"MiniGame2", "Places/9", "endscene"},
        {"MiniGameFruitSlice", "FruitSliceController", "UnlockLevelIfEnoughPoints"},
        {"ClimbTheTower", "Main Camera", "endscene"},
    };
    for (const Finish& row : table) {
        SCOPED_TRACE(row.scene);
        TestWorld w;
        w.Load(row.scene);
        w.Frame();
        Time::SetTimeScale(1);  // past any tutorial that stops the clock
        auto host = w.FindAny(row.host);
        ASSERT_TRUE(host) << row.host;
        if (std::string(row.scene) == "MiniGameFruitSlice") *FruitSliceGame::score = 2000;
        host->SendMessage(row.message);
        auto burst = w.FindAny("subpar");
        ASSERT_TRUE(burst);
        EXPECT_EQ(burst->GetComponent<ParticleSystem>()->PlayCount(), 1);
        EXPECT_TRUE(w.FindAny("task5")->GetComponent<AudioSource>()->isPlaying());
        EXPECT_TRUE(w.FindAny("task4")->GetComponent<AudioSource>()->isPlaying());
        w.Advance(1.2);
        auto next = w.FindAny("next");
        ASSERT_TRUE(next);
        EXPECT_EQ(next->GetComponents<RightArrowEffect>().size(), 1u) << "the arrow landed and invites a tap";
        const Camera* camera = Camera::main();
        const Vector3 at = next->transform().Position();
        EXPECT_LT(std::fabs(at.x - camera->Center().x), camera->HalfExtents().x - 0.8f) << "whole on the screen";
        EXPECT_LT(std::fabs(at.y - camera->Center().y), camera->HalfExtents().y - 0.8f);
        EXPECT_FALSE(next->GetComponents<Tk2dButton>().empty()) << "a tap on the arrow goes on";
    }
}

}  // namespace
}  // namespace kg::test

namespace kg::test {
namespace {

// The loading scene after a mini game shows its three dots one by one while it waits.
TEST(LoadingIndicatorInPlay, TheLoadingSceneAfterAMiniGameShowsItsDotsOneByOne) {
    TestWorld w;
    w.Load("LoadingAfterMiniGame");
    w.Advance(0.3);
    EXPECT_TRUE(w.FindAny("Dots/1")->activeSelf());
    EXPECT_TRUE(w.FindAny("Dots/2")->activeSelf());
    EXPECT_FALSE(w.FindAny("Dots/3")->activeSelf());
}

}  // namespace
}  // namespace kg::test
