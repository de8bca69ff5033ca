#include "letters/DropTarget.h"

#include "letters/LetterPuzzle.h"
#include "effects/Pictures.h"
#include "progress/CoinCounter.h"
#include "drag/SnapBackDrag.h"
#include "celebration/Friend.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Collider.h"
#include "platform/render/Image.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"

namespace kg {
namespace {

GameObject* FirstChild(const GameObject& go) { return go.Children().empty() ? nullptr : go.Children().front().get(); }

}  // namespace

std::vector<std::string> DropTarget::DropSoundNames() {
    std::vector<std::string> names;
    for (int n = 1; n <= 5; ++n) names.push_back("particle " + std::to_string(n));
    return names;
}

void DropTarget::PlayRandomDropSound() {
    const int pick = Random::Range(0, static_cast<int>(dropSounds.size()));
    if (pick < static_cast<int>(dropSounds.size()) && dropSounds[pick]) dropSounds[pick]->Play();
}

// "Not this one": the piece, back where it was picked up, gives a short gentle wobble with a
// soft sound and a kind word ("Oops, try again!"), so a wrong drop is answered without a harsh one.
void DropTarget::Refuse(GameObject& piece) {
    Tween::PunchRotation(piece, {0, 0, 12}, 0.5f, 6, 0.7f);
    for (const Ref<AudioSource>& sound : {wrongSound, wrongVoice})
        if (sound) sound->Play();
    Friend::ShrugAtMiss();
}

bool DropTarget::IsMatchingPiece(const GameObject& other) const {
    const GameObject* child = FirstChild(*Owner());
    return Owner()->name() == "Box" && child && child->name() == other.name();
}

void DropTarget::OnTriggerEnter(Collider* other) {
    if (other && other->Owner()) StartCoroutine(Entered(other->gameObject()));
}

void DropTarget::OnTriggerExit(Collider* other) {
    if (!other || !other->Owner()) return;
    GameObject& piece = *other->Owner();
    if (IsMatchingPiece(piece)) {
        MouseUp = false;
        _IsExit = true;
        return;
    }
    // A held piece leaving lowers no flag: the flag up means it was let go over this box, the
    // wrong one, and its drag has just put it back.
    if (Owner()->name() == "Box" && MouseUp && piece.GetComponent<SnapBackDrag>()) Refuse(piece);
}

Routine DropTarget::Entered(Ref<GameObject> other) {
    if (!other) co_return;
    if (Owner()->name() == "TrainImg") {
        const GameObject* child = FirstChild(*other);
        auto mine = GetComponent<Image>();
        auto theirs = child ? child->GetComponent<Image>() : Ref<Image>();
        if (mine && theirs && mine->GetSprite().path == theirs->GetSprite().path) {
            Engine::Current().Destroy(other.get(), 0.1);
            Log::Write("Trigger");
        }
        co_return;
    }
    if (!IsMatchingPiece(*other)) co_return;
    _IsExit = false;
    // A release already made in this frame counts (the flag is lowered whenever a drag begins).
    if (!MouseUp) co_await WaitUntil([] { return MouseUp.get(); });
    if (_IsExit || !other) co_return;
    MouseUp = false;
    Ref<GameObject> piece = other;
    Log::Write("other.name::" + piece->name());
    if (auto sprite = GetComponent<SpriteRenderer>()) sprite->SetSprite(Pictures::Of(*piece));
    if (star) {
        if (auto burst = star->GetComponent<ParticleSystem>()) burst->Play();
        star->transform().SetPosition(transform().Position());
    }
    Engine::Current().Destroy(piece.get(), 0.1);
    Ref<LetterPuzzle> level = puzzle;
    if (!level) co_return;
    level->CountImg += 1;
    level->SayLetter(piece->name());
    PlayRandomDropSound();
    if (level->CountImg != 3) co_return;
    level->CountImg = 0;
    if (CoinCounter::instance) CoinCounter::instance->AddScore(5);
    level->PraisePuzzle();
    // A tap on the next arrow may deal the next puzzle sooner; then this one's end stops here.
    const int deal = level->Deal();
    co_await WaitForSeconds(1.0);
    if (!level || level->Deal() != deal) co_return;
    for (auto& box : level->_Box)
        if (box)
            Tween::ScaleTo(*box, TweenArgs().X(0).Y(0).Time(1).Delay(Random::Range(0.0f, 1.5f)).IsLocal().Ease(EaseType::easeInBack));
    co_await WaitForSeconds(2.5);
    if (level && level->Deal() == deal) level->CreateStartPuzzle();
}

}  // namespace kg
