/*
 * Ties each decoration class to the string it is looked up by, and two of them to methods that can
 * be called by name. The string need not match the class: DownLeftArrowEffect goes by
 * "arrowneweffect" and NeedleWobble by "niddle", so renaming a class must leave its string alone.
 */
#include "effects/RegisterEffects.h"

#include "effects/ArrowEffect.h"
#include "effects/BlinkEffect.h"
#include "effects/ButtonEffect.h"
#include "effects/DownArrowEffect.h"
#include "effects/LeftArrowEffect.h"
#include "effects/LoopRotate.h"
#include "effects/Rotation.h"
#include "effects/ScaleBtnEffect.h"
#include "effects/DownLeftArrowEffect.h"
#include "effects/JellyEffect.h"
#include "effects/NeedleWobble.h"
#include "effects/RightArrowEffect.h"
#include "platform/core/Reflect.h"

namespace kg {

void RegisterEffects() {
    Reflect<ArrowEffect>("ArrowEffect");
    Reflect<DownLeftArrowEffect>("arrowneweffect");
    Reflect<DownArrowEffect>("DownArrowEffect");
    Reflect<LeftArrowEffect>("LeftArrowEffect");
    Reflect<RightArrowEffect>("rightarrow");
    Reflect<ButtonEffect>("ButtonEffect");
    Reflect<ScaleBtnEffect>("ScaleBtnEffect");
    // JellyEffect's Describe passes "scaleeffect" as its completion call, so this string must stay
    // equal to that one for the second wobble to start.
    Reflect<JellyEffect>("jellyeffect").Method("scaleeffect", &JellyEffect::scaleeffect);
    Reflect<LoopRotate>("LoopRotate");
    Reflect<Rotation>("Rotation");
    Reflect<NeedleWobble>("niddle");
    Reflect<BlinkEffect>("BlinkEffect").Method("Blink", &BlinkEffect::Blink);
}

}  // namespace kg
