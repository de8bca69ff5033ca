#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace kg {

// One step of a play script: what to do (or to check) and its arguments as written.
struct ScriptStep {
    enum class Kind {
        Wait,            // wait SECONDS
        Tap,             // tap OBJECT                 (name or child path)
        TapOp,           // tap-op OPERATION [ARG]     (the control bound to that operation)
        TapAt,           // tap-at X Y                 (fractions of the view from its top left)
        Drag,            // drag OBJECT OBJECT
        Back,            // back
        CloseAd,         // close-ad [SECONDS]
        ExpectLog,       // expect-log SECONDS "TEXT"
        ExpectScene,     // expect-scene NAME [SECONDS]
        ExpectActive,    // expect-active OBJECT [SECONDS]
        ExpectInactive,  // expect-inactive OBJECT [SECONDS]
        ExpectGone,      // expect-gone OBJECT [SECONDS]
        ExpectPref,      // expect-pref int|string|missing KEY [VALUE]
        ExpectSound,     // expect-sound SECONDS CLIP-OR-OBJECT
        SetPref,         // set-pref int|string KEY VALUE
        Screenshot,      // screenshot PATH
        LoadScene,       // load-scene NAME             (a scene of the build)
        DragAt,          // drag-at X Y X Y             (fractions of the view, from and to)
        Repeat,          // repeat                      (back to the first step after the opening set-prefs)
    };
    Kind kind = Kind::Wait;
    int line = 0;
    std::string text;               // the line as written, for messages
    bool optional = false;          // "try STEP": a failure is reported, not fatal
    std::vector<std::string> args;  // words after the step name (quotes removed)
    double seconds = 0;             // the step's time (wait, time limits)
    double x = 0, y = 0;            // tap-at, and where drag-at starts
    double toX = 0, toY = 0;        // where drag-at ends
    int intValue = 0;               // int preferences
};

// A parsed play script: its steps, and one message per line that could not be read.
struct PlayScript {
    std::vector<ScriptStep> steps;
    std::vector<std::string> errors;  // "line N: ..."

    static PlayScript Parse(const std::string& text);
    // Reads and parses a file; a file that cannot be read gives one error.
    static PlayScript Load(const std::filesystem::path& file);
    // Splits a line into words; double quotes group words (\" and \\ inside), an unquoted # starts
    // a comment. False when a quote is left open.
    static bool Split(const std::string& line, std::vector<std::string>& words);
};

}  // namespace kg
