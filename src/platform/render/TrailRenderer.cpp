#include "platform/render/TrailRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/render/DrawContext.h"

namespace kg {

TrailRenderer::TrailRenderer() : VisualComponent(RenderLayer::World, 3) { Item().SetTicks(true); }

void TrailRenderer::SetStartWidth(float w) {
    startWidth_ = w;
    MarkDirty();
}

void TrailRenderer::SetEndWidth(float w) {
    endWidth_ = w;
    MarkDirty();
}

void TrailRenderer::SetTime(float seconds) {
    time_ = seconds;
    MarkDirty();
}

void TrailRenderer::SetColor(const Color& c) {
    color_ = c;
    MarkDirty();
}

// A trail switched off forgets where it has been.
void TrailRenderer::OnDisable() {
    points_.clear();
    VisualComponent::OnDisable();
}

void TrailRenderer::RenderTick(double now) {
    const Vector3 p = transform().Position();
    const Vector2 here{p.x, p.y};
    if (points_.empty() || (points_.back().position - here).Length() > 1e-4f) points_.push_back({here, now});
    else points_.back().time = now;  // standing still: the head stays fresh
    while (points_.size() > 1 && now - points_.front().time > time_) points_.pop_front();
    // While points remain behind the head, the trail fades and shortens by itself.
    if (points_.size() > 1) MarkDirty();
}

// One band per step between the recorded points, narrowing and fading to the tail.
void TrailRenderer::FillRenderItem(RenderFill& fill) {
    fill.sortingOrder = 0;
    if (points_.size() < 2 || time_ <= 0) return;
    fill.animating = true;
    const double now = points_.back().time;
    const GameObject& go = *Owner();
    for (size_t i = 1; i < points_.size(); ++i) {
        const Vector2 a = points_[i - 1].position, b = points_[i].position;
        const Vector2 d = b - a;
        const float len = d.Length();
        if (len < 1e-5f) continue;
        const float age = static_cast<float>(std::clamp((now - points_[i].time) / time_, 0.0, 1.0));
        const float width = Lerp(startWidth_, endWidth_, age);
        if (width <= 0) continue;
        const Affine2D frame = Affine2D::Translate((a.x + b.x) / 2, (a.y + b.y) / 2) *
                               Affine2D::Rotate(std::atan2(d.y, d.x) / kDeg2Rad);
        DrawItem it;
        it.kind = DrawItem::Kind::Rect;
        it.key = DrawContext::Key(go, 0x200 + static_cast<unsigned>(i));
        it.color = color_;
        it.color.a *= 1 - age;
        // A little overlap hides the seams between bands.
        it.quad = fill.ctx.Quad(frame, {-len / 2 - width * 0.1f, -width / 2}, {len / 2 + width * 0.1f, width / 2});
        fill.primitives.push_back(std::move(it));
    }
}

}  // namespace kg
