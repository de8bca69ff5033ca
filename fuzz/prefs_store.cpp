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
#include "platform/prefs/OpenPrefs.h"

#include "support/FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (kg::Log::Disable(), true);
    (void)quiet;
    static const std::filesystem::path dir = kg::fuzz::FuzzFolder("prefs");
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
