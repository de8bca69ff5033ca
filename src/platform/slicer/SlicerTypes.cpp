#include "platform/PlatformTypes.h"
#include "platform/core/Reflect.h"
#include "platform/slicer/SlicedSprite.h"

namespace kg {

// Pieces are made by the kit at run time; the type name lets scripts and tools see them.
void RegisterSlicerTypes() { Reflect<SlicedSprite>("SlicedSprite"); }

}  // namespace kg
