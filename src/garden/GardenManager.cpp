/*
 * Runs the garden's levels from one object that outlives its scenes. The level type and number are
 * set first; once a scene has loaded, onSceneLoaded checks that its canvas holds the matching view
 * and calls the loader for that type, which takes what it needs from the level tables. Scene
 * objects are looked up by path or tag when used, because those of an earlier scene are gone. The
 * timed levels share one timer and one coroutine, and FinishLevel stops the clock and writes the
 * map progress.
 */
#include "garden/GardenManager.h"

#include <algorithm>
#include <charconv>

#include "garden/GardenMap.h"
#include "garden/GardenScenePaths.h"
#include "garden/TutorialScript.h"
#include "navigation/MenuManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Animator.h"
#include "platform/render/Image.h"
#include "platform/render/Text.h"
#include "progress/ProgressStore.h"

namespace kg {
namespace {

using namespace GardenPaths;

// The progress store's lists exist once its instance was created; the manager also works before.
void EnsureProgressLists() {
    if (!ProgressStore::unlockedLevels) ProgressStore::unlockedLevels = std::vector<int>{};
    if (!ProgressStore::finishedLevels) ProgressStore::finishedLevels = std::vector<int>{};
}

template <class List>
bool ListHas(List& list, int value) {
    return std::find(list->begin(), list->end(), value) != list->end();
}

}  // namespace

// ---------------------------------------------------------------- life

void GardenManager::EnsureProgressStore() {
    // The unlocked list stands for the whole store here, so this has to run before
    // EnsureProgressLists, whose empty list would make the store look present.
    if (ProgressStore::unlockedLevels) return;
    auto store = Engine::Current().CreateObject("GlobalVariables");
    store->AddComponent<ProgressStore>();
}

Ref<GardenManager> GardenManager::Instance() {
    EnsureProgressStore();
    if (instance.get()) return instance;
    auto& engine = Engine::Current();
    // Awake sets instance, so the template counts only if it carried a manager and one is
    // registered by now; the registered one is returned, not the object just made.
    if (auto made = engine.Instantiate(std::string(kTemplate)))
        if (made->GetComponent<GardenManager>() && instance.get()) return instance;
    Log::Write("GameManager: templates/" + std::string(kTemplate) + ".json gave no manager; one without levels is used");
    auto bare = engine.CreateObject("GameManager");
    bare->AddComponent<GardenManager>();
    return instance;
}

void GardenManager::Awake() {
    if (!instance.get()) {
        instance = SelfRef<GardenManager>();
        registered_ = true;
        // Stops a countdown left running when the child leaves a timed level for another screen.
        const auto self = Ref<GardenManager>(SelfRef<GardenManager>());
        SceneManager::sceneLoaded().Add(InstanceId(), "StopCountdownOutsideLevels",
                                        [self](Scene& scene, LoadSceneMode) {
                                            if (self) self->OnAnySceneLoaded(scene);
                                        });
    } else {
        // A second manager goes at once, before it can act or be found.
        Owner()->SetActive(false);
        Engine::Current().Destroy(Owner());
    }
    if (auto keep = instance.get()) DontDestroyOnLoad(keep->Owner());
}

void GardenManager::OnDestroy() {
    if (!registered_) return;
    SceneManager::sceneLoaded().Remove(InstanceId(), "StopCountdownOutsideLevels");
    // The level entry is attached apart from Awake, under this same id and name, so it needs its
    // own removal.
    SceneManager::sceneLoaded().Remove(InstanceId(), "onSceneLoaded");
}

// ---------------------------------------------------------------- scene helpers

Ref<GameObject> GardenManager::CanvasChild(const std::string& path) const {
    auto canvas = FindObject(kCanvas);
    auto found = canvas ? canvas->FindChild(path) : Ref<GameObject>();
    if (!found) Log::Write("GameManager: no Canvas/" + path + " in scene " + SceneManager::GetActiveScene().name());
    return found;
}

void GardenManager::ShowPopUp(const std::string& path) {
    auto canvas = FindObject(kCanvas);
    auto menus = canvas ? canvas->GetComponent<MenuManager>() : Ref<MenuManager>();
    auto popUp = CanvasChild(path);
    if (!popUp) return;
    if (menus) menus->ShowPopUpMenu(popUp);
    else popUp->SetActive(true);
}

void GardenManager::PlayAnimatorState(const std::string& path, const std::string& state) {
    if (auto go = CanvasChild(path))
        if (auto anim = go->GetComponent<Animator>()) anim->Play(state);
}

void GardenManager::SetAnimatorTrigger(const std::string& path, const std::string& trigger) {
    if (auto go = CanvasChild(path))
        if (auto anim = go->GetComponent<Animator>()) anim->SetTrigger(trigger);
}

void GardenManager::PlayTutorialStep(const std::string& path) {
    if (auto go = CanvasChild(path))
        if (auto hand = go->GetComponent<TutorialScript>()) hand->PlayAnimation(levelType);
}

void GardenManager::SetActiveAt(const std::string& path, bool on) {
    if (auto go = CanvasChild(path)) go->SetActive(on);
}

void GardenManager::SetChildrenActive(const std::string& path, bool on) {
    if (auto go = CanvasChild(path))
        for (auto& child : go->Children()) child->SetActive(on);
}

bool GardenManager::LevelInTable(const char* type, int level, std::size_t tableSize) const {
    // Levels count from 1 and table slots from 0: a table of 4 accepts 1 to 4, read as slots 0 to
    // 3. The first test keeps out level 0, which would pass the size test and then read slot -1.
    if (level >= 1 && static_cast<std::size_t>(level) <= tableSize) return true;
    Log::Write(std::string("Level refused: ") + type + " level " + std::to_string(level) + " is not in its table (" +
               std::to_string(tableSize) + " levels)");
    return false;
}

// ---------------------------------------------------------------- countdown

void GardenManager::StartTimer() {
    // The old routine is stopped first, or two of them would take seconds off the same timer. The
    // flag is raised before the coroutine starts, so that a countdown that ends at once can still
    // clear it.
    StopTimerRoutine();
    countdownRunning_ = true;
    timerRoutine = StartCoroutine("TimerCountdown");
}

void GardenManager::StopTimerRoutine() {
    if (timerRoutine) StopCoroutine(timerRoutine);
    countdownRunning_ = false;
}

bool GardenManager::TimerRunning() const { return countdownRunning_; }

Routine GardenManager::TimerCountdown() {
    // The second is taken off before the wait: with timer at 3 the text shows 2, 1 and 0 for a
    // second each, and only then is the time up. A timer of 0 or less skips the loop. The field is
    // read on each pass, so setting it changes a running countdown.
    while (timer > 0) {
        --timer;
        UpdateTimerText();
        co_await WaitForSeconds(1.0);
    }
    // The routine ends by itself here, without StopTimerRoutine, so it has to clear the flag;
    // otherwise TimerRunning would stay true.
    countdownRunning_ = false;
    Log::Write(std::string("Garden countdown: time is up (") + LevelTypeName(levelType) + " level " +
               std::to_string(levelNumber) + ")");
    if (levelType == LevelType::FlowerShop) PlayAnimatorState(kFSCharacter, "CharacterMadDeparting");
    if (levelType == LevelType::GardeningFlowers) PlayAnimatorState(kGFCharacter, "CharacterMadDeparting");
    ShowPopUp(kTimeUpPopUp);
}

std::string GardenManager::TimerText(int seconds) {
    // 125 seconds give 2 and 5, shown as "2 : 05"; 0 gives "0 : 00".
    const int minutes = seconds / 60, rest = seconds % 60;
    return std::to_string(minutes) + " : " + (rest <= 9 ? "0" : "") + std::to_string(rest);
}

void GardenManager::UpdateTimerText() {
    auto tagged = FindWithTag(kTimerTag);
    if (!tagged || tagged->Children().empty()) return;
    if (auto text = tagged->Children().front()->GetComponent<Text>()) text->SetText(TimerText(timer));
}

const char* GardenManager::ViewName(LevelType type) {
    switch (type) {
        case LevelType::CleaningGarden: return kCleaningView;
        case LevelType::GardenDecoration: return kDecorationView;
        case LevelType::GardeningFlowers: return kGardeningView;
        case LevelType::FlowerShop: return kFlowerShopView;
    }
    return "";
}

bool GardenManager::SceneHasView(LevelType type) const {
    auto canvas = FindObject(kCanvas);
    return canvas && canvas->FindChild(ViewName(type));
}

void GardenManager::OnAnySceneLoaded(Scene& scene) {
    // The view is matched by type alone, so loading another scene with the same kind of level
    // leaves the clock running.
    if (!TimerRunning() || SceneHasView(levelType)) return;
    StopTimerRoutine();
    Log::Write("Countdown stopped: scene " + scene.name() + " holds no " + LevelTypeName(levelType) + " level");
}

// ---------------------------------------------------------------- finishing, unlocking, reset

void GardenManager::FinishLevel(bool showPopUp) {
    EnsureProgressLists();
    // From here on a scene load no longer enters the level, until the handler is attached again.
    SceneManager::sceneLoaded().Remove(InstanceId(), "onSceneLoaded");
    StopTimerRoutine();
    if (ProgressStore::lastFinished < mapLevelNumber) ProgressStore::lastFinished = mapLevelNumber;
    ProgressStore::SaveLastFinished();
    if (!ListHas(ProgressStore::finishedLevels, mapLevelNumber)) {
        ProgressStore::finishedLevels->push_back(mapLevelNumber);
        ProgressStore::SaveFinished();
    }
    if (showPopUp) ShowPopUp(kLevelCompletePopUp);
    const int next = mapLevelNumber + 1;
    // Map levels 1 to 3 open their successor; level 4 opens none. With level 2 finished and
    // nextToPlay at 2, UnlockLevel(3) adds 3 to the list and moves nextToPlay to 3.
    if (mapLevelNumber <= 3 && ProgressStore::nextToPlay < next) UnlockLevel(next);
    // UnlockLevel returns early for an open level and moves nextToPlay by one step at most, so the
    // other cases are caught here: with 3 already unlocked and nextToPlay still at 2, it becomes
    // 3.
    if (ListHas(ProgressStore::unlockedLevels, next) && ProgressStore::nextToPlay < next)
        ProgressStore::nextToPlay = next;
    ProgressStore::SaveNextToPlay();
}

void GardenManager::UnlockLevel(int levelToUnlock) {
    EnsureProgressLists();
    if (ListHas(ProgressStore::unlockedLevels, levelToUnlock)) return;
    // Only the direct successor moves nextToPlay: when it is 2, unlocking 3 sets it to 3, while
    // unlocking 4 just adds 4 to the list.
    if (levelToUnlock == ProgressStore::nextToPlay + 1) ProgressStore::nextToPlay = levelToUnlock;
    ProgressStore::SaveNextToPlay();
    ProgressStore::unlockedLevels->push_back(levelToUnlock);
    ProgressStore::SaveUnlockedLevelsToPrefs();
}

void GardenManager::ResetMap() { ProgressStore::EraseAll(); }

std::vector<std::string> GardenManager::GardenKeys() const {
    // The party key is among them, so a garden finished again after a reset gets its party again.
    std::vector<std::string> keys = {"Unlocked", "Finished", "Next", "LastFinished", "CGTut", "GFTut", "FSTut",
                                     GardenMap::kPartyKey};
    // Decorations are kept per level; a table that shrank since they were stored still has its
    // old levels' keys erased.
    const int levels = std::max<int>(static_cast<int>(gardenDecorationLevels.size()), 16);
    for (int level = 1; level <= levels; ++level) keys.push_back(DecorationKey(level));
    return keys;
}

void GardenManager::ResetGarden() {
    EnsureProgressLists();
    ProgressStore::unlockedLevels->clear();
    ProgressStore::finishedLevels->clear();
    // The keys go before the Load calls, which would otherwise read the old progress back into
    // memory.
    for (const auto& key : GardenKeys()) PlayerPrefs::DeleteKey(key);
    ProgressStore::LoadFinished();
    ProgressStore::LoadUnlockedLevelsFromPrefs();
    ProgressStore::LoadNextToPlay();
    ProgressStore::LoadLastFinished();
    ProgressStore::LoadTutorialVars();
    PlayerPrefs::Save();
}

// ---------------------------------------------------------------- cleaning garden, gardening flowers

void GardenManager::LoadCleaningGardenLevel(int level) {
    // The check comes before any change, so a refused level leaves the current level, its number
    // and the load count as they were. The other loaders keep the same order.
    if (!LevelInTable("CleaningGarden", level, cleaningGardenLevels.size())) return;
    ++loadCount_;
    currentCGLevel = cleaningGardenLevels[level - 1];
    levelType = LevelType::CleaningGarden;
    levelNumber = level;
    currentInstructionIndex = 0;
    UpdateInstructionText();
    if (!ProgressStore::CGTutorialPassed) PlayTutorialStep(kCGTutorial);
}

void GardenManager::UpdateInstructionText() {
    auto tools = FindWithTag(kToolsTag);
    auto parent = tools ? tools->Parent() : nullptr;
    auto cloud = parent ? parent->FindChild(kHintCloud) : Ref<GameObject>();
    if (!cloud) {
        Log::Write("GameManager: no HintCloud beside the Tools bar in scene " + SceneManager::GetActiveScene().name());
        return;
    }
    const auto& texts = currentCGLevel.instructions;
    if (currentInstructionIndex < static_cast<int>(texts.size()) && !cloud->Children().empty())
        if (auto text = cloud->Children().front()->GetComponent<Text>()) text->SetText(texts[currentInstructionIndex]);
    cloud->SetActive(true);
}

void GardenManager::RestartCleaningGardenLevel() {
    currentInstructionIndex = 0;
    // The scene's name comes from the level number, 3 giving "CleaningGarden3". The level is then
    // entered through onSceneLoaded, provided its handler is still attached.
    SceneManager::LoadScene("CleaningGarden" + std::to_string(levelNumber));
}

void GardenManager::LoadGardeningFlowersLevel(int level) {
    // A level needs an entry in both tables, so the shorter one sets the limit: 6 levels with 5
    // times accept 1 to 5.
    if (!LevelInTable("GardeningFlowers", level,
                      std::min(gardeningFlowersLevels.size(), gardeningFlowersTimes.size())))
        return;
    ++loadCount_;
    levelType = LevelType::GardeningFlowers;
    levelNumber = level;
    currentGFLevel = gardeningFlowersLevels[level - 1].Clone();
    timer = gardeningFlowersTimes[level - 1];
    StartTimer();
    ResetSeedPanels();
    if (!ProgressStore::GFTutorialPassed) PlayTutorialStep(kGFTutorial);
    // Puts the full time back after StartTimer, undoing a second the countdown may already have
    // taken off.
    ResetGardeningFlowersLevel();
    if (auto lots = CanvasChild(kGFLots)) {
        const auto& children = lots->Children();
        // Shows one lot more than the level's number, as far as lots exist: level 1 shows lots 0
        // and 1, level 3 shows lots 0 to 3. Lots beyond that are left as they are.
        for (int i = 0; i <= level && i < static_cast<int>(children.size()); ++i) children[i]->SetActive(true);
    }
}

void GardenManager::ResetSeedPanels() {
    auto tools = FindWithTag(kToolsTag);
    if (!tools) return;
    for (const char* panel : {"SeedsFlowers", "SeedsVegetables"})
        if (auto go = tools->FindChild(panel)) go->SetActive(false);
}

void GardenManager::ResetGardeningFlowersLevel() {
    // Sets the time only; the countdown is neither started nor stopped. A levelNumber without an
    // entry leaves timer unchanged.
    if (levelNumber >= 1 && levelNumber <= static_cast<int>(gardeningFlowersTimes.size()))
        timer = gardeningFlowersTimes[levelNumber - 1];
}

// ---------------------------------------------------------------- garden decoration

void GardenManager::LoadGardenDecorationLevel(int level) {
    if (!LevelInTable("GardenDecoration", level, gardenDecorationLevels.size())) return;
    ++loadCount_;
    currentGDLevel = gardenDecorationLevels[level - 1];  // its own copy of the list
    levelType = LevelType::GardenDecoration;
    levelNumber = level;
    // Has to follow the copy and the level number: it builds its key from levelNumber and
    // overwrites the copy's sprite list.
    LoadDecorationFromPrefs();
}

std::vector<int> GardenManager::ParseDecorationText(const std::string& key, const std::string& text) {
    std::vector<int> out;
    std::size_t start = 0;
    // The bound includes size(), so what follows the last comma is a field too. "3,0,7," splits
    // into 3, 0, 7 and an empty field, which is dropped, giving {3, 0, 7}. After the last field
    // start passes size() and the loop ends.
    while (start <= text.size()) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        const std::string field = text.substr(start, comma - start);
        if (!field.empty()) {
            int value = 0;
            auto [end, err] = std::from_chars(field.data(), field.data() + field.size(), value);
            // The whole field has to be used up: "12a" parses as 12 but stops at the a, so it is
            // skipped. A leading space or a number too big for int is skipped as well.
            if (err == std::errc() && end == field.data() + field.size()) out.push_back(value);
            else Log::Write("Decoration " + key + ": '" + field + "' is not a number; skipped");
        }
        start = comma + 1;
    }
    return out;
}

