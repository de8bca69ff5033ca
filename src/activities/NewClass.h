#pragma once
#include "activities/FruiteScene.h"

namespace kg {

// The vegetable hub ("VegitableScene"): the same doors and controls as the fruit hub.
class NewClass : public FruiteScene {};

}  // namespace kg
