/*
 * Reuses two SceneFinish parts, naming its own empty nexteffect as the completion.
 */
#include "navigation/light/scenefinish.h"

#include "navigation/SceneFinish.h"

namespace kg {

void scenefinish::endscene() {
    SceneFinish::MoveNext(*this, "nexteffect");
    SceneFinish::PlaySounds();
}

}  // namespace kg
