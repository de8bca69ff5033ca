#include "effects/Rotation.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"

namespace kg {

void Rotation::Start() {
    transform().Rotate({0, 0, 5});
    Tween::RotateTo(*Owner(), TweenArgs().Z(-15000).Speed(20).Ease(EaseType::linear));
}

}  // namespace kg
