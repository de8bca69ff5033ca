/*
 * Turns presses and releases into named button actions, and holds the pause state and score that
 * the tower game relies on. Update feeds a press to TouchDown and a release to TouchUp; when both
 * fall on the same object, Click picks the action by that object's name. Pausing works in two ways
 * at once: canPlay stops the game logic, and moving buttons to the ignore-raycast layer stops them
 * from being hit. The score is static, so it outlives one component and is set to 0 on restart, on
 * exit and on destruction.
 */
#include "tower/ButtonsScript.h"

#include <cstdio>

#include "minigames/MiniGameFrame.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/input/PointerHitTest.h"
#include "platform/physics/LayerMask.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/Tk2dTextMesh.h"

namespace kg {
namespace {

// Pressing multiplies by this and releasing divides by it, so a press and its release cancel out:
// 2 becomes 1.8, then 2 again.
constexpr float kPressedScale = 0.9f;

bool IsButton(const Ref<GameObject>& go) { return go && go->tag == "Button"; }

std::string FormatPosition(Vector3 p) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.1f, %.1f, %.1f)", p.x, p.y, p.z);
    return text;
}

// An object already marked for destruction counts as hidden even while it is still active.
bool Shown(const Ref<GameObject>& go) { return go && go->activeInHierarchy() && !go->PendingDestroy(); }

}  // namespace

// The search runs only while nothing is stored; if it finds nothing, the next call searches again.
Ref<ButtonsScript> ButtonsScript::Instance() {
    if (!instance.get()) instance = FindObjectOfType<ButtonsScript>();
    return instance.get();
}

void ButtonsScript::Start() {
    Screen::SetKeepAwake(true);
    StartCoroutine(CheckForInternetConnection());
}

void ButtonsScript::OnDestroy() { playerScore = 0; }

// The press is handled before the release, so a tap that starts and ends within one frame still
// clicks.
void ButtonsScript::Update() {
    if (Input::GetKeyDown(KeyCode::Escape)) OnBack();
    const InputSystem& input = Engine::Current().Input();
    if (auto* press = input.PressThisFrame()) TouchDown(*press);
    if (auto* release = input.ReleaseThisFrame()) TouchUp(*release);
}

void ButtonsScript::TouchDown(const PointerEvent& e) {
    const Vector3 p{e.screen.x, e.screen.y, 0};
    // Stored even when nothing was hit, so an earlier press can't pair with this touch's release.
    mouseDownObject = e.over;
    if (IsButton(mouseDownObject)) {
        AnimateButton(mouseDownObject, 1);
        PlayClick();
    }
    Log::Write(FormatPosition(p));
    Log::Write(mouseDownObject ? mouseDownObject->name() : "null");
}

void ButtonsScript::TouchUp(const PointerEvent& e) {
    // The held button comes back to its size wherever the touch ends.
    if (IsButton(mouseDownObject)) AnimateButton(mouseDownObject, 2);
    mouseUpObject = e.over;
    // Sliding off before letting go cancels the click. The null test comes first because a touch
    // that starts and ends on nothing would otherwise count as a match.
    if (!mouseUpObject || !(mouseUpObject == mouseDownObject)) return;
    Click(mouseUpObject->name());
}

void ButtonsScript::PlayClick() {
    if (auto audio = GetComponent<AudioSource>()) audio->Play();
}

// The name alone decides: an object without the "Button" tag still acts if its name is listed, but
// it neither shrinks nor clicks audibly.
void ButtonsScript::Click(const std::string& name) {
    if (name == "PlayButton") StartCoroutine(StartGame());
    else if (name == "ExitButton") Application::Quit();
    else if (name == "TutorialContinueButton") HideTutorial();
    else if (name == "ResumeGameButton") HidePauseScreen();
    else if (name == "PauseScreenButton") ShowPauseScreen();
    else if (name == "RestartGamePauseButton" || name == "RestartGameButton") RestartGame(false);
    else if (name == "TutorialBackButton" || name == "HomeScreenButton" || name == "MainMenuButton") ExitGame(false);
    // Every other name (settings, shop, leaderboard, coins, ...) is recognised and does nothing.
}

Ref<GameObject> ButtonsScript::RaycastFunction(Vector3 screenPoint) {
    return PointerHitTest::At({screenPoint.x, screenPoint.y}).object;
}

// Scales relative to the present size, so each shrink needs exactly one matching release or the
// button drifts from its size.
void ButtonsScript::AnimateButton(Ref<GameObject> button, int OnOff) {
    if (!button) return;
    const Vector3 s = button->transform().LocalScale();
    const float f = OnOff == 1 ? kPressedScale : 1.0f / kPressedScale;
    button->transform().SetLocalScale({s.x * f, s.y * f, s.z});
}

