#pragma once
#include <vector>

#include "celebration/SceneFinish.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"

namespace kg {

class NextArrow;

class AudioSource;

// The surprise-box letter puzzle: three boxes grow in one after another, each a gift (its child
// "Wrap") that opens to show a capital letter, and three small-letter pieces pop up; the child drags each piece onto the box with its
// capital (the boxes' DropTarget takes them). Every puzzle draws three new letters; every
// second puzzle of a visit shows an ad through the ad trigger object.
class LetterPuzzle : public Component, public CelebratesFinish {
public:
    std::vector<Sprite> _CapitalLetter;
    std::vector<Sprite> _SmallLetter;
    std::vector<Sprite> _BoxSurprise;
    std::vector<Ref<GameObject>> _Box;
    TemplateRef _Pref;
    Ref<GameObject> Parent;
    Ref<AudioSource> hintSound;  // says what to do, on the hint button
    Ref<AudioSource> praise;     // the praise for a finished puzzle
    Ref<NextArrow> nextArrow;    // the finish's arrow ("next"), sent away at each new deal
    std::vector<Ref<AudioSource>> voices;  // the spoken letters (LetterVoices)
    Ref<GameObject> AdsObj;
    std::vector<int> _ShapeNum;
    std::vector<int> _BoxSurpriseNo{0, 0, 0};
    int counter = 1;
    int CountImg = 0;

    void Start() override;
    void Update() override;
    // Its Update only answers the back key.
    bool UpdateIsIdle() const override { return true; }
    void CreateStartPuzzle();
    void reshuffle(std::vector<int>& num);
    Routine Box1Up();
    Routine Box2Up();
    Routine Box3Up();
    Routine HandleAds();
    void soundHandle();
    void OpenBox(Ref<GameObject> obj);
    void LoadMiniGame1();
    void LoadMiniGame2();
    void LoadSticker();
    void LoadAlphabetPairs();
    void home();
    // Warm praise when all three letters are placed, naming the three letters.
    void PraisePuzzle();
    // The next arrow of a finished puzzle: the next puzzle is dealt at once, without waiting
    // for the boxes to shrink away. Does nothing while a puzzle is being played.
    void OnClickNext();

    // Counts the puzzles dealt in this visit: the end of a puzzle deals the next one only if
    // no other deal (the next arrow's) came first.
    int Deal() const { return deal_; }
    bool Finished() const { return finished_; }

    // Says a letter (its number, as the pieces are named: "7").
    void SayLetter(const std::string& letter) const;
    // The letters of the puzzle on screen (letter numbers), in piece order.
    std::vector<int> PuzzleLetters() const;

private:
    // Puts the next three letters of a shuffled bag first in _ShapeNum: every letter comes once
    // before any comes again, and a new round never starts with the letters just played.
    void DrawFromBag();

    Routine GrowBox(int index, const char* next);
    Routine SayLetters(std::vector<int> letters);
    void CreatePiece(int i);

    static constexpr float kUnwrapSeconds = 0.5f;
    int deal_ = 0;
    bool finished_ = false;  // all three letters placed, the next deal not yet made
    int bagDrawn_ = 0;  // letters of the bag's current round already drawn (at the back of _ShapeNum)
};

}  // namespace kg
