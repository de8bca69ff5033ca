#pragma once
#include "platform/render/DrawContext.h"

namespace kg {

// Draws the canvas above the world: UI images (tinted, filled, nine-sliced, aspect-kept) and
// texts, in hierarchy order, with the opening and closing of animated panels.
class CanvasDrawing {
public:
    static void Add(const DrawContext& ctx, const Camera& camera, DrawList& out, bool& animating);
};

}  // namespace kg
