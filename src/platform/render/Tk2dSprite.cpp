#include "platform/render/Tk2dSprite.h"

#include "platform/core/VisualChanges.h"

namespace kg {

void Tk2dSprite::SetSprite(const Sprite& s) {
    sprite = s;
    VisualChanges::Mark();
}

void Tk2dSprite::SetColor(const Color& c) {
    color = c;
    VisualChanges::Mark();
}

}  // namespace kg
