#include "celebration/Friend.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"

namespace kg {
namespace {

// A portrait view (the tower) fills its middle with the finish card and its buttons, and the
// next arrow lands in the bottom right corner: there the friend stands smaller in the bottom
// left corner, beside the arrow.
bool Portrait(const Camera* camera) { return camera && camera->HalfExtents().x < camera->HalfExtents().y; }
constexpr float kPortraitScale = 0.6f;

// Beside the next arrow's landing, on the ground, in view of the camera however it has moved.
Vector3 FinishSpot() {
    Vector3 at{5.9f, -2.6f, 0};
    if (const Camera* camera = Camera::main()) {
        const Vector3 c = camera->Center();
        const Vector2 half = camera->HalfExtents();
        if (Portrait(camera)) return {c.x - half.x + 1.25f, c.y - half.y + 0.95f, 0};
        at.x = std::min(at.x, c.x + half.x - 3.1f);
        at.y += c.y;
    }
    return at;
}

// A narrow (portrait) view has no room beside its finish card for a shrug or an unlock: the
// friend would stand on the card's buttons, so it stays away there.
bool RoomForTheFriend() {
    const Camera* camera = Camera::main();
    return !camera || camera->HalfExtents().x >= 4.5f;
}

}  // namespace

void Friend::Start() {
    if (greetOnStart) Greet();
}

void Friend::Show(const Sprite& pose) {
    if (auto sprite = GetComponent<SpriteRenderer>(); sprite && pose) sprite->SetSprite(pose);
}

void Friend::Rest() {
    if (!homeKnown_) {
        home_ = transform().Position();
        homeKnown_ = true;
    }
    Tween::Stop(*Owner());
    transform().SetPosition(home_);
    transform().SetLocalEulerAngles({0, 0, 0});
}

void Friend::Cheer() {
    Owner()->SetActive(true);
    Rest();
    // A smaller friend (the portrait corner) jumps less high.
    Tween::Jump(*Owner(), home_, 1.2f * transform().LocalScale().y, 2, 1.0f);
    StopCoroutine(pose_);
    pose_ = StartCoroutine(Clap());
}

Routine Friend::Clap() {
    for (int i = 0; i < 3; ++i) {
        Show(cheer);
        co_await WaitForSeconds(0.25);
        Show(idle);
        co_await WaitForSeconds(0.15);
    }
    Show(cheer);
}

void Friend::Shrug() {
    Owner()->SetActive(true);
    Rest();
    Show(shrug);
    Tween::PunchRotation(*Owner(), {0, 0, 8}, 0.6f, 4, 0.6f);
    StopCoroutine(pose_);
    pose_ = StartCoroutine(BackToRest(1.2));
}

void Friend::Greet() {
    Rest();
    Show(cheer);
    Tween::Jump(*Owner(), home_, 0.6f, 1, 0.6f);
    StopCoroutine(pose_);
    pose_ = StartCoroutine(BackToRest(0.9));
}

Routine Friend::BackToRest(double seconds) {
    co_await WaitForSeconds(seconds);
    Show(idle);
}

Ref<Friend> Friend::Find(Vector3 where) {
    Engine& engine = Engine::Current();
    // A scene may keep its friend hidden where it should stand, until it is needed.
    if (auto go = engine.FindFirstObject([](GameObject& o) { return o.name() == "Friend"; }, /*includeInactive*/ true))
        if (auto friendly = go->GetComponent<Friend>()) return friendly;
    auto go = engine.Instantiate(std::string(kTemplate), where);
    if (!go) {
        Log::Write("Friend: the template \"Friend\" could not be made");
        return {};
    }
    go->SetName("Friend");
    return go->GetComponent<Friend>();
}

void Friend::CheerAtFinish() {
    if (!Portrait(Camera::main())) {
        CheerAt(FinishSpot());
        return;
    }
    auto friendly = Find(FinishSpot());
    if (!friendly) return;
    friendly->transform().SetLocalScale({kPortraitScale, kPortraitScale, 1});
    friendly->Cheer();
}

void Friend::CheerAt(Vector3 where) {
    if (!RoomForTheFriend()) return;
    if (auto friendly = Find(where)) friendly->Cheer();
}

void Friend::CheerAtUnlock() {
    // in the middle at the bottom, clear of the entries (the unlocked one sits at the side)
    Vector3 at{0, -3.3f, 0};
    if (const Camera* camera = Camera::main()) at.y += camera->Center().y;
    CheerAt(at);
}

void Friend::ShrugAtMiss() {
    if (!RoomForTheFriend()) return;
    if (auto friendly = Find(FinishSpot())) friendly->Shrug();
}

}  // namespace kg
