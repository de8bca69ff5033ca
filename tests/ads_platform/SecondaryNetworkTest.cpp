// The secondary network: readiness, and the result callback for each way a show can end.
#include "AdsFixture.h"

namespace kg::test {
namespace {

// Collects the results in a list, so the tests can tell a missing callback from one that ran
// twice.
class SecondaryNetworkTest : public AdsFixture {
protected:
    // Shows the default placement and records the results.
    void Show() {
        secondary->Show("", [this](ShowResult r) { results.push_back(r); });
    }
    std::vector<ShowResult> results;
};

using Results = std::vector<ShowResult>;

// Each show must report exactly one result, on a later tick. A video shown at 1 ends at 31:
// closing it at 35 is Finished, and closing it at 6, after 5 s, is Skipped. A show that cannot
// start reports Failed through the same callback.
TEST_F(SecondaryNetworkTest, ResultOfEachWayAShowEnds) {
    struct Case {
        const char* name;
        bool initialize;
        bool secondaryReady;
        bool autoPlay;
        double showAt;    // the network is initialized at 0, ready at 1
        double closeAt;   // < 0: no user close
        ShowResult expected;
    };
    const Case cases[] = {
        {"watched to the end, then closed", true, true, false, 1, 35, ShowResult::Finished},
        {"autoPlay plays out and closes", true, true, true, 1, -1, ShowResult::Finished},
        {"closed at 5 s of 30", true, true, false, 1, 6, ShowResult::Skipped},
        {"not initialized", false, true, false, 1, -1, ShowResult::Failed},
        {"network has no ad", true, false, false, 1, -1, ShowResult::Failed},
        {"before the load delay", true, true, false, 0.5, -1, ShowResult::Failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimulatedAdSettings s;
        s.secondaryReady = c.secondaryReady;
        s.autoPlay = c.autoPlay;
        Make(s);
        results.clear();
        At(0);
        if (c.initialize) secondary->Initialize("game-1", true);
        At(c.showAt);
        // In this table Failed stands for a show that could not start, so the expected result also
        // tells whether the network is ready and whether an ad appears.
        const bool ready = c.expected != ShowResult::Failed;
        EXPECT_EQ(secondary->IsReady(), ready);
        Show();
        EXPECT_TRUE(results.empty());  // never inside Show
        EXPECT_EQ(secondary->OnScreen().showing, ready);
        if (ready) {
            EXPECT_EQ(secondary->OnScreen().kind, FullScreenAdKind::SecondaryVideo);
        }
        if (c.closeAt >= 0) {
            At(c.closeAt);
            EXPECT_TRUE(secondary->Close());
        }
        // Past the end of every case, so a second or late result would be in the list by now.
        At(40);
        EXPECT_EQ(results, Results{c.expected});
        EXPECT_FALSE(secondary->OnScreen().showing);
    }
    EXPECT_TRUE(Logged("show secondary default failed: not ready"));
}

// The network loads its next ad by itself, but not before the result of the last show is
// delivered. Close at 6 leaves it not ready, the tick at 6.5 delivers Skipped, and one load delay
// of 1 s later, at 7.5, it is ready again.
TEST_F(SecondaryNetworkTest, ReadyAgainOneLoadDelayAfterAShow) {
    At(0);
    secondary->Initialize("game-1", false);
    At(1);
    Show();
    EXPECT_FALSE(secondary->IsReady());
    At(6);
    ASSERT_TRUE(secondary->Close());
    EXPECT_FALSE(secondary->IsReady("rewardedVideo"));  // result not yet delivered
    At(6.5);
    EXPECT_EQ(results, Results{ShowResult::Skipped});
    EXPECT_FALSE(secondary->IsReady());
    At(7.5);
    EXPECT_TRUE(secondary->IsReady());
    EXPECT_TRUE(secondary->IsReady("rewardedVideo"));
}

// Initialized and shown at 0, before the 1 s delay has passed, the show fails but is still
// recorded under its placement. The tick at 1 must cope with the absent callback.
TEST_F(SecondaryNetworkTest, RecordsItsCallsByPlacement) {
    At(0);
    secondary->Initialize("game-1", true);
    secondary->IsReady();
    secondary->Show("rewardedVideo");  // no callback: fails quietly apart from the log
    At(1);
    EXPECT_EQ(server->Calls(), (Events{"initialize secondary game-1 test=1", "is-ready secondary default",
                                       "show secondary rewardedVideo"}));
    EXPECT_EQ(server->CountCalls("load "), 0u);
}

}  // namespace
}  // namespace kg::test
