#pragma once

namespace kg {

// Registers the garden map, its four level types and the level transition; called once by RegisterGame().
void RegisterGarden();

}  // namespace kg
