#include "game/Game.h"
#include "minigames/Drag.h"
#include "minigames/dg.h"
#include "minigames/dg1.h"
#include "platform/core/Reflect.h"

namespace kg {

void RegisterMinigames() {
    Reflect<Drag>("Drag");
    Reflect<dg>("dg");
    Reflect<dg1>("dg1");
}

}  // namespace kg
