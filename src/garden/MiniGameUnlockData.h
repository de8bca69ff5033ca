#pragma once

namespace kg {

// Points that unlock a mini game (kept in the manager's table; nothing reads it yet).
struct MiniGameUnlockData {
    int pointsToScore = 0;
};

}  // namespace kg
