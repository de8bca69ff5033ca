#include "garden/TransitionScene.h"

#include "garden/GardenManager.h"
#include "navigation/MenuManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "progress/ProgressStore.h"

namespace kg {
void TransitionScene::Start() { StartCoroutine("Transition"); }

Routine TransitionScene::Transition() {
    co_await WaitForSeconds(0.4);
    auto& loaded = SceneManager::sceneLoaded();
    if (ProgressStore::showBackInterstitial) {
        if (menus) loaded.Add(menus->InstanceId(), "ShowBackInterstitial", menus->ShowBackInterstitial());
        // Both lines are kept word for word as they always read ("Dodat ... na naredno load-ovanje
        // scene!": "added ... to the next scene load!").
        Log::Write("Dodat ShowBackInterStitial na naredno load-ovanje scene!");
    } else if (ProgressStore::showCheckInterstitial) {
        if (menus)
            loaded.Add(menus->InstanceId(), "ShowCheckInterstitial", menus->ShowCheckInterstitial());
        Log::Write("Dodat ShowCHECKInterStitial na naredno load-ovanje scene!");
    }
    ProgressStore::showBackInterstitial = false;
    ProgressStore::showCheckInterstitial = false;
    const std::string scene = ProgressStore::SceneToLoad;
    if (ProgressStore::levelLoad && !scene.empty()) {
        auto manager = GardenManager::Instance();
        if (!manager->LevelEntryAttached())
            loaded.Add(manager->InstanceId(), "onSceneLoaded", manager->OnSceneLoadedHandler());
    }
    ProgressStore::levelLoad = false;
    if (scene.empty()) {
        // Nothing asked for: back to the map rather than leaving the child on this screen.
        Log::Write("Transition: no scene requested; back to " + std::string(kFallbackScene));
        SceneManager::LoadScene(kFallbackScene);
        co_return;
    }
    if (!SceneManager::LoadScene(scene)) SceneManager::LoadScene(kFallbackScene);
}

}  // namespace kg
