#pragma once
#include <string>
#include <vector>

#include "celebration/SceneFinish.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "minigames/MiniGameFrame.h"
#include "tower/ButtonsScript.h"

namespace kg {

// "Climb the tower": a block swings above the tower; a tap drops it. A well-placed block
// stacks (a coin and a point; the tower grows and the camera climbs), a badly placed one
// wobbles off and costs a star. When the stars are gone the game is over. Lives on the main
// camera's object, where the mini-game frame sends "StartGame".
class TowerGame : public Component, public CelebratesFinish {
public:
    enum class Phase { Waiting, Swinging, Dropping, Falling, Settling, Over };

    TemplateRef blockTemplate{"TowerBlock"};
    TemplateRef coinTemplate{"TowerCoin"};
    Ref<GameObject> tower;                 // parent of the placed blocks
    std::vector<Ref<GameObject>> lifeIcons;  // one per miss allowed, dimmed as they go
    Ref<GameObject> perfectLabel;          // shown briefly after a centred drop
    Ref<GameObject> scoreLabel;            // text mesh with the number of blocks
    Ref<ButtonsScript> buttons;    // the scene's touch buttons (pause, the final pop-up)
    Ref<MiniGameFrame> frame;      // the mini-game frame (time, money)
    Ref<GameObject> canvas;        // holds the game-over pop-up
    Ref<GameObject> sounds;                // audio sources by name: Drop, Stack, Perfect, Miss, Count, Praise, Finish
    float baseTop = -3.4f;                 // world y of the top of the ground platform
    float baseHalfWidth = 1.7f;            // a block centred within this of 0 stands on the ground
    float blockWidth = 1.8f;
    float blockHeight = 0.9f;
    float swingHeight = 3.0f;              // above the tower top
    float swingAmplitude = 1.6f;
    float swingSpeed = 1.7f;               // radians a second at the start
    float swingSpeedUp = 0.07f;            // added per stacked block
    float swingSpeedMax = 3.6f;
    float gravity = 28;
    float perfectDistance = 0.22f;         // this close to the block below: snaps to the centre
    float stackFraction = 0.62f;           // stacks while the offset is below this part of a width
    float cameraMargin = -0.9f;            // the tower top stays this far below the view centre
    int missesAllowed = 3;

    void Start() override;
    void Update() override;
    // Idle while nothing of it moves: waiting for the first tap, paused or over, with the camera
    // settled, no coin rising, no block squashing and no "perfect" label to hide.
    bool UpdateIsIdle() const override;

    // The frame's tap came: the first block appears.
    void StartGame();
    // Drops the swinging block (what a tap on the play area does).
    void Drop();

    Phase GetPhase() const { return phase_; }
    int Stacked() const { return stacked_; }
    int Misses() const { return misses_; }
    float TopX() const { return topX_; }
    float TopY() const { return topY_; }
    const Ref<GameObject>& Current() const { return block_; }
    // Puts the swinging block at a horizontal offset (tests and scripted play).
    void SetSwingX(float x);

private:
    void SpawnBlock();
    void Swing(float dt);
    void Fall(float dt);
    void Land();
    void Stack(float x, bool perfect);
    void Miss(float dx);
    void FallOff(float dt);
    void GameOver();
    void FollowCamera(float dt);
    void TapToDrop();
    void Play(const std::string& source, const std::string& clip = "");
    void ShowScore();
    void MoveCoins(float dt);
    void Animate(double now);
    bool Paused() const;
    Ref<GameObject> CanvasChild(const std::string& path) const;

    Phase phase_ = Phase::Waiting;
    Ref<GameObject> block_;
    std::vector<Ref<GameObject>> placed_;
    float topX_ = 0, topY_ = 0;
    float phaseAngle_ = 0, vy_ = 0, vx_ = 0, spin_ = 0;
    float cameraBaseY_ = 0;
    double perfectUntil_ = -1, squashStart_ = -1, spawnAt_ = -1;
    Ref<GameObject> squashed_;
    std::vector<Ref<GameObject>> coins_;
    int stacked_ = 0, misses_ = 0;
};

}  // namespace kg
