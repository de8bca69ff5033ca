/*
 * Works out a map button's state from the finished and unlocked lists in ProgressStore. Refresh
 * draws that state, while Tap works it out afresh, so a tap follows the stored progress even if
 * the picture is older. Entering a level leaves its settings with GardenManager and ProgressStore
 * for the transition scene to pick up.
 */
#include "garden/MapLevelButton.h"

#include <algorithm>

#include "garden/GardenManager.h"
#include "effects/TapFeedback.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/SpriteRenderer.h"
#include "progress/ProgressStore.h"

namespace kg {
namespace {

template <class List>
bool Has(List& list, int value) {
    // A list that is null holds no level, so the button falls through to Locked.
    return list && std::find(list->begin(), list->end(), value) != list->end();
}

}  // namespace

MapLevelButton::State MapLevelButton::Current() const {
    // Finished is tested first, because a level in both lists must show as finished.
    if (Has(ProgressStore::finishedLevels, mapLevelNumber)) return State::Finished;
    if (Has(ProgressStore::unlockedLevels, mapLevelNumber)) return State::Open;
    return State::Locked;
}

void MapLevelButton::Refresh() {
    const State state = Current();
    if (auto lock = Owner()->FindChild("Lock")) lock->SetActive(state == State::Locked);
    if (auto done = Owner()->FindChild("Done")) done->SetActive(state == State::Finished);
    if (auto picture = GetComponent<SpriteRenderer>())
        picture->SetColor(state == State::Locked ? Color{0.55f, 0.55f, 0.6f, 1} : Color::White());
    if (state == State::Open) TapFeedback::Pulse(*Owner());
}

void MapLevelButton::Tap() {
    if (Current() == State::Locked) {
        TapFeedback::Sound(boing);
        TapFeedback::Wobble(*Owner());
        return;
    }
    TapFeedback::Sound(click);
    TapFeedback::Pop(*Owner());
    auto manager = GardenManager::Instance();
    manager->levelType = levelType;
    manager->levelNumber = levelNumber;
    manager->mapLevelNumber = mapLevelNumber;
    // These requests must be written before the scene change, since the transition reads and then
    // clears them.
    ProgressStore::SceneToLoad = sceneToLoad;
    ProgressStore::levelLoad = true;
    ProgressStore::showCheckInterstitial = checkInterstitial;
    SceneManager::LoadScene(kTransitionScene);
}

}  // namespace kg
