/*
 * Tilts its object by -5 degrees, then starts an endless linear ping-pong turn to 5.
 */
#include "effects/niddle.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"

namespace kg {

void niddle::Start() {
    transform().Rotate({0, 0, -5});
    Tween::RotateTo(*Owner(), TweenArgs().Z(5).Loop(LoopType::pingPong).Time(0.7f).Ease(EaseType::linear));
}

}  // namespace kg
