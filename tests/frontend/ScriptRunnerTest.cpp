// Play scripts run in-process against a test world, through the same input path as the window.
#include <gtest/gtest.h>

#include <ostream>

#include "FrontendProbe.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptRunner.h"
#include "platform/render/Camera.h"

namespace kg {
// GoogleTest finds this printer by argument-dependent lookup, so it has to stand in kg beside
// ScriptRunner and not in kg::test; without it a failed EXPECT_EQ on a state would not print a
// readable word. A state that is neither Passed nor Failed prints as "running".
void PrintTo(ScriptRunner::State s, std::ostream* os) {
    *os << (s == ScriptRunner::State::Passed ? "passed" : s == ScriptRunner::State::Failed ? "failed" : "running");
}
}  // namespace kg

namespace kg::test {
namespace {

// Seven and Eight are bound to the same method and differ only in their argument, so a step that
// names the operation must also match the argument. Their rectangles do not overlap (x from -6 to
// -4 and from -3 to -1). The drag tests below rely on Piece standing at (3, 3) and Box at (5, -3).
const char* kScene = R"({"objects": [
  {"name": "Receiver", "components": [{"type": "PointerProbe"}]},
  {"name": "Canvas", "children": [
    {"name": "Seven", "components": [{"type": "RectTransform", "offsetMin": [-6, -1], "offsetMax": [-4, 1]}, {"type": "Image"},
      {"type": "Button", "onClick": [{"target": "Receiver", "method": "Remember", "arg": 7}]}]},
    {"name": "Eight", "components": [{"type": "RectTransform", "offsetMin": [-3, -1], "offsetMax": [-1, 1]}, {"type": "Image"},
      {"type": "Button", "onClick": [{"target": "Receiver", "method": "Remember", "arg": 8}]}]},
    {"name": "Hidden", "active": false}
  ]},
  {"name": "Piece", "position": [3, 3, 0], "components": [{"type": "BoxCollider2D"}, {"type": "PointerProbe", "follow": true}]},
  {"name": "Box", "position": [5, -3, 0], "components": [{"type": "BoxCollider2D", "size": [2, 2]}]}
]})";

// Runs the script over a loaded world until it ends (or a minute of game time passes).
class ScriptRun {
public:
    // A parse error is reported with EXPECT because a constructor cannot use the ASSERT macros,
    // which return. The call to errors.front() is evaluated only when the check fails, so it never
    // reads an empty list.
    ScriptRun(PointerWorld& w, const std::string& text, ScriptRunner::Options options = {}) : w_(w) {
        PlayScript script = PlayScript::Parse(text);
        EXPECT_TRUE(script.errors.empty()) << script.errors.front();
        runner_ = std::make_unique<ScriptRunner>(w.engine(), script.steps, options);
    }
    ScriptRunner& runner() { return *runner_; }
    // Each turn runs a frame, hands over the lines it logged and only then updates the runner, so
    // an expectation can see what the frame just logged. A script still unfinished after 3600
    // turns comes back as Running, which the repeat test counts on.
    ScriptRunner::State Play() {
        auto state = ScriptRunner::State::Running;
        for (int i = 0; i < 3600 && state == ScriptRunner::State::Running; ++i) {
            w_.Frame();
            for (; fed_ < w_.Log().size(); ++fed_) runner_->OnLog(w_.Log()[fed_]);
            state = runner_->Update();
        }
        return state;
    }

private:
    // Held by reference: the world must outlive the run, so each test declares it first.
    PointerWorld& w_;
    std::unique_ptr<ScriptRunner> runner_;
    // Index of the next world log line to hand over. It is kept between calls of Play, so no line
    // is delivered twice, and it relies on the log only growing.
    size_t fed_ = 0;
};

TEST(ScriptRunner, TapsTheControlBoundToAnOperationWithTheRightArgumentAndChecksTheResult) {
    PointerWorld w;
    w.LoadDocument(kScene);
    ScriptRun run(w, R"(
tap-op Remember 8
expect-log 1 "picked 8"
expect-pref int picked 8
tap Canvas/Seven
expect-log 0 "picked 7"
expect-active Seven
expect-inactive Canvas/Hidden
expect-scene Test
)");
    EXPECT_EQ(run.Play(), ScriptRunner::State::Passed) << run.runner().Failure();
}

TEST(ScriptRunner, AFailedExpectationStopsTheScriptAndNamesItsStep) {
    PointerWorld w;
    w.LoadDocument(kScene);
    ScriptRun run(w, "tap-op Remember 7\n\nexpect-pref int picked 8\nback\n");
    EXPECT_EQ(run.Play(), ScriptRunner::State::Failed);
    EXPECT_EQ(run.runner().Failure(), "script:3: expect-pref int picked 8: picked is 7");
    EXPECT_EQ(run.runner().StepsDone(), 2u);
}

