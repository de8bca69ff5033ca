#pragma once

namespace kg {

// Registers the scene-finish celebration, the friend and the loading indicator; called once by RegisterGame().
void RegisterCelebration();

}  // namespace kg
