/*
 * Shows the loading scene for the set delay, then loads the scene kept in
 * MiniGameFrame::returnScene.
 */
#include "minigames/MiniGameReturn.h"

#include "minigames/MiniGameFrame.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Screen.h"

namespace kg {

void MiniGameReturn::Awake() {
    // The hubs and menus are landscape scenes.
    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
}

void MiniGameReturn::Start() { StartCoroutine(GoBack()); }

Routine MiniGameReturn::GoBack() {
    co_await WaitForSeconds(delay);
    const std::string scene = MiniGameFrame::returnScene.get();
    // A refusal comes back as a status, so the child can still be sent to MainMenu rather than
    // stay on the loading picture.
    const Status s = SceneManager::TryLoadScene(scene);
    if (s.ok()) co_return;
    Log::Write("Back from the mini game: " + s.error() + "; going to MainMenu");
    SceneManager::LoadScene("MainMenu");
}

}  // namespace kg
