#include "platform/render/Tk2dTextMesh.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/render/DrawContext.h"

namespace kg {
namespace {
// Wide enough that a text mesh never wraps.
constexpr float kUnwrappedTextWidth = 8192;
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

void Tk2dTextMesh::FillRenderItem(RenderFill& fill) {
    fill.sortingOrder = sortingOrder_;
    if (text_.empty() || color_.a <= 0) return;
    const DrawContext& ctx = fill.ctx;
    const Affine2D frame = DrawContext::PressedFrame(*Owner());
    const float scaleY = std::hypot(frame.c, frame.d);
    const float w = kUnwrappedTextWidth / std::max(ctx.pixelsPerUnit * std::max(scaleY, 1e-3f), 1e-3f);
    const float h = size_ * 1.3f;
    // The box starts, centres or ends at the object, as the alignment says.
    float x0 = -w / 2;
    DrawItem it;
    it.align = alignment_;
    if (alignment_ == TextAlign::Left) x0 = 0;
    else if (alignment_ == TextAlign::Right) x0 = -w;
    it.kind = DrawItem::Kind::Text;
    it.key = DrawContext::Key(*Owner(), 3);
    it.quad = ctx.Quad(frame, {x0, -h / 2}, {x0 + w, h / 2});
    it.text = text_;
    it.color = color_;
    it.fontPx = size_ * ctx.pixelsPerUnit * scaleY;
    fill.primitives.push_back(std::move(it));
}

}  // namespace kg
