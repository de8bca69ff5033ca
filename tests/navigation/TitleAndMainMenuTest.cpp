/*
 * Runs the title screen, the background music, the main menu, the rate-us prompt and scene doors
 * in small scenes written as JSON, and checks what the player would see or hear. Most tests follow
 * one path: set preferences and addresses, load the document, send a back key or call a button's
 * method, let frames pass, then read panels, volume, preferences or the scene name. Settings come
 * before the load because the components act on them while the scene opens. MenuWorld bundles
 * these steps for the main menu tests.
 */
#include <gtest/gtest.h>

#include "ads/AdsIds.h"
#include "navigation/BgSoundController.h"
#include "platform/Services.h"
#include "platform/device/DeviceServices.h"
#include "navigation/MainMenuButtons.h"
#include "navigation/RateUsPrompt.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneManager.h"
#include "platform/input/InputSystem.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Screen.h"
#include "platform/render/Tk2dButton.h"
#include "platform/render/Tk2dSprite.h"
#include "support/TestWorld.h"

namespace kg::test {
namespace {

// The moving objects start well away from where they land, play for example at y -9 against a
// landing near 0.04, so a position check cannot pass unless the animation ran.
const char* kTitle = R"({"objects": [
  {"name": "Title", "components": [{"type": "s1"}]},
  {"name": "name", "position": [-12, 1, 0]},
  {"name": "play", "position": [0, -9, 0]},
  {"name": "rateus", "position": [2, -9, 0]},
  {"name": "bgsound", "components": [{"type": "AudioSource", "loop": true, "length": 20}, {"type": "BgSoundController"}]}
]})";

// Compares x and y within 0.001 and ignores z.
bool Near(Vector3 a, Vector3 b) { return std::abs(a.x - b.x) < 1e-3 && std::abs(a.y - b.y) < 1e-3; }

TEST(Title, NameSlidesInThenButtonsBounceInAndGetTheirEffects) {
    TestWorld w(0.01);
    w.LoadDocument(kTitle);
    auto name = w.Find("name"), play = w.Find("play"), rate = w.Find("rateus");
    EXPECT_TRUE(w.Find("bgsound")->GetComponent<AudioSource>()->isPlaying());
    // The timeline adds up over the test: at 0.9 s the name is still moving, at 1.05 s it has its
    // effect, at 2.05 s play has landed, and at 2.2 s rateus has landed and both buttons carry
    // their needles.
    w.Advance(0.9);
    EXPECT_FALSE(name->GetComponents<Component>().size() > 0) << "no effect before the name has landed";
    w.Advance(0.15);
    ASSERT_EQ(name->GetComponents<Component>().size(), 1u);
    EXPECT_EQ(name->Components()[0]->TypeName(), "LeftArrowEffect");
    w.Advance(1.0);
    EXPECT_TRUE(Near(play->transform().Position(), {0.9414684f, 0.0425787f, 0}));
    EXPECT_EQ(play->Components().size(), 0u) << "the needles come when the rate button lands, 0.1 s later";
    w.Advance(0.15);
    EXPECT_TRUE(Near(rate->transform().Position(), {2.335824f, -0.8807113f, 0}));
    for (auto& go : {play, rate}) {
        ASSERT_EQ(go->Components().size(), 1u);
        EXPECT_EQ(go->Components()[0]->TypeName(), "niddle");
    }
}

// With no rating page the title's rate button is hidden: play still lands and gets its needle.
TEST(Title, WithoutTheRateButtonPlayStillGetsItsEffect) {
    TestWorld w(0.01);
    w.LoadDocument(kTitle);
    w.Find("rateus")->SetActive(false);
    // Later than the 2.2 s at which the needles are in place in the test above, so a missing one
    // is not just late.
    w.Advance(2.3);
    auto play = w.Find("play");
    ASSERT_EQ(play->Components().size(), 1u);
    EXPECT_EQ(play->Components()[0]->TypeName(), "niddle");
}

TEST(Title, PlayAsksForScene7) {
    TestWorld w(0.01);
    w.LoadDocument(kTitle);
    // SendMessage finds the method by its name, as a button would. The scene name is read after a
    // frame, which lets the requested load happen.
    w.Find("Title")->SendMessage("play");
    w.Frame();
    EXPECT_EQ(w.SceneName(), "Scene7");
}

