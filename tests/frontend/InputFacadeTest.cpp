// The Input facade game code polls, and what the ad overlay keeps from the game.
#include <gtest/gtest.h>

#include "FrontendProbe.h"
#include "platform/Services.h"
#include "platform/ads/SimulatedAdServer.h"
#include "platform/input/Input.h"
#include "platform/ads/AdOverlay.h"
#include "platform/render/Camera.h"

namespace kg::test {
namespace {

using Frames = std::vector<std::string>;

const char* kSampler = R"({"objects": [{"name": "Sampler", "components": [{"type": "InputSampler"}]}]})";

TEST(InputFacade, APressAndItsReleaseInOneInstantStillShowAsSeparateFrames) {
    PointerWorld w;
    w.LoadDocument(kSampler);
    InputSampler::frames.clear();
    w.input().Push(InputEvent::Down(100, 100));
    w.input().Push(InputEvent::Up(100, 100));
    w.Frame();
    w.Frame();
    w.Frame();
    EXPECT_EQ(InputSampler::frames, (Frames{"DH", "U", "-"}));
}

TEST(InputFacade, ButtonStateAndPositionFollowThePointer) {
    PointerWorld w;
    w.LoadDocument(kSampler);
    InputSampler::frames.clear();
    w.Press(640, 360);
    w.input().Push(InputEvent::Move(700, 200));
    w.Frame();
    EXPECT_EQ(Input::mousePosition, (Vector3{700, 200, 0}));
    const Vector3 world = Camera::main()->ScreenToWorldPoint(Input::mousePosition);
    EXPECT_NEAR(world.x, 60 / 72.0f, 1e-4);   // 72 pixels to the unit at 720 pixels for 10 units
    EXPECT_NEAR(world.y, -160 / 72.0f, 1e-4);
    w.Release(700, 200);
    EXPECT_EQ(InputSampler::frames, (Frames{"DH", "H", "U"}));
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST(InputFacade, TheBackKeyIsReleasedInExactlyOneFrame) {
    PointerWorld w;
    w.LoadDocument(kSampler);
    InputSampler::frames.clear();
    w.input().Push(InputEvent::Key(KeyCode::Escape, true));
    w.Frame();
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    w.input().Push(InputEvent::Key(KeyCode::Escape, false));
    w.Frame();
    w.Frame();
    EXPECT_EQ(InputSampler::frames, (Frames{"-", "B", "-"}));
}

// A full-screen ad covers the game: taps and the back key do not reach it, and the close button
// works only once it is up.
TEST(AdOverlayInput, AFullScreenAdTakesThePointerAndClosesFromItsButtonOnceItIsUp) {
    PointerWorld w;
    w.LoadDocument(R"({"objects": [
      {"name": "Receiver", "components": [{"type": "PointerProbe"}, {"type": "InputSampler"}]},
      {"name": "Btn", "components": [{"type": "RectTransform", "offsetMin": [-8, -5], "offsetMax": [8, 5]}, {"type": "Image"},
        {"type": "Button", "onClick": [{"target": "Receiver", "method": "Ping"}]}]}
    ]})");
    auto& server = w.engine().Platform().AdServer();
    FullScreenShow show;
    show.kind = FullScreenAdKind::Interstitial;
    show.lengthSeconds = 5;
    ASSERT_TRUE(server.OpenFullScreen(show));
    w.Frame();  // the server's clock runs in the services phase
    ASSERT_TRUE(AdOverlay::Read(w.engine(), 1280, 720).fullScreen);
    InputSampler::frames.clear();

    const PixelRect close = AdOverlay::CloseButtonRect(1280, 720);
    const float cx = close.x + close.w / 2, cy = 720 - (close.y + close.h / 2);
    w.Tap(640, 360);
    w.Tap(cx, cy);  // too early: the close button is not up yet
    w.input().Push(InputEvent::Key(KeyCode::Escape, true));
    w.input().Push(InputEvent::Key(KeyCode::Escape, false));
    w.Frame();
    w.Frame();
    EXPECT_TRUE(AdOverlay::Read(w.engine(), 1280, 720).fullScreen);
    EXPECT_TRUE(PointerProbe::trace.empty());
    for (auto& f : InputSampler::frames) EXPECT_EQ(f, "-") << "the game saw input under the ad";

    w.Advance(5);
    w.Tap(cx, cy);
    w.Frame();
    EXPECT_FALSE(AdOverlay::Read(w.engine(), 1280, 720).fullScreen);
    w.Tap(640, 360);
    EXPECT_EQ(PointerProbe::trace, (std::vector<std::string>{"Receiver:ping"})) << "the game has the pointer again";
}

}  // namespace
}  // namespace kg::test
