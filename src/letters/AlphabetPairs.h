#pragma once
#include <utility>
#include <vector>

#include "celebration/SceneFinish.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace kg {

class AudioSource;
class ParticleSystem;

// Alphabet pairs: the tiles show different letters from the pool, one of them twice; the child
// taps the two tiles with the same letter. Each tile is a toolkit button that reports its letter
// number to OnClickBtn. A new set is dealt 1 s after the pair is found. A tile picked right grows
// and stays so until the deal, a wrong one wobbles; the pair's tiles never stand side by side.
// The letters are white pictures on the tiles' white cards, tinted per deal: every tile gets
// another colour of `letterColours` (each at least 3:1 against the card), none the one it had,
// so the pair is found by the letter's shape, never by its colour.
class AlphabetPairs : public Component, public CelebratesFinish {
public:
    std::vector<Ref<GameObject>> _Alphabets;
    std::vector<Ref<GameObject>> _AlphaPos;
    std::vector<Color> letterColours;
    Ref<AudioSource> praise;   // the praise for a found pair
    Ref<ParticleSystem> star;  // the burst that goes with it
    std::vector<Ref<AudioSource>> voices;  // the spoken letters (LetterVoices)

    void Start() override;
    void Update() override;
    // Its Update only answers the back key.
    bool UpdateIsIdle() const override { return true; }
    void GenerateAlpha();
    void reshuffle(std::vector<Ref<GameObject>>& texts);
    void ChangeSingle();
    void OnClickBtn(int index);
    void back();
    // A tile went down: its letter is spoken at once (the tile shrinks while held).
    void TilePressed(int index);
    // The pair is found: "You found the pair!", after the letter.
    void PraisePair();

    int SavedNumber() const { return _saveNo; }
    int Count() const { return _Countr; }

private:
    static constexpr int kColumns = 3;  // the board's tiles, row by row
    static bool SideBySide(int a, int b);
    // Tints each tile's letter with its own colour of the deal.
    void PaintLetters();
    // Copies the picture and the button settings (number, notify target, release method) of a pool letter to a tile.
    static void CopyLetter(const GameObject& from, GameObject& to);
    int _saveNo = 0;
    int _shufleNum2 = 0;
    int _Countr = 0;
    std::pair<int, int> lastPair_{-1, -1};  // the pair's two tiles of the deal before
    Ref<GameObject> picked_;                 // the tile the finger went down on
    std::vector<int> tileColour_;            // each tile's colour (index in letterColours), -1 before the first deal
};

}  // namespace kg
