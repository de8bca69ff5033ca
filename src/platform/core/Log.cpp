/*
 * Passes lines to the sink if set, otherwise to stdout, using state shared by the whole process.
 */
#include "platform/core/Log.h"

#include <cstdio>

namespace kg {
namespace {
bool g_enabled = true;
std::function<void(const std::string&)> g_sink;
}  // namespace

void Log::Write(const std::string& line) {
    // Comes first, so a disabled log silences the sink too.
    if (!g_enabled) return;
    if (g_sink) {
        g_sink(line);
        return;
    }
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void Log::Disable() { g_enabled = false; }
void Log::Enable() { g_enabled = true; }
bool Log::Enabled() { return g_enabled; }
void Log::SetSink(std::function<void(const std::string&)> sink) { g_sink = std::move(sink); }

}  // namespace kg
