#include "platform/core/EventBinding.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeInfo.h"

namespace kg {

void EventBinding::Invoke() const {
    // Copy: a call may change the scene, and with it this binding's owner.
    auto calls_ = calls;
    for (auto& call : calls_) {
        if (!call.target) continue;
        if (call.component.empty()) {
            call.target->SendMessage(call.method, call.arg);
            continue;
        }
        for (auto& c : call.target->Components()) {
            if (c->Alive() && c->Type() && c->Type()->name == call.component) {
                c->CallMethod(call.method, call.arg);
                break;
            }
        }
    }
}

bool EventBinding::Calls(const std::string& method) const {
    for (auto& c : calls)
        if (c.method == method) return true;
    return false;
}

}  // namespace kg
