/*
 * Carries a mini-game scene from entry to exit. Awake sets the orientation, then Start shows
 * either the tap prompt or, the first time, the tutorial behind a departing cover.
 * TapScreenToStart sends "StartGame" once, and ExitMiniGame saves and leaves behind the arriving
 * cover. Pop-ups close in two steps, an animation and then a delayed hide that Invoke calls by its
 * name. The run-wide statics carry the tutorial flag, the playing time and the return scene from
 * one scene to the next.
 */
#include "minigames/MiniGameFrame.h"

#include <cctype>
#include <climits>
#include <cstdlib>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/TypeInfo.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Animator.h"
#include "platform/render/Button.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/Text.h"
#include "progress/Wallet.h"

namespace kg {
namespace {

constexpr const char* kCover = "GameLoadingHolderInMiniGames";
constexpr const char* kTapPrompt = "PopUps/TapScreenToStart";
constexpr const char* kTutorial = "PopUps/PopUpTutorial";
constexpr const char* kGameOverBody = "PopUps/PopUpGameOverPortrait/AnimationHolder/Body/BodyContent";
constexpr const char* kCoinsText = "CoinsFinalSlot/CoinsFinalSlotText";
constexpr const char* kVideoOffer = "WatchVideoHolder";
constexpr double kPopUpCloseSeconds = 0.9;

// An empty reference is skipped, so callers can pass on the result of a failed lookup unchecked.
void SetShown(const Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

Ref<Animator> AnimatorOf(const Ref<GameObject>& go) { return go ? go->GetComponent<Animator>() : Ref<Animator>(); }

// Plays a pop-up state; "Open" and "MainMenuClosed" also drive the panel's grow and shrink.
void PlayState(const Ref<GameObject>& go, const std::string& state) {
    auto a = AnimatorOf(go);
    if (!a) return;
    a->Play(state);
    if (state == "Open") a->SetBool("IsOpen", true);
    else if (state == "MainMenuClosed") a->SetBool("IsOpen", false);
}

// Keeps a button from being pressed again while its pop-up plays the closing animation.
void StopInput(const Ref<GameObject>& go) {
    if (!go) return;
    if (auto b = go->GetComponent<Button>()) b->interactable = false;
}

// A whole number with an optional sign and blanks around it that fits an int; nothing else.
bool ParseWholeNumber(const std::string& text, int& out) {
    std::size_t i = 0, n = text.size();
    while (i < n && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    while (n > i && std::isspace(static_cast<unsigned char>(text[n - 1]))) --n;
    std::size_t digits = i;
    if (digits < n && (text[digits] == '+' || text[digits] == '-')) ++digits;
    // Empty text, blanks alone or a lone sign leave no digits to read.
    if (digits == n) return false;
    for (std::size_t k = digits; k < n; ++k)
        if (!std::isdigit(static_cast<unsigned char>(text[k]))) return false;
    // Ten digits keep strtoll far from overflow: 9999999999 fits a long long and then fails the
    // int range below. Leading zeros count too, so an 11-digit 00000000001 is refused.
    if (n - digits > 10) return false;
    const long long v = std::strtoll(text.substr(i, n - i).c_str(), nullptr, 10);
    if (v < INT_MIN || v > INT_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

// Whether a living component of the object has a registered method of this name; TapScreenToStart
// sends its message only then.
bool Answers(const GameObject& go, const std::string& method) {
    for (auto& c : go.Components())
        if (c->Alive() && c->Type() && c->Type()->FindMethod(method)) return true;
    return false;
}

}  // namespace

// The scene is searched only while the kept reference is empty; later calls reuse what was found.
Ref<MiniGameFrame> MiniGameFrame::Instance() {
    if (!instance.get()) instance = FindObjectOfType<MiniGameFrame>();
    return instance.get();
}

void MiniGameFrame::Awake() {
    // Must come first: the check below reads the screen orientation that this call may set.
    ApplyOrientation();
    // A portrait camera on a landscape screen would squash the picture: turn the aspect round.
    if (Screen::orientation() == ScreenOrientation::LandscapeLeft) {
        Camera* camera = Camera::main();
        // A 9:16 aspect of 0.5625 becomes about 1.78; an aspect of 1 or more is left alone.
        if (camera->aspect() < 1.0f) camera->SetAspect(1.0f / camera->aspect());
    }
}

void MiniGameFrame::ApplyOrientation() {
    // Keep leaves orientationIsLandscape as the last scene with a set orientation left it.
    if (orientation == PlayOrientation::Keep) return;
    const bool landscape = orientation == PlayOrientation::Landscape;
    Screen::SetOrientation(landscape ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait);
    orientationIsLandscape = landscape;
}

// A missing path is logged and gives an empty reference, which the helpers above accept.
Ref<GameObject> MiniGameFrame::CanvasChild(const std::string& path) const {
    auto found = canvas ? canvas->FindChild(path) : Ref<GameObject>();
    if (!found) Log::Write("MiniGameManager: no Canvas/" + path + " in this scene");
    return found;
}

Ref<GameObject> MiniGameFrame::GameOverBody() const { return CanvasChild(kGameOverBody); }

void MiniGameFrame::Start() {
    tapped_ = false;
    // LoadMainScene clears the run flag on the way out, so the stored key is what tells a later
    // mini game, or a later run, that the tutorial was shown.
    if (PlayerPrefs::HasKey(kTutorialKey) && PlayerPrefs::GetInt(kTutorialKey) == 1) opened = true;
    if (opened) {
        SetShown(CanvasChild(kCover), false);
        SetShown(CanvasChild(kTapPrompt), true);
        // Play is allowed at once here; on the tutorial path canPlay is set by TapScreenToStart.
        canPlay = true;
        return;
    }
    StartCoroutine(CoverLeaves());
    // Recorded when the tutorial opens, not when it closes, so leaving half-way still counts as
    // having seen it.
    opened = true;
    PlayerPrefs::SetInt(kTutorialKey, 1);
    auto tutorial = CanvasChild(kTutorial);
    SetShown(tutorial, true);
    Invoke("OpenTutorial", 0.5);
    PlayState(tutorial, "Open");
}

Routine MiniGameFrame::CoverLeaves() {
    auto cover = CanvasChild(kCover);
    auto holder = cover ? cover->FindChild("AnimationHolder") : Ref<GameObject>();
    auto animator = AnimatorOf(holder);
    if (!animator) {
        // With no animation to wait for, the cover is hidden at once rather than left over the
        // game.
        SetShown(cover, false);
        co_return;
    }
    animator->Play("LoadingGameplayDeparting");
    co_await WaitForSeconds(animator->ClipLength("LoadingGameplayDeparting"));
    // The cover has left the screen; it stays out of the way until the way out.
    if (cover && animator->CurrentState() == "LoadingGameplayDeparting") cover->SetActive(false);
}

void MiniGameFrame::OpenTutorial() { PlayState(CanvasChild(kTutorial), "Open"); }

void MiniGameFrame::CloseTutorial() {
    auto tutorial = CanvasChild(kTutorial);
    // The closing flag makes a second call during the 0.9-second animation do nothing, so only one
    // hide is scheduled. HideTutorialPopUp clears it.
    if (!tutorial || !tutorial->activeInHierarchy() || tutorialClosing_) return;
    tutorialClosing_ = true;
    PlayState(tutorial, "MainMenuClosed");
    StopInput(tutorial->FindChild("AnimationHolder/Body/ButtonsHolder/ButtonClose"));
    StopInput(tutorial->FindChild("AnimationHolder/Body"));
    Invoke("HideTutorialPopUp", kPopUpCloseSeconds);
}

void MiniGameFrame::HideTutorialPopUp() {
    SetShown(CanvasChild(kTutorial), false);
    tutorialClosing_ = false;
}

void MiniGameFrame::TapScreenToStart() {
    // Only the first tap after Start counts, so a game gets a single "StartGame" from here.
    if (tapped_) return;
    // Set before the message goes out, so that its receiver already finds play allowed.
    canPlay = true;
    Camera* camera = Camera::main();
    if (GameObject* target = camera->Owner(); target && Answers(*target, "StartGame")) target->SendMessage("StartGame");
    Log::Write("Start Game message sent");
    tapped_ = true;
    SetShown(CanvasChild(kTapPrompt), false);
}

// Uses the real clock, so a slowed or stopped game time does not change the result. Calling it
// while measuring starts the stretch afresh.
void MiniGameFrame::StartMeasureTime() {
    measuring_ = true;
    beginTime_ = Time::realtimeSinceStartup();
}

void MiniGameFrame::StopMeasureTime() {
    // A stop without a running measure keeps the last totalSeconds, so ExitMiniGame can call this
    // even if the game has already stopped the clock.
    if (!measuring_) return;
    measuring_ = false;
    stopTime_ = Time::realtimeSinceStartup();
    // Whole seconds, the fraction cut off; a clock that went back counts as 0.
    const double seconds = stopTime_ - beginTime_;
    // A stretch of 12.9 seconds gives 12.
    totalSeconds = seconds > 0 ? static_cast<int>(seconds) : 0;
}

void MiniGameFrame::OnApplicationPause(bool paused) {
    if (paused) {
        // Must be read before StopMeasureTime clears measuring_, or the clock would not start
        // again on return.
        statusOnPause_ = measuring_;
        StopMeasureTime();
    } else if (statusOnPause_) {
        // Begins a new stretch, so the time before the pause is not added to the next total.
        StartMeasureTime();
    }
}

void MiniGameFrame::AddMoney(int amount) { Wallet::Earn(amount); }

void MiniGameFrame::IncreaseMoney() { PlayerPrefs::Save(); }

// The amount earned is read back from the game-over text, so that slot must hold a plain whole
// number. If the text is missing or unreadable, nothing is paid and the display stays as it is.
void MiniGameFrame::DoubleMoney() {
    auto body = GameOverBody();
    auto slot = body ? body->FindChild(kCoinsText) : Ref<GameObject>();
    auto text = slot ? slot->GetComponent<Text>() : Ref<Text>();
    if (!text) {
        Log::Write("DoubleMoney: no " + std::string(kCoinsText) + " text; nothing changed");
        return;
    }
    int earned = 0;
    // Amounts whose double would not fit an int are refused: 1073741823 passes, 1073741824 does
    // not.
    if (!ParseWholeNumber(text->GetText(), earned) || earned > INT_MAX / 2 || earned < INT_MIN / 2) {
        Log::Write("DoubleMoney: the coins slot holds \"" + text->GetText() + "\", not a whole number; nothing changed");
        return;
    }
    // Coins are paid as they are earned: none wait unpaid in the frame.
    // The line is kept word for word as it always read ("trenutno u money": "money now").
    Log::Write("current earned money: " + std::to_string(earned) + ", trenutno u money: 0");
    // The first half was paid during play, so only one more share is due: a slot showing 120 pays
    // 120 and then reads 240.
    AddMoney(earned);
    IncreaseMoney();
    text->SetText(std::to_string(earned * 2));
    // The offer has to go, because another doubling would start from the figure just written.
    SetShown(body->FindChild(kVideoOffer), false);
}

// With false the offer itself stays as it is and only the pop-up opens; with true the offer is
// shown.
void MiniGameFrame::WatchVideoAvailability(bool status) {
    if (!status) {
        ShowNoWatchVideoPopup();
        return;
    }
    auto body = GameOverBody();
    SetShown(body ? body->FindChild(kVideoOffer) : Ref<GameObject>(), true);
}

void MiniGameFrame::ShowNoWatchVideoPopup() {
    if (!PopUpNoVideo) return;
    PopUpNoVideo->SetActive(true);
    PlayState(PopUpNoVideo, "Open");
}

void MiniGameFrame::CloseNoWatchVideoPopup() {
    if (!PopUpNoVideo) return;
    PlayState(PopUpNoVideo, "MainMenuClosed");
    // The object stays active until the closing animation has had its 0.9 seconds; hiding it now
    // would cut that off.
    Invoke("HideNoVideoPopUp", kPopUpCloseSeconds);
}

void MiniGameFrame::HideNoVideoPopUp() { DisableNoWatchVideoPopup(); }

void MiniGameFrame::DisableNoWatchVideoPopup() { SetShown(PopUpNoVideo, false); }

void MiniGameFrame::ExitMiniGame() {
    // Games may leave time slowed or stopped; normal speed is restored before the exit wait and
    // the next scene.
    Time::SetTimeScale(1);
    StopMeasureTime();
    IncreaseMoney();
    StartCoroutine(LoadMainScene());
}

Routine MiniGameFrame::LoadMainScene() {
    // The next frame's Start then decides from the stored key alone.
    opened = false;
    auto cover = CanvasChild(kCover);
    SetShown(cover, true);
    PlayState(cover ? cover->FindChild("AnimationHolder") : Ref<GameObject>(), "LoadingGameplayArriving");
    // Gives the cover time to arrive before the scene is replaced.
    co_await WaitForSeconds(2.0);
    SceneManager::LoadScene(kLoadingScene);
}

bool MiniGameFrame::HandleBack() {
    // Checked before the tutorial, so one press closes one pop-up and the tutorial waits for the
    // next.
    if (PopUpNoVideo && PopUpNoVideo->activeInHierarchy()) {
        CloseNoWatchVideoPopup();
        return true;
    }
    // Looked up directly, not through CanvasChild, so that a scene without a tutorial does not log
    // a line at every back press.
    auto tutorial = canvas ? canvas->FindChild(kTutorial) : Ref<GameObject>();
    if (tutorial && tutorial->activeInHierarchy()) {
        // Closing the tutorial starts the game, as its close button does.
        CloseTutorial();
        TapScreenToStart();
        return true;
    }
    return false;
}

}  // namespace kg
