#include "platform/render/Material.h"

#include "platform/core/RunStatic.h"
#include "platform/core/VisualChanges.h"

namespace kg {
namespace {
std::map<std::string, std::shared_ptr<Material>>& Materials() {
    static RunStatic<std::map<std::string, std::shared_ptr<Material>>> all;
    return all;
}
}  // namespace

Vector2 Material::GetTextureOffset(const std::string& property) const {
    auto it = offsets_.find(property);
    return it == offsets_.end() ? Vector2{} : it->second;
}

void Material::SetTextureOffset(const std::string& property, Vector2 offset) {
    offsets_[property] = offset;
    VisualChanges::Mark();
}

std::shared_ptr<Material> Material::Shared(const std::string& name) {
    auto& slot = Materials()[name];
    if (!slot) slot = std::make_shared<Material>(name);
    return slot;
}

}  // namespace kg
