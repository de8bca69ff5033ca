#include "platform/audio/SoundHeader.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/core/Log.h"

namespace kg {
namespace {

std::uint32_t Le32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint64_t Le64(const unsigned char* p) { return Le32(p) | static_cast<std::uint64_t>(Le32(p + 4)) << 32; }

// Walks the RIFF chunks: "fmt " gives the bytes per second, "data" the size of the samples.
std::optional<double> WavSeconds(std::ifstream& in) {
    std::uint32_t byteRate = 0;
    for (int chunks = 0; chunks < 64; ++chunks) {
        unsigned char head[8];
        if (!in.read(reinterpret_cast<char*>(head), 8)) break;
        std::uint32_t size = Le32(head + 4);
        if (std::memcmp(head, "fmt ", 4) == 0 && size >= 16) {
            unsigned char fmt[16];
            if (!in.read(reinterpret_cast<char*>(fmt), 16)) break;
            byteRate = Le32(fmt + 8);
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (std::memcmp(head, "data", 4) == 0) {
            if (byteRate == 0) break;
            return static_cast<double>(size) / byteRate;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    return std::nullopt;
}

constexpr std::size_t kPageHeader = 27;  // "OggS", version, flags, granule, serial, sequence, CRC, segments
constexpr std::uint64_t kNoGranule = ~std::uint64_t{0};

// Walks the Ogg pages of the first stream: its first packet (the Vorbis identification header)
// gives the sample rate, its last page with a position the number of samples. Our sounds are a
// few seconds, so reading the whole file costs nothing.
std::optional<double> OggSeconds(std::ifstream& in) {
    in.seekg(0);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    std::uint32_t serial = 0, rate = 0;
    std::uint64_t samples = kNoGranule;
    for (std::size_t at = 0; at + kPageHeader <= bytes.size();) {
        const unsigned char* page = data + at;
        if (std::memcmp(page, "OggS", 4) != 0) return std::nullopt;
        const std::size_t segments = page[26];
        if (at + kPageHeader + segments > bytes.size()) return std::nullopt;
        std::size_t body = 0;
        for (std::size_t i = 0; i < segments; ++i) body += page[kPageHeader + i];
        const std::size_t bodyAt = at + kPageHeader + segments;
        if (bodyAt + body > bytes.size()) return std::nullopt;  // cut short
        if (at == 0) {
            serial = Le32(page + 14);
            const unsigned char* id = data + bodyAt;
            if (body < 16 || id[0] != 1 || std::memcmp(id + 1, "vorbis", 6) != 0) return std::nullopt;
            rate = Le32(id + 12);
        } else if (Le32(page + 14) == serial && Le64(page + 6) != kNoGranule) {
            samples = Le64(page + 6);
        }
        at = bodyAt + body;
    }
    if (rate == 0 || samples == kNoGranule) return std::nullopt;
    return static_cast<double>(samples) / rate;
}

}  // namespace

SoundHeader ReadSoundHeader(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Write("Audio: missing sound file " + file.string());
        return {};
    }
    SoundHeader header{true, std::nullopt};
    unsigned char magic[12] = {};
    in.read(reinterpret_cast<char*>(magic), 12);
    const bool wav = in && std::memcmp(magic, "RIFF", 4) == 0 && std::memcmp(magic + 8, "WAVE", 4) == 0;
    const bool ogg = in.gcount() >= 4 && std::memcmp(magic, "OggS", 4) == 0;
    if (!wav && !ogg) return header;  // another format: the caller falls back
    in.clear();
    header.seconds = wav ? WavSeconds(in) : OggSeconds(in);
    if (!header.seconds) Log::Write("Audio: cannot read the length of " + file.string());
    return header;
}

}  // namespace kg
