/*
 * Ties a component's render item to its active life: added to the current engine's server on
 * enabling, unregistered on disabling or destruction, marked changed on moves.
 */
#include "platform/render/VisualComponent.h"

#include "platform/core/Engine.h"
#include "platform/render/RenderServer.h"

namespace kg {

void VisualComponent::OnEnable() {
    // The Registered test keeps a second enable from adding the item twice.
    if (!Engine::HasCurrent() || item_.Registered()) return;
    RenderServer::Of(Engine::Current()).Add(item_, Owner());
}

void VisualComponent::OnDisable() { item_.Unregister(); }

void VisualComponent::OnDestroy() { item_.Unregister(); }

void VisualComponent::OnTransformChanged(bool hierarchy) {
    if (hierarchy) item_.MarkOrderChanged();
    else item_.MarkDirty();
}

}  // namespace kg
