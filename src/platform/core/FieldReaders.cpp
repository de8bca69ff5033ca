/*
 * Turns JSON values from scene files into typed fields and hands back a Status holding the reason
 * when a value is refused. Single numbers funnel through ReadInt and ReadFloat, while vectors and
 * numeric colours are gathered in a scratch array and copied out on success. Object references and
 * bound calls cannot be settled while the file is still being read, so their readers queue work on
 * the LoadContext that later writes through pointers into the output. An ok from those readers
 * therefore means only that the JSON had the right shape, and both the output and the context must
 * stay at the same address until the queued work has run.
 */
#include "platform/core/FieldReaders.h"

#include <cmath>
#include <filesystem>
#include <limits>

namespace kg {
namespace {

// Only the wording of the error; the tests in ReadInt use INT32_MIN and INT32_MAX, so the two must
// change together.
const std::string kIntRange = "-2147483648 to 2147483647";

// A JSON number as text for error lines.
std::string NumberText(const nlohmann::json& j) { return j.dump(); }

Status OutOfIntRange(const nlohmann::json& j) {
    return Status::Error(NumberText(j) + " is out of range for an integer (" + kIntRange + ")");
}

}  // namespace

// Leaves `out` untouched on refusal. The order of the branches matters: is_number_integer() is
// also true for unsigned numbers, so those must be handled first, or a value above the int64 range
// would wrap before it is tested.
Status ReadInt(const nlohmann::json& j, int& out) {
    // Each JSON number kind is range-checked before any conversion: a cast of a value that does
    // not fit would wrap (or be undefined for a double).
    if (j.is_number_unsigned()) {
        // Unsigned values need only the upper bound: 2147483647 is taken, 2147483648 refused.
        if (j.get<std::uint64_t>() > static_cast<std::uint64_t>(INT32_MAX)) return OutOfIntRange(j);
        out = static_cast<int>(j.get<std::uint64_t>());
        return Status::Ok();
    }
    if (j.is_number_integer()) {
        auto v = j.get<std::int64_t>();
        if (v < INT32_MIN || v > INT32_MAX) return OutOfIntRange(j);
        out = static_cast<int>(v);
        return Status::Ok();
    }
    if (j.is_number_float()) {
        double d = j.get<double>();
        // NaN compares false with both bounds, so it needs the isfinite test. The range is tested
        // before the fraction, so 1e300 is reported as out of range.
        if (!std::isfinite(d) || d < static_cast<double>(INT32_MIN) || d > static_cast<double>(INT32_MAX))
            return OutOfIntRange(j);
        // A whole number written as a float is accepted: 3.0 reads as 3, while 3.5 is refused.
        if (d != std::trunc(d)) return Status::Error("expected an integer");
        out = static_cast<int>(d);
        return Status::Ok();
    }
    return Status::Error("expected an integer");
}

// Takes integers as well as floats and leaves `out` untouched on refusal. The test is made on the
// double, before narrowing, so 1e39 is still finite here and can be reported with its own value.
Status ReadFloat(const nlohmann::json& j, float& out) {
    if (!j.is_number()) return Status::Error("expected a number");
    // Larger magnitudes become infinite as floats and poison every sum they enter.
    double d = j.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max()))
        return Status::Error(NumberText(j) + " is out of range (a finite number within +/-3.4e38)");
    // Only the magnitude is checked; precision may be lost, so 0.1 becomes the nearest float.
    out = static_cast<float>(d);
    return Status::Ok();
}

Status ReadValue(const nlohmann::json& j, bool& out, LoadContext&) {
    if (!j.is_boolean()) return Status::Error("expected true or false");
    out = j.get<bool>();
    return Status::Ok();
}

Status ReadValue(const nlohmann::json& j, int& out, LoadContext&) { return ReadInt(j, out); }

Status ReadValue(const nlohmann::json& j, float& out, LoadContext&) { return ReadFloat(j, out); }

Status ReadValue(const nlohmann::json& j, double& out, LoadContext&) {
    if (!j.is_number()) return Status::Error("expected a number");
    double d = j.get<double>();
    if (!std::isfinite(d)) return Status::Error(NumberText(j) + " is out of range (a finite number)");
    out = d;
    return Status::Ok();
}

