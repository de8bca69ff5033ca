#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Stats.h"
#include "platform/render/DrawList.h"

namespace kg {

// Where draw lists end up: a window, an image in memory, or nowhere (tests).
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    // Output size in pixels.
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // Follows a new output size (a resized window); the next draw must be complete.
    virtual void Resize(int width, int height) = 0;
    // Draws the list over a cleared output; with `clip`, only that area is redrawn and the rest
    // keeps the previous frame.
    virtual void Draw(const DrawList& list, const PixelRect* clip) = 0;
    // Draws the list over what `clip` shows now, clipped to it, with no clear first: the area
    // was just filled with pixels kept from an earlier draw (see CopyPixels).
    virtual void DrawOver(const DrawList& list, const PixelRect& clip) { Draw(list, &clip); }
    // Copies the pixels of `area` (whole pixels inside the output) between the output and
    // `buffer`, an image of the output's size and pixel format with `pitch` pixels a row: from
    // the output into the buffer when `fromOutput`, else back. False when the backend keeps no
    // pixels it can reach (nothing is copied then).
    virtual bool CopyPixels(const PixelRect& /*area*/, std::uint32_t* /*buffer*/, int /*pitch*/, bool /*fromOutput*/) {
        return false;
    }
    // Shows what was drawn (a window flips; an image has nothing to do).
    virtual void Present() = 0;
    // Shows only these areas of what was drawn (whole pixels inside the output); backends that
    // cannot show a part show everything.
    virtual void PresentAreas(const std::vector<PixelRect>& /*areas*/) { Present(); }
    // Saves the last drawn frame as PNG; false with a reason in `error`.
    virtual bool SavePng(const std::filesystem::path& path, std::string& error) = 0;
    // Lets go of the pictures the last complete draw did not use (a scene went away).
    virtual void ReleaseUnused() {}
    // Whether two items give the same pixels (the same picture on the same whole pixels, say,
    // however their fractions differ): a change between them needs no redraw.
    virtual bool DrawsAlike(const DrawItem& a, const DrawItem& b) { return a == b; }
    // Where a turned text's pixels lie, as a turned rectangle (its letters' box turned with
    // it); false when the backend knows only its bounds.
    virtual bool TurnedTextOutline(const DrawItem& /*item*/, DrawQuad& /*outline*/) { return false; }
    // Where a turned picture's pixels that show lie, as a turned rectangle within its quad (with
    // room for what scaling smears past them); false when the backend knows only its quad.
    virtual bool TurnedInk(const DrawItem& /*item*/, DrawQuad& /*ink*/) { return false; }
    // Where two differing items give the same pixels all the same (whole pixels; a flat plate
    // that slid along itself shows the same colour in its middle), added to `same`: that part
    // need not be redrawn. False when the backend knows of no such part.
    virtual bool SameIn(const DrawItem& /*a*/, const DrawItem& /*b*/, std::vector<PixelRect>& /*same*/) { return false; }
    // The whole pixels an item paints fully opaque, so that nothing under it shows there; false
    // when the backend knows of none.
    virtual bool Solid(const DrawItem& /*item*/, PixelRect& /*box*/) { return false; }
    // The area an item covers when drawn (texts may reach past their box).
    virtual PixelRect Bounds(const DrawItem& item) { return item.quad.Bounds(); }
    // What it holds (pictures, scaled and turned copies, texts, fonts), for a stats line.
    virtual void AddStats(StatsLine& /*line*/) const {}
};

}  // namespace kg
