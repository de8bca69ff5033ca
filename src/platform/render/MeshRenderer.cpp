#include "platform/render/MeshRenderer.h"

#include "platform/core/VisualChanges.h"
#include "platform/render/Material.h"

namespace kg {

Material& MeshRenderer::sharedMaterial() {
    // Looked up again when the designer field names another material.
    if (!material_ || materialName_ != material) {
        material_ = Material::Shared(material);
        materialName_ = material;
    }
    return *material_;
}

void MeshRenderer::OnEnable() { VisualChanges::Mark(); }
void MeshRenderer::OnDisable() { VisualChanges::Mark(); }

}  // namespace kg
