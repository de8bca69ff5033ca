#pragma once
#include <span>

#include "drag/Notification.h"
#include "drag/TapToPlace.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Math.h"
#include "platform/core/RunStatic.h"
#include "platform/tween/TweenHandle.h"

namespace kg {

// How a held piece follows the finger.
enum class DragFollow {
    Free,         // x, y and z
    Plane,        // x and y, z kept at 0
    AlongBottom,  // x only, within -reach..reach, at y = bottomY (the catching game's basket)
    None,         // it stays where it is (it is only lifted)
};
inline constexpr EnumName<DragFollow> kDragFollowNames[] = {{"free", DragFollow::Free},
                                                            {"plane", DragFollow::Plane},
                                                            {"alongBottom", DragFollow::AlongBottom},
                                                            {"none", DragFollow::None}};
constexpr std::span<const EnumName<DragFollow>> EnumNames(DragFollow) { return kDragFollowNames; }

// Where a piece goes when it is let go.
enum class DragReturn {
    SnapBack,    // at once to its home position
    BounceBack,  // a 1 s ease-out-bounce tween to its home x and y
    Stay,        // nowhere
};
inline constexpr EnumName<DragReturn> kDragReturnNames[] = {
    {"snapBack", DragReturn::SnapBack}, {"bounceBack", DragReturn::BounceBack}, {"stay", DragReturn::Stay}};
constexpr std::span<const EnumName<DragReturn>> EnumNames(DragReturn) { return kDragReturnNames; }

// The drag kit's one controller: a piece the finger picks up, carries and lets go. What differs
// between the game's drags is in its settings (plain fields that scene files may set); the
// registered flavours "Drag", "dg" and "dg1" are this class with their own defaults
// (SnapBackDrag, BasketDrag, BounceBackDrag). While held, its sprite draws at `heldOrder`; on release the drop targets
// learn of it through the release flag (ReleaseFlag, which they know as ColliderHandler::MouseUp)
// when `raisesReleaseFlag`.
// A tap on the piece and then a tap where it belongs does what a drag there would (TapToPlace).
class DragPiece : public Component {
public:
    static constexpr float kBounceSeconds = 1.0f;
    // Raised on every release of a drag that raises it, lowered when such a drag begins; the
    // drop targets clear it when they take (or refuse) a piece.
    static inline RunStatic<bool> ReleaseFlag{false};
    static constexpr float kBasketY = -2.43f, kBasketReach = 4.0f;  // the catching game's basket

    // --- settings ---
    DragFollow follow = DragFollow::Free;
    float bottomY = kBasketY;  // AlongBottom: the height it keeps
    float reach = kBasketReach;  // AlongBottom: how far from x = 0 it may go
    DragReturn comesBack = DragReturn::SnapBack;
    // Home (position and sorting order) is taken on the first frame; otherwise at each press.
    bool homeAtStart = false;
    int heldOrder = 20;  // sorting order of its sprite while held
    bool pausesTweens = false;       // its own tweens stand still while it is held
    bool raisesReleaseFlag = true;   // lowered at each press, raised at each release
    bool playsDropSound = false;     // `dropSound` plays on release
    Ref<AudioSource> dropSound;      // the scene's, "DropSound" unless the file names another
    Ref<AudioSource> pickSound;      // the scene's, played when a tap chooses the piece ("PickSound")
    // When pressed, the piece punch-rotates its twin (the place it belongs to), while that is shown.
    bool punchesTwin = false;
    Ref<GameObject> twin;
    bool logsMoves = false;          // "Baskit transform" at each move
    Ref<GameObject> hideOnRelease;   // its sprite is switched off when the piece is let go
    bool tapThenTap = true;

    // --- state ---
    Vector3 offset;        // piece position minus the pointer's world point at press
    Vector3 homePosition;  // where it comes back to
    int homeOrder = 0;     // its sprite's sorting order when not held
    Notification ActionDownEvent, ActionMoveEvent, ActionUpEvent;

    void Start() override;
    void OnMouseDown(const PointerEvent& e) override;
    void OnMouseDrag(const PointerEvent& e) override;
    void OnMouseUp(const PointerEvent& e) override;
    void Update() override;
    // Its Update only answers a press or release that just came.
    bool UpdateIsIdle() const override { return true; }

private:
    void TakeHome();
    void Hold(Vector3 pointerWorld);
    void Follow(Vector3 pointerWorld);
    void Let();
    // Where a tap-then-tap flight to the tapped world point ends.
    Vector3 Destination(Vector3 tapped) const;
    Routine Fly(Vector3 target);
    TapToPlace tap_;
    TweenHandle return_;  // the bounce home, while it runs
    bool flying_ = false;
};

}  // namespace kg
