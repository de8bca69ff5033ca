// Loading on the primary network: timing, failures, refusal of untagged requests, the call record.
#include <algorithm>
#include <cmath>
#include <functional>

#include "AdsFixture.h"

namespace kg::test {
namespace {

enum class Kind { Banner, Interstitial, Rewarded };

// One ad of any kind behind the same two operations.
struct AnyAd {
    std::function<void()> load;
    std::function<bool()> isLoaded;
    // Keeps the ad alive with its type erased, next to the two lambdas that hold the same shared
    // pointer.
    std::shared_ptr<void> keepAlive;
};

class PrimaryLoadTest : public AdsFixture {
protected:
    // Subscribes the recorder before handing the ad out, so no answer is missed. The rewarded
    // video is one shared object per network, and creating it twice on the same network would
    // record each of its events twice; the loops below call Make for each kind.
    AnyAd Create(Kind kind) {
        switch (kind) {
            case Kind::Banner: {
                // The cast is not checked at run time and relies on this network creating its
                // banners as SimulatedBanner.
                auto b = std::static_pointer_cast<SimulatedBanner>(
                    primary->CreateBanner("unit-b", AdSize::SmartBanner, AdPosition::Bottom));
                Watch(*b);
                return {[b] { b->LoadAd({}); }, [b] { return b->IsLoaded(); }, b};
            }
            case Kind::Interstitial: {
                auto i = primary->CreateInterstitial("unit-i");
                Watch(*i);
                return {[i] { i->LoadAd({}); }, [i] { return i->IsLoaded(); }, i};
            }
            case Kind::Rewarded: {
                auto r = primary->RewardedVideo();
                Watch(*r);
                return {[r] { r->LoadAd({}, "unit-r"); }, [r] { return r->IsLoaded(); }, r};
            }
        }
        // Reached only with a value outside the enum. Both functions are then empty, and calling
        // one throws std::bad_function_call.
        return {};
    }
};

constexpr Kind kAllKinds[] = {Kind::Banner, Kind::Interstitial, Kind::Rewarded};

// Loads at 10. With a delay of 1.5 the tick at 11.49 brings nothing and the tick at 11.5 brings
// the answer. With a delay of 0 the answer still waits for a tick, even one at the same clock
// time, so callers can rely on LoadAd returning before a handler runs.
TEST_F(PrimaryLoadTest, AnswerComesOnATickAfterTheDelayNeverInsideLoadAd) {
    for (double delay : {0.0, 1.5}) {
        for (Kind kind : kAllKinds) {
            SCOPED_TRACE(testing::Message() << "delay " << delay << " kind " << static_cast<int>(kind));
            SimulatedAdSettings s;
            s.loadDelaySeconds = delay;
            Make(s);
            events.clear();
            Tag();
            At(10);
            AnyAd ad = Create(kind);
            ad.load();
            EXPECT_TRUE(events.empty());
            EXPECT_FALSE(ad.isLoaded());
            // With no delay there is no moment between the load and its answer to check.
            if (delay > 0) {
                At(10 + delay - 0.01);
                EXPECT_TRUE(events.empty());
                EXPECT_FALSE(ad.isLoaded());
            }
            At(10 + delay);
            EXPECT_EQ(events, Events{"loaded"});
            EXPECT_TRUE(ad.isLoaded());
        }
    }
}

// A request needs both the child-directed flag and a rating; either one alone is refused. The
// refused cases use a full fill rate, so a lack of ads cannot explain their failure. A refusal
// arrives through the same event, and on a tick, like an ordinary failed load.
TEST_F(PrimaryLoadTest, FailuresCarryTheirMessageAndUntaggedRequestsAreRefused) {
    const std::string refused = "failed:request is not tagged for a child-directed app";
    struct Case {
        const char* name;
        bool configure;
        RequestConfiguration config;
        double fill;
        std::string expected;
    };
    const Case cases[] = {
        {"never configured", false, {}, 1.0, refused},
        {"child-directed without rating", true, {true, ""}, 1.0, refused},
        {"rating without child-directed", true, {false, "G"}, 1.0, refused},
        {"tagged, no fill", true, {true, "G"}, 0.0, "failed:no ad today"},
        {"tagged, full fill", true, {true, "G"}, 1.0, "loaded"},
    };
    for (const Case& c : cases) {
        for (Kind kind : kAllKinds) {
            SCOPED_TRACE(testing::Message() << c.name << " kind " << static_cast<int>(kind));
            SimulatedAdSettings s;
            s.fillRate = c.fill;
            s.failureMessage = "no ad today";
            Make(s);
            events.clear();
            if (c.configure) primary->SetRequestConfiguration(c.config);
            AnyAd ad = Create(kind);
            ad.load();
            At(1.0);
            EXPECT_EQ(events, Events{c.expected});
            EXPECT_EQ(ad.isLoaded(), c.expected == "loaded");
        }
    }
}

// The configuration is read at each LoadAd, so a later change does not touch loads already
// recorded. The refused first load is still in the record with child=0 and counts as one of the
// three. Fetching the rewarded video leaves no create entry.
TEST_F(PrimaryLoadTest, RecordsTheConfigurationInForceAtEachLoad) {
    auto interstitial = primary->CreateInterstitial("unit-i");
    interstitial->LoadAd({});
    primary->SetRequestConfiguration({true, "G"});
    interstitial->LoadAd({});
    primary->SetRequestConfiguration({true, "PG"});
    primary->RewardedVideo()->LoadAd({}, "unit-r");
    EXPECT_EQ(server->Calls(), (Events{
                                   "create interstitial unit-i",
                                   "load interstitial unit-i child=0 rating=",
                                   "configure child=1 rating=G",
                                   "load interstitial unit-i child=1 rating=G",
                                   "configure child=1 rating=PG",
                                   "load rewarded unit-r child=1 rating=PG",
                               }));
    EXPECT_EQ(server->CountCalls("load "), 3u);
    // No tick has run in this test, so the refusal is logged inside LoadAd although its event
    // comes later.
    EXPECT_TRUE(Logged("refused"));
}

// RewardedVideo hands out the same object on each call, so code may fetch it again without losing
// its subscriptions.
TEST_F(PrimaryLoadTest, SubscribingAndGettingTheRewardedVideoIsNoNetworkCall) {
    auto video = primary->RewardedVideo();
    Watch(*video);
    At(1);
    EXPECT_TRUE(server->Calls().empty());
    EXPECT_EQ(primary->RewardedVideo(), video);
}

TEST_F(PrimaryLoadTest, FillRateIsSeededAndExactAtTheEnds) {
    // Builds a new server for each series, so the draws start from the seed and two calls with
    // equal arguments can be compared.
    auto draws = [](unsigned seed, double rate, int n) {
        SimulatedAdSettings s;
        s.seed = seed;
        SimulatedAdServer srv(s);
        std::vector<bool> out;
        for (int i = 0; i < n; ++i) out.push_back(srv.DrawFill(rate));
        return out;
    };
    const auto all = [](const std::vector<bool>& v, bool value) {
        return std::all_of(v.begin(), v.end(), [value](bool b) { return b == value; });
    };
    EXPECT_TRUE(all(draws(7, 1.0, 1000), true));
    EXPECT_TRUE(all(draws(7, 0.0, 1000), false));
    EXPECT_EQ(draws(7, 0.3, 500), draws(7, 0.3, 500));
    EXPECT_NE(draws(7, 0.3, 500), draws(8, 0.3, 500));
    const auto some = draws(7, 0.3, 1000);
    const auto hits = std::count(some.begin(), some.end(), true);
    // 1000 draws at 0.3 give 300 hits on average with a standard deviation of about 14.5, so the
    // limits lie nearly five deviations away on either side.
    EXPECT_GT(hits, 230);
    EXPECT_LT(hits, 370);
}

TEST_F(PrimaryLoadTest, ReloadingFromAFailureHandlerWaitsForTheNextTick) {
    SimulatedAdSettings s;
    s.fillRate = 0;
    s.loadDelaySeconds = 0;
    Make(s);
    Tag();
    auto interstitial = primary->CreateInterstitial("unit-i");
    int failures = 0;
    interstitial->OnAdFailedToLoad.Add([&](const std::string&) {
        ++failures;
        interstitial->LoadAd({});
    });
    interstitial->LoadAd({});
    At(0.0);
    EXPECT_EQ(failures, 1);
    At(0.0);
    EXPECT_EQ(failures, 2);
}

// The call is recorded when it is made, while the callback waits for a tick as ad events do.
TEST_F(PrimaryLoadTest, InitializeCallsBackOnALaterTick) {
    bool done = false;
    primary->Initialize([&] { done = true; });
    EXPECT_FALSE(done);
    At(0.1);
    EXPECT_TRUE(done);
    EXPECT_EQ(server->Calls(), Events{"initialize primary"});
}

// Add does not merge equal handlers, and the number it returns identifies one subscription. Two
// subscriptions bring the count to 2 on the first load; after one is removed the second load adds
// 1, which gives 3.
TEST_F(PrimaryLoadTest, AnEventSubscribedTwiceFiresTwice) {
    Tag();
    auto interstitial = primary->CreateInterstitial("unit-i");
    int loaded = 0;
    auto handler = [&] { ++loaded; };
    interstitial->OnAdLoaded.Add(handler);
    const int second = interstitial->OnAdLoaded.Add(handler);
    interstitial->LoadAd({});
    At(1);
    EXPECT_EQ(loaded, 2);

    interstitial->OnAdLoaded.Remove(second);
    interstitial->LoadAd({});
    At(2);
    EXPECT_EQ(loaded, 3);
}

TEST(AdEventTest, HandlerAddedWhileFiringRunsFromTheNextFire) {
    AdEvent<int> event;
    std::vector<int> seen;
    event.Add([&](int v) {
        seen.push_back(v);
        // Adds the second handler during the first fire only, since Count is 2 afterwards. Fire(1)
        // records 1 and leaves the new handler out; Fire(2) then runs both and records 2 and 102.
        if (event.Count() == 1) event.Add([&](int w) { seen.push_back(100 + w); });
    });
    event.Fire(1);
    EXPECT_EQ(seen, (std::vector<int>{1}));
    event.Fire(2);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 102}));
}

