#include "effects/rightarrow.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"

namespace kg {

void rightarrow::Start() {
    Vector3 p = transform().Position();
    Tween::MoveTo(*Owner(), TweenArgs()
                                .Position({p.x - 0.2f, p.y, 0})
                                .Ease(EaseType::easeOutSine)
                                .Time(0.5f)
                                .Loop(LoopType::pingPong));
}

}  // namespace kg
