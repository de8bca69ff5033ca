#pragma once
#include <optional>
#include <string>
#include <variant>

#include "platform/core/Object.h"

namespace kg {

class GameObject;

// The one argument an operation called by name may take.
using Arg = std::variant<std::monostate, bool, int, float, std::string, Ref<GameObject>>;

enum class ArgKind { None, Bool, Int, Float, String, Object };

const char* ArgKindName(ArgKind kind);
// Whether an argument of this value can be passed where `kind` is expected (ints pass as floats and back).
bool ArgFits(const Arg& arg, ArgKind kind);

bool ArgToBool(const Arg& a);
int ArgToInt(const Arg& a);
float ArgToFloat(const Arg& a);
std::string ArgToString(const Arg& a);
Ref<GameObject> ArgToObject(const Arg& a);

}  // namespace kg
