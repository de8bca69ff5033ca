// libFuzzer target: a play script (the --script step language).
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/input/PlayScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kg::PlayScript::Parse(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
