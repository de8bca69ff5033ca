#pragma once
#include <cstdint>

#include "platform/core/RunStatic.h"

namespace kg {

// The child's coins: the one owner of the coin total, kept as an int under "TotalScore" in the
// preference store. Every earning and spending of the letters, the shop, the fruit games, the
// mini-game frame and the tower goes through here, and the total never leaves [0, INT_MAX]: a
// stored value outside it (an old overflow, a hand-edited store) is read as the nearest bound
// and written back so, and no change can carry it out. Writing leaves flushing to the store's
// periodic save, as every other key does; the frames save at the end of a game.
class Wallet {
public:
    static constexpr const char* kKey = "TotalScore";

    // The total now (0 when nothing is stored).
    static int Total();
    // Adds `coins` (nothing when it is not positive), stopping at INT_MAX; the new total.
    static int Earn(int coins);
    // Takes `price` when the total holds at least that much; false, and nothing changes, otherwise.
    static bool Spend(int price);
    // The one writer: the total moved by `delta` and held in [0, INT_MAX]; the new total.
    static int Change(std::int64_t delta);
    // Goes up by one with every change made here, so a view can tell when to show the total again.
    static std::uint64_t Changes() { return changes_.get(); }

private:
    static inline RunStatic<std::uint64_t> changes_{0};
};

}  // namespace kg
