#pragma once
#include "platform/core/Assets.h"

namespace kg {

class GameObject;

// The picture an object shows, whether it draws as a UI image or as a world sprite (the letter
// pieces are world sprites, so that the finger's drag reaches them).
class Pictures {
public:
    static Sprite Of(const GameObject& go);
    static void Set(GameObject& go, const Sprite& picture);
};

}  // namespace kg
