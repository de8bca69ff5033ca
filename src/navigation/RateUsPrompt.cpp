#include "navigation/RateUsPrompt.h"

#include "ads/AdsIds.h"
#include "platform/device/Application.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"

namespace kg {
namespace {
// An address that no AdsIds has set yet opens nothing.
void OpenAddress(const std::optional<std::string>& url) {
    if (url) Application::OpenURL(*url);
}
}  // namespace


void RateUsPrompt::Start() {
    if (PlayerPrefs::GetInt("rateus") != 0) return;
    if (!AdsIds::Configured(AdsIds::rates_us)) return;  // nowhere to rate: never asked
    ++counter;
    if (counter % 4 != 0) return;
    counter = 2;
    if (RateusObj) RateusObj->SetActive(true);
    if (TransLayer) TransLayer->SetActive(true);
}

void RateUsPrompt::Rate() {
    PlayerPrefs::SetInt("rateus", 1);
    OpenAddress(AdsIds::rates_us);
}

void RateUsPrompt::Later() {
    if (RateusObj) RateusObj->SetActive(false);
    if (TransLayer) TransLayer->SetActive(false);
}

}  // namespace kg
