/*
 * Builds the world that the ad tests run in: Start drops the previous world, creates a new one
 * with the fixture controller installed, and attaches the simulated platform services to its
 * engine. A test calls Start before it touches the world or the server, and again whenever it
 * needs a fresh state.
 */
#include "AdsTest.h"

#include "UnlockFixtureController.h"
#include "platform/device/DeviceServices.h"

namespace kg::test {

ServiceSettings AdsTest::FastAds() {
    ServiceSettings s;
    s.simulatedAds.loadDelaySeconds = 0.5;
    s.simulatedAds.videoLengthSeconds = 3;
    s.simulatedAds.closeButtonAfterSeconds = 1;
    s.simulatedAds.interstitialCloseAfterSeconds = 2;
    s.platform = RuntimePlatform::Android;
    return s;
}

std::filesystem::path AdsTest::FixtureRoot() { return std::filesystem::path(KG_SOURCE_DIR) / "tests/fixtures/ads"; }

void AdsTest::Start(ServiceSettings settings, std::filesystem::path root) {
    // One world at a time: the old one's teardown would take the new one's log capture.
    services.reset();
    // The services go before the world because they were installed into its engine.
    w.reset();
    w = std::make_unique<TestWorld>(0.01, std::move(root));
    UnlockFixtureController::Install("Selection");
    PlatformSettings platform;
    platform.headless = true;
    platform.values = std::move(settings);
    services = PlatformServices::Install(w->engine(), platform);
    // The probe reads the member at each query, so a test can change `online` at any time after
    // Start.
    services->Device().Network().SetProbe([this] { return online; });
}

void AdsTest::LoadSelection() { w->Load("Selection"); }

}  // namespace kg::test
