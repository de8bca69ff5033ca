#pragma once
// Registration of a component class: its type name, designer fields and public operations,
// declared once beside the class:
//
//   Reflect<MenuManager>("MenuManager")
//       .Field("disabledObjects", &MenuManager::disabledObjects)
//       .Method("LoadScene", &MenuManager::LoadScene);
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/FieldReaders.h"
#include "platform/core/TypeInfo.h"

namespace kg {

namespace detail {
// Picks the argument kind at compile time after stripping const and references, so const
// std::string& counts as String. Any type outside the list stops the build; the sizeof(A) test
// makes that assertion depend on A, so it fires only when this branch is chosen.
template <class A>
constexpr ArgKind KindOf() {
    using D = std::decay_t<A>;
    if constexpr (std::is_same_v<D, bool>) return ArgKind::Bool;
    else if constexpr (std::is_same_v<D, int>) return ArgKind::Int;
    else if constexpr (std::is_same_v<D, float> || std::is_same_v<D, double>) return ArgKind::Float;
    else if constexpr (std::is_same_v<D, std::string>) return ArgKind::String;
    else if constexpr (std::is_same_v<D, Ref<GameObject>>) return ArgKind::Object;
    else static_assert(sizeof(A) == 0, "operations take bool, int, float, string or an object");
}

// Converts a stored argument to the type the operation declares. Its branches must match those of
// KindOf, because the last one takes whatever remains to be an object reference.
template <class A>
std::decay_t<A> ArgAs(const Arg& a) {
    using D = std::decay_t<A>;
    if constexpr (std::is_same_v<D, bool>) return ArgToBool(a);
    else if constexpr (std::is_same_v<D, int>) return ArgToInt(a);
    else if constexpr (std::is_same_v<D, float> || std::is_same_v<D, double>) return static_cast<D>(ArgToFloat(a));
    else if constexpr (std::is_same_v<D, std::string>) return ArgToString(a);
    else return ArgToObject(a);
}
}  // namespace detail

template <class T>
class Reflect {
public:
    explicit Reflect(std::string name) {
        auto* existing = TypeRegistry::Global().Find(name);
        if (existing) {
            info_ = const_cast<TypeInfo*>(existing);
            return;
        }
        TypeInfo t;
        t.name = std::move(name);
        t.type = std::type_index(typeid(T));
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            t.create = [] { return std::static_pointer_cast<Component>(Component::Make<T>()); };
        info_ = &TypeRegistry::Global().Add(std::move(t));
    }

    // Takes over the fields and operations of a registered base class. The class's own
    // registrations of the same names (before or after) take their place.
    template <class Base>
    Reflect& Inherit() {
        static_assert(std::is_base_of_v<Base, T>);
        // The base must be registered before this call: if it is not found, nothing is copied.
        // Entries are copies, so fields added to the base later do not reach this class. The
        // base's check and create function are not taken over.
        if (auto* b = TypeRegistry::Global().Find(std::type_index(typeid(Base)))) {
            for (auto f : b->fields) {
                // Covers names registered before Inherit; those registered after it replace the
                // copy in Place. With two inherited bases, the first to supply a name keeps it.
                if (info_->FindField(f.name)) continue;
                // This mark is what lets Place overwrite the entry instead of throwing.
                f.inherited = true;
                info_->fields.push_back(std::move(f));
            }
            for (auto m : b->methods) {
                if (info_->FindMethod(m.name)) continue;
                m.inherited = true;
                info_->methods.push_back(std::move(m));
            }
        }
        return *this;
    }

    template <class F, class C>
    Reflect& Field(const std::string& name, F C::*member) {
        // The member may be declared in a base of T, so C can differ from T.
        static_assert(std::is_base_of_v<C, T>);
        FieldInfo f;
        f.name = name;
        f.typeName = ValueTypeName(static_cast<const F*>(nullptr));
        // The static_cast is unchecked: the reader must only be given a component whose real type
        // is T or derives from it.
        f.read = [member](Component& c, const nlohmann::json& j, LoadContext& ctx) {
            return ReadValue(j, static_cast<T&>(c).*member, ctx);
        };
        Place(info_->fields, std::move(f), "field");
        return *this;
    }

