#pragma once
#include <vector>

#include "celebration/SceneFinish.h"
#include "platform/core/Component.h"
#include "platform/core/RunStatic.h"

namespace kg {

class AudioSource;
class ParticleSystem;

// The basket of the fruit catching game: every fruit that falls in pays 2 coins and sparkles;
// the first nine stay in the basket at random spots, later ones vanish. The goal is ten: each
// of the first ten shows in its place of the goal row ("Goal/0" to "Goal/9", when the scene has
// one), and the tenth brings praise and the celebration; the child may play on. The catch count
// starts at zero with each visit of the scene, so the basket fills up again every time.
class FruitBasket : public Component, public CelebratesFinish {
public:
    Ref<ParticleSystem> star;  // sparkles at each catch
    Ref<GameObject> goal;      // the goal row: places "0" to "9"
    std::vector<Ref<AudioSource>> dropSounds;  // one of them plays, at random, at each catch or match
    Ref<AudioSource> praise;   // the word of praise at the goal

    // How many fruit pile up in the basket before caught fruit vanishes.
    static constexpr int kBasketHolds = 9;
    // How many fruit make the goal.
    static constexpr int kGoal = 10;
    // The fruit caught in this visit of the scene.
    static inline RunStatic<int> caught{0};

    void Awake() override;
    void OnTriggerEnter(Collider* other) override;

private:
    void Keep(GameObject& fruit);
};

}  // namespace kg
