#include "game/Game.h"

namespace kg {

void RegisterAds() {}

}  // namespace kg
