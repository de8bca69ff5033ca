#pragma once

namespace kg {

// Registers the decorations; called once by RegisterGame().
void RegisterEffects();

}  // namespace kg
