#pragma once
#include <string>
#include <vector>

#include "garden/CleaningGardenLevel.h"
#include "garden/FlowerShopLevel.h"
#include "garden/GardenDecorationLevel.h"
#include "garden/GardeningFlowersLevel.h"
#include "garden/LevelType.h"
#include "garden/MiniGameUnlockData.h"
#include "platform/core/Component.h"
#include "platform/core/RunStatic.h"
#include "platform/core/SceneLoadedEvent.h"

namespace kg {

// The garden's one persistent level manager: the designers' level tables, the level being
// played, the countdown of the timed levels, finishing and unlocking map levels, the four
// level loaders and their per-type operations, and wiping all saved progress.
class GardenManager : public Component {
public:
    static constexpr const char* kTemplate = "GameManager";  // templates/GameManager.json: the tables

    static inline RunStatic<Ref<GardenManager>> instance;

    LevelType levelType = LevelType::CleaningGarden;
    int levelNumber = 1;
    int mapLevelNumber = 0;
    int timer = 0;
    std::vector<CleaningGardenLevel> cleaningGardenLevels;
    std::vector<GardeningFlowersLevel> gardeningFlowersLevels;
    std::vector<int> gardeningFlowersTimes;
    std::vector<GardenDecorationLevel> gardenDecorationLevels;
    std::vector<FlowerShopLevel> flowerShopLevels;
    std::vector<MiniGameUnlockData> miniGamesLevelUnlock;
    int numberOfFlowerShopOrders = 0;
    RoutineHandle timerRoutine;

    // The registered manager; made from its template (or bare) when none is registered yet.
    static Ref<GardenManager> Instance();
    // The progress store restored from the preferences, when no scene has created it yet.
    static void EnsureProgressStore();

    void Awake() override;
    void OnDestroy() override;

    // --- countdown ---
    void StartTimer();
    void StopTimerRoutine();
    Routine TimerCountdown();
    void UpdateTimerText();
    bool TimerRunning() const;
    // "m : ss" as the timer shows it.
    static std::string TimerText(int seconds);

    // --- finishing, unlocking, reset ---
    void FinishLevel(bool showPopUp);
    void UnlockLevel(int levelToUnlock);
    void ResetMap();
    // Starts the garden again and nothing else: its levels, decorations and tutorials are
    // erased and only level 1 is open; coins, stickers, video unlocks and answers stay.
    void ResetGarden();
    // The stored keys ResetGarden erases.
    std::vector<std::string> GardenKeys() const;

    // --- cleaning garden, gardening flowers ---
    void LoadCleaningGardenLevel(int level);
    void UpdateInstructionText();
    void RestartCleaningGardenLevel();
    void LoadGardeningFlowersLevel(int level);
    void ResetSeedPanels();
    void ResetGardeningFlowersLevel();

    // --- garden decoration ---
    void LoadGardenDecorationLevel(int level);
    void LoadDecorationFromPrefs();
    void SaveDecorationToPrefs();
    void FlagDecorated();
    void SetDecorationData(int index, int spriteIndex);
    int GetDecorationData(int index);  // -1 (and a log line) for an index outside the list
    // Whole numbers between commas; a field that is not a number is skipped with a log line.
    static std::vector<int> ParseDecorationText(const std::string& key, const std::string& text);
    static std::string DecorationKey(int level) { return "GD" + std::to_string(level); }

    // --- flower shop ---
    void LoadFlowerShopLevel(int level);
    void ResetOrder();
    void ResetCreation();
    void UpdateOrderIcon();
    void CheckIfCreationDone();
    void CheckButtonClick();
    void CheckIfLevelDone();
    void GenerateOrder();
    bool CheckIfCorrectSpriteClicked(const Sprite& sprite);
    void ResetBasket();
    void ChangeBasketOfCreation();

    // --- level entry and restart ---
    void onSceneLoaded();
    void RestartLevel();
    // The scene-loaded handler for onSceneLoaded; it stays callable after any scene is gone.
    SceneLoadedEvent::Handler OnSceneLoadedHandler() const;
    bool LevelEntryAttached() const;
    // The child of "Canvas" that holds a level type's view ("FlowerShop", ...).
    static const char* ViewName(LevelType type);
    bool SceneHasView(LevelType type) const;

    // The current level copies, for the scene's own controls.
    const CleaningGardenLevel& CurrentCGLevel() const { return currentCGLevel; }
    const GardeningFlowersLevel& CurrentGFLevel() const { return currentGFLevel; }
    const GardenDecorationLevel& CurrentGDLevel() const { return currentGDLevel; }
    const FlowerShopLevel& CurrentFSLevel() const { return currentFSLevel; }
    int CurrentInstructionIndex() const { return currentInstructionIndex; }
    // Counts the loader runs, so a level view can tell whether its level was entered.
    int LoadCount() const { return loadCount_; }

private:
    bool LevelInTable(const char* type, int level, std::size_t tableSize) const;
    // The object at a child path under "Canvas"; logs and gives none when it is missing.
    Ref<GameObject> CanvasChild(const std::string& path) const;
    void ShowPopUp(const std::string& path);
    void PlayAnimatorState(const std::string& path, const std::string& state);
    void SetAnimatorTrigger(const std::string& path, const std::string& trigger);
    void PlayTutorialStep(const std::string& path);
    void SetActiveAt(const std::string& path, bool on);
    void SetChildrenActive(const std::string& path, bool on);
    void OnAnySceneLoaded(Scene& scene);

    CleaningGardenLevel currentCGLevel;
    GardeningFlowersLevel currentGFLevel;
    FlowerShopLevel currentFSLevel;
    GardenDecorationLevel currentGDLevel;
    int currentInstructionIndex = 0;
    int loadCount_ = 0;
    bool registered_ = false;
    bool countdownRunning_ = false;
};

}  // namespace kg
