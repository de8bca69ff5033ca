#pragma once
#include "platform/render/DrawContext.h"
#include "platform/render/TrailHistory.h"

namespace kg {

// Draws the world: sprites, toolkit sprites and text meshes, textured quads, particle bursts and
// trails, bottom to top by sorting order (then nearer z, then hierarchy order).
class WorldDrawing {
public:
    // Appends the world's items; `animating` turns true when something moves by itself.
    static void Add(const DrawContext& ctx, const TrailHistory& trails, DrawList& out, bool& animating);
};

}  // namespace kg
