/*
 * Start schedules Effect by name; Effect starts both tweens together and aims the jump at local z
 * 0.
 */
#include "fruit/Shake.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"

namespace kg {

void Shake::Start() { Invoke("Effect", delaySeconds); }

void Shake::Effect() {
    Tween::PunchRotation(*Owner(), {0, 0, 20}, 1.0f, 5, 0.7f);
    const Vector3 at = transform().LocalPosition();
    Tween::Jump(*Owner(), {at.x, at.y, 0}, 0.2f, 2, 0.7f, /*local*/ true);
}

}  // namespace kg
