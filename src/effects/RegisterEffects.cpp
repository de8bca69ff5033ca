#include "effects/ArrowEffect.h"
#include "effects/BlinkEffect.h"
#include "effects/ButtonEffect.h"
#include "effects/DownArrowEffect.h"
#include "effects/LeftArrowEffect.h"
#include "effects/LoopRotate.h"
#include "effects/Rotation.h"
#include "effects/ScaleBtnEffect.h"
#include "effects/arrowneweffect.h"
#include "effects/bgScrollling.h"
#include "effects/jellyeffect.h"
#include "effects/niddle.h"
#include "effects/rightarrow.h"
#include "game/Game.h"
#include "platform/core/Reflect.h"

namespace kg {

void RegisterEffects() {
    Reflect<ArrowEffect>("ArrowEffect");
    Reflect<arrowneweffect>("arrowneweffect");
    Reflect<DownArrowEffect>("DownArrowEffect");
    Reflect<LeftArrowEffect>("LeftArrowEffect");
    Reflect<rightarrow>("rightarrow");
    Reflect<ButtonEffect>("ButtonEffect");
    Reflect<ScaleBtnEffect>("ScaleBtnEffect");
    Reflect<jellyeffect>("jellyeffect").Method("scaleeffect", &jellyeffect::scaleeffect);
    Reflect<LoopRotate>("LoopRotate");
    Reflect<Rotation>("Rotation");
    Reflect<niddle>("niddle");
    Reflect<BlinkEffect>("BlinkEffect").Method("Blink", &BlinkEffect::Blink);
    Reflect<bgScrollling>("bgScrollling").Field("speed", &bgScrollling::speed);
}

}  // namespace kg
