#pragma once
#include <cstdint>

namespace kg {

// Game and real time of the running engine, in seconds.
class Time {
public:
    static double time();                  // game time at the start of this frame
    static double deltaTime();             // game seconds of this frame
    static double unscaledDeltaTime();     // real seconds of this frame
    static double realtimeSinceStartup();  // real seconds since the engine started
    static double fixedDeltaTime();        // length of a physics step
    static float timeScale();
    static void SetTimeScale(float scale);  // 0 stops game time
    static std::uint64_t frameCount();
};

}  // namespace kg
