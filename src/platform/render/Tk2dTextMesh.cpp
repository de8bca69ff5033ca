#include "platform/render/Tk2dTextMesh.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/render/DrawContext.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Tk2dSprite.h"

namespace kg {
namespace {
// No box: wide enough that a text is never fitted.
constexpr float kUnboundedWidth = 8192;
// How far a text keeps from the edges of the picture it sits on, and of the game view, as a
// share of their width (height) on each side.
constexpr float kPictureMargin = 0.15f;
constexpr float kViewMargin = 0.02f;
// One line's box height, in letter heights.
constexpr float kLineBox = 1.3f;

struct Span {
    float x0, y0, x1, y1;
    bool Holds(Vector2 p) const { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
    float Area() const { return (x1 - x0) * (y1 - y0); }
};

Span Inset(const PixelRect& r, float share) {
    return {r.x + r.w * share, r.y + r.h * share, r.x + r.w * (1 - share), r.y + r.h * (1 - share)};
}

// The output rectangles of the pictures an object shows.
void PicturesOf(const GameObject& go, const DrawContext& ctx, std::vector<PixelRect>& out) {
    if (!go.activeInHierarchy()) return;
    auto add = [&](Vector2 size) {
        out.push_back(ctx.Quad(DrawContext::ObjectFrame(go), {-size.x / 2, -size.y / 2}, {size.x / 2, size.y / 2}).Bounds());
    };
    for (auto& s : go.GetComponents<SpriteRenderer>())
        if (s->enabled() && s->GetSprite()) add(s->GetSize());
    for (auto& s : go.GetComponents<Tk2dSprite>())
        if (s->enabled())
            if (auto size = s->WorldSize()) add(*size);
}

// The box a text mesh fits its letters to, in output pixels: the smallest picture it sits on
// (one on its own object, its parent's, or a sibling's, holding its anchor), less a margin;
// else the game view less a small margin, one line high.
Span BoxAround(const GameObject& go, Vector2 anchor, float lineBox, const DrawContext& ctx) {
    std::vector<PixelRect> pictures;
    PicturesOf(go, ctx, pictures);
    if (GameObject* parent = go.Parent()) {
        PicturesOf(*parent, ctx, pictures);
        for (auto& sibling : parent->Children())
            if (sibling.get() != &go) PicturesOf(*sibling, ctx, pictures);
    }
    std::optional<Span> best;
    for (const PixelRect& r : pictures) {
        const Span inner = Inset(r, kPictureMargin);
        if (inner.Holds(anchor) && (!best || inner.Area() < best->Area())) best = inner;
    }
    if (best) return *best;
    const Span view = Inset(ctx.view, 0);
    const float margin = ctx.view.w * kViewMargin;
    return {view.x0 + margin, anchor.y - lineBox / 2, view.x1 - margin, anchor.y + lineBox / 2};
}
}  // namespace

void Tk2dTextMesh::SetText(const std::string& t) {
    text_ = t;
    MarkDirty();
}

void Tk2dTextMesh::SetColor(const Color& c) {
    color_ = c;
    MarkDirty();
}

void Tk2dTextMesh::SetSize(float size) {
    size_ = size;
    MarkDirty();
}

void Tk2dTextMesh::SetAlignment(TextAlign alignment) {
    alignment_ = alignment;
    MarkDirty();
}

void Tk2dTextMesh::SetSortingOrder(int order) {
    sortingOrder_ = order;
    MarkDirty();
}

void Tk2dTextMesh::Commit() { MarkDirty(); }

// Frame units of the box: it starts, centres or ends at the object, as the alignment says, and
// reaches as far as the picture under it (or the view) lets it on that side.
std::pair<Vector2, Vector2> Tk2dTextMesh::BoxInFrame(const DrawContext& ctx, const Affine2D& frame) const {
    const Affine2D toOutput = ctx.worldToOutput * frame;
    const Vector2 ux = toOutput.ApplyVector({1, 0}), uy = toOutput.ApplyVector({0, 1});
    const float perX = std::max(std::hypot(ux.x, ux.y), 1e-6f), perY = std::max(std::hypot(uy.x, uy.y), 1e-6f);
    const float lineBox = size_ * kLineBox * perY;
    const Vector2 anchor = toOutput.Apply({0, 0});
    const Span box = BoxAround(*Owner(), anchor, lineBox, ctx);
    const float left = anchor.x - box.x0, right = box.x1 - anchor.x;
    float w = alignment_ == TextAlign::Left ? right : alignment_ == TextAlign::Right ? left : 2 * std::min(left, right);
    if (w < 1) w = kUnboundedWidth;  // its anchor is off the picture and the view: nothing to fit to
    const float h = std::max(2 * std::min(anchor.y - box.y0, box.y1 - anchor.y), lineBox);
    const float x0 = alignment_ == TextAlign::Left ? 0 : alignment_ == TextAlign::Right ? -w : -w / 2;
    return {{x0 / perX, -h / 2 / perY}, {(x0 + w) / perX, h / 2 / perY}};
}

void Tk2dTextMesh::FillRenderItem(RenderFill& fill) {
    fill.sortingOrder = sortingOrder_;
    if (text_.empty() || color_.a <= 0) return;
    const DrawContext& ctx = fill.ctx;
    const Affine2D frame = DrawContext::PressedFrame(*Owner());
    const float scaleY = std::hypot(frame.c, frame.d);
    const auto [boxMin, boxMax] = BoxInFrame(ctx, frame);
    DrawItem it;
    it.align = alignment_;
    it.wrap = false;  // a title keeps its one line while shrinking a little does
    it.kind = DrawItem::Kind::Text;
    it.key = DrawContext::Key(*Owner(), 3);
    it.quad = ctx.Quad(frame, boxMin, boxMax);
    it.text = text_;
    it.color = color_;
    it.fontPx = size_ * ctx.pixelsPerUnit * scaleY;
    fill.primitives.push_back(std::move(it));
}

}  // namespace kg
