#include "platform/render/MeshRenderer.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/render/DrawContext.h"
#include "platform/render/Material.h"

namespace kg {

MeshRenderer::~MeshRenderer() { Watch(false); }

Material& MeshRenderer::sharedMaterial() {
    // Looked up again when the designer field names another material.
    if (!shared_ || sharedName_ != material_) {
        const bool watching = watching_;
        Watch(false);
        shared_ = Material::Shared(material_);
        sharedName_ = material_;
        Watch(watching);
    }
    return *shared_;
}

// A new texture offset of the material moves this renderer's picture.
void MeshRenderer::Watch(bool on) {
    if (on == watching_) return;
    if (on) sharedMaterial().AddUser(Item());
    else if (shared_) shared_->RemoveUser(Item());
    watching_ = on;
}

void MeshRenderer::SetTexture(const Sprite& s) {
    texture_ = s;
    MarkDirty();
}

void MeshRenderer::SetSortingOrder(int order) {
    sortingOrder_ = order;
    MarkDirty();
}

void MeshRenderer::OnEnable() {
    VisualComponent::OnEnable();
    Watch(true);
}

void MeshRenderer::OnDisable() {
    Watch(false);
    VisualComponent::OnDisable();
}

// A repeating texture on a unit quad, shifted by the material's offset: up to four pieces.
void MeshRenderer::FillRenderItem(RenderFill& fill) {
    fill.sortingOrder = sortingOrder_;
    if (!texture_) return;
    const Vector2 off = sharedMaterial().GetTextureOffset("_MainTex");
    const float fx = off.x - std::floor(off.x), fy = off.y - std::floor(off.y);
    const Affine2D frame = DrawContext::ObjectFrame(*Owner());
    unsigned part = 4;
    // Piece columns: texture [fx, 1] fills the quad's left, [0, fx] its right (rows likewise, upwards).
    const float us[2][2] = {{fx, 1}, {0, fx}};
    const float vs[2][2] = {{fy, 1}, {0, fy}};
    float x = -0.5f;
    for (auto& u : us) {
        const float w = u[1] - u[0];
        float y = -0.5f;
        for (auto& v : vs) {
            const float h = v[1] - v[0];
            if (w > 1e-4f && h > 1e-4f) {
                DrawItem it;
                it.kind = DrawItem::Kind::Image;
                it.key = DrawContext::Key(*Owner(), part);
                it.image = texture_.path;
                it.quad = fill.ctx.Quad(frame, {x, y}, {x + w, y + h});
                // Texture v runs downwards in the picture, world y upwards.
                it.u0 = u[0];
                it.u1 = u[1];
                it.v0 = 1 - v[1];
                it.v1 = 1 - v[0];
                fill.primitives.push_back(std::move(it));
            }
            ++part;
            y += h;
        }
        x += w;
    }
}

}  // namespace kg
