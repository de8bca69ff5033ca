#include "celebration/SceneFinish.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "effects/RightArrowEffect.h"
#include "celebration/Friend.h"
#include "celebration/NextArrow.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldReaders.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/VisualComponent.h"
#include "platform/tween/Tween.h"

namespace kg {
namespace {

// Room kept between the landed arrow and the screen's right edge.
constexpr float kEdgeMargin = 0.3f;

// Half the width the arrow shows, in world units (its picture, else a smallest touch target).
float HalfWidth(const GameObject& next) {
    float w = Viewport::MinTouchWorldSize();
    if (auto sprite = next.GetComponent<SpriteRenderer>())
        w = std::max(w, sprite->GetSize().x * std::fabs(next.transform().LossyScale().x));
    return w / 2;
}

// The landing point (the arrow's NextArrow, else the default spot), moved left when the camera's right edge would cut the arrow: on a 16:9
// screen x 8.91 is the edge itself, on 4:3 it is off the screen. Its height is taken from the
// camera's centre, so a camera that has followed the play upwards (the tower) still shows it.
Vector3 Landing(const GameObject& next) {
    Vector2 spot = NextArrow::kDefaultLanding;
    if (auto arrow = next.GetComponent<NextArrow>()) spot = arrow->landing;
    Vector3 target{spot.x, spot.y, 0};
    target.z = next.transform().Position().z;
    const Camera* camera = Camera::main();
    if (!camera) return target;
    const float right = camera->Center().x + camera->HalfExtents().x;
    target.x = std::min(target.x, right - HalfWidth(next) - kEdgeMargin);
    target.y += camera->Center().y;
    // A portrait view (the tower) fills its middle with the finish card and its buttons: the
    // arrow goes to the bottom corner instead, clear of them.
    if (camera->HalfExtents().x < camera->HalfExtents().y)
        target.y = camera->Center().y - camera->HalfExtents().y + HalfWidth(next) + kEdgeMargin / 3;
    target.z = next.transform().Position().z;
    return target;
}

constexpr const char* kArrowDefault = "next";
constexpr const char* kBurstDefault = "subpar";
const std::vector<std::string> kSoundDefaults{"task5", "task4"};

// The parts the host was handed at load; null for a class that does not carry them (AddTrio
// on a bare TypeInfo), which then celebrates with none and logs what is missing.
FinishParts* PartsOf(Component& host) {
    auto* holder = dynamic_cast<CelebratesFinish*>(&host);
    return holder ? &holder->finish : nullptr;
}
const FinishParts* Of(const Component& host) { return PartsOf(const_cast<Component&>(host)); }

// A field reader for one part: refuses a class that cannot hold the parts.
template <class Read>
Status WithParts(Component& c, Read read) {
    FinishParts* parts = PartsOf(c);
    if (!parts) return Status::Error("this class does not carry the finish's parts");
    return read(*parts);
}

// The arrow handed to the host, logged when there is none.
Ref<GameObject> Arrow(const Component& host) {
    const FinishParts* parts = Of(host);
    if (!parts || !parts->arrow) {
        Log::Write(std::string("SceneFinish: no \"") + kArrowDefault + "\" in the scene");
        return {};
    }
    return parts->arrow;
}

// A part handed in as an object, played through its component of type T. An empty slot (the
// scene lacks the default object) is logged with that default name.
template <class T>
Ref<T> Part(const Ref<GameObject>& go, const std::string& defaultName, const char* what) {
    if (!go) {
        Log::Write("SceneFinish: no \"" + defaultName + "\" in the scene");
        return {};
    }
    auto c = go->GetComponent<T>();
    if (!c) Log::Write("SceneFinish: \"" + go->name() + "\" has no " + what);
    return c;
}

void Move(GameObject& next, Component& host, const std::string& completion) {
    Tween::MoveTo(next, TweenArgs()
                            .Position(Landing(next))
                            .Time(1)
                            .Ease(EaseType::easeOutBounce)
                            .OnComplete(completion, host.gameObject()));
}

void Burst(const Component& host) {
    const FinishParts* parts = Of(host);
    if (auto burst = Part<ParticleSystem>(parts ? parts->burst : Ref<GameObject>(), kBurstDefault, "ParticleSystem"))
        burst->Play();
}

void Sounds(const Component& host) {
    const FinishParts* parts = Of(host);
    const std::vector<Ref<GameObject>> none(kSoundDefaults.size());
    const auto& sounds = parts ? parts->sounds : none;
    for (size_t i = 0; i < sounds.size(); ++i) {
        const std::string fallback = i < kSoundDefaults.size() ? kSoundDefaults[i] : "sound " + std::to_string(i + 1);
        if (auto audio = Part<AudioSource>(sounds[i], fallback, "AudioSource")) audio->Play();
    }
}

// The host's reference fields for its parts: in a scene file ordinary references; on a
// template resolved against the scene the instance is placed in.
// One object part: `slot` of the host's parts, `fallback` the name a file that leaves it out gets.
FieldInfo ObjectField(const char* name, const char* fallback, Ref<GameObject> FinishParts::*slot) {
    FieldInfo f;
    f.name = name;
    f.typeName = std::string("object = \"") + fallback + "\"";
    f.read = [slot](Component& c, const nlohmann::json& j, LoadContext& ctx) {
        return WithParts(c, [&](FinishParts& p) { return ReadReference(&j, p.*slot, "", Need::Optional, ctx, "", true); });
    };
    f.unset = [slot, fallback](Component& c, LoadContext& ctx) {
        return WithParts(c, [&](FinishParts& p) { return ReadReference(nullptr, p.*slot, fallback, Need::Optional, ctx, "", true); });
    };
    return f;
}

FieldInfo SoundsField() {
    FieldInfo f;
    f.name = "finishSounds";
    f.typeName = "object[] = [\"task5\", \"task4\"]";
    f.read = [](Component& c, const nlohmann::json& j, LoadContext& ctx) {
        return WithParts(c, [&](FinishParts& p) { return ReadReferences(&j, p.sounds, {}, Need::Optional, ctx); });
    };
    f.unset = [](Component& c, LoadContext& ctx) {
        return WithParts(c, [&](FinishParts& p) { return ReadReferences(nullptr, p.sounds, kSoundDefaults, Need::Optional, ctx); });
    };
    return f;
}

MethodInfo Operation(const std::string& name, void (*run)(Component&, bool), bool withCompletion) {
    MethodInfo m;
    m.name = name;
    m.call = [run, withCompletion](Component& host, const Arg&) { run(host, withCompletion); };
    return m;
}

}  // namespace

void SceneFinish::MoveNext(Component& host, const std::string& completion) {
    if (auto next = Arrow(host)) Move(*next, host, completion);
}

void SceneFinish::PlayBurst(Component& host) { Burst(host); }

void SceneFinish::PlaySounds(Component& host) { Sounds(host); }

void SceneFinish::endscene(Component& host, bool withCompletion) {
    MoveNext(host, withCompletion ? "NextEffect" : "");
    Burst(host);
    Sounds(host);
    Friend::CheerAtFinish();
}

void SceneFinish::RaiseOverCanvas(Component& host, bool raise) {
    std::vector<Ref<GameObject>> lifted;
    // The friend is often made at run time from its template, so it is taken when the card shows.
    if (auto friendly = Engine::Current().FindObjectOfType<Friend>()) lifted.push_back(friendly->gameObject());
    if (const FinishParts* parts = Of(host); parts && parts->burst && parts->burst->activeInHierarchy())
        lifted.push_back(parts->burst);
    for (auto& go : lifted)
        for (auto& visual : go->GetComponents<VisualComponent>())
            visual->Item().SetLayer(raise ? RenderLayer::Front : RenderLayer::World);
}

void SceneFinish::NextEffect(Component& host) {
    if (auto next = Arrow(host)) next->AddComponent<RightArrowEffect>();
}

void SceneFinish::OnClickNext(Component&) { SceneManager::LoadScene(""); }

void SceneFinish::AddTrio(TypeInfo& type, bool withCompletion) {
    auto add = [&type](MethodInfo m) {
        if (!type.FindMethod(m.name)) type.methods.push_back(std::move(m));
    };
    add(Operation("endscene", [](Component& host, bool with) { endscene(host, with); }, withCompletion));
    add(Operation("NextEffect", [](Component& host, bool) { NextEffect(host); }, withCompletion));
    add(Operation("OnClickNext", [](Component& host, bool) { OnClickNext(host); }, withCompletion));
    for (FieldInfo f : {ObjectField("finishArrow", kArrowDefault, &FinishParts::arrow),
                        ObjectField("finishBurst", kBurstDefault, &FinishParts::burst), SoundsField()})
        if (!type.FindField(f.name)) type.fields.push_back(std::move(f));
}

}  // namespace kg
