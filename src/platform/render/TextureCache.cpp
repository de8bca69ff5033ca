/*
 * Loads pictures and renders texts for an SDL renderer and keeps the results: decoded pictures,
 * copies at a drawn size, turned copies cut into bands, and laid out texts. A request looks for
 * its key first; on a miss it makes room, builds a surface, turns it into a texture or
 * premultiplied pixels, and stores it with its byte count. One use clock stamps the entries, so
 * trimming drops the least recently used first and ReleaseUnusedSince goes by a mark on the same
 * clock. Returned pointers belong to the cache and last until their entry is dropped, which a
 * later request may do.
 */
#include "platform/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

namespace kg {
namespace {

// Texts change (counters, scores) and scaling tweens make new sizes: keep the caches bounded
// (in bytes, and texts also in number).
constexpr std::size_t kMaxTexts = 400;
// Boxes texts were fitted to (a few dozen bytes each) before they are all fitted afresh.
constexpr std::size_t kMaxLaidOut = 4096;
constexpr int kDiscSize = 128;
// The most turns a picture that wobbles is drawn at (5 degrees either way in half degrees,
// at a few places within a pixel) before it counts as turning freely.
constexpr std::size_t kMaxWobbleTurns = 64;

// Whether every pixel is fully opaque (backgrounds): such pictures are copied, not blended.
bool Opaque(SDL_Surface* s) {
    // A format without an alpha channel cannot hold a clear pixel, so no scan is needed.
    if (!SDL_ISPIXELFORMAT_ALPHA(s->format->format)) return true;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    // When the conversion fails the answer is "not opaque", which costs blending but draws the
    // same picture.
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

// The box of the pixels of an ARGB surface that are not fully transparent.
void InkBox(const SDL_Surface* s, TextureCache::Texture& t) {
    // The box starts inside out (left edge at the width, right edge at 0) so that the first row
    // with ink sets it. Edges are half open: ink in columns 3 to 6 gives x0 = 3 and x1 = 7.
    int x0 = s->w, y0 = s->h, x1 = 0, y1 = 0;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        int first = 0;
        while (first < s->w && (row[first] >> 24) == 0) ++first;
        // Skipping a clear row here also guarantees that the backward search below meets a pixel
        // with ink before column 0.
        if (first == s->w) continue;
        int last = s->w;
        while ((row[last - 1] >> 24) == 0) --last;
        x0 = std::min(x0, first), x1 = std::max(x1, last);
        y0 = std::min(y0, y), y1 = y + 1;
    }
    // A wholly clear picture leaves the box inside out; it becomes an empty box at 0, 0.
    if (x1 <= x0) x0 = y0 = x1 = y1 = 0;
    t.inkX0 = x0, t.inkY0 = y0, t.inkX1 = x1, t.inkY1 = y1;
}

// Colour times opacity in every pixel of an ARGB surface.
void Premultiply(SDL_Surface* s) {
    // Must run once per surface, since a second pass would darken the soft pixels again.
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            const Uint32 p = row[x], a = p >> 24;
            if (a == 255) continue;
            // Adding 127 before dividing by 255 rounds to nearest: channel 100 at alpha 128 is
            // 12800 + 127 = 12927, and 12927 / 255 gives 50. At alpha 0 the whole pixel becomes 0,
            // the value Bands takes for clear.
            auto ch = [&](int shift) { return ((((p >> shift) & 0xFF) * a + 127) / 255) << shift; };
            row[x] = (a << 24) | ch(16) | ch(8) | ch(0);
        }
    }
}

// Packs the colour as 0xRRGGBB for the text keys, rounding 0.5 to 128. Opacity is left out, so a
// text that fades keeps one cached copy.
std::uint32_t Rgb(const Color& c) {
    auto ch = [](float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.f, 1.f) * 255 + 0.5f); };
    return (ch(c.r) << 16) | (ch(c.g) << 8) | ch(c.b);
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, std::filesystem::path assetRoot)
    : renderer_(renderer), assetRoot_(assetRoot), raster_(assetRoot) {}

