/*
 * Delegates syncing to the page's script; without a kgSyncStorage hook, nothing happens.
 */
#include "platform/prefs/WebStorage.h"

#include <emscripten.h>

namespace kg {

void SyncWebStorage() {
    EM_ASM(if (Module.kgSyncStorage) Module.kgSyncStorage(););
}

}  // namespace kg
