#include "ads/WatchAdsPopHandle.h"

#include "celebration/Friend.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Button.h"
#include "platform/render/Tk2dButton.h"
#include "platform/tween/Tween.h"

namespace kg {
namespace {

// The overlay carries a button of kind T: switch the parent's button of that kind.
template <class T>
void SwitchParentButton(GameObject& overlay, bool on, const char* kind) {
    if (!overlay.GetComponent<T>()) return;
    GameObject* parent = overlay.Parent();
    Ref<T> button = parent ? parent->GetComponent<T>() : Ref<T>();
    if (button) button->SetEnabled(on);
    else Log::Write("Unlock overlay " + overlay.Path() + ": its parent has no " + kind + " to switch");
}

}  // namespace

void WatchAdsPopHandle::OnEnable() {
    if (PlayerPrefs::GetInt(Owner()->name()) != 0) {
        Unlock();
        Destroy(Owner());  // unlocked in an earlier visit: no moment to show
        return;
    }
    Log::Write("BtnDisable");
    SwitchParentButtons(false);
}

void WatchAdsPopHandle::OnCompleteVideoWatches() {
    Unlock();
    ShowUnlockMoment();
    if (useOnUnlock)
        if (GameObject* item = Owner()->Parent())
            if (auto button = item->GetComponent<Button>()) button->Click();
}

void WatchAdsPopHandle::Unlock() {
    const std::string key = Owner()->name();
    Log::Write("Rewarded Ad Showed Give RewardWatchVedioBtnName::" + std::to_string(PlayerPrefs::GetInt(key)));
    PlayerPrefs::SetInt(key, 1);
    SwitchParentButtons(true);
}

void WatchAdsPopHandle::ShowUnlockMoment() {
    GameObject& lock = *Owner();
    const Vector3 at = lock.transform().Position();
    // A chime and a sparkle where the lock was.
    if (auto sparkle = Engine::Current().Instantiate(std::string(kSparkleTemplate), at))
        Engine::Current().Destroy(sparkle.get(), kSparkleSeconds);
    // The friend jumps and claps for the new game.
    Friend::CheerAtUnlock();
    // The lock springs open and flies away, spinning and shrinking.
    Tween::MoveTo(lock, TweenArgs().Position({at.x + 1.5f, at.y + 6, at.z}).Time(kFlySeconds).Ease(EaseType::easeInBack));
    Tween::RotateTo(lock, TweenArgs().Z(200).Time(kFlySeconds).Ease(EaseType::easeInQuad));
    Tween::ScaleTo(lock, TweenArgs().Scale({0.3f, 0.3f, 1}).Time(kFlySeconds).Ease(EaseType::easeInQuad));
    Engine::Current().Destroy(&lock, kFlySeconds);
    // The entry wobbles as the lock leaves it: it can be played now.
    if (GameObject* entry = lock.Parent()) Tween::PunchRotation(*entry, {0, 0, 14}, kWobbleSeconds, 6, 0.8f);
}

void WatchAdsPopHandle::SwitchParentButtons(bool on) {
    SwitchParentButton<Tk2dButton>(*Owner(), on, "sprite button");
    SwitchParentButton<Button>(*Owner(), on, "UI button");
}

}  // namespace kg
