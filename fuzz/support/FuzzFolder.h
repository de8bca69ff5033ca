#pragma once
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace kg::fuzz {

// A folder of this run's own, memory-backed when the machine has it (every input is written and
// synced), removed when the run ends. `what` tells the targets' folders apart.
inline std::filesystem::path FuzzFolder(const std::string& what) {
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm")
                                                                                     : std::filesystem::temp_directory_path();
    static const std::filesystem::path folder = base / ("kg-fuzz-" + what + "-" + std::to_string(::getpid()));
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    });
    return folder;
}

}  // namespace kg::fuzz
