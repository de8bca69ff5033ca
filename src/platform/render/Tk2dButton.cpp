#include "platform/render/Tk2dButton.h"

#include "platform/core/GameObject.h"
#include "platform/core/LoadContext.h"
#include "platform/core/TypeInfo.h"

namespace kg {

void Tk2dButton::OnMouseDown(const PointerEvent&) { Press(); }

void Tk2dButton::OnMouseUp(const PointerEvent& e) { Release(e.over.get() == Owner()); }

void Tk2dButton::OnDisable() {
    if (!pressed_) return;
    pressed_ = false;
    if (Owner()->Alive()) Owner()->NotifyTransformChanged();
}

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

Status Tk2dButton::CheckMethods(Tk2dButton& button, LoadContext& ctx) {
    // Target paths resolve once the whole tree exists, so the look-up waits for it too.
    ctx.Defer([&button]() -> Status {
        for (const auto& [field, method] : {std::pair{"pressedMethod", &button.pressedMethod},
                                            std::pair{"releasedMethod", &button.releasedMethod}})
            if (auto checked = CheckMethod(button, field, *method); !checked.ok()) return checked;
        return Status::Ok();
    });
    return Status::Ok();
}

Status Tk2dButton::CheckMethod(const Tk2dButton& button, const std::string& field, const std::string& method) {
    if (method.empty()) return Status::Ok();
    if (!button.targetObject) return Status::Error(field + " \"" + method + "\" names no targetObject to call");
    // The button passes its number, or nothing while it is 0 (an int operation then reads 0).
    // The number may be set at run time (tiles dealt a letter), so a 0 at load is no fault.
    const Arg number(button.ObjectNumber);
    bool found = false;
    for (const auto& c : button.targetObject->Components()) {
        const MethodInfo* m = c->Type() ? c->Type()->FindMethod(method) : nullptr;
        if (!m) continue;
        // The message goes to every component that has the operation: each must take the number.
        if (!ArgFits(number, m->arg))
            return Status::Error(field + ": operation " + c->Type()->name + "." + method + " takes " +
                                 ArgKindName(m->arg) + ", not the button number");
        found = true;
    }
    if (!found)
        return Status::Error(field + ": no component on '" + button.targetObject->Path() + "' has an operation \"" +
                             method + "\"");
    return Status::Ok();
}

void Tk2dButton::Notify(const std::string& method) const {
    if (method.empty() || !targetObject) return;
    if (ObjectNumber != 0) targetObject->SendMessage(method, ObjectNumber);
    else targetObject->SendMessage(method);
}

}  // namespace kg
