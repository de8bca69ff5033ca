/*
 * Registers two types for lookup by name, LoadingEffect by way of SceneFinish::AddTrio and
 * scenefinish directly.
 */
#include "game/Game.h"
#include "navigation/LoadingEffect.h"
#include "navigation/SceneFinish.h"
#include "navigation/light/scenefinish.h"
#include "platform/core/Reflect.h"

namespace kg {

void RegisterCelebration() {
    SceneFinish::AddTrio(Reflect<LoadingEffect>("LoadingEffect")
                             .Field("Obj", &LoadingEffect::Obj)
                             .Method("Effect", &LoadingEffect::Effect)
                             .Method("Reset", &LoadingEffect::Reset));
    // The lower-case scenefinish is a separate type from the SceneFinish used above, and the two
    // differ only in case.
    Reflect<scenefinish>("scenefinish")
        .Method("endscene", &scenefinish::endscene)
        .Method("nexteffect", &scenefinish::nexteffect)
        .Method("next", &scenefinish::next);
}

}  // namespace kg