// The title turns full screen off only where the game decides it; a window the user started
// full screen (or switched with F11) stays so.
TEST(Title, TurnsFullScreenOffOnlyWhereTheUserHasNoChoice) {
    for (bool userChooses : {false, true}) {
        TestWorld w(0.01);
        // Both values are set before the load, since the title decides about full screen while it
        // opens. They are set anew for each case, so the first result does not carry over.
        Screen::SetUserChoosesFullScreen(userChooses);
        Screen::SetFullScreen(true);
        w.LoadDocument(kTitle);
        EXPECT_EQ(Screen::fullScreen(), userChooses) << (userChooses ? "a desktop window" : "a phone");
    }
}

TEST(BgSoundController, SecondMusicObjectRemovesItselfAndTheFirstKeepsPlaying) {
    TestWorld w(0.01);
    w.LoadDocument(kTitle);
    auto first = w.Find("bgsound");
    w.Advance(1);
    // Counted before the second load, so one extra entry would show either a restart of the first
    // source or a play by the newcomer.
    size_t plays = AudioSource::PlayLog().size();
    w.LoadDocument(kTitle, "Again");
    EXPECT_TRUE(first);
    EXPECT_TRUE(first->GetComponent<AudioSource>()->isPlaying());
    EXPECT_EQ(AudioSource::PlayLog().size(), plays) << "no restart, and the newcomer never played";
    // The newcomer's removal has taken effect once a frame has passed, so the count comes after
    // it.
    w.Frame();
    EXPECT_EQ(w.engine().FindObjectsOfType<BgSoundController>().size(), 1u);
    EXPECT_TRUE(BgSoundController::Instance().Is(first->GetComponent<BgSoundController>().get()));
}

// The panels start inactive and are wired to the menu by their path under Canvas. The sound button
// starts with number 1, the operation that mutes.
const char* kMainMenu = R"({"objects": [
  {"name": "Menu", "components": [{"type": "MainMenuButtons", "ExistPanel": "Canvas/Exit", "RateUs": "Canvas/Rate",
     "GDPRPanel": "Canvas/GDPR", "soundon": "sprites/ui_button_sound_on.png", "soundoff": "sprites/ui_button_sound_off.png"}]},
  {"name": "sound-", "components": [{"type": "Tk2dSprite"}, {"type": "Tk2dButton", "ObjectNumber": 1}]},
  {"name": "Canvas", "children": [
    {"name": "Exit", "active": false}, {"name": "Rate", "active": false}, {"name": "GDPR", "active": false},
    {"name": "Prompt", "active": false}, {"name": "Layer", "active": false}]}
]})";

// A loaded main menu with its stored answers. A negative privacy or rateus leaves that preference
// unset, which is the state of a first start. The world is declared before the reference to the
// menu component, so the reference is destroyed first.
struct MenuWorld {
    TestWorld w{0.01};
    Ref<MainMenuButtons> buttons;
    explicit MenuWorld(int privacy = -1, int rateus = -1, bool ratingConfigured = true) {
        if (ratingConfigured) AdsIds::rates_us = std::string("https://store.example/app?id=org.example.kids");
        // Written before the load, because the menu decides while it opens whether to show the
        // consent panel.
        if (privacy >= 0) w.prefs().SetInt("privacy", privacy);
        if (rateus >= 0) w.prefs().SetInt("rateus", rateus);
        w.LoadDocument(kMainMenu);
        buttons = w.Find("Menu")->GetComponent<MainMenuButtons>();
    }
    // One full press of the back key. Two frames follow the press and release, so the menu has
    // reacted by the time this returns.
    void Back() {
        w.engine().Input().Push(InputEvent::Key(KeyCode::Escape, true));
        w.engine().Input().Push(InputEvent::Key(KeyCode::Escape, false));
        w.Frame();
        w.Frame();
    }
    // Uses FindAny because the panels are looked up while inactive too. It reads the panel's own
    // flag and expects the panel to exist.
    bool On(const std::string& panel) { return w.FindAny("Canvas/" + panel)->activeSelf(); }
};

