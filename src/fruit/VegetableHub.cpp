#include "fruit/VegetableHub.h"

// The vegetable hub has no behaviour of its own; its type is registered beside the fruit hub's.
