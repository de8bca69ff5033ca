/*
 * Supplies the garden tests with two JSON scenes and with short readers for what the game shows. A
 * test loads a scene into its TestWorld, acts on the manager and then looks objects up by their
 * path of names, so a name changed in the JSON must also change in the tests that spell it. Some
 * numbers in the scene are expected results too, such as the 60 seconds of the first flower shop
 * level. Manager, Unlocked and Finished read static state instead of a world passed to them, so
 * they take no argument.
 */
#pragma once
#include <string>
#include <vector>

#include "garden/GardenManager.h"
#include "platform/core/GameObject.h"
#include "platform/render/Animator.h"
#include "platform/render/Text.h"
#include "progress/ProgressStore.h"
#include "support/TestWorld.h"

namespace kg::test {

// A small garden scene: the manager with two levels of each type, the progress store, the
// timer display and the flower-shop and gardening views with their named parts.
inline const char* kGardenScene = R"({"objects": [
  {"name": "Store", "components": [{"type": "GlobalVariables"}]},
  {"name": "Manager", "components": [{"type": "GameManager",
     "cleaningGardenLevels": [{"numberOfLeaves": 2, "instructions": ["Rake the leaves", "Second"]}, {"instructions": []}],
     "gardeningFlowersLevels": [{"timesToGrowFlowers": [3, 4]}, {"timesToGrowFlowers": [5]}, {}],
     "gardeningFlowersTimes": [10, 20, 30],
     "gardenDecorationLevels": [{"indexesOfSprites": [1, 2, 0]}, {"indexesOfSprites": [0, 0, 0]}],
     "flowerShopLevels": [{"time": 60}, {"time": 90}]}]},
  {"name": "TimerDisplay", "tag": "Timer", "children": [{"name": "Label", "components": [{"type": "Text", "text": "-"}]}]},
  {"name": "Canvas", "components": [{"type": "MenuManager"}], "children": [
    {"name": "PopUps", "children": [
      {"name": "PopUpTimeUp", "active": false, "components": [{"type": "Animator"}, {"type": "Menu"}]},
      {"name": "PopUpLevelCompleteGardenDecoration", "active": false, "components": [{"type": "Animator"}, {"type": "Menu"}]}]},
    {"name": "Garden", "children": [
      {"name": "Tools", "tag": "Tools", "children": [{"name": "SeedsFlowers"}, {"name": "SeedsVegetables"}]},
      {"name": "HintCloud", "active": false, "children": [{"name": "Text", "components": [{"type": "Text", "text": "old"}]}]}]},
    {"name": "GardenDecoration"},
    {"name": "CleaningGardenView", "children": [{"name": "AnimationHolder", "children": [{"name": "Body", "children": [
      {"name": "Tutorial", "components": [{"type": "Animator"}, {"type": "TutorialScript",
         "animationTriggersCleaningGarden": ["tapRake", "tapLeaves"]}]}]}]}]},
    {"name": "GardeningFlowers", "children": [{"name": "AnimationHolder", "children": [{"name": "Body", "children": [
      {"name": "Tutorial", "components": [{"type": "Animator"}, {"type": "TutorialScript",
         "animationTriggersGardeningFlowers": ["tapLot", "tapSeed", "wait"]}]},
      {"name": "CharacterHolder", "children": [{"name": "AnimationHolder", "components": [{"type": "Animator"}]}]},
      {"name": "Lots", "children": [{"name": "Lot0", "active": false}, {"name": "Lot1", "active": false},
         {"name": "Lot2", "active": false}, {"name": "Lot3", "active": false}, {"name": "Lot4", "active": false}]}]}]}]},
    {"name": "FlowerShop", "children": [{"name": "AnimationHolder", "children": [{"name": "Body", "children": [
      {"name": "Order", "children": [
        {"name": "Type1", "children": [{"name": "Flowers"}]}, {"name": "Type2", "children": [{"name": "Flowers"}]},
        {"name": "Icon", "active": false, "children": [{"name": "Text", "components": [{"type": "Text", "text": "?"}]}]}]},
      {"name": "Made", "children": [
        {"name": "Type1", "children": [
          {"name": "Canvas", "components": [{"type": "Image", "sprite": "sprites/rose.png"}]},
          {"name": "Flowers", "components": [{"type": "Image", "sprite": "sprites/tulip.png"}]},
          {"name": "Ribbon", "components": [{"type": "Image"}]}, {"name": "Card", "components": [{"type": "Image"}]},
          {"name": "Card2", "components": [{"type": "Image"}]}]},
        {"name": "Type2", "children": [
          {"name": "Canvas", "components": [{"type": "Image"}]}, {"name": "Flowers", "components": [{"type": "Image"}]},
          {"name": "Ribbon", "components": [{"type": "Image"}]}, {"name": "Card", "components": [{"type": "Image"}]},
          {"name": "Card2", "components": [{"type": "Image"}]}]}]},
      {"name": "CheckButton"},
      {"name": "Sparkles", "components": [{"type": "Animator"}]},
      {"name": "Tutorial", "components": [{"type": "Animator"}, {"type": "TutorialScript"}]},
      {"name": "CharacterHolder", "children": [{"name": "AnimationHolder", "components": [{"type": "Animator"}]}]}]}]}]}
  ]}
]})";

// A screen with no garden level on it.
inline const char* kPlainScene = R"({"objects": [{"name": "Canvas", "components": [{"type": "MenuManager"}]}]})";

// Needs a scene with a GameManager to have been loaded first, as the instance is dereferenced
// without a check. The instance is looked up again at every call, and the caller gets a reference
// to the manager itself, so setting timer or levelType through it changes the running game.
inline GardenManager& Manager() { return *GardenManager::instance.get(); }

// The timer display stands beside the Canvas, not under it, so the full path is given here. The
// text is what the label holds at this moment, for example "0 : 59" right after a start from 60.
inline std::string TimerShown(TestWorld& w) { return w.Find("TimerDisplay/Label")->GetComponent<Text>()->GetText(); }

// Copies the store's container into a vector, in its iteration order, so that a test can compare
// it with a plain list. The store must already exist.
inline std::vector<int> Unlocked() {
    return {ProgressStore::unlockedLevels->begin(), ProgressStore::unlockedLevels->end()};
}
// Works as Unlocked does: one finished map level 4 gives {4}, and an empty container gives an
// empty vector.
inline std::vector<int> Finished() {
    return {ProgressStore::finishedLevels->begin(), ProgressStore::finishedLevels->end()};
}

// Looks at the object's own active flag, so a part counts as shown even when a parent is hidden. A
// path that finds nothing also gives false; an EXPECT_FALSE therefore holds for a misspelt path
// too, and a new path is best confirmed by an EXPECT_TRUE somewhere.
inline bool Shown(TestWorld& w, const std::string& canvasPath) {
    auto go = w.FindAny("Canvas/" + canvasPath);
    return go && go->activeSelf();
}

// Both the object and its Animator must exist, since neither is checked. The reference points into
// the scene, so fetch it again after loading another document.
inline Animator& AnimatorAt(TestWorld& w, const std::string& canvasPath) {
    return *w.FindAny("Canvas/" + canvasPath)->GetComponent<Animator>();
}

}  // namespace kg::test
