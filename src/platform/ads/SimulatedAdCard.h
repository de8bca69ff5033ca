#pragma once
#include <string>
#include <vector>

#include "platform/ads/AdOverlay.h"
#include "platform/render/RenderItem.h"

namespace kg {

class Engine;

// What the simulated ad networks show, as one render item over everything: banner strips and
// the full-screen card with its close button, which a ring that empties counts down to. It looks at the networks once a
// frame and asks for a redraw only when what they show changed (or while a card counts down).
class SimulatedAdCard : public RenderItemSource {
public:
    explicit SimulatedAdCard(Engine& engine);
    // How much of the close countdown's ring is left: 1 as the card opens, 0 once the close button is up.
    static float CloseRingLeft(const AdOnScreen& ad);
    RenderItem& Item() { return item_; }
    void RenderTick(double now) override;
    void FillRenderItem(RenderFill& fill) override;

private:
    Engine& engine_;
    RenderItem item_;
    std::vector<PixelRect> shownBanners_;
    bool shownFullScreen_ = false;
};

}  // namespace kg
