#pragma once
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Reflect.h"

namespace kg {

class Component;
class GameObject;

// The finish's parts as the scene hands them to one host (see SceneFinish).
struct FinishParts {
    Ref<GameObject> arrow;
    Ref<GameObject> burst;
    std::vector<Ref<GameObject>> sounds;
};

// Carried by every class that celebrates through SceneFinish: the parts its fields are read into.
class CelebratesFinish {
public:
    virtual ~CelebratesFinish() = default;
    FinishParts finish;
};

// The celebration at the end of an activity, shared by every class that carries the
// operations endscene, NextEffect and OnClickNext: they all delegate here. Every activity's
// finish comes through endscene, so whatever joins the celebration joins it here: a letter
// puzzle solved (LetterPuzzle), a pair found (AlphabetPairs), the basket's goal (FruitBasket), the numbers
// placed (NumberedPlace), a slicing round won (FruitSliceGame), a tower built
// (TowerGame) and a garden level finished (GardenEndCard, as its card opens). The scene hands
// each host the parts as reference fields that AddTrio adds to the class: `finishArrow` (the
// arrow, default "next"; its tap goes on; its NextArrow, if any, says where it lands),
// `finishBurst` (default "subpar", a ParticleSystem) and `finishSounds` (default ["task5",
// "task4"], AudioSources played in order). A part a file names that the scene lacks is refused
// at load, naming it; a missing default is logged when the finish runs and the rest still plays.
// The activity's own spoken praise stays with the activity.
// A class carries them with one line at its registration:
//   SceneFinish::AddTrio(Reflect<MainMenu>("MainMenu"));
//   SceneFinish::AddTrio(Reflect<StickerShop>("ToyScene"), /*withCompletion*/ false);
class SceneFinish {
public:
    // Moves the arrow to its NextArrow's landing spot, by default (8.91, -1.14) (the height from the camera's centre), or as far right as
    // keeps it whole on a narrower screen (to the bottom corner of a portrait view), with
    // a bounce in 1 s, calling NextEffect on the host's object
    // when it lands (not when `withCompletion` is false), and at once plays the host's burst,
    // then its sounds in order.
    static void endscene(Component& host, bool withCompletion = true);
    // Gives the arrow its looping arrow movement (one more RightArrowEffect component per call).
    static void NextEffect(Component& host);
    // The next arrow's handler: asks for the scene with the empty name, which the platform refuses.
    static void OnClickNext(Component& host);

    // The parts, for the lighter variant: the move of the arrow with the completion operation
    // called by name on the host's object ("" for none), the burst, and the two sounds.
    static void MoveNext(Component& host, const std::string& completion);
    static void PlayBurst(Component& host);
    static void PlaySounds(Component& host);

    // Lifts the friend (often made at run time) and the host's burst over the canvas: a finish shown on a canvas card
    // (the garden's) lays a shade over the world, and they stand beside the card, above it.
    // Back under the canvas when the card closes (`raise` false).
    static void RaiseOverCanvas(Component& host, bool raise = true);

    // Adds the three operations and the three part fields to a class's reflection (operations and
    // fields it declares itself are kept). The class carries the parts (CelebratesFinish).
    template <class T>
    static void AddTrio(Reflect<T> reflect, bool withCompletion = true) {
        static_assert(std::is_base_of_v<CelebratesFinish, T>, "a class that celebrates carries CelebratesFinish");
        AddTrio(reflect.Info(), withCompletion);
    }

private:
    static void AddTrio(TypeInfo& type, bool withCompletion);
};

}  // namespace kg
