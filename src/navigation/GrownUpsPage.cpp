/*
 * Runs the grown-ups' page: two resets behind a question, two stored sound switches and the way
 * home. AskReset and AskEraseAll go through Ask, which notes the choice in asked_ and opens the
 * panel; ConfirmReset acts on that choice and CancelReset drops it. The switches live in
 * PlayerPrefs and are read afresh each time, so the pictures are redrawn from the stored values
 * after each toggle.
 */
#include "navigation/GrownUpsPage.h"

#include "effects/TapFeedback.h"
#include "navigation/BgSoundController.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Text.h"
#include "progress/ProgressStore.h"

namespace kg {
namespace {

// Registration data, like the component types: set once for the process.
std::function<void()>& GardenReset() {
    // Built on first use, so SetGardenReset can be called at any point of the process's start-up.
    // It is returned by reference because ConfirmReset must see what was set.
    static std::function<void()> reset;
    return reset;
}

}  // namespace

void GrownUpsPage::SetGardenReset(std::function<void()> reset) { GardenReset() = std::move(reset); }

// A key never stored reads as 1, so both switches start on; only a stored 0 means off.
bool GrownUpsPage::SoundOn() { return PlayerPrefs::GetInt(kSoundKey, 1) != 0; }
bool GrownUpsPage::MusicOn() { return PlayerPrefs::GetInt(kMusicKey, 1) != 0; }

void GrownUpsPage::ApplyStoredMusic() {
    // Only the volume changes, and nothing happens while no music object exists.
    // BgSoundController::Awake calls this again once there is one.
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
    // With the question open, the back key only cancels it; a second press leaves the page.
    if (confirmPanel && confirmPanel->activeSelf()) CancelReset();
    else Home();
}

void GrownUpsPage::ShowSwitches() {
    if (soundSwitch) TapFeedback::SetPicture(*soundSwitch, SoundOn() ? onSprite : offSprite);
    if (musicSwitch) {
        // Each picture falls back separately, so a missing music picture borrows just its
        // counterpart from the sound switch.
        const Sprite& on = musicOnSprite ? musicOnSprite : onSprite;
        const Sprite& off = musicOffSprite ? musicOffSprite : offSprite;
        TapFeedback::SetPicture(*musicSwitch, MusicOn() ? on : off);
    }
}

void GrownUpsPage::Ask(Asked what) {
    TapFeedback::Sound(click);
    asked_ = what;
    if (doneNote) doneNote->SetActive(false);
    if (confirmQuestion)
        if (auto text = confirmQuestion->GetComponent<Text>())
            text->SetText(what == Asked::Garden ? kGardenQuestion : kEraseQuestion);
    if (confirmPanel) confirmPanel->SetActive(true);
}

void GrownUpsPage::AskReset() { Ask(Asked::Garden); }
void GrownUpsPage::AskEraseAll() { Ask(Asked::Everything); }

void GrownUpsPage::CancelReset() {
    TapFeedback::Sound(click);
    asked_ = Asked::Nothing;
    if (confirmPanel) confirmPanel->SetActive(false);
}

void GrownUpsPage::ConfirmReset() {
    // Taken and cleared first, so a second confirm without a new question resets nothing.
    const Asked what = asked_;
    asked_ = Asked::Nothing;
    TapFeedback::Sound(click);
    if (confirmPanel) confirmPanel->SetActive(false);
    if (what == Asked::Garden) {
        if (auto& reset = GardenReset()) reset();
        Log::Write("Garden started again");
        ShowDone(kGardenDone);
    } else if (what == Asked::Everything) {
        // Every stored value goes; the grown-up's sound choices are settings, not progress.
        const bool sound = SoundOn(), music = MusicOn();
        // The switches are read before this and written back after it. Read afterwards, an erased
        // music value of 0 would come back as the default 1 and turn the music on.
        ProgressStore::EraseAll();
        PlayerPrefs::SetInt(kSoundKey, sound ? 1 : 0);
        PlayerPrefs::SetInt(kMusicKey, music ? 1 : 0);
        PlayerPrefs::Save();
        Log::Write("All progress erased");
        ShowDone(kEraseDone);
    }
}

void GrownUpsPage::ShowDone(const char* words) {
    if (!doneNote) return;
    if (auto text = doneNote->GetComponent<Text>()) text->SetText(words);
    doneNote->SetActive(true);
    TapFeedback::Pop(*doneNote);
}

void GrownUpsPage::ToggleSound() {
    const bool on = !SoundOn();
    PlayerPrefs::SetInt(kSoundKey, on ? 1 : 0);
    PlayerPrefs::Save();
    // Changed before the click is played, so the click already falls under the new setting.
    AudioListener::SetVolume(on ? 1.0f : 0.0f);
    TapFeedback::Sound(click);
    ShowSwitches();
    if (soundSwitch) TapFeedback::Pop(*soundSwitch);
}

void GrownUpsPage::ToggleMusic() {
    const bool on = !MusicOn();
    PlayerPrefs::SetInt(kMusicKey, on ? 1 : 0);
    PlayerPrefs::Save();
    ApplyStoredMusic();
    TapFeedback::Sound(click);
    ShowSwitches();
    if (musicSwitch) TapFeedback::Pop(*musicSwitch);
}

void GrownUpsPage::Home() {
    // The page goes at once, and its sound objects with it: the click plays on its own.
    if (click) AudioSource::PlayOnce(click->clip.path, "Click");
    SceneManager::LoadScene(kHomeScene);
}

}  // namespace kg