    // A reference the scene hands in: an object (Ref<GameObject>) or a component on it (Ref<X>),
    // named in the file by the object's name or path. A file that leaves it out gets the object
    // named `defaultName`; a missing object is refused at load, naming file, object and field,
    // except an optional field's missing default, which stays empty.
    template <class R, class C>
    Reflect& Reference(const std::string& name, Ref<R> C::*member, std::string defaultName = "",
                       Need need = Need::Optional) {
        return AddReference(name, member, std::move(defaultName), need, false);
    }

    // The same for an object of the scene the component is placed in. In a scene file it is a
    // Reference; on a template it is resolved against the scene each time an instance is placed
    // there, and a missing one refuses the instance, naming template and scene.
    template <class R, class C>
    Reflect& SceneReference(const std::string& name, Ref<R> C::*member, std::string defaultName = "",
                            Need need = Need::Optional) {
        return AddReference(name, member, std::move(defaultName), need, true);
    }

    // A list of components a file may name; a file that leaves it out gets every component of
    // that type in the file, in file order, taken when it loads.
    template <class R, class C>
    Reflect& AllReferences(const std::string& name, std::vector<Ref<R>> C::*member) {
        static_assert(!std::is_same_v<R, GameObject>, "a list of every object of the file is not a reference");
        return TaggedReferences(name, member, "");
    }

    // A list of references a file may name; a file that leaves it out gets every object of the
    // file tagged `tag` (for a component type, those that carry it), taken when it loads.
    template <class R, class C>
    Reflect& TaggedReferences(const std::string& name, std::vector<Ref<R>> C::*member, std::string tag) {
        static_assert(std::is_base_of_v<C, T>);
        FieldInfo f;
        f.name = name;
        f.typeName = std::string(std::is_same_v<R, GameObject> ? "object[]" : "component[]") +
                     (tag.empty() ? " = all in the file" : " = tagged \"" + tag + "\"");
        f.read = [member](Component& c, const nlohmann::json& j, LoadContext& ctx) {
            return ReadTaggedReferences(&j, static_cast<T&>(c).*member, "", ctx);
        };
        f.unset = [member, tag](Component& c, LoadContext& ctx) {
            return ReadTaggedReferences(nullptr, static_cast<T&>(c).*member, tag, ctx);
        };
        Place(info_->fields, std::move(f), "field");
        return *this;
    }

    // A list of references; a file that leaves it out gets the objects named `defaultNames`, one
    // slot each (an optional one that is missing stays an empty slot).
    template <class R, class C>
    Reflect& Reference(const std::string& name, std::vector<Ref<R>> C::*member, std::vector<std::string> defaultNames,
                       Need need = Need::Optional) {
        static_assert(std::is_base_of_v<C, T>);
        FieldInfo f;
        f.name = name;
        std::string shown;
        for (const auto& d : defaultNames) shown += (shown.empty() ? "\"" : ", \"") + d + "\"";
        f.typeName = std::string(std::is_same_v<R, GameObject> ? "object[]" : "component[]") +
                     (shown.empty() ? "" : " = [" + shown + "]") + (need == Need::Required ? " (required)" : "");
        f.read = [member, need](Component& c, const nlohmann::json& j, LoadContext& ctx) {
            return ReadReferences(&j, static_cast<T&>(c).*member, {}, need, ctx);
        };
        f.unset = [member, defaultNames, need](Component& c, LoadContext& ctx) {
            return ReadReferences(nullptr, static_cast<T&>(c).*member, defaultNames, need, ctx);
        };
        Place(info_->fields, std::move(f), "field");
        return *this;
    }

