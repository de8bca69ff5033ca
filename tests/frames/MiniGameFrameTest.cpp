/*
 * Checks the life of a framed mini-game through MiniGameFrame: tutorial or prompt at the start,
 * coins and play time during the game, orientation, pop-ups and the way out. Tests call the
 * frame's methods directly and then read object visibility, PlayerPrefs, the log or the scene
 * name, moving the test clock wherever a delay matters. The tutorial key and the coin total live
 * in PlayerPrefs, while `opened`, totalSeconds, orientationIsLandscape and returnScene are static,
 * so both kinds of state outlast a single frame object and must be set before the step that reads
 * them.
 */
#include <gtest/gtest.h>

#include "frames/FramesTest.h"
#include "minigames/MiniGameFrame.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Animator.h"
#include "platform/render/Button.h"
#include "platform/render/Screen.h"
#include "platform/render/Text.h"

namespace kg::test {
namespace {

// The frame's objects and a main camera that counts "StartGame".
const char* kFrame = R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}, {"type": "StartCounter"}]},
  {"name": "Frame", "components": [{"type": "MiniGameManager", "PopUpNoVideo": "Canvas/PopUps/PopUpNoVideo"}]},
  {"name": "Canvas", "children": [
    {"name": "GameLoadingHolderInMiniGames", "children": [{"name": "AnimationHolder", "components": [
      {"type": "Animator", "states": [{"name": "LoadingGameplayDeparting", "length": 0.5}]}]}]},
    {"name": "PopUps", "children": [
      {"name": "TapScreenToStart", "active": false},
      {"name": "PopUpTutorial", "active": false, "components": [{"type": "Animator"}], "children": [
        {"name": "AnimationHolder", "children": [{"name": "Body", "components": [{"type": "Button"}], "children": [
          {"name": "ButtonsHolder", "children": [{"name": "ButtonClose", "components": [{"type": "Button"}]}]}]}]}]},
      {"name": "PopUpGameOverPortrait", "children": [{"name": "AnimationHolder", "children": [{"name": "Body", "children": [
        {"name": "BodyContent", "children": [
          {"name": "CoinsFinalSlot", "children": [{"name": "CoinsFinalSlotText", "components": [{"type": "Text", "text": "15"}]}]},
          {"name": "WatchVideoHolder"}]}]}]}]},
      {"name": "PopUpNoVideo", "active": false, "components": [{"type": "Animator"}]}]}]}
]})";

// Ends in a slash so that tests can append the path of a child directly.
const std::string kBody = "Canvas/PopUps/PopUpGameOverPortrait/AnimationHolder/Body/BodyContent/";

// SetUp stops short of loading a scene, because the frame reads stored and static state as it
// loads. A test first sets what it needs, such as the tutorial key, and then calls Load. The first
// test and the one with refused slots also count on PlayerPrefs starting out empty.
class MiniGameFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterFrameTestTypes();
        GoOffline(w);
    }
    Ref<MiniGameFrame> Load(const std::string& scene = "Test") {
        w.LoadDocument(kFrame, scene);
        return MiniGameFrame::Instance();
    }
    // FindAny also reaches inactive objects, and activeInHierarchy makes an object under a hidden
    // parent count as hidden. A path that finds nothing gives false as well, so an EXPECT_FALSE on
    // this helper means something only if the path is spelled correctly.
    bool Shown(const std::string& path) {
        auto go = w.FindAny(path);
        return go && go->activeInHierarchy();
    }
    int Starts() { return w.Find("Main Camera")->GetComponent<StartCounter>()->starts; }
    // Looks the text up anew on every call, so it follows a reload, and dereferences the result,
    // so a scene with the slot must be loaded first.
    Text& Slot() { return *w.FindAny(kBody + "CoinsFinalSlot/CoinsFinalSlotText")->GetComponent<Text>(); }
    TestWorld w{0.01};
};

