#pragma once
// Where the garden scenes keep what the level manager and the level plays use: paths under the
// scene's "Canvas", and the tags the manager looks for. The one table of them: a garden scene laid
// out anew changes its paths here. (The manager lives on across scenes, so it looks them up in
// each scene; the plays, which belong to a scene, are handed theirs by the scene file, with these
// paths as the defaults.)
#include <string>

namespace kg::GardenPaths {

inline constexpr const char* kCanvas = "Canvas";

// Pop-ups.
inline constexpr const char* kTimeUpPopUp = "PopUps/PopUpTimeUp";
inline constexpr const char* kLevelCompletePopUp = "PopUps/PopUpLevelCompleteGardenDecoration";

// The four level views (one per scene; the manager tells the level type by which one is there).
inline constexpr const char* kCleaningView = "CleaningGardenView";
inline constexpr const char* kDecorationView = "GardenDecoration";
inline constexpr const char* kGardeningView = "GardeningFlowers";
inline constexpr const char* kFlowerShopView = "FlowerShop";

// Cleaning the garden.
inline constexpr const char* kCGTutorial = "CleaningGardenView/AnimationHolder/Body/Tutorial";
inline constexpr const char* kCGHintCloud = "CleaningGardenView/AnimationHolder/Body/HintCloud";

// Gardening flowers.
inline constexpr const char* kGFCharacter = "GardeningFlowers/AnimationHolder/Body/CharacterHolder/AnimationHolder";
inline constexpr const char* kGFTutorial = "GardeningFlowers/AnimationHolder/Body/Tutorial";
inline constexpr const char* kGFLots = "GardeningFlowers/AnimationHolder/Body/Lots";

// The flower shop: its body, and the parts below it.
inline constexpr const char* kFSBody = "FlowerShop/AnimationHolder/Body/";
inline constexpr const char* kFSCharacter = "FlowerShop/AnimationHolder/Body/CharacterHolder/AnimationHolder";
inline constexpr const char* kOrderType1 = "FlowerShop/AnimationHolder/Body/Order/Type1";
inline constexpr const char* kOrderType2 = "FlowerShop/AnimationHolder/Body/Order/Type2";
inline constexpr const char* kOrderIcon = "FlowerShop/AnimationHolder/Body/Order/Icon";
inline constexpr const char* kOrderIconText = "FlowerShop/AnimationHolder/Body/Order/Icon/Text";
inline constexpr const char* kMadeType1 = "FlowerShop/AnimationHolder/Body/Made/Type1";
inline constexpr const char* kMadeType1Card = "FlowerShop/AnimationHolder/Body/Made/Type1/Card";
inline constexpr const char* kMadeType2 = "FlowerShop/AnimationHolder/Body/Made/Type2";
inline constexpr const char* kCheckButton = "FlowerShop/AnimationHolder/Body/CheckButton";
inline constexpr const char* kSparkles = "FlowerShop/AnimationHolder/Body/Sparkles";
inline constexpr const char* kFSTutorial = "FlowerShop/AnimationHolder/Body/Tutorial";
// The parts of a bouquet, under Made/Type1 and Made/Type2.
inline constexpr const char* kCreationParts[] = {"Canvas", "Flowers", "Ribbon", "Card", "Card2"};

// A path under "Canvas" as a scene file writes it ("Canvas/PopUps/PopUpTimeUp").
inline std::string InCanvas(const char* path) { return std::string(kCanvas) + "/" + path; }

// The tools bar (by tag) and the hint cloud beside it; the countdown's text (by tag).
inline constexpr const char* kToolsTag = "Tools";
inline constexpr const char* kHintCloud = "HintCloud";
inline constexpr const char* kTimerTag = "Timer";

}  // namespace kg::GardenPaths
