/*
 * Gives the navigation components the string names by which their types, fields and methods can be
 * found at run time. Each Reflect call opens one type, and the chained calls add its members. The
 * compiler checks the member pointers but not the strings, and several strings differ from the C++
 * names, so renaming a member in C++ must leave its string alone. Two of the types are also passed
 * through SceneFinish::AddTrio, and the selection scene is added to UnlockScenes at the end.
 */
#include "navigation/RegisterNavigation.h"

#include "ads/UnlockScenes.h"
#include "navigation/BgSoundController.h"
#include "navigation/EarButton.h"
#include "navigation/GrownUpsPage.h"
#include "navigation/HomeButton.h"
#include "navigation/MainMenu.h"
#include "navigation/MainMenuButtons.h"
#include "navigation/Menu.h"
#include "navigation/MenuManager.h"
#include "celebration/SceneFinish.h"
#include "navigation/SceneDoor.h"
#include "navigation/SelectionScene.h"
#include "navigation/RateUsPrompt.h"
#include "navigation/TitleScreen.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Reflect.h"
#include "platform/render/Screen.h"

namespace kg {

// The names exist only once this has run, so it must come before the first lookup by name.
void RegisterNavigation() {
    // The _animator field has no name here, because Menu::Awake fills it from the panel's own
    // object.
    Reflect<Menu>("Menu")
        .Method("ResetObject", &Menu::ResetObject)
        .Method("DisableObject", &Menu::DisableObject)
        .Method("SetIsOpen", &Menu::SetIsOpen);
    // HidePopUp has to stay in this list although it looks internal, since ClosePopUpMenu starts
    // it by its string. The methods named here take at most one argument, so a pop-up with a title
    // takes two calls: the title text first, then the message text, which opens it. The
    // two-argument ShowPopUpMessage and ShowPopUpDialog, and the scene-loaded handlers, are for
    // C++ callers.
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
    // Reference takes one more string than Field, here "Click". It is separate from the member's
    // own name, "click", and the two differ in case.
    Reflect<SceneDoor>("SceneDoor")
        .Reference("click", &SceneDoor::click, "Click")
        .Field("sceneName", &SceneDoor::sceneName)
        .Field("grownUpsOnly", &SceneDoor::grownUpsOnly)
        .Method("Open", &SceneDoor::Open);
    // The static functions are left out: the garden hands in its reset through SetGardenReset, and
    // BgSoundController calls ApplyStoredMusic directly. The pending question, asked_, has no name
    // either, so it changes only through the Ask, Confirm and Cancel methods. The music pictures
    // may stay unset, as ShowSwitches then uses onSprite and offSprite.
    Reflect<GrownUpsPage>("GrownUpsPage")
        .Reference("click", &GrownUpsPage::click, "Click")
        .Field("confirmPanel", &GrownUpsPage::confirmPanel)
        .Field("confirmQuestion", &GrownUpsPage::confirmQuestion)
        .Field("doneNote", &GrownUpsPage::doneNote)
        .Field("soundSwitch", &GrownUpsPage::soundSwitch)
        .Field("musicSwitch", &GrownUpsPage::musicSwitch)
        .Field("onSprite", &GrownUpsPage::onSprite)
        .Field("offSprite", &GrownUpsPage::offSprite)
        .Field("musicOnSprite", &GrownUpsPage::musicOnSprite)
        .Field("musicOffSprite", &GrownUpsPage::musicOffSprite)
        .Method("AskReset", &GrownUpsPage::AskReset)
        .Method("AskEraseAll", &GrownUpsPage::AskEraseAll)
        .Method("ConfirmReset", &GrownUpsPage::ConfirmReset)
        .Method("CancelReset", &GrownUpsPage::CancelReset)
        .Method("ToggleSound", &GrownUpsPage::ToggleSound)
        .Method("ToggleMusic", &GrownUpsPage::ToggleMusic)
        .Method("Home", &GrownUpsPage::Home);

    // TitleScreen is known as "s1", and "nameefect" and "btneffect" lead to NameEffect and
    // ButtonsEffect. Anything that looks these up needs the exact spelling, so the strings can't
    // be tidied on their own.
    Reflect<TitleScreen>("s1")
        .Reference("title", &TitleScreen::title, "name")
        .Reference("playButton", &TitleScreen::playButton, "play")
        .Reference("rateButton", &TitleScreen::rateButton, "rateus")
        .Method("play", &TitleScreen::play)
        .Method("rateus", &TitleScreen::rateus)
        .Method("StartMenuObjects", &TitleScreen::StartMenuObjects)
        .Method("nameefect", &TitleScreen::NameEffect)
        .Method("btneffect", &TitleScreen::ButtonsEffect);
    // AddTrio receives the finished chain, so OnClickPlay is already registered when it adds its
    // own part.
    SceneFinish::AddTrio(Reflect<MainMenu>("MainMenu").Method("OnClickPlay", &MainMenu::OnClickPlay));
    // The ExitPanel member goes by "ExistPanel" here. SoundHandle accepts only 1 for off and 2 for
    // on: with the sound on, ShowSoundState puts 1 on the button, so the next tap asks for off.
    // ShowSoundState itself needs no name, as Start and SoundHandle call it.
    Reflect<MainMenuButtons>("MainMenuButtons")
        .Reference("soundButton", &MainMenuButtons::soundButton, "sound-")
        .Field("ExistPanel", &MainMenuButtons::ExitPanel)
        .Field("RateUs", &MainMenuButtons::RateUs)
        .Field("GDPRPanel", &MainMenuButtons::GDPRPanel)
        .Field("moreGamesButton", &MainMenuButtons::moreGamesButton)
        .Field("rateButton", &MainMenuButtons::rateButton)
        .Field("soundon", &MainMenuButtons::soundon)
        .Field("soundoff", &MainMenuButtons::soundoff)
        .Field("ispanel", &MainMenuButtons::ispanel)
        .Method("ClosePanel", &MainMenuButtons::ClosePanel)
        .Method("RateUsOpen", &MainMenuButtons::RateUsOpen)
        .Method("SoundHandle", &MainMenuButtons::SoundHandle)
        .Method("ExitApplication", &MainMenuButtons::ExitApplication)
        .Method("CloseGDPRPanel", &MainMenuButtons::CloseGDPRPanel)
        .Method("MoreGames", &MainMenuButtons::MoreGames)
        .Method("RateUsLink", &MainMenuButtons::RateUsLink)
        .Method("PrivacyPolicyLink", &MainMenuButtons::PrivacyPolicyLink);
    // RateUsPrompt goes by "more_game". Its counter is a static shared by the whole run rather
    // than a setting of one object, so it is not registered as a field.
    Reflect<RateUsPrompt>("more_game")
        .Field("RateusObj", &RateUsPrompt::RateusObj)
        .Field("TransLayer", &RateUsPrompt::TransLayer)
        .Method("Rate", &RateUsPrompt::Rate)
        .Method("Later", &RateUsPrompt::Later);
    // The type's string is the short "HomeBtn", not the class name.
    Reflect<HomeButton>("HomeBtn").Method("LoadSelection", &HomeButton::LoadSelection);
    // The sayOnArrival field is false unless set, so a button without a value for it speaks only
    // when SayAgain is called.
    Reflect<EarButton>("EarButton").Field("sayOnArrival", &EarButton::sayOnArrival).Method("SayAgain", &EarButton::SayAgain);
    // Has no members to name: its instance is static, and Awake does all its work. The type name
    // alone is registered.
    Reflect<BgSoundController>("BgSoundController");

    // As with MainMenu, the whole chain is built first and then handed to AddTrio. Its click
    // member is paired with "btnClick", where the other pages use "Click".
    SceneFinish::AddTrio(Reflect<SelectionScene>("SelectionScene")
                             .Field("SaveSceneNO", &SelectionScene::SaveSceneNO)
                             .Field("WatchAdsPop", &SelectionScene::WatchAdsPop)
                             .Field("AdsObj", &SelectionScene::AdsObj)
                             .Reference("fruit", &SelectionScene::fruit, "fruit")
                             .Reference("vegetable", &SelectionScene::vegetable, "vegetable")
                             .Reference("click", &SelectionScene::click, "btnClick")
                             .Method("SelectionEffect", &SelectionScene::SelectionEffect)
                             .Method("BtnEffect", &SelectionScene::BtnEffect)
                             .Method("LoadScene", &SelectionScene::LoadScene)
                             .Method("SceneHandling", &SelectionScene::SceneHandling)
                             .Method("WatchAdsPopOpen", &SelectionScene::WatchAdsPopOpen)
                             .Method("WatchAdsPopClose", &SelectionScene::WatchAdsPopClose)
                             .Method("home", &SelectionScene::home));
    // The first argument is "Selection", the name that HomeButton and MenuManager::GoHome load,
    // not the type name "SelectionScene". The member pointer passed with it, _refAdsPopObj, is not
    // among the fields named above.
    UnlockScenes::Add<SelectionScene>("Selection", &SelectionScene::_refAdsPopObj);
}

}  // namespace kg
