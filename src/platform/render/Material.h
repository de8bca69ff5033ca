#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace kg {

class RenderItem;

// A material shared by every renderer that names it: changing its texture offset moves the
// picture of all of them. Materials live for the whole run, as shared assets do (each engine
// has its own).
class Material {
public:
    explicit Material(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }

    // Texture offset of a texture property ("_MainTex"), in texture sizes; (0, 0) when never set.
    Vector2 GetTextureOffset(const std::string& property) const;
    void SetTextureOffset(const std::string& property, Vector2 offset);

    // The one material of that name, made on first use.
    static std::shared_ptr<Material> Shared(const std::string& name);

    // Render items of the renderers that show this material: a new offset marks them dirty.
    void AddUser(RenderItem& item);
    void RemoveUser(RenderItem& item);

private:
    std::string name_;
    std::map<std::string, Vector2> offsets_;
    std::vector<RenderItem*> users_;
};

}  // namespace kg
