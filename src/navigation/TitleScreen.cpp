#include "navigation/TitleScreen.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/device/Screen.h"
#include "platform/tween/Tween.h"

namespace kg {

void TitleScreen::Start() {
    Screen::SuggestFullScreen(false);
    StartMenuObjects();
    if (auto music = FindObject("bgsound"))
        if (auto audio = music->GetComponent<AudioSource>(); audio && !audio->isPlaying()) audio->Play();
}

bool TitleScreen::UpdateIsIdle() const { return Screen::orientation() == ScreenOrientation::LandscapeLeft; }

void TitleScreen::Update() { Screen::SetOrientation(ScreenOrientation::LandscapeLeft); }

void TitleScreen::play() { SceneManager::LoadScene("Scene7"); }

void TitleScreen::rateus() {}

void TitleScreen::StartMenuObjects() {
    auto name = FindObject("name");
    if (!name) return;
    float z = name->transform().Position().z;
    Tween::MoveTo(*name, TweenArgs()
                             .Position({2.039622f, 1.154681f, z})
                             .Time(1)
                             .Ease(EaseType::easeOutBack)
                             .OnComplete("nameefect", gameObject()));
}

void TitleScreen::NameEffect() {
    if (auto name = FindObject("name")) name->AddComponent("LeftArrowEffect");
    auto rate = FindObject("rateus");
    if (auto playBtn = FindObject("play")) {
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
    for (const char* n : {"play", "rateus"})
        if (auto go = FindObject(n)) go->AddComponent("niddle");
}

}  // namespace kg
