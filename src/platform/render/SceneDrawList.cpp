#include "platform/render/SceneDrawList.h"

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/CanvasDrawing.h"
#include "platform/render/DrawContext.h"
#include "platform/render/OverlayDrawing.h"
#include "platform/render/Viewport.h"
#include "platform/render/WorldDrawing.h"

namespace kg {

SceneFrame SceneDrawList::Build(const Engine& engine, const TrailHistory& trails) {
    SceneFrame frame;
    const Camera& camera = *Camera::main();
    const DrawContext ctx = DrawContext::For(engine, camera, Viewport::Current().View());
    DrawItem background;
    background.kind = DrawItem::Kind::Rect;
    background.key = 1;
    background.color = camera.backgroundColor;
    background.color.a = 1;
    background.quad = {ctx.view.x + ctx.view.w / 2, ctx.view.y + ctx.view.h / 2, ctx.view.w, ctx.view.h};
    frame.list.push_back(background);
    WorldDrawing::Add(ctx, trails, frame.list, frame.animating);
    CanvasDrawing::Add(ctx, camera, frame.list, frame.animating);
    OverlayDrawing::Add(ctx, frame.list, frame.animating);
    if (trails.Fading()) frame.animating = true;
    return frame;
}

}  // namespace kg