// ispanel is set while consent is asked for. The first back is spent on clearing that state and
// opens nothing; the second finds it clear and opens the rate-us panel, because rateus is unset.
// Closing the consent panel is what stores privacy as 1.
TEST(MainMenuButtons, FirstStartShowsConsentAndTheFirstBackOnlyClosesPanels) {
    MenuWorld m;
    EXPECT_TRUE(m.On("GDPR"));
    EXPECT_TRUE(m.buttons->ispanel);
    m.Back();
    EXPECT_TRUE(m.On("GDPR")) << "the consent panel stays until it is closed";
    EXPECT_FALSE(m.On("Rate") || m.On("Exit"));
    m.Back();
    EXPECT_TRUE(m.On("Rate"));
    m.buttons->CloseGDPRPanel();
    EXPECT_FALSE(m.On("GDPR"));
    EXPECT_EQ(m.w.prefs().GetInt("privacy"), 1);
}

// CloseGDPRPanel hides the panel but does not use up the open-panel state, so the next back is
// still swallowed and the one after it opens the rate-us panel.
TEST(MainMenuButtons, ConsentClosedBeforeAnyBackStillCountsAsAnOpenPanel) {
    MenuWorld m;
    m.buttons->CloseGDPRPanel();
    m.Back();
    EXPECT_FALSE(m.On("Rate") || m.On("Exit"));
    m.Back();
    EXPECT_TRUE(m.On("Rate"));
}

TEST(MainMenuButtons, BackOpensRateUsOrExitByTheStoredAnswerAndThenCloses) {
    struct Case {
        int rateus;
        const char* opens;
    } cases[] = {{0, "Rate"}, {1, "Exit"}};
    for (auto& c : cases) {
        // With privacy stored as 1 no consent panel opens, so the first back already reaches the
        // choice: rateus 0 leads to Rate, 1 to Exit. The second back closes what the first one
        // opened.
        MenuWorld m(/*privacy*/ 1, c.rateus);
        EXPECT_FALSE(m.On("GDPR"));
        m.Back();
        EXPECT_TRUE(m.On(c.opens)) << c.rateus;
        m.Back();
        EXPECT_FALSE(m.On(c.opens)) << c.rateus;
    }
}

TEST(MainMenuButtons, RatingFromTheMenuOrThePromptEndsTheRateUsOffers) {
    for (const char* how : {"menu", "prompt"}) {
        MenuWorld m(1, 0);
        m.w.engine().Platform().Device().SetAdultGate(false);  // the page opens at once, no gate to close
        if (std::string(how) == "menu") m.buttons->RateUsLink();
        else {
            // The prompt is added to the menu object directly, so the test does not depend on the
            // entry count that decides when it opens.
            m.w.Find("Menu")->AddComponent<RateUsPrompt>()->Rate();
        }
        EXPECT_EQ(m.w.prefs().GetInt("rateus"), 1) << how;
        m.Back();
        EXPECT_TRUE(m.On("Exit")) << how;
        EXPECT_FALSE(m.On("Rate")) << how;
    }
}

// The button's number names the operation of its next press: 1 mutes and leaves 2 behind, 2
// restores the sound and leaves 1 behind. The picture shows the state now in force, so it is the
// off picture while the number is 2.
TEST(MainMenuButtons, SoundToggleSetsTheVolumeAndTheButtonsNextNumber) {
    MenuWorld m(1);
    auto button = m.w.Find("sound-");
    auto toolkit = button->GetComponent<Tk2dButton>();
    m.buttons->SoundHandle(1);
    EXPECT_EQ(AudioListener::volume(), 0.0f);
    EXPECT_EQ(toolkit->ObjectNumber, 2);
    EXPECT_EQ(button->GetComponent<Tk2dSprite>()->GetSprite().path, "sprites/ui_button_sound_off.png");
    m.buttons->SoundHandle(2);
    m.buttons->SoundHandle(2);
    EXPECT_EQ(AudioListener::volume(), 1.0f) << "the operation sets; it does not flip by itself";
    EXPECT_EQ(toolkit->ObjectNumber, 1);
    EXPECT_EQ(button->GetComponent<Tk2dSprite>()->GetSprite().path, "sprites/ui_button_sound_on.png");
    // A number that is neither operation changes nothing, so the button keeps the 1 left by the
    // last call.
    m.buttons->SoundHandle(7);
    EXPECT_EQ(toolkit->ObjectNumber, 1);
}

