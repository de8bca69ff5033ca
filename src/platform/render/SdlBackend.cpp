#include "platform/render/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <utility>
#include <cstdlib>
#include <cstring>

#include "platform/render/PictureBlitter.h"

namespace kg {
namespace {

Uint8 Channel(float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255 + 0.5f); }

SDL_RendererFlip Flip(const DrawQuad& q) {
    int f = SDL_FLIP_NONE;
    if (q.flipX) f |= SDL_FLIP_HORIZONTAL;
    if (q.flipY) f |= SDL_FLIP_VERTICAL;
    return static_cast<SDL_RendererFlip>(f);
}

bool Intersects(const PixelRect& a, const PixelRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Sides (pixels) past which a picture is never scaled or turned whole: only its visible part.
constexpr double kLargestCopySide = 8192;
// The most a text may be tall, in pixels: larger ones are not readable, and their glyphs would
// take gigabytes.
constexpr float kLargestFontPx = 2048;

bool Finite(const DrawItem& item) {
    const DrawQuad& q = item.quad;
    for (float v : {q.cx, q.cy, q.w, q.h, q.angle, item.fontPx, item.radius, item.padding, item.sliceBorderDrawn})
        if (!std::isfinite(v)) return false;
    return true;
}

// An edge beyond the output moved to just past it (by `margin`): what shows stays the same, and
// no coordinate is too large for an int (an edge that overflowed to infinity included).
float ClampEdge(float v, int size, float margin) { return std::clamp(v, -margin, static_cast<float>(size) + margin); }

}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::CreateImage(int width, int height, const std::filesystem::path& assetRoot,
                                                    std::string& error) {
    std::unique_ptr<SdlBackend> b(new SdlBackend());
    b->w_ = std::max(width, 1);
    b->h_ = std::max(height, 1);
    b->surface_ = SDL_CreateRGBSurfaceWithFormat(0, b->w_, b->h_, 32, SDL_PIXELFORMAT_ARGB8888);
    if (b->surface_) b->renderer_ = SDL_CreateSoftwareRenderer(b->surface_);
    if (!b->renderer_) {
        error = std::string("software renderer: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(b->renderer_, SDL_BLENDMODE_BLEND);
    b->assetRoot_ = assetRoot;
    b->cache_ = std::make_unique<TextureCache>(b->renderer_, assetRoot);
    return b;
}

std::unique_ptr<SdlBackend> SdlBackend::CreateWindow(SDL_Window* window, const std::filesystem::path& assetRoot,
                                                     std::string& error) {
    std::unique_ptr<SdlBackend> b(new SdlBackend());
    b->window_ = window;
    b->renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    if (!b->renderer_) b->renderer_ = SDL_CreateRenderer(window, -1, 0);
    if (!b->renderer_) {
        error = std::string("window renderer: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(b->renderer_, SDL_BLENDMODE_BLEND);
    SDL_GetRendererOutputSize(b->renderer_, &b->w_, &b->h_);
    b->assetRoot_ = assetRoot;
    b->cache_ = std::make_unique<TextureCache>(b->renderer_, assetRoot);
    b->MakeFrameTexture();
    return b;
}

std::unique_ptr<SdlBackend> SdlBackend::CreateWindowSurface(SDL_Window* window, const std::filesystem::path& assetRoot,
                                                            std::string& error) {
    std::unique_ptr<SdlBackend> b(new SdlBackend());
    b->window_ = window;
    b->windowSurface_ = true;
    b->assetRoot_ = assetRoot;
    // Left to itself SDL backs a window surface with an OpenGL texture, which is the very cost
    // this path avoids: ask for a plain framebuffer.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    b->surface_ = SDL_GetWindowSurface(window);
    if (b->surface_) b->renderer_ = SDL_CreateSoftwareRenderer(b->surface_);
    if (!b->renderer_) {
        error = std::string("window surface: ") + SDL_GetError();
        b->surface_ = nullptr;
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(b->renderer_, SDL_BLENDMODE_BLEND);
    b->w_ = b->surface_->w;
    b->h_ = b->surface_->h;
    b->cache_ = std::make_unique<TextureCache>(b->renderer_, assetRoot);
    return b;
}

std::string SdlBackend::AcceleratedRendererName() {
    constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER
#if defined(__linux__) && !defined(__ANDROID__)
    if (const char* soft = std::getenv("LIBGL_ALWAYS_SOFTWARE"); soft && *soft && std::string(soft) != "0")
        return "software (LIBGL_ALWAYS_SOFTWARE)";
    // Without a render node there is no GPU driver: OpenGL could only be Mesa's software
    // rasteriser, and starting it just to ask would cost a hundred megabytes.
    std::error_code ec;
    bool renderNode = false;
    for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec))
        renderNode = renderNode || e.path().filename().string().rfind("renderD", 0) == 0;
    if (!renderNode) return "software (no GPU render node)";
#endif
    SDL_Window* probe = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    if (!probe) return "";
    std::string name;
    if (SDL_Renderer* r = SDL_CreateRenderer(probe, -1, SDL_RENDERER_ACCELERATED)) {
        SDL_RendererInfo info;
        const bool gl = SDL_GetRendererInfo(r, &info) == 0 && std::string(info.name).rfind("opengl", 0) == 0;
        using GetString = const unsigned char* (*)(unsigned);
        auto get = gl ? reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString")) : nullptr;
        if (const unsigned char* text = get ? get(kGlRenderer) : nullptr) name = reinterpret_cast<const char*>(text);
        else name = info.name;
        SDL_DestroyRenderer(r);
    }
    SDL_DestroyWindow(probe);
    return name;
}

bool SdlBackend::IsProcessorRasteriser(const std::string& name) {
    for (const char* cpu : {"llvmpipe", "softpipe", "swrast", "software", "SwiftShader"})
        if (name.find(cpu) != std::string::npos) return true;
    return false;
}

SdlBackend::~SdlBackend() {
    cache_.reset();  // textures go before their renderer
    if (frame_) SDL_DestroyTexture(frame_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_ && !windowSurface_) SDL_FreeSurface(surface_);  // the window owns its surface
}

void SdlBackend::MakeFrameTexture() {
    if (frame_) SDL_DestroyTexture(frame_);
    frame_ = nullptr;
#ifdef __EMSCRIPTEN__
    // In WebGL every switch to a texture target asks for the framebuffer's status, which waits
    // for the GPU to finish all the drawing queued before: the page's main thread stalled on it
    // for most of each frame. The canvas keeps the frame instead where the page let it
    // (SetOutputKeepsPixels); elsewhere every change is drawn whole, straight into the canvas.
    return;
#endif
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_TARGETTEXTURE))
        frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w_, h_);
}

void SdlBackend::Resize(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width == w_ && height == h_) return;
    w_ = width;
    h_ = height;
    if (window_ && !windowSurface_) {
        MakeFrameTexture();
        return;
    }
    if (windowSurface_) {  // a resized window has a new surface, and textures belong to the renderer
        cache_.reset();
        SDL_DestroyRenderer(renderer_);
        surface_ = SDL_GetWindowSurface(window_);
        renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
        if (!renderer_) return;
        w_ = surface_->w;
        h_ = surface_->h;
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        cache_ = std::make_unique<TextureCache>(renderer_, assetRoot_);
        return;
    }
    // An image: a new surface and a renderer on it (textures belong to the renderer).
    cache_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w_, h_, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (!renderer_) return;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    cache_ = std::make_unique<TextureCache>(renderer_, assetRoot_);
}