void GardenManager::LoadDecorationFromPrefs() {
    const std::string key = DecorationKey(levelNumber);
    if (!PlayerPrefs::HasKey(key)) return;  // the table entry's own choice stays
    currentGDLevel.decorated = true;
    currentGDLevel.indexesOfSprites = ParseDecorationText(key, PlayerPrefs::GetString(key));
}

void GardenManager::SaveDecorationToPrefs() {
    // Without the flag nothing is written, so a key stored here stands for a decorated level, as
    // LoadDecorationFromPrefs takes it.
    if (!currentGDLevel.decorated) return;
    std::string text;
    for (int index : currentGDLevel.indexesOfSprites) text += std::to_string(index) + ",";
    PlayerPrefs::SetString(DecorationKey(levelNumber), text);
    PlayerPrefs::Save();
}

void GardenManager::FlagDecorated() { currentGDLevel.decorated = true; }

void GardenManager::SetDecorationData(int index, int spriteIndex) {
    auto& list = currentGDLevel.indexesOfSprites;
    // The list keeps the length it got from the table or the stored text; a slot outside it is
    // refused, not added. The change stays in memory until SaveDecorationToPrefs runs.
    if (index < 0 || index >= static_cast<int>(list.size())) {
        Log::Write("SetDecorationData refused: slot " + std::to_string(index) + " of " + std::to_string(list.size()));
        return;
    }
    list[index] = spriteIndex;
}