TEST(ScriptRunner, AnExpectedLogLineIsUsedOnceSoARepeatNeedsASecondLine) {
    PointerWorld w;
    w.LoadDocument(kScene);
    // One tap logs "picked 7" once. The first expectation uses that line up, so the second finds
    // nothing and waits its 0.5 seconds before failing.
    ScriptRun run(w, "tap Seven\nexpect-log 0.5 \"picked 7\"\nexpect-log 0.5 \"picked 7\"\n");
    const double start = w.Now();
    EXPECT_EQ(run.Play(), ScriptRunner::State::Failed);
    EXPECT_EQ(run.runner().Failure(), "script:3: expect-log 0.5 \"picked 7\": no log line \"picked 7\"");
    EXPECT_GE(w.Now() - start, 0.5) << "it waited its time out";
}

TEST(ScriptRunner, AFailingTryStepIsNotedAndTheScriptGoesOn) {
    PointerWorld w;
    w.LoadDocument(kScene);
    ScriptRun run(w, "try tap-op Nowhere\ntry expect-gone Receiver\ntap Eight\nexpect-pref int picked 8\n");
    EXPECT_EQ(run.Play(), ScriptRunner::State::Passed) << run.runner().Failure();
    // ASSERT, since the lines below index into the notes.
    ASSERT_EQ(run.runner().Notes().size(), 2u);
    EXPECT_EQ(run.runner().Notes()[0], "skipped script:1: try tap-op Nowhere: no active control is bound to Nowhere");
    EXPECT_EQ(run.runner().Notes()[1], "skipped script:2: try expect-gone Receiver: Receiver is still there");
}

TEST(ScriptRunner, ATapOnSomethingCoveredOrMissingFailsAfterWaitingForIt) {
    PointerWorld w;
    w.LoadDocument(kScene);
    ScriptRun run(w, "tap Hidden\n");
    EXPECT_EQ(run.Play(), ScriptRunner::State::Failed);
    // The name is found although the object is inactive, so the reason given is its state and not
    // that it is missing.
    EXPECT_EQ(run.runner().Failure(), "script:1: tap Hidden: Hidden is inactive");
}

TEST(ScriptRunner, DragsAnObjectOntoAnother) {
    PointerWorld w;
    w.LoadDocument(kScene);
    ScriptRun run(w, "drag Piece Box\n");
    EXPECT_EQ(run.Play(), ScriptRunner::State::Passed) << run.runner().Failure();
    const Vector3 p = w.Find("Piece")->transform().Position();
    EXPECT_NEAR(p.x, 5, 0.02);
    EXPECT_NEAR(p.y, -3, 0.02);
    // Trace entries begin with the object's name: the press landed on Piece, and Piece was still
    // the one to get the release over Box.
    EXPECT_EQ(PointerProbe::trace.front(), "Piece:down");
    EXPECT_EQ(PointerProbe::trace.back(), "Piece:up");
}

// Pieces made at random: "Pieces/*" is the first piece a tap reaches, and "twin:Pieces/*" the box
// that holds a part of the piece's name (the nearest of the part and its parents a tap reaches).
TEST(ScriptRunner, DragsTheFirstPieceOntoItsTwin) {
    PointerWorld w;
    // Piece 9 is inactive, so the wildcard passes on to 4. The part named 4 inside BoxB has no
    // collider, so the drop goes to its parent BoxB. BoxA comes first in the list, which would
    // expose a match that ignores the name.
    w.LoadDocument(R"({"objects": [
  {"name": "Boxes", "children": [
    {"name": "BoxA", "position": [-5, -3, 0], "components": [{"type": "BoxCollider2D", "size": [2, 2]}], "children": [{"name": "7"}]},
    {"name": "BoxB", "position": [5, -3, 0], "components": [{"type": "BoxCollider2D", "size": [2, 2]}], "children": [{"name": "4"}]}]},
  {"name": "Pieces", "children": [
    {"name": "9", "active": false},
    {"name": "4", "position": [0, 3, 0], "components": [{"type": "BoxCollider2D"}, {"type": "PointerProbe", "follow": true}]}]}
]})");
    ScriptRun run(w, "drag Pieces/* twin:Pieces/*\n");
    EXPECT_EQ(run.Play(), ScriptRunner::State::Passed) << run.runner().Failure();
    // The full path is needed because BoxB also has a child named 4.
    const Vector3 p = w.FindAny("Pieces/4")->transform().Position();
    EXPECT_NEAR(p.x, 5, 0.02) << "onto the box holding a 4, not the first box";
    EXPECT_NEAR(p.y, -3, 0.02);
    ScriptRun none(w, "drag Boxes/BoxA/* twin:Nothing\n");
    EXPECT_EQ(none.Play(), ScriptRunner::State::Failed) << "a part no tap reaches, and no twin";
}

