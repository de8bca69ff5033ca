/*
 * Gives taps their sounds and short scale or turn tweens. Pop, Vanish and Pulse each stop the
 * object's running tweens first, so a looping Pulse cannot go on pulling at the same scale.
 */
#include "effects/TapFeedback.h"

#include "platform/audio/AudioSource.h"
#include "platform/render/Image.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"

namespace kg {

void TapFeedback::Sound(const Ref<AudioSource>& sound) {
    if (sound) sound->Play();
}

bool TapFeedback::Speak(GameObject& go) {
    auto audio = go.GetComponent<AudioSource>();
    if (audio) audio->Play();
    return static_cast<bool>(audio);
}

void TapFeedback::Pop(GameObject& go) {
    Tween::Stop(go);
    go.transform().SetLocalScale({1.25f, 1.25f, 1});
    Tween::ScaleTo(go, TweenArgs().Scale({1, 1, 1}).Time(0.35f).Ease(EaseType::easeOutBack));
}

void TapFeedback::Wobble(GameObject& go) { Tween::PunchRotation(go, {0, 0, 12}, 0.5f, 6); }

void TapFeedback::Vanish(GameObject& go) {
    Tween::Stop(go);
    // The callback runs 0.3 s later, so it holds its own Ref and tests it before hiding the
    // object.
    Ref<GameObject> target(std::static_pointer_cast<GameObject>(go.shared_from_this()));
    Tween::ScaleTo(go, TweenArgs().Scale({0.01f, 0.01f, 1}).Time(0.3f).Ease(EaseType::easeInBack).OnCompleteCall([target] {
        // The scale is left at 0.01, so code that shows the object again has to restore it.
        if (target) target->SetActive(false);
    }));
}

void TapFeedback::Pulse(GameObject& go) {
    Tween::Stop(go);
    // Starting from exactly 1 keeps the pulse between 1 and 1.12 even when it interrupts a
    // half-finished pop.
    go.transform().SetLocalScale({1, 1, 1});
    Tween::ScaleTo(go, TweenArgs().Scale({1.12f, 1.12f, 1}).Time(0.7f).Ease(EaseType::easeInOutSine).Loop(LoopType::pingPong));
}

void TapFeedback::SetPicture(GameObject& go, const Sprite& sprite) {
    if (auto renderer = go.GetComponent<SpriteRenderer>()) renderer->SetSprite(sprite);
    if (auto image = go.GetComponent<Image>()) image->SetSprite(sprite);
}

}  // namespace kg
