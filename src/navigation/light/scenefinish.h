#pragma once
#include "platform/core/Component.h"

namespace kg {

// The lighter celebration: "next" bounces in and both sounds play, with no burst; its
// completion step nexteffect does nothing, so the arrow gets no looping movement.
class scenefinish : public Component {
public:
    void endscene();
    void nexteffect() {}
    void next() {}
};

}  // namespace kg