int GardenManager::GetDecorationData(int index) {
    const auto& list = currentGDLevel.indexesOfSprites;
    if (index < 0 || index >= static_cast<int>(list.size())) {
        Log::Write("GetDecorationData refused: slot " + std::to_string(index) + " of " + std::to_string(list.size()));
        return -1;
    }
    return list[index];
}

// ---------------------------------------------------------------- flower shop

void GardenManager::LoadFlowerShopLevel(int level) {
    if (!LevelInTable("FlowerShop", level, flowerShopLevels.size())) return;
    ++loadCount_;
    levelType = LevelType::FlowerShop;
    levelNumber = level;
    // The time is set and shown, but this loader does not call StartTimer. A countdown already
    // running goes on from the new value.
    timer = flowerShopLevels[level - 1].time;
    currentFSLevel.time = timer;
    UpdateTimerText();
    numberOfFlowerShopOrders = 3;
    // ResetOrder hides the icon and UpdateOrderIcon shows it again with the count, so the icon has
    // to come last and the count before it.
    ResetOrder();
    ResetCreation();
    UpdateOrderIcon();
}

void GardenManager::ResetOrder() {
    for (const char* holder : {kOrderType1, kOrderType2}) {
        SetChildrenActive(holder, false);
        SetActiveAt(holder, false);
    }
    SetActiveAt(kOrderIcon, false);
}

