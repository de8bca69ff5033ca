#include "platform/render/RenderItem.h"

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

}  // namespace kg
