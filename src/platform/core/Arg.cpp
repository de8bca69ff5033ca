/*
 * Checks and converts the single argument passed to an operation called by name. ArgFits says
 * whether a value suits the expected kind. The ArgTo functions do not fail: a value they cannot
 * convert becomes false, zero, an empty string or an empty reference.
 */
#include "platform/core/Arg.h"

#include "platform/core/GameObject.h"

namespace kg {

const char* ArgKindName(ArgKind kind) {
    switch (kind) {
        case ArgKind::None: return "";
        case ArgKind::Bool: return "bool";
        case ArgKind::Int: return "int";
        case ArgKind::Float: return "float";
        case ArgKind::String: return "string";
        case ArgKind::Object: return "object";
    }
    return "";
}

bool ArgFits(const Arg& a, ArgKind kind) {
    switch (kind) {
        case ArgKind::None: return true;  // an extra argument is ignored
        case ArgKind::Bool: return std::holds_alternative<bool>(a);
        case ArgKind::Int:
        case ArgKind::Float: return std::holds_alternative<int>(a) || std::holds_alternative<float>(a);
        case ArgKind::String: return std::holds_alternative<std::string>(a);
        // An absent argument counts as an object too, which is how a null reference is passed.
        case ArgKind::Object: return std::holds_alternative<Ref<GameObject>>(a) || std::holds_alternative<std::monostate>(a);
    }
    return false;
}

bool ArgToBool(const Arg& a) {
    if (auto b = std::get_if<bool>(&a)) return *b;
    if (auto i = std::get_if<int>(&a)) return *i != 0;
    return false;
}
int ArgToInt(const Arg& a) {
    if (auto i = std::get_if<int>(&a)) return *i;
    // Drops the fraction towards zero: 2.9 gives 2 and -2.9 gives -2.
    if (auto f = std::get_if<float>(&a)) return static_cast<int>(*f);
    if (auto b = std::get_if<bool>(&a)) return *b ? 1 : 0;
    return 0;
}
float ArgToFloat(const Arg& a) {
    if (auto f = std::get_if<float>(&a)) return *f;
    if (auto i = std::get_if<int>(&a)) return static_cast<float>(*i);
    return 0;
}
// Numbers and bools are not formatted as text; they give an empty string.
std::string ArgToString(const Arg& a) {
    if (auto s = std::get_if<std::string>(&a)) return *s;
    return "";
}
Ref<GameObject> ArgToObject(const Arg& a) {
    if (auto o = std::get_if<Ref<GameObject>>(&a)) return *o;
    return {};
}

}  // namespace kg
