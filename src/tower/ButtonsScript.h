#pragma once
#include <string>
#include <vector>

#include "platform/core/PointerEvent.h"
#include "platform/core/Component.h"
#include "platform/core/RunStatic.h"

namespace kg {

class MiniGameFrame;

// Turns touches into presses of physical buttons (objects with colliders): the object under
// the finger when a touch starts and ends (as the pointer's hit test saw it) is the one clicked, "Button"-tagged objects shrink
// while held, and the clicked object's name picks the action. Also pauses and resumes the
// scene's buttons, shows the final score, keeps the current game's score and tests once
// whether the internet answers.
class ButtonsScript : public Component {
public:
    static inline RunStatic<int> playerScore{0};  // score of the current game, shared by all

    Ref<GameObject> mouseDownObject;
    Ref<GameObject> mouseUpObject;
    Ref<GameObject> tutorialHolder;    // the scene's pop-ups ("TutorialHolder", "PausePopUpHolder",
    Ref<GameObject> pauseHolder;       // "FinalPopUpHolder" unless the file names others); a scene
    Ref<GameObject> finalPopUpHolder;  // without one does without it
    // The buttons a pause switches off: the scene's objects tagged "Button" unless the file
    // names them; only those shown at the time are switched.
    std::vector<Ref<GameObject>> buttons;
    // The scene's mini-game frame ("Frame"): the way out and the back key go through it; a
    // screen without one (the start screen) leaves through the loading scene at once.
    Ref<MiniGameFrame> frame;
    bool canPlay = false;
    bool internetOK = false;
    bool internetCheckDone = false;
    std::string nextScene = "game";

    // The stored controller, else the first one of the scene.
    static Ref<ButtonsScript> Instance();

    void Start() override;
    void Update() override;
    // Its Update only answers a press or release that just came.
    bool UpdateIsIdle() const override { return true; }
    void OnDestroy() override;

    // The object under a screen point, as the pointer's hit test finds it (null: nothing).
    Ref<GameObject> RaycastFunction(Vector3 screenPoint);
    // 1 shrinks the button to 0.9 of its scale; any other value undoes that.
    void AnimateButton(Ref<GameObject> button, int OnOff);
    void PauseGame();
    void ResumeGame();
    void ShowPauseScreen();
    // Resumes and hides the pause pop-up.
    void HidePauseScreen();
    // Resumes and hides the tutorial pop-up.
    void HideTutorial();
    void ShowCoinsScreen() {}
    // The final pop-up with the score; only restart, home and main menu stay usable.
    void ShowFinal();
    void AddScore(int score) { playerScore += score; }
    void RestartGame(bool showInterstitial);
    void ExitGame(bool showInterstitial);
    Routine StartGame();
    Routine InitializeGame();
    Routine CheckForInternetConnection();

    // The back key: closes the top pop-up, pauses a running game, or leaves.
    void OnBack();
    // Acts on a click on an object of that name (the name table).
    void Click(const std::string& objectName);

private:
    static inline RunStatic<Ref<ButtonsScript>> instance;
    std::vector<Ref<GameObject>> ShownButtons() const;
    void TouchDown(const PointerEvent& e);
    void TouchUp(const PointerEvent& e);
    void PlayClick();
};

}  // namespace kg
