#pragma once

namespace kg {

// Registers the mini-game frame (doors in, the way back, double money); called once by RegisterGame().
void RegisterMinigames();

}  // namespace kg
