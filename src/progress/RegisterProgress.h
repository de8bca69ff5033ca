#pragma once

namespace kg {

// Registers the progress store, the coin counter and the splash; called once by RegisterGame().
void RegisterProgress();

}  // namespace kg
