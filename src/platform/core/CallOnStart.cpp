/*
 * Invokes the bound calls directly in Start, or from a coroutine when delay is positive.
 */
#include "platform/core/CallOnStart.h"

namespace kg {

void CallOnStart::Start() {
    if (delay <= 0) calls.Invoke();
    else StartCoroutine(Run());
}

Routine CallOnStart::Run() {
    co_await WaitForSeconds(delay);
    calls.Invoke();
}

}  // namespace kg
