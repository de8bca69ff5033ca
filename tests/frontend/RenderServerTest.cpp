// The render server: items that follow their components, hit tests from the same list, frames
// that present nothing when nothing changed, damaged areas that cover exactly what moved, the
// loop's wake-up time, and geometry too large for the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/Engine.h"
#include "platform/core/Routine.h"
#include "platform/render/NullBackend.h"
#include "platform/render/RenderServer.h"
#include "platform/render/SdlBackend.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"
#include "support/TestWorld.h"

namespace kg::test {
namespace {

// A camera showing 10 world units from bottom to top on a 1280 x 720 output: 72 pixels to the
// unit, the origin in the middle. Two sprites over a still background.
const char* kScene = R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
   "components": [{"type": "Camera", "orthographicSize": 5}]},
  {"name": "Back", "components": [{"type": "SpriteRenderer", "sprite": "sprites/apple.png", "size": [10, 10]}]},
  {"name": "A", "position": [-2, 0, 0],
   "components": [{"type": "SpriteRenderer", "sprite": "sprites/apple.png", "size": [1, 1], "sortingOrder": 1}]},
  {"name": "B", "position": [-2, 0, 0],
   "components": [{"type": "SpriteRenderer", "sprite": "sprites/banana.png", "size": [1, 1], "sortingOrder": 2}]}
]})";

struct Fixture {
    Fixture() {
        server.SetBackend(std::make_unique<NullBackend>(1280, 720), RenderServer::Mode::EveryChange);
        w.LoadDocument(kScene);
    }
    NullBackend& Backend() { return static_cast<NullBackend&>(server.Backend()); }
    SpriteRenderer& Sprite(const char* name) { return *w.Find(name)->GetComponent<SpriteRenderer>(); }
    // The object at a world point, as the hit test answers.
    std::string At(float x, float y) {
        RenderItem* item = server.HitTest({x, y});
        return item && item->Object() ? item->Object()->name() : "";
    }

    TestWorld w{1.0 / 60.0};
    RenderServer& server = RenderServer::Of(w.engine());
};

TEST(RenderServer, AnItemFollowsItsComponentAndHitTestsFollowIt) {
    Fixture f;
    EXPECT_EQ(f.At(-2, 0), "B") << "B is drawn over A";
    f.Sprite("A").SetSortingOrder(3);
    f.w.Frame();
    EXPECT_EQ(f.At(-2, 0), "A") << "a new sorting order puts A on top";

    f.w.Find("A")->transform().SetPosition({2, 0, 0});
    f.w.Frame();
    EXPECT_EQ(f.At(-2, 0), "B");
    EXPECT_EQ(f.At(2, 0), "A") << "the hit test follows the move";

    f.Sprite("A").SetEnabled(false);
    f.w.Frame();
    EXPECT_EQ(f.At(2, 0), "Back") << "a disabled sprite leaves the list";
    f.Sprite("A").SetEnabled(true);
    f.w.Frame();
    EXPECT_EQ(f.At(2, 0), "A") << "and comes back when enabled";

    Ref<GameObject> a = f.w.Find("A");
    a->SetActive(false);
    f.w.Frame();
    EXPECT_EQ(f.At(2, 0), "Back") << "an inactive object shows nothing";
    a->SetActive(true);
    f.w.engine().Destroy(a.get());
    f.w.Frame();
    EXPECT_EQ(f.At(2, 0), "Back") << "a destroyed sprite is gone";
    for (RenderItem* item : f.server.Items()) EXPECT_NE(item->Object() ? item->Object()->name() : "", "A");
}

TEST(RenderServer, MovingAParentMovesTheItemsBelowIt) {
    Fixture f;
    f.w.Find("B")->SetParent(f.w.Find("A").get());
    f.w.Frame();
    f.w.Find("A")->transform().SetPosition({2, 0, 0});
    f.w.Frame();
    EXPECT_EQ(f.At(2, 0), "B");
}

TEST(RenderServer, AFrameWithNothingDirtyPresentsNothing) {
    Fixture f;
    f.w.Frame();
    const int presents = f.Backend().presents;
    for (int i = 0; i < 30; ++i) f.w.Frame();
    EXPECT_EQ(f.Backend().presents, presents);
    EXPECT_FALSE(f.server.Busy());
    EXPECT_GT(f.w.engine().SecondsUntilWork(), 0) << "nothing is due now: the loop may sleep";

    f.Sprite("A").SetColor({1, 1, 1, 0.5f});
    f.w.Frame();
    EXPECT_EQ(f.Backend().presents, presents + 1) << "a setter marks the item dirty";
    f.w.Frame();
    EXPECT_EQ(f.Backend().presents, presents + 1);
    f.Sprite("A").SetColor({1, 1, 1, 0.5f});
    f.w.Frame();
    EXPECT_EQ(f.Backend().presents, presents + 1) << "setting the same value changes nothing on screen";
}

TEST(RenderServer, DamageIsTheOldAndNewPlaceOfAMovingSprite) {
    Fixture f;
    f.w.Find("B")->SetActive(false);
    f.w.Frame();
    f.w.Find("A")->transform().SetPosition({2.5f, 0, 0});  // from (496, 360) to (820, 360)
    f.w.Frame();
    ASSERT_TRUE(f.server.PresentedLastFrame());
    const std::vector<PixelRect> expected{{460, 324, 72, 72}, {784, 324, 72, 72}};
    EXPECT_EQ(f.server.LastDamage(), expected) << "two separate areas, nothing of the still background";

    f.w.Find("A")->transform().SetPosition({2.75f, 0, 0});  // overlapping its old place: one area
    f.w.Frame();
    EXPECT_EQ(f.server.LastDamage(), (std::vector<PixelRect>{{784, 324, 90, 72}}));

    f.w.Find("A")->transform().SetPosition({1.25f, 0, 0});  // near enough that one box costs less
    f.w.Frame();
    EXPECT_EQ(f.server.LastDamage(), (std::vector<PixelRect>{{694, 324, 180, 72}}));
}

