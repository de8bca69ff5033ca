#include <gtest/gtest.h>

#include "effects/rightarrow.h"
#include "navigation/SceneFinish.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tween.h"
#include "support/TestWorld.h"

namespace kg::test {
namespace {

// Stand-ins for the activity classes that carry the celebration: one as most do, one whose
// arrow gets no completion step (as the sticker shop's).
class TrioHost : public Component {};
class QuietTrioHost : public Component {};

void RegisterHosts() {
    // Each test calls this; the classes are registered with the first.
    static const bool registered = [] {
        SceneFinish::AddTrio(Reflect<TrioHost>("TrioHost"));
        SceneFinish::AddTrio(Reflect<QuietTrioHost>("QuietTrioHost"), /*withCompletion*/ false);
        return true;
    }();
    (void)registered;
}

std::string Scene(const std::string& hostType) {
    return R"({"objects": [
      {"name": "Canvas", "components": [{"type": ")" + hostType + R"("}]},
      {"name": "next", "position": [0, -7, 2]},
      {"name": "subpar", "components": [{"type": "ParticleSystem", "playOnAwake": false}]},
      {"name": "task5", "components": [{"type": "AudioSource", "length": 2}]},
      {"name": "task4", "components": [{"type": "AudioSource", "length": 2}]}
    ]})";
}

class CelebrationTest : public ::testing::Test {
protected:
    void Load(const std::string& hostType) {
        RegisterHosts();
        w = std::make_unique<TestWorld>();
        w->LoadDocument(Scene(hostType));
        host = w->Find("Canvas");
        next = w->Find("next");
    }
    void Call(const std::string& method) { host->SendMessage(method); }
    int Arrows() { return static_cast<int>(next->GetComponents<rightarrow>().size()); }
    bool Playing(const char* name) { return w->Find(name)->GetComponent<AudioSource>()->isPlaying(); }
    Ref<ParticleSystem> Burst() { return w->Find("subpar")->GetComponent<ParticleSystem>(); }

    std::unique_ptr<TestWorld> w;
    Ref<GameObject> host, next;
};

TEST_F(CelebrationTest, NextLandsAfterOneSecondAndOnlyThenGetsItsArrowMovement) {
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

TEST_F(CelebrationTest, TwoCelebrationsGiveTwoMovesAndTwoArrowMovements) {
    Load("TrioHost");
    Call("endscene");
    Call("endscene");
    EXPECT_EQ(Burst()->PlayCount(), 2);
    EXPECT_EQ(AudioSource::PlayedObjects(), (std::vector<std::string>{"task5", "task4", "task5", "task4"}));
    w->Advance(1);
    EXPECT_EQ(Arrows(), 2);
}

TEST_F(CelebrationTest, AMemberWithoutCompletionLandsTheArrowWithoutMovement) {
    Load("QuietTrioHost");
    Call("endscene");
    EXPECT_TRUE(Burst()->isPlaying());
    w->Advance(2);
    EXPECT_EQ(next->transform().Position(), Vector3(8.91f, -1.14f, 2));
    EXPECT_EQ(Arrows(), 0);
    Call("NextEffect");  // still there when called by name
    EXPECT_EQ(Arrows(), 1);
}

TEST_F(CelebrationTest, TheLighterVariantMovesAndSoundsButTouchesNoParticleAndAddsNothing) {
    Load("scenefinish");
    auto componentsBefore = next->Components().size();
    Call("endscene");
    EXPECT_EQ(AudioSource::PlayedObjects(), (std::vector<std::string>{"task5", "task4"}));
    w->Advance(1.5);
    EXPECT_EQ(next->transform().Position(), Vector3(8.91f, -1.14f, 2));
    EXPECT_EQ(Burst()->PlayCount(), 0);
    EXPECT_FALSE(Burst()->isPlaying());
    EXPECT_EQ(next->Components().size(), componentsBefore);
    EXPECT_FALSE(w->Logged("SendMessage nexteffect has no receiver on Canvas"));  // its completion is its own no-op
}

TEST_F(CelebrationTest, TheNextArrowAsksForTheSceneWithTheEmptyNameWhichIsRefused) {
    Load("TrioHost");
    Call("OnClickNext");
    w->Frame();
    EXPECT_EQ(w->SceneName(), "Test");
    EXPECT_TRUE(w->Logged("Scene name is empty; nothing to load; the load is refused"));
}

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
    EXPECT_EQ(w.Find("next")->GetComponents<rightarrow>().size(), 1u);
}

}  // namespace
}  // namespace kg::test
