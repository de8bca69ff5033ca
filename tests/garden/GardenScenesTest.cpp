/*
 * Loads the garden and grown-ups scenes inside the test process, drives their components directly
 * and checks what is shown, heard, logged and stored. Each test builds its own TestWorld, sets any
 * preferences before loading a scene, then calls the methods a tap would reach and advances the
 * world's time before looking at the outcome. Progress passes between the tests' steps through the
 * preferences and the shared garden manager and progress store. Level, tool, lot and seed numbers
 * passed to the play components count from 1, while sprite indexes and stored choices count from
 * 0.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>

#include "garden/CleaningPlay.h"
#include "garden/DecorationPlay.h"
#include "garden/DecorationSlot.h"
#include "garden/GardenEndCard.h"
#include "garden/GardenMap.h"
#include "garden/TimeLeftPicture.h"
#include "garden/GardenManager.h"
#include "garden/FlowerShopPlay.h"
#include "garden/GardeningPlay.h"
#include "garden/MapLevelButton.h"
#include "navigation/GrownUpsPage.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/AudioOutput.h"
#include "platform/device/AdultGate.h"
#include "platform/device/Application.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Button.h"
#include "platform/render/Image.h"
#include "platform/render/RectTransform.h"
#include "platform/render/ParticleSystem.h"
#include "garden/TutorialHandMotion.h"
#include "effects/RightArrowEffect.h"
#include "platform/render/Text.h"
#include "platform/render/SpriteRenderer.h"
#include "garden/GardenFixture.h"

namespace kg::test {
namespace {

using GV = ProgressStore;
using State = MapLevelButton::State;

// Takes the level number as the map shows it, from 1. The result is dereferenced unchecked, so the
// map scene must be loaded first.
MapLevelButton& MapLevel(TestWorld& w, int n) {
    return *w.Find("Levels/Level" + std::to_string(n))->GetComponent<MapLevelButton>();
}

// Wants the full path from the scene's root, "Canvas/" included, while Shown is given paths
// without that prefix. It reads a SpriteRenderer; pictures on the end card are Images and go
// through MadeShown instead.
std::string PictureOf(TestWorld& w, const std::string& path) {
    return w.FindAny(path)->GetComponent<SpriteRenderer>()->GetSprite().path;
}

// Counts over the whole log of played objects, adding 1 for each equal name. A test that needs the
// effect of one step takes the count before it and compares.
int Plays(const std::string& object) {
    int n = 0;
    for (const auto& name : AudioSource::PlayedObjects()) n += name == object;
    return n;
}

const std::string kCard = "Canvas/PopUps/PopUpLevelCompleteGardenDecoration";

// The end card's celebration, a few seconds after the level finished: it played once (burst,
// the two sounds, the praise), and its next arrow landed on screen and moves to invite a tap.
void ExpectCelebratedOnce(TestWorld& w) {
    // The caller must first advance the time past the celebration, for the arrow is judged where
    // it has landed. Counts of exactly 1 fail both when a sound is missing and when the
    // celebration runs twice.
    EXPECT_TRUE(w.FindAny(kCard)->GetComponent<GardenEndCard>()->Celebrated());
    EXPECT_EQ(Plays("task5"), 1);
    EXPECT_EQ(Plays("task4"), 1);
    EXPECT_EQ(Plays("Praise"), 1);
    auto next = w.FindAny(kCard + "/next");
    EXPECT_LT(next->transform().Position().x, 8.92f);
    EXPECT_EQ(next->GetComponents<RightArrowEffect>().size(), 1u);
}

// The pictures the end card shows, slot by slot ("" for none on top).
std::vector<std::pair<std::string, std::string>> MadeShown(TestWorld& w) {
    std::vector<std::pair<std::string, std::string>> out;
    for (auto& slot : w.FindAny(kCard + "/Card/Made")->Children()) {
        // Slots that are not in use stay in the tree, switched off. Leaving them out makes the
        // result as long as the row the child sees.
        if (!slot->activeSelf()) continue;
        auto top = slot->FindChild("Top");
        out.emplace_back(slot->GetComponent<Image>()->GetSprite().path,
                         top->activeSelf() ? top->GetComponent<Image>()->GetSprite().path : "");
    }
    return out;
}

TEST(GardenMapScene, ShowsEachLevelsStateAndEntersAnOpenOneThroughTheTransition) {
    TestWorld w(0.02);
    PlayerPrefs::SetString("Unlocked", "1,2,");
    PlayerPrefs::SetString("Finished", "1,");
    w.Load("GardenMap");
    // Level 1 is in both lists, level 2 only in "Unlocked", and levels 3 and 4 in neither, which
    // gives finished, open and locked. The lock and tick pictures below must agree with the same
    // states.
    const State expected[] = {State::Finished, State::Open, State::Locked, State::Locked};
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(MapLevel(w, n).Current(), expected[n - 1]) << n;
        EXPECT_EQ(w.FindAny("Levels/Level" + std::to_string(n) + "/Lock")->activeSelf(), n >= 3) << n;
        EXPECT_EQ(w.FindAny("Levels/Level" + std::to_string(n) + "/Done")->activeSelf(), n == 1) << n;
    }
    MapLevel(w, 3).Tap();  // locked: stays
    // Half a second is also all the transition below needs to reach its level, so a locked level
    // that wrongly opened would have left the map by now.
    w.Advance(0.5);
    EXPECT_EQ(w.SceneName(), "GardenMap");
    MapLevel(w, 2).Tap();
    // One frame brings up the transition scene. The level itself follows within the next half
    // second, by which time the manager knows the map number, the clock runs and the loading flag
    // is down again.
    w.Frame();
    EXPECT_EQ(w.SceneName(), "GardenTransition");
    w.Advance(0.5);
    EXPECT_EQ(w.SceneName(), "GardeningFlowers1");
    EXPECT_TRUE(w.Logged("Handler OnSceneLoaded (ucitava nivo)"));
    EXPECT_EQ(Manager().mapLevelNumber, 2);
    EXPECT_TRUE(Manager().TimerRunning());
    EXPECT_FALSE(GV::levelLoad);
}

TEST(GardenMapScene, LaterLevelsArmTheCheckInterstitialOnTheWayIn) {
    TestWorld w(0.02);
    PlayerPrefs::SetString("Unlocked", "1,2,3,4,");
    w.Load("GardenMap");
    MapLevel(w, 1).Tap();
    w.Advance(0.6);
    EXPECT_EQ(w.SceneName(), "CleaningGarden1");
    // The log covers the whole test, so this absence has to be checked before level 4 is entered;
    // afterwards the line is there.
    EXPECT_FALSE(w.Logged("Dodat ShowCHECKInterStitial na naredno load-ovanje scene!"));
    w.Load("GardenMap");
    MapLevel(w, 4).Tap();
    w.Advance(0.6);
    EXPECT_EQ(w.SceneName(), "FlowerShop1");
    EXPECT_TRUE(w.Logged("Dodat ShowCHECKInterStitial na naredno load-ovanje scene!"));
    // Exactly one over both entries: the line belongs to level 4's way in alone.
    EXPECT_EQ(w.CountLogged("HANDLER SHOW CHECK INTERSTITIAL"), 1);
    EXPECT_EQ(Manager().levelType, LevelType::FlowerShop);
    EXPECT_EQ(Manager().mapLevelNumber, 4);
}

TEST(GardenMapScene, ThePathRunsBetweenThePadsWithNoStoneUnderOne) {
    TestWorld w(0.02);
    w.Load("GardenMap");
    const auto& stones = w.Find("Path")->Children();
    // Without a least number of stones, an empty path would pass the loop below with nothing
    // checked.
    ASSERT_GE(stones.size(), 6u);
    for (auto& stone : stones) {
        const Vector3 at = stone->transform().Position();
        // Half the width serves as a radius, so stones and pads are both treated as circles.
        const float r = stone->GetComponent<SpriteRenderer>()->GetSize().x / 2;
        for (int n = 1; n <= 4; ++n) {
            auto pad = w.FindAny("Levels/Level" + std::to_string(n) + "/Pad");
            const Vector3 c = pad->transform().Position();
            const float R = pad->GetComponent<SpriteRenderer>()->GetSize().x / 2;
            // Two circles stay apart when their centres are further from each other than the sum
            // of their radii: a pad of radius 1 and a stone of 0.25 need more than 1.25.
            EXPECT_GT(std::hypot(at.x - c.x, at.y - c.y), R + r) << stone->name() << " under level " << n;
        }
    }
}

TEST(GardenMapScene, TheLastLevelFinishedBringsOneGardenParty) {
    TestWorld w(0.02);
    PlayerPrefs::SetString("Unlocked", "1,2,3,4,");
    PlayerPrefs::SetString("Finished", "1,2,3,");
    w.Load("GardenMap");
    EXPECT_FALSE(w.FindAny("Map/Party")->activeSelf()) << "three of four: no party yet";
    PlayerPrefs::SetString("Finished", "1,2,3,4,");
    // The preference was changed directly, past the progress store, so the store has to read the
    // list again before the map opens a second time.
    GV::LoadFinished();
    w.Load("GardenMap");
    w.Advance(2);
    EXPECT_TRUE(w.FindAny("Map/Party")->activeSelf());
    EXPECT_EQ(Plays("Cheer"), 1);
    // This stored mark is what outlasts the scene. With it at 1, the third load below shows no
    // party although all four levels are still finished.
    EXPECT_EQ(w.prefs().GetInt(GardenMap::kPartyKey), 1);
    w.Load("GardenMap");
    EXPECT_FALSE(w.FindAny("Map/Party")->activeSelf()) << "the party is given once";
}

TEST(CleaningScene, TheChosenToolStandsLiftedInItsGlowAndEveryMessShowsItsTool) {
    TestWorld w(0.02);
    w.Load("CleaningGarden1");
    const std::string body = "Canvas/CleaningGardenView/AnimationHolder/Body/";
    auto tools = w.FindAny(body + "ToolBar");
    // Maps each tool's name to its picture. A thing's tag is the name of the tool that cleans it,
    // so the ghost over a thing can be compared with the tool on the bar; at() throws if a tag
    // names no tool, which fails the test too.
    std::map<std::string, std::string> toolPicture;
    for (auto& tool : tools->Children()) toolPicture[tool->name()] = tool->GetComponent<SpriteRenderer>()->GetSprite().path;
    for (auto& thing : w.FindAny(body + "Mess")->Children()) {
        auto ghost = thing->FindChild("Ghost");
        ASSERT_TRUE(ghost) << thing->name();
        EXPECT_EQ(ghost->GetComponent<SpriteRenderer>()->GetSprite().path, toolPicture.at(thing->tag)) << thing->name();
    }
    // Taken before a tool is chosen, so it is the resting height. It comes from the first tool and
    // is used for all, which needs the bar's tools to rest on one line.
    const float barY = tools->Children()[0]->transform().LocalPosition().y;
    auto play = w.Find("Play")->GetComponent<CleaningPlay>();
    // Going from 5 to 2 checks that the old tool drops and loses its glow. Choosing 2 again checks
    // that a repeated choice neither puts the tool down nor moves the mark elsewhere.
    for (int chosen : {5, 2, 2}) {
        play->SelectTool(chosen);
        for (int t = 0; t < static_cast<int>(tools->Children().size()); ++t) {
            auto& tool = tools->Children()[t];
            EXPECT_EQ(tool->FindChild("Glow")->activeSelf(), t + 1 == chosen) << tool->name();
            EXPECT_EQ(tool->transform().LocalPosition().y > barY + 0.1f, t + 1 == chosen) << tool->name();
        }
    }
}

TEST(CleaningScene, TheTutorialHandGoesFromTheToolToAMessItCleansThenLeaves) {
    TestWorld w(0.02);
    w.Load("CleaningGarden1");
    const std::string body = "Canvas/CleaningGardenView/AnimationHolder/Body/";
    auto hand = w.FindAny(body + "Tutorial/Hand");
    w.Advance(0.1);
    ASSERT_TRUE(hand->activeSelf());
    // Compares positions in the plane only, within one world unit. The hand is read anew at each
    // call, so the same lambda follows it from the tool to the mess.
    auto near = [&](const std::string& path) {
        const Vector3 a = hand->transform().Position(), b = w.FindAny(body + path)->transform().Position();
        return std::hypot(a.x - b.x, a.y - b.y) < 1.0f;
    };
    EXPECT_TRUE(near("ToolBar/Leaves"));
    auto play = w.Find("Play")->GetComponent<CleaningPlay>();
    play->SelectTool(5);  // the sponge: the hand goes to the mud
    w.Advance(0.1);
    EXPECT_TRUE(near("Mess/Stain"));
    // The seventh thing in the mess, counted from 1. Once the chosen sponge has cleaned it, the
    // hand has nothing more to teach and hides.
    play->CleanUp(7);
    w.Advance(0.1);
    EXPECT_FALSE(hand->activeSelf());
}

TEST(CleaningScene, EachToolSaysWhatItIsForAndCleansOnlyItsOwnMess) {
    TestWorld w(0.02);
    w.Load("CleaningGarden1");
    const std::string body = "Canvas/CleaningGardenView/AnimationHolder/Body/";
    auto play = w.Find("Play")->GetComponent<CleaningPlay>();
    // Searches the whole play log by clip, so it tells that the phrase was started at some time in
    // the test, not that it was the last sound.
    auto spoke = [](const std::string& clip) {
        for (auto& r : AudioSource::PlayLog())
            if (r.clip == clip) return true;
        return false;
    };
    play->SelectTool(2);  // the bin
    EXPECT_TRUE(spoke("sounds/phrases/tool_bin.ogg"));
    play->CleanUp(1);     // a leaf: not for the bin
    w.Advance(0.5);
    EXPECT_TRUE(w.FindAny(body + "Mess/Leaf1")->activeSelf());
    // Cleaned things are hidden, not taken out of the tree, so the number of children is the full
    // count. ThingsLeft equal to it means the bin removed nothing.
    const int things = static_cast<int>(w.FindAny(body + "Mess")->Children().size());
    EXPECT_EQ(play->ThingsLeft(), things);
    const auto& tools = w.FindAny(body + "ToolBar")->Children();
    for (int t = 0; t < static_cast<int>(tools.size()); ++t) {
        play->SelectTool(t + 1);
        const auto& mess = w.FindAny(body + "Mess")->Children();
        // The match of tag and tool name picks out this tool's things, and i + 1 turns the child's
        // index into the number CleanUp takes. Going through every tool this way leaves nothing
        // behind.
        for (int i = 0; i < static_cast<int>(mess.size()); ++i)
            if (mess[i]->tag == tools[t]->name()) play->CleanUp(i + 1);
    }
    EXPECT_EQ(play->ThingsLeft(), 0);
    // The card is not up in the same moment as the last clean-up; there is a short pause, which
    // the next second covers.
    EXPECT_FALSE(Shown(w, "PopUps/PopUpLevelCompleteGardenDecoration"));
    w.Advance(1);
    EXPECT_TRUE(Shown(w, "PopUps/PopUpLevelCompleteGardenDecoration"));
    EXPECT_FALSE(w.FindAny(body + "Mess/Leaf1")->activeSelf());
    // The scene was loaded directly, not through the map, and its finish still counts for map
    // level 1.
    EXPECT_EQ(Finished(), std::vector<int>{1});
    EXPECT_TRUE(GV::CGTutorialPassed);
    w.Advance(3);
    ExpectCelebratedOnce(w);
    EXPECT_TRUE(Shown(w, "PopUps/PopUpLevelCompleteGardenDecoration/Card/Picture")) << "the clean garden";
}

// The garden grows and its countdown runs with nobody touching: the same in a resting loop.
class GardeningScene : public ::testing::TestWithParam<Pacing> {};

TEST_P(GardeningScene, FlowersGrowByTheirTimesAndAFullGardenFinishesTheLevel) {
    TestWorld w(0.02);
    w.SetPacing(GetParam());
    w.Load("GardeningFlowers1");
    const std::string body = "Canvas/GardeningFlowers/AnimationHolder/Body/";
    auto play = w.Find("Play")->GetComponent<GardeningPlay>();
    EXPECT_EQ(play->OpenLots(), 2);
    EXPECT_FALSE(w.FindAny(body + "ToolBar/SeedsFlowers")->activeSelf());
    // Lots are tapped by number from 1, but their objects are named from 0: lot 1 is "Lot0".
    play->TapLot(1);
    EXPECT_TRUE(w.FindAny(body + "ToolBar/SeedsFlowers")->activeSelf());
    play->PlantSeed(1);  // tulip, 3 s
    EXPECT_EQ(PictureOf(w, body + "Lots/Lot0/Plant"), "sprites/seedling.png");
    // The two steps stand on either side of the tulip's 3 seconds: at 2.9 it must still be a
    // seedling, at 3.1 it must be grown.
    w.Advance(2.9);
    EXPECT_EQ(PictureOf(w, body + "Lots/Lot0/Plant"), "sprites/seedling.png");
    w.Advance(0.2);
    EXPECT_EQ(PictureOf(w, body + "Lots/Lot0/Plant"), "sprites/tulip.png");
    play->TapLot(1);  // taken: nothing opens
    EXPECT_FALSE(w.FindAny(body + "ToolBar/SeedsFlowers")->activeSelf());
    play->TapLot(2);
    play->PlantSeed(2);  // sunflower, 4 s
    // With the sunflower grown both open lots are full, and that ends the level. The clock stops
    // at once, while the card follows within the next second.
    w.Advance(4.1);
    EXPECT_FALSE(Manager().TimerRunning()) << "a full garden stops the clock";
    w.Advance(1);
    EXPECT_TRUE(Shown(w, "PopUps/PopUpLevelCompleteGardenDecoration"));
    EXPECT_EQ(Finished(), std::vector<int>{2});
    EXPECT_TRUE(GV::GFTutorialPassed);
    w.Advance(3);
    ExpectCelebratedOnce(w);
    using Made = std::vector<std::pair<std::string, std::string>>;
    // A grown flower is a single picture, so the second of each pair is empty. The order is that
    // of the lots.
    EXPECT_EQ(MadeShown(w), (Made{{"sprites/tulip.png", ""}, {"sprites/sunflower.png", ""}}));
}

TEST_P(GardeningScene, TheChosenBedGlowsUntilItsSeedIsPlanted) {
    TestWorld w(0.02);
    w.SetPacing(GetParam());
    w.Load("GardeningFlowers1");
    const std::string lots = "Canvas/GardeningFlowers/AnimationHolder/Body/Lots/";
    auto play = w.Find("Play")->GetComponent<GardeningPlay>();
    // Shown adds "Canvas/" itself, so substr(7) cuts those seven characters from the path. The
    // pair holds lot 1's glow, then lot 2's.
    auto glows = [&] { return std::pair{Shown(w, lots.substr(7) + "Lot0/Glow"), Shown(w, lots.substr(7) + "Lot1/Glow")}; };
    EXPECT_EQ(glows(), std::pair(false, false));
    play->TapLot(1);
    EXPECT_EQ(glows(), std::pair(true, false));
    play->TapLot(2);  // changed its mind
    EXPECT_EQ(glows(), std::pair(false, true));
    // The seed goes to the bed chosen last and uses up the choice, so neither bed may glow
    // afterwards.
    play->PlantSeed(3);
    EXPECT_EQ(glows(), std::pair(false, false));
}

// The time as a sun crossing the sky: up on the left at the start, highest at half time, down on
// the right and red when the time is up; between whole seconds it stands still (the loop rests).
TEST_P(GardeningScene, TheSunCrossesTheSkyWithTheCountdown) {
    TestWorld w(0.05);
    w.SetPacing(GetParam());
    w.Load("GardeningFlowers1");
    auto sun = w.FindAny("Canvas/TimerDisplay/Sky/Sun");
    ASSERT_TRUE(sun);
    // The anchor is a fraction of the sky, from 0 at the left or bottom to 1 at the right or top,
    // so the limits below hold for a sky of whatever size.
    auto at = [&] { return sun->GetComponent<RectTransform>()->GetAnchorMin(); };
    auto picture = w.FindAny("Canvas/TimerDisplay")->GetComponent<TimeLeftPicture>();
    // The whole countdown in seconds, read from the manager's table for the first gardening level,
    // so the test follows if the table changes.
    const int full = Manager().gardeningFlowersTimes[0];
    w.Advance(0.1);
    const Vector2 morning = at();
    EXPECT_LT(morning.x, 0.15f) << "on the left";
    EXPECT_LT(morning.y, 0.3f) << "low";
    EXPECT_EQ(sun->GetComponent<Image>()->GetColor(), Color::White());
    EXPECT_TRUE(picture->UpdateIsIdle()) << "still between two seconds";
    w.Advance(full / 2.0);
    EXPECT_NEAR(at().x, 0.5f, 0.05f) << "half time: in the middle";
    EXPECT_GT(at().y, 0.85f) << "and high";
    // With the half already gone this reaches one and a half times the countdown. The sun must
    // have stopped at its setting place and not gone on past it.
    w.Advance(full);
    EXPECT_GT(at().x, 0.85f) << "set on the right";
    EXPECT_NEAR(at().y, morning.y, 0.01f) << "on the horizon";
    const Color evening = sun->GetComponent<Image>()->GetColor();
    // The sun starts white, with blue at 1, so a blue under one half shows that the tint has moved
    // well towards red.
    EXPECT_LT(evening.b, 0.5f) << "red in the evening";
}

TEST_P(GardeningScene, TheGardenerLeavesAngryWhenTheTimeRunsOut) {
    TestWorld w(0.05);
    w.SetPacing(GetParam());
    w.Load("GardeningFlowers1");
    // Long enough for the countdown to run out with nothing planted.
    w.Advance(92);
    EXPECT_TRUE(Shown(w, "PopUps/PopUpTimeUp"));
    EXPECT_EQ(PictureOf(w, "Canvas/GardeningFlowers/AnimationHolder/Body/CharacterHolder/AnimationHolder"),
              "sprites/face_angry.png");
    auto play = w.Find("Play")->GetComponent<GardeningPlay>();
    // Lot 1 is still empty here, so it is the end of the time and not a taken lot that keeps the
    // seeds shut.
    play->TapLot(1);
    EXPECT_FALSE(w.FindAny("Canvas/GardeningFlowers/AnimationHolder/Body/ToolBar/SeedsFlowers")->activeSelf());
    EXPECT_TRUE(Finished().empty());
}

INSTANTIATE_TEST_SUITE_P(Pacings, GardeningScene, kBothPacings, PacingParamName);

// The customer's cloud shows every part the order wants, each with the picture the order
// names, and nothing else; the tutorial hand points at this order's parts on the bar.
void ExpectCloudShowsTheOrder(TestWorld& w, FlowerShopPlay& play) {
    const std::string cloud = "FlowerShop/AnimationHolder/Body/Order/Type1/";
    // The wanted numbers are indexes from 0 into the sprite lists. The card has a single picture
    // and so no index.
    const std::pair<const char*, std::string> wanted[] = {
        {"Canvas", play.wrapSprites[play.wantedWrap].path},
        {"Flowers", play.flowerSprites[play.wantedFlowers].path},
        {"Ribbon", play.ribbonSprites[play.wantedRibbon].path},
        {"Card", play.cardSprite.path}};
    for (const auto& [part, picture] : wanted) {
        EXPECT_TRUE(Shown(w, cloud + part)) << part;
        EXPECT_EQ(PictureOf(w, "Canvas/" + cloud + part), picture) << part;
    }
    EXPECT_FALSE(Shown(w, cloud + "Card2"));
    auto motion = w.FindAny("Canvas/FlowerShop/AnimationHolder/Body/Tutorial")->GetComponent<TutorialHandMotion>();
    ASSERT_EQ(motion->targets.size(), 4u);
    // The parts on the bar are named from 1, hence the + 1: a wanted wrap of index 2 is the object
    // "Wrap3". The hand's targets follow the order in which a bouquet is made, wrapping first and
    // card last.
    EXPECT_EQ(motion->targets[0]->name(), "Wrap" + std::to_string(play.wantedWrap + 1));
    EXPECT_EQ(motion->targets[1]->name(), "Flowers" + std::to_string(play.wantedFlowers + 1));
    EXPECT_EQ(motion->targets[3]->name(), "Card");
}

TEST(FlowerShopScene, ThreeRightBouquetsWinAndAWrongPartIsNotTaken) {
    TestWorld w(0.02);
    w.Load("FlowerShop1");
    const std::string made = "FlowerShop/AnimationHolder/Body/Made/Type1/";
    auto play = w.Find("Play")->GetComponent<FlowerShopPlay>();
    EXPECT_TRUE(Manager().TimerRunning());
    EXPECT_TRUE(Shown(w, "FlowerShop/AnimationHolder/Body/Order/Type1"));
    std::vector<std::pair<std::string, std::string>> bouquets;
    for (int order = 0; order < 3; ++order) {
        ExpectCloudShowsTheOrder(w, *play);
        // Noted before Serve, because the wanted parts change with the next customer. The end card
        // is compared with this list at the end.
        bouquets.emplace_back(play->wrapSprites[play->wantedWrap].path, play->flowerSprites[play->wantedFlowers].path);
        const int boings = Plays("Boing");
        // Steps to the next of the three wrappings and back to counting from 1. For wanted index 2
        // this gives (2 + 1) % 3 + 1 = 1, while the right number is 3; for index 0 it gives 2,
        // while 1 is right.
        play->PickWrap((play->wantedWrap + 1) % 3 + 1);  // the wrong wrapping
        EXPECT_FALSE(Shown(w, made + "Canvas"));
        EXPECT_EQ(Plays("Boing"), boings + 1) << "a wrong part answers with a soft sound";
        play->PickWrap(play->wantedWrap + 1);
        play->PickFlowers(play->wantedFlowers + 1);
        play->PickRibbon(play->wantedRibbon + 1);
        // Three of the four parts are in place. The check button must wait for the card, or an
        // unfinished bouquet could be served.
        EXPECT_FALSE(Shown(w, "FlowerShop/AnimationHolder/Body/CheckButton"));
        play->PickCard();
        EXPECT_TRUE(Shown(w, "FlowerShop/AnimationHolder/Body/CheckButton"));
        play->Serve();
        // The manager counts the orders still to come: 2, 1 and 0 after the three servings.
        EXPECT_EQ(Manager().numberOfFlowerShopOrders, 2 - order);
        const int before = Plays("Boing");
        play->PickWrap(1);  // while the next customer comes: a soft "not now", nothing taken
        EXPECT_EQ(Plays("Boing"), before + 1);
        EXPECT_FALSE(Shown(w, made + "Canvas"));
        // Lets the next customer arrive with a new order; after the third serving, the same wait
        // brings the end card.
        w.Advance(1.5);
    }
    EXPECT_TRUE(Shown(w, "PopUps/PopUpLevelCompleteGardenDecoration"));
    EXPECT_EQ(Finished(), std::vector<int>{4});
    EXPECT_TRUE(GV::FSTutorialPassed);
    w.Advance(2);
    ExpectCelebratedOnce(w);
    // The wrapping is the slot's own picture and the flowers are the one on top, the same order as
    // in the noted pairs.
    EXPECT_EQ(MadeShown(w), bouquets) << "the three bouquets handed over";
}

// The card's row: as many things as it has slots at most, the row centred on the card, and a
// picture on top only where one is given; a second call replaces the first.
TEST(GardenEndCardRow, ShowsAtMostItsSlotsCentredAndReplacesAnEarlierRow) {
    TestWorld w(0.02);
    w.Load("GardeningFlowers1");
    auto card = w.FindAny(kCard)->GetComponent<GardenEndCard>();
    // A made thing has a picture and, if wanted, a second one on top. The tulip's empty top counts
    // as false, so its slot must keep "Top" hidden.
    const MadeThing tulip{{"sprites/tulip.png"}, {}}, bouquet{{"sprites/wrap_pink.png"}, {"sprites/rose.png"}};
    // Nothing, one, two, and more than fit: of the six things in the last case only the first four
    // are shown, so its bouquet in fifth place is left out.
    const struct {
        std::vector<MadeThing> made;
        int shown;
    } cases[] = {{{}, 0}, {{tulip}, 1}, {{tulip, bouquet}, 2}, {{tulip, tulip, tulip, tulip, bouquet, tulip}, 4}};
    for (const auto& c : cases) {
        // The same card serves every case in turn, so pictures or tops left from an earlier row
        // would show up in the next.
        card->ShowMade(c.made);
        EXPECT_EQ(card->MadeShown(), c.shown);
        float sum = 0;
        const auto& slots = w.FindAny(kCard + "/Card/Made")->Children();
        for (int i = 0; i < c.shown; ++i) {
            sum += slots[i]->transform().LocalPosition().x;
            EXPECT_EQ(slots[i]->FindChild("Top")->activeSelf(), static_cast<bool>(c.made[i].top)) << i;
        }
        // The slots' x positions are measured from the card's middle, so a centred row sums to
        // zero: two at -0.5 and 0.5, for example. The tolerance only allows for float rounding.
        EXPECT_NEAR(sum, 0.0f, 1e-4f) << c.shown << " things: the row is centred";
    }
}

TEST(DecorationScene, EachChangeIsKeptAndShownWhenTheLevelOpensAgain) {
    TestWorld w(0.02);
    w.Load("GardenDecoration1");
    auto slot = w.FindAny("Canvas/GardenDecoration/AnimationHolder/Body/Slot1")->GetComponent<DecorationSlot>();
    slot->Change();
    slot->Change();
    // One number per slot, each followed by a comma. Two changes took the first slot from 0 to 2
    // and left its neighbours alone.
    EXPECT_EQ(w.prefs().GetString("GD1"), "2,0,0,");
    w.Load("GardenDecoration1");
    EXPECT_EQ(PictureOf(w, "Canvas/GardenDecoration/AnimationHolder/Body/Slot1/Picture"), "sprites/tree.png");
    // The reload built the scene anew, so the slot has to be looked up again; the earlier pointer
    // belongs to the scene before.
    slot = w.FindAny("Canvas/GardenDecoration/AnimationHolder/Body/Slot1")->GetComponent<DecorationSlot>();
    slot->Change();  // wraps round to the first picture
    EXPECT_EQ(w.prefs().GetString("GD1"), "0,0,0,");
}

TEST(DecorationScene, DoneShowsTheGardenAsChosenAndCelebratesOnce) {
    TestWorld w(0.02);
    w.Load("GardenDecoration1");
    auto body = std::string("Canvas/GardenDecoration/AnimationHolder/Body/");
    w.FindAny(body + "Slot2")->GetComponent<DecorationSlot>()->Change();
    auto play = w.Find("Play")->GetComponent<DecorationPlay>();
    play->Done();
    play->Done();  // a second tap on the tick changes nothing
    w.Advance(3);
    ExpectCelebratedOnce(w);
    using Made = std::vector<std::pair<std::string, std::string>>;
    // Slots 1 and 3 were never changed, so their pictures are read from the garden itself. Only
    // the second is named outright, as the one a single change must lead to.
    EXPECT_EQ(MadeShown(w), (Made{{PictureOf(w, body + "Slot1/Picture"), ""},
                                  {"sprites/bunny.png", ""},
                                  {PictureOf(w, body + "Slot3/Picture"), ""}}));
    EXPECT_EQ(Finished(), std::vector<int>{3});
}

// A stored or designed choice outside the slot's three pictures: the arrow still works, and
// goes to the first picture, then on from there.
TEST(DecorationScene, AChoiceOutsideTheSlotsPicturesStartsAgainFromTheFirst) {
    // A stored list and the list expected after each tap. With three pictures the valid choices
    // are 0 to 2, so -1 and 3 lie just outside; the other two are the limits of int, and adding 1
    // to the upper one would overflow, so the range has to be checked before stepping on.
    struct Case {
        const char* stored;
        std::vector<const char*> afterEachTap;
    } cases[] = {
        {"2147483647,0,0,", {"0,0,0,", "1,0,0,"}},
        {"-1,0,0,", {"0,0,0,", "1,0,0,"}},
        {"-2147483648,0,0,", {"0,0,0,"}},
        {"3,0,0,", {"0,0,0,"}},
    };
    for (const auto& c : cases) {
        TestWorld w(0.02);
        PlayerPrefs::SetString("GD1", c.stored);
        w.Load("GardenDecoration1");
        // The text before the first comma is the first slot's choice: "-1,0,0," gives "-1". The
        // log counts slots from 0, so its slot 0 is the object "Slot1".
        EXPECT_TRUE(w.Logged("Decoration slot 0: picture " + std::string(c.stored).substr(0, std::string(c.stored).find(',')) +
                             " is not one of its 3; its arrow starts again from the first"))
            << c.stored;
        auto slot = w.FindAny("Canvas/GardenDecoration/AnimationHolder/Body/Slot1")->GetComponent<DecorationSlot>();
        for (const char* after : c.afterEachTap) {
            // The first tap leads to picture 0 whatever was stored, and a second goes on to 1 as
            // usual, so the odd value leaves no trace.
            slot->Change();
            EXPECT_EQ(w.prefs().GetString("GD1"), after) << c.stored;
        }
    }
}

TEST(DecorationScene, ATableChoiceAtTheIntMaximumAlsoStartsAgainFromTheFirst) {
    TestWorld w(0.02);
    w.Load("GardenDecoration1");
    // The change is made in the manager's own table, which must outlast the reload below for the
    // level to start from it.
    GardenManager::Instance()->gardenDecorationLevels[0].indexesOfSprites = {INT_MAX, 0, 0};
    w.Load("GardenDecoration1");  // nothing stored: the level starts from its table entry
    // Makes sure the extreme value really reached the level; otherwise the tap below would prove
    // nothing.
    ASSERT_EQ(GardenManager::Instance()->GetDecorationData(0), INT_MAX);
    w.FindAny("Canvas/GardenDecoration/AnimationHolder/Body/Slot1")->GetComponent<DecorationSlot>()->Change();
    EXPECT_EQ(w.prefs().GetString("GD1"), "0,0,0,");
}

// The two ways to start afresh, each asked first: the garden again erases the garden's keys
// only; erasing all progress erases everything but the sound choices. The question says which.
TEST(GrownUpsScene, EachResetAsksFirstSaysWhatGoesAndErasesOnlyThat) {
    // The flag coinsStay is the expected answer for every key outside the garden and the sound
    // choices, not for the coins alone.
    struct Case {
        const char* button;
        const char* questionStarts;
        bool coinsStay;
        const char* done;
    } cases[] = {
        {"Page/Reset", "Start the garden again?", true, "Done: the garden starts again at level 1."},
        {"Page/EraseAll", "Erase all progress?", false, "Done: all progress is erased."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        TestWorld w(0.02);
        PlayerPrefs::SetString("Unlocked", "1,2,3,");
        PlayerPrefs::SetString("Finished", "1,2,");
        PlayerPrefs::SetString("GD1", "1,2,0,");
        PlayerPrefs::SetString("CGTut", "true");
        PlayerPrefs::SetInt("TotalScore", 40);
        PlayerPrefs::SetInt("SelectionLockPieces", 1);
        PlayerPrefs::SetInt("FoodCollectingTut", 1);
        PlayerPrefs::SetInt("privacy", 1);
        w.Load("GrownUps");
        auto page = w.Find("GrownUps")->GetComponent<GrownUpsPage>();
        // Music is on by default, so this stores a 0. That gives both resets a grown-up's choice
        // they must leave alone.
        page->ToggleMusic();
        auto button = w.FindAny("Canvas/" + std::string(c.button));
        ASSERT_TRUE(button);
        // Goes through the button's own click event instead of calling the page, so the wiring
        // between button and question is tested as well.
        button->GetComponent<Button>()->onClick.Invoke();
        ASSERT_TRUE(Shown(w, "Confirm"));
        const std::string question = w.FindAny("Canvas/Confirm/Card/Question")->GetComponent<Text>()->GetText();
        // Looking backwards from position 0 can only match at the very start, so a result of 0
        // means the question begins with these words.
        EXPECT_EQ(question.rfind(c.questionStarts, 0), 0u) << question;
        page->CancelReset();
        EXPECT_EQ(w.prefs().GetString("Unlocked"), "1,2,3,") << "nothing goes without the yes";
        button->GetComponent<Button>()->onClick.Invoke();
        page->ConfirmReset();
        EXPECT_FALSE(Shown(w, "Confirm"));
        for (const char* key : {"Unlocked", "Finished", "GD1", "CGTut"}) EXPECT_FALSE(w.prefs().HasKey(key)) << key;
        // With the stored list gone the garden falls back to its beginning, where level 1 alone is
        // open.
        EXPECT_EQ(Unlocked(), std::vector<int>{1});
        for (const char* key : {"TotalScore", "SelectionLockPieces", "FoodCollectingTut", "privacy"})
            EXPECT_EQ(w.prefs().HasKey(key), c.coinsStay) << key;
        // The default given here is 1, so a deleted key would read as 1 and fail. The sound was
        // never switched and reads 1 either way.
        EXPECT_EQ(w.prefs().GetInt("music", 1), 0) << "the grown-up's choices stay";
        EXPECT_EQ(w.prefs().GetInt("sound", 1), 1);
        EXPECT_TRUE(Shown(w, "Page/Done"));
        EXPECT_EQ(w.FindAny("Canvas/Page/Done")->GetComponent<Text>()->GetText(), c.done);
        page->ConfirmReset();  // a second yes with no question open erases nothing more
        EXPECT_EQ(w.prefs().GetInt("music", 1), 0);
    }
}

// Home loads the menu at once; the click is a sound of its own, not one of the page's sound
// objects, which stop as the page goes.
TEST(GrownUpsScene, HomeClicksAndTheClickOutlivesThePage) {
    // Stands in for the real sound output and writes down what it is asked to play. The prefix
    // keeps the two ways apart: "play" is tied to an AudioSource and can be stopped with it,
    // "once" has no source.
    struct Output : AudioOutput {
        std::vector<std::string> calls;
        void Play(const AudioSource&, const std::filesystem::path& f, bool, float) override {
            calls.push_back("play " + f.filename().string());
        }
        void PlayOnce(const std::filesystem::path& f, float) override { calls.push_back("once " + f.filename().string()); }
        void Stop(const AudioSource&) override {}
        void SetVolume(const AudioSource&, float) override {}
        void SetMasterVolume(float) override {}
    };
    TestWorld w(0.02);
    auto out = std::make_shared<Output>();
    w.engine().SetAudio(out);
    w.Load("GrownUps");
    // Drops the sounds made while the page was loading, so only those from Home onwards are looked
    // at.
    out->calls.clear();
    w.Find("GrownUps")->GetComponent<GrownUpsPage>()->Home();
    w.Frame();
    EXPECT_EQ(w.SceneName(), "MainMenu");
    // Only the "once" entry will do: a "play click.ogg" would hang on a sound object of the page
    // that is about to go.
    EXPECT_NE(std::find(out->calls.begin(), out->calls.end(), "once click.ogg"), out->calls.end());
}

TEST(GrownUpsScene, TheMusicSwitchLastsToTheNextStart) {
    TestWorld w(0.02);
    PlayerPrefs::SetInt("music", 0);
    w.Load("Home");
    // The stored 0 must already silence the music as the scene opens, before any switch is
    // touched.
    EXPECT_EQ(w.FindAny("bgsound")->GetComponent<AudioSource>()->volume, 0.0f);
    w.Load("GrownUps");
    w.Find("GrownUps")->GetComponent<GrownUpsPage>()->ToggleMusic();
    EXPECT_EQ(w.FindAny("bgsound")->GetComponent<AudioSource>()->volume, 1.0f);
    // The default is 0 here, so only a stored 1 can pass.
    EXPECT_EQ(w.prefs().GetInt("music", 0), 1);
}

TEST(GrownUpsScene, IsReachedOnlyThroughTheGrownUpGate) {
    TestWorld w(0.02);
    w.Load("MainMenu");
    // This opens the gate and not the page: the scene stays the same until both digits are chosen.
    Application::OpenSceneBehindGate("GrownUps");
    w.Frame();
    auto gate = w.Find("AdultGate")->GetComponent<AdultGate>();
    ASSERT_TRUE(gate);
    // A two-digit number that cannot be the answer: 98, or 97 when the answer happens to be 98.
    const int wrong = gate->answer == 98 ? 97 : 98;
    gate->Choose(wrong / 10);
    gate->Choose(wrong % 10);
    w.Advance(0.2);
    EXPECT_EQ(w.SceneName(), "MainMenu");
    Application::OpenSceneBehindGate("GrownUps");
    w.Frame();
    // The gate is asked for again and looked up afresh, since the wrong answer ended the first
    // attempt; the new gate's own answer is the one to give.
    gate = w.Find("AdultGate")->GetComponent<AdultGate>();
    // The digits go in as they are read, tens first: for an answer of 42, 4 and then 2.
    gate->Choose(gate->answer / 10);
    gate->Choose(gate->answer % 10);
    w.Advance(0.2);
    EXPECT_EQ(w.SceneName(), "GrownUps");
}

}  // namespace
}  // namespace kg::test
