#include <gtest/gtest.h>

#include <set>

#include "celebration/Friend.h"
#include "celebration/SceneFinish.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderServer.h"
#include "platform/render/SpriteRenderer.h"
#include "support/TestWorld.h"

namespace kg::test {
namespace {

const char* kFinish = R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera", "orthographicSize": 5}]},
  {"name": "Host", "components": [{"type": "MiniGame2"}]},
  {"name": "next", "position": [12, -1.14, 0]},
  {"name": "subpar", "components": [{"type": "ParticleSystem"}]},
  {"name": "task5", "components": [{"type": "AudioSource", "clip": "sounds/success.ogg"}]},
  {"name": "task4", "components": [{"type": "AudioSource", "clip": "sounds/star.ogg"}]}
]})";

std::string Pose(GameObject& go) { return go.GetComponent<SpriteRenderer>()->GetSprite().path; }

TEST(Friend, ComesToEveryFinishJumpsClapsAndStaysCheering) {
    TestWorld w;
    w.LoadDocument(kFinish);
    EXPECT_FALSE(w.Find("Friend"));
    auto& host = *w.Find("Host")->Components().front();
    SceneFinish::endscene(host);
    auto pip = w.Find("Friend");
    ASSERT_TRUE(pip) << "made from its template";
    const Vector3 home = pip->transform().Position();
    EXPECT_LT(home.x, 8.91f - 1.5f) << "beside the next arrow's landing, not under it";
    w.Advance(0.25);  // the top of the first of its two jumps
    EXPECT_GT(pip->transform().Position().y, home.y + 0.6f) << "in the air";
    std::set<std::string> poses;
    for (int i = 0; i < 60; ++i) {
        w.Frame();
        poses.insert(Pose(*pip));
    }
    EXPECT_EQ(poses, (std::set<std::string>{"sprites/friend_cheer.png", "sprites/friend_idle.png"})) << "claps";
    w.Advance(1);
    EXPECT_NEAR(pip->transform().Position().y, home.y, 1e-3) << "landed where it stood";
    EXPECT_EQ(Pose(*pip), "sprites/friend_cheer.png");

    // A second finish in the same scene: the same friend cheers again, from where it stands.
    SceneFinish::endscene(host);
    w.Advance(0.3);
    int friends = 0;
    Engine::Current().ForEachObject([&](GameObject& go) { friends += go.name() == "Friend"; });
    EXPECT_EQ(friends, 1);
    w.Advance(2);
    EXPECT_NEAR(pip->transform().Position().x, home.x, 1e-3);
    EXPECT_NEAR(pip->transform().Position().y, home.y, 1e-3);
}

TEST(Friend, GreetsOnTheTitleAndTheMainMenu) {
    for (const char* scene : {"Home", "MainMenu"}) {
        SCOPED_TRACE(scene);
        TestWorld w;
        w.Load(scene);
        auto pip = w.Find("Friend");
        ASSERT_TRUE(pip);
        w.Frame();
        EXPECT_EQ(Pose(*pip), "sprites/friend_cheer.png") << "a wave";
        w.Advance(1.2);
        EXPECT_EQ(Pose(*pip), "sprites/friend_idle.png");
    }
}

// A portrait view (the tower) has its finish card in the middle and the next arrow in the bottom
// right corner: the friend cheers there too, smaller, in the bottom left corner, whole on screen.
TEST(Friend, InAPortraitViewCheersSmallInTheBottomLeftCorner) {
    TestWorld w;
    w.LoadDocument(kFinish);
    auto* camera = Camera::main();
    camera->SetAspect(9.0f / 16);
    ASSERT_LT(camera->HalfExtents().x, camera->HalfExtents().y) << "the fixture is portrait";
    SceneFinish::endscene(*w.Find("Host")->Components().front());
    auto pip = w.Find("Friend");
    ASSERT_TRUE(pip);
    w.Advance(2);
    const Vector3 at = pip->transform().Position();
    const float half = 1.3f * pip->transform().LocalScale().x;
    EXPECT_LT(pip->transform().LocalScale().x, 0.8f) << "smaller";
    EXPECT_GE(at.x - half, -camera->HalfExtents().x) << "whole on screen";
    EXPECT_LT(at.x, 0) << "on the left";
    EXPECT_GE(at.y - half, -camera->HalfExtents().y - 0.05f);
    EXPECT_LT(at.y, -camera->HalfExtents().y + 1.5f) << "at the bottom, under the card";
}

// A garden level's end card lays its shade over the world: the friend and the burst beside the
// card stand above it while it shows, and go back under the canvas when it closes.
TEST(Friend, StandsAboveTheGardenEndCardsShadeWhileItShows) {
    TestWorld w;
    w.prefs().SetInt("privacy", 1);
    w.Load("CleaningGarden1");
    auto card = w.FindAny("Canvas/PopUps/PopUpLevelCompleteGardenDecoration");
    ASSERT_TRUE(card);
    card->SetActive(true);
    w.Frame();
    auto& render = RenderServer::Of(w.engine());
    for (const char* name : {"Friend", "subpar"}) {
        auto go = w.Find(name);
        ASSERT_TRUE(go) << name;
        EXPECT_GT(render.DrawRank(*go), render.DrawRank(*card)) << name << " above the shade";
    }
    card->SetActive(false);
    w.Frame();
    EXPECT_EQ(w.Find("Friend")->GetComponent<SpriteRenderer>()->Item().Layer(), RenderLayer::World) << "back in the world";
}

}  // namespace
}  // namespace kg::test
