#pragma once
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/core/Math.h"

namespace kg {

// Pip, the game's friend (a round chick, sprites/friend_*.png): jumps and claps at every finish
// and unlock, shrugs kindly at a wrong move, and greets the child on the title and the main menu.
// A scene may hold it as an object "Friend" (hidden until it is needed, where it should stand);
// otherwise the template "Friend" makes it the first time it is needed.
class Friend : public Component {
public:
    Sprite idle, cheer, shrug;
    bool greetOnStart = false;

    void Start() override;
    // A jump and three claps, then it stays, wings up.
    void Cheer();
    // Wings out and a small wobble ("oops"), then back to rest.
    void Shrug();
    // A hop and a wave.
    void Greet();

    // The scene's friend, made at `where` (world) when the scene has none.
    static Ref<Friend> Find(Vector3 where);
    // Where it stands at a finish and a miss: at the bottom right, beside the next arrow's landing.
    static void CheerAtFinish();
    static void CheerAt(Vector3 where);
    static void CheerAtUnlock();
    static void ShrugAtMiss();

    static constexpr const char* kTemplate = "Friend";

private:
    void Show(const Sprite& pose);
    Routine Clap();
    Routine BackToRest(double seconds);
    // Where it stands; jumps start and end there, also when a new one cuts the last short.
    void Rest();
    RoutineHandle pose_;
    Vector3 home_;
    bool homeKnown_ = false;
};

}  // namespace kg
