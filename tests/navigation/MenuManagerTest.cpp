/*
 * Exercises the menu manager on a small canvas: opening and closing menus, delayed pop-ups, the
 * shared message pop-up, scene changes and the handlers it leaves behind for the next scene load.
 * A menu has two separate states, the open flag of its Menu component and whether its object is
 * active, and the tests follow both because the methods change them differently. Refusals and
 * handler runs are read from the world's log.
 */
#include <gtest/gtest.h>

#include "navigation/Menu.h"
#include "navigation/MenuManager.h"
#include "platform/core/SceneManager.h"
#include "platform/render/RectTransform.h"
#include "platform/render/Text.h"
#include "support/TestWorld.h"

namespace kg::test {
namespace {

// A canvas with two menus, the shared message pop-up and a transition image.
const char* kCanvas = R"({"objects": [
  {"name": "Canvas", "components": [{"type": "MenuManager", "disabledObjects": ["Canvas/Hidden"]}], "children": [
    {"name": "MenuA", "components": [{"type": "Animator"}, {"type": "Menu"},
       {"type": "RectTransform", "offsetMin": [3, 3], "offsetMax": [-3, -3]}]},
    {"name": "MenuB", "active": false, "components": [{"type": "Animator"}, {"type": "Menu"}]},
    {"name": "Hidden"},
    {"name": "TransitionImage", "active": false},
    {"name": "PopUps", "children": [
      {"name": "PopUpMessage", "active": false, "components": [{"type": "Animator"}, {"type": "Menu"}], "children": [
        {"name": "AnimationHolder", "children": [{"name": "Body", "children": [
          {"name": "HeaderHolder", "children": [{"name": "TextHeader", "components": [{"type": "Text", "text": "-"}]}]},
          {"name": "ContentHolder", "children": [{"name": "TextBG", "children": [
            {"name": "TextMessage", "components": [{"type": "Text", "text": "-"}]}]}]}
        ]}]}
      ]}
    ]}
  ]}
]})";

// Loads the canvas and keeps its manager at hand, stepping at 0.01 second so that delays can be
// tested to the hundredth. A scene load destroys the manager, after which mm is empty.
struct CanvasWorld {
    TestWorld w{0.01};
    Ref<MenuManager> mm;
    CanvasWorld() {
        w.LoadDocument(kCanvas);
        mm = w.Find("Canvas")->GetComponent<MenuManager>();
    }
    // Uses FindAny because several of these objects start inactive.
    Ref<GameObject> Obj(const std::string& path) { return w.FindAny(path); }
    bool Open(const std::string& path) { return Obj(path)->GetComponent<Menu>()->IsOpen(); }
    std::string TextAt(const std::string& path) { return Obj(path)->GetComponent<Text>()->GetText(); }
};

const std::string kMsg = "Canvas/PopUps/PopUpMessage";
// Built from kMsg, so it has to stay below it: constants in one file are initialised in the order
// they are written.
const std::string kTitle = kMsg + "/AnimationHolder/Body/HeaderHolder/TextHeader";
const std::string kBody = kMsg + "/AnimationHolder/Body/ContentHolder/TextBG/TextMessage";

TEST(Menu, PanelFillsItsAnchorsAndDisabledObjectsGoOffOnTheFirstFrame) {
    CanvasWorld c;
    auto rect = c.Obj("Canvas/MenuA")->GetComponent<RectTransform>();
    // The document gives offsets of 3 and -3, so the zeros show that the menu reset them. No frame
    // is run by hand here; loading the canvas has to be enough.
    EXPECT_EQ(rect->GetOffsetMin(), (Vector2{0, 0}));
    EXPECT_EQ(rect->GetOffsetMax(), (Vector2{0, 0}));
    EXPECT_FALSE(c.Obj("Canvas/Hidden")->activeSelf());
}

TEST(MenuManager, ShowMenuClosesTheCurrentMenuOnlyWhenThereIsOne) {
    CanvasWorld c;
    // The first call finds no current menu to close, and the second closes MenuA before MenuB
    // takes its place.
    c.mm->ShowMenu(c.Obj("Canvas/MenuA"));
    EXPECT_TRUE(c.Open("Canvas/MenuA"));
    c.mm->ShowMenu(c.Obj("Canvas/MenuB"));
    EXPECT_FALSE(c.Open("Canvas/MenuA"));
    EXPECT_TRUE(c.Open("Canvas/MenuB"));
    EXPECT_TRUE(c.Obj("Canvas/MenuB")->activeSelf());
    EXPECT_TRUE(c.Obj("Canvas/MenuA")->activeSelf()) << "ShowMenu does not switch the old menu off";
    EXPECT_TRUE(c.mm->currentMenu.Is(c.Obj("Canvas/MenuB")->GetComponent<Menu>().get()));
    // CloseMenu clears both states, whereas the switch made by ShowMenu above cleared only the
    // open flag of the old menu.
    c.mm->CloseMenu(c.Obj("Canvas/MenuB"));
    EXPECT_FALSE(c.Obj("Canvas/MenuB")->activeSelf());
    EXPECT_FALSE(c.Open("Canvas/MenuB"));
    c.mm->CloseMenu(Ref<GameObject>());  // unset: nothing
}

