#pragma once
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/core/Arg.h"
#include "platform/core/Routine.h"
#include "platform/core/Status.h"

namespace kg {

class Component;
class LoadContext;

// A designer field: reads its value from a scene file (ok, or why the value was refused).
struct FieldInfo {
    std::string name;
    std::string typeName;
    std::function<Status(Component&, const nlohmann::json&, LoadContext&)> read;
    // Runs when a scene file leaves the field out (a reference falls back to its default
    // object's name); empty for fields whose C++ initial value serves.
    std::function<Status(Component&, LoadContext&)> unset;
    bool inherited = false;  // taken over from a base class: the class may register its own
};

// A public operation, callable by name with at most one argument.
struct MethodInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    bool routine = false;  // returns a Routine: run it with StartCoroutine
    std::function<void(Component&, const Arg&)> call;
    std::function<Routine(Component&, const Arg&)> start;
    bool inherited = false;  // taken over from a base class: the class may register its own
    std::string Signature() const;
};

// A registration mistake (a name registered twice on one class): found when the game starts.
class RegistrationError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// What the engine knows of a component class.
struct TypeInfo {
    std::string name;
    std::type_index type = std::type_index(typeid(void));
    std::function<std::shared_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    // Checks a loaded component once all its fields are read (it may defer checks that need
    // the whole tree): ok, or why the component is refused.
    std::function<Status(Component&, LoadContext&)> check;
    const FieldInfo* FindField(const std::string& n) const;
    const MethodInfo* FindMethod(const std::string& n) const;
    // The C++ class behind the registered name, without the kg:: namespace ("NeedleWobble" for
    // "niddle"): scene files keep the registered name while the code reads well.
    std::string ClassName() const;
};

// Every registered component class, by name and by C++ type.
class TypeRegistry {
public:
    static TypeRegistry& Global();
    TypeInfo& Add(TypeInfo info);
    const TypeInfo* Find(const std::string& name) const;
    const TypeInfo* Find(std::type_index type) const;
    // All types sorted by name.
    std::vector<const TypeInfo*> All() const;
    // Builds a component of the named type; null when unknown.
    std::shared_ptr<Component> Create(const std::string& name) const;

private:
    std::map<std::string, std::unique_ptr<TypeInfo>> byName_;
    std::map<std::type_index, TypeInfo*> byType_;
};

}  // namespace kg
