/*
 * Keeps one material per name in a shared table and passes each offset change on to the render
 * items registered as its users.
 */
#include "platform/render/Material.h"

#include <algorithm>

#include "platform/core/RunStatic.h"
#include "platform/render/RenderItem.h"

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
    for (RenderItem* item : users_) item->MarkDirty();
}

std::shared_ptr<Material> Material::Shared(const std::string& name) {
    // The table holds its own reference, so a material and its offsets outlast the renderers that
    // asked for it.
    auto& slot = Materials()[name];
    if (!slot) slot = std::make_shared<Material>(name);
    return slot;
}

// An item is listed once however often it is added, so one RemoveUser is enough; it must come
// before the item dies, as the pointers are raw.
void Material::AddUser(RenderItem& item) {
    if (std::find(users_.begin(), users_.end(), &item) == users_.end()) users_.push_back(&item);
}

void Material::RemoveUser(RenderItem& item) { users_.erase(std::remove(users_.begin(), users_.end(), &item), users_.end()); }

}  // namespace kg
