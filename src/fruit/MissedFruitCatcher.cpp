/*
 * Destroys the owner of an entering collider only when its tag is exactly "fruit"; a collider
 * without an owner is ignored.
 */
#include "fruit/MissedFruitCatcher.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Collider.h"

namespace kg {

void MissedFruitCatcher::OnTriggerEnter(Collider* other) {
    if (!other || !other->Owner() || other->Owner()->tag != "fruit") return;
    Log::Write("ObjDestroy");
    Destroy(other->Owner());
}

}  // namespace kg
