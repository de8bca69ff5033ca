#pragma once

namespace kg {

// Registers the mini-game frame (doors in, the way back, double money) and the drag controllers; called once by RegisterGame().
void RegisterMinigames();

}  // namespace kg
