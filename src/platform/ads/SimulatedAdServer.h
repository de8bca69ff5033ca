#pragma once
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/ads/AdTypes.h"
#include "platform/ads/SimulatedAdScreen.h"

namespace kg {

// What both simulated networks share: settings, the real-time clock fed by Tick, the queue
// that delivers every event on a Tick (never inside the call that caused it), the seeded
// fill draws, the primary request configuration, the screen and the record of calls.
class SimulatedAdServer {
public:
    // Out-of-range settings are corrected with a log line.
    explicit SimulatedAdServer(SimulatedAdSettings settings = {});

    const SimulatedAdSettings& Settings() const { return settings_; }

    // Advances real time (seconds since start, from the engine once per frame; the clock starts
    // at 0) and delivers what is due. Work queued while delivering waits for the next Tick.
    // Time never runs backwards.
    void Tick(double nowSeconds);
    // Time of the last Tick.
    double Now() const { return now_; }
    // Seconds from the last Tick until the first queued task is due; infinity when none waits.
    double SecondsUntilNextTask() const;
    // Queues a task for the first Tick at or after Now() + delaySeconds.
    void Schedule(double delaySeconds, std::function<void()> task);

    // Draws one load outcome: true with probability `rate`; 1 and 0 are exact.
    bool DrawFill(double rate);

    void SetRequestConfiguration(const RequestConfiguration& config) { config_ = config; }
    const RequestConfiguration& RequestConfig() const { return config_; }
    // Records a primary load "load <kind> <unit> child=.. rating=.." and answers it after the
    // load delay: refused (untagged request) or no fill gives false and the message.
    void StartPrimaryLoad(const std::string& kind, const std::string& adUnitId,
                          std::function<void(bool loaded, const std::string& message)> onResult);

    // Puts a full-screen ad on screen; its callbacks are delivered through the queue.
    // The close button delay is filled in from the settings. False when the screen is taken.
    bool OpenFullScreen(FullScreenShow show);
    // Whether a full-screen ad is on screen.
    bool ScreenBusy() const { return screen_.IsBusy(); }
    bool ScreenPlaying() const { return screen_.IsPlaying(); }
    // The full-screen ad for the front end to draw.
    AdOnScreen OnScreen() const { return screen_.State(now_); }
    // The user's close tap; false (with a log line) when nothing can be closed yet.
    bool Close();

    // Appends a line to the call record (when recording is on).
    void Record(const std::string& call);
    const std::vector<std::string>& Calls() const { return calls_; }
    // Number of recorded calls that start with `prefix`.
    std::size_t CountCalls(const std::string& prefix) const;
    void ClearCalls() { calls_.clear(); }

private:
    struct Task {
        double dueAt;
        std::uint64_t seq;
        std::function<void()> run;
    };

    SimulatedAdSettings settings_;
    std::mt19937 rng_;
    RequestConfiguration config_;
    SimulatedAdScreen screen_;
    std::vector<Task> tasks_;
    std::vector<std::string> calls_;
    double now_ = 0;
    std::uint64_t nextSeq_ = 0;
};

}  // namespace kg
