/*
 * Reads each value from the current engine at the moment of the call and stores none, so two reads
 * can differ once the engine advances. SetTimeScale likewise changes the engine's own scale.
 */
#include "platform/core/Time.h"

#include "platform/core/Engine.h"

namespace kg {
double Time::time() { return Engine::Current().time(); }
double Time::deltaTime() { return Engine::Current().deltaTime(); }
double Time::unscaledDeltaTime() { return Engine::Current().unscaledDeltaTime(); }
double Time::realtimeSinceStartup() { return Engine::Current().realTime(); }
double Time::fixedDeltaTime() { return Engine::Current().fixedDeltaTime(); }
float Time::timeScale() { return Engine::Current().timeScale(); }
void Time::SetTimeScale(float scale) { Engine::Current().SetTimeScale(scale); }
std::uint64_t Time::frameCount() { return Engine::Current().frameCount(); }
}  // namespace kg
