#pragma once
#include <memory>
#include <string>

#include "platform/core/Assets.h"
#include "platform/core/Component.h"

namespace kg {

class Material;

// A textured quad in the world (a scrolling background, say) drawn with a shared material:
// renderers naming the same `material` share one Material object and its texture offsets.
class MeshRenderer : public Component {
public:
    std::string material = "Default";
    Sprite texture;  // the picture the material shows, repeated as its offset moves
    int sortingOrder = 0;

    // The shared material of this renderer.
    Material& sharedMaterial();
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Material> material_;
    std::string materialName_;
};

}  // namespace kg
