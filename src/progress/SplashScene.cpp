#include "progress/SplashScene.h"

#include "platform/core/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"

namespace kg {

void SplashScene::Start() {
    sceneToLoad = "Home";
    int count = PlayerPrefs::HasKey("appStartedNumber") ? PlayerPrefs::GetInt("appStartedNumber") + 1 : 1;
    appStartedNumber = count;
    PlayerPrefs::SetInt("appStartedNumber", count);  // the store writes it out at its own time
    StartCoroutine(LoadNext());
}

Routine SplashScene::LoadNext() {
    co_await WaitForSeconds(5.05);
    SceneManager::LoadScene("Home");
}

}  // namespace kg
