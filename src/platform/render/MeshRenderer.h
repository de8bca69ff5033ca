#pragma once
#include <memory>
#include <string>

#include "platform/core/Assets.h"
#include "platform/render/VisualComponent.h"

namespace kg {

class Material;

// A textured quad in the world (a scrolling background, say) drawn with a shared material:
// renderers naming the same material share one Material object and its texture offsets.
class MeshRenderer : public VisualComponent {
public:
    MeshRenderer() : VisualComponent(RenderLayer::World, 2) {}
    ~MeshRenderer() override;

    // The shared material of this renderer.
    Material& sharedMaterial();
    const std::string& GetMaterialName() const { return material_; }
    // The picture the material shows, repeated as its offset moves.
    const Sprite& GetTexture() const { return texture_; }
    void SetTexture(const Sprite& s);
    int GetSortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);

    void OnEnable() override;
    void OnDisable() override;
    void FillRenderItem(RenderFill& fill) override;

private:
    friend void RegisterRenderModelTypes();
    void Watch(bool on);
    std::string material_ = "Default";
    Sprite texture_;
    int sortingOrder_ = 0;
    std::shared_ptr<Material> shared_;
    std::string sharedName_;
    bool watching_ = false;
};

}  // namespace kg
