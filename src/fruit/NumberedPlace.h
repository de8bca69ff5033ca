#pragma once
#include <vector>

#include "celebration/SceneFinish.h"
#include "platform/core/Component.h"
#include "platform/core/RunStatic.h"

namespace kg {

class AudioSource;
class ParticleSystem;

// A numbered place: takes the piece with its own name, shows its picture, says the number and
// hops. When the tenth piece is placed the level is complete: "LevelComplete", the "starpar1"
// burst and the celebration. The count starts at zero with each visit of the scene.
class NumberedPlace : public Component, public CelebratesFinish {
public:
    static constexpr int kPieces = 10;
    Ref<ParticleSystem> burst;  // the finish's burst
    std::vector<Ref<AudioSource>> dropSounds;  // one of them plays, at random, at each catch or match
    Ref<AudioSource> praise;    // the warm word for the finish
    // The pieces placed in this visit of the scene, by all places together.
    static inline RunStatic<int> placed{0};

    void Awake() override;
    void OnTriggerEnter(Collider* other) override;
    Routine Entered(Ref<GameObject> other);

private:
    void Complete(bool celebrate);
};

}  // namespace kg
