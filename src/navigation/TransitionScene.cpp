/*
 * A coroutine started with the screen turns the request left in GlobalVariables into handlers on
 * the sceneLoaded event, resets the request flags and then loads. The handlers are added before
 * LoadScene is called, because they are meant for the very load it asks for.
 */
#include "navigation/TransitionScene.h"

#include "garden/GameManager.h"
#include "navigation/MenuManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "progress/GlobalVariables.h"

namespace kg {
namespace {

Ref<MenuManager> CanvasMenus() {
    auto canvas = FindObject("Canvas");
    return canvas ? canvas->GetComponent<MenuManager>() : Ref<MenuManager>();
}

}  // namespace

void TransitionScene::Start() { StartCoroutine("Transition"); }

Routine TransitionScene::Transition() {
    co_await WaitForSeconds(0.4);
    auto& loaded = SceneManager::sceneLoaded();
    // When both flags are set, only the back handler is added, yet both flags are cleared below.
    if (GlobalVariables::showBackInterstitial) {
        if (auto menus = CanvasMenus()) loaded.Add(menus->InstanceId(), "ShowBackInterstitial", menus->ShowBackInterstitial());
        Log::Write("Dodat ShowBackInterStitial na naredno load-ovanje scene!");
    } else if (GlobalVariables::showCheckInterstitial) {
        if (auto menus = CanvasMenus())
            loaded.Add(menus->InstanceId(), "ShowCheckInterstitial", menus->ShowCheckInterstitial());
        Log::Write("Dodat ShowCHECKInterStitial na naredno load-ovanje scene!");
    }
    GlobalVariables::showBackInterstitial = false;
    GlobalVariables::showCheckInterstitial = false;
    const std::string scene = GlobalVariables::SceneToLoad;
    // A level request without a scene name adds no handler, since the fallback map is loaded
    // instead.
    if (GlobalVariables::levelLoad && !scene.empty()) {
        auto manager = GameManager::Instance();
        // Keeps the level handler from being added a second time while it is still attached.
        if (!manager->LevelEntryAttached())
            loaded.Add(manager->InstanceId(), "onSceneLoaded", manager->OnSceneLoadedHandler());
    }
    GlobalVariables::levelLoad = false;
    if (scene.empty()) {
        // Nothing asked for: back to the map rather than leaving the child on this screen.
        Log::Write("Transition: no scene requested; back to " + std::string(kFallbackScene));
        SceneManager::LoadScene(kFallbackScene);
        co_return;
    }
    // A scene the manager refuses also ends on the fallback map.
    if (!SceneManager::LoadScene(scene)) SceneManager::LoadScene(kFallbackScene);
}

}  // namespace kg