Status ReadValue(const nlohmann::json& j, std::string& out, LoadContext&) {
    if (!j.is_string()) return Status::Error("expected a string");
    out = j.get<std::string>();
    return Status::Ok();
}

Status ReadValue(const nlohmann::json& j, std::optional<std::string>& out, LoadContext&) {
    // Null and "" stay distinct: null empties the optional, while "" is stored as a string of
    // length zero.
    if (j.is_null()) {
        out.reset();
        return Status::Ok();
    }
    if (!j.is_string()) return Status::Error("expected a string or null");
    out = j.get<std::string>();
    return Status::Ok();
}

namespace {
// Fills `dst` from an array of `min` to `max` numbers; `dst` must have room for `max`. Slots
// beyond the array's length keep what the caller put there, which is how optional trailing
// elements get their defaults. A refusal midway leaves earlier elements already written, so
// callers pass a scratch array and copy it only on ok.
Status ReadFloats(const nlohmann::json& j, float* dst, size_t min, size_t max) {
    if (!j.is_array() || j.size() < min || j.size() > max)
        return Status::Error("expected an array of " + std::to_string(min) +
                             (min == max ? "" : " to " + std::to_string(max)) + " numbers");
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return Status::Error("expected numbers");
        if (auto read = ReadFloat(j[i], dst[i]); !read.ok())
            return read.Prefixed("element " + std::to_string(i) + ": ");
    }
    return Status::Ok();
}

// Resolves an object path once the whole file is built, handing the object to `set`.
void DeferObject(LoadContext& ctx, const std::string& path, std::function<void(Ref<GameObject>)> set) {
    // The path is captured by value because the caller's string is gone by the time this runs;
    // `ctx` is captured by reference and must outlive the queue.
    ctx.Defer([&ctx, path, set = std::move(set)]() -> Status {
        auto go = ctx.resolve(path);
        if (!go) return Status::Error("no object at path '" + path + "'");
        set(Ref<GameObject>(go));
        return Status::Ok();
    });
}

// Whether a content file exists; a name the file system cannot even look up (a part longer
// than it allows, say) is refused with the system's reason instead of throwing.
Status CheckFile(const std::filesystem::path& root, const std::string& shown, const std::string& missing) {
    std::error_code ec;
    if (std::filesystem::exists(root / shown, ec)) return Status::Ok();
    // A plain "not found" falls through to the caller's own message, whether or not the library
    // reports it as an error code.
    if (ec && ec != std::errc::no_such_file_or_directory)
        return Status::Error("cannot look up '" + shown + "': " + ec.message());
    return Status::Error(missing);
}

Status CheckAsset(const LoadContext& ctx, const std::string& path) {
    // An empty path names no asset, and without a content root there is no directory to look in,
    // so both pass before the path rules below apply.
    if (path.empty() || ctx.contentRoot.empty()) return Status::Ok();
    // Two dots in a row are refused anywhere in the path, so a file called "a..b.png" is refused
    // too.
    if (path.find("..") != std::string::npos || (!path.empty() && path[0] == '/'))
        return Status::Error("asset path '" + path + "' must stay inside assets/");
    return CheckFile(ctx.contentRoot, "assets/" + path, "no asset 'assets/" + path + "'");
}

// A picture or a sound: a path under assets/ that must exist, or null for none.
template <class Asset>
Status ReadAsset(const nlohmann::json& j, Asset& out, LoadContext& ctx) {
    if (j.is_null()) {
        out = {};
        return Status::Ok();
    }
    if (!j.is_string()) return Status::Error("expected an asset path");
    out.path = j.get<std::string>();
    return CheckAsset(ctx, out.path);
}
}  // namespace

Status ReadValue(const nlohmann::json& j, Vector2& out, LoadContext&) {
    float v[2] = {0, 0};
    auto read = ReadFloats(j, v, 2, 2);
    if (read.ok()) out = {v[0], v[1]};
    return read;
}

// The third number may be left out: [4, 5] reads as (4, 5, 0).
Status ReadValue(const nlohmann::json& j, Vector3& out, LoadContext&) {
    float v[3] = {0, 0, 0};
    auto read = ReadFloats(j, v, 2, 3);
    if (read.ok()) out = {v[0], v[1], v[2]};
    return read;
}