void SdlBackend::Draw(const DrawList& list, const PixelRect* clip) { DrawArea(list, clip, false); }

void SdlBackend::DrawOver(const DrawList& list, const PixelRect& clip) { DrawArea(list, &clip, true); }

void SdlBackend::DrawArea(const DrawList& list, const PixelRect* clip, bool over) {
    if (!renderer_ || !cache_) return;
    // Without a kept frame a window cannot build on the last picture: draw it all.
    if (window_ && !windowSurface_ && !frame_ && !outputKeepsPixels_) clip = nullptr;
    if (window_ && frame_) SDL_SetRenderTarget(renderer_, frame_);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    if (clip) {
        const int x0 = static_cast<int>(std::floor(clip->x)), y0 = static_cast<int>(std::floor(clip->y));
        clip_ = {x0, y0, static_cast<int>(std::ceil(clip->x + clip->w)) - x0, static_cast<int>(std::ceil(clip->y + clip->h)) - y0};
        SDL_RenderSetClipRect(renderer_, &clip_);
    } else {
        clip_ = {0, 0, w_, h_};
        SDL_RenderSetClipRect(renderer_, nullptr);
        fullDrawMark_ = cache_->UseMark();
    }
    // Whatever lies under an opaque picture or rectangle that covers the whole area (the
    // background) would only be painted over: start there, without a clear.
    const PixelRect output{0, 0, static_cast<float>(w_), static_cast<float>(h_)};
    const PixelRect area{static_cast<float>(clip_.x), static_cast<float>(clip_.y), static_cast<float>(clip_.w),
                         static_cast<float>(clip_.h)};
    std::size_t first = list.size();
    while (first > 0 && !Covers(list[first - 1], clip_)) --first;
    if (first == 0) {
        if (!over) {  // over kept pixels, nothing is cleared
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_RenderFillRect(renderer_, &clip_);  // a clear that keeps to the area
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        }
    } else {
        --first;
    }
    for (std::size_t i = first; i < list.size(); ++i) {
        const DrawItem& item = list[i];
        if (item.color.a <= 0.002f || !Finite(item)) continue;
        const PixelRect b = Bounds(item);
        if (!Intersects(b, output) || !Intersects(b, area)) continue;
        DrawItemNow(item);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

bool SdlBackend::CopyPixels(const PixelRect& area, std::uint32_t* buffer, int pitch, bool fromOutput) {
    if (!renderer_ || !surface_ || !TargetIsXrgb() || !buffer) return false;
    const int x0 = std::clamp(static_cast<int>(area.x), 0, w_), y0 = std::clamp(static_cast<int>(area.y), 0, h_);
    const int x1 = std::clamp(static_cast<int>(area.x + area.w), 0, w_), y1 = std::clamp(static_cast<int>(area.y + area.h), 0, h_);
    if (x1 <= x0 || y1 <= y0) return true;
    SDL_RenderFlush(renderer_);  // what SDL was asked to draw lies in the pixels
    const bool lock = SDL_MUSTLOCK(surface_);
    if (lock && SDL_LockSurface(surface_) != 0) return false;
    const std::size_t bytes = static_cast<std::size_t>(x1 - x0) * 4;
    for (int y = y0; y < y1; ++y) {
        auto* out = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(surface_->pixels) + y * surface_->pitch) + x0;
        std::uint32_t* kept = buffer + static_cast<std::size_t>(y) * pitch + x0;
        if (fromOutput) std::memcpy(kept, out, bytes);
        else std::memcpy(out, kept, bytes);
    }
    if (lock) SDL_UnlockSurface(surface_);
    return true;
}

bool SdlBackend::Covers(const DrawItem& item, const SDL_Rect& r) {
    const DrawQuad& q = item.quad;
    if (q.angle != 0 || item.color.a < 1 || !Finite(item) || IsHuge(q)) return false;
    if (item.kind == DrawItem::Kind::Rect) {  // a float fill: a pixel of margin whatever its rounding
        return q.cx - q.w / 2 <= r.x - 1 && q.cy - q.h / 2 <= r.y - 1 && q.cx + q.w / 2 >= r.x + r.w + 1 &&
               q.cy + q.h / 2 >= r.y + r.h + 1;
    }
    if (item.kind != DrawItem::Kind::Image || item.sliceBorder > 0) return false;
    const TextureCache::Texture* t = cache_->Image(item.image);
    if (!t || !t->opaque) return false;
    // The whole pixels DrawImage copies the picture to.
    const long x0 = std::lround(q.cx - q.w / 2), x1 = std::lround(q.cx + q.w / 2);
    const long y0 = std::lround(q.cy - q.h / 2), y1 = std::lround(q.cy + q.h / 2);
    return x0 <= r.x && y0 <= r.y && x1 >= r.x + r.w && y1 >= r.y + r.h;
}

void SdlBackend::Present() {
    if (!renderer_) return;
    if (cache_) cache_->NextFrame();
    if (windowSurface_) {
        SDL_RenderFlush(renderer_);
        SDL_UpdateWindowSurface(window_);
        return;
    }
    if (window_ && frame_) {
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
    }
    if (window_) SDL_RenderPresent(renderer_);
    else SDL_RenderFlush(renderer_);
}

void SdlBackend::PresentAreas(const std::vector<PixelRect>& areas) {
    if (!windowSurface_ || !renderer_) {
        Present();
        return;
    }
    if (cache_) cache_->NextFrame();
    SDL_RenderFlush(renderer_);
    std::vector<SDL_Rect> rects;
    for (const PixelRect& a : areas) {
        const int x0 = std::clamp(static_cast<int>(std::floor(a.x)), 0, w_);
        const int y0 = std::clamp(static_cast<int>(std::floor(a.y)), 0, h_);
        const int x1 = std::clamp(static_cast<int>(std::ceil(a.x + a.w)) + 1, 0, w_);
        const int y1 = std::clamp(static_cast<int>(std::ceil(a.y + a.h)) + 1, 0, h_);
        if (x1 > x0 && y1 > y0) rects.push_back({x0, y0, x1 - x0, y1 - y0});
    }
    if (!rects.empty()) SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
}

SDL_Surface* SdlBackend::ReadFrame() {
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w_, h_, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    if (frame_) SDL_SetRenderTarget(renderer_, frame_);
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, out->pixels, out->pitch);
    if (frame_) SDL_SetRenderTarget(renderer_, nullptr);
    return out;
}

bool SdlBackend::SavePng(const std::filesystem::path& path, std::string& error) {
    if (!renderer_) {
        error = "no renderer";
        return false;
    }
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    SDL_RenderFlush(renderer_);
    const bool read = window_ && !windowSurface_;
    SDL_Surface* pixels = read ? ReadFrame() : surface_;
    const bool ok = pixels && IMG_SavePNG(pixels, path.string().c_str()) == 0;
    if (!ok) error = std::string("cannot save ") + path.string() + ": " + (pixels ? IMG_GetError() : SDL_GetError());
    if (read && pixels) SDL_FreeSurface(pixels);
    return ok;
}

void SdlBackend::ReleaseUnused() {
    if (cache_) cache_->ReleaseUnusedSince(fullDrawMark_);
}

std::uint32_t SdlBackend::PixelAt(int x, int y) {
    if (!surface_ || x < 0 || y < 0 || x >= w_ || y >= h_) return 0;
    SDL_RenderFlush(renderer_);
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    return reinterpret_cast<const Uint32*>(row)[x];
}

