#pragma once
#include <string>
#include <vector>

#include "navigation/Menu.h"
#include "platform/core/Component.h"
#include "platform/core/SceneLoadedEvent.h"

namespace kg {

// Opens and closes the panels and pop-ups of a scene, fills the shared message pop-up,
// loads scenes by name, and carries three handlers for the next scene-loaded event.
class MenuManager : public Component {
public:
    Ref<Menu> currentMenu;
    Ref<Menu> currentPopUpMenu;
    std::vector<Ref<GameObject>> disabledObjects;
    Ref<GameObject> ratePopUp;
    Ref<GameObject> crossPromotionInterstitial;

    void Start() override;
    void EnableObject(Ref<GameObject> obj);
    void DisableObject(Ref<GameObject> obj);
    void GoHome();
    void LoadScene(const std::string& levelName);
    void LoadSceneAsync(const std::string& levelName);
    void ShowMenu(Ref<GameObject> menu);
    void CloseMenu(Ref<GameObject> menu);
    void ShowPopUpMenu(Ref<GameObject> menu);
    void ClosePopUpMenu(Ref<GameObject> menu);
    Routine HidePopUp(Ref<GameObject> menu);
    void ShowMessage(const std::string& message);
    void ShowPopUpMessage(const std::string& messageTitleText, const std::string& messageText);
    void ShowPopUpMessageTitleText(const std::string& messageTitleText);
    void ShowPopUpMessageCustomMessageText(const std::string& messageText);
    void ShowPopUpDialog(const std::string& dialogTitleText, const std::string& dialogMessageText);
    void ShowPopUpDialogTitleText(const std::string& dialogTitleText);
    void ShowPopUpDialogCustomMessageText(const std::string& dialogMessageText);

    // The scene-loaded handlers. They use nothing of their manager, so they stay callable
    // after its scene is gone; each detaches itself (known by the manager's instance id).
    SceneLoadedEvent::Handler ShowBackInterstitial() const;
    SceneLoadedEvent::Handler ShowCheckInterstitial() const;
    SceneLoadedEvent::Handler ShowTransition() const;

private:
    void LoadSceneBy(const std::string& levelName, bool async);
    void SetPopUpText(const std::string& childPath, const std::string& text);
    void OpenMessagePopUp();
};

}  // namespace kg
