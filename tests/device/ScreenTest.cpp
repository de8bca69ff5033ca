// The screen's keep-awake: play keeps the screen awake, a menu lets it sleep, and a game's own
// "never sleep" lasts only as long as that game.
#include <gtest/gtest.h>

#include "platform/render/Screen.h"
#include "support/TestWorld.h"

namespace kg::test {
namespace {

TEST(Screen, PlayKeepsTheScreenAwakeAMenuLetsItSleepAndAGamesAskEndsWithIt) {
    TestWorld w;
    const char* menu = R"({"menu": true, "objects": []})";
    const char* play = R"({"objects": []})";
    w.LoadDocument(menu, "Menu");
    EXPECT_FALSE(Screen::keepAwake());
    w.LoadDocument(play, "Game");
    EXPECT_TRUE(Screen::keepAwake());
    Screen::SetKeepAwake(false);  // a game may let the screen sleep (a pause)
    EXPECT_FALSE(Screen::keepAwake());
    w.LoadDocument(play, "Game");  // played again: its own default again
    EXPECT_TRUE(Screen::keepAwake());
    w.LoadDocument(menu, "Menu");
    Screen::SetKeepAwake(true);
    EXPECT_TRUE(Screen::keepAwake());
    w.LoadDocument(menu, "Menu");  // the next menu does not inherit it
    EXPECT_FALSE(Screen::keepAwake());
}

TEST(Screen, TheRealScenesKeepTheScreenAwakeOnlyWhilePlaying) {
    for (const char* scene : {"Home", "MainMenu", "Selection", "GardenMap", "GrownUps"}) {
        TestWorld w;
        w.Load(scene);
        EXPECT_FALSE(Screen::keepAwake()) << scene;
    }
    for (const char* scene : {"Scene7", "MiniGame1", "MiniGame2", "MiniGameFruitSlice", "ClimbTheTower", "FruitScene",
                              "CleaningGarden1", "ToyStikerScene", "AlphabetPairs"}) {
        TestWorld w;
        w.Load(scene);
        EXPECT_TRUE(Screen::keepAwake()) << scene;
    }
}

TEST(Screen, ASceneFileWhoseMenuKeyIsNotABooleanIsRefused) {
    TestWorld w;
    EXPECT_NE(w.TryLoadDocument(R"({"menu": "yes", "objects": []})").find("menu"), std::string::npos);
}

}  // namespace
}  // namespace kg::test
