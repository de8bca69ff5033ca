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

void TrailRenderer::FillRenderItem(RenderFill& fill) {
    fill.sortingOrder = 0;
    if (points_.size() < 2 || time_ <= 0) return;
    fill.animating = true;
    if (sprite_) FillStrip(fill);
    else FillBands(fill);
}

// One band per step between the recorded points, narrowing and fading to the tail.
void TrailRenderer::FillBands(RenderFill& fill) {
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

std::vector<TrailRenderer::LinePoint> TrailRenderer::CentreLine(int perStep) const {
    std::vector<LinePoint> line;
    if (points_.empty() || time_ <= 0) return line;
    const double now = points_.back().time;
    auto ageOf = [&](double t) { return static_cast<float>(std::clamp((now - t) / time_, 0.0, 1.0)); };
    const size_t n = points_.size();
    auto at = [&](long i) { return points_[static_cast<size_t>(std::clamp<long>(i, 0, static_cast<long>(n) - 1))]; };
    perStep = std::max(1, perStep);
    for (size_t i = 0; i + 1 < n; ++i) {
        const Point p0 = at(static_cast<long>(i) - 1), p1 = at(static_cast<long>(i)), p2 = at(static_cast<long>(i) + 1),
                    p3 = at(static_cast<long>(i) + 2);
        for (int k = 0; k < perStep; ++k) {
            const float t = static_cast<float>(k) / perStep, t2 = t * t, t3 = t2 * t;
            const Vector2 pos = (p1.position * 2 + (p2.position - p0.position) * t +
                                 (p0.position * 2 - p1.position * 5 + p2.position * 4 - p3.position) * t2 +
                                 (p1.position * 3 - p0.position - p2.position * 3 + p3.position) * t3) *
                                0.5f;
            line.push_back({pos, Lerp(ageOf(p1.time), ageOf(p2.time), t)});
        }
    }
    line.push_back({points_.back().position, 0});
    return line;
}

// One strip through the curved centre line: two triangles a piece, as wide as the point's age
// gives, fading to the tail; the profile picture makes its sides soft.
void TrailRenderer::FillStrip(RenderFill& fill) {
    const std::vector<LinePoint> line = CentreLine(4);
    if (line.size() < 2) return;
    const GameObject& go = *Owner();
    const Affine2D& toOutput = fill.ctx.worldToOutput;
    // Each point's two sides, across the line (the mean of the steps either side of it).
    std::vector<Vector2> left(line.size()), right(line.size());
    for (size_t i = 0; i < line.size(); ++i) {
        const Vector2 before = line[i > 0 ? i - 1 : i].position, after = line[i + 1 < line.size() ? i + 1 : i].position;
        Vector2 d = after - before;
        const float len = d.Length();
        d = len > 1e-6f ? d * (1 / len) : Vector2{1, 0};
        const Vector2 across{-d.y, d.x};
        const float half = std::max(0.0f, Lerp(startWidth_, endWidth_, line[i].age)) / 2;
        left[i] = toOutput.Apply(line[i].position + across * half);
        right[i] = toOutput.Apply(line[i].position - across * half);
    }
    auto triangle = [&](unsigned part, const std::array<Vector2, 3>& corners, const std::array<Vector2, 3>& uvs, float age) {
        DrawItem it;
        it.kind = DrawItem::Kind::Triangle;
        it.key = DrawContext::Key(go, 0x200 + part);
        it.image = sprite_.path;
        it.color = color_;
        it.color.a *= 1 - age;
        it.corners = corners;
        it.uvs = uvs;
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        for (const Vector2& c : corners) {
            x0 = std::min(x0, c.x), y0 = std::min(y0, c.y), x1 = std::max(x1, c.x), y1 = std::max(y1, c.y);
        }
        it.quad = {(x0 + x1) / 2, (y0 + y1) / 2, x1 - x0, y1 - y0};
        fill.primitives.push_back(std::move(it));
    };
    // A round head: a fan of the profile from the head's centre (its middle) out to its rim.
    const Vector2 head = line.back().position;
    const Vector2 heading = head - line[line.size() - 2].position;
    const float headLen = heading.Length();
    const float half = std::max(0.0f, startWidth_) / 2;
    if (headLen > 1e-6f && half > 0) {
        const Vector2 d = heading * (1 / headLen), across{-d.y, d.x};
        constexpr int kFan = 8;
        const Vector2 centre = toOutput.Apply(head);
        // A little past each side, under the strip's end: no seam where the two meet.
        constexpr float kOverlap = 0.2f;
        auto rimAt = [&](float a) { return toOutput.Apply(head + (d * std::cos(a) + across * std::sin(a)) * half); };
        Vector2 last = rimAt(kPi / 2 + kOverlap);
        for (int k = 1; k <= kFan; ++k) {
            // From the left side round the front to the right.
            const float a = kPi / 2 + kOverlap - (kPi + 2 * kOverlap) * k / kFan;
            const Vector2 rim = rimAt(a);
            triangle(static_cast<unsigned>(k), {centre, last, rim}, {{{0.5f, 0.5f}, {0.5f, 0}, {0.5f, 0}}}, 0);
            last = rim;
        }
    }
    for (size_t i = 1; i < line.size(); ++i) {
        const float age = (line[i - 1].age + line[i].age) / 2;
        if (age >= 1) continue;
        const float u0 = 0.25f, u1 = 0.75f;  // along the stroke the profile is the same everywhere
        triangle(static_cast<unsigned>(16 + 2 * i), {left[i - 1], right[i - 1], right[i]}, {{{u0, 0}, {u0, 1}, {u1, 1}}}, age);
        triangle(static_cast<unsigned>(17 + 2 * i), {left[i - 1], right[i], left[i]}, {{{u0, 0}, {u1, 1}, {u1, 0}}}, age);
    }
}

}  // namespace kg
