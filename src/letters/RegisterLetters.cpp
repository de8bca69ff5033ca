/*
 * Ties the string names of the letter activities to their C++ types, fields and methods, with
 * default names for the references. The strings need not match the C++ names: AlphabetPairs goes
 * by "Level6", and its ChangeSingle by "changeSignle". Code uses some of them too, such as
 * Invoke("GenerateAlpha") and Invoke("PraisePair") in AlphabetPairs, so a rename has to be made in
 * both places.
 */
#include "letters/RegisterLetters.h"

#include "celebration/NextArrow.h"
#include "celebration/SceneFinish.h"
#include "letters/AlphabetPairs.h"
#include "letters/DropTarget.h"
#include "letters/LetterPuzzle.h"
#include "letters/LetterVoices.h"
#include "letters/RowLayout.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Reflect.h"
#include "platform/render/ParticleSystem.h"

namespace kg {

void RegisterLetters() {
    // The picture lists run in parallel: letter 7 takes element 6 of both _CapitalLetter and
    // _SmallLetter, and Start numbers the bag from the size of _CapitalLetter. _BoxSurprise
    // matters by its length, since dealing stops at the shorter of it and _Box; with two entries,
    // a third box would get no new letter. Box2Up and Box3Up must keep these names, because
    // GrowBox passes them as text to the tween that grows the box before.
    SceneFinish::AddTrio(Reflect<LetterPuzzle>("Level7")
                             .Field("_CapitalLetter", &LetterPuzzle::_CapitalLetter)
                             .Field("_SmallLetter", &LetterPuzzle::_SmallLetter)
                             .Field("_BoxSurprise", &LetterPuzzle::_BoxSurprise)
                             .Field("_Box", &LetterPuzzle::_Box)
                             .Reference("hintSound", &LetterPuzzle::hintSound, "hintSound")
                             .Reference("praise", &LetterPuzzle::praise, "praise")
                             .Reference("nextArrow", &LetterPuzzle::nextArrow, "next")
                             .Reference("voices", &LetterPuzzle::voices, LetterVoices::DefaultNames())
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
                             .Method("PraisePuzzle", &LetterPuzzle::PraisePuzzle)
                             .Method("OnClickNext", &LetterPuzzle::OnClickNext));
    // A pair found celebrates like every finished activity.
    SceneFinish::AddTrio(Reflect<AlphabetPairs>("Level6")
        .Field("_Alphabets", &AlphabetPairs::_Alphabets)
        .Field("_AlphaPos", &AlphabetPairs::_AlphaPos)
        .Field("letterColours", &AlphabetPairs::letterColours)
        .Reference("praise", &AlphabetPairs::praise, "pairPraise")
        .Reference("star", &AlphabetPairs::star, "star")
        .Reference("voices", &AlphabetPairs::voices, LetterVoices::DefaultNames())
        .Method("GenerateAlpha", &AlphabetPairs::GenerateAlpha)
        .Method("changeSignle", &AlphabetPairs::ChangeSingle)
        .Method("OnClickBtn", &AlphabetPairs::OnClickBtn)
        .Method("TilePressed", &AlphabetPairs::TilePressed)
        .Method("PraisePair", &AlphabetPairs::PraisePair)
        .Method("back", &AlphabetPairs::back));
    // The default for "puzzle" is the name LetterPuzzle is registered under above. A box without a
    // puzzle still takes its piece, but Entered ends there: no letter is counted or spoken and no
    // drop sound plays. "star" is held as an object, and its ParticleSystem is looked up when a
    // letter lands.
    Reflect<DropTarget>("ColliderHandler")
        .Field("_IsExit", &DropTarget::_IsExit)
        .Reference("star", &DropTarget::star, "star")
        .Reference("puzzle", &DropTarget::puzzle, "Level7")
        .Reference("dropSounds", &DropTarget::dropSounds, DropTarget::DropSoundNames())
        .Reference("wrongSound", &DropTarget::wrongSound, "WrongSound")
        .Reference("wrongVoice", &DropTarget::wrongVoice, "WrongVoice");
    // The distance between neighbouring children, in the parent's local units.
    Reflect<RowLayout>("RowLayout").Field("spacing", &RowLayout::spacing);
}

}  // namespace kg
