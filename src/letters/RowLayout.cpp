/*
 * Centres an object's children in a row whenever their number grows; after a removal only the
 * count is updated, so the rest keep their places.
 */
#include "letters/RowLayout.h"

#include "platform/core/GameObject.h"

namespace kg {

bool RowLayout::UpdateIsIdle() const { return Owner()->Children().size() == laidOut_; }

void RowLayout::Update() {
    const size_t n = Owner()->Children().size();
    if (n > laidOut_) LayOut();
    laidOut_ = n;
}

void RowLayout::LayOut() {
    const auto& children = Owner()->Children();
    // Three children at spacing 2 start at -2 and stand at -2, 0 and 2.
    const float first = -spacing * static_cast<float>(children.size() - 1) / 2;
    for (size_t i = 0; i < children.size(); ++i) {
        Vector3 p = children[i]->transform().LocalPosition();
        children[i]->transform().SetLocalPosition({first + spacing * static_cast<float>(i), 0, p.z});
    }
    laidOut_ = children.size();
}

}  // namespace kg
