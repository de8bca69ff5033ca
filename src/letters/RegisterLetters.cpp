#include "letters/DropTarget.h"
#include "fruit/FruitHub.h"
#include "fruit/VegetableHub.h"
#include "fruit/FruitBasket.h"
#include "fruit/MissedFruitCatcher.h"
#include "fruit/NumberedPlace.h"
#include "fruit/FruitCatchingFrame.h"
#include "fruit/Shake.h"
#include "letters/AlphabetPairs.h"
#include "letters/LetterPuzzle.h"
#include "letters/RowLayout.h"
#include "progress/CoinCounter.h"
#include "shop/StickerShop.h"
#include "ads/UnlockScenes.h"
#include "game/Game.h"
#include "celebration/SceneFinish.h"
#include "platform/core/Reflect.h"

namespace kg {
namespace {

// The fruit and vegetable hubs, the drop targets of the fruit games and their small controllers.
template <class Hub>
void RegisterHub(const char* type, const char* scene) {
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
    UnlockScenes::Add<Hub>(scene, &FruitHub::_refAdsPopObj);
}

void RegisterFruitWorld() {
    RegisterHub<FruitHub>("FruiteScene", "FruitScene");
    RegisterHub<VegetableHub>("NewClass", "VegitableScene");
    SceneFinish::AddTrio(Reflect<FruitBasket>("OnTrigger"));
    SceneFinish::AddTrio(Reflect<MissedFruitCatcher>("OnTrigger1"));
    SceneFinish::AddTrio(Reflect<NumberedPlace>("OnTrigger2"));
    SceneFinish::AddTrio(Reflect<FruitCatchingFrame>("SceneHandle")
                             .Field("sp1", &FruitCatchingFrame::sp1)
                             .Field("sp2", &FruitCatchingFrame::sp2)
                             .Method("Sparow1", &FruitCatchingFrame::Sparrow1)
                             .Method("Sparow2", &FruitCatchingFrame::Sparrow2)
                             .Method("home", &FruitCatchingFrame::home));
    SceneFinish::AddTrio(Reflect<Shake>("Shake").Field("tym", &Shake::delaySeconds).Method("Effect", &Shake::Effect));
}

}  // namespace

void RegisterActivities() {
    SceneFinish::AddTrio(Reflect<CoinCounter>("ScoreHandling")
                             .Field("_refTemplate", &CoinCounter::_refTemplate)
                             .Field("_ScoreBar", &CoinCounter::_ScoreBar)
                             .Field("_ParentObj", &CoinCounter::_ParentObj)
                             .Field("Generate_Pos", &CoinCounter::Generate_Pos)
                             .Method("AddScore", &CoinCounter::AddScore)
                             .Method("DeductScore", &CoinCounter::DeductScore)
                             .Method("SaveScore", &CoinCounter::SaveScore)
                             .Method("CoinEffect", &CoinCounter::CoinEffect)
                             .Method("GenerateCoin", &CoinCounter::GenerateCoin));
    SceneFinish::AddTrio(Reflect<LetterPuzzle>("Level7")
                             .Field("_CapitalLetter", &LetterPuzzle::_CapitalLetter)
                             .Field("_SmallLetter", &LetterPuzzle::_SmallLetter)
                             .Field("_BoxSurprise", &LetterPuzzle::_BoxSurprise)
                             .Field("_Box", &LetterPuzzle::_Box)
                             .Field("_Pref", &LetterPuzzle::_Pref)
                             .Field("Parent", &LetterPuzzle::Parent)
                             .Field("AdsObj", &LetterPuzzle::AdsObj)
                             .Field("counter", &LetterPuzzle::counter)
                             .Field("CountImg", &LetterPuzzle::CountImg)
                             .Method("CreateStartPuzzle", &LetterPuzzle::CreateStartPuzzle)
                             .Method("Box1Up", &LetterPuzzle::Box1Up)
                             .Method("Box2Up", &LetterPuzzle::Box2Up)
                             .Method("Box3Up", &LetterPuzzle::Box3Up)
                             .Method("HandleAds", &LetterPuzzle::HandleAds)
                             .Method("soundHandle", &LetterPuzzle::soundHandle)
                             .Method("OpenBox", &LetterPuzzle::OpenBox)
                             .Method("LoadMiniGame1", &LetterPuzzle::LoadMiniGame1)
                             .Method("LoadMiniGame2", &LetterPuzzle::LoadMiniGame2)
                             .Method("LoadSticker", &LetterPuzzle::LoadSticker)
                             .Method("LoadAlphabetPairs", &LetterPuzzle::LoadAlphabetPairs)
                             .Method("home", &LetterPuzzle::home)
                             .Method("PraisePuzzle", &LetterPuzzle::PraisePuzzle));
    // A pair found celebrates like every finished activity.
    SceneFinish::AddTrio(Reflect<AlphabetPairs>("Level6")
        .Field("_Alphabets", &AlphabetPairs::_Alphabets)
        .Field("_AlphaPos", &AlphabetPairs::_AlphaPos)
        .Method("GenerateAlpha", &AlphabetPairs::GenerateAlpha)
        .Method("changeSignle", &AlphabetPairs::ChangeSingle)
        .Method("OnClickBtn", &AlphabetPairs::OnClickBtn)
        .Method("TilePressed", &AlphabetPairs::TilePressed)
        .Method("PraisePair", &AlphabetPairs::PraisePair)
        .Method("back", &AlphabetPairs::back));
    SceneFinish::AddTrio(Reflect<StickerShop>("ToyScene")
                             .Field("AllSticker", &StickerShop::AllSticker)
                             .Field("AllBtn", &StickerShop::AllBtn)
                             .Field("WatchAdsPop", &StickerShop::WatchAdsPop)
                             .Method("SelectStiker", &StickerShop::SelectSticker)
                             .Method("SelectStiker2", &StickerShop::SelectSticker2)
                             .Method("WatchAdsPopOpen", &StickerShop::WatchAdsPopOpen)
                             .Method("WatchAdsPopClose", &StickerShop::WatchAdsPopClose)
                             .Method("home", &StickerShop::home),
                         /*withCompletion*/ false);
    UnlockScenes::Add<StickerShop>("ToyStikerScene", &StickerShop::_refAdsPopObj);
    Reflect<DropTarget>("ColliderHandler").Field("_IsExit", &DropTarget::_IsExit);
    Reflect<RowLayout>("RowLayout").Field("spacing", &RowLayout::spacing);
    RegisterFruitWorld();
}

}  // namespace kg
