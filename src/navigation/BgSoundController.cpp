#include "navigation/BgSoundController.h"

#include "navigation/GrownUpsPage.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"

namespace kg {


void BgSoundController::Awake() {
    if (instance && instance->Owner() != Owner()) {
        // Gone before it can play or be seen: destroyed at once, not at the end of the frame.
        Owner()->SetActive(false);
        Destroy(Owner());
        return;
    }
    instance = SelfRef<BgSoundController>();
    DontDestroyOnLoad(Owner());
    GrownUpsPage::ApplyStoredMusic();  // the grown-ups' music switch lasts to the next start
}

}  // namespace kg