// Text colours are unpacked from one 32-bit value, arrays are taken as floats without scaling or
// clamping to 0..1.
Status ReadValue(const nlohmann::json& j, Color& out, LoadContext&) {
    if (j.is_string()) {  // "#rrggbb" or "#rrggbbaa"
        std::string s = j.get<std::string>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#')
            return Status::Error("expected \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]");
        unsigned long v = 0;
        try {
            v = std::stoul(s.substr(1), nullptr, 16);
        } catch (...) {
            return Status::Error("bad colour text '" + s + "'");
        }
        // Six digits carry no alpha, so they are shifted up and given an opaque one: "#ff8000"
        // becomes 0xff8000ff, which unpacks to 1, 128/255, 0 and 1.
        if (s.size() == 7) v = (v << 8) | 0xff;
        out = {((v >> 24) & 0xff) / 255.f, ((v >> 16) & 0xff) / 255.f, ((v >> 8) & 0xff) / 255.f, (v & 0xff) / 255.f};
        return Status::Ok();
    }
    // The preset last slot makes a three-number colour opaque.
    float v[4] = {1, 1, 1, 1};
    auto read = ReadFloats(j, v, 3, 4);
    if (read.ok()) out = {v[0], v[1], v[2], v[3]};
    return read;
}

Status ReadValue(const nlohmann::json& j, Sprite& out, LoadContext& ctx) { return ReadAsset(j, out, ctx); }

Status ReadValue(const nlohmann::json& j, AudioClip& out, LoadContext& ctx) { return ReadAsset(j, out, ctx); }

Status ReadValue(const nlohmann::json& j, TemplateRef& out, LoadContext& ctx) {
    if (j.is_null()) {
        out = {};
        return Status::Ok();
    }
    if (!j.is_string()) return Status::Error("expected a template name");
    out.name = j.get<std::string>();
    // These rules come before the content root test, so they hold even when the file's existence
    // cannot be checked.
    if (out.name.find('/') != std::string::npos || out.name.find("..") != std::string::npos)
        return Status::Error("template name '" + out.name + "' must be a plain file name");
    if (ctx.contentRoot.empty()) return Status::Ok();
    const std::string shown = "templates/" + out.name + ".json";
    return CheckFile(ctx.contentRoot, shown, "no template '" + shown + "'");
}

// Queues one check that finds the object and passes it to `set`, which may refuse it in turn, for
// example for lacking a component. Strings and `set` are held by value since the caller returns
// first.
void DeferReference(LoadContext& ctx, const std::string& nameOrPath, Need need, bool isDefault,
                    std::function<Status(const std::shared_ptr<GameObject>&)> set, const std::string& where,
                    bool inScene) {
    auto check = [&ctx, nameOrPath, need, isDefault, set = std::move(set), where]() -> Status {
        // Lookup by name is preferred when the context offers it, then lookup by path; with
        // neither, the object counts as missing.
        auto go = ctx.resolveName ? ctx.resolveName(nameOrPath) : ctx.resolve ? ctx.resolve(nameOrPath) : nullptr;
        if (go) {
            Status taken = set(go);
            return taken.ok() ? taken : taken.Prefixed(where);
        }
        // Only an optional default may be missing silently; a name written in the file is refused
        // even for an optional field.
        if (isDefault && need == Need::Optional) return Status::Ok();
        // The slash only picks the wording of the error, not how the object is looked up.
        const bool path = nameOrPath.find('/') != std::string::npos;
        std::string missing = path ? "no object at path '" + nameOrPath + "'" : "no object named '" + nameOrPath + "'";
        if (isDefault) missing += " (the field's default; the file names no other)";
        return Status::Error(where + missing);
    };
    if (inScene) ctx.DeferToPlacement(std::move(check));
    else ctx.Defer(std::move(check));
}

Status ReadValue(const nlohmann::json& j, Ref<GameObject>& out, LoadContext& ctx) {
    if (j.is_null()) {
        out = {};
        return Status::Ok();
    }
    if (!j.is_string()) return Status::Error("expected an object path");
    // `out` keeps its previous value until the queued work finds the object, unlike null, which
    // clears it at once.
    DeferObject(ctx, j.get<std::string>(), [target = &out](Ref<GameObject> go) { *target = std::move(go); });
    return Status::Ok();
}

