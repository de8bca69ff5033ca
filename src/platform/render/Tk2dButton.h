#pragma once
#include <string>

#include "platform/core/Component.h"

namespace kg {

class GameObject;

// A sprite button of the toolkit. Hit through its object's collider (or its sprite when it has
// none). A press calls `pressedMethod`, a release over the button `releasedMethod`, on
// `targetObject`, passing `ObjectNumber` as the int argument (no argument when it is 0).
// Switched off (SetEnabled(false)) it ignores the pointer.
class Tk2dButton : public Component {
public:
    int ObjectNumber = 0;
    Ref<GameObject> targetObject;
    std::string pressedMethod;
    std::string releasedMethod;

    // The pointer went down on the button.
    void Press();
    // The pointer came up after a press on the button; `over` when it is still over it.
    void Release(bool over);
    // Held down right now (the renderer shows it a little smaller).
    bool IsPressed() const { return pressed_; }

private:
    void Notify(const std::string& method) const;
    bool pressed_ = false;
};

}  // namespace kg
