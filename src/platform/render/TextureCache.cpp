#include "platform/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace kg {
namespace {

// Texts change (counters, scores) and scaling tweens make new sizes: keep the caches bounded.
constexpr std::size_t kMaxTexts = 400;
constexpr int kDiscSize = 128;

// Whether every pixel is fully opaque (backgrounds): such pictures are copied, not blended.
bool Opaque(SDL_Surface* s) {
    if (!SDL_ISPIXELFORMAT_ALPHA(s->format->format)) return true;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return false;
    bool opaque = true;
    for (int y = 0; y < argb->h && opaque; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x)
            if ((row[x] >> 24) != 0xFF) {
                opaque = false;
                break;
            }
    }
    SDL_FreeSurface(argb);
    return opaque;
}

std::uint32_t Rgb(const Color& c) {
    auto ch = [](float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.f, 1.f) * 255 + 0.5f); };
    return (ch(c.r) << 16) | (ch(c.g) << 8) | ch(c.b);
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, std::filesystem::path assetRoot)
    : renderer_(renderer), assetRoot_(assetRoot), raster_(assetRoot) {}

TextureCache::~TextureCache() {
    for (auto& [_, p] : images_) {
        if (p.texture.texture) SDL_DestroyTexture(p.texture.texture);
        if (p.pixels) SDL_FreeSurface(p.pixels);
    }
    for (auto& [_, c] : scaled_)
        if (c.texture.texture) SDL_DestroyTexture(c.texture.texture);
    for (auto& [_, t] : texts_)
        if (t.texture.texture) SDL_DestroyTexture(t.texture.texture);
    if (white_.texture) SDL_DestroyTexture(white_.texture);
    if (disc_.texture) SDL_DestroyTexture(disc_.texture);
}

TextureCache::Texture TextureCache::Make(SDL_Surface* surface, bool keepSurface) {
    Texture t;
    if (!surface) return t;
    t.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    t.w = surface->w;
    t.h = surface->h;
    if (!keepSurface) SDL_FreeSurface(surface);
    if (t.texture) {
        SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeLinear);
    }
    return t;
}

const TextureCache::Texture* TextureCache::Image(const std::string& path) {
    auto it = images_.find(path);
    if (it == images_.end()) {
        Picture pic;
        if (SDL_Surface* loaded = IMG_Load((assetRoot_ / path).string().c_str())) {
            pic.pixels = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(loaded);
        }
        if (!pic.pixels) std::fprintf(stderr, "kidsgame: picture %s cannot be loaded: %s\n", path.c_str(), IMG_GetError());
        pic.texture = Make(pic.pixels, true);
        pic.texture.opaque = pic.pixels && Opaque(pic.pixels);
        it = images_.emplace(path, pic).first;
    }
    it->second.lastUse = ++useClock_;
    return it->second.texture.texture ? &it->second.texture : nullptr;
}

SDL_Surface* TextureCache::ScaleSurface(SDL_Surface* source, Part part, int w, int h) {
    // Halve first while far too big: one bilinear step from a much larger picture misses detail.
    SDL_Rect from{part.x, part.y, part.w, part.h};
    SDL_Surface* src = source;
    SDL_Surface* owned = nullptr;
    while (from.w >= 2 * w && from.h >= 2 * h && from.w >= 4 && from.h >= 4) {
        SDL_Surface* half = SDL_CreateRGBSurfaceWithFormat(0, from.w / 2, from.h / 2, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!half || SDL_SoftStretchLinear(src, &from, half, nullptr) != 0) {
            if (half) SDL_FreeSurface(half);
            break;
        }
        if (owned) SDL_FreeSurface(owned);
        src = owned = half;
        from = {0, 0, half->w, half->h};
    }
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (out && SDL_SoftStretchLinear(src, &from, out, nullptr) != 0) {
        SDL_FreeSurface(out);
        out = nullptr;
    }
    if (owned) SDL_FreeSurface(owned);
    return out;
}

namespace {

// Turns an ARGB surface clockwise (screen coordinates, y down) about its centre, mirrored
// first as asked, into the upright box around the result, with bilinear sampling.
SDL_Surface* TurnSurface(SDL_Surface* src, float degrees, bool flipX, bool flipY) {
    const float r = degrees * 3.14159265358979f / 180.0f;
    const float c = std::cos(r), s = std::sin(r);
    const int w = src->w, h = src->h;
    const int W = static_cast<int>(std::ceil(std::abs(w * c) + std::abs(h * s)));
    const int H = static_cast<int>(std::ceil(std::abs(w * s) + std::abs(h * c)));
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, std::max(W, 1), std::max(H, 1), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    const auto* in = static_cast<const Uint8*>(src->pixels);
    auto at = [&](int x, int y) -> Uint32 {
        if (x < 0 || y < 0 || x >= w || y >= h) return 0;
        if (flipX) x = w - 1 - x;
        if (flipY) y = h - 1 - y;
        return reinterpret_cast<const Uint32*>(in + y * src->pitch)[x];
    };
    const float hw = W / 2.0f, hh = H / 2.0f, sw = w / 2.0f, sh = h / 2.0f;
    for (int y = 0; y < out->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + y * out->pitch);
        for (int x = 0; x < out->w; ++x) {
            // Back from the turned pixel centre to the source (the inverse turn).
            const float dx = x + 0.5f - hw, dy = y + 0.5f - hh;
            const float sx = dx * c + dy * s + sw - 0.5f, sy = -dx * s + dy * c + sh - 0.5f;
            const int x0 = static_cast<int>(std::floor(sx)), y0 = static_cast<int>(std::floor(sy));
            const float fx = sx - x0, fy = sy - y0;
            const Uint32 p[4] = {at(x0, y0), at(x0 + 1, y0), at(x0, y0 + 1), at(x0 + 1, y0 + 1)};
            const float wgt[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
            // Premultiplied mixing, so transparent neighbours do not darken the edge.
            float a = 0, rr = 0, gg = 0, bb = 0;
            for (int i = 0; i < 4; ++i) {
                const float pa = ((p[i] >> 24) & 0xFF) * wgt[i];
                a += pa;
                rr += ((p[i] >> 16) & 0xFF) * pa;
                gg += ((p[i] >> 8) & 0xFF) * pa;
                bb += (p[i] & 0xFF) * pa;
            }
            if (a < 0.5f) {
                row[x] = 0;
                continue;
            }
            auto ch = [](float v) { return static_cast<Uint32>(std::clamp(v, 0.0f, 255.0f) + 0.5f); };
            row[x] = (ch(a) << 24) | (ch(rr / a) << 16) | (ch(gg / a) << 8) | ch(bb / a);
        }
    }
    return out;
}

}  // namespace

