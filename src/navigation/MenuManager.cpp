/*
 * Shows and hides panels and pop-ups, writes the message pop-up's texts and requests scene loads.
 * A panel is opened by activating its object first and then setting its Menu flag. Plain menus and
 * pop-ups are tracked apart, in currentMenu and currentPopUpMenu, so opening a pop-up leaves the
 * menu beneath it open. The dialog methods are other names for the message methods and fill the
 * same pop-up. The three handler makers return functions that outlive the manager.
 */
#include "navigation/MenuManager.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneBuilder.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Text.h"

namespace kg {
namespace {
const char* kPopUpMessage = "PopUps/PopUpMessage";
// These paths are looked up from the manager's own object, so renaming or moving a child along
// them leaves the text unset, with a log line.
const char* kTitlePath = "PopUps/PopUpMessage/AnimationHolder/Body/HeaderHolder/TextHeader";
const char* kMessagePath = "PopUps/PopUpMessage/AnimationHolder/Body/ContentHolder/TextBG/TextMessage";
// In the scene a transition leads to.
const char* kCanvas = "Canvas";
const char* kTransitionImage = "TransitionImage";
}  // namespace

void MenuManager::Start() {
    for (auto& obj : disabledObjects)
        if (obj) obj->SetActive(false);
}

void MenuManager::EnableObject(Ref<GameObject> obj) {
    if (obj && !obj->activeSelf()) obj->SetActive(true);
}

void MenuManager::DisableObject(Ref<GameObject> obj) {
    if (obj && obj->activeSelf()) obj->SetActive(false);
}

void MenuManager::GoHome() { SceneManager::LoadScene("Selection"); }

void MenuManager::LoadSceneBy(const std::string& levelName, bool async) {
    if (levelName.empty()) {
        Log::Write("Can't load scene: Level name to set");
        return;
    }
    // A plain load passes a null operation, an async one a fresh operation. It isn't kept here, so
    // the manager can't follow the load's progress.
    auto op = async ? std::make_shared<AsyncOperation>() : nullptr;
    if (const Status s = Engine::Current().RequestLoad(levelName, op); !s.ok()) Log::Write("Can't load scene: " + s.error());
}

void MenuManager::LoadScene(const std::string& levelName) { LoadSceneBy(levelName, false); }
void MenuManager::LoadSceneAsync(const std::string& levelName) { LoadSceneBy(levelName, true); }

void MenuManager::ShowMenu(Ref<GameObject> menu) {
    // The previous menu is only told to close; its object stays active. A null menu therefore just
    // closes the current one.
    if (currentMenu) currentMenu->SetIsOpen(false);
    if (!menu) return;
    menu->SetActive(true);
    // Becomes null if the object has no Menu component, and the next ShowMenu then has nothing to
    // close.
    currentMenu = menu->GetComponent<Menu>();
    if (currentMenu) currentMenu->SetIsOpen(true);
}

void MenuManager::CloseMenu(Ref<GameObject> menu) {
    if (!menu) return;
    if (auto m = menu->GetComponent<Menu>()) m->SetIsOpen(false);
    // Deactivates at once, leaving no time for a closing animation; HidePopUp is the one that
    // waits.
    menu->SetActive(false);
}

void MenuManager::ShowPopUpMenu(Ref<GameObject> menu) {
    if (!menu) return;
    menu->SetActive(true);
    currentPopUpMenu = menu->GetComponent<Menu>();
    if (currentPopUpMenu) currentPopUpMenu->SetIsOpen(true);
}

// Started by name, so the string must match the "HidePopUp" method registered in
// RegisterNavigation.
void MenuManager::ClosePopUpMenu(Ref<GameObject> menu) { StartCoroutine("HidePopUp", menu); }

Routine MenuManager::HidePopUp(Ref<GameObject> menu) {
    if (menu)
        if (auto m = menu->GetComponent<Menu>()) m->SetIsOpen(false);
    // Leaves 1.2 seconds for the closing animation. The object may be destroyed meanwhile, which
    // is why menu is tested again afterwards.
    co_await WaitForSeconds(1.2);
    if (menu) menu->SetActive(false);
}

void MenuManager::ShowMessage(const std::string& message) { Log::Write(message); }

void MenuManager::SetPopUpText(const std::string& childPath, const std::string& text) {
    auto go = Owner()->FindChild(childPath);
    if (!go) {
        Log::Write("MenuManager: no text at " + Owner()->Path() + "/" + childPath);
        return;
    }
    if (auto t = go->GetComponent<Text>()) t->SetText(text);
}

void MenuManager::OpenMessagePopUp() { ShowPopUpMenu(Owner()->FindChild(kPopUpMessage)); }

void MenuManager::ShowPopUpMessage(const std::string& title, const std::string& text) {
    // Both texts are written before the pop-up opens, so it never shows the previous message.
    SetPopUpText(kTitlePath, title);
    SetPopUpText(kMessagePath, text);
    OpenMessagePopUp();
}

// Only writes the title and opens nothing. Call it before ShowPopUpMessageCustomMessageText, which
// writes the message and opens the pop-up.
void MenuManager::ShowPopUpMessageTitleText(const std::string& title) { SetPopUpText(kTitlePath, title); }

void MenuManager::ShowPopUpMessageCustomMessageText(const std::string& text) {
    SetPopUpText(kMessagePath, text);
    OpenMessagePopUp();
}

void MenuManager::ShowPopUpDialog(const std::string& title, const std::string& text) { ShowPopUpMessage(title, text); }
void MenuManager::ShowPopUpDialogTitleText(const std::string& title) { ShowPopUpMessageTitleText(title); }
void MenuManager::ShowPopUpDialogCustomMessageText(const std::string& text) { ShowPopUpMessageCustomMessageText(text); }

SceneLoadedEvent::Handler MenuManager::ShowBackInterstitial() const {
    // The id is copied because the lambda may run after this manager is gone; capturing this would
    // leave it a dangling pointer.
    const auto owner = InstanceId();
    return [owner](Scene&, LoadSceneMode) {
        Log::Write("Call Ads");
        SceneManager::sceneLoaded().Remove(owner, "ShowBackInterstitial");
    };
}

SceneLoadedEvent::Handler MenuManager::ShowCheckInterstitial() const {
    const auto owner = InstanceId();
    return [owner](Scene&, LoadSceneMode) {
        Log::Write("HANDLER SHOW CHECK INTERSTITIAL");
        // Removal goes by owner id and name, so this string must be the name the handler was added
        // under.
        SceneManager::sceneLoaded().Remove(owner, "ShowCheckInterstitial");
    };
}

SceneLoadedEvent::Handler MenuManager::ShowTransition() const {
    const auto owner = InstanceId();
    return [owner](Scene& loaded, LoadSceneMode) {
        Log::Write("Handler ShowTransition");
        // The scene just loaded is handed in: its canvas's transition picture is shown.
        auto canvas = SceneBuilder::FindByName(loaded.Roots(), kCanvas);
        // An inactive or absent canvas shows no picture, but the handler still removes itself
        // below and won't try again on a later scene.
        if (canvas && canvas->activeInHierarchy())
            if (auto image = canvas->FindChild(kTransitionImage)) image->SetActive(true);
        SceneManager::sceneLoaded().Remove(owner, "ShowTransition");
    };
}

}  // namespace kg
