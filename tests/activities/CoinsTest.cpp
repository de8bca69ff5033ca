// The coin counter: the total shown and saved, the refusal below a sticker's price, the flight.
#include <gtest/gtest.h>

#include "progress/CoinCounter.h"
#include "platform/core/Engine.h"
#include "platform/render/Tk2dTextMesh.h"
#include "support/TestWorld.h"

namespace kg::test {
namespace {

// Total's text starts as "?", so a number read there was written by the counter. ScoreHandling is
// given the bar, the start point and the parent of the flying coins by object name.
const char* kCounter = R"({"objects": [
  {"name": "Bar", "position": [6, 4, 0]},
  {"name": "Start", "position": [0, 0, 0]},
  {"name": "Flying"},
  {"name": "Total", "components": [{"type": "Tk2dTextMesh", "text": "?"},
    {"type": "ScoreHandling", "_refTemplate": "Coin", "_ScoreBar": "Bar", "_ParentObj": "Flying", "Generate_Pos": "Start"}]}
]})";

std::string Shown(TestWorld& w) { return w.Find("Total")->GetComponent<Tk2dTextMesh>()->GetText(); }

TEST(Coins, AFirstRunShowsZero) {
    TestWorld w;
    w.LoadDocument(kCounter);
    EXPECT_EQ(Shown(w), "0");
    EXPECT_EQ(CoinCounter::instance->MainScore(), 0);
}

TEST(Coins, EarningSavesAtOnceFliesOneCoinEveryTenthOfASecondAndCountsUpAsEachLands) {
    TestWorld w;
    // Stored before the scene loads, so the counter starts from 10 and the text has something to
    // count up from.
    w.prefs().SetInt("TotalScore", 10);
    w.LoadDocument(kCounter);
    const double start = w.Now();
    CoinCounter::instance->AddScore(5);
    EXPECT_EQ(w.prefs().GetInt("TotalScore"), 15) << "stored at once";
    auto flying = w.Find("Flying");
    std::vector<size_t> counts;
    std::vector<std::string> shown;
    // The samples fall between the tenths at which coins leave and land, so the counts don't hang
    // on an exact frame. At 1.25 all five have left and two have landed: three still fly and the
    // text reads 12. From 0.55 on, coins in flight plus the number shown make 15.
    for (double t : {0.05, 0.15, 0.25, 0.35, 0.45, 0.55, 1.15, 1.25, 1.45, 1.56}) {
        w.AdvanceUntil(start + t);
        counts.push_back(flying->Children().size());
        shown.push_back(Shown(w));
    }
    EXPECT_EQ(counts, (std::vector<size_t>{0, 1, 2, 3, 4, 5, 4, 3, 1, 0}));
    EXPECT_EQ(shown, (std::vector<std::string>{"10", "10", "10", "10", "10", "10", "11", "12", "14", "15"}))
        << "one more as each coin lands";
}

struct SpendCase {
    int total;
    int after;
    // Goes only into the printed description; the test itself compares with the expected
    // remainder.
    bool refused;
};

void PrintTo(const SpendCase& c, std::ostream* os) {
    *os << c.total << " coins, " << (c.refused ? "refused" : "spent") << ", " << c.after << " left";
}

class Spending : public ::testing::TestWithParam<SpendCase> {};

TEST_P(Spending, OnlyATotalOfAtLeastAStickersPriceIsSpent) {
    TestWorld w;
    w.prefs().SetInt("TotalScore", GetParam().total);
    w.LoadDocument(kCounter);
    // No frame runs between this call and the checks, so the total, the stored value and the text
    // must all change within it. 24 stays 24, while exactly 25 is enough and leaves 0.
    CoinCounter::instance->DeductScore(25);
    EXPECT_EQ(CoinCounter::instance->MainScore(), GetParam().after);
    EXPECT_EQ(w.prefs().GetInt("TotalScore"), GetParam().after);
    EXPECT_EQ(Shown(w), std::to_string(GetParam().after));
}

INSTANTIATE_TEST_SUITE_P(Totals, Spending,
                         ::testing::Values(SpendCase{24, 24, true}, SpendCase{25, 0, false}, SpendCase{60, 35, false}),
                         [](const auto& info) { return "Total" + std::to_string(info.param.total); });

TEST(Coins, ANewSceneShowsTheTotalSavedByThePreviousOne) {
    TestWorld w;
    w.LoadDocument(kCounter);
    CoinCounter::instance->AddScore(7);
    // No coin has landed after 0.2 s, so the 7 shown by the second scene comes from the stored
    // total, not from a finished count.
    w.Advance(0.2);  // leaving while coins fly
    w.LoadDocument(kCounter, "Again");
    EXPECT_EQ(Shown(w), "7");
}

}  // namespace
}  // namespace kg::test