const TextureCache::Texture* TextureCache::Scaled(const std::string& path, Part part, int w, int h) {
    if (!Image(path) || w <= 0 || h <= 0) return nullptr;
    ScaledKey key{path, part, w, h, 0, 0};
    auto it = scaled_.find(key);
    if (it != scaled_.end()) {
        it->second.lastUse = ++useClock_;
        return it->second.texture.texture ? &it->second.texture : nullptr;
    }
    TrimScaled(static_cast<std::size_t>(w) * h * 4);
    Texture t = Make(ScaleSurface(images_[path].pixels, part, w, h));
    t.opaque = images_[path].texture.opaque;
    return Keep(key, t);
}

const TextureCache::Texture* TextureCache::Keep(const ScaledKey& key, Texture texture) {
    ScaledCopy copy;
    copy.texture = texture;
    copy.lastUse = ++useClock_;
    scaledBytes_ += static_cast<std::size_t>(texture.w) * texture.h * 4;
    auto it = scaled_.emplace(key, copy).first;
    return it->second.texture.texture ? &it->second.texture : nullptr;
}

const TextureCache::Texture* TextureCache::Turned(const std::string& path, Part part, int w, int h, float degrees,
                                                  bool flipX, bool flipY) {
    if (!Image(path) || w <= 0 || h <= 0) return nullptr;
    const int steps = static_cast<int>(std::lround(degrees / kTurnStep));
    ScaledKey key{path, part, w, h, steps, 1 + (flipX ? 2 : 0) + (flipY ? 4 : 0)};
    auto it = scaled_.find(key);
    if (it != scaled_.end()) {
        it->second.lastUse = ++useClock_;
        return it->second.texture.texture ? &it->second.texture : nullptr;
    }
    // The turned box is at most the diagonal squared.
    TrimScaled(static_cast<std::size_t>(w + h) * (w + h) * 4);
    Texture t;
    if (SDL_Surface* scaled = ScaleSurface(images_[path].pixels, part, w, h)) {
        t = Make(TurnSurface(scaled, steps * kTurnStep, flipX, flipY));
        SDL_FreeSurface(scaled);
    }
    return Keep(key, t);
}

void TextureCache::TrimScaled(std::size_t incoming) {
    while (!scaled_.empty() && scaledBytes_ + incoming > kScaledBudget) {
        auto oldest = scaled_.begin();
        for (auto it = scaled_.begin(); it != scaled_.end(); ++it)
            if (it->second.lastUse < oldest->second.lastUse) oldest = it;
        const Texture& t = oldest->second.texture;
        scaledBytes_ -= std::min(scaledBytes_, static_cast<std::size_t>(t.w) * t.h * 4);
        if (t.texture) SDL_DestroyTexture(t.texture);
        scaled_.erase(oldest);
    }
}

void TextureCache::ReleaseUnusedSince(std::uint64_t mark) {
    for (auto it = scaled_.begin(); it != scaled_.end();) {
        if (it->second.lastUse > mark) {
            ++it;
            continue;
        }
        const Texture& t = it->second.texture;
        scaledBytes_ -= std::min(scaledBytes_, static_cast<std::size_t>(t.w) * t.h * 4);
        if (t.texture) SDL_DestroyTexture(t.texture);
        it = scaled_.erase(it);
    }
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (it->second.lastUse > mark) {
            ++it;
            continue;
        }
        if (it->second.texture.texture) SDL_DestroyTexture(it->second.texture.texture);
        it = texts_.erase(it);
    }
    for (auto it = images_.begin(); it != images_.end();) {
        if (it->second.lastUse > mark) {
            ++it;
            continue;
        }
        if (it->second.texture.texture) SDL_DestroyTexture(it->second.texture.texture);
        if (it->second.pixels) SDL_FreeSurface(it->second.pixels);
        it = images_.erase(it);
    }
}

const TextureCache::Texture* TextureCache::Text(const DrawItem& item, int boxW, int boxH) {
    const int px = static_cast<int>(std::lround(item.fontPx));
    if (item.text.empty() || px <= 0) return nullptr;
    TextKey key{item.text, px, Rgb(item.color), item.bold, boxW, boxH, static_cast<int>(item.align), item.wrap};
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        if (texts_.size() >= kMaxTexts) {
            for (auto& [_, t] : texts_)
                if (t.texture.texture) SDL_DestroyTexture(t.texture.texture);
            texts_.clear();
        }
        TextCopy copy;
        copy.texture = Make(raster_.Render(item.text, px, item.color, item.bold, boxW, boxH, item.align, item.wrap));
        it = texts_.emplace(key, copy).first;
    }
    it->second.lastUse = ++useClock_;
    return it->second.texture.texture ? &it->second.texture : nullptr;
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
