/*
 * Reveals three objects in turn on timed waits, then hides them and starts a new coroutine for the
 * next round.
 */
#include "celebration/LoadingEffect.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace kg {

void LoadingEffect::Start() {
    if (Obj.size() < 3) {
        Log::Write("LoadingEffect on " + Owner()->name() + " needs three objects in Obj");
        return;
    }
    StartCoroutine(Effect());
}

void LoadingEffect::Show(std::size_t index, bool on) {
    // An empty entry is skipped, while the waits in Effect keep their rhythm.
    if (index < Obj.size() && Obj[index]) Obj[index]->SetActive(on);
}

Routine LoadingEffect::Effect() {
    Show(0, true);
    co_await WaitForSeconds(0.2);
    Show(1, true);
    co_await WaitForSeconds(0.4);
    Show(2, true);
    co_await WaitForSeconds(0.6);
    Reset();
}

// Leaves a running Effect going, so call it only as a cycle ends.
void LoadingEffect::Reset() {
    for (std::size_t i = 0; i < 3; ++i) Show(i, false);
    StartCoroutine(Effect());
}

}  // namespace kg