void GardenManager::ResetCreation() {
    SetChildrenActive(kMadeType1, false);
    SetChildrenActive(kMadeType2, false);
    SetActiveAt(kCheckButton, false);
}

void GardenManager::UpdateOrderIcon() {
    SetActiveAt(kOrderIcon, true);
    if (auto go = CanvasChild(kOrderIconText))
        if (auto text = go->GetComponent<Text>()) text->SetText(std::to_string(numberOfFlowerShopOrders));
}

void GardenManager::CheckIfCreationDone() {
    SetActiveAt(kCheckButton, true);
    SetAnimatorTrigger(kSparkles, "SparkleFlowerShop");
    if (auto go = CanvasChild(kFSTutorial))
        if (auto hand = go->GetComponent<TutorialScript>()) hand->StopAnimation();
    if (levelNumber == 1) ProgressStore::FSTutorialPass();
    // One order left means this bouquet is the last, as the count falls only in CheckButtonClick.
    // Stopping the clock here keeps the time from running out between the finished bouquet and
    // that click.
    if (numberOfFlowerShopOrders == 1) StopTimerRoutine();
}

void GardenManager::CheckButtonClick() {
    // The count falls first, because the icon and CheckIfLevelDone both read it: 3 orders go to 2,
    // 1 and 0, and the third click finishes the level.
    --numberOfFlowerShopOrders;
    PlayAnimatorState(kFSCharacter, "CharacterHappyDeparting");
    ResetOrder();
    UpdateOrderIcon();
    ResetCreation();
    CheckIfLevelDone();
}

