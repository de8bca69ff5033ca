#include "navigation/TitleScreen.h"

#include "navigation/BgSoundController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Screen.h"
#include "platform/tween/Tween.h"

namespace kg {
namespace {

// The object while it is shown; none once it is hidden or gone (the rate button may be hidden).
Ref<GameObject> IfShown(const Ref<GameObject>& go) { return go && go->activeInHierarchy() ? go : Ref<GameObject>(); }

}  // namespace

void TitleScreen::Start() {
    Screen::SuggestFullScreen(false);
    StartMenuObjects();
    // The music that lives on across scenes (this scene's own copy gives way to it).
    if (auto music = BgSoundController::Instance())
        if (auto audio = music->GetComponent<AudioSource>(); audio && !audio->isPlaying()) audio->Play();
}

bool TitleScreen::UpdateIsIdle() const { return Screen::orientation() == ScreenOrientation::LandscapeLeft; }

void TitleScreen::Update() { Screen::SetOrientation(ScreenOrientation::LandscapeLeft); }

void TitleScreen::play() { SceneManager::LoadScene("Scene7"); }

void TitleScreen::rateus() {}

void TitleScreen::StartMenuObjects() {
    auto shown = IfShown(title);
    if (!shown) return;
    float z = shown->transform().Position().z;
    Tween::MoveTo(*shown, TweenArgs()
                             .Position({2.039622f, 1.154681f, z})
                             .Time(1)
                             .Ease(EaseType::easeOutBack)
                             .OnComplete("nameefect", gameObject()));
}

void TitleScreen::NameEffect() {
    if (auto shown = IfShown(title)) shown->AddComponent("LeftArrowEffect");
    auto rate = IfShown(rateButton);
    if (auto playBtn = IfShown(playButton)) {
        float z = playBtn->transform().Position().z;
        TweenArgs args = TweenArgs().Position({0.9414684f, 0.0425787f, z}).Time(1).Ease(EaseType::easeOutBounce);
        // Without the rate button (no rating page configured) play's landing brings the effects.
        if (!rate) args.OnComplete("btneffect", gameObject());
        Tween::MoveTo(*playBtn, args);
    }
    if (rate) {
        float z = rate->transform().Position().z;
        Tween::MoveTo(*rate, TweenArgs()
                                 .Position({2.335824f, -0.8807113f, z})
                                 .Time(1)
                                 .Delay(0.1f)
                                 .Ease(EaseType::easeOutBounce)
                                 .OnComplete("btneffect", gameObject()));
    }
}

void TitleScreen::ButtonsEffect() {
    for (const Ref<GameObject>& button : {playButton, rateButton})
        if (auto go = IfShown(button)) go->AddComponent("niddle");
}

}  // namespace kg