TextureCache::~TextureCache() {
    // The renderer must still exist at this point, because SDL frees a renderer's textures
    // together with it.
    for (auto& [_, p] : images_) {
        if (p.texture.texture) SDL_DestroyTexture(p.texture.texture);
        if (p.pixels) SDL_FreeSurface(p.pixels);
    }
    for (auto& [_, c] : scaled_) Drop(c);
    for (auto& [_, t] : texts_) DropText(t);
    if (white_.texture) SDL_DestroyTexture(white_.texture);
    if (disc_.texture) SDL_DestroyTexture(disc_.texture);
}

// Takes over the surface and frees it unless keepSurface is set. A null surface gives an empty
// Texture of size 0. The size is filled in even when SDL cannot create the texture, so callers
// must test the handle, not the size.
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

// Decodes a picture on first use and returns its measurements; the texture handle inside may still
// be null, as ImageTexture creates it on demand. Callers that need just the size or the pixels
// thus cost no texture.
const TextureCache::Texture* TextureCache::Image(const std::string& path) {
    auto it = images_.find(path);
    if (it == images_.end()) {
        Picture pic;
        if (SDL_Surface* loaded = IMG_Load((assetRoot_ / path).string().c_str())) {
            // Everything that reads these pixels later treats them as 32-bit words with alpha on
            // top, so other formats are converted once here.
            pic.pixels = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(loaded);
        }
        if (!pic.pixels) std::fprintf(stderr, "kidsgame: picture %s cannot be loaded: %s\n", path.c_str(), IMG_GetError());
        if (pic.pixels) pic.texture.w = pic.pixels->w, pic.texture.h = pic.pixels->h;
        pic.texture.opaque = pic.pixels && Opaque(pic.pixels);
        if (pic.pixels) InkBox(pic.pixels, pic.texture);
        if (pic.pixels)
            pic.texture.shape = PictureShape::Of(static_cast<const std::uint32_t*>(pic.pixels->pixels),
                                                 pic.pixels->pitch / 4, pic.pixels->w, pic.pixels->h);
        // A picture that failed to load is stored too, without pixels: the file is not tried again
        // and the message is not repeated until ReleaseUnusedSince drops the entry.
        it = images_.emplace(path, pic).first;
    }
    it->second.lastUse = ++useClock_;
    return it->second.pixels ? &it->second.texture : nullptr;
}

const TextureCache::Texture* TextureCache::ImageTexture(const std::string& path) {
    if (!Image(path)) return nullptr;
    Picture& pic = images_[path];
    if (!pic.texture.texture) {
        // Make returns a fresh Texture that knows just its size, so what was measured at load is
        // set aside and put back. If creation fails the handle stays null and the next call tries
        // again.
        const Texture loaded = pic.texture;
        pic.texture = Make(pic.pixels, true);
        pic.texture.opaque = loaded.opaque;
        pic.texture.inkX0 = loaded.inkX0, pic.texture.inkY0 = loaded.inkY0;
        pic.texture.inkX1 = loaded.inkX1, pic.texture.inkY1 = loaded.inkY1;
        pic.texture.shape = loaded.shape;
    }
    return pic.texture.texture ? &pic.texture : nullptr;
}

