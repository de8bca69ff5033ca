#pragma once
#include <string>
#include <vector>

#include "drag/DragPiece.h"
#include "platform/core/Component.h"
#include "platform/core/RunStatic.h"

namespace kg {

class AudioSource;
class LetterPuzzle;

// A drop target with a trigger volume. "Box": the surprise box of the letter puzzle, which takes
// the piece named like its first child once the finger lets go of it over the box (the release
// flag `MouseUp`), shows its letter, says it, and after the third letter pays 5 coins and starts
// the next puzzle; another piece let go over it goes back with a gentle wobble and a soft sound. "TrainImg": takes an object whose first child shows the same picture.
class DropTarget : public Component {
public:
    // The drag kit's release flag: raised by the drags on every release, lowered by a box that
    // took or lost its piece and by every drag that begins.
    static inline RunStatic<bool>& MouseUp = DragPiece::ReleaseFlag;
    bool _IsExit = false;
    Ref<GameObject> star;           // the sparkle that bursts where a letter lands
    Ref<LetterPuzzle> puzzle;       // the puzzle that counts the letters placed
    std::vector<Ref<AudioSource>> dropSounds;  // one of them plays, at random, as a letter lands
    Ref<AudioSource> wrongSound;    // a soft sound for a wrong drop
    Ref<AudioSource> wrongVoice;    // and a kind word
    // The drop sounds a scene file that leaves the list out gets: "particle 1" .. "particle 5".
    static std::vector<std::string> DropSoundNames();

    void OnTriggerEnter(Collider* other) override;
    void OnTriggerExit(Collider* other) override;
    Routine Entered(Ref<GameObject> other);

private:
    bool IsMatchingPiece(const GameObject& other) const;
    void PlayRandomDropSound();
    void Refuse(GameObject& piece);
};

}  // namespace kg
