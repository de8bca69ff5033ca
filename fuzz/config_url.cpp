// libFuzzer target: the configuration address. What parses has a host without control bytes
// (an embedded NUL once passed as loopback), a port in range and a path; put back together, it
// parses to the same parts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/net/ConfigUrl.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto url = kg::ConfigUrl::Parse(text);
    if (!url) return 0;
    for (unsigned char c : url->Host() + url->Target())
        if (c <= 0x20 || c == 0x7f) std::abort();
    if (url->Host().empty() || url->Port() < 1 || url->Port() > 65535 || url->Target().empty() || url->Target()[0] != '/')
        std::abort();
    const bool loopback = url->IsLoopback();
    const bool v6 = url->Host().find(':') != std::string::npos;
    const std::string again = std::string(url->IsHttps() ? "https" : "http") + "://" +
                              (v6 ? "[" + url->Host() + "]" : url->Host()) + ":" + std::to_string(url->Port()) +
                              url->Target();
    const auto reparsed = kg::ConfigUrl::Parse(again);
    if (!reparsed || reparsed->Host() != url->Host() || reparsed->Port() != url->Port() ||
        reparsed->Target() != url->Target() || reparsed->IsLoopback() != loopback)
        std::abort();
    return 0;
}
