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
struct SDL_Surface;
struct SDL_Texture;

namespace kg {

// The textures of one SDL renderer: pictures loaded once by path (and kept scaled to the sizes
// they are drawn at), texts fitted and rendered once per (text, size, colour, style, box), and the
// white pieces rectangles are made of.
class TextureCache {
public:
    struct Texture {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        bool opaque = false;  // no transparent pixel: drawn without blending when fully visible
    };
    // A part of a picture, in its pixels.
    struct Part {
        int x = 0, y = 0, w = 0, h = 0;
        auto operator<=>(const Part&) const = default;
    };

    TextureCache(SDL_Renderer* renderer, std::filesystem::path assetRoot);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // A picture under assets/; null when it cannot be loaded (said once on stderr).
    const Texture* Image(const std::string& path);
    // A part of a picture scaled to exactly w x h pixels, so it is drawn unscaled: the same
    // pixels whatever part of the screen is redrawn, and cheaper than scaling every frame.
    const Texture* Scaled(const std::string& path, Part part, int w, int h);
    // The same, turned clockwise by `degrees` (in steps of kTurnStep) and mirrored as asked, in
    // the upright box around it: a turning picture is then a plain copy, not a software rotation
    // of the whole picture every frame.
    const Texture* Turned(const std::string& path, Part part, int w, int h, float degrees, bool flipX, bool flipY);
    static constexpr float kTurnStep = 0.25f;
    // Bytes the scaled and turned copies may hold together; the least recently used go first.
    static constexpr std::size_t kScaledBudget = 24u << 20;
    std::size_t ScaledBytes() const { return scaledBytes_; }
    // A mark of "now" in the order of use, and the release of every picture, copy and text
    // not used since a mark (what the scene before this one showed).
    std::uint64_t UseMark() const { return useClock_; }
    void ReleaseUnusedSince(std::uint64_t mark);
    // A text fitted to a box of boxW x boxH pixels; null when empty or no font.
    const Texture* Text(const DrawItem& item, int boxW, int boxH);
    // A white pixel, and a white anti-aliased disc for round corners.
    const Texture* White();
    const Texture* Disc();

private:
    struct Picture {
        Texture texture;
        SDL_Surface* pixels = nullptr;  // ARGB, the source of scaled copies
        std::uint64_t lastUse = 0;
    };
    struct ScaledCopy {
        Texture texture;
        std::uint64_t lastUse = 0;
    };
    struct TextCopy {
        Texture texture;
        std::uint64_t lastUse = 0;
    };
    // Text, size, colour, bold, box width and height, alignment, wrapping.
    using TextKey = std::tuple<std::string, int, std::uint32_t, bool, int, int, int, bool>;
    // Path, part, size, turn in steps and mirroring (0 for the upright copies).
    using ScaledKey = std::tuple<std::string, Part, int, int, int, int>;
    Texture Make(SDL_Surface* surface, bool keepSurface = false);
    // Drops the least recently used copies until `incoming` more bytes fit the budget.
    void TrimScaled(std::size_t incoming);
    const Texture* Keep(const ScaledKey& key, Texture texture);
    // A new ARGB surface holding the part scaled to w x h; null on failure.
    SDL_Surface* ScaleSurface(SDL_Surface* source, Part part, int w, int h);
    const Texture* Cached(const ScaledKey& key, SDL_Surface* (*build)(SDL_Surface*, int, int), SDL_Surface* scaled);

    SDL_Renderer* renderer_;
    std::filesystem::path assetRoot_;
    TextRaster raster_;
    std::map<std::string, Picture> images_;
    std::map<ScaledKey, ScaledCopy> scaled_;
    std::map<TextKey, TextCopy> texts_;
    std::size_t scaledBytes_ = 0;
    std::uint64_t useClock_ = 0;
    Texture white_, disc_;
};

}  // namespace kg