// The button is built afresh with every visit to the menu: it must show the volume in force,
// and the choice must outlive the run.
TEST(MainMenuButtons, SoundButtonShowsTheActualStateAfterAVisitElsewhereAndTheMuteIsStored) {
    MenuWorld m(1);
    m.buttons->SoundHandle(1);
    // The default of -1 tells a stored 0, meaning muted, from a choice that was not stored at all.
    EXPECT_EQ(m.w.prefs().GetInt("sound", -1), 0);
    // An empty scene in between makes the next load build a new button, whose document again says
    // number 1; the 2 expected below must come from the volume.
    m.w.LoadDocument(R"({"objects": []})", "Selection");
    m.w.LoadDocument(kMainMenu, "MainMenu");
    auto button = m.w.Find("sound-");
    EXPECT_EQ(button->GetComponent<Tk2dSprite>()->GetSprite().path, "sprites/ui_button_sound_off.png");
    EXPECT_EQ(button->GetComponent<Tk2dButton>()->ObjectNumber, 2) << "the next press turns the sound on";
    EXPECT_EQ(AudioListener::volume(), 0.0f);

    // The next start: the boot restores the stored choice before anything plays.
    for (int stored : {0, 1, -1}) {
        TestWorld next(0.01);
        // The -1 case writes nothing, and without a stored choice the volume must be full.
        if (stored >= 0) next.prefs().SetInt("sound", stored);
        next.LoadDocument(R"({"objects": [{"name": "GV", "components": [{"type": "GlobalVariables"}]}]})");
        EXPECT_EQ(AudioListener::volume(), stored == 0 ? 0.0f : 1.0f) << stored;
    }
}

// With no rating page configured there is nothing to rate: no rate button, no rate-us panel
// on back, no prompt; and no more-games button without its address.
TEST(MainMenuButtons, RateUsAndMoreGamesAreOfferedOnlyWhenTheirAddressIsConfigured) {
    // The unconfigured case comes first, because the addresses are shared values that the second
    // case fills in.
    for (bool configured : {false, true}) {
        SCOPED_TRACE(configured ? "configured" : "not configured");
        TestWorld w(0.01);
        w.prefs().SetInt("privacy", 1);
        if (configured) {
            AdsIds::rates_us = std::string("https://store.example/app?id=org.example.kids");
            AdsIds::more_games = std::string("https://games.example/");
        }
        // The Menu object carries both the menu and the prompt component, so this load also counts
        // as the first entry for the prompt.
        w.LoadDocument(R"({"objects": [
          {"name": "Menu", "components": [{"type": "MainMenuButtons", "ExistPanel": "Canvas/Exit", "RateUs": "Canvas/Rate",
             "moreGamesButton": "MoreGames", "rateButton": "RateButton"},
            {"type": "more_game", "RateusObj": "Canvas/Prompt", "TransLayer": "Canvas/Layer"}]},
          {"name": "MoreGames"}, {"name": "RateButton"},
          {"name": "Canvas", "children": [{"name": "Exit", "active": false}, {"name": "Rate", "active": false},
            {"name": "Prompt", "active": false}, {"name": "Layer", "active": false}]}]})");
        EXPECT_EQ(w.FindAny("MoreGames")->activeSelf(), configured);
        EXPECT_EQ(w.FindAny("RateButton")->activeSelf(), configured);
        // Privacy is stored, so this back is not spent on consent. As rateus is unset it would
        // open the rate-us panel, and falls through to Exit when there is no address.
        w.engine().Input().Push(InputEvent::Key(KeyCode::Escape, true));
        w.engine().Input().Push(InputEvent::Key(KeyCode::Escape, false));
        w.Frame();
        w.Frame();
        EXPECT_EQ(w.FindAny("Canvas/Rate")->activeSelf(), configured);
        EXPECT_EQ(w.FindAny("Canvas/Exit")->activeSelf(), !configured);
        // Counting starts at 2 because the load above was the first entry; these two loads bring
        // the run to the third, the earliest at which the prompt may open.
        for (int entry = 2; entry <= 3; ++entry) w.LoadDocument(R"({"objects": [
          {"name": "P", "components": [{"type": "more_game", "RateusObj": "Prompt", "TransLayer": "Layer"}]},
          {"name": "Prompt", "active": false}, {"name": "Layer", "active": false}]})");
        EXPECT_EQ(w.FindAny("Prompt")->activeSelf(), configured) << "the third entry of the run";
    }
}

