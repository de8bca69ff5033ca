/*
 * Keeps descriptors of component classes and finds them by registered name or by C++ type. Add
 * files one descriptor under both keys, and Create looks the name up and runs that descriptor's
 * factory. The name map owns the descriptors; the type map only points at them.
 */
#include "platform/core/TypeInfo.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "platform/core/Component.h"

namespace kg {

std::string MethodInfo::Signature() const {
    std::string s = name + "(" + ArgKindName(arg) + ")";
    if (routine) s += " routine";
    return s;
}

// The result points into the fields vector, so adding fields later can invalidate it. With equal
// names the first one wins.
const FieldInfo* TypeInfo::FindField(const std::string& n) const {
    for (auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(const std::string& n) const {
    for (auto& m : methods)
        if (m.name == n) return &m;
    return nullptr;
}

std::string TypeInfo::ClassName() const {
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, hence std::free as deleter. If it fails, the
    // mangled name is used.
    std::unique_ptr<char, decltype(&std::free)> plain(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                      &std::free);
    std::string n = status == 0 && plain ? plain.get() : type.name();
    if (n.rfind("kg::", 0) == 0) n.erase(0, 4);
    return n;
}

TypeRegistry& TypeRegistry::Global() {
    static TypeRegistry registry;
    return registry;
}

TypeInfo& TypeRegistry::Add(TypeInfo info) {
    auto owned = std::make_unique<TypeInfo>(std::move(info));
    // Taken before the move below, which leaves owned null.
    TypeInfo* raw = owned.get();
    byType_[raw->type] = raw;
    byName_[raw->name] = std::move(owned);
    return *raw;
}

const TypeInfo* TypeRegistry::Find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::All() const {
    std::vector<const TypeInfo*> out;
    // The map iterates in key order, so no sort is needed.
    for (auto& [_, t] : byName_) out.push_back(t.get());
    return out;
}

std::shared_ptr<Component> TypeRegistry::Create(const std::string& name) const {
    auto t = Find(name);
    if (!t || !t->create) return nullptr;
    return t->create();
}

}  // namespace kg
