#pragma once
#include <string>

#include <span>

#include "platform/core/Component.h"
#include "platform/core/EnumNames.h"
#include "platform/core/RunStatic.h"

namespace kg {

// The way a mini game is played on a phone; "keep" leaves the screen as it is.
enum class PlayOrientation { Keep, Portrait, Landscape };
inline constexpr EnumName<PlayOrientation> kPlayOrientationNames[] = {
    {"keep", PlayOrientation::Keep}, {"portrait", PlayOrientation::Portrait}, {"landscape", PlayOrientation::Landscape}};
constexpr std::span<const EnumName<PlayOrientation>> EnumNames(PlayOrientation) { return kPlayOrientationNames; }

// The frame of a mini-game scene: the screen orientation the scene needs, the loading cover,
// the tutorial the first time any mini game is played and the tap prompt after that, the
// "StartGame" message to the main camera's object, the playing time, the coins a game pays
// into the wallet, the double-money offer of the game-over pop-up, the no-video pop-up, and the
// way out through the loading scene.
class MiniGameFrame : public Component {
public:
    static constexpr const char* kLoadingScene = "LoadingAfterMiniGame";
    static constexpr const char* kTutorialKey = "FoodCollectingTut";

    static inline RunStatic<int> totalSeconds{0};  // whole seconds of the last measured stretch
    static inline RunStatic<bool> opened{false};   // the mini-game tutorial has been shown
    static inline RunStatic<bool> orientationIsLandscape{false};
    // The scene a mini game was entered from, where the loading scene goes back to.
    static inline RunStatic<std::string> returnScene{std::string("MainMenu")};

    Ref<GameObject> PopUpNoVideo;  // the pop-up telling that no video is available
    Ref<GameObject> canvas;        // holds the cover, the tutorial, the prompt and the game-over pop-up
    PlayOrientation orientation = PlayOrientation::Keep;  // set on the screen when the scene wakes
    bool canPlay = false;

    static Ref<MiniGameFrame> Instance();

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

    void OpenTutorial();
    void CloseTutorial();
    void TapScreenToStart();
    void FinalScore() {}
    void StartMeasureTime();
    void StopMeasureTime();
    // Pays coins of the current game into the wallet at once, so a game left or killed half-way
    // keeps them.
    void AddMoney(int amount);
    // Saves the store (the coins are in the wallet already).
    void IncreaseMoney();
    // The double-money video was watched: the slot shows twice the earned amount, which is paid.
    void DoubleMoney();
    void WatchVideoAvailability(bool status);
    void ShowNoWatchVideoPopup();
    void CloseNoWatchVideoPopup();
    void DisableNoWatchVideoPopup();
    void ExitMiniGame();
    Routine LoadMainScene();

    // The back key on the frame's own pop-ups; false when none of them is open.
    bool HandleBack();
    // Targets of the delayed hides.
    void HideTutorialPopUp();
    void HideNoVideoPopUp();
    bool Tapped() const { return tapped_; }
    bool Measuring() const { return measuring_; }

private:
    static inline RunStatic<Ref<MiniGameFrame>> instance;
    void ApplyOrientation();
    Routine CoverLeaves();
    Ref<GameObject> CanvasChild(const std::string& path) const;
    Ref<GameObject> GameOverBody() const;

    double beginTime_ = 0;
    double stopTime_ = 0;
    bool measuring_ = false;
    bool statusOnPause_ = false;
    bool tapped_ = false;
    bool tutorialClosing_ = false;
};

}  // namespace kg
