#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/LoadContext.h"

namespace kg {

class GameObject;

// Builds object trees from a scene or template document, checked against the registered
// types. Runs no hooks: the caller activates the objects once the whole document is good.
class SceneBuilder {
public:
    struct Output {
        std::vector<std::shared_ptr<GameObject>> roots;
        Status status;  // refused: "file: object 'path': message"
    };
    // How deep objects may nest in one document; deeper is refused, so a file cannot drive
    // the builder's recursion (and every walk of the tree later) beyond a known stack depth.
    static constexpr int kMaxDepth = 256;

    // `objects` is the array of root object descriptions. Paths resolve from the roots, or,
    // for a template (`relativeToRoot`), from its single root object ("" names the root itself).
    static Output Build(const nlohmann::json& objects, LoadContext& ctx, bool relativeToRoot = false);
    // Resolves "A/B/C" among the given roots (first segment a root name).
    static std::shared_ptr<GameObject> ResolvePath(const std::vector<std::shared_ptr<GameObject>>& roots,
                                                   const std::string& path);
    // The first object named `name` among the roots and their children, depth first (inactive
    // ones too), as a run-time lookup by name walks the scene.
    static std::shared_ptr<GameObject> FindByName(const std::vector<std::shared_ptr<GameObject>>& roots,
                                                  const std::string& name);
    // Every object tagged `tag` among the roots and their children, depth first (inactive too);
    // every object for an empty tag.
    static std::vector<std::shared_ptr<GameObject>> FindAllTagged(const std::vector<std::shared_ptr<GameObject>>& roots,
                                                                  const std::string& tag);

private:
    // Releases objects of a refused document (they reference each other).
    static void Discard(std::vector<std::shared_ptr<GameObject>>& roots);
    static Status BuildObject(const nlohmann::json& desc, GameObject* parent, const std::string& parentPath,
                              LoadContext& ctx, int depth, std::shared_ptr<GameObject>& out);
    // One of the object's own keys (tag, layer, active, position, rotation, scale).
    static Status ReadObjectKey(const std::string& key, const nlohmann::json& value, GameObject& go);
    static Status BuildComponent(const nlohmann::json& desc, GameObject& go, LoadContext& ctx);
};

}  // namespace kg
