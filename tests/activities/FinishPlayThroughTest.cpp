// Every activity played from its arrival to its finish, on the simulated clock, in both pacings:
// the coins stored before and after (and the other progress a finish stores), the celebration
// and the friend cheering at the end. The activities with random play (letters, pairs, fruit,
// slicing) are played here by the finger; the garden levels and the tower by their play scripts,
// run by the game itself on a store of its own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Finger.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/OpenPrefs.h"
#include "platform/render/Camera.h"
#include "support/GameExecutable.h"

namespace kg::test {
namespace {

Ref<GameObject> Named(GameObject& under, const std::string& name) {
    for (auto& child : under.Children()) {
        if (child->name() == name && !child->PendingDestroy()) return Ref<GameObject>(child);
        if (auto deeper = Named(*child, name)) return deeper;
    }
    return {};
}

// The root objects with a tag, not on their way out, lowest first.
std::vector<Ref<GameObject>> Thrown(FingerWorld& w, const std::string& tag) {
    std::vector<Ref<GameObject>> out;
    for (auto& root : w.engine().ActiveScene().Roots())
        if (root->tag == tag && !root->PendingDestroy() && root->activeSelf()) out.emplace_back(root);
    std::sort(out.begin(), out.end(),
              [](auto& a, auto& b) { return a->transform().Position().y < b->transform().Position().y; });
    return out;
}

bool OnScreen(Vector2 p) {
    const Camera* camera = Camera::main();
    const Vector2 half = camera->HalfExtents();
    return std::fabs(p.x) < half.x - 0.6f && std::fabs(p.y) < half.y - 0.6f;
}

// Each small letter onto the box that holds its letter (a child of the box with the piece's name).
void PlayLetters(FingerWorld& w) {
    w.Advance(3.2);
    std::vector<Ref<GameObject>> pieces;
    for (auto& c : w.Find("Pieces")->Children()) pieces.emplace_back(c);
    ASSERT_EQ(pieces.size(), 3u);
    for (auto& piece : pieces) {
        auto letter = Named(*w.Find("Boxes"), piece->name());
        ASSERT_TRUE(letter) << "a box for " << piece->name();
        w.Drag(FingerWorld::At(*piece), FingerWorld::At(*letter->Parent()));
        w.Advance(0.3);
    }
}

// The tiles tapped in turn until the pair is found (two right taps in one deal).
void PlayPairs(FingerWorld& w) {
    w.Advance(1);
    for (int i = 1; i <= 6 && !w.Logged("Words Match"); ++i) w.TapObject(*w.Find("Tiles/Tile" + std::to_string(i)));
    ASSERT_TRUE(w.Logged("Words Match"));
}

// The basket under the lowest falling fruit until ten are caught.
void PlayCatching(FingerWorld& w) {
    for (int i = 0; i < 12000 && w.CountLogged("Objcollect") < 10; ++i) {
        auto fruit = Thrown(w, "fruit");
        auto basket = w.Find("baskit");
        if (!fruit.empty() && std::fabs(fruit[0]->transform().Position().x - basket->transform().Position().x) > 0.3f)
            w.Drag(FingerWorld::At(*basket), {fruit[0]->transform().Position().x, -2.43f});
        else
            w.Frame();
    }
    ASSERT_EQ(w.CountLogged("Objcollect"), 10);
}

// The tutorial closed, then every fruit on screen touched, never one near a bomb, until time is up.
void PlaySlicing(FingerWorld& w) {
    for (int i = 0; i < 60; ++i) w.Frame();  // the tutorial stops the game clock
    w.TapObject(*w.FindAny("Canvas/PopUps/Tutorial/Card/Play"));
    for (int i = 0; i < 300 && w.Find("Canvas/PopUps/Tutorial"); ++i) w.Frame();
    ASSERT_FALSE(w.Find("Canvas/PopUps/Tutorial")) << "the tutorial closed";
    for (int step = 0; step < 2000 && !w.Find("Canvas/PopUps/PopUpMessage") && !w.Find("Canvas/PopUps/PopUpTimeUp"); ++step) {
        const auto bombs = Thrown(w, "Bomb");
        Ref<GameObject> target;
        for (auto& fruit : Thrown(w, "Fruits")) {
            const Vector2 at = FingerWorld::At(*fruit);
            bool safe = OnScreen(at);
            for (auto& bomb : bombs) safe = safe && (FingerWorld::At(*bomb) - at).Length() > 2.2f;
            if (safe) {
                target = fruit;
                break;
            }
        }
        if (target) w.Tap(FingerWorld::At(*target));
        else w.Advance(0.1);
    }
    ASSERT_TRUE(w.Find("Canvas/PopUps/PopUpMessage")) << "the round was won";
}

// Each number onto its place.
void PlayNumbers(FingerWorld& w) {
    w.Advance(1);
    for (int n = 0; n < 10; ++n) {
        const std::string digit = std::to_string(n);
        w.Drag(FingerWorld::At(*w.Find("Pieces/" + digit)), FingerWorld::At(*w.Find("Places/" + digit)));
        w.Advance(0.2);
    }
}

// One coin sticker bought.
void PlayShop(FingerWorld& w) {
    w.Advance(1);
    w.TapObject(*w.Find("Canvas/Sticker2"));
}

struct Finish {
    const char* name;
    const char* scene;
    int coinsBefore, coinsAfter;
    // Played in the test's own world, or (when empty) by `script` in the game.
    std::function<void(FingerWorld&)> play;
    const char* script = "";
    // The sounds of its celebration, and whether the next arrow comes in.
    std::vector<std::string> cheers = {"task5", "task4"};
    bool nextArrow = true;
};

const std::vector<Finish>& Finishes() {
    static const std::vector<Finish> all = {
        {"Letters", "Scene7", 20, 25, PlayLetters},
        {"Pairs", "AlphabetPairs", 20, 20, PlayPairs},
        {"Catching", "MiniGame1", 20, 40, PlayCatching},
        {"Slicing", "MiniGameFruitSlice", 20, 20, PlaySlicing},
        {"Numbers", "MiniGame2", 20, 20, PlayNumbers},
        {"Shop", "ToyStikerScene", 30, 5, PlayShop, "", {"toysound"}, false},
        {"GardenCleaning", "CleaningGarden1", 20, 20, nullptr, "garden_level_clean"},
        {"GardenFlowers", "GardeningFlowers1", 20, 20, nullptr, "garden_level_flowers"},
        {"GardenDecoration", "GardenDecoration1", 20, 20, nullptr, "garden_level_decorate"},
        {"FlowerShop", "FlowerShop1", 20, 20, nullptr, "garden_level_shop"},
        {"Tower", "", 5, 17, nullptr, "tower"},
    };
    return all;
}

void PlayInTheWorld(const Finish& f, Pacing pacing) {
    FingerWorld w;
    w.SetPacing(pacing);
    w.prefs().SetInt("privacy", 1);
    w.prefs().SetInt("TotalScore", f.coinsBefore);
    w.Load(f.scene);
    ASSERT_EQ(w.prefs().GetInt("TotalScore"), f.coinsBefore);
    f.play(w);
    if (::testing::Test::HasFatalFailure()) return;
    EXPECT_EQ(w.prefs().GetInt("TotalScore"), f.coinsAfter) << "the coins stored";
    w.Advance(1.5);
    EXPECT_EQ(w.SceneName(), f.scene) << "still at its finish";
    auto pip = w.Find("Friend");
    EXPECT_TRUE(pip && pip->activeInHierarchy()) << "the friend cheers at the finish";
    const auto played = AudioSource::PlayedObjects();
    for (const auto& cheer : f.cheers)
        EXPECT_NE(std::find(played.begin(), played.end(), cheer), played.end()) << cheer << " played";
    if (f.nextArrow) {
        auto next = w.Find("next");
        ASSERT_TRUE(next);
        const Camera* camera = Camera::main();
        EXPECT_LT(next->transform().Position().x, camera->Center().x + camera->HalfExtents().x) << "the next arrow came in";
    }
}

void PlayByScript(const Finish& f, Pacing pacing) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("kidsgame-finish-" + std::string(f.name) + "-" + std::to_string(::getpid()) + "-" + PacingName(pacing));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // No outside address is asked during the test.
    std::ofstream(dir / "settings.json") << R"({"connectivityTestUrl": ""})";
    {
        auto prefs = OpenPrefs(dir);
        prefs->SetInt("TotalScore", f.coinsBefore);
        prefs->Save();
    }
    std::string args = "--data-dir " + dir.string() + " --settings " + (dir / "settings.json").string() +
                       " --screenshot-dir " + (dir / "shots").string();
    if (*f.scene) args += std::string(" --scene ") + f.scene;
    args += std::string(" --script ") + KG_SOURCE_DIR + "/tests/scripts/" + f.script + ".txt";
    const auto run = GameExecutable::RunHeadless(args, pacing);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("script passed"), std::string::npos) << run.output;
    EXPECT_EQ(OpenPrefs(dir)->GetInt("TotalScore"), f.coinsAfter) << "the coins stored";
    std::filesystem::remove_all(dir);
}

class FinishPlayThrough : public ::testing::TestWithParam<Pacing> {};

TEST_P(FinishPlayThrough, EveryActivityToItsFinishWithTheCoinsStoredTheCelebrationAndTheFriend) {
    for (const Finish& f : Finishes()) {
        SCOPED_TRACE(f.name);
        if (f.play) PlayInTheWorld(f, GetParam());
        else PlayByScript(f, GetParam());
    }
}

INSTANTIATE_TEST_SUITE_P(Pacings, FinishPlayThrough, kBothPacings, PacingParamName);

}  // namespace
}  // namespace kg::test
