/*
 * Stores a changed layout value and notifies the owner, if any.
 */
#include "platform/render/RectTransform.h"

#include "platform/core/GameObject.h"

namespace kg {

void RectTransform::Set(Vector2& field, Vector2 v) {
    field = v;
    if (Owner()) Owner()->NotifyTransformChanged();
}

}  // namespace kg
