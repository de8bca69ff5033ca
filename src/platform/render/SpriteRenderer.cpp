#include "platform/render/SpriteRenderer.h"

#include "platform/core/VisualChanges.h"

namespace kg {

void SpriteRenderer::SetSprite(const Sprite& s) {
    sprite = s;
    VisualChanges::Mark();
}

void SpriteRenderer::SetColor(const Color& c) {
    color = c;
    VisualChanges::Mark();
}

void SpriteRenderer::SetSortingOrder(int order) {
    sortingOrder = order;
    VisualChanges::Mark();
}

void SpriteRenderer::SetFlipX(bool on) {
    flipX = on;
    VisualChanges::Mark();
}

// Showing or hiding the picture is a visible change.
void SpriteRenderer::OnEnable() { VisualChanges::Mark(); }
void SpriteRenderer::OnDisable() { VisualChanges::Mark(); }

}  // namespace kg
