/*
 * Keeps the arrow's world position from waking and tweens it back there in 0.4 s on request.
 */
#include "celebration/NextArrow.h"

#include "effects/RightArrowEffect.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"

namespace kg {

void NextArrow::Awake() { start_ = transform().Position(); }

void NextArrow::Leave() {
    GameObject& arrow = *Owner();
    // Stopping comes first: after MoveTo it would cancel the way home as well.
    Tween::Stop(arrow);
    for (auto& bob : arrow.GetComponents<RightArrowEffect>()) Engine::Current().Destroy(bob.get());
    Tween::MoveTo(arrow, TweenArgs().Position(start_).Time(0.4f).Ease(EaseType::easeInBack));
}

}  // namespace kg
