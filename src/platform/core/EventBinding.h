#pragma once
#include <string>
#include <vector>

#include "platform/core/Arg.h"
#include "platform/core/Object.h"
#include "platform/core/RunStatic.h"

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
// How deep bound calls are nested right now, and how many ran since the outermost began.
struct BoundCallNesting {
    int depth = 0;
    int calls = 0;
    bool logged = false;
};

// A binding may reach itself (a button whose click clicks itself, or a cycle of bindings): calls
// nest at most kMaxNesting deep and at most kMaxCallsPerRun run for one outermost invocation;
// past either the call is refused with a log line, so no file can overflow the stack or hang.
struct EventBinding {
    static constexpr int kMaxNesting = 8;
    static constexpr int kMaxCallsPerRun = 1000;

    std::vector<EventCall> calls;
    void Invoke() const;
    // Whether any call names this method (scripts find controls by the operation they run).
    bool Calls(const std::string& method) const;

private:
    static inline RunStatic<BoundCallNesting> nesting;
    // Whether `call` may run now; logs the refusal otherwise.
    static bool Admit(const EventCall& call);
    static void RunCall(const EventCall& call);
};

}  // namespace kg
