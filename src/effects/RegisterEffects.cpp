#include "game/Game.h"

namespace kg {

void RegisterEffects() {}

}  // namespace kg
