/*
 * Maps the ad enums to the fixed words used in the call record and log lines; the strings are
 * literals, so callers may keep the pointers.
 */
#include "platform/ads/AdTypes.h"

namespace kg {

// These spellings match kAdPositionNames in the header; change both together, or a logged position
// no longer matches its table name.
const char* ToString(AdPosition position) {
    switch (position) {
        case AdPosition::Top: return "top";
        case AdPosition::Bottom: return "bottom";
        case AdPosition::TopLeft: return "top-left";
        case AdPosition::TopRight: return "top-right";
        case AdPosition::BottomLeft: return "bottom-left";
        case AdPosition::BottomRight: return "bottom-right";
        case AdPosition::Center: return "center";
    }
    // Reached only by a value outside the enumerators, such as a cast integer. Leaving out a
    // default case lets a compiler that checks switches point out a newly added position here.
    return "unknown";
}

const char* ToString(AdSize size) {
    switch (size) {
        case AdSize::SmartBanner: return "smart";
        case AdSize::Standard: return "standard";
    }
    return "unknown";
}

const char* ToString(ShowResult result) {
    switch (result) {
        case ShowResult::Failed: return "failed";
        case ShowResult::Skipped: return "skipped";
        case ShowResult::Finished: return "finished";
    }
    return "unknown";
}

const char* ToString(FullScreenAdKind kind) {
    switch (kind) {
        case FullScreenAdKind::Interstitial: return "interstitial";
        case FullScreenAdKind::RewardedVideo: return "rewarded";
        case FullScreenAdKind::SecondaryVideo: return "secondary";
    }
    return "unknown";
}

}  // namespace kg
