// libFuzzer target: the preference store opened from arbitrary bytes. Whatever the file holds,
// the store opens (setting a damaged file aside), takes a value, saves, and the value is there
// when it is opened again.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Log.h"
#include "platform/prefs/PrefsStore.h"

namespace {

// A folder of this run's own, memory-backed when the machine has it (every input is written and
// synced), removed when the run ends.
std::filesystem::path FuzzFolder() {
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm")
                                                                                     : std::filesystem::temp_directory_path();
    static const std::filesystem::path folder = base / ("kg-fuzz-prefs-" + std::to_string(::getpid()));
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    });
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (kg::Log::Disable(), true);
    (void)quiet;
    static const std::filesystem::path dir = FuzzFolder();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "prefs.sqlite", std::ios::binary) << std::string(reinterpret_cast<const char*>(data), size);
    {
        auto store = kg::OpenPrefs(dir);
        store->SetInt("fuzz", 12345);
        store->SetString("fuzz-text", "a,b,");
        store->Save();
    }
    auto again = kg::OpenPrefs(dir);
    if (again->GetInt("fuzz") != 12345 || again->GetString("fuzz-text") != "a,b,") std::abort();
    return 0;
}
