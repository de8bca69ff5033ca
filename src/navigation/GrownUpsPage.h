#pragma once
#include "platform/core/Assets.h"
#include <functional>

#include "platform/core/Component.h"

namespace kg {

class AudioSource;

// The grown-ups' page, entered through the grown-up gate: two plainly labelled ways to start
// afresh, each confirmed by a question that says exactly what goes (start the garden again: the
// garden's levels, decorations and tutorials; erase all progress: everything the game keeps
// but the sound and music choices), and the sound and music switches, kept for the next start.
class GrownUpsPage : public Component {
public:
    static constexpr const char* kSoundKey = "sound";
    static constexpr const char* kMusicKey = "music";
    static constexpr const char* kHomeScene = "MainMenu";

    Ref<GameObject> confirmPanel;
    Ref<AudioSource> click;           // the click that sees the page out
    Ref<GameObject> confirmQuestion;  // the confirmation's text
    Ref<GameObject> doneNote;
    Ref<GameObject> soundSwitch;
    Ref<GameObject> musicSwitch;
    Sprite onSprite;
    Sprite offSprite;
    Sprite musicOnSprite;   // the music switch's pictures (a note), else the sound switch's
    Sprite musicOffSprite;

    static constexpr const char* kGardenQuestion =
        "Start the garden again? Its levels, decorations and tutorials start afresh at level 1. "
        "Coins and the games and stickers unlocked stay.";
    static constexpr const char* kEraseQuestion =
        "Erase all progress? Coins, the garden, the games and stickers unlocked by a video, "
        "tutorials and the privacy and rating answers are all erased. Sound and music stay as set.";
    static constexpr const char* kGardenDone = "Done: the garden starts again at level 1.";
    static constexpr const char* kEraseDone = "Done: all progress is erased.";

    void Start() override;
    void Update() override;
    // Its Update only answers the back key.
    bool UpdateIsIdle() const override { return true; }
    // Asks before starting the garden again.
    void AskReset();
    // Asks before erasing all progress.
    void AskEraseAll();
    // Does what the open question asked.
    void ConfirmReset();
    void CancelReset();
    void ToggleSound();
    void ToggleMusic();
    void Home();

    // What starting the garden again does; the garden hands it in when it registers, so this
    // page needs no garden code.
    static void SetGardenReset(std::function<void()> reset);

    static bool SoundOn();
    static bool MusicOn();
    // Sets the background music's volume from the stored switch.
    static void ApplyStoredMusic();

private:
    enum class Asked { Nothing, Garden, Everything };
    void Ask(Asked what);
    void ShowDone(const char* text);
    void ShowSwitches();
    Asked asked_ = Asked::Nothing;
};

}  // namespace kg