// The switch-off is scheduled when the pop-up closes, and opening it again does not cancel it.
// Closed at t0 and reopened at t0 + 0.5, it still goes off at t0 + 1.2, only 0.7 seconds after the
// reopening.
TEST(MenuManager, ClosedPopUpGoesOff12SecondsLaterEvenWhenReopened) {
    CanvasWorld c;
    auto popup = c.Obj("Canvas/MenuB");
    c.mm->ShowPopUpMenu(popup);
    double t0 = c.w.Now();
    c.mm->ClosePopUpMenu(popup);
    EXPECT_FALSE(c.Open("Canvas/MenuB"));
    c.w.Advance(0.5);
    c.mm->ShowPopUpMenu(popup);
    EXPECT_TRUE(c.Open("Canvas/MenuB"));
    // One step before the delay is over, which pins the moment to a single step.
    c.w.AdvanceUntil(t0 + 1.19);
    EXPECT_TRUE(popup->activeSelf());
    c.w.AdvanceUntil(t0 + 1.2);
    EXPECT_FALSE(popup->activeSelf());
}

// The title call only writes its text; the message call is the one that opens the pop-up. The
// title therefore has to be set first, and it survives the second call. ShowPopUpDialog replaces
// both texts.
TEST(MenuManager, MessageTitleAloneDoesNotOpenThePopUp) {
    CanvasWorld c;
    c.mm->ShowPopUpMessageTitleText("Time is up");
    EXPECT_EQ(c.TextAt(kTitle), "Time is up");
    EXPECT_FALSE(c.Obj(kMsg)->activeSelf());
    c.mm->ShowPopUpMessageCustomMessageText("Try again!");
    EXPECT_TRUE(c.Obj(kMsg)->activeSelf());
    EXPECT_TRUE(c.Open(kMsg));
    EXPECT_EQ(c.TextAt(kTitle), "Time is up");
    EXPECT_EQ(c.TextAt(kBody), "Try again!");
    c.mm->ShowPopUpDialog("A", "B");
    EXPECT_EQ(c.TextAt(kTitle), "A");
    EXPECT_EQ(c.TextAt(kBody), "B");
}

TEST(MenuManager, LoadSceneRefusesTheEmptyNameAndReportsRefusals) {
    CanvasWorld c;
    c.mm->LoadScene("");
    EXPECT_TRUE(c.w.Logged("Can't load scene: Level name to set"));
    c.mm->LoadSceneAsync("NoSuchScene");
    EXPECT_TRUE(c.w.Logged("Can't load scene: Scene 'NoSuchScene' is not in the build"));
    // A scene change takes effect in a later frame, so this frame would reveal a refused load that
    // went through after all. "Test" is the name the document was loaded under.
    c.w.Frame();
    EXPECT_EQ(c.w.SceneName(), "Test");
    c.mm->LoadScene("Home");
    c.w.Frame();
    EXPECT_EQ(c.w.SceneName(), "Home");
}

TEST(MenuManager, EnableAndDisableObjectIgnoreUnsetObjects) {
    CanvasWorld c;
    c.mm->EnableObject(c.Obj("Canvas/TransitionImage"));
    EXPECT_TRUE(c.Obj("Canvas/TransitionImage")->activeSelf());
    c.mm->DisableObject(c.Obj("Canvas/TransitionImage"));
    EXPECT_FALSE(c.Obj("Canvas/TransitionImage")->activeSelf());
    // An empty reference must be ignored without a crash; there is nothing further to expect from
    // it.
    c.mm->EnableObject({});
    c.mm->DisableObject({});
    c.Obj("Canvas/MenuA")->GetComponent<Menu>()->DisableObject("NoSuchObject");
    c.Obj("Canvas/MenuA")->GetComponent<Menu>()->DisableObject("Hidden");  // inactive: stays as it is
}

// The handlers are registered under a manager that the next load destroys, yet they have to run
// after that load. They must therefore not use their manager, and each removes itself once it has
// run.
TEST(MenuManager, SceneLoadedHandlersRunOnceAfterTheirManagersSceneIsGone) {
    CanvasWorld c;
    auto& ev = SceneManager::sceneLoaded();
    ev.Add(c.mm->InstanceId(), "ShowBackInterstitial", c.mm->ShowBackInterstitial());
    ev.Add(c.mm->InstanceId(), "ShowCheckInterstitial", c.mm->ShowCheckInterstitial());
    ev.Add(c.mm->InstanceId(), "ShowTransition", c.mm->ShowTransition());
    auto oldManager = c.mm;
    c.w.LoadDocument(R"({"objects": [{"name": "Canvas", "children": [{"name": "TransitionImage", "active": false}]}]})",
                     "Next");
    // The reference does not keep the manager alive; it turns false when the object is destroyed.
    EXPECT_FALSE(oldManager) << "the handlers' owner is gone";
    // Compares the whole log, so it also fixes the order, which is the order of registration, and
    // rules out extra lines.
    EXPECT_EQ(c.w.Log(), (std::vector<std::string>{"Call Ads", "HANDLER SHOW CHECK INTERSTITIAL", "Handler ShowTransition"}));
    // The image belongs to the new scene, so the handler looks it up after the load and does not
    // hold on to the old canvas's object.
    EXPECT_TRUE(c.w.FindAny("Canvas/TransitionImage")->activeSelf());
    EXPECT_EQ(ev.Count(), 0u);
    c.w.ClearLog();
    // A second load proves the removal by behaviour as well as by the count: no handler is left to
    // write to the log.
    c.w.LoadDocument(R"({"objects": []})", "Again");
    EXPECT_TRUE(c.w.Log().empty());
}

}  // namespace
}  // namespace kg::test
