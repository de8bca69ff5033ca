/*
 * Binds the fruit components to the type, field and method names they are known by outside C++.
 * Each Reflect chain describes one class and is passed to SceneFinish::AddTrio. The two hubs share
 * one template, which also ties their scene to UnlockScenes. Many of these names differ from the
 * C++ ones, so renaming a member does not call for changing its string.
 */
#include "fruit/RegisterFruit.h"

#include "ads/UnlockScenes.h"
#include "celebration/SceneFinish.h"
#include "fruit/DropSound.h"
#include "fruit/FruitBasket.h"
#include "fruit/FruitCatchingFrame.h"
#include "fruit/FruitDropper.h"
#include "fruit/FruitHub.h"
#include "fruit/MissedFruitCatcher.h"
#include "fruit/NumberedPieces.h"
#include "fruit/NumberedPlace.h"
#include "fruit/Shake.h"
#include "fruit/VegetableHub.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Reflect.h"
#include "platform/render/ParticleSystem.h"
#include "platform/physics/BoxCollider.h"

namespace kg {
namespace {

// A hub: doors to the fruit games, the surprise boxes and the sticker shop, and a video lock.
template <class Hub>
void RegisterHub(const char* type, const char* scene) {
    // A Hub type must offer all these members, its own or inherited. For VegetableHub they come
    // from FruitHub, so the member pointers have FruitHub's type.
    SceneFinish::AddTrio(Reflect<Hub>(type)
                             .Field("WatchAdsPop", &Hub::WatchAdsPop)
                             .Field("AdsObj", &Hub::AdsObj)
                             .Reference("click", &Hub::click, "btnClick")
                             .Method("LoadMiniGame1", &Hub::LoadMiniGame1)
                             .Method("LoadMiniGame2", &Hub::LoadMiniGame2)
                             .Method("LoadSurpriseBoxes", &Hub::LoadSurpriseBoxes)
                             .Method("LoadSticker", &Hub::LoadSticker)
                             .Method("WatchAdsPopOpen", &Hub::WatchAdsPopOpen)
                             .Method("WatchAdsPopClose", &Hub::WatchAdsPopClose)
                             .Method("home", &Hub::home));
    // One static serves both hubs: it belongs to FruitHub, and VegetableHub inherits it without a
    // copy of its own.
    UnlockScenes::Add<Hub>(scene, &FruitHub::_refAdsPopObj);
}

}  // namespace

void RegisterFruit() {
    RegisterHub<FruitHub>("FruiteScene", "FruitScene");
    // "VegitableScene" is spelled just as NumberedPieces::WorldHub returns it for world 2; keep
    // the two alike.
    RegisterHub<VegetableHub>("NewClass", "VegitableScene");
    SceneFinish::AddTrio(Reflect<FruitBasket>("OnTrigger")
                             .Reference("star", &FruitBasket::star, "star")
                             .Reference("goal", &FruitBasket::goal, "Goal")
                             .Reference("praise", &FruitBasket::praise, "praise")
                             .Reference("dropSounds", &FruitBasket::dropSounds, DropSound::DefaultNames()));
    SceneFinish::AddTrio(Reflect<MissedFruitCatcher>("OnTrigger1"));
    // burst and praise are single references with one name each, while dropSounds is a vector and
    // takes the same default names as the basket's.
    SceneFinish::AddTrio(Reflect<NumberedPlace>("OnTrigger2")
                             .Reference("burst", &NumberedPlace::burst, "starpar1")
                             .Reference("praise", &NumberedPlace::praise, "praise")
                             .Reference("dropSounds", &NumberedPlace::dropSounds, DropSound::DefaultNames()));
    // The registered method names have one r, "Sparow1" and "Sparow2", while the C++ methods have
    // two.
    SceneFinish::AddTrio(Reflect<FruitCatchingFrame>("SceneHandle")
                             .Field("sp1", &FruitCatchingFrame::sp1)
                             .Field("sp2", &FruitCatchingFrame::sp2)
                             .Method("Sparow1", &FruitCatchingFrame::Sparrow1)
                             .Method("Sparow2", &FruitCatchingFrame::Sparrow2)
                             .Method("home", &FruitCatchingFrame::home));
    // delaySeconds is registered as "tym". Shake::Start passes the text "Effect" to Invoke, so
    // keep that spelling the same in both places.
    SceneFinish::AddTrio(Reflect<Shake>("Shake").Field("tym", &Shake::delaySeconds).Method("Effect", &Shake::Effect));
    // "MiniGame1" is a type name here; FruitHub::LoadMiniGame1 uses the same text as a scene name.
    SceneFinish::AddTrio(Reflect<FruitDropper>("MiniGame1")
                             .Field("AllFruit", &FruitDropper::AllFruit)
                             .Field("coll", &FruitDropper::coll)
                             .Field("x1", &FruitDropper::x1)
                             .Field("x2", &FruitDropper::x2)
                             .Reference("basket", &FruitDropper::basket, "baskit")
                             .Method("MiniGame", &FruitDropper::MiniGame));
    SceneFinish::AddTrio(Reflect<NumberedPieces>("MiniGame2")
                             .Reference("pieces", &NumberedPieces::pieces, "Pieces")
                             .Method("home", &NumberedPieces::home));
}

}  // namespace kg
