#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/ads/AdTypes.h"

namespace kg {

// One full-screen ad to put on the simulated screen.
struct FullScreenShow {
    FullScreenAdKind kind = FullScreenAdKind::Interstitial;
    std::string adUnitId;
    double lengthSeconds = 0;
    double closeAfterSeconds = 0;            // when the close button appears
    std::function<void()> onReachedEnd;      // the ad ran its whole length
    std::function<void(bool)> onClosed;      // closed; true when it had reached its end
};

// The simulated screen: holds at most one full-screen ad and its timing. Pure state:
// callers decide when the callbacks' effects are delivered.
class SimulatedAdScreen {
public:
    // Whether an ad is on screen.
    bool IsBusy() const;
    // Whether the ad on screen still plays (it has not reached its end).
    bool IsPlaying() const { return show_.has_value() && !reachedEnd_; }
    // Puts the ad on screen from `now`; false (and nothing changes) when one is already there.
    bool Open(FullScreenShow show, double now);
    // Notes the end of the ad once `now` reaches it; with autoPlay, closes it right after.
    void Update(double now, bool autoPlay);
    // The user's close tap: works once the close button is up; false otherwise.
    bool Close(double now);
    // What the front end draws at `now`.
    AdOnScreen State(double now) const;

private:
    double Elapsed(double now) const;
    void Finish();

    std::optional<FullScreenShow> show_;
    double startedAt_ = 0;
    bool reachedEnd_ = false;
};

}  // namespace kg
