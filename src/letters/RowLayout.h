#pragma once
#include "platform/core/Component.h"

namespace kg {

// Lines up its object's children in a row, `spacing` apart and centred on the object, whenever
// new children arrive (the letter pieces of a puzzle). Children that leave do not move the others,
// and a child being dragged is never pulled back.
class RowLayout : public Component {
public:
    float spacing = 3;

    void Update() override;

    // Idle while no child joined or left since the last layout.

    bool UpdateIsIdle() const override;
    void LayOut();

private:
    size_t laidOut_ = 0;
};

}  // namespace kg
