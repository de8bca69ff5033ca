#include "platform/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kg {
namespace {

// Texts change (counters, scores): keep the cache from growing without end.
constexpr std::size_t kMaxTexts = 400;
constexpr int kDiscSize = 128;

std::uint32_t Rgb(const Color& c) {
    auto ch = [](float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.f, 1.f) * 255 + 0.5f); };
    return (ch(c.r) << 16) | (ch(c.g) << 8) | ch(c.b);
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, std::filesystem::path assetRoot)
    : renderer_(renderer), assetRoot_(assetRoot), raster_(assetRoot) {}

TextureCache::~TextureCache() {
    for (auto& [_, t] : images_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    for (auto& [_, t] : texts_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    if (white_.texture) SDL_DestroyTexture(white_.texture);
    if (disc_.texture) SDL_DestroyTexture(disc_.texture);
}

TextureCache::Texture TextureCache::Make(SDL_Surface* surface) {
    Texture t;
    if (!surface) return t;
    t.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    t.w = surface->w;
    t.h = surface->h;
    SDL_FreeSurface(surface);
    if (t.texture) {
        SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeLinear);
    }
    return t;
}

const TextureCache::Texture* TextureCache::Image(const std::string& path) {
    auto it = images_.find(path);
    if (it == images_.end()) {
        SDL_Surface* s = IMG_Load((assetRoot_ / path).string().c_str());
        if (!s) std::fprintf(stderr, "kidsgame: picture %s cannot be loaded: %s\n", path.c_str(), IMG_GetError());
        it = images_.emplace(path, Make(s)).first;
    }
    return it->second.texture ? &it->second : nullptr;
}

const TextureCache::Texture* TextureCache::Text(const DrawItem& item, int wrapWidth) {
    const int px = static_cast<int>(std::lround(item.fontPx));
    if (item.text.empty() || px <= 0) return nullptr;
    TextKey key{item.text, px, Rgb(item.color), item.bold, wrapWidth, static_cast<int>(item.align)};
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        if (texts_.size() >= kMaxTexts) {
            for (auto& [_, t] : texts_)
                if (t.texture) SDL_DestroyTexture(t.texture);
            texts_.clear();
        }
        it = texts_.emplace(key, Make(raster_.Render(item.text, px, item.color, item.bold, wrapWidth, item.align))).first;
    }
    return it->second.texture ? &it->second : nullptr;
}

const TextureCache::Texture* TextureCache::White() {
    if (!white_.texture) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
        if (s) SDL_FillRect(s, nullptr, 0xFFFFFFFFu);
        white_ = Make(s);
    }
    return white_.texture ? &white_ : nullptr;
}

const TextureCache::Texture* TextureCache::Disc() {
    if (!disc_.texture) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kDiscSize, kDiscSize, 32, SDL_PIXELFORMAT_ARGB8888);
        if (s) {
            SDL_LockSurface(s);
            const float r = kDiscSize / 2.0f;
            for (int y = 0; y < kDiscSize; ++y) {
                auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
                for (int x = 0; x < kDiscSize; ++x) {
                    const float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
                    const float a = std::clamp(r - d + 0.5f, 0.0f, 1.0f);  // one pixel of soft edge
                    row[x] = (static_cast<Uint32>(a * 255 + 0.5f) << 24) | 0x00FFFFFFu;
                }
            }
            SDL_UnlockSurface(s);
        }
        disc_ = Make(s);
    }
    return disc_.texture ? &disc_ : nullptr;
}

}  // namespace kg
