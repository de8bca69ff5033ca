// Where back and home lead from each screen, over the ways a child can reach it, on the real
// scenes; and the stack of screens behind it, on tiny scenes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Finger.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneHistory.h"

namespace kg::test {
namespace {

struct Way {
    std::vector<std::string> path;  // screens in the order the child opened them; the last is shown
    std::string home;               // the screen's home control ("" when it has none to test)
    std::vector<std::string> backs; // where each back press from there leads, in turn
};

void PrintTo(const Way& w, std::ostream* os) {
    for (const auto& s : w.path) *os << s << " > ";
}

class BackAndHome : public ::testing::TestWithParam<Way> {};

void Walk(FingerWorld& w, const Way& way) {
    w.engine().Prefs().SetInt("privacy", 1);
    for (const auto& scene : way.path) {
        w.Load(scene);
        ASSERT_EQ(w.SceneName(), scene);
    }
}

TEST_P(BackAndHome, LeadWhereTheChildCameFrom) {
    const Way& way = GetParam();
    {
        FingerWorld w;
        Walk(w, way);
        for (const auto& expected : way.backs) {
            w.Back();
            w.Advance(1.2);  // the selection's entries and the hubs' doors wait a moment
            ASSERT_EQ(w.SceneName(), expected) << "back";
        }
    }
    if (way.home.empty()) return;
    FingerWorld w;
    Walk(w, way);
    auto home = w.Find(way.home);
    ASSERT_TRUE(home) << way.home;
    w.TapObject(*home);
    w.Advance(1.2);
    EXPECT_EQ(w.SceneName(), way.backs.front()) << "home";
}

INSTANTIATE_TEST_SUITE_P(
    Screens, BackAndHome,
    ::testing::Values(
        // The numbers: from the selection back to it, from a hub back to that hub.
        Way{{"MainMenu", "Selection", "MiniGame2"}, "Home", {"Selection", "MainMenu"}},
        Way{{"MainMenu", "Selection", "MiniGame2"}, "next", {"Selection"}},
        Way{{"MainMenu", "Selection", "FruitScene", "MiniGame2"}, "Home", {"FruitScene", "Selection"}},
        Way{{"MainMenu", "Selection", "VegitableScene", "MiniGame2"}, "next", {"VegitableScene"}},
        Way{{"Home", "Scene7", "MiniGame2"}, "Home", {"Scene7", "Home"}},
        // Fruit catching: from the letters back to the letters.
        Way{{"Home", "Scene7", "MiniGame1"}, "Home", {"Scene7", "Home"}},
        Way{{"MainMenu", "Selection", "MiniGame1"}, "Home", {"Selection"}},
        Way{{"MainMenu", "Selection", "VegitableScene", "MiniGame1"}, "Home", {"VegitableScene"}},
        // The sticker shop: from the letters back to the letters, from a hub to the hub.
        Way{{"MainMenu", "Selection", "FruitScene", "Scene7", "ToyStikerScene"}, "Home",
            {"Scene7", "FruitScene", "Selection", "MainMenu"}},
        Way{{"MainMenu", "Selection", "VegitableScene", "ToyStikerScene"}, "Home", {"VegitableScene"}},
        // The letters go back to the title or the hub they were opened from.
        Way{{"Home", "Scene7"}, "Home", {"Home"}},
        Way{{"MainMenu", "Selection", "FruitScene", "Scene7"}, "Home", {"FruitScene"}},
        Way{{"Home", "Scene7", "AlphabetPairs"}, "Back", {"Scene7"}},
        // The main menu starts the way again: what came before it is not returned to.
        Way{{"Home", "Scene7", "MainMenu", "Selection", "FruitScene"}, "Home", {"Selection", "MainMenu"}},
        // A loading screen passed through is not a place to go back to.
        Way{{"MainMenu", "Selection", "FruitScene", "LoadingAfterMiniGame", "FruitScene", "MiniGame1"}, "Home",
            {"FruitScene", "Selection"}},
        // Opened directly, with nothing behind them, the screens go where their own rule says.
        Way{{"MiniGame2"}, "Home", {"Selection"}}, Way{{"ToyStikerScene"}, "Home", {"Scene7"}},
        Way{{"Scene7"}, "Home", {"Selection"}}, Way{{"MiniGame1"}, "Home", {"Selection"}}));

// The numbers and the shop, opened with nothing behind them, go to the world chosen last in the
// selection: the recorded world number keeps its meaning.
TEST(BackAndHome, OpenedDirectlyTheNumbersAndTheShopGoToTheWorldChosenInTheSelection) {
    for (const char* scene : {"MiniGame2", "ToyStikerScene"}) {
        FingerWorld w;
        // A selection that ran earlier, kept off the stack so that nothing lies behind the game.
        w.LoadDocument(R"({"history": "passage", "objects": [{"name": "Selection", "components": [{"type": "SelectionScene", "SaveSceneNO": 2}]}]})",
                       "Selection");
        w.Load(scene);
        w.Back();
        w.Advance(0.05);
        EXPECT_EQ(w.SceneName(), "VegitableScene") << scene;
    }
}

TEST(SceneHistory, KeepsScreensDropsPassagesStartsAgainAtTheRootAndGoesBackToAScreenAlreadyOnIt) {
    TestWorld w;
    auto load = [&](const std::string& name, const std::string& role = "") {
        w.LoadDocument(role.empty() ? R"({"objects": []})" : R"({"history": ")" + role + R"(", "objects": []})", name);
    };
    auto screens = [] { return SceneHistory::Screens(); };
    using V = std::vector<std::string>;

    load("Splash", "passage");
    EXPECT_EQ(screens(), V{});
    EXPECT_EQ(SceneHistory::CameFrom(), "");
    load("Title");
    load("Puzzle");
    EXPECT_EQ(screens(), (V{"Title", "Puzzle"}));
    EXPECT_EQ(SceneHistory::CameFrom(), "Title");
    load("Puzzle");  // a restart of the same screen
    EXPECT_EQ(screens(), (V{"Title", "Puzzle"}));
    load("Menu", "root");
    EXPECT_EQ(screens(), V{"Menu"});
    EXPECT_EQ(SceneHistory::CameFrom(), "");
    load("Hub");
    load("Game");
    load("Loading", "passage");
    EXPECT_EQ(SceneHistory::CameFrom(), "Game") << "a passage comes from the screen below it";
    load("Hub");
    EXPECT_EQ(screens(), (V{"Menu", "Hub"}));
    EXPECT_EQ(SceneHistory::CameFrom(), "Menu");
}

TEST(SceneHistory, ASceneFileWithAnUnknownHistoryKindIsRefused) {
    TestWorld w;
    EXPECT_NE(w.TryLoadDocument(R"({"history": "sideways", "objects": []})").find("history"), std::string::npos);
    EXPECT_NE(w.TryLoadDocument(R"({"history": 1, "objects": []})").find("history"), std::string::npos);
}

TEST(SceneHistory, BackToAScreenThatCannotLoadGoesToTheFallback) {
    TestWorld w;
    w.LoadDocument(R"({"objects": []})", "Gone");
    w.Load("Selection");
    ASSERT_EQ(SceneHistory::CameFrom(), "Gone");
    EXPECT_TRUE(SceneHistory::Back("MainMenu"));
    w.Frame();
    EXPECT_EQ(w.SceneName(), "MainMenu");
}

}  // namespace
}  // namespace kg::test