SDL_Surface* TextureCache::ScaleSurface(SDL_Surface* source, Part part, int w, int h) {
    // Halve first while far too big: one bilinear step from a much larger picture misses detail.
    SDL_Rect from{part.x, part.y, part.w, part.h};
    SDL_Surface* src = source;
    SDL_Surface* owned = nullptr;
    // Both sides must be at least twice the target. From 1000x800 to 200x150 the steps are 500x400
    // and 250x200; there 250 is less than 400, so the last stretch goes from 250x200 to the
    // target.
    while (from.w >= 2 * w && from.h >= 2 * h && from.w >= 4 && from.h >= 4) {
        SDL_Surface* half = SDL_CreateRGBSurfaceWithFormat(0, from.w / 2, from.h / 2, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!half || SDL_SoftStretchLinear(src, &from, half, nullptr) != 0) {
            if (half) SDL_FreeSurface(half);
            // A failed halving is not fatal: src and from still describe the last good step, and
            // the final stretch starts from there.
            break;
        }
        // The previous half can go only now that the new one has been read from it. The caller's
        // source is not held in owned, so it is not freed here.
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

const TextureCache::Texture* TextureCache::Scaled(const std::string& path, Part part, int w, int h) {
    if (!Image(path) || w <= 0 || h <= 0) return nullptr;
    // The fifth field is the kind of copy: 0 for a texture, 1 for premultiplied pixels, 2 for a
    // turned copy. The last four are used by turned copies and stay 0 here.
    ScaledKey key{path, part, w, h, 0, 0, 0, 0, 0};
    auto it = scaled_.find(key);
    if (it != scaled_.end()) {
        it->second.lastUse = ++useClock_;
        it->second.lastFrame = frame_;
        // A copy that could not be made stays in the cache with a null handle, so the same size is
        // not attempted again on each draw.
        return it->second.texture.texture ? &it->second.texture : nullptr;
    }
    // Outdated sizes of this picture go first; that may free enough room for TrimScaled to leave
    // other pictures' copies alone.
    Supersede(key);
    TrimScaled(static_cast<std::size_t>(w) * h * 4);
    Texture t = Make(ScaleSurface(images_[path].pixels, part, w, h));
    // Any part of an opaque picture is opaque as well, so the flag of the whole carries over.
    t.opaque = images_[path].texture.opaque;
    ScaledCopy& kept = Keep(key, t);
    kept.oneOff = !SeenBefore(key);
    return kept.texture.texture ? &kept.texture : nullptr;
}

// Takes ownership of the texture and pixels and counts their bytes. The key must not be in scaled_
// yet: emplace would leave the old entry in place although the new bytes were already added.
TextureCache::ScaledCopy& TextureCache::Keep(const ScaledKey& key, Texture texture, SDL_Surface* pixels,
                                             std::shared_ptr<const TurnedCopy> turned) {
    ScaledCopy copy;
    copy.texture = texture;
    copy.pixels = pixels;
    copy.bytes = turned ? turned->Bytes() : static_cast<std::size_t>(texture.w) * texture.h * 4;
    copy.turned = std::move(turned);
    copy.lastUse = ++useClock_;
    copy.lastFrame = frame_;
    scaledBytes_ += copy.bytes;
    return scaled_.emplace(key, std::move(copy)).first->second;
}

// Frees what the copy holds and takes its bytes off the total, clamped so the unsigned count
// cannot wrap below 0. The map entry itself remains; callers erase it right after. Bands are
// shared, so they live on while someone else holds them.
void TextureCache::Drop(ScaledCopy& copy) {
    scaledBytes_ -= std::min(scaledBytes_, copy.bytes);
    if (copy.texture.texture) SDL_DestroyTexture(copy.texture.texture);
    if (copy.pixels) SDL_FreeSurface(copy.pixels);
    copy = {};
}

const SDL_Surface* TextureCache::ScaledPixels(const std::string& path, Part part, int w, int h) {
    const Texture* picture = Image(path);
    if (!picture || w <= 0 || h <= 0) return nullptr;
    // An opaque picture (a background) drawn whole at its own size: premultiplying leaves it as
    // it is, so its decoded pixels serve and no copy is made.
    if (picture->opaque && part == Part{0, 0, picture->w, picture->h} && w == picture->w && h == picture->h)
        return images_[path].pixels;
    ScaledKey key{path, part, w, h, 1, 0, 0, 0, 0};
    auto it = scaled_.find(key);
    if (it != scaled_.end()) {
        it->second.lastUse = ++useClock_;
        it->second.lastFrame = frame_;
        return it->second.pixels;
    }
    Supersede(key);
    TrimScaled(static_cast<std::size_t>(w) * h * 4);
    SDL_Surface* pixels = ScaleSurface(images_[path].pixels, part, w, h);
    if (pixels) Premultiply(pixels);
    // No texture exists for this kind; the size is there so that Keep can work out the bytes. A
    // failed scaling leaves it 0x0 and counts nothing.
    Texture size;
    if (pixels) size.w = w, size.h = h;
    ScaledCopy& kept = Keep(key, size, pixels);
    kept.oneOff = !SeenBefore(key);
    return kept.pixels;
}

TextureCache::ScaledKey TextureCache::KeyOf(const TurnKey& k) {
    return {k.path, k.part, k.w, k.h, 2, k.steps, k.phaseX, k.phaseY, k.flips};
}

// Counts the band records as well as their pixels, so that a copy with many thin bands is charged
// for them.
std::size_t TextureCache::TurnedCopy::Bytes() const {
    std::size_t n = bands.size() * sizeof(TurnedBand);
    for (const TurnedBand& b : bands) n += static_cast<std::size_t>(b.w) * b.h * 4;
    return n;
}

// Packs the rows that have ink into one block of pixels, described by bands that point into it.
// The box must hold 32-bit pixels in which clear is exactly 0, and it stays with the caller. A
// null or wholly clear box gives a copy without bands.
std::shared_ptr<const TextureCache::TurnedCopy> TextureCache::Bands(const SDL_Surface* box) {
    auto copy = std::make_shared<TurnedCopy>();
    if (!box) return copy;
    copy->w = box->w;
    copy->h = box->h;
    auto row = [box](int y) {
        return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(box->pixels) + y * box->pitch);
    };
    // The columns [x0, x1) of each row between its first and its last pixel that is not clear.
    std::vector<std::pair<int, int>> spans(box->h);
    for (int y = 0; y < box->h; ++y) {
        const std::uint32_t* r = row(y);
        int x0 = 0, x1 = box->w;
        while (x0 < x1 && r[x0] == 0) ++x0;
        while (x1 > x0 && r[x1 - 1] == 0) --x1;
        // A clear row ends as {w, w}, an empty span, which the grouping below recognises by first
        // >= second.
        spans[y] = {x0, x1};
    }
    // Rows join a band while the band's box stays nine tenths full of their spans and it is at
    // most kBandRows high: few bands to draw, little clear kept. Clear rows belong to none.
    constexpr int kBandRows = 32;
    struct Rows {
        int x0, x1, y0, y1;
    };
    std::vector<Rows> rows;
    std::size_t total = 0;
    for (int y = 0; y < box->h;) {
        if (spans[y].first >= spans[y].second) {
            ++y;
            continue;
        }
        Rows b{spans[y].first, spans[y].second, y, y + 1};
        // Counts span widths, not coloured pixels: holes between the first and last pixel of a row
        // count as filled.
        std::int64_t ink = b.x1 - b.x0;
        while (b.y1 < box->h && b.y1 - b.y0 < kBandRows) {
            const auto [a, e] = spans[b.y1];
            if (a >= e) break;
            const int x0 = std::min(b.x0, a), x1 = std::max(b.x1, e);
            // In whole numbers, ink / area < 0.9. Spans 10-30 and 12-32 have 40 ink in a 22x2 box:
            // 400 >= 396, so they join. Spans 10-30 and 20-40 need a 30x2 box: 400 < 540, so a new
            // band starts.
            if (10 * (ink + e - a) < 9 * std::int64_t{x1 - x0} * (b.y1 + 1 - b.y0)) break;
            b.x0 = x0, b.x1 = x1, ink += e - a, ++b.y1;
        }
        rows.push_back(b);
        total += static_cast<std::size_t>(b.x1 - b.x0) * (b.y1 - b.y0);
        y = b.y1;
    }
    // The block gets its full size before any band points into it, so those pointers stay valid.
    // At least one element is allocated, even for a box without ink.
    copy->pixels.reset(new std::uint32_t[std::max<std::size_t>(total, 1)]);
    std::uint32_t* out = copy->pixels.get();
    for (const Rows& b : rows) {
        const int w = b.x1 - b.x0;
        copy->bands.push_back({b.x0, b.y0, w, b.y1 - b.y0, out});
        for (int y = b.y0; y < b.y1; ++y, out += w) std::memcpy(out, row(y) + b.x0, static_cast<std::size_t>(w) * 4);
    }
    return copy;
}

const TextureCache::TurnedCopy* TextureCache::Turned(const TurnKey& key) {
    auto it = scaled_.find(KeyOf(key));
    if (it == scaled_.end()) return nullptr;
    it->second.lastUse = ++useClock_;
    return it->second.turned.get();
}

// Records the turn and says whether it was asked for before, so a turn is worth keeping from its
// second request on. The 65th different turn marks the picture at this size as turning freely; its
// set stays at 65 as that mark, and the answer is false until ReleaseUnusedSince clears the
// counts.
bool TextureCache::WorthKeepingTurned(const TurnKey& key) {
    auto& seen = turns_[{key.path, key.part, key.w, key.h}];
    if (seen.size() > kMaxWobbleTurns) return false;  // turns freely: no longer counted
    const bool again = !seen.emplace(key.steps, key.phaseX, key.phaseY, key.flips).second;
    if (seen.size() <= kMaxWobbleTurns) return again;
    // It has just shown itself turning freely: the turns kept so far will not come back.
    const ScaledKey first{key.path, key.part, key.w, key.h, 2, std::numeric_limits<int>::min(), 0, 0, 0};
    for (auto it = scaled_.lower_bound(first); it != scaled_.end() && std::get<0>(it->first) == key.path &&
                                               std::get<1>(it->first) == key.part && std::get<2>(it->first) == key.w &&
                                               std::get<3>(it->first) == key.h && std::get<4>(it->first) == 2;) {
        Drop(it->second);
        it = scaled_.erase(it);
    }
    return false;
}

// Takes over the box and frees it once the bands are copied out. Room is made before the copy is
// stored, so trimming cannot pick the new copy itself.
const TextureCache::TurnedCopy* TextureCache::KeepTurned(const TurnKey& key, SDL_Surface* box) {
    if (!box) return nullptr;
    std::shared_ptr<const TurnedCopy> bands = Bands(box);
    SDL_FreeSurface(box);
    TrimScaled(bands->Bytes());
    Texture size;
    size.w = bands->w;
    size.h = bands->h;
    return Keep(KeyOf(key), size, nullptr, std::move(bands)).turned.get();
}

// Drops sizes left behind by a scaling tween: copies of the same picture, part and kind that were
// made for a size not seen before and were not drawn in this frame or the last. With frame_ at 10,
// one last drawn in frame 9 stays and one from frame 8 goes.
void TextureCache::Supersede(const ScaledKey& key) {
    const std::string& path = std::get<0>(key);
    const Part& part = std::get<1>(key);
    const int kind = std::get<4>(key);
    // Callers refuse sizes of 0 or less, so a key with width and height 0 sorts before the real
    // ones and the walk covers the whole group.
    for (auto it = scaled_.lower_bound({path, part, 0, 0, 0, 0, 0, 0, 0});
         it != scaled_.end() && std::get<0>(it->first) == path && std::get<1>(it->first) == part;) {
        ScaledCopy& c = it->second;
        if (std::get<4>(it->first) != kind || !c.oneOff || c.lastFrame + 1 >= frame_) {
            ++it;
            continue;
        }
        Drop(c);
        it = scaled_.erase(it);
    }
}

// Asking also records the size, so call it once per copy made. A size made a second time is no
// longer a one-off: Supersede spares it, and it leaves by age or budget instead.
bool TextureCache::SeenBefore(const ScaledKey& key) {
    auto& seen = sizes_[{std::get<0>(key), std::get<1>(key), std::get<4>(key)}];
    return !seen.emplace(std::get<2>(key), std::get<3>(key)).second;
}

void TextureCache::TrimScaled(std::size_t incoming) {
    // Stops when nothing is left, so a copy larger than the whole budget is still accepted, alone.
    // The search for the oldest walks the whole map for each removal.
    while (!scaled_.empty() && scaledBytes_ + incoming > kScaledBudget) {
        auto oldest = scaled_.begin();
        for (auto it = scaled_.begin(); it != scaled_.end(); ++it)
            if (it->second.lastUse < oldest->second.lastUse) oldest = it;
        Drop(oldest->second);
        scaled_.erase(oldest);
    }
}

void TextureCache::DropText(TextCopy& copy) {
    // Worked out again from the size, so it must match what Text and TextPixels added: one share
    // for the texture and an equal one for the kept pixels.
    const std::size_t bytes = static_cast<std::size_t>(copy.texture.w) * copy.texture.h * 4 * (copy.pixels ? 2 : 1);
    textBytes_ -= std::min(textBytes_, bytes);
    if (copy.texture.texture) SDL_DestroyTexture(copy.texture.texture);
    if (copy.pixels) SDL_FreeSurface(copy.pixels);
    copy = {};
}

void TextureCache::TrimTexts(std::size_t incoming) {
    // The test is >= because a text is about to be added: after it there are at most kMaxTexts.
    while (!texts_.empty() && (textBytes_ + incoming > kTextBudget || texts_.size() >= kMaxTexts)) {
        auto oldest = texts_.begin();
        for (auto it = texts_.begin(); it != texts_.end(); ++it)
            if (it->second.lastUse < oldest->second.lastUse) oldest = it;
        DropText(oldest->second);
        texts_.erase(oldest);
    }
}

void TextureCache::AddStats(StatsLine& line) const {
    std::int64_t pictures = 0, pictureBytes = 0;
    for (auto& [_, p] : images_) {
        if (!p.pixels) continue;
        ++pictures;
        // The decoded pixels, and the texture made of them.
        pictureBytes += std::int64_t{p.pixels->w} * p.pixels->h * 4 * (p.texture.texture ? 2 : 1);
    }
    std::int64_t scaled = 0, scaledBytes = 0, turned = 0, turnedBytes = 0;
    for (auto& [key, c] : scaled_) {
        const auto bytes = static_cast<std::int64_t>(c.bytes);
        // Turned copies are reported apart; textures and premultiplied pixels at a drawn size
        // count together as scaled.
        if (std::get<4>(key) == 2) ++turned, turnedBytes += bytes;
        else ++scaled, scaledBytes += bytes;
    }
    line.Add("pictures", pictures);
    line.Add("picture_bytes", pictureBytes);
    line.Add("scaled", scaled);
    line.Add("scaled_bytes", scaledBytes);
    line.Add("turned", turned);
    line.Add("turned_bytes", turnedBytes);
    line.Add("texts", static_cast<std::int64_t>(texts_.size()));
    line.Add("text_bytes", static_cast<std::int64_t>(textBytes_));
    line.Add("fonts", raster_.OpenFonts());
    line.Add("font_sizes", raster_.OpenSizes());
    line.Add("font_bytes", static_cast<std::int64_t>(raster_.FontFileBytes()));
}

// Drops what was last used at or before mark, a value of useClock_. The white and disc textures
// stay. The counts start afresh, so a picture once found turning freely may have its turns kept
// again.
void TextureCache::ReleaseUnusedSince(std::uint64_t mark) {
    turns_.clear();
    laid_.clear();
    sizes_.clear();
    for (auto it = scaled_.begin(); it != scaled_.end();) {
        if (it->second.lastUse > mark) {
            ++it;
            continue;
        }
        Drop(it->second);
        it = scaled_.erase(it);
    }
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (it->second.lastUse > mark) {
            ++it;
            continue;
        }
        DropText(it->second);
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
#ifdef __GLIBC__
    // The scene before is gone with its objects, texts and small copies: give the whole free
    // pages they leave inside the heap back to the system (glibc keeps them resident otherwise).
    malloc_trim(0);
#endif
}

// Maps a text and its box to what is really drawn: the fitted lines, size, colour, weight and
// alignment. Boxes that lead to the same result share one entry in texts_. The reference ends when
// laid_ is cleared, which a later call with a new text may do.
const TextureCache::LaidKey& TextureCache::LaidOut(const DrawItem& item, int px, int boxW, int boxH) {
    const std::uint32_t rgb = Rgb(item.color);
    TextKey key{item.text, px, rgb, item.bold, boxW, boxH, static_cast<int>(item.align), item.wrap};
    auto it = laid_.find(key);
    if (it != laid_.end()) return it->second;
    if (laid_.size() >= kMaxLaidOut) laid_.clear();
    const TextLayout layout = raster_.Layout(item.text, px, item.bold, boxW, boxH, item.wrap);
    std::string lines;
    // The lines are joined with line breaks, which RenderLaid splits again.
    for (std::size_t i = 0; i < layout.lines.size(); ++i) lines += (i ? "\n" : "") + layout.lines[i];
    // No lines (no font): px 0, which renders nothing.
    const int laidPx = layout.lines.empty() ? 0 : layout.px;
    return laid_.emplace(std::move(key), LaidKey{lines, laidPx, rgb, item.bold, static_cast<int>(item.align)})
        .first->second;
}

// Rebuilds the layout from the key, so the text is not fitted a second time. The item must be the
// one the key was made from, as its colour, weight and alignment are used directly.
SDL_Surface* TextureCache::RenderLaid(const LaidKey& key, const DrawItem& item) {
    TextLayout layout;
    layout.px = std::get<1>(key);
    if (layout.px <= 0) return nullptr;
    const std::string& lines = std::get<0>(key);
    // Cuts at each line break: "a\nb" gives "a" and "b", and a text without one gives a single
    // line.
    for (std::size_t from = 0;;) {
        const std::size_t to = lines.find('\n', from);
        layout.lines.push_back(lines.substr(from, to == std::string::npos ? std::string::npos : to - from));
        if (to == std::string::npos) break;
        from = to + 1;
    }
    return raster_.Render(layout, item.color, item.bold, item.align);
}

const TextureCache::Texture* TextureCache::Text(const DrawItem& item, int boxW, int boxH) {
    // Rounded to whole pixels, so a size that drifts from 23.6 to 24.4 keeps one copy at 24; below
    // 0.5 nothing is drawn.
    const int px = static_cast<int>(std::lround(item.fontPx));
    if (item.text.empty() || px <= 0) return nullptr;
    const LaidKey& key = LaidOut(item, px, boxW, boxH);
    auto it = texts_.find(key);
    // A turned text will likely need its pixels too, so TextPixels makes both from one rendering.
    // Its own LaidOut call finds the same entry and clears nothing, so key stays valid. If it
    // yields nothing, the plain way below still runs.
    if (it == texts_.end() && item.quad.angle != 0 && TextPixels(item, boxW, boxH)) it = texts_.find(key);  // drawn turned
    if (it == texts_.end()) {
        TextCopy copy;
        copy.texture = Make(RenderLaid(key, item));
        const std::size_t bytes = static_cast<std::size_t>(copy.texture.w) * copy.texture.h * 4;
        TrimTexts(bytes);
        textBytes_ += bytes;
        // A text that could not be rendered is stored as well, with size 0 and no bytes, and is
        // not rendered again while it stays.
        it = texts_.emplace(key, copy).first;
    }
    it->second.lastUse = ++useClock_;
    return it->second.texture.texture ? &it->second.texture : nullptr;
}

const SDL_Surface* TextureCache::TextPixels(const DrawItem& item, int boxW, int boxH) {
    const int px = static_cast<int>(std::lround(item.fontPx));
    if (item.text.empty() || px <= 0) return nullptr;
    const LaidKey& key = LaidOut(item, px, boxW, boxH);
    auto it = texts_.find(key);
    if (it != texts_.end() && it->second.pixels) {
        it->second.lastUse = ++useClock_;
        return it->second.pixels;
    }
    // A new text is rendered once for both: the texture is made from the straight pixels, which
    // are then premultiplied and kept.
    SDL_Surface* s = RenderLaid(key, item);
    // Premultiply works on ARGB words, so another format has to be converted first.
    if (s && s->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(s);
        s = argb;
    }
    if (!s) return nullptr;
    if (it == texts_.end()) {
        TextCopy copy;
        copy.texture = Make(s, true);
        const std::size_t bytes = static_cast<std::size_t>(copy.texture.w) * copy.texture.h * 4;
        // Room is asked for two copies, but just the texture is counted here; the pixels are added
        // once they are kept.
        TrimTexts(2 * bytes);
        textBytes_ += bytes;
        it = texts_.emplace(key, copy).first;
    }
    TextCopy& copy = it->second;
    copy.lastUse = ++useClock_;
    // Pixels are kept only beside a texture of the same size, because DropText derives the bytes
    // of both from the texture.
    if (!copy.texture.texture || s->w != copy.texture.w || s->h != copy.texture.h) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    // This must come after Make: the texture uses ordinary blending and needs colours not yet
    // multiplied by opacity.
    Premultiply(s);
    copy.pixels = s;
    textBytes_ += static_cast<std::size_t>(s->w) * s->h * 4;
    return copy.pixels;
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
                    // Distances are taken from pixel centres. At distance 64, right on the edge, a
                    // is 0.5 and alpha 128; at 63.5 or less the pixel is full, at 64.5 or more
                    // clear.
                    const float a = std::clamp(r - d + 0.5f, 0.0f, 1.0f);  // one pixel of soft edge
                    // The colour stays white even where alpha is 0, so linear filtering does not
                    // pull dark fringes into the edge.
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