// Back on the title (no consent or rate-us panel there) asks the exit question at once.
TEST(MainMenuButtons, WithoutConsentOrRatePanelsBackAsksTheExitQuestion) {
    TestWorld w(0.01);
    // The component names neither a consent nor a rate-us panel. Unset preferences must then not
    // swallow the first back or lead to a panel that is not there.
    w.LoadDocument(R"({"objects": [
      {"name": "Links", "components": [{"type": "MainMenuButtons", "ExistPanel": "Canvas/Exit"}]},
      {"name": "Canvas", "children": [{"name": "Exit", "active": false}]}]})");
    w.engine().Input().Push(InputEvent::Key(KeyCode::Escape, true));
    w.engine().Input().Push(InputEvent::Key(KeyCode::Escape, false));
    w.Frame();
    w.Frame();
    EXPECT_TRUE(w.FindAny("Canvas/Exit")->activeSelf()) << "privacy and rateus are both unset here";
}

// The entry count has to outlive the scene, since each load builds a new prompt component. Entries
// 3, 5 and 7 open it.
TEST(RateUsPrompt, PromptOpensOnTheThirdEntryAndEverySecondOneAfter) {
    TestWorld w(0.01);
    AdsIds::rates_us = std::string("https://store.example/app?id=org.example.kids");
    const char* scene = R"({"objects": [
      {"name": "P", "components": [{"type": "more_game", "RateusObj": "Prompt", "TransLayer": "Layer"}]},
      {"name": "Prompt", "active": false}, {"name": "Layer", "active": false}]})";
    std::vector<bool> shown;
    for (int entry = 1; entry <= 7; ++entry) {
        w.LoadDocument(scene);
        // The prompt and the layer belong together, so an entry counts as shown when both are
        // active.
        shown.push_back(w.FindAny("Prompt")->activeSelf() && w.FindAny("Layer")->activeSelf());
    }
    EXPECT_EQ(shown, (std::vector<bool>{false, false, true, false, true, false, true}));
    // The seventh entry has just opened the prompt, so there is something for Later to close.
    w.Find("P")->GetComponent<RateUsPrompt>()->Later();
    EXPECT_FALSE(w.FindAny("Prompt")->activeSelf());
    w.prefs().SetInt("rateus", 1);
    // Four more loads are entries 8 to 11. By the pattern above 9 and 11 would open the prompt, so
    // the stored rating must be what holds it back.
    for (int entry = 0; entry < 4; ++entry) {
        w.LoadDocument(scene);
        EXPECT_FALSE(w.FindAny("Prompt")->activeSelf());
    }
}

// A door's tap sound is the one its scene hands in: the "Click" object, another one the file
// names, or none (the door still opens).
TEST(SceneDoor, ClicksWithTheSoundItsSceneHandsIn) {
    // The first text is pasted into the door's JSON, so it begins with a comma when it adds a
    // field. Leaving click out selects the object named Click, while an explicit null selects
    // silence; the two must stay distinct.
    struct {
        const char* door;     // the SceneDoor's fields after its type
        const char* played;   // the sound object heard, "" for none
    } cases[] = {{"", "Click"}, {R"(, "click": "Chime")", "Chime"}, {R"(, "click": null)", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.door);
        TestWorld w(0.01);
        w.LoadDocument(std::string(R"({"objects": [{"name": "Door", "components": [{"type": "SceneDoor", "sceneName": "GardenMap")") +
                       c.door + R"(}]},
          {"name": "Click", "components": [{"type": "AudioSource", "clip": "sounds/click.ogg"}]},
          {"name": "Chime", "components": [{"type": "AudioSource", "clip": "sounds/boing.ogg"}]}]})");
        w.Find("Door")->SendMessage("Open");
        const auto played = AudioSource::PlayedObjects();
        // An empty list stands for no sound, which lets the silent door share this check with the
        // others.
        EXPECT_EQ(played.empty() ? "" : played.back(), std::string(c.played));
        // The scene change is checked for the silent door as well, since opening must not depend
        // on having a sound.
        w.Advance(0.1);
        EXPECT_EQ(w.SceneName(), "GardenMap");
    }
}

}  // namespace
}  // namespace kg::test
