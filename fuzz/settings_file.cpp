// libFuzzer target: the settings file.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/core/Log.h"
#include "platform/device/SettingsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A function-local static is set up once, so logging is turned off on the first input.
    static const bool quiet = (kg::Log::Disable(), true);
    (void)quiet;
    // Made anew for each input, so values applied by one don't carry over.
    kg::ServiceSettings settings;
    kg::SettingsFile::Apply(std::string(reinterpret_cast<const char*>(data), size), "fuzz.json", settings);
    return 0;
}
