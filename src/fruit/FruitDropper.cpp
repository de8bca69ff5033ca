/*
 * Runs two separate things: a chain of timed routines that drops random fruit, and a check in each
 * frame for a press that should slide the basket. Awake measures the drop area once, before Start
 * sets off the chain, so moving the dropper later changes the height of the drops but not their x
 * range.
 */
#include "fruit/FruitDropper.h"

#include <algorithm>

#include "drag/DragPiece.h"
#include "drag/TapToPlace.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/render/RectTransform.h"
#include "platform/render/Tk2dButton.h"
#include "platform/physics/BoxCollider.h"
#include "platform/tween/Tween.h"

namespace kg {

void FruitDropper::Awake() {
    if (!coll) coll = GetComponent<BoxCollider>();
    const float x = transform().Position().x;
    // Without a collider the half width is 0, so x1 equals x2 and the fruit falls from the
    // dropper's own x.
    const float half = coll ? coll->WorldHalfExtents().x : 0;
    x1 = x - half;
    x2 = x + half;
}

void FruitDropper::Start() { StartCoroutine(MiniGame(1)); }

Routine FruitDropper::MiniGame(float delaySeconds) {
    co_await WaitForSecondsRealtime(delaySeconds);
    Drop();
    // Each routine drops once and starts its successor with a new delay, so one chain runs at a
    // time; starting MiniGame elsewhere would add a second stream of fruit.
    StartCoroutine(MiniGame(Random::Range(1.0f, 2.0f)));
}

void FruitDropper::Drop() {
    // An empty list skips this drop only; the chain goes on and picks up fruit added later.
    if (AllFruit.empty()) return;
    const TemplateRef& fruit = AllFruit[Random::Range(0, static_cast<int>(AllFruit.size()))];
    const Vector3 at = transform().Position();
    Instantiate(fruit, Vector3{Random::Range(x1, x2), at.y, at.z});
}

void FruitDropper::Update() {
    if (auto* press = Engine::Current().Input().PressThisFrame()) SlideBasket(*press);
}

// A press anywhere but on the basket, a piece or a button moves the basket to that x.
void FruitDropper::SlideBasket(const PointerEvent& press) {
    if (!basket) return;
    if (TapToPlace::IsChosen(*basket)) return;  // tap-then-tap flies it already
    const Ref<GameObject>& pressed = press.over;
    // A press on one of these already has a meaning of its own, so the basket must stay put.
    if (pressed && (TapToPlace::IsDragPiece(*pressed) || pressed->GetComponent<RectTransform>() ||
                    pressed->GetComponent<Tk2dButton>()))
        return;
    // The basket keeps to its drag's bounds (the defaults when it has none).
    auto drag = basket->GetComponent<DragPiece>();
    const float reach = drag ? drag->reach : DragPiece::kBasketReach;
    // With a reach of 3, a press at x 5 sends the basket to 3. The reach must not be negative, as
    // std::clamp needs its low bound at or below the high one.
    const float x = std::clamp(press.world.x, -reach, reach);
    Tween::MoveTo(*basket, TweenArgs().X(x).Y(drag ? drag->bottomY : DragPiece::kBasketY).Time(TapToPlace::kFlightSeconds).Ease(EaseType::easeOutQuad));
}

}  // namespace kg
