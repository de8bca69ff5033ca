/*
 * Shows a map level's state and starts the level on a tap. The state is worked out anew from the
 * progress lists whenever it is asked for, so Refresh must run again before a change in progress
 * becomes visible. A finished level can be entered again, just like an open one.
 */
#include "garden/MapLevelButton.h"

#include <algorithm>

#include "garden/GameManager.h"
#include "garden/GardenFeedback.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/SpriteRenderer.h"
#include "progress/GlobalVariables.h"

namespace kg {
namespace {

template <class List>
bool Has(List& list, int value) {
    // A list that is not there counts as holding nothing, so without both lists a level is locked.
    return list && std::find(list->begin(), list->end(), value) != list->end();
}

}  // namespace

MapLevelButton::State MapLevelButton::Current() const {
    // Finished is tested first, because a level may stand in both lists.
    if (Has(GlobalVariables::finishedLevels, mapLevelNumber)) return State::Finished;
    if (Has(GlobalVariables::unlockedLevels, mapLevelNumber)) return State::Open;
    return State::Locked;
}

void MapLevelButton::Refresh() {
    const State state = Current();
    if (auto lock = Owner()->FindChild("Lock")) lock->SetActive(state == State::Locked);
    if (auto done = Owner()->FindChild("Done")) done->SetActive(state == State::Finished);
    if (auto picture = GetComponent<SpriteRenderer>())
        picture->SetColor(state == State::Locked ? Color{0.55f, 0.55f, 0.6f, 1} : Color::White());
    if (state == State::Open) GardenFeedback::Pulse(*Owner());
}

void MapLevelButton::Tap() {
    if (Current() == State::Locked) {
        GardenFeedback::Sound("Boing");
        GardenFeedback::Wobble(*Owner());
        return;
    }
    GardenFeedback::Sound("Click");
    GardenFeedback::Pop(*Owner());
    auto manager = GameManager::Instance();
    // The choice is stored outside this scene before the change, since the button itself does not
    // carry over to the next one.
    manager->levelType = levelType;
    manager->levelNumber = levelNumber;
    manager->mapLevelNumber = mapLevelNumber;
    GlobalVariables::SceneToLoad = sceneToLoad;
    GlobalVariables::levelLoad = true;
    GlobalVariables::showCheckInterstitial = checkInterstitial;
    SceneManager::LoadScene(kTransitionScene);
}

}  // namespace kg