void SdlBackend::Tint(SDL_Texture* texture, const Color& c) {
    SDL_SetTextureColorMod(texture, Channel(c.r), Channel(c.g), Channel(c.b));
    SDL_SetTextureAlphaMod(texture, Channel(c.a));
}

void SdlBackend::DrawItemNow(const DrawItem& item) {
    switch (item.kind) {
        case DrawItem::Kind::Image: DrawImage(item); break;
        case DrawItem::Kind::Rect: DrawRect(item); break;
        case DrawItem::Kind::RoundedRect: DrawRoundedRect(item); break;
        case DrawItem::Kind::Text: DrawText(item); break;
        case DrawItem::Kind::Triangle: DrawTriangle(item); break;
    }
}

void SdlBackend::DrawImage(const DrawItem& item) {
    const TextureCache::Texture* t = cache_->Image(item.image);
    if (!t) return;
    const DrawQuad& q = item.quad;
    if (item.sliceBorder > 0 && q.angle == 0) {
        DrawSliced(item, *t);
        return;
    }
    const TextureCache::Part part{static_cast<int>(std::lround(item.u0 * t->w)), static_cast<int>(std::lround(item.v0 * t->h)),
                                  std::max(1, static_cast<int>(std::lround((item.u1 - item.u0) * t->w))),
                                  std::max(1, static_cast<int>(std::lround((item.v1 - item.v0) * t->h)))};
    if (q.angle == 0 && IsHuge(q)) {
        DrawVisiblePart(item, *t, part);
        return;
    }
    if (q.angle == 0) {
        // Upright: a copy scaled to the whole pixels it covers, drawn unscaled.
        const int x0 = static_cast<int>(std::lround(q.cx - q.w / 2)), x1 = static_cast<int>(std::lround(q.cx + q.w / 2));
        const int y0 = static_cast<int>(std::lround(q.cy - q.h / 2)), y1 = static_cast<int>(std::lround(q.cy + q.h / 2));
        if (x1 <= x0 || y1 <= y0) return;
        if (DrawDirect(item, part, x1 - x0, y1 - y0, (x0 + x1) / 2.0f, (y0 + y1) / 2.0f, 0)) return;
        const bool same = x1 - x0 == part.w && y1 - y0 == part.h;
        const TextureCache::Texture* use =
            same ? cache_->ImageTexture(item.image) : cache_->Scaled(item.image, part, x1 - x0, y1 - y0);
        if (!use) return;
        const SDL_Rect src = same ? SDL_Rect{part.x, part.y, part.w, part.h} : SDL_Rect{0, 0, use->w, use->h};
        const SDL_Rect dst{x0, y0, x1 - x0, y1 - y0};
        Blend(*use, item.color);
        if (!q.flipX && !q.flipY) SDL_RenderCopy(renderer_, use->texture, &src, &dst);
        else SDL_RenderCopyEx(renderer_, use->texture, &src, &dst, 0, nullptr, Flip(q));
        return;
    }
    // Turned: the copy scaled to the drawn size, turned as it is drawn (one copy for every angle).
    // A turned picture larger than that is left out rather than turned whole.
    if (IsHuge(q)) return;
    const int w = static_cast<int>(std::lround(q.w)), h = static_cast<int>(std::lround(q.h));
    if (w <= 0 || h <= 0) return;
    if (DrawTurnedSoftware(item, part, w, h)) return;
    const TextureCache::Texture* use = cache_->Scaled(item.image, part, w, h);
    if (!use) return;
    Blend(*use, item.color);
    const SDL_FRect dst{q.cx - w / 2.0f, q.cy - h / 2.0f, static_cast<float>(w), static_cast<float>(h)};
    SDL_RenderCopyExF(renderer_, use->texture, nullptr, &dst, q.angle, nullptr, Flip(q));
}

bool SdlBackend::DrawTurnedSoftware(const DrawItem& item, TextureCache::Part part, int w, int h) {
    if (!surface_ || !TargetIsXrgb()) return false;
    const TextureCache::Texture* picture = cache_->Image(item.image);
    const SDL_Surface* scaled = picture ? cache_->ScaledPixels(item.image, part, w, h) : nullptr;
    if (!scaled) return true;  // nothing to draw, as with a picture that cannot be loaded
    const DrawQuad& q = item.quad;
    // In half degrees and sixteenths of a pixel, so a turn drawn straight away and a kept
    // copy of it give the same pixels.
    TextureCache::TurnKey key{item.image, part, w, h, static_cast<int>(std::lround(q.angle / TextureCache::kTurnStep))};
    const double cx = std::round(q.cx * 16.0) / 16.0, cy = std::round(q.cy * 16.0) / 16.0;
    key.phaseX = static_cast<int>(std::lround((cx - std::floor(cx)) * 16));
    key.phaseY = static_cast<int>(std::lround((cy - std::floor(cy)) * 16));
    key.flips = (q.flipX ? 1 : 0) + (q.flipY ? 2 : 0);
    const float degrees = key.steps * TextureCache::kTurnStep;
    // The whole pixels the turned picture reaches, with one for its soft edge.
    const double r = degrees * 3.14159265358979323846 / 180.0;
    const double bw = std::abs(w * std::cos(r)) + std::abs(h * std::sin(r)), bh = std::abs(w * std::sin(r)) + std::abs(h * std::cos(r));
    const int bx = static_cast<int>(std::floor(cx - bw / 2)) - 1, by = static_cast<int>(std::floor(cy - bh / 2)) - 1;
    const int bx1 = static_cast<int>(std::ceil(cx + bw / 2)) + 1, by1 = static_cast<int>(std::ceil(cy + bh / 2)) + 1;
    const PictureBlitter::Source src{static_cast<const std::uint32_t*>(scaled->pixels), scaled->pitch / 4, scaled->w,
                                     scaled->h, false};
    const TextureCache::TurnedCopy* turned = cache_->Turned(key);
    if (!turned && cache_->WorthKeepingTurned(key)) {
        // A wobble comes back to the same few turns: keep this one, drawn over nothing.
        SDL_Surface* box = SDL_CreateRGBSurfaceWithFormat(0, bx1 - bx, by1 - by, 32, SDL_PIXELFORMAT_ARGB8888);
        if (box) {
            SDL_memset(box->pixels, 0, static_cast<std::size_t>(box->pitch) * box->h);
            PictureBlitter::Draw(src, {static_cast<std::uint32_t*>(box->pixels), box->pitch / 4, box->w, box->h},
                                 {static_cast<float>(cx - bx), static_cast<float>(cy - by), degrees, q.flipX, q.flipY}, {},
                                 {0, 0, box->w, box->h});
        }
        turned = cache_->KeepTurned(key, box);
    }
    const PictureBlitter::Clip clip{std::max(clip_.x, bx), std::max(clip_.y, by), std::min(clip_.x + clip_.w, bx1),
                                    std::min(clip_.y + clip_.h, by1)};
    const PictureBlitter::Tint tint{Channel(item.color.r), Channel(item.color.g), Channel(item.color.b), Channel(item.color.a)};
    if (turned) {
        // Band by band (what lies between them is clear), those the clip reaches.
        for (const TextureCache::TurnedBand& b : turned->bands) {
            const int x = bx + b.x, y = by + b.y;
            if (x >= clip.x1 || x + b.w <= clip.x0 || y >= clip.y1 || y + b.h <= clip.y0) continue;
            BlitToTarget({b.pixels, b.w, b.w, b.h, false}, {x + b.w / 2.0f, y + b.h / 2.0f, 0, false, false}, tint, clip);
        }
        return true;
    }
    return BlitToTarget(src, {static_cast<float>(cx), static_cast<float>(cy), degrees, q.flipX, q.flipY}, tint, clip);
}

