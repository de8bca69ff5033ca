/*
 * Runs one full-screen ad from opening to closing against times the caller passes in. Open stores
 * the show and its start, Update detects the end, and Close or autoPlay leads to Finish, which
 * empties the screen. State works out its figures from the start time on each call, so there are
 * no counters to keep in step. The callbacks run directly inside Update or Close.
 */
#include "platform/ads/SimulatedAdScreen.h"

#include <algorithm>

namespace kg {
namespace {
// A frame-stepped clock accumulates rounding; 5.0 s reached as 4.9999999 still counts.
constexpr double kTimeSlack = 1e-6;
}  // namespace

bool SimulatedAdScreen::IsBusy() const { return show_.has_value(); }

bool SimulatedAdScreen::Open(FullScreenShow show, double now) {
    if (show_) return false;
    show_ = std::move(show);
    startedAt_ = now;
    reachedEnd_ = false;
    return true;
}

void SimulatedAdScreen::Update(double now, bool autoPlay) {
    // After the end the ad stays up until closed; the flag keeps onReachedEnd from running again
    // on later updates.
    if (!show_ || reachedEnd_) return;
    if (Elapsed(now) + kTimeSlack < show_->lengthSeconds) return;
    reachedEnd_ = true;
    if (show_->onReachedEnd) show_->onReachedEnd();
    if (autoPlay) Finish();
}

bool SimulatedAdScreen::Close(double now) {
    // The end is noted by Update alone, so onClosed reports what the latest Update found, not what
    // `now` would imply.
    if (!show_ || !State(now).closeAvailable) return false;
    Finish();
    return true;
}

AdOnScreen SimulatedAdScreen::State(double now) const {
    AdOnScreen state;
    if (!show_) return state;
    const double elapsed = Elapsed(now);
    state.showing = true;
    state.kind = show_->kind;
    state.adUnitId = show_->adUnitId;
    state.lengthSeconds = show_->lengthSeconds;
    state.secondsElapsed = std::min(elapsed, show_->lengthSeconds);
    state.secondsLeft = std::max(0.0, show_->lengthSeconds - elapsed);
    state.closeAvailable = elapsed + kTimeSlack >= show_->closeAfterSeconds;
    // With a 5 second delay and 2 seconds elapsed, 3 remain.
    state.secondsUntilClose = state.closeAvailable ? 0.0 : show_->closeAfterSeconds - elapsed;
    return state;
}

double SimulatedAdScreen::Elapsed(double now) const { return std::max(0.0, now - startedAt_); }

void SimulatedAdScreen::Finish() {
    // Clear the screen before the callback, so it may open the next ad.
    FullScreenShow done = std::move(*show_);
    // Moving the value out leaves the optional filled, so without the reset IsBusy would stay true
    // and Open would refuse.
    show_.reset();
    // The flag is passed by value, so an Open inside the callback, which resets it, does not
    // change the result reported.
    if (done.onClosed) done.onClosed(reachedEnd_);
}

}  // namespace kg
