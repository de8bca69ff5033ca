#include "game/Game.h"
#include "navigation/Menu.h"
#include "navigation/MenuManager.h"
#include "platform/core/Reflect.h"

namespace kg {

void RegisterNavigation() {
    Reflect<Menu>("Menu")
        .Method("ResetObject", &Menu::ResetObject)
        .Method("DisableObject", &Menu::DisableObject)
        .Method("SetIsOpen", &Menu::SetIsOpen);
    Reflect<MenuManager>("MenuManager")
        .Field("currentMenu", &MenuManager::currentMenu)
        .Field("disabledObjects", &MenuManager::disabledObjects)
        .Field("ratePopUp", &MenuManager::ratePopUp)
        .Field("crossPromotionInterstitial", &MenuManager::crossPromotionInterstitial)
        .Method("EnableObject", &MenuManager::EnableObject)
        .Method("DisableObject", &MenuManager::DisableObject)
        .Method("GoHome", &MenuManager::GoHome)
        .Method("LoadScene", &MenuManager::LoadScene)
        .Method("LoadSceneAsync", &MenuManager::LoadSceneAsync)
        .Method("ShowMenu", &MenuManager::ShowMenu)
        .Method("CloseMenu", &MenuManager::CloseMenu)
        .Method("ShowPopUpMenu", &MenuManager::ShowPopUpMenu)
        .Method("ClosePopUpMenu", &MenuManager::ClosePopUpMenu)
        .Method("HidePopUp", &MenuManager::HidePopUp)
        .Method("ShowMessage", &MenuManager::ShowMessage)
        .Method("ShowPopUpMessageTitleText", &MenuManager::ShowPopUpMessageTitleText)
        .Method("ShowPopUpMessageCustomMessageText", &MenuManager::ShowPopUpMessageCustomMessageText)
        .Method("ShowPopUpDialogTitleText", &MenuManager::ShowPopUpDialogTitleText)
        .Method("ShowPopUpDialogCustomMessageText", &MenuManager::ShowPopUpDialogCustomMessageText);
}

}  // namespace kg
