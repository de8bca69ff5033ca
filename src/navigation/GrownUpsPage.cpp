/*
 * Keeps the sound and music choices in PlayerPrefs rather than in members: a toggle flips the
 * stored value, saves it, applies it to the audio and redraws both switches from storage. Starting
 * again takes two steps, as AskReset only shows the panel and ConfirmReset does the wiping. The
 * panel, note and switch references are checked before use, so a page may lack them.
 */
#include "navigation/GrownUpsPage.h"

#include "garden/GameManager.h"
#include "garden/GardenFeedback.h"
#include "navigation/BgSoundController.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/prefs/PlayerPrefs.h"

namespace kg {

// The default of 1 means a choice that was never stored counts as on.
bool GrownUpsPage::SoundOn() { return PlayerPrefs::GetInt(kSoundKey, 1) != 0; }
bool GrownUpsPage::MusicOn() { return PlayerPrefs::GetInt(kMusicKey, 1) != 0; }

void GrownUpsPage::ApplyStoredMusic() {
    // Only the volume changes, so the music source is not stopped or restarted by the switch.
    if (auto music = BgSoundController::Instance())
        if (auto audio = music->GetComponent<AudioSource>()) audio->SetVolume(MusicOn() ? 1.0f : 0.0f);
}

void GrownUpsPage::Start() {
    if (confirmPanel) confirmPanel->SetActive(false);
    if (doneNote) doneNote->SetActive(false);
    ShowSwitches();
}

void GrownUpsPage::Update() {
    if (!Input::GetKeyUp(KeyCode::Escape)) return;
    // With the question open, the back key answers it with no instead of leaving the page.
    if (confirmPanel && confirmPanel->activeSelf()) CancelReset();
    else Home();
}

void GrownUpsPage::ShowSwitches() {
    if (soundSwitch) GardenFeedback::SetPicture(*soundSwitch, SoundOn() ? onSprite : offSprite);
    if (musicSwitch) GardenFeedback::SetPicture(*musicSwitch, MusicOn() ? onSprite : offSprite);
}

void GrownUpsPage::AskReset() {
    GardenFeedback::Sound("Click");
    if (doneNote) doneNote->SetActive(false);
    if (confirmPanel) confirmPanel->SetActive(true);
}

void GrownUpsPage::CancelReset() {
    GardenFeedback::Sound("Click");
    if (confirmPanel) confirmPanel->SetActive(false);
}

void GrownUpsPage::ConfirmReset() {
    // The reset wipes every stored value; the grown-up's sound choices are not garden progress.
    const bool sound = SoundOn(), music = MusicOn();
    GameManager::Instance()->ResetMap();
    // Both values are written back after the wipe, even if they were never stored before, and
    // saved together.
    PlayerPrefs::SetInt(kSoundKey, sound ? 1 : 0);
    PlayerPrefs::SetInt(kMusicKey, music ? 1 : 0);
    PlayerPrefs::Save();
    Log::Write("Garden started again");
    GardenFeedback::Sound("Click");
    if (confirmPanel) confirmPanel->SetActive(false);
    if (doneNote) {
        // The note is made active before Pop animates it.
        doneNote->SetActive(true);
        GardenFeedback::Pop(*doneNote);
    }
}

void GrownUpsPage::ToggleSound() {
    const bool on = !SoundOn();
    PlayerPrefs::SetInt(kSoundKey, on ? 1 : 0);
    PlayerPrefs::Save();
    // The volume is set before the click is requested, so the click is played under the new
    // setting.
    AudioListener::SetVolume(on ? 1.0f : 0.0f);
    GardenFeedback::Sound("Click");
    ShowSwitches();
    if (soundSwitch) GardenFeedback::Pop(*soundSwitch);
}

void GrownUpsPage::ToggleMusic() {
    const bool on = !MusicOn();
    PlayerPrefs::SetInt(kMusicKey, on ? 1 : 0);
    PlayerPrefs::Save();
    // This reads the choice back from PlayerPrefs, so it has to come after SetInt.
    ApplyStoredMusic();
    GardenFeedback::Sound("Click");
    ShowSwitches();
    if (musicSwitch) GardenFeedback::Pop(*musicSwitch);
}

void GrownUpsPage::Home() {
    GardenFeedback::Sound("Click");
    SceneManager::LoadScene(kHomeScene);
}

}  // namespace kg
