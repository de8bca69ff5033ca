/*
 * Starts the game through a shell pipe, gathers what it prints until the pipe closes, and turns
 * its wait status into an exit code.
 */
#include "support/GameExecutable.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

namespace kg::test {

std::filesystem::path GameExecutable::Path() { return KG_GAME_EXECUTABLE; }

GameExecutable::Outcome GameExecutable::Run(const std::string& arguments, const std::string& shellPrefix) {
    // The pipe carries standard output only, so 2>&1 sends errors into it too; the single quotes
    // keep a path with spaces one word.
    const std::string command = shellPrefix + " '" + Path().string() + "' " + arguments + " 2>&1 </dev/null";
    Outcome outcome;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return outcome;
    std::array<char, 4096> buffer{};
    while (size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) outcome.output.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

GameExecutable::Outcome GameExecutable::RunHeadless(const std::string& arguments, Pacing pacing) {
    return Run(std::string(pacing == Pacing::Resting ? "--headless --rest " : "--headless ") + arguments);
}

}  // namespace kg::test
