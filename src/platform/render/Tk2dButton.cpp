#include "platform/render/Tk2dButton.h"

#include "platform/core/GameObject.h"

namespace kg {

void Tk2dButton::Press() {
    if (!IsActiveAndEnabled()) return;
    pressed_ = true;
    Owner()->NotifyTransformChanged();  // a held button shows smaller
    Notify(pressedMethod);
}

void Tk2dButton::Release(bool over) {
    const bool wasPressed = pressed_;
    pressed_ = false;
    Owner()->NotifyTransformChanged();  // a held button shows smaller
    if (wasPressed && over && IsActiveAndEnabled()) Notify(releasedMethod);
}

void Tk2dButton::Notify(const std::string& method) const {
    if (method.empty() || !targetObject) return;
    if (ObjectNumber != 0) targetObject->SendMessage(method, ObjectNumber);
    else targetObject->SendMessage(method);
}

}  // namespace kg
