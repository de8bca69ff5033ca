#pragma once

namespace kg {

// Registers the tower game, its fruit choice and its touch buttons; called once by RegisterGame().
void RegisterTower();

}  // namespace kg
