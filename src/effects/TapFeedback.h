#pragma once
#include <string>

#include "platform/core/Assets.h"
#include "platform/core/GameObject.h"

namespace kg {

// What every tap in the garden gives at once: a sound from a named sound object of the scene,
// and a visible change (a pop for a good move, a gentle wobble for a wrong one).
class TapFeedback {
public:
    // Plays the AudioSource on the scene object of that name (nothing when there is none).
    static void Sound(const std::string& soundObject);
    // Plays the object's own AudioSource (a tool saying what it is for); false when it has none.
    static bool Speak(GameObject& go);
    static void Pop(GameObject& go);
    static void Wobble(GameObject& go);
    // Shrinks the object away and then hides it.
    static void Vanish(GameObject& go);
    // A slow endless pulse that says "tap me".
    static void Pulse(GameObject& go);
    // Sets the picture of a sprite or a UI image on the object.
    static void SetPicture(GameObject& go, const Sprite& sprite);
};

}  // namespace kg
