/*
 * Turns a canvas text into one draw item, combining its own style with the place, scale and alpha
 * that UiLayout works out for its object.
 */
#include "platform/render/Text.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawContext.h"
#include "platform/render/UiLayout.h"

namespace kg {
namespace {
constexpr float kInvisible = 0.002f;
}  // namespace

void Text::SetText(const std::string& t) {
    text_ = t;
    MarkDirty();
}

void Text::SetFontSize(float size) {
    fontSize_ = size;
    MarkDirty();
}

void Text::SetColor(const Color& c) {
    color_ = c;
    MarkDirty();
}

void Text::SetAlignment(TextAlign alignment) {
    alignment_ = alignment;
    MarkDirty();
}

void Text::SetBold(bool on) {
    bold_ = on;
    MarkDirty();
}

void Text::FillRenderItem(RenderFill& fill) {
    if (text_.empty()) return;
    const DrawContext& ctx = fill.ctx;
    const UiElement e = UiLayout::ElementOf(*Owner(), *Camera::main());
    // Reported before the visibility check, so a text at zero alpha can still count as animating.
    fill.animating = e.animating;
    if (e.alpha <= kInvisible) return;
    DrawItem it;
    it.kind = DrawItem::Kind::Text;
    it.key = DrawContext::Key(*Owner(), 2);
    it.quad = ctx.Quad(e.toWorld, e.rectMin, e.rectMax);
    it.text = text_;
    it.color = color_;
    it.color.a *= e.alpha;
    // The length of (c, d) does not change with rotation. With c = 0 and d = 2 the scale is 2, so
    // size 0.5 at 100 pixels per unit gives 100 pixels.
    const float scaleY = std::hypot(e.toWorld.c, e.toWorld.d);
    it.fontPx = fontSize_ * ctx.pixelsPerUnit * scaleY;
    it.bold = bold_;
    it.align = alignment_;
    fill.primitives.push_back(std::move(it));
}

}  // namespace kg
