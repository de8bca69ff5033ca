/*
 * Finds the playing time of a WAV file without decoding it. WavSeconds checks the 12-byte
 * RIFF/WAVE header, then reads chunk after chunk until it has both the byte rate and the data
 * size, so only headers are read.
 */
#include "platform/audio/WavInfo.h"

#include <cstdint>
#include <cstring>
#include <fstream>

#include "platform/core/Log.h"

namespace kg {
namespace {

// Assembles the little-endian bytes by hand, so the result does not depend on the machine's byte
// order or on alignment.
std::uint32_t Le32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

}  // namespace

std::optional<double> WavSeconds(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    unsigned char riff[12];
    if (!in.read(reinterpret_cast<char*>(riff), 12) || std::memcmp(riff, "RIFF", 4) != 0 ||
        std::memcmp(riff + 8, "WAVE", 4) != 0)
        return std::nullopt;  // another format (OGG, say): the caller falls back
    std::uint32_t byteRate = 0;
    // Walk the chunks: "fmt " gives the bytes per second, "data" the size of the samples.
    for (int chunks = 0; chunks < 64; ++chunks) {
        unsigned char head[8];
        if (!in.read(reinterpret_cast<char*>(head), 8)) break;
        std::uint32_t size = Le32(head + 4);
        if (std::memcmp(head, "fmt ", 4) == 0 && size >= 16) {
            unsigned char fmt[16];
            if (!in.read(reinterpret_cast<char*>(fmt), 16)) break;
            byteRate = Le32(fmt + 8);
            // Skips what is left of a longer "fmt " chunk, plus the pad byte RIFF adds after an
            // odd size: for size 18 it moves on by 2 bytes.
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (std::memcmp(head, "data", 4) == 0) {
            // The rate must come before the data; this also avoids dividing by zero.
            if (byteRate == 0) break;
            return static_cast<double>(size) / byteRate;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    Log::Write("Audio: cannot read the length of " + file.string());
    return std::nullopt;
}

}  // namespace kg
