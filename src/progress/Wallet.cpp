#include "progress/Wallet.h"

#include <algorithm>
#include <climits>
#include <string>

#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"

namespace kg {
namespace {

int Clamp(std::int64_t total) { return static_cast<int>(std::clamp<std::int64_t>(total, 0, INT_MAX)); }

}  // namespace

int Wallet::Total() {
    const int stored = PlayerPrefs::GetInt(kKey);
    if (stored >= 0) return stored;
    // Only a negative int can be out of range; it is mended once, here, with a line that says so.
    Log::Write("Coin total " + std::to_string(stored) + " in the store is below 0; it counts as 0");
    PlayerPrefs::SetInt(kKey, 0);
    return 0;
}

int Wallet::Earn(int coins) { return coins > 0 ? Change(coins) : Total(); }

bool Wallet::Spend(int price) {
    if (price < 0 || Total() < price) return false;
    Change(-static_cast<std::int64_t>(price));
    return true;
}

int Wallet::Change(std::int64_t delta) {
    const int total = Clamp(static_cast<std::int64_t>(Total()) + std::clamp<std::int64_t>(delta, -INT_MAX, INT_MAX));
    PlayerPrefs::SetInt(kKey, total);
    ++changes_;
    return total;
}

}  // namespace kg
