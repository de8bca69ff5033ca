/*
 * Destroys the owner of each 2D collider that enters, without looking at its tag.
 */
#include "fruitslice/FruitDestroyer.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Collider2D.h"

namespace kg {

void FruitDestroyer::OnTriggerEnter2D(Collider2D* other) {
    if (other && other->Owner()) Destroy(other->Owner());
}

}  // namespace kg
