#pragma once

namespace kg {

// Registers every component type of the engine and the game, once. Call before loading scenes.
// Each game folder declares its own registration function in its Register*.h.
void RegisterGame();

}  // namespace kg