bool SdlBackend::BlitToTarget(const PictureBlitter::Source& src, const PictureBlitter::Place& place,
                              PictureBlitter::Tint tint, PictureBlitter::Clip clip) {
    SDL_RenderFlush(renderer_);  // what SDL was asked to draw lies below
    const bool lock = SDL_MUSTLOCK(surface_);
    if (lock && SDL_LockSurface(surface_) != 0) return true;
    PictureBlitter::Draw(src, {static_cast<std::uint32_t*>(surface_->pixels), surface_->pitch / 4, surface_->w, surface_->h},
                         place, tint, clip);
    if (lock) SDL_UnlockSurface(surface_);
    return true;
}

bool SdlBackend::DrawDirect(const DrawItem& item, TextureCache::Part part, int w, int h, float cx, float cy,
                            float degrees) {
    if (!surface_ || !TargetIsXrgb()) return false;
    const TextureCache::Texture* picture = cache_->Image(item.image);
    const SDL_Surface* scaled = picture ? cache_->ScaledPixels(item.image, part, w, h) : nullptr;
    if (!scaled) return true;  // nothing to draw, as with a picture that cannot be loaded
    const PictureBlitter::Source src{static_cast<const std::uint32_t*>(scaled->pixels), scaled->pitch / 4, scaled->w,
                                     scaled->h, picture->opaque};
    // Within the item's bounds as the damage knows them, so nothing is drawn where no redraw reaches.
    const PixelRect b = Bounds(item);
    const PictureBlitter::Clip clip{std::max(clip_.x, static_cast<int>(std::floor(b.x))),
                                    std::max(clip_.y, static_cast<int>(std::floor(b.y))),
                                    std::min(clip_.x + clip_.w, static_cast<int>(std::ceil(b.x + b.w))),
                                    std::min(clip_.y + clip_.h, static_cast<int>(std::ceil(b.y + b.h)))};
    return BlitToTarget(src, {cx, cy, degrees, item.quad.flipX, item.quad.flipY},
                        {Channel(item.color.r), Channel(item.color.g), Channel(item.color.b), Channel(item.color.a)}, clip);
}

bool SdlBackend::TargetIsXrgb() const {
    const SDL_PixelFormat* f = surface_->format;
    return f->BytesPerPixel == 4 && f->Rmask == 0x00FF0000u && f->Gmask == 0x0000FF00u && f->Bmask == 0x000000FFu &&
           (f->Amask == 0 || f->Amask == 0xFF000000u);
}

