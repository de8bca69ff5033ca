#include "effects/ButtonEffect.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"

namespace kg {

void ButtonEffect::Start() {
    transform().Rotate({0, 0, 5});
    Tween::RotateTo(*Owner(), TweenArgs().Z(-5).Loop(LoopType::pingPong).Speed(45).Ease(EaseType::linear));
}

}  // namespace kg
