#include "platform/render/Tk2dButton.h"

#include "platform/core/GameObject.h"
#include "platform/core/VisualChanges.h"

namespace kg {

void Tk2dButton::Press() {
    if (!IsActiveAndEnabled()) return;
    pressed_ = true;
    VisualChanges::Mark();
    Notify(pressedMethod);
}

void Tk2dButton::Release(bool over) {
    const bool wasPressed = pressed_;
    pressed_ = false;
    VisualChanges::Mark();
    if (wasPressed && over && IsActiveAndEnabled()) Notify(releasedMethod);
}

void Tk2dButton::Notify(const std::string& method) const {
    if (method.empty() || !targetObject) return;
    if (ObjectNumber != 0) targetObject->SendMessage(method, ObjectNumber);
    else targetObject->SendMessage(method);
}

}  // namespace kg