// A piece of a picture: SDL's geometry drawing maps the texture onto the triangle.
void SdlBackend::DrawTriangle(const DrawItem& item) {
    const TextureCache::Texture* t = cache_->ImageTexture(item.image);
    if (!t) return;
    const SDL_Color tint{Channel(item.color.r), Channel(item.color.g), Channel(item.color.b), Channel(item.color.a)};
    SDL_Vertex v[3];
    for (int i = 0; i < 3; ++i)
        v[i] = {{item.corners[i].x, item.corners[i].y}, tint, {item.uvs[i].x, item.uvs[i].y}};
    SDL_SetTextureColorMod(t->texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(t->texture, 255);
    SDL_SetTextureBlendMode(t->texture, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, t->texture, v, 3, nullptr, 0);
}

void SdlBackend::Blend(const TextureCache::Texture& t, const Color& c) {
    Tint(t.texture, c);
    // A fully visible opaque picture (a background) is copied: blending it costs several times more.
    SDL_SetTextureBlendMode(t.texture, t.opaque && c.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

// Only the part of a huge upright picture that lies on the output is scaled, at the size it is
// drawn: a sprite a hundred screens wide costs what one screen of it costs.
void SdlBackend::DrawVisiblePart(const DrawItem& item, const TextureCache::Texture& t, TextureCache::Part part) {
    const DrawQuad& q = item.quad;
    const double x0 = static_cast<double>(q.cx) - q.w / 2.0, y0 = static_cast<double>(q.cy) - q.h / 2.0;
    const double vx0 = std::max(0.0, x0), vy0 = std::max(0.0, y0);
    const double vx1 = std::min<double>(w_, x0 + q.w), vy1 = std::min<double>(h_, y0 + q.h);
    if (vx1 <= vx0 || vy1 <= vy0) return;
    // The source pixels under the visible part (mirrored as drawn), rounded outwards.
    const double sx = part.w / static_cast<double>(q.w), sy = part.h / static_cast<double>(q.h);
    double u0 = (vx0 - x0) * sx, u1 = (vx1 - x0) * sx, v0 = (vy0 - y0) * sy, v1 = (vy1 - y0) * sy;
    if (q.flipX) std::tie(u0, u1) = std::pair(part.w - u1, part.w - u0);
    if (q.flipY) std::tie(v0, v1) = std::pair(part.h - v1, part.h - v0);
    const int su0 = std::clamp(static_cast<int>(std::floor(u0)), 0, part.w - 1);
    const int su1 = std::clamp(static_cast<int>(std::ceil(u1)), su0 + 1, part.w);
    const int sv0 = std::clamp(static_cast<int>(std::floor(v0)), 0, part.h - 1);
    const int sv1 = std::clamp(static_cast<int>(std::ceil(v1)), sv0 + 1, part.h);
    // Where those whole source pixels land (a little past the output; the clip trims it).
    double dx0 = x0 + (q.flipX ? part.w - su1 : su0) / sx, dx1 = x0 + (q.flipX ? part.w - su0 : su1) / sx;
    double dy0 = y0 + (q.flipY ? part.h - sv1 : sv0) / sy, dy1 = y0 + (q.flipY ? part.h - sv0 : sv1) / sy;
    const int ix0 = static_cast<int>(std::lround(std::max(dx0, -kLargestCopySide)));
    const int ix1 = static_cast<int>(std::lround(std::min(dx1, w_ + kLargestCopySide)));
    const int iy0 = static_cast<int>(std::lround(std::max(dy0, -kLargestCopySide)));
    const int iy1 = static_cast<int>(std::lround(std::min(dy1, h_ + kLargestCopySide)));
    if (ix1 <= ix0 || iy1 <= iy0 || ix1 - ix0 > 3 * kLargestCopySide || iy1 - iy0 > 3 * kLargestCopySide) return;
    const TextureCache::Part visible{part.x + su0, part.y + sv0, su1 - su0, sv1 - sv0};
    if (DrawDirect(item, visible, ix1 - ix0, iy1 - iy0, (ix0 + ix1) / 2.0f, (iy0 + iy1) / 2.0f, 0)) return;
    const TextureCache::Texture* use = cache_->Scaled(item.image, visible, ix1 - ix0, iy1 - iy0);
    if (!use) return;
    const SDL_Rect dst{ix0, iy0, ix1 - ix0, iy1 - iy0};
    Blend(*use, item.color);
    if (!q.flipX && !q.flipY) SDL_RenderCopy(renderer_, use->texture, nullptr, &dst);
    else SDL_RenderCopyEx(renderer_, use->texture, nullptr, &dst, 0, nullptr, Flip(q));
    (void)t;
}

void SdlBackend::DrawSliced(const DrawItem& item, const TextureCache::Texture& t) {
    const DrawQuad& q = item.quad;
    if (IsHuge(q)) return;  // a frame larger than the output many times over shows none of its border
    // Borders keep their drawn size (shrunk when the box is too small for two of them).
    const float sb = std::min({item.sliceBorder, t.w / 2.0f, t.h / 2.0f});
    const float db = std::min({item.sliceBorderDrawn, q.w / 2, q.h / 2});
    const float sx[4] = {0, sb, t.w - sb, static_cast<float>(t.w)};
    const float sy[4] = {0, sb, t.h - sb, static_cast<float>(t.h)};
    // Whole pixels, so the nine pieces meet without seams.
    const float x0 = std::round(q.cx - q.w / 2), y0 = std::round(q.cy - q.h / 2);
    const float x1 = std::round(q.cx + q.w / 2), y1 = std::round(q.cy + q.h / 2), b = std::round(db);
    const float dx[4] = {x0, x0 + b, x1 - b, x1};
    const float dy[4] = {y0, y0 + b, y1 - b, y1};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            const TextureCache::Part part{static_cast<int>(sx[i]), static_cast<int>(sy[j]), static_cast<int>(sx[i + 1] - sx[i]),
                                          static_cast<int>(sy[j + 1] - sy[j])};
            const SDL_Rect dst{static_cast<int>(dx[i]), static_cast<int>(dy[j]), static_cast<int>(dx[i + 1] - dx[i]),
                               static_cast<int>(dy[j + 1] - dy[j])};
            if (part.w <= 0 || part.h <= 0 || dst.w <= 0 || dst.h <= 0) continue;
            if (DrawDirect(item, part, dst.w, dst.h, dst.x + dst.w / 2.0f, dst.y + dst.h / 2.0f, 0)) continue;
            const bool same = part.w == dst.w && part.h == dst.h;
            const TextureCache::Texture* use =
                same ? cache_->ImageTexture(item.image) : cache_->Scaled(item.image, part, dst.w, dst.h);
            if (!use) continue;
            const SDL_Rect src = same ? SDL_Rect{part.x, part.y, part.w, part.h} : SDL_Rect{0, 0, use->w, use->h};
            Blend(*use, item.color);
            SDL_RenderCopy(renderer_, use->texture, &src, &dst);
        }
}

void SdlBackend::DrawRect(const DrawItem& item) {
    const DrawQuad& q = item.quad;
    SDL_FRect dst{q.cx - q.w / 2, q.cy - q.h / 2, q.w, q.h};
    if (q.angle == 0) {
        const float x1 = dst.x + dst.w, y1 = dst.y + dst.h;
        if (dst.x < -2 || dst.y < -2 || x1 > w_ + 2 || y1 > h_ + 2) {
            const float cx0 = ClampEdge(dst.x, w_, 2), cy0 = ClampEdge(dst.y, h_, 2);
            dst = {cx0, cy0, ClampEdge(x1, w_, 2) - cx0, ClampEdge(y1, h_, 2) - cy0};
        }  // upright: a plain fill, without blending when opaque
        if (item.color.a < 1 && surface_ && TargetIsXrgb()) {  // a see-through shade: our own blend
            SDL_RenderFlush(renderer_);
            const auto edge = [](float v) { return static_cast<int>(std::lround(v)); };
            const PictureBlitter::Clip box{std::max(clip_.x, edge(dst.x)), std::max(clip_.y, edge(dst.y)),
                                           std::min(clip_.x + clip_.w, edge(dst.x + dst.w)),
                                           std::min(clip_.y + clip_.h, edge(dst.y + dst.h))};
            PictureBlitter::Fill({static_cast<std::uint32_t*>(surface_->pixels), surface_->pitch / 4, surface_->w, surface_->h},
                                 {Channel(item.color.r), Channel(item.color.g), Channel(item.color.b), Channel(item.color.a)},
                                 box);
            return;
        }
        SDL_SetRenderDrawColor(renderer_, Channel(item.color.r), Channel(item.color.g), Channel(item.color.b),
                               Channel(item.color.a));
        if (item.color.a >= 1) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRectF(renderer_, &dst);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        return;
    }
    if (IsHuge(q)) return;  // a turned band larger than the output many times over
    const TextureCache::Texture* t = cache_->White();
    if (!t) return;
    Tint(t->texture, item.color);
    const SDL_Rect src{1, 1, 2, 2};  // the middle: no edge blending with nothing
    SDL_RenderCopyExF(renderer_, t->texture, &src, &dst, q.angle, nullptr, SDL_FLIP_NONE);
}

void SdlBackend::DrawRoundedRect(const DrawItem& item) {
    const TextureCache::Texture* disc = cache_->Disc();
    const TextureCache::Texture* white = cache_->White();
    if (!disc || !white) return;
    // Whole pixels: pieces that meet on fractions leave hairline gaps between them.
    const DrawQuad& q = item.quad;
    // Edges far outside move to just past the output, beyond any corner: the same pixels show.
    const float margin = std::min(std::fabs(item.radius), static_cast<float>(kLargestCopySide)) + 2;
    const int x0 = static_cast<int>(std::lround(ClampEdge(q.cx - q.w / 2, w_, margin)));
    const int x1 = static_cast<int>(std::lround(ClampEdge(q.cx + q.w / 2, w_, margin)));
    const int y0 = static_cast<int>(std::lround(ClampEdge(q.cy - q.h / 2, h_, margin)));
    const int y1 = static_cast<int>(std::lround(ClampEdge(q.cy + q.h / 2, h_, margin)));
    const float radius = std::clamp(item.radius, 0.0f, margin);
    const int r = std::clamp(static_cast<int>(std::lround(radius)), 0, std::min(x1 - x0, y1 - y0) / 2);
    Tint(disc->texture, item.color);
    Tint(white->texture, item.color);
    const int half = disc->w / 2;
    const SDL_Rect quarter[4] = {{0, 0, half, half}, {half, 0, half, half}, {0, half, half, half}, {half, half, half, half}};
    const SDL_Rect corner[4] = {{x0, y0, r, r}, {x1 - r, y0, r, r}, {x0, y1 - r, r, r}, {x1 - r, y1 - r, r, r}};
    if (r > 0)
        for (int i = 0; i < 4; ++i) SDL_RenderCopy(renderer_, disc->texture, &quarter[i], &corner[i]);
    const SDL_Rect src{1, 1, 2, 2};
    const SDL_Rect bands[3] = {{x0 + r, y0, x1 - x0 - 2 * r, y1 - y0}, {x0, y0 + r, r, y1 - y0 - 2 * r},
                               {x1 - r, y0 + r, r, y1 - y0 - 2 * r}};
    for (auto& b : bands)
        if (b.w > 0 && b.h > 0) SDL_RenderCopy(renderer_, white->texture, &src, &b);
}

PixelRect SdlBackend::TextPlace(const DrawItem& item, const TextureCache::Texture& t) const {
    const DrawQuad& q = item.quad;
    float x = q.cx - t.w / 2.0f;
    if (item.align == TextAlign::Left) x = q.cx - q.w / 2;
    else if (item.align == TextAlign::Right) x = q.cx + q.w / 2 - t.w;
    return {x, q.cy - t.h / 2.0f, static_cast<float>(t.w), static_cast<float>(t.h)};
}

// The box a text is fitted to, in whole pixels (a huge one is as good as no limit).
std::pair<int, int> SdlBackend::TextBox(const DrawItem& item) {
    return {static_cast<int>(std::clamp<double>(item.quad.w, 0, 4 * kLargestCopySide)),
            static_cast<int>(std::clamp<double>(item.quad.h, 0, 4 * kLargestCopySide))};
}

const TextureCache::Texture* SdlBackend::FittedText(const DrawItem& item) {
    const auto [w, h] = TextBox(item);
    return cache_->Text(item, w, h);
}

bool SdlBackend::IsHuge(const DrawQuad& q) { return q.w > kLargestCopySide || q.h > kLargestCopySide; }

void SdlBackend::DrawText(const DrawItem& item) {
    if (item.fontPx > kLargestFontPx) return;
    const TextureCache::Texture* t = FittedText(item);
    if (!t) return;
    SDL_SetTextureColorMod(t->texture, 255, 255, 255);  // the colour is in the pixels
    SDL_SetTextureAlphaMod(t->texture, Channel(item.color.a));
    const PixelRect p = TextPlace(item, *t);
    if (item.background.a > 0) {  // the plate behind (not turned)
        DrawItem plate;
        plate.kind = DrawItem::Kind::RoundedRect;
        plate.color = item.background;
        plate.color.a *= item.color.a;
        plate.quad = {p.x + p.w / 2, p.y + p.h / 2, p.w + 2 * item.padding, p.h + 2 * item.padding};
        plate.radius = item.radius < 0 ? std::min(plate.quad.w, plate.quad.h) / 2 : item.radius;
        DrawRoundedRect(plate);
    }
    if (item.quad.angle != 0 && DrawTurnedText(item, p)) return;
    const SDL_FRect dst{p.x, p.y, p.w, p.h};
    const SDL_FPoint pivot{item.quad.cx - p.x, item.quad.cy - p.y};  // turn about the box centre
    SDL_RenderCopyExF(renderer_, t->texture, nullptr, &dst, item.quad.angle, &pivot, SDL_FLIP_NONE);
}

// A turned text in software, from its kept pixels: SDL's software renderer makes a new turned
// copy of the text (an allocation the size of its box) for every draw, which made a wobbling
// label cost more than the rest of its screen.
bool SdlBackend::DrawTurnedText(const DrawItem& item, const PixelRect& p) {
    if (!surface_ || !TargetIsXrgb()) return false;
    const auto [boxW, boxH] = TextBox(item);
    const SDL_Surface* pixels = cache_->TextPixels(item, boxW, boxH);
    if (!pixels) return false;
    // The text turns about the box centre: where its own centre goes.
    const double r = item.quad.angle * 3.14159265358979323846 / 180.0;
    const double dx = p.x + p.w / 2.0 - item.quad.cx, dy = p.y + p.h / 2.0 - item.quad.cy;
    const float cx = static_cast<float>(item.quad.cx + dx * std::cos(r) - dy * std::sin(r));
    const float cy = static_cast<float>(item.quad.cy + dx * std::sin(r) + dy * std::cos(r));
    const PixelRect b = Bounds(item);
    const PictureBlitter::Clip clip{std::max(clip_.x, static_cast<int>(std::floor(b.x))),
                                    std::max(clip_.y, static_cast<int>(std::floor(b.y))),
                                    std::min(clip_.x + clip_.w, static_cast<int>(std::ceil(b.x + b.w))),
                                    std::min(clip_.y + clip_.h, static_cast<int>(std::ceil(b.y + b.h)))};
    const PictureBlitter::Source src{static_cast<const std::uint32_t*>(pixels->pixels), pixels->pitch / 4, pixels->w,
                                     pixels->h, false};
    return BlitToTarget(src, {cx, cy, item.quad.angle, false, false}, {255, 255, 255, Channel(item.color.a)}, clip);
}

PixelRect SdlBackend::Bounds(const DrawItem& item) {
    if (item.kind == DrawItem::Kind::Image && item.quad.angle != 0) {
        // A turned picture's soft edge reaches a pixel past its outline, and its place is kept
        // to sixteenths of a pixel: two pixels of margin hold both.
        const PixelRect b = item.quad.Bounds();
        return {b.x - 2, b.y - 2, b.w + 4, b.h + 4};
    }
    if (item.kind == DrawItem::Kind::Image) return InkBounds(item);
    if (item.kind != DrawItem::Kind::Text) return item.quad.Bounds();
    if (!Finite(item) || item.fontPx > kLargestFontPx || !cache_) return {};
    const TextureCache::Texture* t = FittedText(item);
    if (!t) return {};
    PixelRect p = TextPlace(item, *t);
    p = {p.x - item.padding, p.y - item.padding, p.w + 2 * item.padding, p.h + 2 * item.padding};
    // The text turns about the box centre: bound the turned text, generously.
    const float reach = std::hypot(std::max(std::fabs(p.x - item.quad.cx), std::fabs(p.x + p.w - item.quad.cx)),
                                   std::max(std::fabs(p.y - item.quad.cy), std::fabs(p.y + p.h - item.quad.cy)));
    if (item.quad.angle == 0) return p;
    return {item.quad.cx - reach, item.quad.cy - reach, 2 * reach, 2 * reach};
}

bool SdlBackend::InkOfPart(const DrawItem& item, TextureCache::Part& part, int& ix0, int& iy0, int& ix1, int& iy1) {
    const TextureCache::Texture* t = cache_->Image(item.image);
    if (!t) return false;
    part = {static_cast<int>(std::lround(item.u0 * t->w)), static_cast<int>(std::lround(item.v0 * t->h)),
            std::max(1, static_cast<int>(std::lround((item.u1 - item.u0) * t->w))),
            std::max(1, static_cast<int>(std::lround((item.v1 - item.v0) * t->h)))};
    ix0 = std::max(t->inkX0, part.x) - part.x, ix1 = std::min(t->inkX1, part.x + part.w) - part.x;
    iy0 = std::max(t->inkY0, part.y) - part.y, iy1 = std::min(t->inkY1, part.y + part.h) - part.y;
    if (ix1 <= ix0 || iy1 <= iy0) return false;
    if (item.quad.flipX) std::tie(ix0, ix1) = std::pair(part.w - ix1, part.w - ix0);
    if (item.quad.flipY) std::tie(iy0, iy1) = std::pair(part.h - iy1, part.h - iy0);
    return true;
}

// A turned picture is drawn from a copy of its drawn size turned about its centre: its pixels
// that show are a smaller rectangle turned with it (with a source pixel and a pixel of room).
bool SdlBackend::TurnedInk(const DrawItem& item, DrawQuad& ink) {
    const DrawQuad& q = item.quad;
    if (item.kind != DrawItem::Kind::Image || q.angle == 0 || !cache_ || !Finite(item) || IsHuge(q)) return false;
    const int w = static_cast<int>(std::lround(q.w)), h = static_cast<int>(std::lround(q.h));
    if (w <= 0 || h <= 0 || !cache_->Image(item.image)) return false;
    TextureCache::Part part;
    int ix0, iy0, ix1, iy1;
    if (!InkOfPart(item, part, ix0, iy0, ix1, iy1)) {
        ink = {q.cx, q.cy, 0, 0, q.angle};  // nothing shows: a point
        return true;
    }
    if (ix0 == 0 && iy0 == 0 && ix1 == part.w && iy1 == part.h) return false;
    const float sx = static_cast<float>(w) / part.w, sy = static_cast<float>(h) / part.h;
    const float mx = std::max(1.f, sx) + 1, my = std::max(1.f, sy) + 1;
    const float x0 = std::max(0.f, ix0 * sx - mx), x1 = std::min<float>(w, ix1 * sx + mx);
    const float y0 = std::max(0.f, iy0 * sy - my), y1 = std::min<float>(h, iy1 * sy + my);
    const float dx = (x0 + x1) / 2 - w / 2.f, dy = (y0 + y1) / 2 - h / 2.f;
    const float r = q.angle * kDeg2Rad, c = std::cos(r), s = std::sin(r);
    ink = {q.cx + dx * c - dy * s, q.cy + dx * s + dy * c, x1 - x0, y1 - y0, q.angle};
    return true;
}

// An upright picture reaches only as far as its pixels that show (a sun's rays, a butterfly,
// a round button leave wide clear margins): its box of such pixels where DrawImage puts it, with
// room for what scaling smears past it (a source pixel, and two pixels more).
PixelRect SdlBackend::InkBounds(const DrawItem& item) {
    const DrawQuad& q = item.quad;
    const PixelRect whole = q.Bounds();
    if (q.angle != 0 || item.sliceBorder > 0 || !cache_ || !Finite(item) || IsHuge(q)) return whole;
    if (!cache_->Image(item.image)) return whole;
    TextureCache::Part part;
    int ix0, iy0, ix1, iy1;
    if (!InkOfPart(item, part, ix0, iy0, ix1, iy1)) return {};  // nothing of it shows
    if (ix0 == 0 && iy0 == 0 && ix1 == part.w && iy1 == part.h) return whole;
    const double x0 = std::lround(q.cx - q.w / 2), x1 = std::lround(q.cx + q.w / 2);
    const double y0 = std::lround(q.cy - q.h / 2), y1 = std::lround(q.cy + q.h / 2);
    const double sx = (x1 - x0) / part.w, sy = (y1 - y0) / part.h;
    const double mx = std::max(1.0, sx) + 2, my = std::max(1.0, sy) + 2;
    const double bx0 = std::max<double>(whole.x, x0 + ix0 * sx - mx), bx1 = std::min<double>(whole.x + whole.w, x0 + ix1 * sx + mx);
    const double by0 = std::max<double>(whole.y, y0 + iy0 * sy - my), by1 = std::min<double>(whole.y + whole.h, y0 + iy1 * sy + my);
    if (bx1 <= bx0 || by1 <= by0) return {};
    return {static_cast<float>(bx0), static_cast<float>(by0), static_cast<float>(bx1 - bx0), static_cast<float>(by1 - by0)};
}

// The text's box turns about the centre of the box it was fitted to (its plate does not turn,
// so a text with a plate has only its bounds).
bool SdlBackend::TurnedTextOutline(const DrawItem& item, DrawQuad& outline) {
    if (item.kind != DrawItem::Kind::Text || item.quad.angle == 0 || item.background.a > 0 || !Finite(item) ||
        item.fontPx > kLargestFontPx || !cache_)
        return false;
    const TextureCache::Texture* t = FittedText(item);
    if (!t) return false;
    const PixelRect p = TextPlace(item, *t);
    const float r = item.quad.angle * kDeg2Rad, c = std::cos(r), s = std::sin(r);
    const float dx = p.x + p.w / 2 - item.quad.cx, dy = p.y + p.h / 2 - item.quad.cy;
    outline = {item.quad.cx + dx * c - dy * s, item.quad.cy + dx * s + dy * c, p.w, p.h, item.quad.angle};
    return true;
}

// A picture lands on whole pixels (upright) or is turned in half degrees about a centre kept to
// sixteenths of a pixel: items that differ only within that rounding give the same pixels.
bool SdlBackend::DrawsAlike(const DrawItem& a, const DrawItem& b) {
    if (a == b) return true;
    if (a.kind != DrawItem::Kind::Image || b.kind != DrawItem::Kind::Image || !Finite(a) || !Finite(b)) return false;
    const DrawQuad &p = a.quad, &q = b.quad;
    if (IsHuge(p) || IsHuge(q) || (p.angle == 0) != (q.angle == 0) || p.flipX != q.flipX || p.flipY != q.flipY) return false;
    DrawItem same = b;  // b with a's geometry: nothing else may differ
    same.quad = p;
    if (!(same == a)) return false;
    auto edges = [](const DrawQuad& d) {
        return std::array<long, 4>{std::lround(d.cx - d.w / 2), std::lround(d.cx + d.w / 2), std::lround(d.cy - d.h / 2),
                                   std::lround(d.cy + d.h / 2)};
    };
    if (p.angle == 0) return a.sliceBorder <= 0 && edges(p) == edges(q);
    if (!surface_ || !TargetIsXrgb()) return false;  // an accelerated renderer turns by the fraction
    auto turn = [](const DrawQuad& d) {
        return std::array<long, 5>{std::lround(d.w), std::lround(d.h), std::lround(d.angle / TextureCache::kTurnStep),
                                   std::lround(d.cx * 16.0), std::lround(d.cy * 16.0)};
    };
    return turn(p) == turn(q);
}

// How far a scaled copy's pixels may reach past the source pixels they come from: a pixel either
// way for the bilinear step (and one for every halving before it), in output pixels.
static double ScaleReach(double outPerSource) { return 2 * std::max(1.0, outPerSource) + 2; }

// An upright picture that slid along a row (or a column) of its own at the same size, with
// nothing else different: where its alike columns (rows) lay before and lie now, each row
// (column) shows the same colour both times.
bool SdlBackend::SameIn(const DrawItem& a, const DrawItem& b, std::vector<PixelRect>& same) {
    if (a.kind != DrawItem::Kind::Image || b.kind != DrawItem::Kind::Image || !cache_ || !Finite(a) || !Finite(b)) return false;
    const DrawQuad &p = a.quad, &q = b.quad;
    if (p.angle != 0 || q.angle != 0 || a.sliceBorder > 0 || IsHuge(p) || IsHuge(q) || p.flipX != q.flipX ||
        p.flipY != q.flipY)
        return false;
    DrawItem like = b;  // b with a's geometry: nothing else may differ
    like.quad = p;
    if (!(like == a)) return false;
    const long ax0 = std::lround(p.cx - p.w / 2), ax1 = std::lround(p.cx + p.w / 2), ay0 = std::lround(p.cy - p.h / 2),
               ay1 = std::lround(p.cy + p.h / 2);
    const long bx0 = std::lround(q.cx - q.w / 2), bx1 = std::lround(q.cx + q.w / 2), by0 = std::lround(q.cy - q.h / 2),
               by1 = std::lround(q.cy + q.h / 2);
    if (ax1 - ax0 != bx1 - bx0 || ay1 - ay0 != by1 - by0 || ax1 <= ax0 || ay1 <= ay0) return false;
    const bool sideways = ay0 == by0, upDown = ax0 == bx0;
    if (sideways == upDown) return false;  // moved both ways (or not at all: DrawsAlike)
    const TextureCache::Texture* t = cache_->Image(a.image);
    if (!t) return false;
    const PictureShape& shape = t->shape;
    const int px = static_cast<int>(std::lround(a.u0 * t->w)), py = static_cast<int>(std::lround(a.v0 * t->h));
    const int pw = std::max(1, static_cast<int>(std::lround((a.u1 - a.u0) * t->w)));
    const int ph = std::max(1, static_cast<int>(std::lround((a.v1 - a.v0) * t->h)));
    const double w = static_cast<double>(ax1 - ax0), h = static_cast<double>(ay1 - ay0);
    const double sx = w / pw, sy = h / ph;
    const std::size_t before = same.size();
    // A run of alike columns (sideways) or rows (up and down) of the picture, within the part
    // used and mirrored as drawn, with the reach of the scaling taken off both ends, where it lay
    // and lies: the drawn rows [r0, r1) (columns) show the same there.
    auto add = [&](int run0, int run1, double r0, double r1) {
        const int start = sideways ? px : py, size = sideways ? pw : ph;
        int f0 = std::max(run0, start) - start, f1 = std::min(run1, start + size) - start;
        if (f1 - f0 < 2 || r1 - r0 < 1) return;
        if (sideways ? p.flipX : p.flipY) std::tie(f0, f1) = std::pair(size - f1, size - f0);
        const double scale = sideways ? sx : sy, reach = ScaleReach(scale);
        const double near = std::max(sideways ? ax0 : ay0, sideways ? bx0 : by0) + std::ceil(f0 * scale + reach);
        const double far = std::min(sideways ? ax0 : ay0, sideways ? bx0 : by0) + std::floor(f1 * scale - reach);
        if (far - near < 1) return;
        same.push_back(sideways ? PixelRect{static_cast<float>(near), static_cast<float>(r0), static_cast<float>(far - near),
                                            static_cast<float>(r1 - r0)}
                                : PixelRect{static_cast<float>(r0), static_cast<float>(near), static_cast<float>(r1 - r0),
                                            static_cast<float>(far - near)});
    };
    if (!sideways) {
        add(shape.flatY0, shape.flatY1, static_cast<double>(ax0), static_cast<double>(ax1));
        return same.size() > before;
    }
    add(shape.flatX0, shape.flatX1, static_cast<double>(ay0), static_cast<double>(ay1));
    // Band by band of rows, where the bands are tall enough that a drawn row mixes rows of its
    // own band and the ones beside it only (halving included).
    const int bandRows = t->h / PictureShape::kBands;
    if (shape.bands[0].x1 == 0 && shape.bands[PictureShape::kBands / 2].x1 == 0) return same.size() > before;
    if (bandRows < 2.0 / std::min(1.0, sy) + 4) return same.size() > before;
    // Neighbouring bands whose runs nearly agree go together: a few tall areas rather than many
    // thin ones (whose pieces would merge back into the damage one by one).
    int groupTop = 0, group0 = 0, group1 = 0;
    auto close = [&](int end) {
        // The group's rows within the part, on the output (mirrored as drawn).
        const double top = std::max(shape.BandTop(groupTop, t->h), py) - py;
        const double bottom = std::min(shape.BandTop(end, t->h), py + ph) - py;
        if (bottom <= top || group1 - group0 < 2) return;
        double r0 = top * sy, r1 = bottom * sy;
        if (p.flipY) std::tie(r0, r1) = std::pair(h - r1, h - r0);
        add(group0, group1, ay0 + std::ceil(r0), ay0 + std::floor(r1));
    };
    for (int k = 0; k < PictureShape::kBands; ++k) {
        int run0 = shape.bands[k].x0, run1 = shape.bands[k].x1;
        for (int n : {k - 1, k + 1})
            if (n >= 0 && n < PictureShape::kBands) run0 = std::max(run0, shape.bands[n].x0), run1 = std::min(run1, shape.bands[n].x1);
        const int both0 = std::max(group0, run0), both1 = std::min(group1, run1);
        if (k > 0 && both1 - both0 >= 0.85 * std::max(group1 - group0, run1 - run0) && both1 - both0 >= 2) {
            group0 = both0, group1 = both1;
            continue;
        }
        if (k > 0) close(k);
        groupTop = k, group0 = run0, group1 = run1;
    }
    close(PictureShape::kBands);
    return same.size() > before;
}

// Rectangles that let nothing through, and upright pictures over their opaque box (a frame over
// the middle it stretches, when that is opaque), with the reach of scaling taken off.
bool SdlBackend::Solid(const DrawItem& item, PixelRect& box) {
    const DrawQuad& q = item.quad;
    if (q.angle != 0 || item.color.a < 1 || !Finite(item) || IsHuge(q)) return false;
    double x0 = std::lround(q.cx - q.w / 2), x1 = std::lround(q.cx + q.w / 2);
    double y0 = std::lround(q.cy - q.h / 2), y1 = std::lround(q.cy + q.h / 2);
    if (item.kind == DrawItem::Kind::Rect || item.kind == DrawItem::Kind::RoundedRect) {
        // A float fill: a pixel of margin whatever its rounding; a round corner takes its radius.
        const double in = 1 + (item.kind == DrawItem::Kind::RoundedRect ? std::fabs(item.radius) + 1 : 0);
        x0 = std::ceil(q.cx - q.w / 2 + in), x1 = std::floor(q.cx + q.w / 2 - in);
        y0 = std::ceil(q.cy - q.h / 2 + in), y1 = std::floor(q.cy + q.h / 2 - in);
    } else if (item.kind == DrawItem::Kind::Image && cache_) {
        const TextureCache::Texture* t = cache_->Image(item.image);
        if (!t || t->shape.solidX1 <= t->shape.solidX0 || t->shape.solidY1 <= t->shape.solidY0) return false;
        if (item.sliceBorder > 0) {
            // Its middle piece is stretched from the picture's middle: solid when that is.
            const float sb = std::min({item.sliceBorder, t->w / 2.0f, t->h / 2.0f});
            const double b = std::round(std::min({item.sliceBorderDrawn, q.w / 2, q.h / 2}));
            if (t->shape.solidX0 > sb || t->shape.solidY0 > sb || t->shape.solidX1 < t->w - sb || t->shape.solidY1 < t->h - sb) return false;
            x0 += b + 2, x1 -= b + 2, y0 += b + 2, y1 -= b + 2;
        } else {
            const int px = static_cast<int>(std::lround(item.u0 * t->w)), py = static_cast<int>(std::lround(item.v0 * t->h));
            const int pw = std::max(1, static_cast<int>(std::lround((item.u1 - item.u0) * t->w)));
            const int ph = std::max(1, static_cast<int>(std::lround((item.v1 - item.v0) * t->h)));
            int s0 = std::max(t->shape.solidX0, px) - px, s1 = std::min(t->shape.solidX1, px + pw) - px;
            int r0 = std::max(t->shape.solidY0, py) - py, r1 = std::min(t->shape.solidY1, py + ph) - py;
            if (s1 <= s0 || r1 <= r0) return false;
            if (q.flipX) std::tie(s0, s1) = std::pair(pw - s1, pw - s0);
            if (q.flipY) std::tie(r0, r1) = std::pair(ph - r1, ph - r0);
            const double sx = (x1 - x0) / pw, sy = (y1 - y0) / ph;
            const double bx0 = std::ceil(x0 + s0 * sx + ScaleReach(sx)), bx1 = std::floor(x0 + s1 * sx - ScaleReach(sx));
            const double by0 = std::ceil(y0 + r0 * sy + ScaleReach(sy)), by1 = std::floor(y0 + r1 * sy - ScaleReach(sy));
            x0 = bx0, x1 = bx1, y0 = by0, y1 = by1;
        }
    } else {
        return false;
    }
    x0 = std::max(x0, 0.0), y0 = std::max(y0, 0.0), x1 = std::min<double>(x1, w_), y1 = std::min<double>(y1, h_);
    if (x1 <= x0 || y1 <= y0) return false;
    box = {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0), static_cast<float>(y1 - y0)};
    return true;
}

void SdlBackend::AddStats(StatsLine& line) const {
    if (cache_) cache_->AddStats(line);
}

}  // namespace kg
