/*
 * Measures game and wall time from the first frame that finds something pending, and sleeps off
 * any lead.
 */
#include "platform/core/HeadlessPacer.h"

#include <thread>

#include "platform/core/OutsideWaits.h"

namespace kg {

void HeadlessPacer::AfterFrame(double gameTime) {
    const auto now = std::chrono::steady_clock::now();
    if (!OutsideWaits::Pending()) {
        pacing_ = false;
        return;
    }
    if (!pacing_) {
        pacing_ = true;
        wallStart_ = now;
        gameStart_ = gameTime;
        return;
    }
    const std::chrono::duration<double> wall = now - wallStart_;
    const double ahead = (gameTime - gameStart_) - wall.count();
    // With 2.0 s of game time against 1.5 s of wall time it sleeps 0.5 s.
    if (ahead > 0) std::this_thread::sleep_for(std::chrono::duration<double>(ahead));
}

}  // namespace kg
