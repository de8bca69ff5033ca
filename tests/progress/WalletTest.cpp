// The wallet: the one owner of the coin total, held in [0, INT_MAX] whatever is stored or asked.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/prefs/PlayerPrefs.h"
#include "progress/Wallet.h"
#include "support/TestWorld.h"

namespace kg::test {
namespace {

struct WalletCase {
    const char* name;
    std::optional<int> stored;  // none: no key
    std::function<void()> change;
    int total;  // stored afterwards
};

void PrintTo(const WalletCase& c, std::ostream* os) { *os << c.name; }

class WalletTotals : public ::testing::TestWithParam<WalletCase> {};

TEST_P(WalletTotals, TheTotalStaysInRangeAndIsStored) {
    TestWorld w;
    if (GetParam().stored) w.prefs().SetInt("TotalScore", *GetParam().stored);
    GetParam().change();
    // Read straight from the preferences before Wallet::Total(), because Total() itself mends a
    // negative value and would hide what the change stored. The default -1 tells a missing key
    // from a stored 0.
    EXPECT_EQ(w.prefs().GetInt("TotalScore", -1), GetParam().total);
    EXPECT_EQ(Wallet::Total(), GetParam().total);
}

// The totals stop at the ends of the range and do not wrap: INT_MAX - 1 plus INT_MAX gives
// INT_MAX. In ChangeByTheExtremes 10 goes down to 0 first and then up to INT_MAX. A stored
// -2147483647 counts as 0 before the 2 is earned, which leaves 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, WalletTotals,
    ::testing::Values(WalletCase{"EarnOnAFirstRun", std::nullopt, [] { Wallet::Earn(5); }, 5},
                      WalletCase{"EarnAtTheMaximumStaysThere", INT_MAX, [] { Wallet::Earn(2); }, INT_MAX},
                      WalletCase{"EarnUpToTheMaximum", INT_MAX - 1, [] { Wallet::Earn(INT_MAX); }, INT_MAX},
                      WalletCase{"EarnNothingOrLessChangesNothing", 7, [] { Wallet::Earn(0), Wallet::Earn(-3), Wallet::Earn(INT_MIN); }, 7},
                      WalletCase{"SpendWhatIsThere", 25, [] { EXPECT_TRUE(Wallet::Spend(25)); }, 0},
                      WalletCase{"SpendMoreThanThereIsRefused", 24, [] { EXPECT_FALSE(Wallet::Spend(25)); }, 24},
                      WalletCase{"ANegativePriceIsRefused", 3, [] { EXPECT_FALSE(Wallet::Spend(-10)); }, 3},
                      WalletCase{"ChangeBelowZeroStopsAtZero", 10, [] { Wallet::Change(-11); }, 0},
                      WalletCase{"ChangeByTheExtremes", 10, [] { Wallet::Change(INT64_MIN), Wallet::Change(INT64_MAX); }, INT_MAX},
                      WalletCase{"AStoredNegativeCountsAsZero", -2147483647, [] { Wallet::Earn(2); }, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Wallet, AStoredNegativeIsMendedOnceWithALine) {
    TestWorld w;
    w.prefs().SetInt("TotalScore", -5);
    EXPECT_EQ(Wallet::Total(), 0);
    // The first call has written 0 back, so this one finds nothing to mend and the line is logged
    // once.
    EXPECT_EQ(Wallet::Total(), 0);
    EXPECT_EQ(w.CountLogged("Coin total -5 in the store is below 0; it counts as 0"), 1);
    EXPECT_EQ(w.prefs().GetInt("TotalScore", -1), 0);
}

TEST(Wallet, EveryChangeIsCountedForTheViewsThatFollowIt) {
    TestWorld w;
    const auto before = Wallet::Changes();
    Wallet::Earn(3);
    Wallet::Spend(2);
    EXPECT_FALSE(Wallet::Spend(5));
    Wallet::Total();
    // Earn(3) and Spend(2) count; Spend(5) is refused with 1 left, and Total() just reads. The
    // count is compared with its earlier value because it need not start at 0.
    EXPECT_EQ(Wallet::Changes(), before + 2);
}

}  // namespace
}  // namespace kg::test
