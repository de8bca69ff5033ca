/*
 * Checks which ad network a placement turns to, by loading a small scene with one inactive
 * placement and reading the ad server's record of calls. Ready sets up each case: it starts the
 * services, sets the ads switch, loads the scene, gives the ads time to load and empties the
 * record. The test then activates the placement or calls one of its operations directly, and
 * compares the full-screen shows recorded since.
 */
#include <gtest/gtest.h>

#include "AdsTest.h"
#include "ads/AdCaller.h"
#include "ads/PrimaryAdManager.h"

namespace kg::test {
namespace {

using CallList = std::vector<std::string>;

// Identifiers, the manager and one ad placement, switched off until the test turns it on.
std::string PlacementScene(int preference) {
    return R"({"objects": [
  {"name": "AdsIds", "components": [{"type": "AdsIds", "admobInterstial": "unit-interstitial", "admobRewarded": "unit-rewarded"}]},
  {"name": "Ads", "components": [{"type": "AdmobIntilization"}]},
  {"name": "Placement", "active": false, "components": [{"type": "AdCaller", "preference": )" +
           std::to_string(preference) + "}]}]}";
}

class AdCallerTest : public AdsTest {
protected:
    // Loads the placement scene and lets every ad load; the call record starts empty.
    void Ready(bool adsOn, int preference, ServiceSettings settings = FastAds()) {
        Start(std::move(settings));
        // The switch is static and outlives a test, so it is set for each case, and before the
        // load so that the manager starts under it.
        PrimaryAdManager::EnableAds = adsOn;
        w->LoadDocument(PlacementScene(preference));
        w->Advance(0.6);
        // Loading the ads leaves calls of its own in the record, which would spoil the checks for
        // no calls and the counts of requests.
        Server().ClearCalls();
    }
    Ref<AdCaller> Placement() { return Get<AdCaller>("Placement"); }
    void SwitchOn() { w->FindAny("Placement")->SetActive(true); }
    // The full-screen shows asked for since Ready.
    CallList Shows() {
        CallList shows;
        // rfind with position 0 matches at the start of the text only. "show secondary default" is
        // kept, while "load rewarded" and calls starting with "show banner" are left out.
        for (const auto& c : Server().Calls())
            if (c.rfind("show ", 0) == 0 && c.rfind("show banner", 0) != 0) shows.push_back(c);
        return shows;
    }
};

// Only 1 and 2 lead to a show; 0, 3 and 4 must stay silent even with every ad loaded.
TEST_F(AdCallerTest, EachPreferenceShowsItsNetworkFirstWhenEverythingIsLoaded) {
    struct Case {
        int preference;
        CallList shows;
    } cases[] = {
        {0, {}},
        {1, {"show interstitial unit-interstitial"}},
        {2, {"show secondary default"}},
        {3, {}},
        {4, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("preference " + std::to_string(c.preference));
        Ready(true, c.preference);
        SwitchOn();
        EXPECT_EQ(Shows(), c.shows);
    }
}

TEST_F(AdCallerTest, WithTheSwitchOffEnablingMakesNoNetworkCallAtAll) {
    for (int preference : {1, 2}) {
        SCOPED_TRACE("preference " + std::to_string(preference));
        Ready(false, preference);
        SwitchOn();
        w->Advance(1);
        // Compares the whole record and not just the shows, so a mere load request would fail too.
        // The second of waiting gives a delayed call time to appear.
        EXPECT_EQ(Server().Calls(), CallList{});
    }
}

TEST_F(AdCallerTest, PrimaryFirstWithNothingLoadedRequestsBothAndFallsBackToTheSecondary) {
    ServiceSettings settings = FastAds();
    // Nothing the primary network requests gets filled, yet the secondary can still show. Since
    // Ready emptied the record, the requests counted below come from switching the placement on.
    settings.simulatedAds.fillRate = 0;
    Ready(true, 1, settings);
    SwitchOn();
    EXPECT_EQ(Calls("create interstitial"), 1u);
    EXPECT_EQ(Calls("load rewarded"), 1u);
    EXPECT_EQ(Shows(), CallList{"show secondary default"});
}

TEST_F(AdCallerTest, SecondaryFirstFallsBackToTheInterstitial) {
    ServiceSettings settings = FastAds();
    settings.simulatedAds.secondaryReady = false;
    Ready(true, 2, settings);
    SwitchOn();
    EXPECT_EQ(Shows(), CallList{"show interstitial unit-interstitial"});
}

TEST_F(AdCallerTest, ControlOperationsIgnoreTheSwitchAndAskTheInterstitialFirst) {
    struct Case {
        const char* name;
        bool adsOn;
        void (AdCaller::*op)();
        CallList shows;
    } cases[] = {
        {"IronSourceAd, ads on", true, &AdCaller::IronSourceAd, {"show interstitial unit-interstitial"}},
        {"LovinAd, ads on", true, &AdCaller::LovinAd, {"show interstitial unit-interstitial"}},
        // No interstitial exists while ads are off: the secondary network still shows.
        {"IronSourceAd, ads off", false, &AdCaller::IronSourceAd, {"show secondary default"}},
        {"AdmobAd, ads off", false, &AdCaller::AdmobAd, {"show secondary default"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Preference 0 shows nothing by itself, and the placement stays inactive, so the shows
        // recorded come from the operation called next.
        Ready(c.adsOn, 0);
        ((*Placement()).*c.op)();
        EXPECT_EQ(Shows(), c.shows);
    }
}

}  // namespace
}  // namespace kg::test
