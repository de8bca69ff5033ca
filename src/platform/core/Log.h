#pragma once
#include <functional>
#include <string>

namespace kg {

// The game's debug log: one plain line per message, no level or prefix.
class Log {
public:
    // Writes one line (to stdout, or to the installed sink).
    static void Write(const std::string& line);
    // Switches the log off for the rest of the run (until Enable, which only tests use).
    static void Disable();
    static void Enable();
    static bool Enabled();
    // Replaces the output; an empty function restores stdout. Tests capture lines here.
    static void SetSink(std::function<void(const std::string&)> sink);
};

}  // namespace kg
