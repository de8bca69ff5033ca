#pragma once
#include <cstdint>
#include <deque>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/input/PlayScript.h"

namespace kg {

class Engine;

// Plays a script against a running engine through the real input path: taps, drags and the back
// key go in as input events, exactly as the window would deliver them. Times are real seconds of
// the run (the simulated clock when headless), so a paused game does not stall a script.
class ScriptRunner {
public:
    enum class State { Running, Passed, Failed };
    struct Options {
        std::string name = "script";     // shown in messages
        std::filesystem::path screenshotDir;  // where relative screenshot paths go ("" = as given)
        double findSeconds = 2;          // how long a tap or drag waits for its target to be tappable
        int dragFrames = 12;             // frames a drag takes from press to release
    };

    ScriptRunner(Engine& engine, std::vector<ScriptStep> steps, Options options);
    // Applies the set-pref steps that open the script; call before the first frame.
    void Prepare();
    // A line just written to the log.
    void OnLog(const std::string& line);
    // Moves the script on after a frame (queuing input for the next one).
    State Update();
    State Current() const { return state_; }
    // Real seconds until the script needs a frame by itself: a wait's end, a check's time limit.
    // Waiting for the game (an object, a log line, a scene) needs no frame: the game's own work
    // keeps the loop awake, and a game at rest changes nothing a check could see. 0 while input
    // of a step is under way.
    double SecondsUntilDue() const;
    // "name:line: step: reason" of the failed step.
    const std::string& Failure() const { return failure_; }
    // What the run did beside the steps (screenshots saved, optional steps that failed): the
    // first kKeptNotes of them; a script that repeats for hours only counts the rest.
    const std::vector<std::string>& Notes() const { return notes_; }
    std::size_t NotesNotKept() const { return notesNotKept_; }
    static constexpr std::size_t kKeptNotes = 200;
    // Log lines no expect-log has used yet, the newest this many: an expectation looks back
    // this far at most, so a long run keeps a bounded record.
    static constexpr std::size_t kKeptLogLines = 4096;
    std::size_t StepsDone() const { return index_; }

private:
    enum class Result { Done, Again, Fail };
    Result Run(const ScriptStep& s);
    // Presses at from_ on this frame and releases on the next.
    Result PressAndRelease();
    Result RunTap(const ScriptStep& s);
    Result RunDrag(const ScriptStep& s);
    // Moves from from_ to to_ over the drag frames (phase 1 on), then releases.
    Result DragFrames();
    Result RunLoadScene(const ScriptStep& s);
    void Note(std::string note);
    Result RunBack();
    Result RunCloseAd(const ScriptStep& s);
    Result RunExpect(const ScriptStep& s);
    Result RunPref(const ScriptStep& s);
    Result RunScreenshot(const ScriptStep& s);
    // Fails with `why` once `limit` seconds have passed in this step, else waits a frame.
    Result WaitOrFail(double limit, const std::string& why);
    double Elapsed() const;
    void Press(Vector2 p);
    void Release(Vector2 p);

    Engine& engine_;
    std::vector<ScriptStep> steps_;
    Options options_;
    std::size_t index_ = 0;
    State state_ = State::Running;
    std::string failure_, reason_;
    std::vector<std::string> notes_;
    std::size_t notesNotKept_ = 0;
    // Where `repeat` goes back to: the first step after the opening set-prefs.
    std::size_t firstStep_ = 0;
    // The running step.
    bool started_ = false;
    double stepStart_ = 0;
    int phase_ = 0;
    Vector2 from_, to_;
    // Log lines no expect-log has used yet (the newest kKeptLogLines), oldest first.
    std::deque<std::string> log_;
    // Sounds an expect-sound already used, by their place in the record of what played.
    std::set<std::uint64_t> soundUsed_;
};

}  // namespace kg
