#pragma once
#include "platform/core/Assets.h"
#include "platform/core/GameObject.h"

namespace kg {

class AudioSource;

// What every tap in the garden gives at once: a sound, and a visible change (a pop for a good
// move, a gentle wobble for a wrong one). The sounds are handed in by the scene: a component that
// gives tap feedback has reference fields "click", "boing" (a gentle no), "pop" and "star" for
// those it plays, by default the scene's objects of those names ("Click", "Boing", "Pop", "Star").
class TapFeedback {
public:
    // Plays the sound handed in (nothing when the scene has none).
    static void Sound(const Ref<AudioSource>& sound);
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
