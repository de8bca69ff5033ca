/*
 * Plays the steps of a script against a running engine, pushing pointer and key events and
 * checking logs, sounds, scenes, objects and preferences. Update hands the current step to Run,
 * then either moves on or returns and tries the same step again at the next call; phase_ and
 * stepStart_ carry the step's progress between calls. Prepare, called first, does the opening
 * set-prefs and fixes where a repeat goes back to. SecondsUntilDue has to agree with the time
 * limits used in Run.
 */
#include "platform/input/ScriptRunner.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/PrefsStore.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptTargets.h"
#include "platform/ads/AdOverlay.h"
#include "platform/render/RenderServer.h"
#include "platform/render/Viewport.h"

namespace kg {
namespace {
using Kind = ScriptStep::Kind;
// Absorbs rounding in differences of clock times: 0.3 - 0.1 comes out just under 0.2 in doubles
// and must still count as 0.2 seconds.
constexpr double kSlack = 1e-9;
}  // namespace

ScriptRunner::ScriptRunner(Engine& engine, std::vector<ScriptStep> steps, Options options)
    : engine_(engine), steps_(std::move(steps)), options_(std::move(options)) {
    // Called for its effect: it makes the input system and registers its frame hook before the
    // first step pushes anything.
    engine_.Input();
}

void ScriptRunner::Prepare() {
    while (index_ < steps_.size() && steps_[index_].kind == Kind::SetPref) {
        RunPref(steps_[index_]);
        ++index_;
    }
    // With two opening set-prefs this is 2, so a repeat leaves the preferences as the game has
    // changed them since.
    firstStep_ = index_;
}

void ScriptRunner::OnLog(const std::string& line) {
    log_.push_back(line);
    // The oldest line goes first; an expect-log can match only lines still kept.
    if (log_.size() > kKeptLogLines) log_.pop_front();
}

void ScriptRunner::Note(std::string note) {
    // The first notes are kept and later ones only counted, so a repeating script does not grow
    // the list without end.
    if (notes_.size() < kKeptNotes) notes_.push_back(std::move(note));
    else ++notesNotKept_;
}

double ScriptRunner::Elapsed() const { return engine_.realTime() - stepStart_; }

ScriptRunner::State ScriptRunner::Update() {
    // Steps that finish at once run one after another in the same call.
    while (state_ == State::Running && index_ < steps_.size()) {
        const ScriptStep& s = steps_[index_];
        // Handled here and not in Run because it moves index_ back. A script that reaches a repeat
        // does not pass: it goes on until a step without try fails or the caller stops.
        if (s.kind == Kind::Repeat) {
            // Back to the start, on the next frame: a script of only steps that finish at once
            // still lets frames run.
            index_ = std::min(firstStep_, index_);
            started_ = false;
            return state_;
        }
        if (!started_) {
            // Time limits count from the step's first turn, not from the end of the one before.
            // RunPref depends on reason_ being empty here, since it takes any text in it as a
            // failure.
            started_ = true;
            stepStart_ = engine_.realTime();
            phase_ = 0;
            reason_.clear();
        }
        const Result r = Run(s);
        // started_ stays set, so the next call goes on with the same phase and start time.
        if (r == Result::Again) return state_;
        started_ = false;
        ++index_;
        if (r == Result::Fail) {
            const std::string message =
                options_.name + ":" + std::to_string(s.line) + ": " + s.text + ": " + reason_;
            // A failed optional step leaves state_ at Running and the loop goes on with the next
            // one; otherwise the changed state ends the loop.
            if (s.optional) {
                Note("skipped " + message);
            } else {
                failure_ = message;
                state_ = State::Failed;
            }
        }
    }
    if (state_ == State::Running) state_ = State::Passed;
    return state_;
}

double ScriptRunner::SecondsUntilDue() const {
    if (state_ != State::Running || index_ >= steps_.size()) return 0;  // done: the run ends at the next turn
    // The step needs a turn to set its start time before a limit means anything.
    if (!started_) return 0;
    const ScriptStep& s = steps_[index_];
    // As the step itself counts: within kSlack of the limit is at the limit.
    auto until = [&](double limit) {
        // With a limit of 5 and 3.5 seconds gone this gives 1.5.
        const double left = limit - Elapsed();
        return left <= kSlack ? 0.0 : left;
    };
    // For steps that look for something this is when they give up; what they look for may turn up
    // sooner, and this number does not tell.
    switch (s.kind) {
        case Kind::Wait: return until(s.seconds);
        case Kind::Tap:
        case Kind::TapOp:
        case Kind::TapAt:
        case Kind::Drag: return phase_ == 0 ? until(options_.findSeconds) : 0;  // looking for its target, or pressing
        case Kind::CloseAd: return phase_ == 0 ? until(s.seconds) : 0;
        case Kind::ExpectLog:
        case Kind::ExpectSound:
        case Kind::ExpectScene:
        case Kind::ExpectActive:
        case Kind::ExpectInactive:
        case Kind::ExpectGone: return until(s.seconds);
        // Steps without a limit, such as back, drag-at and load-scene, want their next turn at
        // once.
        default: return 0;
    }
}

ScriptRunner::Result ScriptRunner::WaitOrFail(double limit, const std::string& why) {
    // With a limit of 2 this asks for another turn at 1.5 seconds and fails at 2. A limit of 0
    // fails on the first look.
    if (Elapsed() + kSlack < limit) return Result::Again;
    reason_ = why;
    return Result::Fail;
}

void ScriptRunner::Press(Vector2 p) {
    InputSystem& in = engine_.Input();
    // Moves are not rationed per frame, so the move and the press can take effect in the same
    // frame.
    in.Push(InputEvent::Move(p.x, p.y));
    in.Push(InputEvent::Down(p.x, p.y));
}

void ScriptRunner::Release(Vector2 p) {
    InputSystem& in = engine_.Input();
    // When the move and the release are applied in one frame, the pointer is no longer held at its
    // end and the router gets no drag. That is why DragFrames moves to the end point before it
    // releases.
    in.Push(InputEvent::Move(p.x, p.y));
    in.Push(InputEvent::Up(p.x, p.y));
}

ScriptRunner::Result ScriptRunner::Run(const ScriptStep& s) {
    switch (s.kind) {
        case Kind::Wait: return Elapsed() + kSlack >= s.seconds ? Result::Done : Result::Again;
        case Kind::Tap:
        case Kind::TapOp:
        case Kind::TapAt: return RunTap(s);
        case Kind::Drag: return RunDrag(s);
        case Kind::DragAt:
            // The points are plain fractions of the view, so there is nothing to look for and the
            // press comes at once. Phase 1 is where DragFrames takes over.
            if (phase_ == 0) {
                from_ = ScriptTargets::ViewPoint(s.x, s.y);
                to_ = ScriptTargets::ViewPoint(s.toX, s.toY);
                Press(from_);
                phase_ = 1;
                return Result::Again;
            }
            return DragFrames();
        case Kind::LoadScene: return RunLoadScene(s);
        case Kind::Back: return RunBack();
        case Kind::CloseAd: return RunCloseAd(s);
        case Kind::SetPref:
        case Kind::ExpectPref: return RunPref(s);
        case Kind::Screenshot: return RunScreenshot(s);
        default: return RunExpect(s);
    }
}

ScriptRunner::Result ScriptRunner::RunTap(const ScriptStep& s) {
    if (phase_ == 0) {
        std::optional<Vector2> at;
        std::string why;
        if (s.kind == Kind::TapAt) {
            at = ScriptTargets::ViewPoint(s.x, s.y);
        } else if (s.kind == Kind::TapOp) {
            at = ScriptTargets::ControlFor(engine_, s.args[0],
                                           s.args.size() > 1 ? std::optional<std::string>(s.args[1]) : std::nullopt, why);
        } else if (auto go = ScriptTargets::Find(engine_, s.args[0])) {
            at = ScriptTargets::TapPoint(*go);
            if (!at) why = s.args[0] + (go->activeInHierarchy() ? " cannot be tapped (covered or not hit)" : " is inactive");
        } else {
            why = "no object " + s.args[0];
        }
        // Looked up afresh on each turn until findSeconds have passed; the failure gives the
        // reason of the last try.
        if (!at) return WaitOrFail(options_.findSeconds, why);
        // Fixed from here on: the release goes to the same point even if the object moves
        // meanwhile.
        from_ = *at;
    }
    return PressAndRelease();
}

// Spreads a tap over three turns: phase 0 presses, phase 1 releases, phase 2 reports done. The
// extra turn keeps the next step from looking before the game has had the release. from_ must be
// set before phase 0.
ScriptRunner::Result ScriptRunner::PressAndRelease() {
    if (phase_ == 0) {
        Press(from_);
        phase_ = 1;
        return Result::Again;
    }
    if (phase_ == 1) {
        Release(from_);
        phase_ = 2;
        return Result::Again;
    }
    return Result::Done;  // the release has been delivered
}

ScriptRunner::Result ScriptRunner::RunDrag(const ScriptStep& s) {
    auto target = [&](const std::string& name, std::string& why) -> std::optional<Vector2> {
        auto go = ScriptTargets::Find(engine_, name);
        if (!go) {
            why = "no object " + name;
            return std::nullopt;
        }
        auto p = ScriptTargets::TapPoint(*go);
        if (!p) why = name + " cannot be reached by the pointer";
        return p;
    };
    std::string why;
    if (phase_ == 0) {
        auto a = target(s.args[0], why);
        // The second object is sought only when the first was found, so why names the first
        // obstacle. Both must be reachable in the same turn before the press.
        auto b = a ? target(s.args[1], why) : std::nullopt;
        if (!a || !b) return WaitOrFail(options_.findSeconds, why);
        from_ = *a;
        to_ = *b;
        Press(from_);
        phase_ = 1;
        return Result::Again;
    }
    return DragFrames();
}

ScriptRunner::Result ScriptRunner::DragFrames() {
    // At least one move is made, which also keeps the division below from dividing by zero.
    const int frames = std::max(1, options_.dragFrames);
    if (phase_ <= frames) {
        // With 4 frames, phases 1 to 4 give 0.25, 0.5, 0.75 and 1, phase 5 releases and phase 6 is
        // done. Phase 0 was the caller's press.
        const float t = static_cast<float>(phase_) / frames;
        engine_.Input().Push(InputEvent::Move(Lerp(from_.x, to_.x, t), Lerp(from_.y, to_.y, t)));
        ++phase_;
        return Result::Again;
    }
    if (phase_ == frames + 1) {
        Release(to_);
        ++phase_;
        return Result::Again;
    }
    return Result::Done;
}

ScriptRunner::Result ScriptRunner::RunLoadScene(const ScriptStep& s) {
    if (phase_ == 0) {
        // A refused request fails at once, without waiting.
        if (const Status st = engine_.RequestLoad(s.args[0]); !st.ok()) {
            reason_ = st.error();
            return Result::Fail;
        }
        phase_ = 1;
        return Result::Again;
    }
    // There is no time limit here: the step lasts as long as the load is pending.
    return engine_.LoadPending() ? Result::Again : Result::Done;  // the scene is in place
}

ScriptRunner::Result ScriptRunner::RunBack() {
    InputSystem& in = engine_.Input();
    // Press and release are pushed on separate turns, and a third turn ends the step after the
    // release, which is what closes an ad or a layer.
    if (phase_ == 0) in.Push(InputEvent::Key(KeyCode::Escape, true));
    else if (phase_ == 1) in.Push(InputEvent::Key(KeyCode::Escape, false));
    else return Result::Done;
    ++phase_;
    return Result::Again;
}

ScriptRunner::Result ScriptRunner::RunCloseAd(const ScriptStep& s) {
    const PixelRect view = Viewport::Current().View();
    if (phase_ == 0) {
        const auto ads = AdOverlay::Read(engine_, view.w, view.h);
        // Both waits count from the start of the step, so the ad and its close button must appear
        // within the same s.seconds.
        if (!ads.fullScreen) return WaitOrFail(s.seconds, "no full-screen ad on screen");
        if (!ads.fullScreen->closeAvailable) return WaitOrFail(s.seconds, "the ad's close button did not appear");
        const PixelRect c = AdOverlay::CloseButtonRect(view.w, view.h);
        // The centre of the button, turned from the overlay's top-left origin to the pointer's
        // lower-left one: in a view 600 high, a button at y 20 and 40 high has its centre at 600 -
        // 40 = 560.
        from_ = {c.x + c.w / 2, view.h - (c.y + c.h / 2)};
    }
    return PressAndRelease();
}

ScriptRunner::Result ScriptRunner::RunExpect(const ScriptStep& s) {
    const double limit = s.seconds;
    switch (s.kind) {
        case Kind::ExpectLog:
            // The whole line must be equal, and the oldest match is used. Lines logged before this
            // step began count too.
            for (auto it = log_.begin(); it != log_.end(); ++it)
                if (*it == s.args[1]) {
                    log_.erase(it);  // each line counts for one expectation
                    return Result::Done;
                }
            return WaitOrFail(limit, "no log line \"" + s.args[1] + "\"");
        case Kind::ExpectSound: {
            const auto& played = AudioSource::PlayLog();
            // first + i numbers a record for good, although its index shrinks as older ones are
            // dropped: index 2 with 10 dropped and index 1 with 11 dropped are both record 12.
            const std::uint64_t first = AudioSource::PlayLogDropped();
            // Marks of records that have left the record are of no more use.
            soundUsed_.erase(soundUsed_.begin(), soundUsed_.lower_bound(first));
            for (size_t i = 0; i < played.size(); ++i)
                if (!soundUsed_.count(first + i) && (played[i].clip == s.args[1] || played[i].object == s.args[1])) {
                    soundUsed_.insert(first + i);
                    return Result::Done;
                }
            return WaitOrFail(limit, "nothing played " + s.args[1]);
        }
        case Kind::ExpectScene: {
            const std::string now = engine_.ActiveScene().name();
            if (now == s.args[0]) return Result::Done;
            return WaitOrFail(limit, "the scene is " + (now.empty() ? std::string("none") : now));
        }
        case Kind::ExpectActive:
        case Kind::ExpectInactive:
        case Kind::ExpectGone: {
            auto go = ScriptTargets::Find(engine_, s.args[0]);
            // Tested before the missing-object case because absence is success here, while
            // expect-active and expect-inactive both need the object to exist.
            if (s.kind == Kind::ExpectGone) return go ? WaitOrFail(limit, s.args[0] + " is still there") : Result::Done;
            if (!go) return WaitOrFail(limit, "no object " + s.args[0]);
            const bool active = go->activeInHierarchy();
            if (active == (s.kind == Kind::ExpectActive)) return Result::Done;
            return WaitOrFail(limit, s.args[0] + (active ? " is active" : " is inactive"));
        }
        default: return Result::Done;
    }
}

// Preferences are checked once, without waiting, so a script has to wait first for a value the
// game is still to write.
ScriptRunner::Result ScriptRunner::RunPref(const ScriptStep& s) {
    PrefsStore& prefs = engine_.Prefs();
    const std::string& type = s.args[0];
    const std::string& key = s.args[1];
    if (s.kind == Kind::SetPref) {
        if (type == "int") prefs.SetInt(key, s.intValue);
        else prefs.SetString(key, s.args[2]);
        return Result::Done;
    }
    if (type == "missing") {
        if (!prefs.HasKey(key)) return Result::Done;
        reason_ = key + " is stored";
        return Result::Fail;
    }
    // Needed before the reads below: an absent key would give back both defaults and pass for a
    // value of the other type.
    if (!prefs.HasKey(key)) {
        reason_ = key + " is not stored";
        return Result::Fail;
    }
    if (type == "int") {
        // A string under the key reads as the default: two different defaults tell it apart.
        const int a = prefs.GetInt(key, 0), b = prefs.GetInt(key, 1);
        if (a != b) reason_ = key + " holds a string, \"" + prefs.GetString(key) + "\"";
        else if (a != s.intValue) reason_ = key + " is " + std::to_string(a);
        return reason_.empty() ? Result::Done : Result::Fail;
    }
    // The same test the other way round, with two unlike default strings.
    const std::string a = prefs.GetString(key, "\x01"), b = prefs.GetString(key, "\x02");
    if (a != b) reason_ = key + " holds an int, " + std::to_string(prefs.GetInt(key));
    else if (a != s.args[2]) reason_ = key + " is \"" + a + "\"";
    return reason_.empty() ? Result::Done : Result::Fail;
}

ScriptRunner::Result ScriptRunner::RunScreenshot(const ScriptStep& s) {
    std::filesystem::path path = s.args[0];
    // An absolute path is used as written, even when a screenshot directory is set.
    if (path.is_relative() && !options_.screenshotDir.empty()) path = options_.screenshotDir / path;
    std::string error;
    if (!RenderServer::Of(engine_).Screenshot(path, error)) {
        reason_ = error;
        return Result::Fail;
    }
    Note("screenshot " + path.string());
    return Result::Done;
}

}  // namespace kg
