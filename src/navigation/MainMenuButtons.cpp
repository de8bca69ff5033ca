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
    // A scene without a consent panel (the title) has nothing open for the back key to close.
    if (PlayerPrefs::GetInt("privacy") == 0 && GDPRPanel) {
        GDPRPanel->SetActive(true);
        ispanel = true;
    }
    ShowSoundState();
    if (moreGamesButton && !AdsIds::Configured(AdsIds::more_games)) moreGamesButton->SetActive(false);
    if (rateButton && !AdsIds::Configured(AdsIds::rates_us)) rateButton->SetActive(false);
}

void MainMenuButtons::Update() {
    if (!Input::GetKeyUp(KeyCode::Escape)) return;
    if (ispanel) {
        ClosePanel();
        return;
    }
    ispanel = true;
    // Where there is no rate-us panel (the title), back asks the exit question at once.
    if (PlayerPrefs::GetInt("rateus") == 0 && RateUs && AdsIds::Configured(AdsIds::rates_us)) {
        RateUs->SetActive(true);
    } else if (ExitPanel) {
        ExitPanel->SetActive(true);
    }
}

void MainMenuButtons::ClosePanel() {
    if (RateUs) RateUs->SetActive(false);
    if (ExitPanel) ExitPanel->SetActive(false);
    ispanel = false;
}

void MainMenuButtons::RateUsOpen() {
    if (RateUs && AdsIds::Configured(AdsIds::rates_us)) RateUs->SetActive(true);
}

void MainMenuButtons::SoundHandle(int no) {
    if (no != 1 && no != 2) return;
    const bool on = no == 2;
    AudioListener::SetVolume(on ? 1.0f : 0.0f);
    // Kept for the next start, and shown on the button, which asks for the other state next.
    PlayerPrefs::SetInt(kSoundKey, on ? 1 : 0);
    ShowSoundState();
}

void MainMenuButtons::ShowSoundState() {
    const Ref<GameObject>& button = soundButton;
    if (!button) return;
    const bool on = AudioListener::volume() > 0;
    if (auto sprite = button->GetComponent<Tk2dSprite>()) sprite->SetSprite(on ? soundon : soundoff);
    if (auto toolkit = button->GetComponent<Tk2dButton>()) toolkit->ObjectNumber = on ? 1 : 2;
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