void GardenManager::CheckIfLevelDone() {
    if (numberOfFlowerShopOrders > 0) return;
    FinishLevel(true);
    if (levelNumber == 1) ProgressStore::FSTutorialPass();
}

void GardenManager::GenerateOrder() {}

bool GardenManager::CheckIfCorrectSpriteClicked(const Sprite&) { return false; }

void GardenManager::ResetBasket() {}

// Carries the active parts, matched by name, and their sprites from Made/Type1 to Made/Type2 and
// back, then hides Type2's parts, so the bouquet ends in Type1. If either holder is missing,
// nothing changes.
void GardenManager::ChangeBasketOfCreation() {
    auto from = CanvasChild(kMadeType1);
    auto to = CanvasChild(kMadeType2);
    if (!from || !to) return;
    auto copySprites = [](GameObject& a, GameObject& b) {
        for (const char* part : kCreationParts) {
            auto pa = a.FindChild(part), pb = b.FindChild(part);
            auto ia = pa ? pa->GetComponent<Image>() : Ref<Image>();
            auto ib = pb ? pb->GetComponent<Image>() : Ref<Image>();
            if (ia && ib) ib->SetSprite(ia->GetSprite());
        }
    };
    for (auto& child : from->Children())
        if (child->activeSelf())
            if (auto twin = to->FindChild(child->name())) twin->SetActive(true);
    copySprites(*from, *to);
    for (auto& child : from->Children()) child->SetActive(false);
    const auto& toChildren = to->Children();
    for (std::size_t i = 0; i < from->Children().size() && i < toChildren.size(); ++i)
        if (toChildren[i]->activeSelf())
            if (auto twin = from->FindChild(toChildren[i]->name())) twin->SetActive(true);
    copySprites(*to, *from);
    for (auto& child : to->Children()) child->SetActive(false);
}

