#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Status.h"

namespace kg {

class GameObject;
class LoadContext;

// A sprite button of the toolkit. Hit through its object's collider (or where its sprite takes
// taps when it has none). A press calls `pressedMethod`, a release over the button `releasedMethod`, on
// `targetObject`, passing `ObjectNumber` as the int argument (no argument when it is 0).
// Switched off (SetEnabled(false)) it ignores the pointer.
class Tk2dButton : public Component {
public:
    int ObjectNumber = 0;
    Ref<GameObject> targetObject;
    std::string pressedMethod;
    std::string releasedMethod;

    // The pointer hooks: a press presses the button, a release releases it (over it or not).
    void OnMouseDown(const PointerEvent& e) override;
    void OnMouseUp(const PointerEvent& e) override;
    // Switched off while held, it lets go (no release call) and shows its own size again.
    void OnDisable() override;
    // The pointer went down on the button.
    void Press();
    // The pointer came up after a press on the button; `over` when it is still over it.
    void Release(bool over);
    // Held down right now (the renderer shows it a little smaller).
    bool IsPressed() const { return pressed_; }
    // Load check: each method named must be an operation of a component on `targetObject`
    // that takes the button number (checked once the whole tree exists, like other bindings).
    static Status CheckMethods(Tk2dButton& button, LoadContext& ctx);

private:
    static Status CheckMethod(const Tk2dButton& button, const std::string& field, const std::string& method);
    void Notify(const std::string& method) const;
    bool pressed_ = false;
};

}  // namespace kg