    template <class R, class C, class... A>
    Reflect& Method(const std::string& name, R (C::*m)(A...)) {
        static_assert(std::is_base_of_v<C, T>);
        static_assert(sizeof...(A) <= 1, "operations take at most one argument");
        MethodInfo mi;
        mi.name = name;
        if constexpr (sizeof...(A) == 1) mi.arg = detail::KindOf<A...>();
        // A member returning Routine fills start instead of call, because the caller has to
        // receive the coroutine and hand it to a scheduler. For other return types the result is
        // dropped.
        if constexpr (std::is_same_v<R, Routine>) {
            mi.routine = true;
            mi.start = [m](Component& c, const Arg& a) -> Routine {
                if constexpr (sizeof...(A) == 0) {
                    (void)a;
                    return (static_cast<T&>(c).*m)();
                } else {
                    // The converted argument is a temporary that ends with this statement, so a
                    // routine that takes it by value keeps its own copy across its waits.
                    return (static_cast<T&>(c).*m)(detail::ArgAs<A...>(a));
                }
            };
        } else {
            mi.call = [m](Component& c, const Arg& a) {
                if constexpr (sizeof...(A) == 0) {
                    (void)a;
                    (static_cast<T&>(c).*m)();
                } else {
                    (static_cast<T&>(c).*m)(detail::ArgAs<A...>(a));
                }
            };
        }
        const char* kind = mi.routine ? "routine" : "operation";
        Place(info_->methods, std::move(mi), kind);
        return *this;
    }

    // A class-level operation (no instance needed), callable by name like the others.
    template <class R, class... A>
    Reflect& Method(const std::string& name, R (*f)(A...)) {
        static_assert(sizeof...(A) <= 1, "operations take at most one argument");
        static_assert(!std::is_same_v<R, Routine>, "routines belong to an instance");
        MethodInfo mi;
        mi.name = name;
        if constexpr (sizeof...(A) == 1) mi.arg = detail::KindOf<A...>();
        // The instance is ignored, but the signature stays the same so that callers treat both
        // sorts of operation alike.
        mi.call = [f](Component&, const Arg& a) {
            if constexpr (sizeof...(A) == 0) {
                (void)a;
                f();
            } else {
                f(detail::ArgAs<A...>(a));
            }
        };
        Place(info_->methods, std::move(mi), "operation");
        return *this;
    }

    // A check of each loaded component, run once all its fields are read (see TypeInfo::check).
    Reflect& Check(std::function<Status(T&, LoadContext&)> check) {
        // One check is kept per type, so a second call replaces the first.
        info_->check = [check = std::move(check)](Component& c, LoadContext& ctx) { return check(static_cast<T&>(c), ctx); };
        return *this;
    }

    TypeInfo& Info() { return *info_; }

private:
    template <class R, class C>
    Reflect& AddReference(const std::string& name, Ref<R> C::*member, std::string defaultName, Need need, bool inScene) {
        static_assert(std::is_base_of_v<C, T>);
        FieldInfo f;
        f.name = name;
        f.typeName = std::string(std::is_same_v<R, GameObject> ? "object" : "component") + (inScene ? " of the scene" : "") +
                     (defaultName.empty() ? "" : " = \"" + defaultName + "\"") +
                     (need == Need::Required ? " (required)" : "");
        f.read = [member, defaultName, need, inScene](Component& c, const nlohmann::json& j, LoadContext& ctx) {
            return ReadReference(&j, static_cast<T&>(c).*member, defaultName, need, ctx, "", inScene);
        };
        if (!defaultName.empty() || need == Need::Required)
            f.unset = [member, defaultName, need, inScene](Component& c, LoadContext& ctx) {
                return ReadReference(nullptr, static_cast<T&>(c).*member, defaultName, need, ctx, "", inScene);
            };
        Place(info_->fields, std::move(f), "field");
        return *this;
    }

    // Adds an entry, or takes the place of one inherited from a base class; a name the class
    // registered itself before is refused (the second registration would be silently lost).
    template <class Entry>
    void Place(std::vector<Entry>& entries, Entry e, const char* kind) {
        for (auto& existing : entries) {
            if (existing.name != e.name) continue;
            if (!existing.inherited)
                throw RegistrationError("Class \"" + info_->name + "\" registers the " + kind + " \"" + e.name +
                                        "\" twice");
            // Overwriting in place keeps the entry's position in the list. The new entry is not
            // marked inherited, so registering the same name once more throws.
            existing = std::move(e);
            return;
        }
        entries.push_back(std::move(e));
    }

    TypeInfo* info_;
};

}  // namespace kg
