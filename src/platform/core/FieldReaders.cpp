#include "platform/core/FieldReaders.h"

#include <cmath>
#include <filesystem>
#include <limits>

namespace kg {
namespace {

const std::string kIntRange = "-2147483648 to 2147483647";

// A JSON number as text for error lines.
std::string NumberText(const nlohmann::json& j) { return j.dump(); }

}  // namespace

std::string ReadInt(const nlohmann::json& j, int& out) {
    // Each JSON number kind is range-checked before any conversion: a cast of a value that does
    // not fit would wrap (or be undefined for a double).
    if (j.is_number_unsigned()) {
        if (j.get<std::uint64_t>() > static_cast<std::uint64_t>(INT32_MAX))
            return NumberText(j) + " is out of range for an integer (" + kIntRange + ")";
        out = static_cast<int>(j.get<std::uint64_t>());
        return "";
    }
    if (j.is_number_integer()) {
        auto v = j.get<std::int64_t>();
        if (v < INT32_MIN || v > INT32_MAX) return NumberText(j) + " is out of range for an integer (" + kIntRange + ")";
        out = static_cast<int>(v);
        return "";
    }
    if (j.is_number_float()) {
        double d = j.get<double>();
        if (!std::isfinite(d) || d < static_cast<double>(INT32_MIN) || d > static_cast<double>(INT32_MAX))
            return NumberText(j) + " is out of range for an integer (" + kIntRange + ")";
        if (d != std::trunc(d)) return "expected an integer";
        out = static_cast<int>(d);
        return "";
    }
    return "expected an integer";
}

std::string ReadFloat(const nlohmann::json& j, float& out) {
    if (!j.is_number()) return "expected a number";
    // Larger magnitudes become infinite as floats and poison every sum they enter.
    double d = j.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max()))
        return NumberText(j) + " is out of range (a finite number within +/-3.4e38)";
    out = static_cast<float>(d);
    return "";
}

std::string ReadValue(const nlohmann::json& j, bool& out, LoadContext&) {
    if (!j.is_boolean()) return "expected true or false";
    out = j.get<bool>();
    return "";
}

std::string ReadValue(const nlohmann::json& j, int& out, LoadContext&) { return ReadInt(j, out); }

std::string ReadValue(const nlohmann::json& j, float& out, LoadContext&) { return ReadFloat(j, out); }

std::string ReadValue(const nlohmann::json& j, double& out, LoadContext&) {
    if (!j.is_number()) return "expected a number";
    double d = j.get<double>();
    if (!std::isfinite(d)) return NumberText(j) + " is out of range (a finite number)";
    out = d;
    return "";
}

std::string ReadValue(const nlohmann::json& j, std::string& out, LoadContext&) {
    if (!j.is_string()) return "expected a string";
    out = j.get<std::string>();
    return "";
}

std::string ReadValue(const nlohmann::json& j, std::optional<std::string>& out, LoadContext&) {
    if (j.is_null()) {
        out.reset();
        return "";
    }
    if (!j.is_string()) return "expected a string or null";
    out = j.get<std::string>();
    return "";
}

namespace {
std::string ReadFloats(const nlohmann::json& j, float* dst, size_t min, size_t max) {
    if (!j.is_array() || j.size() < min || j.size() > max) return "expected an array of " + std::to_string(min) +
                                                                     (min == max ? "" : " to " + std::to_string(max)) +
                                                                     " numbers";
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return "expected numbers";
        auto err = ReadFloat(j[i], dst[i]);
        if (!err.empty()) return "element " + std::to_string(i) + ": " + err;
    }
    return "";
}

// Resolves an object path once the whole file is built, handing the object to `set`.
void DeferObject(LoadContext& ctx, const std::string& path, std::function<void(Ref<GameObject>)> set) {
    ctx.Defer([&ctx, path, set = std::move(set)]() -> std::string {
        auto go = ctx.resolve(path);
        if (!go) return "no object at path '" + path + "'";
        set(Ref<GameObject>(go));
        return "";
    });
}

// Whether a content file exists; a name the file system cannot even look up (a part longer
// than it allows, say) is refused with the system's reason instead of throwing.
std::string CheckFile(const std::filesystem::path& root, const std::string& shown, const std::string& missing) {
    std::error_code ec;
    if (std::filesystem::exists(root / shown, ec)) return "";
    if (ec && ec != std::errc::no_such_file_or_directory) return "cannot look up '" + shown + "': " + ec.message();
    return missing;
}

std::string CheckAsset(const LoadContext& ctx, const std::string& path) {
    if (path.empty() || ctx.contentRoot.empty()) return "";
    if (path.find("..") != std::string::npos || (!path.empty() && path[0] == '/'))
        return "asset path '" + path + "' must stay inside assets/";
    return CheckFile(ctx.contentRoot, "assets/" + path, "no asset 'assets/" + path + "'");
}
}  // namespace

std::string ReadValue(const nlohmann::json& j, Vector2& out, LoadContext&) {
    float v[2] = {0, 0};
    auto err = ReadFloats(j, v, 2, 2);
    if (err.empty()) out = {v[0], v[1]};
    return err;
}

std::string ReadValue(const nlohmann::json& j, Vector3& out, LoadContext&) {
    float v[3] = {0, 0, 0};
    auto err = ReadFloats(j, v, 2, 3);
    if (err.empty()) out = {v[0], v[1], v[2]};
    return err;
}

