/*
 * Wipes the preferences if asked to, then waits in a coroutine before changing the scene.
 */
#include "progress/designer/splashScene.h"

#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"

namespace kg {

void splashScene::Start() {
    // The wipe comes before the wait, so it is done when the next scene loads.
    if (PrefsDeleteAll) {
        Log::Write("Player Prefs Delete All");
        PlayerPrefs::DeleteAll();
    }
    StartCoroutine(LoadNext());
}

Routine splashScene::LoadNext() {
    co_await WaitForSeconds(TimeToLoadNext);
    if (!NextSceneName) SceneManager::LoadScene(1);
    else SceneManager::LoadScene(*NextSceneName);
}

}  // namespace kg
