#include "effects/jellyeffect.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"

namespace kg {

void jellyeffect::Start() {
    Tween::ScaleTo(*Owner(), TweenArgs()
                                 .X(0.9f)
                                 .Y(1.0f)
                                 .Time(0.3f)
                                 .Ease(EaseType::easeOutElastic)
                                 .Loop(LoopType::pingPong)
                                 .OnComplete("scaleeffect", gameObject()));
}

void jellyeffect::scaleeffect() {
    // Replaces the first wobble (a new scale stops the looping one), so it runs once, not per pass.
    Tween::ScaleTo(*Owner(), TweenArgs()
                                 .X(1.0f)
                                 .Y(0.9f)
                                 .Time(0.8f)
                                 .Ease(EaseType::easeOutElastic)
                                 .Loop(LoopType::pingPong));
}

}  // namespace kg
