#pragma once
#include "platform/core/Component.h"
#include "platform/render/RenderItem.h"

namespace kg {

// Base of every component that shows something. It owns one render item, registered with the
// engine's render server while the component is enabled on an active object and removed when
// it is disabled or destroyed. A subclass fills the item (FillRenderItem) and calls MarkDirty
// from every setter that changes what it shows; moves of its object or of an ancestor mark
// the item dirty by themselves.
class VisualComponent : public Component, public RenderItemSource {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTransformChanged(bool hierarchy) override;

    RenderItem& Item() { return item_; }
    const RenderItem& Item() const { return item_; }

protected:
    // `rank` orders the items of one object that share layer and sorting order.
    explicit VisualComponent(RenderLayer layer, int rank = 0) : item_(*this, layer, nullptr, rank) {}
    void MarkDirty() { item_.MarkDirty(); }

private:
    RenderItem item_;
};

}  // namespace kg
