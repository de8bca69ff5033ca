#include "game/Game.h"
#include "minigames/Drag.h"
#include "fruit/FruitDropper.h"
#include "fruit/NumberedPieces.h"
#include "celebration/SceneFinish.h"
#include "platform/physics/BoxCollider.h"
#include "minigames/dg.h"
#include "minigames/dg1.h"
#include "platform/core/Reflect.h"

namespace kg {

void RegisterMinigames() {
    Reflect<Drag>("Drag");
    Reflect<dg>("dg");
    Reflect<dg1>("dg1");
    SceneFinish::AddTrio(Reflect<FruitDropper>("MiniGame1")
                             .Field("AllFruit", &FruitDropper::AllFruit)
                             .Field("coll", &FruitDropper::coll)
                             .Field("x1", &FruitDropper::x1)
                             .Field("x2", &FruitDropper::x2)
                             .Method("MiniGame", &FruitDropper::MiniGame));
    SceneFinish::AddTrio(Reflect<NumberedPieces>("MiniGame2").Method("home", &NumberedPieces::home));
    RegisterFruitSlice();
}

}  // namespace kg
