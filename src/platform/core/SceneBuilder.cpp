/*
 * Turns a parsed JSON array into trees of game objects, refusing the document at the first error.
 * Build works in two passes: BuildObject recurses through the descriptions, creating objects and
 * their components, then the deferred work runs with lookups that can see the finished trees. The
 * LoadContext is shared by the whole walk: it carries the object path and field label for
 * messages, so these are set again before each step that may fail. A refused document has its
 * half-built objects marked destroyed, and the caller gets the error status with no roots.
 */
#include "platform/core/SceneBuilder.h"

#include <functional>

#include "platform/core/FieldReaders.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeInfo.h"

namespace kg {
namespace {

// A number or [x, y] / [x, y, z]; errors name the key ("position: element 1: expected a number").
Status ReadVec3(const std::string& key, const nlohmann::json& j, Vector3& out, float fill) {
    // A single number fills x and y, and z too only when fill is 1. So 2 read as a scale (fill 1)
    // gives (2, 2, 2), while 5 read as a position (fill 0) gives (5, 5, 0).
    const std::string where = "\"" + key + "\": ";
    if (j.is_number()) {
        float v = 0;
        if (auto read = ReadFloat(j, v); !read.ok()) return read.Prefixed(where);
        out = {v, v, fill == 1 ? v : fill};
        return Status::Ok();
    }
    if (!j.is_array() || j.size() < 2 || j.size() > 3) return Status::Error(where + "expected [x, y] or [x, y, z]");
    // z starts at fill, so a two-element array keeps it: the scale [2, 3] becomes (2, 3, 1).
    float v[3] = {0, 0, fill};
    for (size_t i = 0; i < j.size(); ++i)
        if (auto read = ReadFloat(j[i], v[i]); !read.ok())
            return read.Prefixed(where + "element " + std::to_string(i) + ": ");
    out = {v[0], v[1], v[2]};
    return Status::Ok();
}

}  // namespace

// Marking comes before clearing: dropping the pointers alone would not free objects that hold each
// other.
void SceneBuilder::Discard(std::vector<std::shared_ptr<GameObject>>& roots) {
    for (auto& r : roots) r->MarkDestroyedRecursive();
    roots.clear();
}

std::shared_ptr<GameObject> SceneBuilder::ResolvePath(const std::vector<std::shared_ptr<GameObject>>& roots,
                                                      const std::string& path) {
    // Without a slash, find returns npos and substr takes the whole path as the root name.
    auto slash = path.find('/');
    std::string first = path.substr(0, slash);
    for (auto& r : roots) {
        if (r->name() != first) continue;
        if (slash == std::string::npos) return r;
        // A miss does not end the search, since several roots may share a name. With two roots
        // "A", of which the second alone has a child "B", "A/B" is found under the second.
        if (auto child = r->FindChild(path.substr(slash + 1))) return child.shared();
    }
    return nullptr;
}

std::shared_ptr<GameObject> SceneBuilder::FindByName(const std::vector<std::shared_ptr<GameObject>>& roots,
                                                     const std::string& name) {
    // The lambda calls itself, so it needs a std::function with a name to capture; auto could not
    // refer to itself here.
    std::function<std::shared_ptr<GameObject>(const std::shared_ptr<GameObject>&)> walk =
        [&](const std::shared_ptr<GameObject>& go) -> std::shared_ptr<GameObject> {
        if (go->name() == name) return go;
        for (auto& ch : go->Children())
            if (auto hit = walk(ch)) return hit;
        return nullptr;
    };
    for (auto& r : roots)
        if (auto hit = walk(r)) return hit;
    return nullptr;
}

std::vector<std::shared_ptr<GameObject>> SceneBuilder::FindAllTagged(const std::vector<std::shared_ptr<GameObject>>& roots,
                                                                   const std::string& tag) {
    std::vector<std::shared_ptr<GameObject>> found;
    std::function<void(const std::shared_ptr<GameObject>&)> walk = [&](const std::shared_ptr<GameObject>& go) {
        // A parent is added before its children, so the result follows document order.
        if (tag.empty() || go->tag == tag) found.push_back(go);
        for (auto& ch : go->Children()) walk(ch);
    };
    for (auto& r : roots) walk(r);
    return found;
}

SceneBuilder::Output SceneBuilder::Build(const nlohmann::json& objects, LoadContext& ctx, bool relativeToRoot) {
    Output out;
    if (!objects.is_array()) {
        out.status = Status::Error(ctx.file + ": \"objects\" must be an array");
        return out;
    }
    for (auto& desc : objects) {
        std::shared_ptr<GameObject> go;
        out.status = BuildObject(desc, nullptr, "", ctx, 1, go);
        if (!out.status.ok()) {
            Discard(out.roots);
            return out;
        }
        out.roots.push_back(go);
    }
    // The lookups below hold a pointer to the root list, not a copy, so the list must stay in
    // place while RunDeferred uses them.
    auto* roots = &out.roots;
    if (relativeToRoot)
        ctx.resolve = [roots](const std::string& p) -> std::shared_ptr<GameObject> {
            if (roots->empty()) return nullptr;
            if (p.empty() || p == ".") return roots->front();
            auto child = roots->front()->FindChild(p);
            return child.shared();
        };
    else
        ctx.resolve = [roots](const std::string& p) { return ResolvePath(*roots, p); };
    // A name with a slash is treated as a path and goes through the resolve chosen above, so in a
    // template it starts below the root object. A plain name searches the whole tree, the root
    // included.
    ctx.resolveName = [&ctx, roots](const std::string& p) -> std::shared_ptr<GameObject> {
        if (p.find('/') != std::string::npos) return ctx.resolve(p);
        return FindByName(*roots, p);
    };
    ctx.resolveTag = [roots](const std::string& tag) { return FindAllTagged(*roots, tag); };
    // Runs after the last root is built, so a reference may name an object that comes later in the
    // document.
    out.status = ctx.RunDeferred();
    if (!out.status.ok()) Discard(out.roots);
    return out;
}

Status SceneBuilder::BuildObject(const nlohmann::json& desc, GameObject* parent, const std::string& parentPath,
                                 LoadContext& ctx, int depth, std::shared_ptr<GameObject>& out) {
    // Roots start at depth 1, so 256 nested levels pass and the 257th is refused before anything
    // is created for it. The object has no name yet, so the error gives the parent's path.
    if (depth > kMaxDepth) {
        ctx.objectPath = parentPath;
        return ctx.Error("children nest deeper than " + std::to_string(kMaxDepth) + " levels");
    }
    if (!desc.is_object()) {
        ctx.objectPath = parentPath;
        return ctx.Error("an object must be a JSON object");
    }
    auto nameIt = desc.find("name");
    if (nameIt == desc.end() || !nameIt->is_string()) {
        // The missing name shows as "?": a nameless child of "Menu" is reported as "Menu/?".
        ctx.objectPath = parentPath + (parentPath.empty() ? "" : "/") + "?";
        return ctx.Error("an object needs a \"name\"");
    }
    std::string name = nameIt->get<std::string>();
    ctx.objectPath = parentPath.empty() ? name : parentPath + "/" + name;
    // A local copy, because building children overwrites ctx.objectPath; the loops below restore
    // it from here.
    const std::string path = ctx.objectPath;
    auto go = std::make_shared<GameObject>(name);
    // Attached before its content is read, so a child that fails later is already in the tree its
    // root's guard marks destroyed.
    if (parent) parent->AddChildInternal(go);
    // A root that fails half-built is released here; a child goes with its root.
    struct DiscardOnError {
        std::shared_ptr<GameObject> go;
        bool keep = false;
        ~DiscardOnError() {
            if (!keep && go) go->MarkDestroyedRecursive();
        }
    } guard{parent ? nullptr : go};

    // Own keys come first, then components, then children, whatever their order in the file. A
    // component's field readers therefore see the object's tag, layer and transform already set,
    // but not its children.
    for (auto& [key, value] : desc.items()) {
        ctx.objectPath = path;
        if (key == "name" || key == "components" || key == "children") continue;
        if (auto read = ReadObjectKey(key, value, *go); !read.ok()) return ctx.Error(read.error());
    }

    if (auto comps = desc.find("components"); comps != desc.end()) {
        if (!comps->is_array()) return ctx.Error("\"components\" must be an array");
        for (auto& c : *comps) {
            ctx.objectPath = path;
            if (auto built = BuildComponent(c, *go, ctx); !built.ok()) return built;
        }
    }
    if (auto children = desc.find("children"); children != desc.end()) {
        if (!children->is_array()) return ctx.Error("\"children\" must be an array");
        for (auto& c : *children) {
            std::shared_ptr<GameObject> child;
            if (auto built = BuildObject(c, go.get(), path, ctx, depth + 1, child); !built.ok()) return built;
        }
    }
    // Reached only when the whole subtree is good; each earlier return leaves the guard to discard
    // the root.
    guard.keep = true;
    out = go;
    return Status::Ok();
}

Status SceneBuilder::ReadObjectKey(const std::string& key, const nlohmann::json& value, GameObject& go) {
    if (key == "tag") {
        if (!value.is_string()) return Status::Error("\"tag\" must be a string");
        go.tag = value.get<std::string>();
    } else if (key == "layer") {
        int layer = 0;
        if (auto read = ReadInt(value, layer); !read.ok()) return read.Prefixed("\"layer\": ");
        go.layer = layer;
    } else if (key == "active") {
        if (!value.is_boolean()) return Status::Error("\"active\" must be true or false");
        go.SetActive(value.get<bool>());
    } else if (key == "position") {
        Vector3 p;
        if (auto read = ReadVec3(key, value, p, 0); !read.ok()) return read;
        go.transform().SetLocalPosition(p);
    } else if (key == "rotation") {
        Vector3 r;
        // A single number turns about z alone, so 90 gives (0, 0, 90). ReadVec3 would have spread
        // it to (90, 90, 0).
        if (value.is_number()) {
            float z = 0;
            if (auto read = ReadFloat(value, z); !read.ok()) return read.Prefixed("\"rotation\": ");
            r = {0, 0, z};
        } else if (auto read = ReadVec3(key, value, r, 0); !read.ok()) {
            return read;
        }
        go.transform().SetLocalEulerAngles(r);
    } else if (key == "scale") {
        Vector3 s;
        if (auto read = ReadVec3(key, value, s, 1); !read.ok()) return read;
        go.transform().SetLocalScale(s);
    } else {
        // Unknown keys are refused rather than skipped, so a misspelt key shows up as a load
        // error.
        return Status::Error("unknown key \"" + key + "\"");
    }
    return Status::Ok();
}

Status SceneBuilder::BuildComponent(const nlohmann::json& desc, GameObject& go, LoadContext& ctx) {
    if (!desc.is_object()) return ctx.Error("a component must be a JSON object");
    auto typeIt = desc.find("type");
    if (typeIt == desc.end() || !typeIt->is_string()) return ctx.Error("a component needs a \"type\"");
    std::string typeName = typeIt->get<std::string>();
    const TypeInfo* type = TypeRegistry::Global().Find(typeName);
    if (!type || !type->create) return ctx.Error("unknown component type \"" + typeName + "\"");
    auto comp = type->create();
    // Attached before its fields are read, so readers and checks get a component that already
    // belongs to its object.
    go.AttachComponent(comp);
    for (auto& [key, value] : desc.items()) {
        if (key == "type") continue;
        // Handled here for all component types, ahead of FindField, so a type's own field of that
        // name would never be reached.
        if (key == "enabled") {
            if (!value.is_boolean()) return ctx.Error(typeName + ".enabled must be true or false");
            comp->SetEnabled(value.get<bool>());
            continue;
        }
        const FieldInfo* field = type->FindField(key);
        if (!field) return ctx.Error("unknown field \"" + key + "\" of " + typeName);
        ctx.field = typeName + "." + key + ": ";
        Status read = field->read(*comp, value, ctx);
        ctx.field.clear();
        if (!read.ok()) return ctx.Error(typeName + "." + key + ": " + read.error());
    }
    // Fields the file leaves out that still have work to do (a reference's default object).
    for (const auto& field : type->fields) {
        if (!field.unset || desc.contains(field.name)) continue;
        ctx.field = typeName + "." + field.name + ": ";
        Status fallback = field.unset(*comp, ctx);
        ctx.field.clear();
        if (!fallback.ok()) return ctx.Error(typeName + "." + field.name + ": " + fallback.error());
    }
    // Comes last so that the check sees both given and default fields. Work put off to RunDeferred
    // by the readers has not run yet.
    if (type->check) {
        ctx.field = typeName + ": ";
        Status checked = type->check(*comp, ctx);
        ctx.field.clear();
        if (!checked.ok()) return ctx.Error(typeName + ": " + checked.error());
    }
    return Status::Ok();
}

}  // namespace kg