std::string ReadValue(const nlohmann::json& j, Color& out, LoadContext&) {
    if (j.is_string()) {  // "#rrggbb" or "#rrggbbaa"
        std::string s = j.get<std::string>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return "expected \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]";
        unsigned long v = 0;
        try {
            v = std::stoul(s.substr(1), nullptr, 16);
        } catch (...) {
            return "bad colour text '" + s + "'";
        }
        if (s.size() == 7) v = (v << 8) | 0xff;
        out = {((v >> 24) & 0xff) / 255.f, ((v >> 16) & 0xff) / 255.f, ((v >> 8) & 0xff) / 255.f, (v & 0xff) / 255.f};
        return "";
    }
    float v[4] = {1, 1, 1, 1};
    auto err = ReadFloats(j, v, 3, 4);
    if (err.empty()) out = {v[0], v[1], v[2], v[3]};
    return err;
}

std::string ReadValue(const nlohmann::json& j, Sprite& out, LoadContext& ctx) {
    if (j.is_null()) {
        out = {};
        return "";
    }
    if (!j.is_string()) return "expected an asset path";
    out.path = j.get<std::string>();
    return CheckAsset(ctx, out.path);
}

std::string ReadValue(const nlohmann::json& j, AudioClip& out, LoadContext& ctx) {
    if (j.is_null()) {
        out = {};
        return "";
    }
    if (!j.is_string()) return "expected an asset path";
    out.path = j.get<std::string>();
    return CheckAsset(ctx, out.path);
}

std::string ReadValue(const nlohmann::json& j, TemplateRef& out, LoadContext& ctx) {
    if (j.is_null()) {
        out = {};
        return "";
    }
    if (!j.is_string()) return "expected a template name";
    out.name = j.get<std::string>();
    if (out.name.find('/') != std::string::npos || out.name.find("..") != std::string::npos)
        return "template name '" + out.name + "' must be a plain file name";
    if (ctx.contentRoot.empty()) return "";
    const std::string shown = "templates/" + out.name + ".json";
    return CheckFile(ctx.contentRoot, shown, "no template '" + shown + "'");
}

std::string ReadValue(const nlohmann::json& j, Ref<GameObject>& out, LoadContext& ctx) {
    if (j.is_null()) {
        out = {};
        return "";
    }
    if (!j.is_string()) return "expected an object path";
    DeferObject(ctx, j.get<std::string>(), [target = &out](Ref<GameObject> go) { *target = std::move(go); });
    return "";
}

std::string ReadArg(const nlohmann::json& j, Arg& out, LoadContext& ctx) {
    if (j.is_null()) out = std::monostate{};
    else if (j.is_boolean()) out = j.get<bool>();
    else if (j.is_number_integer()) {
        int v = 0;
        if (auto err = ReadInt(j, v); !err.empty()) return err;
        out = v;
    } else if (j.is_number()) {
        float v = 0;
        if (auto err = ReadFloat(j, v); !err.empty()) return err;
        out = v;
    } else if (j.is_string()) out = j.get<std::string>();
    else if (j.is_object() && j.contains("object") && j["object"].is_string()) {
        out = Ref<GameObject>();
        DeferObject(ctx, j["object"].get<std::string>(), [target = &out](Ref<GameObject> go) { *target = std::move(go); });
    } else
        return "an argument is a bool, number, string, null or {\"object\": path}";
    return "";
}

std::string ReadValue(const nlohmann::json& j, EventBinding& out, LoadContext& ctx) {
    if (!j.is_array()) return "expected an array of calls";
    out.calls.clear();
    out.calls.resize(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
        const auto& c = j[i];
        auto& call = out.calls[i];
        if (!c.is_object() || !c.contains("method") || !c["method"].is_string())
            return "call " + std::to_string(i) + " needs a \"method\"";
        for (auto& [key, _] : c.items())
            if (key != "target" && key != "method" && key != "arg" && key != "component")
                return "call " + std::to_string(i) + ": unknown key \"" + key + "\"";
        call.method = c["method"].get<std::string>();
        if (c.contains("component")) {
            if (!c["component"].is_string()) return "call " + std::to_string(i) + ": \"component\" must be a type name";
            call.component = c["component"].get<std::string>();
        }
        if (c.contains("arg")) {
            auto err = ReadArg(c["arg"], call.arg, ctx);
            if (!err.empty()) return "call " + std::to_string(i) + ": " + err;
        }
        std::string path = c.contains("target") && c["target"].is_string() ? c["target"].get<std::string>() : "";
        if (path.empty()) return "call " + std::to_string(i) + " needs a \"target\" object path";
        EventCall* target = &call;
        ctx.Defer([&ctx, path, target]() -> std::string {
            auto go = ctx.resolve(path);
            if (!go) return "no object at path '" + path + "'";
            target->target = Ref<GameObject>(go);
            for (auto& comp : go->Components()) {
                auto* type = comp->Type();
                if (!type || (!target->component.empty() && type->name != target->component)) continue;
                if (auto* m = type->FindMethod(target->method)) {
                    if (!ArgFits(target->arg, m->arg))
                        return "operation " + type->name + "." + target->method + " takes " +
                               (m->arg == ArgKind::None ? std::string("no argument") : ArgKindName(m->arg));
                    return "";
                }
            }
            return "no component on '" + path + "' has an operation \"" + target->method + "\"";
        });
    }
    return "";
}

}  // namespace kg