TEST_F(MiniGameFrameTest, FirstMiniGameEverShowsTheTutorialThenEveryLaterOneThePrompt) {
    auto frame = Load();
    EXPECT_TRUE(Shown("Canvas/PopUps/PopUpTutorial"));
    EXPECT_FALSE(Shown("Canvas/PopUps/TapScreenToStart"));
    EXPECT_FALSE(frame->canPlay);
    EXPECT_EQ(PlayerPrefs::GetInt("FoodCollectingTut"), 1);
    EXPECT_EQ(w.FindAny("Canvas/PopUps/PopUpTutorial")->GetComponent<Animator>()->CurrentState(), "Open");
    // The departing animation lasts 0.5 s, so 0.6 s is past its end. Play stays blocked even then,
    // because the tutorial is still open.
    w.Advance(0.6);  // the cover has left
    EXPECT_FALSE(Shown("Canvas/GameLoadingHolderInMiniGames"));
    EXPECT_FALSE(frame->canPlay);
    // Leaving forgets `opened`; the stored key is what counts, in any framed scene.
    MiniGameFrame::opened = false;
    // The reference is taken again because the new document brings its own frame. No Advance
    // follows, so the prompt, the hidden cover and canPlay have to be in place right after
    // loading, unlike in the first game.
    frame = Load("AnotherGame");
    EXPECT_FALSE(Shown("Canvas/PopUps/PopUpTutorial"));
    EXPECT_TRUE(Shown("Canvas/PopUps/TapScreenToStart"));
    EXPECT_FALSE(Shown("Canvas/GameLoadingHolderInMiniGames"));
    EXPECT_TRUE(frame->canPlay);
}

// Input stops at once, on the Body button and on the close button nested below it, while the
// pop-up stays visible for its closing animation. It disappears between 0.85 and 0.95 s after the
// call; the two steps below bracket that moment.
TEST_F(MiniGameFrameTest, ClosingTheTutorialStopsItsInputAndHidesItLater) {
    auto frame = Load();
    frame->CloseTutorial();
    EXPECT_FALSE(w.FindAny("Canvas/PopUps/PopUpTutorial/AnimationHolder/Body")->GetComponent<Button>()->interactable);
    EXPECT_FALSE(w.FindAny("Canvas/PopUps/PopUpTutorial/AnimationHolder/Body/ButtonsHolder/ButtonClose")
                     ->GetComponent<Button>()->interactable);
    EXPECT_EQ(w.FindAny("Canvas/PopUps/PopUpTutorial")->GetComponent<Animator>()->CurrentState(), "MainMenuClosed");
    w.Advance(0.85);
    EXPECT_TRUE(Shown("Canvas/PopUps/PopUpTutorial"));
    w.Advance(0.1);
    EXPECT_FALSE(Shown("Canvas/PopUps/PopUpTutorial"));
}

TEST_F(MiniGameFrameTest, TheStartTapIsTakenOnce) {
    // With the key stored, the scene opens on the tap prompt and not on the tutorial. The second
    // tap then has to be ignored, or the camera would count two starts.
    PlayerPrefs::SetInt("FoodCollectingTut", 1);
    auto frame = Load();
    frame->TapScreenToStart();
    frame->TapScreenToStart();
    EXPECT_EQ(Starts(), 1);
    EXPECT_FALSE(Shown("Canvas/PopUps/TapScreenToStart"));
    EXPECT_TRUE(frame->Tapped());
}

TEST_F(MiniGameFrameTest, DoubleMoneyShowsTwiceTheSlotHidesTheOfferAndPaysIt) {
    PlayerPrefs::SetInt("TotalScore", 100);
    auto frame = Load();
    frame->AddMoney(4);
    EXPECT_EQ(PlayerPrefs::GetInt("TotalScore"), 104) << "the frame pays coins at once";
    // The slot holds "15" from the document and AddMoney(4) does not touch it, so the doubled text
    // is 30, not 38. Only the extra 15 is paid, as the first 15 counts as paid already: 104 + 15 =
    // 119.
    frame->DoubleMoney();
    EXPECT_EQ(Slot().GetText(), "30");
    EXPECT_FALSE(Shown(kBody + "WatchVideoHolder"));
    EXPECT_EQ(PlayerPrefs::GetInt("TotalScore"), 119);
}

