#include "game/Game.h"
#include "celebration/LoadingEffect.h"
#include "celebration/SceneFinish.h"
#include "platform/core/Reflect.h"

namespace kg {

void RegisterCelebration() {
    SceneFinish::AddTrio(Reflect<LoadingEffect>("LoadingEffect")
                             .Field("Obj", &LoadingEffect::Obj)
                             .Method("Effect", &LoadingEffect::Effect)
                             .Method("Reset", &LoadingEffect::Reset));
}

}  // namespace kg
