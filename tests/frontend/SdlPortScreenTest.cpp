// The desktop window's full screen is the user's (--fullscreen, F11): opened before the engine,
// as the game opens it, the window keeps the user's choice whatever a scene asks for.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "nlohmann/json.hpp"
#include "platform/port/SdlPort.h"
#include "platform/render/Screen.h"
#include "support/TestWorld.h"

namespace kg::test {
namespace {

// Asks for full screen on its first frame, as a game's own choice.
class AsksForFullScreen : public Component {
public:
    void Start() override { Screen::SuggestFullScreen(true); }
};

const char* kTitle = R"({"objects": [{"name": "Title", "components": [{"type": "s1"}]}]})";

struct Case {
    const char* name;
    bool startFullScreen;  // --fullscreen
    bool pressF11;         // the user switches once, before the scene asks
    bool titleScene;       // the title (asks for windowed), else a scene that asks for full screen
    bool expectFullScreen;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class SdlPortScreen : public ::testing::TestWithParam<Case> {};

TEST_P(SdlPortScreen, TheWindowKeepsTheUsersChoice) {
    const Case& c = GetParam();
    setenv("SDL_VIDEODRIVER", "dummy", 1);  // a window without a display
    PortOptions po;
    po.width = 320;
    po.height = 180;
    po.fullScreen = c.startFullScreen;
    po.renderer = RendererChoice::Software;
    std::string error;
    // The port first, then the engine: the order of the game's start.
    std::unique_ptr<SdlPort> port = SdlPort::Open(po, error);
    ASSERT_TRUE(port) << error;
    TestWorld w(0.01);
    std::string note;
    port->AttachRenderer(w.engine(), false, note);
    w.LoadDocument(R"({"objects": [{"name": "Game"}]})");
    if (c.pressF11) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = SDLK_F11;
        SDL_PushEvent(&e);
    }
    PortHooks hooks;
    // F11 is taken in the first frame of the loop; the scene that asks comes after it.
    hooks.afterFrame = [&](long frames) {
        if (frames == 2) {
            if (c.titleScene) EXPECT_TRUE(w.engine().RequestLoadDocument("Home", nlohmann::json::parse(kTitle), "Home").ok());
            else w.Find("Game")->AddComponent<AsksForFullScreen>();
        }
        return frames < 4;
    };
    hooks.secondsUntilDue = [] { return 0.0; };
    port->Run(w.engine(), hooks);
    EXPECT_EQ(Screen::fullScreen(), c.expectFullScreen);
    EXPECT_EQ(port->WindowFullScreen(), c.expectFullScreen) << "the window follows the setting";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SdlPortScreen,
    ::testing::Values(Case{"FullScreenStartKeptUnderTheTitle", true, false, true, true},
                      Case{"WindowedStartKeptUnderAGameAskingFullScreen", false, false, false, false},
                      Case{"F11KeptUnderTheTitle", false, true, true, true},
                      Case{"F11BackToWindowedKeptUnderAGameAskingFullScreen", true, true, false, false}),
    [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace kg::test
