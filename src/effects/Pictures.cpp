/*
 * Reads and writes an object's picture through the renderer it carries: the reader asks the UI
 * image first, the writer fills both kinds, and an object with neither gives an empty Sprite and
 * ignores a write.
 */
#include "effects/Pictures.h"

#include "platform/core/GameObject.h"
#include "platform/render/Image.h"
#include "platform/render/SpriteRenderer.h"

namespace kg {

Sprite Pictures::Of(const GameObject& go) {
    if (auto image = go.GetComponent<Image>()) return image->GetSprite();
    if (auto sprite = go.GetComponent<SpriteRenderer>()) return sprite->GetSprite();
    return {};
}

void Pictures::Set(GameObject& go, const Sprite& picture) {
    if (auto image = go.GetComponent<Image>()) image->SetSprite(picture);
    if (auto sprite = go.GetComponent<SpriteRenderer>()) sprite->SetSprite(picture);
}

}  // namespace kg
