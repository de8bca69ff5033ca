/*
 * Runs the stacking game as a chain of phases. StartGame leaves Waiting and SpawnBlock starts
 * Swinging; Drop leads to Dropping, and Land then calls Stack or Miss. Stack goes to Settling,
 * while Miss goes to Falling, which ends in Settling or, once the misses are used up, in GameOver.
 * topX_ and topY_ hold the middle and height of the tower's top, and spawning, landing and the
 * camera all work from them. ButtonsScript::canPlay pauses the phases, but not the camera, coins
 * or effects.
 */
#include "tower/TowerGame.h"

#include <algorithm>
#include <cmath>

#include "tower/ButtonsScript.h"
#include "minigames/DoubleMoneyOffer.h"
#include "minigames/MiniGameFrame.h"
#include "tower/TowerFruitChoice.h"
#include "celebration/SceneFinish.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Text.h"
#include "platform/render/Tk2dTextMesh.h"
#include "progress/Wallet.h"

namespace kg {
namespace {

constexpr const char* kBlockPictures[] = {"sprites/ui_pill_blue.png", "sprites/ui_pill_green.png",
                                          "sprites/ui_pill_orange.png", "sprites/ui_pill_red.png"};
constexpr const char* kFruit[] = {"sprites/apple.png",      "sprites/banana.png", "sprites/grapes.png",
                                  "sprites/orange.png",     "sprites/pear.png",   "sprites/strawberry.png",
                                  "sprites/watermelon.png", "sprites/cherries.png"};
constexpr const char* kGameOverPopUp = "PopUps/PopUpGameOverPortrait";
constexpr const char* kCoinsText = "PopUps/PopUpGameOverPortrait/AnimationHolder/Body/BodyContent/CoinsFinalSlot/CoinsFinalSlotText";
constexpr const char* kVideoOffer = "PopUps/PopUpGameOverPortrait/AnimationHolder/Body/BodyContent/WatchVideoHolder";
constexpr double kSquashSeconds = 0.18;
constexpr double kPerfectSeconds = 0.8;
constexpr double kNextBlockSeconds = 0.3;
constexpr float kCoinRise = 1.6f;  // world units a second
// How far below the camera's position, in world units, a missed block must fall before it is
// removed.
constexpr float kFallOffMargin = 6.5f;

// The fruit of the n-th block: the one chosen on the start screen, else the next of the eight.
std::string BlockFruit(int n) {
    const std::string chosen = TowerFruitChoice::Chosen();
    // Only a path from the list is accepted, so an outdated or altered stored value falls back to
    // taking turns. With nothing chosen, block 9 gets index 9 % 8 = 1, the banana.
    for (const char* fruit : kFruit)
        if (chosen == fruit) return chosen;
    if (!chosen.empty()) Log::Write("TowerGame: unknown chosen fruit \"" + chosen + "\", the blocks take turns");
    return kFruit[n % 8];
}

void SetSprite(const Ref<GameObject>& go, const std::string& path) {
    if (auto r = go ? go->GetComponent<SpriteRenderer>() : Ref<SpriteRenderer>()) r->SetSprite(Sprite{path});
}

}  // namespace

Ref<GameObject> TowerGame::CanvasChild(const std::string& path) const {
    return canvas ? canvas->FindChild(path) : Ref<GameObject>();
}

void TowerGame::Start() {
    // The starting height is the lowest the camera goes; FollowCamera only aims above it.
    cameraBaseY_ = Owner()->transform().Position().y;
    topX_ = 0;
    topY_ = baseTop;
    if (perfectLabel) perfectLabel->SetActive(false);
    ShowScore();
    if (buttons) buttons->StartCoroutine(buttons->InitializeGame());
}

void TowerGame::StartGame() {
    // A second call during or after a game does nothing, so it can't spawn an extra block.
    if (phase_ != Phase::Waiting) return;
    if (frame) frame->StartMeasureTime();
    Play("Praise", "sounds/phrases/lets_play.ogg");
    SpawnBlock();
}

// Without a ButtonsScript the game counts as running.
bool TowerGame::Paused() const {
    return buttons && !buttons->canPlay;
}

// Idle needs more than a stopped phase: a squash, a visible "perfect" label, a rising coin or a
// moving camera must finish first. The 0.001 tolerance matches FollowCamera's.
bool TowerGame::UpdateIsIdle() const {
    const bool still = phase_ == Phase::Waiting || phase_ == Phase::Over || Paused();
    if (!still || squashed_ || perfectUntil_ >= 0) return false;
    for (const auto& c : coins_)
        if (c) return false;
    const float target = std::max(cameraBaseY_, topY_ - cameraMargin);
    return std::fabs(target - Owner()->transform().Position().y) < 0.001f;
}

void TowerGame::Update() {
    const float dt = static_cast<float>(Time::deltaTime());
    FollowCamera(dt);
    MoveCoins(dt);
    Animate(Time::time());
    // The effects above run before this test, so they finish even while paused or after the game
    // is over.
    if (Paused()) return;
    // Settling is left out because block_ is meant to be empty then; including it would skip the
    // delay before the next block.
    const bool needsBlock = phase_ == Phase::Swinging || phase_ == Phase::Dropping || phase_ == Phase::Falling;
    if (needsBlock && !block_) {
        SpawnBlock();  // the block was taken away (destroyed from outside): a new one swings
        return;
    }
    switch (phase_) {
        case Phase::Swinging:
            Swing(dt);
            TapToDrop();
            break;
        case Phase::Dropping: Fall(dt); break;
        case Phase::Falling: FallOff(dt); break;
        case Phase::Settling:
            if (Time::time() >= spawnAt_) SpawnBlock();
            break;
        default: break;
    }
}

void TowerGame::SpawnBlock() {
    const float y = topY_ + swingHeight + blockHeight / 2;
    block_ = Engine::Current().Instantiate(blockTemplate, Vector3{0, y, 0});
    if (!block_) {
        Log::Write("TowerGame: no block template " + blockTemplate.name);
        // Leaving the active phases keeps Update from trying the missing template again every
        // frame.
        phase_ = Phase::Over;
        return;
    }
    // Counts blocks already used up, stacked or missed. After 3 stacked and 2 missed, n is 5:
    // picture 5 % 4 = 1 (green), and an odd number, so the swing starts on the left.
    const int n = stacked_ + misses_;
    SetSprite(block_, kBlockPictures[n % 4]);
    SetSprite(block_->FindChild("Fruit"), BlockFruit(n));
    // Each block starts at one end of its swing, the side changing: a quick tap is not a sure stack.
    phaseAngle_ = (n % 2 == 0 ? 0.5f : 1.5f) * kPi;
    phase_ = Phase::Swinging;
    // Places the block at its end of the swing at once; it was created at x = 0 and would show
    // there for a frame.
    Swing(0);
}

// While the block swings, the next Swing works x out from phaseAngle_ again and replaces this
// position.
void TowerGame::SetSwingX(float x) {
    if (!block_) return;
    Vector3 p = block_->transform().Position();
    block_->transform().SetPosition({x, p.y, p.z});
}

void TowerGame::Swing(float dt) {
    // Only stacked blocks raise the speed, up to swingSpeedMax; misses don't.
    const float speed = std::min(swingSpeed + swingSpeedUp * static_cast<float>(stacked_), swingSpeedMax);
    phaseAngle_ += speed * dt;
    const float x = swingAmplitude * std::sin(phaseAngle_);
    block_->transform().SetPosition({x, topY_ + swingHeight + blockHeight / 2, 0});
    // Hangs a little into the swing, as on a rope.
    block_->transform().SetLocalEulerAngles({0, 0, -6.0f * std::cos(phaseAngle_)});
}

void TowerGame::TapToDrop() {
    const PointerEvent* press = Engine::Current().Input().PressThisFrame();
    if (!press) return;
    // A tap on a button (pause) is that button's, not a drop.
    if (press->over && press->over->tag == "Button") return;
    Drop();
}

void TowerGame::Drop() {
    // Drop is also registered by name and can be called without a tap, so it checks the phase
    // itself.
    if (phase_ != Phase::Swinging || !block_) return;
    phase_ = Phase::Dropping;
    // Clears the speed left by the previous block's fall.
    vy_ = 0;
    block_->transform().SetLocalEulerAngles({0, 0, 0});
    Play("Drop");
}

void TowerGame::Fall(float dt) {
    vy_ -= gravity * dt;
    Vector3 p = block_->transform().Position();
    p.y += vy_ * dt;
    const float rest = topY_ + blockHeight / 2;
    if (p.y <= rest) {
        // Snaps to the resting height, so a long frame can't sink the block into the tower.
        p.y = rest;
        block_->transform().SetPosition(p);
        Land();
        return;
    }
    block_->transform().SetPosition(p);
}

void TowerGame::Land() {
    const float x = block_->transform().Position().x;
    const float dx = x - topX_;
    const bool onGround = placed_.empty();
    // The first block may land anywhere on the base; later ones must be within a fraction of a
    // block's width from the top's middle.
    const float reach = onGround ? baseHalfWidth : stackFraction * blockWidth;
    // Tested first, so a near-exact landing snaps to the middle. Otherwise a hit above the ground
    // goes halfway: with the top at 1.0 and the block at 1.4, it rests at 1.2.
    if (std::fabs(dx) <= perfectDistance) Stack(topX_, true);
    else if (std::fabs(dx) <= reach) Stack(onGround ? x : topX_ + dx * 0.5f, false);  // a little help to the middle
    else Miss(dx);
}

void TowerGame::Stack(float x, bool perfect) {
    // Uses the old topY_, so it must come before the height is raised below.
    block_->transform().SetPosition({x, topY_ + blockHeight / 2, 0});
    if (tower) block_->SetParent(tower.get(), true);
    placed_.push_back(block_);
    // A reference of its own, since block_ is emptied at the end while the squash still plays.
    squashed_ = block_;
    squashStart_ = Time::time();
    topX_ = x;
    topY_ += blockHeight;
    ++stacked_;
    if (buttons) buttons->AddScore(1);
    Wallet::Earn(1);  // one coin a block, paid at once
    if (auto coin = Engine::Current().Instantiate(coinTemplate, Vector3{x, topY_ + 0.5f, 0})) {
        coins_.push_back(coin);
        // At 1.6 units a second, a coin rises about 1.44 units in its 0.9 seconds.
        Engine::Current().Destroy(coin.get(), 0.9);
    }
    Play("Stack");
    if (stacked_ <= 10) Play("Count", "sounds/numbers/" + std::to_string(stacked_) + ".ogg");
    if (perfect) {
        Play("Perfect");
        if (perfectLabel) perfectLabel->SetActive(true);
        perfectUntil_ = Time::time() + kPerfectSeconds;
    }
    // At 5 and 15 blocks it says "great job", at 10 and 20 "well done".
    if (stacked_ % 5 == 0)
        Play("Praise", stacked_ % 10 == 0 ? "sounds/phrases/well_done.ogg" : "sounds/phrases/great_job.ogg");
    Log::Write("Tower block stacked: " + std::to_string(stacked_));
    ShowScore();
    block_ = {};
    phase_ = Phase::Settling;
    spawnAt_ = Time::time() + kNextBlockSeconds;
}

void TowerGame::Miss(float dx) {
    phase_ = Phase::Falling;
    // The sign of dx sends the block off the side it overhangs, and the spin follows it.
    vx_ = dx > 0 ? 2.0f : -2.0f;
    spin_ = dx > 0 ? -150.0f : 150.0f;
    vy_ = 2.5f;  // a small hop off the edge: the wobble
    ++misses_;
    // The count has already gone up, so the first miss dims icon 0; misses beyond the icons dim
    // nothing.
    if (misses_ <= static_cast<int>(lifeIcons.size()))
        if (auto r = lifeIcons[misses_ - 1] ? lifeIcons[misses_ - 1]->GetComponent<SpriteRenderer>() : Ref<SpriteRenderer>())
            r->SetColor({0.45f, 0.45f, 0.5f, 0.45f});
    Play("Miss");
    Log::Write("Tower block missed");
}

void TowerGame::FallOff(float dt) {
    // Weaker gravity than in a drop, so the tumble can be seen.
    vy_ -= gravity * 0.6f * dt;
    Vector3 p = block_->transform().Position();
    p.x += vx_ * dt;
    p.y += vy_ * dt;
    block_->transform().SetPosition(p);
    block_->transform().Rotate({0, 0, spin_ * dt});
    // Measured from the camera, which climbs with the tower, so the block leaves the view at any
    // height.
    if (p.y > Owner()->transform().Position().y - kFallOffMargin) return;
    Engine::Current().Destroy(block_.get());
    block_ = {};
    // Checked only now, so the last block's fall is seen before the game ends.
    if (misses_ >= missesAllowed) {
        GameOver();
        return;
    }
    phase_ = Phase::Settling;
    spawnAt_ = Time::time() + kNextBlockSeconds;
}

void TowerGame::GameOver() {
    phase_ = Phase::Over;
    Log::Write("Tower game over: " + std::to_string(stacked_) + " blocks");
    if (frame) frame->StopMeasureTime();
    // Also clears canPlay, so the game counts as paused from here on.
    if (buttons) buttons->ShowFinal();
    if (auto popUp = CanvasChild(kGameOverPopUp)) popUp->SetActive(true);
    const int earned = stacked_;  // one coin a block
    if (auto slot = CanvasChild(kCoinsText))
        if (auto text = slot->GetComponent<Text>()) text->SetText(std::to_string(earned));
    // The coins were paid block by block; a watched video pays them once more.
    if (frame) frame->IncreaseMoney();
    // With no coins there is nothing to double, so the offer is hidden, as it is when no video can
    // be shown.
    if (frame && earned > 0 && DoubleMoneyOffer::CanShowVideo()) frame->WatchVideoAvailability(true);
    else if (auto offer = CanvasChild(kVideoOffer)) offer->SetActive(false);
    Play("Finish");
    // 10 blocks or more earn "tall tower", 1 to 9 "well done", and 0 "try again".
    const char* praise = stacked_ >= 10 ? "sounds/phrases/tall_tower.ogg"
                         : stacked_ > 0 ? "sounds/phrases/well_done.ogg"
                                        : "sounds/phrases/try_again.ogg";
    Play("Praise", praise);
    if (stacked_ > 0) SceneFinish::endscene(*this);
}

void TowerGame::FollowCamera(float dt) {
    const float target = std::max(cameraBaseY_, topY_ - cameraMargin);
    Vector3 p = Owner()->transform().Position();
    if (std::fabs(target - p.y) < 0.001f) return;
    // Covers a share of the gap each frame: 6% at 0.02 s. The cap at 1 keeps a frame longer than a
    // third of a second from overshooting.
    p.y += (target - p.y) * std::min(1.0f, dt * 3.0f);
    Owner()->transform().SetPosition(p);
}

void TowerGame::MoveCoins(float dt) {
    // Destroyed coins leave empty references, which must go before the loop below uses each one.
    std::erase_if(coins_, [](const Ref<GameObject>& c) { return !c; });
    for (auto& c : coins_) {
        Vector3 p = c->transform().Position();
        c->transform().SetPosition({p.x, p.y + kCoinRise * dt, p.z});
    }
}

void TowerGame::Animate(double now) {
    if (squashed_) {
        // A landed block squashes and springs back: every drop shows at once.
        const double t = (now - squashStart_) / kSquashSeconds;
        // Starts at 0.82 high and 1.09 wide; halfway through it is 0.91 and 1.045, and it ends at
        // exactly 1.
        const float y = t >= 1 ? 1.0f : 0.82f + 0.18f * static_cast<float>(t);
        squashed_->transform().SetLocalScale({1.0f + (1.0f - y) * 0.5f, y, 1});
        if (t >= 1) squashed_ = {};
    }
    // A negative perfectUntil_ means no label is waiting to be hidden; another perfect landing
    // moves the time later.
    if (perfectLabel && perfectUntil_ >= 0 && now >= perfectUntil_) {
        perfectLabel->SetActive(false);
        perfectUntil_ = -1;
    }
}

void TowerGame::Play(const std::string& source, const std::string& clip) {
    auto go = sounds ? sounds->FindChild(source) : Ref<GameObject>();
    auto audio = go ? go->GetComponent<AudioSource>() : Ref<AudioSource>();
    if (!audio) return;
    // An empty clip plays whatever the source already holds; a given one stays set on it for later
    // calls.
    if (!clip.empty()) audio->clip = AudioClip{clip};
    audio->Play();
}

// Shows this game's own count of stacked blocks, whereas the final pop-up of ButtonsScript shows
// playerScore.
void TowerGame::ShowScore() {
    if (auto text = scoreLabel ? scoreLabel->GetComponent<Tk2dTextMesh>() : Ref<Tk2dTextMesh>())
        text->SetText(std::to_string(stacked_));
}

}  // namespace kg