// Two banners may share an ad unit and still load, hide and show separately. Banners lists them in
// order of creation, and Destroy takes one out of the list. Calls on a destroyed banner are
// ignored with a log line, so a pointer that is still held does no harm.
TEST_F(PrimaryLoadTest, EachBannerIsIndependentAndOldOnesStay) {
    Tag();
    auto first = primary->CreateBanner("unit-b", AdSize::SmartBanner, AdPosition::Bottom);
    auto second = primary->CreateBanner("unit-b", AdSize::Standard, AdPosition::TopLeft);
    ASSERT_NE(first, second);
    first->LoadAd({});
    second->LoadAd({});
    At(1);
    auto banners = primary->Banners();
    ASSERT_EQ(banners.size(), 2u);
    EXPECT_TRUE(banners[0]->IsDrawn());  // visible from creation, drawn once loaded
    EXPECT_EQ(banners[1]->Position(), AdPosition::TopLeft);
    EXPECT_EQ(banners[1]->Size(), AdSize::Standard);

    first->Hide();
    EXPECT_FALSE(banners[0]->IsDrawn());
    EXPECT_TRUE(banners[1]->IsDrawn());
    first->Show();
    EXPECT_TRUE(banners[0]->IsDrawn());

    first->Destroy();
    ASSERT_EQ(primary->Banners().size(), 1u);
    EXPECT_EQ(primary->Banners()[0], second);
    first->Show();
    EXPECT_TRUE(Logged("ignored: banner destroyed"));
}

