#pragma once
#include <optional>
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace kg {

class Engine;
class GameObject;

// How a play script finds what it taps and checks.
class ScriptTargets {
public:
    // An object by child path from a scene root ("Canvas/Panel/Play") or by exact name,
    // active or not (active ones first); null when none. "tag:NAME" is the first active object
    // with that tag that a tap can reach (things thrown at random, like the fruit of a game).
    // "PATH/*" is the first child of PATH that a tap can reach (pieces made at random), and
    // "twin:TARGET" the other active object with the name of TARGET, outside it, or the nearest
    // of its parents that a tap reaches (the box whose letter is the piece's:
    // "drag Pieces/* twin:Pieces/*").
    static Ref<GameObject> Find(Engine& engine, const std::string& nameOrPath);
    // Where to tap an active object, in screen pixels: the centre of its UI rectangle, else of
    // its collider, else its position. Only when a tap there reaches the object itself.
    static std::optional<Vector2> TapPoint(const GameObject& go);
    // The screen point of an active control bound to `operation` (a UI button whose click calls
    // it, or a toolkit button whose release method it is), with argument `arg` when given,
    // that a tap reaches. A description of the problem in `why` when there is none.
    static std::optional<Vector2> ControlFor(const Engine& engine, const std::string& operation,
                                             const std::optional<std::string>& arg, std::string& why);
    // Screen pixels of the game view from fractions of it measured from its top left.
    static Vector2 ViewPoint(double fx, double fy);
};

}  // namespace kg
