#pragma once
#include "platform/render/DrawContext.h"

namespace kg {

// Draws what lies above the game: the simulated networks' banners and full-screen ad cards
// (clearly marked "Ad"), and the toast line.
class OverlayDrawing {
public:
    static void Add(const DrawContext& ctx, DrawList& out, bool& animating);
};

}  // namespace kg
