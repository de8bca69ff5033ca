/*
 * Passes an item's changes on to the server it is registered with, doing nothing while there is
 * none, and tests whether a world point falls in a tap rectangle.
 */
#include "platform/render/RenderItem.h"

#include <algorithm>
#include <cmath>

#include "platform/render/RenderServer.h"

namespace kg {

RenderItem::~RenderItem() { Unregister(); }

void RenderItem::MarkDirty() {
    if (server_) server_->OnItemDirty(*this);
}

void RenderItem::MarkOrderChanged() {
    orderChanged_ = true;
    MarkDirty();
}

void RenderItem::SetLayer(RenderLayer layer) {
    if (layer == layer_) return;
    layer_ = layer;
    MarkOrderChanged();
}

void RenderItem::Unregister() {
    if (server_) server_->Remove(*this);
}

bool TapArea::Contains(Vector2 p, float minExtent) const {
    const Vector2 local = toWorld.Inverse().Apply(p);
    // The finger minimum is in world units; measure the rectangle's world size along its axes.
    const float sx = std::hypot(toWorld.a, toWorld.b), sy = std::hypot(toWorld.c, toWorld.d);
    // A frame with almost no scale would blow up the divisions below, so it takes no taps.
    if (sx < 1e-6f || sy < 1e-6f) return false;
    const float cx = (rectMin.x + rectMax.x) / 2, cy = (rectMin.y + rectMax.y) / 2;
    // Dividing by the scale brings the minimum into local units: with minExtent 1 and sx 2, the
    // half width is at least 0.25.
    const float hx = std::max(std::fabs(rectMax.x - rectMin.x) / 2, minExtent / 2 / sx);
    const float hy = std::max(std::fabs(rectMax.y - rectMin.y) / 2, minExtent / 2 / sy);
    return std::fabs(local.x - cx) <= hx && std::fabs(local.y - cy) <= hy;
}

}  // namespace kg