TEST_F(MiniGameFrameTest, DoubleMoneyRefusesASlotThatIsNotAWholeNumber) {
    auto frame = Load();
    // The values cover empty text, letters, trailing text, a fraction and a lone sign. 99999999999
    // does not fit a 32-bit int; 2000000000 does, but its double, 4000000000, is above the limit
    // of 2147483647, so it is refused too.
    for (const char* bad : {"", "abc", "12 coins", "1.5", "+", "99999999999", "2000000000"}) {
        Slot().SetText(bad);
        // Clearing the log ties the expected message to this pass of the loop.
        w.ClearLog();
        frame->DoubleMoney();
        EXPECT_EQ(Slot().GetText(), bad);
        EXPECT_TRUE(Shown(kBody + "WatchVideoHolder")) << bad;
        EXPECT_EQ(PlayerPrefs::GetInt("TotalScore"), 0) << bad;
        EXPECT_TRUE(w.Logged("DoubleMoney: the coins slot holds \"" + std::string(bad) + "\", not a whole number; nothing changed"));
    }
    // Blanks around the number are accepted and the double is still shown, but the total stays at
    // 0 and does not drop to -7. This case comes last because a successful doubling hides the
    // offer that the loop above expects to see.
    Slot().SetText("  -7 ");
    frame->DoubleMoney();
    EXPECT_EQ(Slot().GetText(), "-14");
    EXPECT_EQ(PlayerPrefs::GetInt("TotalScore"), 0) << "a negative amount takes nothing";
}

TEST_F(MiniGameFrameTest, StopWithoutAMeasurementChangesNothing) {
    auto frame = Load();
    frame->StartMeasureTime();
    w.Advance(2.5);
    frame->StopMeasureTime();
    // Of 2.5 s only the 2 whole seconds count. The second stop comes 4 s later with no measurement
    // running; if it counted, the total would grow to 6.
    EXPECT_EQ(MiniGameFrame::totalSeconds.get(), 2);
    w.Advance(4);
    frame->StopMeasureTime();
    EXPECT_EQ(MiniGameFrame::totalSeconds.get(), 2);
}

TEST_F(MiniGameFrameTest, AfterTheBackgroundOnlyTheTimeFromTheReturnCounts) {
    auto frame = Load();
    frame->StartMeasureTime();
    w.Advance(5);
    w.engine().SetPaused(true);
    EXPECT_FALSE(frame->Measuring());
    w.Advance(10);
    w.engine().SetPaused(false);
    EXPECT_TRUE(frame->Measuring());
    w.Advance(3.5);
    // Of the 5 s before, 10 s during and 3.5 s after the background only the last part is kept,
    // and it is cut to 3. Counting the time before as well would give 8.
    frame->StopMeasureTime();
    EXPECT_EQ(MiniGameFrame::totalSeconds.get(), 3);
    // Not measuring when the app went away: nothing starts on the return.
    w.engine().SetPaused(true);
    w.engine().SetPaused(false);
    EXPECT_FALSE(frame->Measuring());
}

