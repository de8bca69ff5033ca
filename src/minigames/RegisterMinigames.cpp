#include "game/Game.h"
#include "drag/RegisterDrag.h"
#include "minigames/MiniGame1.h"
#include "minigames/MiniGame2.h"
#include "navigation/SceneFinish.h"
#include "platform/physics/BoxCollider.h"
#include "platform/core/Reflect.h"

namespace kg {

void RegisterMinigames() {
    RegisterDragKit();
    SceneFinish::AddTrio(Reflect<MiniGame1>("MiniGame1")
                             .Field("AllFruit", &MiniGame1::AllFruit)
                             .Field("coll", &MiniGame1::coll)
                             .Field("x1", &MiniGame1::x1)
                             .Field("x2", &MiniGame1::x2)
                             .Method("MiniGame", &MiniGame1::MiniGame));
    SceneFinish::AddTrio(Reflect<MiniGame2>("MiniGame2").Method("home", &MiniGame2::home));
    RegisterFruitSlice();
}

}  // namespace kg
