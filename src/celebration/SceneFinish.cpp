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

// The scene's arrow: the NextArrow of the loaded scenes, which holds the finish's other parts.
// The finish runs once per activity, so the arrow is taken when it runs.
Ref<NextArrow> Arrow() {
    auto arrow = Engine::Current().FindObjectOfType<NextArrow>();
    if (!arrow) Log::Write("SceneFinish: no \"next\" in the scene");
    return arrow;
}

// A part handed in as an object, played through its component of type T. An empty slot (the
// scene lacks the default object) is logged with that default name.
template <class T>
Ref<T> Part(const Ref<GameObject>& go, const char* defaultName, const char* what) {
    if (!go) {
        Log::Write(std::string("SceneFinish: no \"") + defaultName + "\" in the scene");
        return {};
    }
    auto c = go->GetComponent<T>();
    if (!c) Log::Write("SceneFinish: \"" + go->name() + "\" has no " + what);
    return c;
}

constexpr const char* kDefaultSounds[] = {"task5", "task4"};

MethodInfo Operation(const std::string& name, void (*run)(Component&, bool), bool withCompletion) {
    MethodInfo m;
    m.name = name;
    m.call = [run, withCompletion](Component& host, const Arg&) { run(host, withCompletion); };
    return m;
}

}  // namespace

void SceneFinish::MoveNext(Component& host, const std::string& completion) {
    auto arrow = Arrow();
    if (!arrow) return;
    GameObject& next = *arrow->Owner();
    Tween::MoveTo(next, TweenArgs()
                            .Position(Landing(next))
                            .Time(1)
                            .Ease(EaseType::easeOutBounce)
                            .OnComplete(completion, host.gameObject()));
}

void SceneFinish::PlayBurst() {
    auto arrow = Arrow();
    if (!arrow) return;
    if (auto burst = Part<ParticleSystem>(arrow->burst, "subpar", "ParticleSystem")) burst->Play();
}

void SceneFinish::PlaySounds() {
    auto arrow = Arrow();
    if (!arrow) return;
    for (size_t i = 0; i < arrow->sounds.size(); ++i) {
        const char* fallback = i < std::size(kDefaultSounds) ? kDefaultSounds[i] : "sound";
        if (auto audio = Part<AudioSource>(arrow->sounds[i], fallback, "AudioSource")) audio->Play();
    }
}

void SceneFinish::endscene(Component& host, bool withCompletion) {
    MoveNext(host, withCompletion ? "NextEffect" : "");
    PlayBurst();
    PlaySounds();
    Friend::CheerAtFinish();
}

void SceneFinish::RaiseOverCanvas(bool raise) {
    std::vector<Ref<GameObject>> lifted;
    if (auto go = FindObject("Friend")) lifted.push_back(go);  // often made at run time from its template
    if (auto arrow = Engine::Current().FindObjectOfType<NextArrow>(); arrow && arrow->burst && arrow->burst->activeInHierarchy())
        lifted.push_back(arrow->burst);
    for (auto& go : lifted)
        for (auto& visual : go->GetComponents<VisualComponent>())
            visual->Item().SetLayer(raise ? RenderLayer::Front : RenderLayer::World);
}

void SceneFinish::NextEffect(Component&) {
    if (auto arrow = Arrow()) arrow->Owner()->AddComponent<RightArrowEffect>();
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
