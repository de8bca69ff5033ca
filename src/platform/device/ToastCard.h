#pragma once
#include <string>

#include "platform/render/RenderItem.h"

namespace kg {

class Engine;

// The toast on screen as a render item over everything, fading in and out: a dark pill with the
// message near the bottom, or a card with the toast's picture big beside the message. It redraws while
// a toast shows and once when it goes.
class ToastCard : public RenderItemSource {
public:
    ToastCard();
    RenderItem& Item() { return item_; }
    void RenderTick(double now) override;
    void FillRenderItem(RenderFill& fill) override;

private:
    RenderItem item_;
    bool showing_ = false;
    std::string shownText_;
    double shownAt_ = -1;
};

}  // namespace kg
