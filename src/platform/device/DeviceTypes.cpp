/*
 * Registers the adult gate's fields and methods with the reflection system under text names, so
 * they can be found by name.
 */
#include "platform/PlatformTypes.h"
#include "platform/core/Reflect.h"
#include "platform/device/AdultGate.h"

namespace kg {

void RegisterDeviceTypes() {
    Reflect<AdultGate>("AdultGate")
        .Field("question", &AdultGate::question)
        .Field("typed", &AdultGate::typed)
        .Method("Choose", &AdultGate::Choose)
        .Method("Cancel", &AdultGate::Cancel);
}

}  // namespace kg
