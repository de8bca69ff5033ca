#include "celebration/SceneFinish.h"

#include <algorithm>
#include <cmath>

#include "effects/RightArrowEffect.h"
#include "celebration/Friend.h"
#include "celebration/NextArrow.h"
#include "platform/audio/AudioSource.h"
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

// The celebration's objects are looked up by name each time: it runs once per activity.
Ref<GameObject> Expect(const char* name) {
    auto go = FindObject(name);
    if (!go) Log::Write(std::string("SceneFinish: no \"") + name + "\" in the scene");
    return go;
}

template <class T>
Ref<T> ExpectComponent(const char* name, const char* what) {
    auto go = Expect(name);
    if (!go) return {};
    auto c = go->GetComponent<T>();
    if (!c) Log::Write(std::string("SceneFinish: \"") + name + "\" has no " + what);
    return c;
}

void PlaySound(const char* name) {
    if (auto audio = ExpectComponent<AudioSource>(name, "AudioSource")) audio->Play();
}

MethodInfo Operation(const std::string& name, void (*run)(Component&, bool), bool withCompletion) {
    MethodInfo m;
    m.name = name;
    m.call = [run, withCompletion](Component& host, const Arg&) { run(host, withCompletion); };
    return m;
}

}  // namespace

void SceneFinish::MoveNext(Component& host, const std::string& completion) {
    auto next = Expect("next");
    if (!next) return;
    Tween::MoveTo(*next, TweenArgs()
                             .Position(Landing(*next))
                             .Time(1)
                             .Ease(EaseType::easeOutBounce)
                             .OnComplete(completion, host.gameObject()));
}

void SceneFinish::PlayBurst() {
    if (auto burst = ExpectComponent<ParticleSystem>("subpar", "ParticleSystem")) burst->Play();
}

void SceneFinish::PlaySounds() {
    PlaySound("task5");
    PlaySound("task4");
}

void SceneFinish::endscene(Component& host, bool withCompletion) {
    MoveNext(host, withCompletion ? "NextEffect" : "");
    PlayBurst();
    PlaySounds();
    Friend::CheerAtFinish();
}

void SceneFinish::RaiseOverCanvas(bool raise) {
    for (const char* name : {"Friend", "subpar"})
        if (auto go = FindObject(name))
            for (auto& visual : go->GetComponents<VisualComponent>())
                visual->Item().SetLayer(raise ? RenderLayer::Front : RenderLayer::World);
}

void SceneFinish::NextEffect(Component&) {
    if (auto next = Expect("next")) next->AddComponent<RightArrowEffect>();
}

void SceneFinish::OnClickNext(Component&) { SceneManager::LoadScene(""); }

void SceneFinish::AddTrio(TypeInfo& type, bool withCompletion) {
    auto add = [&type](MethodInfo m) {
        if (!type.FindMethod(m.name)) type.methods.push_back(std::move(m));
    };
    add(Operation("endscene", [](Component& host, bool with) { endscene(host, with); }, withCompletion));
    add(Operation("NextEffect", [](Component& host, bool) { NextEffect(host); }, withCompletion));
    add(Operation("OnClickNext", [](Component& host, bool) { OnClickNext(host); }, withCompletion));
}

}  // namespace kg
