#pragma once

namespace kg {

// Registers the fruit and vegetable hubs, fruit catching and the numbered pieces; called once by RegisterGame().
void RegisterFruit();

}  // namespace kg
