#include "navigation/MainMenuButtons.h"

#include "ads/AdsIds.h"
#include "platform/device/Application.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Tk2dButton.h"
#include "platform/render/Tk2dSprite.h"

namespace kg {
namespace {
// An address that no AdsIds has set yet opens nothing.
void OpenAddress(const std::optional<std::string>& url) {
    if (url) Application::OpenURL(*url);
}
}  // namespace

void MainMenuButtons::Start() {
    if (PlayerPrefs::GetInt("privacy") == 0) {
        if (GDPRPanel) GDPRPanel->SetActive(true);
        ispanel = true;
    }
}

void MainMenuButtons::Update() {
    if (!Input::GetKeyUp(KeyCode::Escape)) return;
    if (ispanel) {
        ClosePanel();
        return;
    }
    ispanel = true;
    if (PlayerPrefs::GetInt("rateus") == 0) {
        if (RateUs) RateUs->SetActive(true);
    } else if (ExistPanel) {
        ExistPanel->SetActive(true);
    }
}

void MainMenuButtons::ClosePanel() {
    if (RateUs) RateUs->SetActive(false);
    if (ExistPanel) ExistPanel->SetActive(false);
    ispanel = false;
}

void MainMenuButtons::RateUsOpen() {
    if (RateUs) RateUs->SetActive(true);
}

void MainMenuButtons::SoundHandle(int no) {
    auto button = FindObject("sound-");
    if (!button || (no != 1 && no != 2)) return;
    auto sprite = button->GetComponent<Tk2dSprite>();
    auto toolkit = button->GetComponent<Tk2dButton>();
    if (no == 2) {
        if (sprite) sprite->SetSprite(soundon);
        if (toolkit) toolkit->ObjectNumber = 1;
        AudioListener::SetVolume(1.0f);
    } else {
        if (sprite) sprite->SetSprite(soundoff);
        if (toolkit) toolkit->ObjectNumber = 2;
        AudioListener::SetVolume(0.0f);
    }
}

void MainMenuButtons::ExitApplication() { Application::Quit(); }

void MainMenuButtons::CloseGDPRPanel() {
    PlayerPrefs::SetInt("privacy", 1);
    if (GDPRPanel) GDPRPanel->SetActive(false);
}

void MainMenuButtons::MoreGames() { OpenAddress(AdsIds::more_games); }

void MainMenuButtons::RateUsLink() {
    PlayerPrefs::SetInt("rateus", 1);
    OpenAddress(AdsIds::rates_us);
}

void MainMenuButtons::PrivacyPolicyLink() { OpenAddress(AdsIds::privacy_policy); }

}  // namespace kg
