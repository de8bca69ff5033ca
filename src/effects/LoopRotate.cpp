#include "effects/LoopRotate.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"

namespace kg {

void LoopRotate::Start() {
    Tween::RotateTo(*Owner(), TweenArgs().Z(-1080).Loop(LoopType::loop).Speed(45).Ease(EaseType::linear));
}

}  // namespace kg
