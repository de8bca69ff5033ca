// libFuzzer target: the configuration cache. An answer stored and read back is the same value;
// whatever bytes the file holds, reading it gives an object or nothing, never a crash.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/remoteconfig/ConfigCache.h"

#include "support/FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path dir = kg::fuzz::FuzzFolder("cache");
    const std::filesystem::path file = dir / "remote-config.json";
    const std::string body(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> log;
    const kg::ConfigCache cache(file);

    // Any bytes in the file: an object or nothing.
    std::filesystem::create_directories(dir);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << body;
    if (auto read = cache.Load(log); read && !read->is_object()) std::abort();

    // An answer the service would keep: stored, then read back the same.
    const auto answer = nlohmann::json::parse(body, nullptr, /*allow_exceptions=*/false);
    if (answer.is_discarded() || !answer.is_object()) return 0;
    std::filesystem::remove(file);
    if (!cache.Store(body, log)) std::abort();
    const auto back = cache.Load(log);
    if (!back || *back != answer) std::abort();
    return 0;
}
