#pragma once
#include <filesystem>
#include <string>

#include "support/Pacing.h"

namespace kg::test {

// The game program of this build, run as a child process the way a player's machine starts it:
// the tests that play the whole game through its options and scripts use it.
class GameExecutable {
public:
    struct Outcome {
        int exitCode = -1;   // -1 when it could not be started or did not exit by itself
        std::string output;  // stdout and stderr together, in the order written
    };

    static std::filesystem::path Path();
    // Runs it with `arguments` (words for the shell, quoted where needed) and no standard input.
    // `shellPrefix` goes before it on the same command line: "cd DIR &&", "env -u DISPLAY".
    static Outcome Run(const std::string& arguments, const std::string& shellPrefix = "");
    // The same, headless: no window, frames drawn into a software image. Resting, only the
    // frames a window would run (--rest).
    static Outcome RunHeadless(const std::string& arguments, Pacing pacing = Pacing::EveryFrame);
};

}  // namespace kg::test