// Both loads are pending when the ads are destroyed. The tick at 5 is well past the 1 s delay, so
// a surviving answer would have been recorded by then.
TEST_F(PrimaryLoadTest, DestroyedAdsGetNoLateAnswer) {
    Tag();
    auto banner = primary->CreateBanner("unit-b", AdSize::SmartBanner, AdPosition::Top);
    auto interstitial = primary->CreateInterstitial("unit-i");
    Watch(*banner);
    Watch(*interstitial);
    banner->LoadAd({});
    interstitial->LoadAd({});
    banner->Destroy();
    interstitial->Destroy();
    At(5);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(interstitial->IsLoaded());
}

// The server corrects values instead of rejecting them: a fill rate of 2 becomes 1, a delay of -1
// becomes 0, and a button time of 10 becomes the limit. Each correction names its setting in the
// log.
TEST_F(PrimaryLoadTest, SettingsOutOfRangeAreCorrectedWithALogLine) {
    SimulatedAdSettings s;
    s.fillRate = 2.0;
    s.loadDelaySeconds = -1.0;
    s.closeButtonAfterSeconds = 10.0;
    Make(s);
    EXPECT_EQ(server->Settings().fillRate, 1.0);
    EXPECT_EQ(server->Settings().loadDelaySeconds, 0.0);
    EXPECT_EQ(server->Settings().closeButtonAfterSeconds, kMaxSecondsBeforeClose);
    EXPECT_TRUE(Logged("fillRate"));
    EXPECT_TRUE(Logged("loadDelaySeconds"));
    EXPECT_TRUE(Logged("closeButtonAfterSeconds"));

    // Removes the earlier fillRate line, so the match below must come from the NaN case.
    logLines.clear();
    s = {};
    // NaN compares false with every bound, so a plain range test would let it through; it has to
    // end up as 1 like a rate that is too high.
    s.fillRate = std::nan("");
    Make(s);
    EXPECT_EQ(server->Settings().fillRate, 1.0);
    EXPECT_TRUE(Logged("fillRate"));
}

}  // namespace
}  // namespace kg::test