TEST(ScriptRunner, PreferencesSetAtTheTopAreInPlaceBeforeTheSceneStarts) {
    PointerWorld w;
    ScriptRun run(w, "set-pref int coins 40\nset-pref string who Ana\nexpect-pref string who Ana\n");
    // Must come before the load: the reader logs the value as the scene starts, and the check for
    // "pref 40" is made before Play has run a single step.
    run.runner().Prepare();
    w.LoadDocument(R"({"objects": [{"name": "Reader", "components": [{"type": "PrefReader"}]}]})");
    EXPECT_TRUE(w.Logged("pref 40"));
    EXPECT_EQ(run.Play(), ScriptRunner::State::Passed) << run.runner().Failure();
}

TEST(ScriptRunner, DragAtPressesAtOnePointOfTheViewMovesAndReleasesAtAnother) {
    PointerWorld w;
    w.LoadDocument(kScene);
    // Piece (3, 3) to Box (5, -3), as fractions of a 10-unit-tall 16:9 view from its top left.
    const double halfWidth = 10.0 * 16 / 9 / 2;
    // With a half width of about 8.889, x = 3 becomes 11.889 / 17.778 = 0.66875 and x = 5 becomes
    // 0.78125.
    auto fx = [&](double x) { return (x + halfWidth) / (2 * halfWidth); };
    // Fractions grow downwards while world y grows upwards, hence the subtraction: y = 3 gives 0.2
    // and y = -3 gives 0.8.
    auto fy = [](double y) { return (5 - y) / 10; };
    ScriptRun run(w, "drag-at " + std::to_string(fx(3)) + " " + std::to_string(fy(3)) + " " + std::to_string(fx(5)) + " " +
                         std::to_string(fy(-3)) + "\n");
    EXPECT_EQ(run.Play(), ScriptRunner::State::Passed) << run.runner().Failure();
    const Vector3 p = w.Find("Piece")->transform().Position();
    EXPECT_NEAR(p.x, 5, 0.05);
    EXPECT_NEAR(p.y, -3, 0.05);
    EXPECT_EQ(PointerProbe::trace.front(), "Piece:down");
    EXPECT_EQ(PointerProbe::trace.back(), "Piece:up");
}

TEST(ScriptRunner, LoadSceneOpensASceneOfTheBuildAndFailsForOneThatIsNot) {
    PointerWorld w;
    w.LoadDocument(kScene);
    // The expectation has no waiting time, so the scene must already be open when the load step is
    // done.
    ScriptRun good(w, "load-scene GrownUps\nexpect-scene GrownUps 0\n");
    EXPECT_EQ(good.Play(), ScriptRunner::State::Passed) << good.runner().Failure();
    ScriptRun bad(w, "load-scene Nowhere\n");
    EXPECT_EQ(bad.Play(), ScriptRunner::State::Failed);
    EXPECT_EQ(bad.runner().Failure(), "script:1: load-scene Nowhere: Scene 'Nowhere' is not in the build");
    // The failed load leaves the scene opened by the first script in place.
    EXPECT_EQ(w.SceneName(), "GrownUps");
}

// A script that repeats for hours keeps a bounded record: the first notes, a count of the rest,
// and the newest log lines for expectations.
TEST(ScriptRunner, RepeatPlaysOnWithTheNotesAndLogLinesKeptBounded) {
    PointerWorld w;
    w.LoadDocument(kScene);
    ScriptRunner::Options fast;
    fast.findSeconds = 0;  // the optional tap fails at once: one note a frame
    ScriptRun run(w, "set-pref int coins 3\ntry tap-op Nowhere\nrepeat\n", fast);
    run.runner().Prepare();
    EXPECT_EQ(run.Play(), ScriptRunner::State::Running) << "repeat never ends by itself";
    EXPECT_EQ(run.runner().Notes().size(), ScriptRunner::kKeptNotes);
    // At about one note a frame over 3600 frames, the bound leaves room for the notes that are
    // kept.
    EXPECT_GT(run.runner().NotesNotKept(), 3000u);
    EXPECT_EQ(run.runner().Notes().back(), "skipped script:2: try tap-op Nowhere: no active control is bound to Nowhere");

    // A wait of 0 leaves only the lines already handed over to decide the result. Both runners get
    // the same 10000 lines directly through OnLog, before either plays.
    ScriptRun oldest(w, "expect-log 0 \"line 0\"\n"), newest(w, "expect-log 0 \"line 9999\"\n");
    for (int i = 0; i < 10000; ++i) {
        oldest.runner().OnLog("line " + std::to_string(i));
        newest.runner().OnLog("line " + std::to_string(i));
    }
    EXPECT_EQ(oldest.Play(), ScriptRunner::State::Failed) << "older than the kept lines";
    EXPECT_EQ(newest.Play(), ScriptRunner::State::Passed) << newest.runner().Failure();
}

}  // namespace
}  // namespace kg::test
