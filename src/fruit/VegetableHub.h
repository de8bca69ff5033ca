#pragma once
#include "fruit/FruitHub.h"

namespace kg {

// The vegetable hub ("VegitableScene"): the same doors and controls as the fruit hub.
class VegetableHub : public FruitHub {};

}  // namespace kg
