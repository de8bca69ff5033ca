#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Arg.h"
#include "platform/core/Math.h"
#include "platform/tween/EaseType.h"

namespace kg {

class GameObject;

// What a tween changes. Jump moves and punch turns count as moves and turns for conflicts.
enum class TweenKind { Move, Scale, Rotate, Jump, Punch };

// One tween: a clock (seconds to a 0-1 fraction of a pass), a curve and an apply step.
// Engine-internal; game code holds a TweenHandle.
struct TweenState {
    TweenKind kind = TweenKind::Move;
    std::weak_ptr<GameObject> target;  // held weakly: the tween ends with its object
    GameObject* key = nullptr;         // identity of the target, for per-object operations

    // --- request ---
    std::optional<Vector3> wanted;               // full target (position, scale or rotation)
    std::optional<float> wantX, wantY, wantZ;    // single-axis targets
    std::optional<float> time, speed;
    EaseType ease = EaseType::easeOutExpo;
    LoopType loop = LoopType::none;
    bool isLocal = false;
    float height = 0;      // jump
    int jumps = 1;         // jump
    bool snapping = false; // jump
    Vector3 punch;         // punch
    int vibrato = 10;      // punch
    float elasticity = 1;  // punch

    // --- completion after each pass ---
    std::string onComplete;
    std::weak_ptr<GameObject> onCompleteTarget;
    bool hasCompleteTarget = false;
    Arg onCompleteArg;
    std::function<void()> onCompleteFn;

    // --- clock ---
    std::uint64_t createdFrame = 0;
    double delayLeft = 0;
    double elapsed = 0;   // seconds into the current pass
    double duration = 1;  // seconds of one pass, fixed when the tween begins
    double step = 0;      // seconds to advance in the current frame
    bool started = false, reverse = false, paused = false, finished = false;
    Vector3 from, to;

    bool Live() const { return !finished; }
};

}  // namespace kg
