#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/Services.h"
#include "platform/ads/SimulatedAdServer.h"
#include "support/TestWorld.h"

namespace kg::test {

// Ads on the simulated clock: a test world with platform services whose simulated networks
// answer fast (loads 0.5 s, videos 3 s, close button after 1 s), internet reachability under
// the test's control and, by default, Android as the platform so that toasts show.
class AdsTest : public ::testing::Test {
protected:
    static ServiceSettings FastAds();
    static std::filesystem::path FixtureRoot();

    // Builds the world (fixture content by default) with these settings.
    void Start(ServiceSettings settings = FastAds(), std::filesystem::path root = FixtureRoot());
    // Loads the fixture's selection screen.
    void LoadSelection();

    SimulatedAdServer& Server() { return services->AdServer(); }
    std::size_t Calls(const std::string& prefix) { return Server().CountCalls(prefix); }
    // The toast lines the device has shown so far.
    int Toasts(const std::string& text) { return w->CountLogged("Toast: " + text); }
    // Finds a (possibly inactive) object and its first component of type T.
    template <class T>
    Ref<T> Get(const std::string& path) {
        auto go = w->FindAny(path);
        return go ? go->GetComponent<T>() : Ref<T>();
    }

    std::unique_ptr<TestWorld> w;
    std::shared_ptr<PlatformServices> services;
    bool online = true;
};

}  // namespace kg::test
