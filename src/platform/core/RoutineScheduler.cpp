/*
 * Owns suspended coroutine frames and resumes those whose wait is over. Start runs a routine to
 * its first wait and stores it; Resume then compares the stored waits with the shared clock, so
 * the clock must be advanced before Resume is called. Stopping, finishing and losing the owner
 * only mark an entry, and Compact destroys the marked frames at the end of Resume.
 */
#include "platform/core/RoutineScheduler.h"

#include <algorithm>
#include <limits>

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/RunStatic.h"

namespace kg {
namespace detail {
// Held per run, so engines in one process do not share a clock.
RoutineClock& CurrentRoutineClock() {
    static RunStatic<RoutineClock> clock;
    return clock;
}
}  // namespace detail

namespace {
// Absorbs the rounding of summed frame steps, so that a wait of 0.2 s resumes at 0.2 s.
constexpr double kTimeEpsilon = 1e-6;
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries_)
        if (e.handle) e.handle.destroy();
}

RoutineHandle RoutineScheduler::Start(const std::shared_ptr<Component>& owner, Routine routine) {
    auto handle = routine.Release();
    if (!handle) return {};
    handle.resume();
    // A routine that ended without waiting is never stored, and its empty handle tells the caller
    // there is nothing to stop.
    if (handle.done()) {
        handle.destroy();
        return {};
    }
    std::uint64_t id = nextId_++;
    entries_.push_back({owner, handle, id, false});
    return {id};
}

// Only marks the entry, since a routine may stop itself while running and its frame must not be
// destroyed under it. Ids start at 1, so an empty handle matches nothing.
void RoutineScheduler::Stop(RoutineHandle h) {
    for (auto& e : entries_)
        if (e.id == h.id) e.stopped = true;
}

void RoutineScheduler::StopAll(const Component* owner) {
    for (auto& e : entries_) {
        auto o = e.owner.lock();
        // A null owner matches the entries whose component no longer exists.
        if (o.get() == owner) e.stopped = true;
    }
}

bool RoutineScheduler::Ready(const Routine::Wait& w) {
    const auto& clock = detail::CurrentRoutineClock();
    // A wait begun in frame 10 can pass in frame 11 at the earliest, even if its time is already
    // up.
    if (clock.frame <= w.frame) return false;
    switch (w.kind) {
        case Routine::Wait::Kind::Frame: return true;
        case Routine::Wait::Kind::GameTime: return clock.gameTime + kTimeEpsilon >= w.until;
        case Routine::Wait::Kind::RealTime: return clock.realTime + kTimeEpsilon >= w.until;
        case Routine::Wait::Kind::Condition: return !w.condition || w.condition();
    }
    return true;
}

bool RoutineScheduler::OwnerGone(const Entry& e) const {
    auto o = e.owner.lock();
    return !o || !o->Alive();
}

void RoutineScheduler::Resume() {
    resuming_ = true;
    // The count is fixed up front, so routines started during this pass are first considered in
    // the next one.
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        if (entries_[i].stopped || !entries_[i].handle) continue;
        if (OwnerGone(entries_[i])) {
            entries_[i].stopped = true;
            continue;
        }
        if (!Ready(entries_[i].handle.promise().wait)) continue;
        auto handle = entries_[i].handle;  // entries_ may grow while the routine runs
        handle.resume();
        // Legal because final_suspend always suspends, which keeps a finished frame in place until
        // Compact destroys it.
        if (handle.done()) entries_[i].stopped = true;
    }
    resuming_ = false;
    Compact();
}

void RoutineScheduler::Compact() {
    for (auto& e : entries_) {
        if (!e.stopped && e.handle && OwnerGone(e)) e.stopped = true;
        if (e.stopped && e.handle) {
            e.handle.destroy();
            e.handle = {};
        }
    }
    // Dropping entries shifts the indices, so this must not happen inside the loop of Resume.
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.handle; }),
                   entries_.end());
}

double RoutineScheduler::SecondsUntilDue(double gameTime, double realTime, float timeScale) const {
    double soonest = std::numeric_limits<double>::infinity();
    for (auto& e : entries_) {
        if (e.stopped || !e.handle || e.handle.done()) continue;
        const Routine::Wait& w = e.handle.promise().wait;
        // Frame and condition waits keep this 0. A game-time wait is divided by the scale: 2 game
        // seconds left at scale 0.5 take 4 real seconds, and at scale 0 it never falls due.
        double in = 0;
        if (w.kind == Routine::Wait::Kind::GameTime)
            in = timeScale > 0 ? (w.until - gameTime) / timeScale : std::numeric_limits<double>::infinity();
        else if (w.kind == Routine::Wait::Kind::RealTime)
            in = w.until - realTime;
        soonest = std::min(soonest, std::max(in, 0.0));
    }
    return soonest;
}

size_t RoutineScheduler::Count() const {
    size_t n = 0;
    for (auto& e : entries_)
        if (!e.stopped && e.handle) ++n;
    return n;
}

}  // namespace kg
