#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include <SDL_rect.h>

#include "platform/render/PictureBlitter.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/TextureCache.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace kg {

// Draws with an SDL renderer: into a window (GPU or whatever the system offers), or into an
// image in memory with SDL's software renderer, which needs no display and no video
// initialisation at all. Both draw the same list the same way, so a headless screenshot shows
// exactly what the window would.
class SdlBackend : public RenderBackend {
public:
    // Software drawing into a width x height image.
    static std::unique_ptr<SdlBackend> CreateImage(int width, int height, const std::filesystem::path& assetRoot,
                                                   std::string& error);
    // Drawing into a window with SDL's accelerated renderer (with vsync when offered). The
    // window must outlive the backend.
    static std::unique_ptr<SdlBackend> CreateWindow(SDL_Window* window, const std::filesystem::path& assetRoot,
                                                    std::string& error);
    // Software drawing straight into the window's surface; presenting copies only the changed
    // rectangles to the screen. What to use where OpenGL itself is drawn by the processor.
    static std::unique_ptr<SdlBackend> CreateWindowSurface(SDL_Window* window, const std::filesystem::path& assetRoot,
                                                           std::string& error);
    // The OpenGL renderer's name as the driver reports it ("llvmpipe (LLVM 15.0.6, 256 bits)"),
    // found with a small hidden window; "" when there is no accelerated renderer.
    static std::string AcceleratedRendererName();
    // Whether that name is a rasteriser that runs on the processor.
    static bool IsProcessorRasteriser(const std::string& rendererName);
    ~SdlBackend() override;

    int Width() const override { return w_; }
    int Height() const override { return h_; }
    void Resize(int width, int height) override;
    void Draw(const DrawList& list, const PixelRect* clip) override;
    void DrawOver(const DrawList& list, const PixelRect& clip) override;
    bool CopyPixels(const PixelRect& area, std::uint32_t* buffer, int pitch, bool fromOutput) override;
    void Present() override;
    void PresentAreas(const std::vector<PixelRect>& areas) override;
    bool SavePng(const std::filesystem::path& path, std::string& error) override;
    PixelRect Bounds(const DrawItem& item) override;
    bool DrawsAlike(const DrawItem& a, const DrawItem& b) override;
    bool SameIn(const DrawItem& a, const DrawItem& b, std::vector<PixelRect>& same) override;
    bool Solid(const DrawItem& item, PixelRect& box) override;
    bool TurnedTextOutline(const DrawItem& item, DrawQuad& outline) override;
    bool TurnedInk(const DrawItem& item, DrawQuad& ink) override;
    void ReleaseUnused() override;
    // Bytes held by scaled and turned copies (tests and benchmarks look).
    std::size_t CachedCopyBytes() const { return cache_ ? cache_->ScaledBytes() : 0; }
    void AddStats(StatsLine& line) const override;
    // The window's own framebuffer keeps its pixels from one frame to the next (a browser canvas
    // made with preserveDrawingBuffer): a partial redraw builds on it directly, with no kept
    // frame texture.
    void SetOutputKeepsPixels(bool keeps) { outputKeepsPixels_ = keeps; }
    // The pixel at (x, y) of the last drawn frame as 0xAARRGGBB (image backends; tests read it).
    std::uint32_t PixelAt(int x, int y);

private:
    // The bounds of a picture primitive: an upright one's box of the pixels that show.
    PixelRect InkBounds(const DrawItem& item);
    // The part of the picture an item draws, in its pixels, and the box of the pixels in it that
    // show (mirrored as drawn); false when nothing shows.
    bool InkOfPart(const DrawItem& item, TextureCache::Part& part, int& ix0, int& iy0, int& ix1, int& iy1);
    SdlBackend() = default;
    void MakeFrameTexture();
    // Draw and DrawOver: `over` keeps what the area shows instead of clearing it.
    void DrawArea(const DrawList& list, const PixelRect* clip, bool over);
    void DrawItemNow(const DrawItem& item);
    void DrawImage(const DrawItem& item);
    // Draws a part of the item's picture, scaled to w x h, centred on (cx, cy) and turned,
    // straight into the software target; false where that cannot be done (an accelerated
    // renderer, an unusual pixel format).
    bool DrawDirect(const DrawItem& item, TextureCache::Part part, int w, int h, float cx, float cy, float degrees);
    // A turned picture in software: drawn straight away, or from a kept copy when it wobbles.
    bool DrawTurnedSoftware(const DrawItem& item, TextureCache::Part part, int w, int h);
    bool BlitToTarget(const PictureBlitter::Source& src, const PictureBlitter::Place& place, PictureBlitter::Tint tint,
                      PictureBlitter::Clip clip);
    bool TargetIsXrgb() const;
    // Whether the item paints every pixel of `r` opaquely (a background), hiding all below it.
    bool Covers(const DrawItem& item, const SDL_Rect& r);
    void DrawSliced(const DrawItem& item, const TextureCache::Texture& t);
    void DrawVisiblePart(const DrawItem& item, const TextureCache::Texture& t, TextureCache::Part part);
    // Larger than any picture is ever scaled or turned whole.
    static bool IsHuge(const DrawQuad& q);
    // A text's box (width, height) in whole pixels, kept to a sane range.
    static std::pair<int, int> TextBox(const DrawItem& item);
    // The text's texture, fitted to its box.
    const TextureCache::Texture* FittedText(const DrawItem& item);
    void DrawRect(const DrawItem& item);
    void DrawRoundedRect(const DrawItem& item);
    void DrawText(const DrawItem& item);
    bool DrawTurnedText(const DrawItem& item, const PixelRect& place);
    void DrawTriangle(const DrawItem& item);
    // Where a text's pixels go for its box and alignment (unturned), and the point it turns about.
    PixelRect TextPlace(const DrawItem& item, const TextureCache::Texture& t) const;
    void Tint(SDL_Texture* texture, const Color& c);
    // Tint, and blending only when the picture or its tint lets the background through.
    void Blend(const TextureCache::Texture& t, const Color& c);
    // Copies the window's kept frame into an ARGB surface (the caller frees it).
    SDL_Surface* ReadFrame();

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // the image (software) ...
    SDL_Window* window_ = nullptr;    // ... or the window
    SDL_Texture* frame_ = nullptr;    // the window's kept frame, so a partial redraw can build on it
    SDL_Rect clip_{0, 0, 0, 0};       // the area the present Draw keeps to
    bool windowSurface_ = false;      // software drawing into the window's own surface
    bool outputKeepsPixels_ = false;  // the window's framebuffer keeps the last frame (see above)
    std::uint64_t fullDrawMark_ = 0;  // the cache's use mark when the last complete draw began
    std::unique_ptr<TextureCache> cache_;
    std::filesystem::path assetRoot_;
    int w_ = 0, h_ = 0;
};

}  // namespace kg
