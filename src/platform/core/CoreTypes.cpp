/*
 * Registers CallOnStart and its two fields with reflection under the names given here.
 */
#include "platform/PlatformTypes.h"
#include "platform/core/CallOnStart.h"
#include "platform/core/Reflect.h"

namespace kg {

void RegisterCoreTypes() {
    Reflect<CallOnStart>("CallOnStart").Field("calls", &CallOnStart::calls).Field("delay", &CallOnStart::delay);
}

}  // namespace kg
