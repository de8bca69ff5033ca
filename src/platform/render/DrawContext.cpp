/*
 * Maps world space onto the output and builds the quads and keys that draw items carry. For fixes
 * the view and camera mapping once; Quad then joins that mapping with an object's frame and splits
 * the result into centre, size, mirror and angle. Frames come from ObjectFrame or PressedFrame.
 */
#include "platform/render/DrawContext.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Tk2dButton.h"

namespace kg {

DrawContext DrawContext::For(const Engine& engine, const Camera& camera, const PixelRect& view) {
    DrawContext ctx;
    ctx.engine = &engine;
    ctx.view = view;
    ctx.assetRoot = engine.ContentRoot() / "assets";
    const Vector3 c = camera.Center();
    const Vector2 half = camera.HalfExtents();
    const float sx = half.x > 0 ? view.w / (2 * half.x) : 1;
    const float sy = half.y > 0 ? view.h / (2 * half.y) : 1;
    ctx.pixelsPerUnit = sy;
    // Puts the camera's top left corner at the view's corner, with y turned over. With a view 720
    // high and a half height of 5, sy is 72 and the world's upper edge lands on view.y.
    ctx.worldToOutput = {sx, 0, 0, -sy, view.x - (c.x - half.x) * sx, view.y + (c.y + half.y) * sy};
    return ctx;
}

DrawQuad DrawContext::Quad(const Affine2D& toWorld, Vector2 rectMin, Vector2 rectMax) const {
    const Affine2D m = worldToOutput * toWorld;
    const Vector2 centre = m.Apply({(rectMin.x + rectMax.x) / 2, (rectMin.y + rectMax.y) / 2});
    const Vector2 ux = m.ApplyVector({1, 0}), uy = m.ApplyVector({0, 1});
    DrawQuad q;
    q.cx = centre.x;
    q.cy = centre.y;
    q.w = std::hypot(ux.x, ux.y) * std::fabs(rectMax.x - rectMin.x);
    q.h = std::hypot(uy.x, uy.y) * std::fabs(rectMax.y - rectMin.y);
    // The output turns y downwards, so an unmirrored frame has a negative determinant here.
    q.flipX = m.Determinant() > 0;
    // A mirrored frame has its x axis reversed; turning it back gives an unturned mirrored picture
    // angle 0 rather than 180.
    const Vector2 dir = q.flipX ? Vector2{-ux.x, -ux.y} : ux;
    q.angle = std::atan2(dir.y, dir.x) / kDeg2Rad;
    // Removes rounding noise, so upright quads have an angle of exactly 0.
    if (std::fabs(q.angle) < 1e-3f) q.angle = 0;
    return q;
}

Affine2D DrawContext::ObjectFrame(const GameObject& go) {
    const Transform& t = go.transform();
    const Vector3 p = t.Position(), s = t.LossyScale();
    // Applied from right to left: scale, then turn, then move, so the object scales and turns
    // about its own position.
    return Affine2D::Translate(p.x, p.y) * Affine2D::Rotate(t.EulerAngles().z) * Affine2D::Scale(s.x, s.y);
}

Affine2D DrawContext::PressedFrame(const GameObject& go) {
    constexpr float kPressedScale = 0.92f;
    Affine2D frame = ObjectFrame(go);
    for (auto& b : go.GetComponents<Tk2dButton>())
        if (b->IsPressed()) return frame * Affine2D::Scale(kPressedScale, kPressedScale);
    return frame;
}

DrawItem DrawContext::Picture(const GameObject& go, unsigned part, const std::string& image, const Affine2D& frame,
                              Vector2 size, Color color) const {
    DrawItem it;
    it.kind = DrawItem::Kind::Image;
    it.key = Key(go, part);
    it.image = image;
    it.color = color;
    it.quad = Quad(frame, {-size.x / 2, -size.y / 2}, {size.x / 2, size.y / 2});
    return it;
}

// The low 12 bits hold the part, so parts must stay below 4096 to remain distinct. Object 3, part
// 2 gives 12290.
std::uint64_t DrawContext::Key(const GameObject& go, unsigned part) { return (go.InstanceId() << 12) | (part & 0xFFF); }

}  // namespace kg
