#pragma once
#include "platform/core/Assets.h"
#include "platform/core/Component.h"

namespace kg {

// The grown-ups' page, entered through the grown-up gate: start the garden again (after a
// confirmation), and the sound and music switches, which are kept for the next start.
class GrownUpsPage : public Component {
public:
    static constexpr const char* kSoundKey = "sound";
    static constexpr const char* kMusicKey = "music";
    static constexpr const char* kHomeScene = "MainMenu";

    Ref<GameObject> confirmPanel;
    Ref<GameObject> doneNote;
    Ref<GameObject> soundSwitch;
    Ref<GameObject> musicSwitch;
    Sprite onSprite;
    Sprite offSprite;

    void Start() override;
    void Update() override;
    // Its Update only answers the back key.
    bool UpdateIsIdle() const override { return true; }
    void AskReset();
    void ConfirmReset();
    void CancelReset();
    void ToggleSound();
    void ToggleMusic();
    void Home();

    static bool SoundOn();
    static bool MusicOn();
    // Sets the background music's volume from the stored switch.
    static void ApplyStoredMusic();

private:
    void ShowSwitches();
};

}  // namespace kg
