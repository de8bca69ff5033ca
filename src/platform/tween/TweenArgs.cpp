/*
 * Fills a TweenArgs from parameter names and values whose kind is known only at run time. FromJson
 * turns each JSON member into a TweenValue and passes it to Set, which picks the field by
 * lower-cased name; curve and loop names go on to the by-name Ease and Loop. A member with an
 * unknown name or an unfit kind is logged and skipped, so the others still take effect.
 */
#include "platform/tween/TweenArgs.h"

#include <cctype>
#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace kg {
namespace {

// tolower is undefined for negative values other than EOF, so each char goes through unsigned char
// first.
std::string Lower(const std::string& s) {
    std::string out = s;
    for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// get_if matches the exact alternative, so a bool is no number: Set("time", true) is rejected
// instead of giving 1 second.
std::optional<float> AsNumber(const TweenValue& v) {
    if (auto* i = std::get_if<int>(&v)) return static_cast<float>(*i);
    if (auto* f = std::get_if<float>(&v)) return *f;
    if (auto* d = std::get_if<double>(&v)) return static_cast<float>(*d);
    return std::nullopt;
}

std::optional<std::string> AsText(const TweenValue& v) {
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    // A std::string must not be built from a null pointer, so null becomes empty text.
    if (auto* c = std::get_if<const char*>(&v)) return *c ? std::string(*c) : std::string();
    return std::nullopt;
}

void Rejected(const std::string& name) { Log::Write("Tween: parameter \"" + name + "\" has a value of the wrong kind"); }

}  // namespace

TweenArgs& TweenArgs::Ease(const std::string& name) {
    if (auto e = EaseTypeFromName(name)) ease = *e;
    else Log::Write("Tween: unknown ease type \"" + name + "\"");
    return *this;
}

TweenArgs& TweenArgs::Loop(const std::string& name) {
    if (auto l = LoopTypeFromName(name)) loop = *l;
    else Log::Write("Tween: unknown loop type \"" + name + "\"");
    return *this;
}

TweenArgs& TweenArgs::OnComplete(std::string method, Ref<GameObject> target) {
    onComplete = std::move(method);
    // An empty target keeps the one set before, so OnCompleteTarget(a).OnComplete("done") still
    // sends to a; OnCompleteTarget with an empty Ref clears it.
    if (target) onCompleteTarget = std::move(target);
    return *this;
}

TweenArgs& TweenArgs::OnCompleteTarget(Ref<GameObject> target) {
    onCompleteTarget = std::move(target);
    return *this;
}

TweenArgs& TweenArgs::Set(const std::string& name, const TweenValue& value) {
    const std::string key = Lower(name);
    // At most one of the two holds a value; for a Vector3, an enum, a Ref or a bool both are
    // empty.
    auto number = AsNumber(value);
    auto text = AsText(value);
    auto setNumber = [&](std::optional<float>& field) {
        if (number) field = *number;
        else Rejected(name);
    };
    auto setVector = [&](std::optional<Vector3>& field) {
        if (auto* v = std::get_if<Vector3>(&value)) field = *v;
        else Rejected(name);
    };
    if (key == "x") setNumber(x);
    else if (key == "y") setNumber(y);
    else if (key == "z") setNumber(z);
    else if (key == "time") setNumber(time);
    else if (key == "speed") setNumber(speed);
    else if (key == "delay") {
        if (number) delay = *number;
        else Rejected(name);
    } else if (key == "position") setVector(position);
    else if (key == "scale") setVector(scale);
    else if (key == "rotation") setVector(rotation);
    else if (key == "easetype") {
        if (auto* e = std::get_if<EaseType>(&value)) ease = *e;
        else if (text) Ease(*text);
        else Rejected(name);
    } else if (key == "looptype") {
        if (auto* l = std::get_if<LoopType>(&value)) loop = *l;
        else if (text) Loop(*text);
        else Rejected(name);
    } else if (key == "islocal") {
        if (auto* b = std::get_if<bool>(&value)) isLocal = *b;
        else Rejected(name);
    } else if (key == "oncomplete") {
        if (text) onComplete = *text;
        else Rejected(name);
    } else if (key == "oncompletetarget") {
        if (auto* r = std::get_if<Ref<GameObject>>(&value)) onCompleteTarget = *r;
        else Rejected(name);
    } else if (key == "oncompleteparams") {
        // bool and int come before `number`, which is also filled for an int: 3 must reach the
        // receiver as an int, not as 3.0f. A double arrives as a float.
        if (auto* b = std::get_if<bool>(&value)) onCompleteArg = *b;
        else if (auto* i = std::get_if<int>(&value)) onCompleteArg = *i;
        else if (number) onCompleteArg = *number;
        else if (text) onCompleteArg = *text;
        else if (auto* r = std::get_if<Ref<GameObject>>(&value)) onCompleteArg = *r;
        else Rejected(name);
    } else {
        Log::Write("Tween: unknown parameter \"" + name + "\"");
    }
    return *this;
}

TweenArgs TweenArgs::FromJson(const nlohmann::json& j) {
    TweenArgs args;
    if (!j.is_object()) {
        Log::Write("Tween: parameters must be a JSON object");
        return args;
    }
    // Only an array of exactly three numbers becomes a Vector3; [1, 2] or null ends in the last
    // log line of the loop.
    for (const auto& [name, v] : j.items()) {
        if (v.is_boolean()) args.Set(name, v.get<bool>());
        else if (v.is_number_integer()) args.Set(name, v.get<int>());
        else if (v.is_number()) args.Set(name, v.get<double>());
        else if (v.is_array() && v.size() == 3 && v[0].is_number() && v[1].is_number() && v[2].is_number())
            args.Set(name, Vector3{v[0].get<float>(), v[1].get<float>(), v[2].get<float>()});
        else if (v.is_string() && Lower(name) == "oncompletetarget") {
            // Scene data names the target object; it must exist when the tween is made.
            auto target = Engine::HasCurrent() ? Engine::Current().Find(v.get<std::string>()) : Ref<GameObject>();
            // A failed lookup leaves the target as it was; with none set, the completion goes to
            // the tweened object.
            if (target) args.OnCompleteTarget(target);
            else Log::Write("Tween: no object \"" + v.get<std::string>() + "\" for oncompletetarget");
        } else if (v.is_string()) args.Set(name, v.get<std::string>());
        else Log::Write("Tween: parameter \"" + name + "\" has a value of the wrong kind");
    }
    return args;
}

}  // namespace kg
