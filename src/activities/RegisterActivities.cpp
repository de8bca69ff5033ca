/*
 * Ties the names of activity types, fields and methods to the C++ members behind them, so that
 * other code can reach them by string. RegisterActivities is the entry point; it registers the
 * larger activities itself and leaves the hubs and fruit games to RegisterFruitWorld. Most types
 * also pass through SceneFinish::AddTrio, and scenes with a video pop-up get an UnlockScenes
 * entry, which ConsumeAbleAds looks up by the active scene's name. The strings are therefore a
 * contract: renaming a C++ member is harmless while its string stays the same.
 */
#include "activities/ColliderHandler.h"
#include "activities/FruiteScene.h"
#include "activities/NewClass.h"
#include "activities/OnTrigger.h"
#include "activities/OnTrigger1.h"
#include "activities/OnTrigger2.h"
#include "activities/SceneHandle.h"
#include "activities/Shake.h"
#include "activities/Level6.h"
#include "activities/Level7.h"
#include "activities/RowLayout.h"
#include "activities/ScoreHandling.h"
#include "activities/ToyScene.h"
#include "ads/UnlockScenes.h"
#include "game/Game.h"
#include "navigation/SceneFinish.h"
#include "platform/core/Reflect.h"

namespace kg {
namespace {

// The fruit and vegetable hubs, the drop targets of the fruit games and their small controllers.
template <class Hub>
void RegisterHub(const char* type, const char* scene) {
    // One template serves both hubs because NewClass inherits its members from FruiteScene. A
    // member added to FruiteScene becomes reachable by name in both scenes once it is listed here.
    SceneFinish::AddTrio(Reflect<Hub>(type)
                             .Field("WatchAdsPop", &Hub::WatchAdsPop)
                             .Field("AdsObj", &Hub::AdsObj)
                             .Method("LoadMiniGame1", &Hub::LoadMiniGame1)
                             .Method("LoadMiniGame2", &Hub::LoadMiniGame2)
                             .Method("LoadSurpriseBoxes", &Hub::LoadSurpriseBoxes)
                             .Method("LoadSticker", &Hub::LoadSticker)
                             .Method("WatchAdsPopOpen", &Hub::WatchAdsPopOpen)
                             .Method("WatchAdsPopClose", &Hub::WatchAdsPopClose)
                             .Method("home", &Hub::home));
    // The key is the scene's name, not the type's, since the lookup uses the name of the active
    // scene. Both hubs hand over the same FruiteScene::_refAdsPopObj, because WatchAdsPopOpen is
    // inherited and writes to that one place whichever hub is running.
    UnlockScenes::Add<Hub>(scene, &FruiteScene::_refAdsPopObj);
}

void RegisterFruitWorld() {
    // The type and scene names are spelled differently, "FruiteScene" against "FruitScene", and
    // must not be swapped or evened out. With "FruitScene" active, ConsumeAbleAds finds this
    // entry; with "VegitableScene" it finds the next one.
    RegisterHub<FruiteScene>("FruiteScene", "FruitScene");
    RegisterHub<NewClass>("NewClass", "VegitableScene");
    // The three drop targets expose no fields or methods by name. OnTrigger does its work in the
    // overridden Awake and OnTriggerEnter.
    SceneFinish::AddTrio(Reflect<OnTrigger>("OnTrigger"));
    SceneFinish::AddTrio(Reflect<OnTrigger1>("OnTrigger1"));
    SceneFinish::AddTrio(Reflect<OnTrigger2>("OnTrigger2"));
    SceneFinish::AddTrio(Reflect<SceneHandle>("SceneHandle")
                             .Field("sp1", &SceneHandle::sp1)
                             .Field("sp2", &SceneHandle::sp2)
                             .Method("Sparow1", &SceneHandle::Sparow1)
                             .Method("Sparow2", &SceneHandle::Sparow2)
                             .Method("home", &SceneHandle::home));
    SceneFinish::AddTrio(Reflect<Shake>("Shake").Field("tym", &Shake::tym).Method("Effect", &Shake::Effect));
}

}  // namespace

void RegisterActivities() {
    // "GenerateCoin" has to stay in this list under exactly this name, because CoinEffect starts
    // that coroutine by string rather than by a direct call.
    SceneFinish::AddTrio(Reflect<ScoreHandling>("ScoreHandling")
                             .Field("_refTemplate", &ScoreHandling::_refTemplate)
                             .Field("_ScoreBar", &ScoreHandling::_ScoreBar)
                             .Field("_ParentObj", &ScoreHandling::_ParentObj)
                             .Field("Generate_Pos", &ScoreHandling::Generate_Pos)
                             .Method("AddScore", &ScoreHandling::AddScore)
                             .Method("DeductScore", &ScoreHandling::DeductScore)
                             .Method("SaveScore", &ScoreHandling::SaveScore)
                             .Method("CoinEffect", &ScoreHandling::CoinEffect)
                             .Method("GenerateCoin", &ScoreHandling::GenerateCoin));
    // Names such as "LoadMiniGame1" and "home" also occur on the hubs; each belongs to the type it
    // is registered with. Level7 has an AdsObj field too, but gets no UnlockScenes entry here.
    SceneFinish::AddTrio(Reflect<Level7>("Level7")
                             .Field("_CapitalLetter", &Level7::_CapitalLetter)
                             .Field("_SmallLetter", &Level7::_SmallLetter)
                             .Field("_BoxSurprise", &Level7::_BoxSurprise)
                             .Field("_Box", &Level7::_Box)
                             .Field("_Pref", &Level7::_Pref)
                             .Field("Parent", &Level7::Parent)
                             .Field("AdsObj", &Level7::AdsObj)
                             .Field("counter", &Level7::counter)
                             .Field("CountImg", &Level7::CountImg)
                             .Method("CreateStartPuzzle", &Level7::CreateStartPuzzle)
                             .Method("Box1Up", &Level7::Box1Up)
                             .Method("Box2Up", &Level7::Box2Up)
                             .Method("Box3Up", &Level7::Box3Up)
                             .Method("HandleAds", &Level7::HandleAds)
                             .Method("soundHandle", &Level7::soundHandle)
                             .Method("OpenBox", &Level7::OpenBox)
                             .Method("LoadMiniGame1", &Level7::LoadMiniGame1)
                             .Method("LoadMiniGame2", &Level7::LoadMiniGame2)
                             .Method("LoadSticker", &Level7::LoadSticker)
                             .Method("LoadAlphabetPairs", &Level7::LoadAlphabetPairs)
                             .Method("home", &Level7::home)
                             .Method("PraisePuzzle", &Level7::PraisePuzzle));
    // A pair found celebrates like every finished activity.
    SceneFinish::AddTrio(Reflect<Level6>("Level6")
        .Field("_Alphabets", &Level6::_Alphabets)
        .Field("_AlphaPos", &Level6::_AlphaPos)
        .Field("letterColours", &Level6::letterColours)
        .Method("GenerateAlpha", &Level6::GenerateAlpha)
        .Method("changeSignle", &Level6::changeSignle)
        .Method("OnClickBtn", &Level6::OnClickBtn)
        .Method("TilePressed", &Level6::TilePressed)
        .Method("PraisePair", &Level6::PraisePair)
        .Method("back", &Level6::back));
    // This is the one AddTrio call here that passes false for withCompletion; the others keep the
    // default.
    SceneFinish::AddTrio(Reflect<ToyScene>("ToyScene")
                             .Field("AllSticker", &ToyScene::AllSticker)
                             .Field("AllBtn", &ToyScene::AllBtn)
                             .Field("WatchAdsPop", &ToyScene::WatchAdsPop)
                             .Method("SelectStiker", &ToyScene::SelectStiker)
                             .Method("SelectStiker2", &ToyScene::SelectStiker2)
                             .Method("WatchAdsPopOpen", &ToyScene::WatchAdsPopOpen)
                             .Method("WatchAdsPopClose", &ToyScene::WatchAdsPopClose)
                             .Method("home", &ToyScene::home),
                         /*withCompletion*/ false);
    // "ToyStikerScene" must match the name that FruiteScene::LoadSticker loads, or the lookup by
    // active scene would not find this entry.
    UnlockScenes::Add<ToyScene>("ToyStikerScene", &ToyScene::_refAdsPopObj);
    // This type and RowLayout are registered with Reflect alone, without the SceneFinish
    // additions.
    Reflect<ColliderHandler>("ColliderHandler").Field("_IsExit", &ColliderHandler::_IsExit);
    Reflect<RowLayout>("RowLayout").Field("spacing", &RowLayout::spacing);
    RegisterFruitWorld();
}

}  // namespace kg
