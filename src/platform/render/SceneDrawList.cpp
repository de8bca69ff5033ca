/*
 * Builds one frame's draw list from the engine state and the trails. One draw context, made from
 * the main camera and the current view, serves every layer, and each layer appends to the same
 * list, so the order of the calls is the order of painting. The layers also share the animating
 * flag.
 */
#include "platform/render/SceneDrawList.h"

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/CanvasDrawing.h"
#include "platform/render/DrawContext.h"
#include "platform/render/OverlayDrawing.h"
#include "platform/render/Viewport.h"
#include "platform/render/WorldDrawing.h"

namespace kg {
namespace {

// Black bars over the output outside the game view, so that world pictures wider than the view
// (a landscape background in a portrait scene) do not show beside it.
void AddLetterbox(const PixelRect& view, DrawList& list) {
    const Viewport& output = Viewport::Current();
    const float w = static_cast<float>(output.OutputWidth()), h = static_cast<float>(output.OutputHeight());
    // Left, right, top, bottom. With an output of 1000x500 and a view 500 wide at x 250, the side
    // bars are 250 wide and the other two have no height.
    const PixelRect bars[] = {{0, 0, view.x, h}, {view.x + view.w, 0, w - view.x - view.w, h},
                              {0, 0, w, view.y}, {0, view.y + view.h, w, h - view.y - view.h}};
    std::uint64_t key = 2;
    for (const PixelRect& r : bars) {
        // Counted before the skip, so each bar keeps its own key (3 to 6) whichever others are
        // drawn.
        ++key;
        // Also drops negative sizes, which arise when the view reaches past the output.
        if (r.w < 0.5f || r.h < 0.5f) continue;
        DrawItem bar;
        bar.kind = DrawItem::Kind::Rect;
        bar.key = key;
        bar.color = {0, 0, 0, 1};
        // A quad is placed by its centre, not its corner.
        bar.quad = {r.x + r.w / 2, r.y + r.h / 2, r.w, r.h};
        list.push_back(bar);
    }
}

}  // namespace

SceneFrame SceneDrawList::Build(const Engine& engine, const TrailHistory& trails) {
    SceneFrame frame;
    const Camera& camera = *Camera::main();
    const DrawContext ctx = DrawContext::For(engine, camera, Viewport::Current().View());
    DrawItem background;
    background.kind = DrawItem::Kind::Rect;
    background.key = 1;
    background.color = camera.backgroundColor;
    // Opaque whatever alpha the camera's colour carries.
    background.color.a = 1;
    background.quad = {ctx.view.x + ctx.view.w / 2, ctx.view.y + ctx.view.h / 2, ctx.view.w, ctx.view.h};
    frame.list.push_back(background);
    WorldDrawing::Add(ctx, trails, frame.list, frame.animating);
    CanvasDrawing::Add(ctx, camera, frame.list, frame.animating);
    // After the world and canvas to hide their overhang, before the overlay so that it stays on
    // top of the bars.
    AddLetterbox(ctx.view, frame.list);
    OverlayDrawing::Add(ctx, frame.list, frame.animating);
    if (trails.Fading()) frame.animating = true;
    return frame;
}

}  // namespace kg
