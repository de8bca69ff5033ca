#pragma once
#include <functional>
#include <string>

#include "platform/core/Object.h"
#include "platform/core/RunStatic.h"
#include "platform/core/SceneManager.h"

namespace kg {

class GameObject;

// The screens that offer video unlocks, by the name a watch button's `unlock` field gives (the
// screen's own name). A screen's controller class registers
// its static _refAdsPopObj (the overlay the open pop-up will unlock) and its WatchAdsPopClose,
// so that the watch-video pop-up can reach a controller it does not know:
//
//   UnlockScenes::Add<SelectionScene>("Selection", &SelectionScene::_refAdsPopObj);
class UnlockScenes {
public:
    struct Entry {
        RunStatic<Ref<GameObject>>* refAdsPopObj = nullptr;
        std::function<void()> watchAdsPopClose;  // finds the scene's controller and closes its pop-up
    };

    // Registers controller class T (with a WatchAdsPopClose() operation) for the scene.
    template <class T>
    static void Add(const std::string& sceneName, RunStatic<Ref<GameObject>>* refAdsPopObj) {
        Set(sceneName, {refAdsPopObj, [] {
                            if (auto controller = FindObjectOfType<T>()) controller->WatchAdsPopClose();
                        }});
    }
    // Registers or replaces the entry of a scene.
    static void Set(const std::string& sceneName, Entry entry);
    static void Remove(const std::string& sceneName);
    // The entry of a scene, or null when the scene offers no unlocks.
    static const Entry* Find(const std::string& sceneName);
};

}  // namespace kg
