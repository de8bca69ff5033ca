#include "ads/WatchAdsPopHandle.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Button.h"
#include "platform/render/Tk2dButton.h"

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
        OnCompleteVideoWatches();
        return;
    }
    Log::Write("BtnDisable");
    SwitchParentButtons(false);
}

void WatchAdsPopHandle::OnCompleteVideoWatches() {
    const std::string key = Owner()->name();
    Log::Write("Rewarded Ad Showed Give RewardWatchVedioBtnName::" + std::to_string(PlayerPrefs::GetInt(key)));
    PlayerPrefs::SetInt(key, 1);
    SwitchParentButtons(true);
    Destroy(Owner());
}

void WatchAdsPopHandle::SwitchParentButtons(bool on) {
    SwitchParentButton<Tk2dButton>(*Owner(), on, "sprite button");
    SwitchParentButton<Button>(*Owner(), on, "UI button");
}

}  // namespace kg
