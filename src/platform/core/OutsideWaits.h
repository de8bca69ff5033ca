#pragma once
#include "platform/core/RunStatic.h"

namespace kg {

// Waits of this run on the world outside the game (a configuration download, say) that are
// measured on the wall clock. A run that simulates its clock (headless) asks Pending and keeps
// its game time from running ahead of real time meanwhile, so a server's timeout means the
// same in game time as on the wall. Main thread only.
class OutsideWaits {
public:
    static void Begin() { ++*count; }
    static void End() {
        if (*count > 0) --*count;
    }
    static bool Pending() { return *count > 0; }

private:
    static inline RunStatic<int> count{0};
};

}  // namespace kg
