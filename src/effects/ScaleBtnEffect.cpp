#include "effects/ScaleBtnEffect.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"

namespace kg {

void ScaleBtnEffect::Start() {
    Tween::ScaleTo(*Owner(), TweenArgs()
                                 .X(1.1f)
                                 .Y(1.1f)
                                 .Time(0.5f)
                                 .Ease(EaseType::easeOutElastic)
                                 .Loop(LoopType::pingPong));
}

}  // namespace kg