std::vector<Ref<GameObject>> ButtonsScript::ShownButtons() const {
    std::vector<Ref<GameObject>> shown;
    for (const auto& b : buttons)
        if (Shown(b)) shown.push_back(b);
    return shown;
}

// Hidden buttons keep their layer, which is what leaves a pop-up that opens later usable.
void ButtonsScript::PauseGame() {
    canPlay = false;
    for (auto& b : ShownButtons()) b->layer = LayerMask::kIgnoreRaycast;
}

void ButtonsScript::ResumeGame() {
    canPlay = true;
    for (auto& b : ShownButtons()) b->layer = LayerMask::kDefault;
}

void ButtonsScript::ShowPauseScreen() {
    // Must come before the pop-up is shown: its buttons are still hidden here, so they are not
    // switched off with the rest.
    PauseGame();
    if (pauseHolder) pauseHolder->SetActive(true);
}

void ButtonsScript::HidePauseScreen() {
    // Runs while the pop-up is still visible, so its own buttons are among those put back on the
    // default layer.
    ResumeGame();
    if (pauseHolder) pauseHolder->SetActive(false);
}

void ButtonsScript::HideTutorial() {
    ResumeGame();
    if (tutorialHolder) tutorialHolder->SetActive(false);
}

void ButtonsScript::ShowFinal() {
    canPlay = false;
    for (auto& b : ShownButtons()) {
        const std::string& n = b->name();
        // Exempts these three names in case they are already on screen; they stay on whatever
        // layer they had.
        if (n != "RestartGameButton" && n != "HomeScreenButton" && n != "MainMenuButton")
            b->layer = LayerMask::kIgnoreRaycast;
    }
    // Play has stopped and the buttons are off by now, even when there is no pop-up to show.
    if (!finalPopUpHolder) {
        Log::Write("ShowFinal: no final pop-up in this scene");
        return;
    }
    finalPopUpHolder->SetActive(true);
    auto score = finalPopUpHolder->FindChild("AnimationHolder/BlackPopUp/ScoreText");
    if (auto text = score ? score->GetComponent<Tk2dTextMesh>() : Ref<Tk2dTextMesh>())
        text->SetText(std::to_string(playerScore.get()));
}

void ButtonsScript::RestartGame(bool) {
    playerScore = 0;
    nextScene = "game";
    SceneManager::LoadScene(Owner()->GetScene()->name());
}

void ButtonsScript::ExitGame(bool) {
    playerScore = 0;
    nextScene = "main";
    // With a frame, leaving is entirely its job; the time scale and loading scene below are for
    // screens without one.
    if (auto manager = frame) {
        manager->ExitMiniGame();
        return;
    }
    // A screen without the mini-game frame (the start screen) leaves through the loading scene at once.
    Time::SetTimeScale(1);
    SceneManager::LoadScene(MiniGameFrame::kLoadingScene);
}

Routine ButtonsScript::StartGame() {
    co_await NextFrame();
    nextScene = "main";
    SceneManager::LoadScene("ClimbTheTower");
}

Routine ButtonsScript::InitializeGame() {
    ResumeGame();
    Camera* camera = Camera::main();
    auto gate = camera->Owner() ? camera->Owner()->FindChild("LoadingGateHolder/AnimationHolder") : Ref<GameObject>();
    auto animator = gate ? gate->GetComponent<Animator>() : Ref<Animator>();
    // Stays 0 without a gate animator, so the wait below asks for no time.
    float clip = 0;
    if (animator) {
        animator->Play("LoadingGateOpen");
        clip = animator->ClipLength("LoadingGateOpen");
    }
    const bool watchedTutorial = PlayerPrefs::HasKey("WatchedTutorial");
    co_await WaitForSeconds(clip);
    if (watchedTutorial) canPlay = true;
}

Routine ButtonsScript::CheckForInternetConnection() {
    auto request = Application::SendWebRequest(Application::connectivityTestUrl());
    // Offline the request is over at once, and so is the test.
    if (!request->isDone()) co_await WaitUntil([request] { return request->isDone(); });
    // Set before internetCheckDone, so a reader who sees the check done also sees its result.
    internetOK = request->error().empty();
    internetCheckDone = true;
}

// The first match wins: the frame, then the final pop-up, the pause, the tutorial. A pause opens
// only while canPlay holds; with none of these, back leaves the game.
void ButtonsScript::OnBack() {
    if (frame && frame->HandleBack()) return;
    if (Shown(finalPopUpHolder)) ExitGame(false);
    else if (Shown(pauseHolder)) HidePauseScreen();
    else if (Shown(tutorialHolder)) HideTutorial();
    else if (pauseHolder && canPlay) ShowPauseScreen();
    else ExitGame(false);
}

}  // namespace kg
