#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "platform/render/DrawList.h"
#include "platform/render/TextRaster.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace kg {

// The textures of one SDL renderer: pictures loaded once by path, texts rendered once per
// (text, size, colour, style, wrap width), and the white pieces rectangles are made of.
class TextureCache {
public:
    struct Texture {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
    };

    TextureCache(SDL_Renderer* renderer, std::filesystem::path assetRoot);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // A picture under assets/; null when it cannot be loaded (said once on stderr).
    const Texture* Image(const std::string& path);
    // A text; null when empty or no font.
    const Texture* Text(const DrawItem& item, int wrapWidth);
    // A white pixel, and a white anti-aliased disc for round corners.
    const Texture* White();
    const Texture* Disc();

private:
    using TextKey = std::tuple<std::string, int, std::uint32_t, bool, int, int>;
    Texture Make(struct SDL_Surface* surface);

    SDL_Renderer* renderer_;
    std::filesystem::path assetRoot_;
    TextRaster raster_;
    std::map<std::string, Texture> images_;
    std::map<TextKey, Texture> texts_;
    Texture white_, disc_;
};

}  // namespace kg
