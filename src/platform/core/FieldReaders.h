#pragma once
// Reading designer field values from scene files, one overload per value type.
// Each returns ok when the value was taken, or the reason it was refused.
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/core/Assets.h"
#include "platform/core/EnumNames.h"
#include "platform/core/EventBinding.h"
#include "platform/core/GameObject.h"
#include "platform/core/LoadContext.h"
#include "platform/core/Math.h"
#include "platform/core/Status.h"
#include "platform/core/TypeInfo.h"

namespace kg {

// A number that fits an int / a finite float exactly as written; anything else is refused
// with the value and the range, never wrapped.
Status ReadInt(const nlohmann::json& j, int& out);
Status ReadFloat(const nlohmann::json& j, float& out);

Status ReadValue(const nlohmann::json& j, bool& out, LoadContext& ctx);
Status ReadValue(const nlohmann::json& j, int& out, LoadContext& ctx);
Status ReadValue(const nlohmann::json& j, float& out, LoadContext& ctx);
Status ReadValue(const nlohmann::json& j, double& out, LoadContext& ctx);
Status ReadValue(const nlohmann::json& j, std::string& out, LoadContext& ctx);
Status ReadValue(const nlohmann::json& j, std::optional<std::string>& out, LoadContext& ctx);
Status ReadValue(const nlohmann::json& j, Vector2& out, LoadContext& ctx);
Status ReadValue(const nlohmann::json& j, Vector3& out, LoadContext& ctx);
Status ReadValue(const nlohmann::json& j, Color& out, LoadContext& ctx);
Status ReadValue(const nlohmann::json& j, Sprite& out, LoadContext& ctx);
Status ReadValue(const nlohmann::json& j, AudioClip& out, LoadContext& ctx);
Status ReadValue(const nlohmann::json& j, TemplateRef& out, LoadContext& ctx);
Status ReadValue(const nlohmann::json& j, Ref<GameObject>& out, LoadContext& ctx);
Status ReadValue(const nlohmann::json& j, EventBinding& out, LoadContext& ctx);
Status ReadArg(const nlohmann::json& j, Arg& out, LoadContext& ctx);

// A reference to a component: the path of its object; the object's first component of that type.
template <class T, class = std::enable_if_t<std::is_base_of_v<Component, T>>>
Status ReadValue(const nlohmann::json& j, Ref<T>& out, LoadContext& ctx) {
    // Null is accepted and leaves the reference as it was; nothing is deferred.
    if (j.is_null()) return Status::Ok();
    if (!j.is_string()) return Status::Error("expected an object path");
    std::string path = j.get<std::string>();
    // The deferred check writes through this pointer after the read has returned. Moving or
    // destroying the field before then would leave it dangling.
    Ref<T>* target = &out;
    // The path is captured by copy because the local is gone when the check runs; ctx is captured
    // by reference and must outlive it.
    ctx.Defer([&ctx, path, target]() -> Status {
        auto go = ctx.resolve(path);
        if (!go) return Status::Error("no object at path '" + path + "'");
        *target = go->template GetComponent<T>();
        // The field has already been set to the empty reference when this refusal is returned.
        if (!*target) return Status::Error("object '" + path + "' has no component of the referenced type");
        return Status::Ok();
    });
    return Status::Ok();
}

// Whether a scene must hold the object a reference field names.
enum class Need { Optional, Required };

// Resolves a reference field once the whole file exists: `nameOrPath` is an object's name (the
// file's first object of that name) or its path. A missing object is refused when it was named
// in the file or is required; an optional default that is missing leaves the field empty.
// `where` goes in front of a refusal ("element 2: "). `inScene`: an object of the scene the
// component is placed in; on a template it is resolved when an instance is placed.
void DeferReference(LoadContext& ctx, const std::string& nameOrPath, Need need, bool isDefault,
                    std::function<Status(const std::shared_ptr<GameObject>&)> set, const std::string& where = "",
                    bool inScene = false);

// A reference field's value in a file: a name or path, or null for none (refused when required).
template <class T>
Status ReadReference(const nlohmann::json* j, Ref<T>& out, const std::string& defaultName, Need need,
                     LoadContext& ctx, const std::string& where = "", bool inScene = false) {
    std::string nameOrPath = defaultName;
    if (j) {
        if (j->is_null()) {
            out = {};
            return need == Need::Required ? Status::Error("needs an object; null names none") : Status::Ok();
        }
        if (!j->is_string() || j->get<std::string>().empty()) return Status::Error("expected an object's name or path");
        nameOrPath = j->get<std::string>();
    } else if (defaultName.empty()) {
        return need == Need::Required ? Status::Error("needs an object; the file names none") : Status::Ok();
    }
    // An optional default object without the component counts as missing: the field stays empty.
    const bool tolerant = j == nullptr && need == Need::Optional;
    DeferReference(ctx, nameOrPath, need, j == nullptr, [target = &out, nameOrPath, tolerant](const std::shared_ptr<GameObject>& go) {
        if constexpr (std::is_same_v<T, GameObject>) {
            *target = Ref<GameObject>(go);
        } else {
            *target = go->template GetComponent<T>();
            if (!*target && !tolerant) {
                const TypeInfo* type = TypeRegistry::Global().Find(std::type_index(typeid(T)));
                return Status::Error("object '" + nameOrPath + "' has no " + (type ? type->name : "component of the referenced type"));
            }
        }
        return Status::Ok();
    }, where, inScene);
    return Status::Ok();
}

// A list of references: an array of names or paths (null leaves a slot empty); a file that leaves
// it out gets one slot per default name, each resolved as a single reference with that default.
template <class T>
Status ReadReferences(const nlohmann::json* j, std::vector<Ref<T>>& out, const std::vector<std::string>& defaults,
                      Need need, LoadContext& ctx) {
    if (!j) {
        out.assign(defaults.size(), Ref<T>());
        for (size_t i = 0; i < defaults.size(); ++i)
            if (auto read = ReadReference(nullptr, out[i], defaults[i], need, ctx, "element " + std::to_string(i) + ": ");
                !read.ok())
                return read.Prefixed("element " + std::to_string(i) + ": ");
        return Status::Ok();
    }
    if (!j->is_array()) return Status::Error("expected an array of object names or paths");
    out.assign(j->size(), Ref<T>());
    for (size_t i = 0; i < j->size(); ++i)
        if (auto read = ReadReference(&(*j)[i], out[i], "", need, ctx, "element " + std::to_string(i) + ": ");
            !read.ok())
            return read.Prefixed("element " + std::to_string(i) + ": ");
    return Status::Ok();
}

// A list of references that a file names, or, when it leaves the field out, every object of the
// file tagged `tag` (in file order, inactive ones too; for a component type, those that carry it;
// "" takes every object, so a component type's list holds all of its kind in the file).
template <class T>
Status ReadTaggedReferences(const nlohmann::json* j, std::vector<Ref<T>>& out, const std::string& tag,
                            LoadContext& ctx) {
    if (j) return ReadReferences(j, out, {}, Need::Optional, ctx);
    out.clear();
    ctx.Defer([&ctx, target = &out, tag]() -> Status {
        if (!ctx.resolveTag) return Status::Ok();
        for (const auto& go : ctx.resolveTag(tag)) {
            if constexpr (std::is_same_v<T, GameObject>) {
                target->push_back(Ref<GameObject>(go));
            } else {
                for (auto& c : go->template GetComponents<T>()) target->push_back(c);
            }
        }
        return Status::Ok();
    });
    return Status::Ok();
}

// An enum field reads only the names of its values (see EnumNames.h), and the numbers of the
// listed values when scene files store it as a number.
template <NamedEnum E>
Status ReadValue(const nlohmann::json& j, E& out, LoadContext&) {
    // A string is settled here either way: an unknown name is refused with the list of accepted
    // names and leaves the field unchanged.
    if (j.is_string()) {
        const std::string name = j.get<std::string>();
        if (auto v = EnumFromName<E>(name)) {
            out = *v;
            return Status::Ok();
        }
        return Status::Error("\"" + name + "\" is not one of " + EnumNameList<E>());
    }
    // Decided at compile time per enum, so for an enum stored by name a number falls through to
    // the last error.
    if constexpr (ReadsNumbers<E>()) {
        // Only JSON integers are compared with the listed values: with values 0 and 1 listed, 1 is
        // taken, 2 is refused by number, and 1.0 falls through to the last error because the
        // library keeps it as a float.
        if (j.is_number_integer()) {
            for (const auto& n : EnumNames(E{}))
                if (j.get<long long>() == static_cast<long long>(n.value)) {
                    out = n.value;
                    return Status::Ok();
                }
            return Status::Error(j.dump() + " is not the number of one of " + EnumNameList<E>());
        }
    }
    return Status::Error("expected one of " + EnumNameList<E>());
}

// Catches enums without a name list, so that using one as a field stops the build with a readable
// message.
template <class E>
    requires(std::is_enum_v<E> && !NamedEnum<E>)
Status ReadValue(const nlohmann::json&, E&, LoadContext&) {
    // The condition depends on E, so it is checked only when this overload is instantiated; merely
    // including the header does not trigger it.
    static_assert(NamedEnum<E>, "an enum field needs the names of its values (EnumNames beside the enum)");
    return Status::Ok();
}

template <class T>
Status ReadValue(const nlohmann::json& j, std::vector<T>& out, LoadContext& ctx) {
    if (!j.is_array()) return Status::Error("expected an array");
    // The old contents are dropped before any element is read, so they are gone even if a later
    // element is refused.
    out.clear();
    // Sized once up front: component references in the elements hand their addresses to deferred
    // checks, and growing the vector step by step would move them.
    out.resize(j.size());
    // Stops at the first refusal. For a vector of bool-free numbers such as [1, "x"], element 0 is
    // already stored and the error starts with "element 1: ".
    for (size_t i = 0; i < j.size(); ++i)
        if (auto read = ReadValue(j[i], out[i], ctx); !read.ok())
            return read.Prefixed("element " + std::to_string(i) + ": ");
    return Status::Ok();
}

// Type names for --list-components.
inline std::string ValueTypeName(const bool*) { return "bool"; }
// The pointer serves only to select the overload and is not read, so callers can pass a typed
// null.
inline std::string ValueTypeName(const int*) { return "int"; }
inline std::string ValueTypeName(const float*) { return "float"; }
inline std::string ValueTypeName(const double*) { return "double"; }
inline std::string ValueTypeName(const std::string*) { return "string"; }
inline std::string ValueTypeName(const std::optional<std::string>*) { return "string?"; }
inline std::string ValueTypeName(const Vector2*) { return "vector2"; }
inline std::string ValueTypeName(const Vector3*) { return "vector3"; }
inline std::string ValueTypeName(const Color*) { return "color"; }
inline std::string ValueTypeName(const Sprite*) { return "sprite"; }
inline std::string ValueTypeName(const AudioClip*) { return "audio"; }
inline std::string ValueTypeName(const TemplateRef*) { return "template"; }
inline std::string ValueTypeName(const Ref<GameObject>*) { return "object"; }
inline std::string ValueTypeName(const EventBinding*) { return "event"; }
template <class T, class = std::enable_if_t<std::is_base_of_v<Component, T>>>
std::string ValueTypeName(const Ref<T>*) {
    return "component";
}
template <NamedEnum E>
std::string ValueTypeName(const E*) {
    return "one of " + EnumNameList<E>();
}
template <class T>
std::string ValueTypeName(const std::vector<T>*) {
    // Builds on the element's own text: a vector of Sprite gives "sprite[]", one of optional
    // strings "string?[]".
    return ValueTypeName(static_cast<const T*>(nullptr)) + "[]";
}

}  // namespace kg
