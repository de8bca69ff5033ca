/*
 * Destroys an object tagged "fruit" when it enters the trigger and ignores other objects, leaving
 * the basket's catch count untouched.
 */
#include "activities/OnTrigger1.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Collider.h"

namespace kg {

void OnTrigger1::OnTriggerEnter(Collider* other) {
    if (!other || !other->Owner() || other->Owner()->tag != "fruit") return;
    Log::Write("ObjDestroy");
    Destroy(other->Owner());
}

}  // namespace kg