// A window paces frames lower when tweens alone move things (see SdlPort): the render server
// says whether anything else changed what shows, the engine whether anything else is due.
TEST(RenderServer, FramesMovedOnlyByTweensAreToldApartFromOtherChanges) {
    Fixture f;
    Tween::RotateTo(*f.w.Find("A"), TweenArgs().Z(-360).Loop(LoopType::loop).Time(2).Ease(EaseType::linear));
    for (int i = 0; i < 3; ++i) f.w.Frame();
    EXPECT_TRUE(f.server.PresentedLastFrame());
    EXPECT_TRUE(f.server.LastFrameOnlyTweened());
    EXPECT_TRUE(f.w.engine().OnlyTweensRun());

    f.w.Find("B")->transform().SetPosition({1, 1, 0});  // moved by game code, not a tween
    f.w.Frame();
    EXPECT_FALSE(f.server.LastFrameOnlyTweened());
    f.w.Frame();
    EXPECT_TRUE(f.server.LastFrameOnlyTweened());

    f.Sprite("B").StartCoroutine([]() -> Routine {
        for (;;) co_await NextFrame();  // work every frame besides the tween
    }());
    f.w.Frame();
    EXPECT_FALSE(f.w.engine().OnlyTweensRun());
}

TEST(RenderServer, EngineWakesForDelayedCallsAndTimedWaits) {
    TestWorld w(1.0 / 60.0);
    w.LoadDocument(kScene);
    auto sprite = w.Find("A")->GetComponent<SpriteRenderer>();
    bool resumed = false;
    const double started = w.engine().time();
    sprite->StartCoroutine([](bool& flag) -> Routine {
        co_await WaitForSeconds(2.5);
        flag = true;
    }(resumed));
    w.Frame();
    w.engine().SetTimeScale(0.5f);  // the wait takes 5 s of real time
    EXPECT_EQ(w.engine().SecondsUntilWork(), 0) << "a new time scale is taken up by a frame";
    w.Frame();
    // A resting loop sleeps until the next thing is due (the routine, or the store's autosave
    // when something is unsaved), in one go each time: the wait ends on time, not a third of a
    // second of game time per long frame.
    int rests = 0;
    while (!resumed && rests < 20) {
        const double due = w.engine().SecondsUntilWork();
        ASSERT_GT(due, 0);
        w.engine().AdvanceIdle(due);
        w.engine().Frame(0);
        ++rests;
    }
    EXPECT_TRUE(resumed);
    EXPECT_NEAR(w.engine().time() - started, 2.5, 1e-6);
    EXPECT_LE(rests, 6) << "one rest per second of autosave, and the wait";
}

TEST(RenderServer, HugeOrEndlessGeometryDrawsWithoutOverflow) {
    // Positions, sizes and a camera out where floats end: drawing clips before it converts.
    struct Case {
        const char* what;
        const char* scene;
    } cases[] = {
        {"far away", R"({"objects": [{"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
            {"name": "Far", "position": [3e38, 0, 0], "components": [{"type": "SpriteRenderer", "sprite": "sprites/apple.png", "size": [3, 3]}]}]})"},
        {"camera far away", R"({"objects": [{"name": "Main Camera", "position": [0, 3e38, -10], "components": [{"type": "Camera"}]},
            {"name": "Plate", "components": [{"type": "SpriteRenderer", "sprite": "sprites/apple.png", "size": [3, 3]},
                                             {"type": "Tk2dTextMesh", "text": "Hello"}]}]})"},
        {"endless scale", R"({"objects": [{"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
            {"name": "Big", "scale": [3e38, 3e38, 1], "components": [{"type": "SpriteRenderer", "sprite": "sprites/apple.png"},
                                                                     {"type": "Tk2dTextMesh", "text": "Hello"}]}]})"},
        {"200 units wide", R"({"objects": [{"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
            {"name": "Big", "components": [{"type": "SpriteRenderer", "sprite": "sprites/apple.png", "size": [200, 200]}]}]})"},
    };
    for (const Case& c : cases) {
        TestWorld w(1.0 / 60.0);
        std::string error;
        auto image = SdlBackend::CreateImage(1280, 720, std::filesystem::path(KG_SOURCE_DIR) / "assets", error);
        ASSERT_TRUE(image) << error;
        SdlBackend* drawn = image.get();
        RenderServer::Of(w.engine()).SetBackend(std::move(image), RenderServer::Mode::EveryChange);
        w.LoadDocument(c.scene);
        w.Frame();
        EXPECT_LE(drawn->CachedCopyBytes(), TextureCache::kScaledBudget) << c.what;
        for (const PixelRect& d : RenderServer::Of(w.engine()).LastDamage()) {
            EXPECT_TRUE(d.x >= 0 && d.y >= 0 && d.x + d.w <= 1280 && d.y + d.h <= 720) << c.what;
        }
    }
}

}  // namespace
}  // namespace kg::test
