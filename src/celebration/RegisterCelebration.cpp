/*
 * Makes the celebration components known by name to the reflection system, so that scene files can
 * set the listed fields and the listed methods can be called by name.
 */
#include "celebration/RegisterCelebration.h"

#include "celebration/Friend.h"
#include "celebration/LoadingEffect.h"
#include "celebration/NextArrow.h"
#include "celebration/SceneFinish.h"
#include "platform/core/Reflect.h"

namespace kg {

void RegisterCelebration() {
    // AddTrio runs on the finished chain and skips names already declared there. With its default
    // completion, this endscene has NextEffect called when the arrow lands.
    SceneFinish::AddTrio(Reflect<LoadingEffect>("LoadingEffect")
                             .Field("Obj", &LoadingEffect::Obj)
                             .Method("Effect", &LoadingEffect::Effect)
                             .Method("Reset", &LoadingEffect::Reset));
    Reflect<NextArrow>("NextArrow").Field("landing", &NextArrow::landing).Method("Leave", &NextArrow::Leave);
    Reflect<Friend>("Friend")
        .Field("idle", &Friend::idle)
        .Field("cheer", &Friend::cheer)
        .Field("shrug", &Friend::shrug)
        .Field("greetOnStart", &Friend::greetOnStart)
        .Method("Cheer", &Friend::Cheer)
        .Method("Shrug", &Friend::Shrug)
        .Method("Greet", &Friend::Greet);
}

}  // namespace kg
