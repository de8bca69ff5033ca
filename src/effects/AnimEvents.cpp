/*
 * Removes the component's whole game object, not just the component.
 */
#include "effects/AnimEvents.h"

#include "platform/core/SceneManager.h"

namespace kg {

void AnimEvents::SelfDestroy() { Destroy(gameObject()); }

}  // namespace kg
