#pragma once
#include <span>
#include <string>

#include "platform/core/EnumNames.h"

namespace kg {

// Where a banner sits on the screen.
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };
inline constexpr EnumName<AdPosition> kAdPositionNames[] = {
    {"top", AdPosition::Top},           {"bottom", AdPosition::Bottom},
    {"top-left", AdPosition::TopLeft},  {"top-right", AdPosition::TopRight},
    {"bottom-left", AdPosition::BottomLeft}, {"bottom-right", AdPosition::BottomRight},
    {"center", AdPosition::Center}};
constexpr std::span<const EnumName<AdPosition>> EnumNames(AdPosition) { return kAdPositionNames; }

// Banner size: SmartBanner spans the full screen width; Standard is the 320x50 strip.
enum class AdSize { SmartBanner, Standard };

// One ad load request. It carries nothing on purpose: the game asks for untargeted ads
// (no keywords, extras or targeting). What the network sends with it comes from the
// request configuration in force at load time.
struct AdRequest {};

// App-wide settings sent with every primary-network request.
struct RequestConfiguration {
    bool tagForChildDirectedTreatment = false;
    std::string maxAdContentRating;  // "G", "PG", "T" or "MA"; empty means not set
};

// Outcome of a secondary-network show, as the result callback receives it.
enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };

// Which full-screen ad the simulated network has on screen.
enum class FullScreenAdKind { Interstitial, RewardedVideo, SecondaryVideo };

// Read-only picture of the full-screen ad on screen, for the front end to draw.
struct AdOnScreen {
    bool showing = false;
    FullScreenAdKind kind = FullScreenAdKind::Interstitial;
    std::string adUnitId;          // ad unit (primary) or placement (secondary)
    double lengthSeconds = 0;
    double secondsElapsed = 0;
    double secondsLeft = 0;
    bool closeAvailable = false;   // the close button is drawn and Close() works
    double secondsUntilClose = 0;  // countdown to the close button
};

// Behaviour of the built-in simulated networks (primary and secondary share one set).
struct SimulatedAdSettings {
    double fillRate = 1.0;                       // probability 0..1 that a load finds an ad
    double loadDelaySeconds = 1.0;               // real seconds from a load request to its answer
    double videoLengthSeconds = 30.0;            // running time of rewarded and secondary videos
    double interstitialCloseAfterSeconds = 5.0;  // running time of an interstitial card; autoPlay closes it then
    double closeButtonAfterSeconds = 5.0;        // close button delay; capped at 5 s and at the ad's length
    std::string failureMessage = "No fill";      // message of a load that found no ad
    bool secondaryReady = true;                  // whether the secondary network has an ad once initialized
    bool autoPlay = false;                       // headless: a shown full-screen ad plays out and closes itself
    std::string rewardType = "coins";
    double rewardAmount = 1.0;
    unsigned seed = 1;                           // seeds the fill draws, so runs repeat exactly
    bool recordCalls = true;                     // keep the call record (tests); off for long runs
};

// Children's store rule: every full-screen ad can be closed after this many seconds at the latest.
inline constexpr double kMaxSecondsBeforeClose = 5.0;

// Lower-case names used in the call record and log lines.
const char* ToString(AdPosition position);
const char* ToString(AdSize size);
const char* ToString(ShowResult result);
const char* ToString(FullScreenAdKind kind);

}  // namespace kg
