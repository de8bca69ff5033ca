#pragma once
#include <chrono>

namespace kg {

// Keeps a simulated clock from running ahead of the wall clock while the run waits on the
// outside world (OutsideWaits): between frames it sleeps until the wall has caught up with the
// game time that passed since the wait began. With nothing awaited it never sleeps.
class HeadlessPacer {
public:
    // After each frame, with the game clock's time.
    void AfterFrame(double gameTime);

private:
    bool pacing_ = false;
    std::chrono::steady_clock::time_point wallStart_;
    double gameStart_ = 0;
};

}  // namespace kg