// ---------------------------------------------------------------- level entry and restart

void GardenManager::onSceneLoaded() {
    // Kept word for word as it always read ("ucitava nivo": "loads the level").
    Log::Write("Handler OnSceneLoaded (ucitava nivo)");
    if (!SceneHasView(levelType)) {
        // A screen that is not this level (the map, the menu): the level is entered when its scene loads.
        Log::Write(std::string("Level entry skipped: scene ") + SceneManager::GetActiveScene().name() + " holds no " +
                   LevelTypeName(levelType) + " level");
        return;
    }
    switch (levelType) {
        case LevelType::CleaningGarden: LoadCleaningGardenLevel(levelNumber); break;
        case LevelType::GardenDecoration: LoadGardenDecorationLevel(levelNumber); break;
        case LevelType::GardeningFlowers: LoadGardeningFlowersLevel(levelNumber); break;
        case LevelType::FlowerShop: LoadFlowerShopLevel(levelNumber); break;
    }
}

SceneLoadedEvent::Handler GardenManager::OnSceneLoadedHandler() const {
    const auto self = Ref<GardenManager>(std::static_pointer_cast<GardenManager>(
        std::const_pointer_cast<Object>(shared_from_this())));
    return [self](Scene&, LoadSceneMode) {
        if (self) self->onSceneLoaded();
    };
}

// The name must be the one that FinishLevel and OnDestroy remove; an entry added under another
// name would not be seen here and would outlast the level.
bool GardenManager::LevelEntryAttached() const { return SceneManager::sceneLoaded().Has(InstanceId(), "onSceneLoaded"); }

// A cleaning garden reloads its scene, while the other types run their loader again in the present
// one, so their scene objects change only as far as that loader resets them.
void GardenManager::RestartLevel() {
    switch (levelType) {
        case LevelType::CleaningGarden: RestartCleaningGardenLevel(); break;
        case LevelType::GardenDecoration: LoadGardenDecorationLevel(levelNumber); break;
        case LevelType::GardeningFlowers: LoadGardeningFlowersLevel(levelNumber); break;
        case LevelType::FlowerShop: LoadFlowerShopLevel(levelNumber); break;
    }
}

}  // namespace kg
