#include "effects/ArrowEffect.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"

namespace kg {

void ArrowEffect::Start() {
    Tween::ScaleTo(*Owner(), TweenArgs().X(0.98f).Loop(LoopType::pingPong).Speed(0.1f).Ease(EaseType::linear));
}

}  // namespace kg