TEST_F(MiniGameFrameTest, OrientationIsWhatTheSceneFileAsks) {
    // The first two rows start from the opposite state, so that a frame which did nothing would
    // fail. The last two pair an orientation with a flag that does not match it, so that a frame
    // which set either one, or brought them into line, would fail.
    struct Case {
        const char* field;  // the frame's "orientation" as the file writes it ("" leaves it out)
        ScreenOrientation before;
        bool flagBefore;
        ScreenOrientation after;
        bool flagAfter;
    } cases[] = {
        {R"("portrait")", ScreenOrientation::LandscapeLeft, true, ScreenOrientation::Portrait, false},
        {R"("landscape")", ScreenOrientation::Portrait, false, ScreenOrientation::LandscapeLeft, true},
        {R"("keep")", ScreenOrientation::Portrait, true, ScreenOrientation::Portrait, true},
        {"", ScreenOrientation::LandscapeLeft, false, ScreenOrientation::LandscapeLeft, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(*c.field ? c.field : "no orientation");
        Screen::SetOrientation(c.before);
        MiniGameFrame::orientationIsLandscape = c.flagBefore;
        std::string doc = kFrame;
        if (*c.field) {
            // The field goes in right after the type entry, giving "type": "MiniGameManager",
            // "orientation": "portrait", and so on. The quotes around the value are part of
            // c.field.
            const std::string type = R"("type": "MiniGameManager")";
            doc.insert(doc.find(type) + type.size(), std::string(R"(, "orientation": )") + c.field);
        }
        w.LoadDocument(doc);
        EXPECT_EQ(Screen::orientation(), c.after);
        EXPECT_EQ(MiniGameFrame::orientationIsLandscape.get(), c.flagAfter);
    }
    // The search text includes the start of the value because "PopUpNoVideo" is also the name of
    // an object further down. An unknown word has to fail the load with a message naming file,
    // object, field and the accepted values.
    EXPECT_EQ(w.TryLoadDocument(std::string(kFrame).insert(std::string(kFrame).find("\"PopUpNoVideo\": \"Canvas"),
                                                            R"("orientation": "sideways", )"),
                                "Bad"),
              "Bad.json: object 'Frame': MiniGameManager.orientation: \"sideways\" is not one of keep, portrait or landscape");
}

TEST_F(MiniGameFrameTest, NoVideoPopUpOpensAndClosesAfterItsAnimation) {
    auto frame = Load();
    frame->WatchVideoAvailability(false);
    EXPECT_TRUE(Shown("Canvas/PopUps/PopUpNoVideo"));
    // A video becoming available does not close the pop-up: it is still up 0.85 s after the
    // explicit close below, and only then goes away.
    frame->WatchVideoAvailability(true);
    EXPECT_TRUE(Shown(kBody + "WatchVideoHolder"));
    frame->CloseNoWatchVideoPopup();
    w.Advance(0.85);
    EXPECT_TRUE(Shown("Canvas/PopUps/PopUpNoVideo"));
    w.Advance(0.1);
    EXPECT_FALSE(Shown("Canvas/PopUps/PopUpNoVideo"));
}

TEST_F(MiniGameFrameTest, LeavingRestoresTimeSavesAndLoadsTheLoadingSceneAfterTwoSeconds) {
    auto frame = Load();
    // One second lets the cover finish its 0.5 s departure, so seeing it again below is the work
    // of ExitMiniGame. Measuring and a time scale of 0 are set up for the same reason: the exit
    // has to end both by itself.
    w.Advance(1);
    frame->StartMeasureTime();
    Time::SetTimeScale(0);
    frame->ExitMiniGame();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(frame->Measuring());
    EXPECT_FALSE(MiniGameFrame::opened.get());
    EXPECT_TRUE(Shown("Canvas/GameLoadingHolderInMiniGames"));
    // Deadlines are counted from the moment of the exit, and the pair at 1.95 and 2.05 s pins the
    // scene change to two seconds within a margin of 0.05 s.
    const double t0 = w.Now();
    w.AdvanceUntil(t0 + 1.95);
    EXPECT_EQ(w.SceneName(), "Test");
    w.AdvanceUntil(t0 + 2.05);
    EXPECT_EQ(w.SceneName(), "LoadingAfterMiniGame");
    // The loading scene returns to the scene the game was entered from.
    MiniGameFrame::returnScene = std::string("Selection");
    w.Advance(1.6);
    EXPECT_EQ(w.SceneName(), "Selection");
}

}  // namespace
}  // namespace kg::test
