/*
 * Drives the map screen from its engine callbacks. Awake asks for the manager, which brings the
 * progress store with it, so that Start can refresh the buttons and read the finished list. Start
 * then gives the party if it is due, and Update watches for the back key.
 */
#include "garden/GardenMap.h"

#include "garden/GardenManager.h"
#include "effects/TapFeedback.h"
#include "garden/MapLevelButton.h"
#include <algorithm>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"
#include "progress/ProgressStore.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"

namespace kg {

void GardenMap::Awake() { GardenManager::Instance(); }

void GardenMap::Start() {
    for (auto& level : levels)
        if (level && level->enabled() && level->Owner()->activeInHierarchy()) level->Refresh();
    if (AllFinished() && PlayerPrefs::GetInt(kPartyKey, 0) == 0) Party();
}

bool GardenMap::AllFinished() {
    const auto& finished = ProgressStore::finishedLevels;
    // Without a list no level counts as finished, so no party is due.
    if (!finished) return false;
    for (int level = 1; level <= kLevels; ++level)
        if (std::find(finished->begin(), finished->end(), level) == finished->end()) return false;
    return true;
}

void GardenMap::Party() {
    // Once: the party is kept as given, so the map does not throw it again on every visit.
    PlayerPrefs::SetInt(kPartyKey, 1);
    // Stored before the child is looked for, so a map without "Party" uses up its one party too.
    PlayerPrefs::Save();
    Log::Write("Garden party: all " + std::to_string(kLevels) + " garden levels are finished");
    auto party = Owner()->FindChild("Party");
    if (!party) return;
    party->SetActive(true);
    float delay = 0;
    for (auto& child : party->Children()) {
        if (auto burst = child->GetComponent<ParticleSystem>()) burst->Play();
        if (!child->GetComponent<SpriteRenderer>()) continue;
        // The balloons and poppers rise into place from below the screen, one after another.
        const Vector3 to = child->transform().LocalPosition();
        // The target was read before this move: a child at local y 2 starts at -7 and rises back
        // to 2.
        child->transform().SetLocalPosition({to.x, to.y - 9, to.z});
        Tween::MoveTo(*child, TweenArgs().Position(to).Time(1.4f).Delay(delay)
                                  .IsLocal().Ease(EaseType::easeOutBack));
        // Only children with a picture add to the delay: they start at 0, 0.15, 0.3 seconds and so
        // on.
        delay += 0.15f;
    }
}

void GardenMap::Update() {
    if (Input::GetKeyUp(KeyCode::Escape)) Home();
}

void GardenMap::Home() {
    TapFeedback::Sound(click);
    SceneManager::LoadScene(kHomeScene);
}

}  // namespace kg
