/*
 * Provides the clock, task queue, fill draws and screen on which simulated ads run. Tick moves the
 * clock, updates the screen and then runs the due tasks by due time. A load settles its outcome
 * when requested and queues only the answer, while the screen's callbacks are wrapped so that they
 * go through the same queue. Game code reached by these callbacks therefore runs from Tick, and
 * may schedule or open something new from there.
 */
#include "platform/ads/SimulatedAdServer.h"

#include <algorithm>
#include <limits>
#include <cmath>

#include "platform/core/Log.h"

namespace kg {
namespace {

const char* kNotTaggedMessage = "request is not tagged for a child-directed app";

// Brings `value` into [low, high]; NaN becomes `fallback`. Logs what it changed.
double Corrected(const char* name, double value, double low, double high, double fallback) {
    double fixed = value;
    // NaN needs its own branch, because clamp's comparisons are all false for it and would let it
    // through.
    if (std::isnan(value)) fixed = fallback;
    else fixed = std::clamp(value, low, high);
    if (fixed != value || std::isnan(value)) {
        Log::Write(std::string("Ads: setting ") + name + " out of range (" + std::to_string(value) +
                   "), using " + std::to_string(fixed));
    }
    return fixed;
}

SimulatedAdSettings Sanitized(SimulatedAdSettings s) {
    const double kForever = 1e9;
    s.fillRate = Corrected("fillRate", s.fillRate, 0.0, 1.0, 1.0);
    s.loadDelaySeconds = Corrected("loadDelaySeconds", s.loadDelaySeconds, 0.0, kForever, 1.0);
    s.videoLengthSeconds = Corrected("videoLengthSeconds", s.videoLengthSeconds, 0.0, kForever, 30.0);
    s.interstitialCloseAfterSeconds =
        Corrected("interstitialCloseAfterSeconds", s.interstitialCloseAfterSeconds, 0.0, kForever, 5.0);
    // The upper bound keeps the children's store rule: a setting of 8 seconds becomes 5, and so
    // does NaN.
    s.closeButtonAfterSeconds = Corrected("closeButtonAfterSeconds", s.closeButtonAfterSeconds, 0.0,
                                          kMaxSecondsBeforeClose, kMaxSecondsBeforeClose);
    return s;
}

}  // namespace

// The seed is read from settings_, not from the moved-from parameter. This relies on settings_
// being declared before rng_, since members are initialized in declaration order.
SimulatedAdServer::SimulatedAdServer(SimulatedAdSettings settings)
    : settings_(Sanitized(std::move(settings))), rng_(settings_.seed) {}

double SimulatedAdServer::SecondsUntilNextTask() const {
    double soonest = std::numeric_limits<double>::infinity();
    for (const Task& t : tasks_) soonest = std::min(soonest, t.dueAt - now_);
    return soonest;
}

void SimulatedAdServer::Tick(double nowSeconds) {
    // A NaN time skips the whole Tick; queued tasks stay for the next valid one.
    if (std::isnan(nowSeconds)) return;
    now_ = std::max(now_, nowSeconds);
    // The screen goes before the queue is examined: callbacks it queues with zero delay are
    // already due and are delivered in this same Tick.
    screen_.Update(now_, settings_.autoPlay);

    // Take the due tasks out first: what they queue while running waits for the next Tick.
    std::vector<Task> due;
    // Later tasks move to the front and due ones behind them, so the due part can be cut off in
    // one piece. At time 2, tasks due at 3, 1 and 2 leave 3 in the queue and take out 1 and 2.
    auto firstLater = std::stable_partition(tasks_.begin(), tasks_.end(),
                                            [&](const Task& t) { return t.dueAt > now_; });
    std::move(firstLater, tasks_.end(), std::back_inserter(due));
    tasks_.erase(firstLater, tasks_.end());
    // The sequence number breaks ties, so tasks due at the same moment run in the order they were
    // queued; an ad's end thus arrives before its close.
    std::sort(due.begin(), due.end(), [](const Task& a, const Task& b) {
        return a.dueAt != b.dueAt ? a.dueAt < b.dueAt : a.seq < b.seq;
    });
    // The loop walks a local list, so a task that calls Schedule can grow tasks_ without
    // invalidating the iteration.
    for (auto& task : due) task.run();
}

void SimulatedAdServer::Schedule(double delaySeconds, std::function<void()> task) {
    tasks_.push_back({now_ + std::max(0.0, delaySeconds), nextSeq_++, std::move(task)});
}

// Rates of 1 and 0 return without using up a random number, so such loads do not shift later
// draws. Otherwise the 32-bit output is scaled to [0, 1): 1073741824 becomes 0.25, which fills at
// a rate of 0.3. The negated comparison also sends NaN to false.
bool SimulatedAdServer::DrawFill(double rate) {
    if (rate >= 1.0) return true;
    if (!(rate > 0.0)) return false;
    // mt19937's output sequence is fixed by the standard, unlike the distributions.
    return static_cast<double>(rng_()) / 4294967296.0 < rate;
}

void SimulatedAdServer::StartPrimaryLoad(const std::string& kind, const std::string& adUnitId,
                                         std::function<void(bool, const std::string&)> onResult) {
    const std::string call = "load " + kind + " " + adUnitId;
    // Recorded before any check, so refused loads appear in the record as well.
    Record(call + " child=" + (config_.tagForChildDirectedTreatment ? "1" : "0") +
           " rating=" + config_.maxAdContentRating);
    bool loaded = false;
    std::string message;
    // Both the tag and a rating must be set. A refusal comes before DrawFill and so uses no draw,
    // but its answer still waits for the load delay.
    if (!config_.tagForChildDirectedTreatment || config_.maxAdContentRating.empty()) {
        message = kNotTaggedMessage;
        Log::Write("Ads: " + call + " refused: " + message);
    } else if (DrawFill(settings_.fillRate)) {
        loaded = true;
    } else {
        message = settings_.failureMessage;
    }
    Schedule(settings_.loadDelaySeconds,
             [onResult = std::move(onResult), loaded, message] { onResult(loaded, message); });
}

bool SimulatedAdServer::OpenFullScreen(FullScreenShow show) {
    // Replaces whatever delay the caller set: a 5 second setting on a 3 second ad gives 3, so the
    // button is up by the ad's end.
    show.closeAfterSeconds = std::min(settings_.closeButtonAfterSeconds, show.lengthSeconds);
    // The screen calls back from inside Close() or Tick; deliver through the queue either way.
    if (auto onEnd = std::move(show.onReachedEnd)) {
        // The wrapper keeps a pointer to this server, so the server must not be moved or copied
        // while an ad is open.
        show.onReachedEnd = [this, onEnd] { Schedule(0, onEnd); };
    }
    if (auto onClosed = std::move(show.onClosed)) {
        show.onClosed = [this, onClosed](bool reachedEnd) {
            Schedule(0, [onClosed, reachedEnd] { onClosed(reachedEnd); });
        };
    }
    return screen_.Open(std::move(show), now_);
}

bool SimulatedAdServer::Close() {
    if (!screen_.IsBusy()) {
        Log::Write("Ads: close ignored: no ad on screen");
        return false;
    }
    // Judged at the time of the last Tick, so the button becomes usable on a Tick and not between
    // two.
    if (!screen_.Close(now_)) {
        Log::Write("Ads: close ignored: close button not available yet");
        return false;
    }
    return true;
}

void SimulatedAdServer::Record(const std::string& call) {
    if (settings_.recordCalls) calls_.push_back(call);
}

std::size_t SimulatedAdServer::CountCalls(const std::string& prefix) const {
    return static_cast<std::size_t>(std::count_if(calls_.begin(), calls_.end(), [&](const std::string& c) {
        // A call shorter than the prefix compares unequal and is not counted; an empty prefix
        // counts every call.
        return c.compare(0, prefix.size(), prefix) == 0;
    }));
}

}  // namespace kg
