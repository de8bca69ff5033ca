#pragma once
#include <string>
#include <vector>

#include "platform/core/Arg.h"
#include "platform/core/Object.h"

namespace kg {

class GameObject;

// A control's bound operation: a method by name on a target object, with one argument.
// With `component` empty, every component of the target that has the method runs it.
struct EventCall {
    Ref<GameObject> target;
    std::string component;
    std::string method;
    Arg arg;
};

// The persistent calls of a control event (a button's click, say), run in order.
struct EventBinding {
    std::vector<EventCall> calls;
    void Invoke() const;
    // Whether any call names this method (scripts find controls by the operation they run).
    bool Calls(const std::string& method) const;
};

}  // namespace kg
