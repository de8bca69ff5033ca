/*
 * Runs the bound calls of a control event against live objects. Invoke passes the calls in order
 * through Admit, which keeps the nesting limits, then RunCall, which finds the receiver. The
 * counters are shared by nested invocations of different bindings, so a cycle across several
 * controls is stopped too.
 */
#include "platform/core/EventBinding.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeInfo.h"

namespace kg {

void EventBinding::Invoke() const {
    // Copy: a call may change the scene, and with it this binding's owner.
    auto calls_ = calls;
    BoundCallNesting& n = nesting.get();
    // Depth 0 marks the outermost invocation, so the call count and the log flag start afresh
    // here.
    if (n.depth == 0) n = {};
    ++n.depth;
    for (auto& call : calls_) {
        if (!call.target || !Admit(call)) continue;
        RunCall(call);
    }
    --n.depth;
}

bool EventBinding::Admit(const EventCall& call) {
    BoundCallNesting& n = nesting.get();
    std::string reason;
    // Depths 1 to 8 run and a call at depth 9 is refused, without adding to the call count.
    if (n.depth > kMaxNesting) reason = "bound calls nest deeper than " + std::to_string(kMaxNesting);
    else if (++n.calls > kMaxCallsPerRun) reason = "more than " + std::to_string(kMaxCallsPerRun) + " bound calls in one go";
    if (reason.empty()) return true;
    // One line per outermost invocation: a wide cycle would otherwise log every refused call.
    if (!n.logged)
        Log::Write("Bound call " + (call.component.empty() ? std::string() : call.component + ".") + call.method +
                   " on '" + call.target->Path() + "' refused: " + reason + " (does a binding call itself?)");
    n.logged = true;
    return false;
}

void EventBinding::RunCall(const EventCall& call) {
    if (call.component.empty()) {
        call.target->SendMessage(call.method, call.arg);
        return;
    }
    for (auto& c : call.target->Components()) {
        // The first live match takes the call; with no match nothing happens.
        if (c->Alive() && c->Type() && c->Type()->name == call.component) {
            c->CallMethod(call.method, call.arg);
            return;
        }
    }
}

bool EventBinding::Calls(const std::string& method) const {
    for (auto& c : calls)
        if (c.method == method) return true;
    return false;
}

}  // namespace kg
