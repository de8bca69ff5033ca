#pragma once
#include <vector>

#include "celebration/SceneFinish.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/RunStatic.h"
#include "platform/slicer/SlicedSpriteInfo.h"

namespace kg {

class AudioSource;
class FruitSpawner;
class MenuManager;
class Text;
class TrailRenderer;

// The fruit slicing game: shows the tutorial at start with time stopped, reads the finger's
// stroke direction every physics step, shatters what the finger touches (a fruit scores 100,
// a bomb ends the game), and shows the result when the stopwatch runs out.
class FruitSliceGame : public Component, public CelebratesFinish {
public:
    static inline RunStatic<int> pointsToScore{2000};
    static inline RunStatic<int> score{0};
    static inline RunStatic<Ref<FruitSliceGame>> instance;

    // The push given to every piece of a shattered object.
    static constexpr float kExplosionForce = 60;

    Ref<Text> scoreText;
    Ref<Text> goalText;
    std::vector<TemplateRef> splashTemplates;
    TemplateRef explosion;
    Ref<GameObject> tutorial;
    Ref<GameObject> tapToStart;
    Ref<MenuManager> menus;         // the canvas's pop-ups: the tutorial, the result
    Ref<FruitSpawner> spawner;      // stops throwing when a bomb is cut
    Ref<AudioSource> sliceSound;    // a fruit is cut
    Ref<AudioSource> bombSound;     // a bomb is cut
    Ref<TrailRenderer> m_TrailRenderer;
    std::vector<SlicedSpriteInfo> m_SlicedSpriteInfo;
    bool tutorialWatched = false;
    int vectorIndex = 0;
    Vector3 lastPos, currentPos, dif;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    // Idle while no finger is down, the trail is off and the pointer stood still since the last step.
    bool UpdateIsIdle() const override;

    void UpdateScore(int i);
    // The goal display: "/ " and the goal, beside the score ("300 / 2000").
    void UpdateGoal();
    void Splash(Vector3 pos);
    void Boom(Vector3 pos);
    void EndGame();
    void UnlockLevelIfEnoughPoints();
    void UnPause();
    void RestartLevel();

    // Direction class of a finger's movement over one physics step, in screen pixels:
    // 3 still or vertical, 2 horizontal, 1 along the rising diagonal, 0 along the falling one.
    static int StrokeClass(Vector3 dif);
    // The game's effects of touching an object (scoring, the bomb), then its shattering.
    void ShatterTouched(GameObject& go);
    void CutEverythingAt(Vector2 world);
};

}  // namespace kg