// The JSON kind decides which alternative the Arg holds: 2 becomes an int, 2.0 a float. An integer
// beyond the int range is refused rather than turned into a float.
Status ReadArg(const nlohmann::json& j, Arg& out, LoadContext& ctx) {
    if (j.is_null()) out = std::monostate{};
    else if (j.is_boolean()) out = j.get<bool>();
    else if (j.is_number_integer()) {
        int v = 0;
        if (auto read = ReadInt(j, v); !read.ok()) return read;
        out = v;
    } else if (j.is_number()) {
        float v = 0;
        if (auto read = ReadFloat(j, v); !read.ok()) return read;
        out = v;
    } else if (j.is_string()) out = j.get<std::string>();
    else if (j.is_object() && j.contains("object") && j["object"].is_string()) {
        // The Arg holds an object reference from the start, so its kind is settled before the
        // object itself is found.
        out = Ref<GameObject>();
        DeferObject(ctx, j["object"].get<std::string>(), [target = &out](Ref<GameObject> go) { *target = std::move(go); });
    } else
        return Status::Error("an argument is a bool, number, string, null or {\"object\": path}");
    return Status::Ok();
}

namespace {
// Once the tree exists: the target object, and a component on it with the operation, taking
// the bound argument.
Status CheckCall(LoadContext& ctx, const std::string& path, EventCall& call) {
    auto go = ctx.resolve(path);
    if (!go) return Status::Error("no object at path '" + path + "'");
    call.target = Ref<GameObject>(go);
    for (auto& comp : go->Components()) {
        auto* type = comp->Type();
        // An empty component name matches any type; a component without type information is
        // skipped.
        if (!type || (!call.component.empty() && type->name != call.component)) continue;
        if (auto* m = type->FindMethod(call.method)) {
            if (!ArgFits(call.arg, m->arg))
                return Status::Error("operation " + type->name + "." + call.method + " takes " +
                                     (m->arg == ArgKind::None ? std::string("no argument") : ArgKindName(m->arg)));
            return Status::Ok();
        }
    }
    return Status::Error("no component on '" + path + "' has an operation \"" + call.method + "\"");
}

// One bound call, the `index`-th of its event (errors name it: "call 2 needs a \"method\"").
Status ReadCall(const nlohmann::json& c, size_t index, EventCall& call, LoadContext& ctx) {
    const std::string name = "call " + std::to_string(index);
    if (!c.is_object() || !c.contains("method") || !c["method"].is_string())
        return Status::Error(name + " needs a \"method\"");
    // Refusing unknown keys exposes a misspelling such as "args", which would otherwise drop the
    // argument unnoticed.
    for (auto& [key, _] : c.items())
        if (key != "target" && key != "method" && key != "arg" && key != "component")
            return Status::Error(name + ": unknown key \"" + key + "\"");
    call.method = c["method"].get<std::string>();
    if (c.contains("component")) {
        if (!c["component"].is_string()) return Status::Error(name + ": \"component\" must be a type name");
        call.component = c["component"].get<std::string>();
    }
    if (c.contains("arg"))
        if (auto read = ReadArg(c["arg"], call.arg, ctx); !read.ok()) return read.Prefixed(name + ": ");
    // A target that is not a string is treated like an absent one and gets the same error.
    std::string path = c.contains("target") && c["target"].is_string() ? c["target"].get<std::string>() : "";
    if (path.empty()) return Status::Error(name + " needs a \"target\" object path");
    // Queued after the argument has been read, because CheckCall compares its kind with what the
    // method takes. The pointer leads into the binding's vector.
    ctx.Defer([&ctx, path, target = &call]() { return CheckCall(ctx, path, *target); });
    return Status::Ok();
}
}  // namespace

Status ReadValue(const nlohmann::json& j, EventBinding& out, LoadContext& ctx) {
    if (!j.is_array()) return Status::Error("expected an array of calls");
    out.calls.clear();
    // Sized once before the loop: queued work keeps pointers to these elements, and growing the
    // vector call by call would move them.
    out.calls.resize(j.size());
    for (size_t i = 0; i < j.size(); ++i)
        if (auto read = ReadCall(j[i], i, out.calls[i], ctx); !read.ok()) return read;
    return Status::Ok();
}

}  // namespace kg
