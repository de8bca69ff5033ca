/*
 * Reads a PNG's width and height from the first 24 bytes of the file and remembers the answer per
 * path, so later calls for that path don't open it again.
 */
#include "platform/render/ImageInfo.h"

#include <fstream>
#include <map>

namespace kg {
namespace {

std::uint32_t BigEndian(const unsigned char* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

std::optional<ImageSize> ReadHeader(const std::filesystem::path& file) {
    // Signature (8 bytes), then the IHDR chunk: length, "IHDR", width, height.
    unsigned char head[24];
    std::ifstream in(file, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return std::nullopt;
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    for (int i = 0; i < 8; ++i)
        if (head[i] != kSignature[i]) return std::nullopt;
    if (head[12] != 'I' || head[13] != 'H' || head[14] != 'D' || head[15] != 'R') return std::nullopt;
    // Big-endian bytes 00 00 05 00 give 1280; a value of 2^31 or more turns negative in the cast
    // and is refused below along with zero.
    ImageSize s{static_cast<int>(BigEndian(head + 16)), static_cast<int>(BigEndian(head + 20))};
    if (s.w <= 0 || s.h <= 0) return std::nullopt;
    return s;
}

}  // namespace

std::optional<ImageSize> ImageInfo::Size(const std::filesystem::path& file) {
    // Failures are cached too: a path that once gave nullopt keeps giving it.
    static std::map<std::filesystem::path, std::optional<ImageSize>> cache;
    auto it = cache.find(file);
    if (it == cache.end()) it = cache.emplace(file, ReadHeader(file)).first;
    return it->second;
}

}  // namespace kg
