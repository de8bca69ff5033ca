#pragma once
#include <filesystem>
#include <optional>

namespace kg {

// Pixel size of a PNG picture, read from its header (no decoding, no SDL), cached per path.
struct ImageSize {
    int w = 0, h = 0;
};

class ImageInfo {
public:
    // nullopt when the file is missing or not a PNG.
    static std::optional<ImageSize> Size(const std::filesystem::path& file);
};

}  // namespace kg
