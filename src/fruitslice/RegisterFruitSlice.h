#pragma once

namespace kg {

// Registers the fruit slicing game; called once by RegisterGame().
void RegisterFruitSlice();

}  // namespace kg
