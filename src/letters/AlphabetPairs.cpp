#include "letters/AlphabetPairs.h"

#include "letters/LetterVoices.h"

#include <cstdlib>
#include <string>
#include <utility>

#include "celebration/SceneFinish.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Tk2dButton.h"
#include "platform/tween/Tween.h"

namespace kg {

void AlphabetPairs::Start() { GenerateAlpha(); }

void AlphabetPairs::Update() {
    if (Input::GetKeyUp(KeyCode::Escape)) back();
}

void AlphabetPairs::back() { SceneManager::LoadScene("Scene7"); }

void AlphabetPairs::reshuffle(std::vector<Ref<GameObject>>& texts) {
    const int n = static_cast<int>(texts.size());
    for (int i = 0; i < n; ++i) std::swap(texts[i], texts[Random::Range(i, n)]);
}

void AlphabetPairs::CopyLetter(const GameObject& from, GameObject& to) {
    auto src = from.GetComponent<SpriteRenderer>();
    auto dst = to.GetComponent<SpriteRenderer>();
    if (src && dst) dst->SetSprite(src->GetSprite());
    auto sb = from.GetComponent<Tk2dButton>();
    auto db = to.GetComponent<Tk2dButton>();
    if (sb && db) {
        db->ObjectNumber = sb->ObjectNumber;
        db->targetObject = sb->targetObject;
        db->releasedMethod = sb->releasedMethod;
    }
}

void AlphabetPairs::GenerateAlpha() {
    // A new deal: no tile is picked.
    for (auto& tile : _AlphaPos)
        if (tile) tile->transform().SetLocalScale({1, 1, 1});
    picked_ = {};
    reshuffle(_Alphabets);
    for (size_t i = 0; i < _AlphaPos.size() && i < _Alphabets.size(); ++i)
        if (_Alphabets[i] && _AlphaPos[i]) CopyLetter(*_Alphabets[i], *_AlphaPos[i]);
    ChangeSingle();
    PaintLetters();
}

void AlphabetPairs::PaintLetters() {
    const int colours = static_cast<int>(letterColours.size());
    if (colours == 0) return;
    tileColour_.resize(_AlphaPos.size(), -1);
    std::vector<int> order(colours);
    for (int i = 0; i < colours; ++i) order[i] = i;
    for (int i = 0; i < colours; ++i) std::swap(order[i], order[Random::Range(i, colours)]);
    std::vector<bool> used(colours, false);
    for (size_t t = 0; t < _AlphaPos.size(); ++t) {
        // The first colour of the shuffled order that no other tile has and this tile did not
        // have; a palette too small for that lets a colour come again.
        int pick = -1;
        for (int pass = 0; pass < 3 && pick < 0; ++pass)
            for (int c : order)
                if ((pass > 1 || !used[c]) && (pass > 0 || c != tileColour_[t])) {
                    pick = c;
                    break;
                }
        used[pick] = true;
        tileColour_[t] = pick;
        if (_AlphaPos[t])
            if (auto sprite = _AlphaPos[t]->GetComponent<SpriteRenderer>()) sprite->SetColor(letterColours[pick]);
    }
}

// Whether two tiles of the board (rows of kColumns) stand next to each other, across or down.
bool AlphabetPairs::SideBySide(int a, int b) {
    const int ra = a / kColumns, rb = b / kColumns, ca = a % kColumns, cb = b % kColumns;
    return (ra == rb && std::abs(ca - cb) == 1) || (ca == cb && std::abs(ra - rb) == 1);
}

void AlphabetPairs::ChangeSingle() {
    const int n = static_cast<int>(std::min(_AlphaPos.size(), _Alphabets.size()));
    if (n == 0) return;
    // The pair's two tiles: never the same, never side by side, and not the two places of the
    // pair before (a few draws; a board too small for that takes what it drew).
    int a = 0;
    for (int draw = 0; draw < 24; ++draw) {
        a = Random::Range(0, n);
        _shufleNum2 = Random::Range(0, n);
        const bool samePlaces = (a == lastPair_.first && _shufleNum2 == lastPair_.second) ||
                                (a == lastPair_.second && _shufleNum2 == lastPair_.first);
        if (a != _shufleNum2 && !SideBySide(a, _shufleNum2) && !samePlaces) break;
    }
    lastPair_ = {a, _shufleNum2};
    const GameObject& letter = *_Alphabets[_shufleNum2];
    if (_AlphaPos[a]) CopyLetter(letter, *_AlphaPos[a]);
    auto button = letter.GetComponent<Tk2dButton>();
    _saveNo = button ? button->ObjectNumber : 0;
    auto sprite = letter.GetComponent<SpriteRenderer>();
    Log::Write("letter is: " + (sprite ? sprite->GetSprite().path : std::string()));
}

void AlphabetPairs::OnClickBtn(int index) {
    if (index == _saveNo) {
        _Countr += 1;
        Log::Write("Right");
        // The picked tile stands out, bigger, until the next deal.
        if (picked_) Tween::ScaleTo(*picked_, TweenArgs().Scale({1.18f, 1.18f, 1}).Time(0.2f).Ease(EaseType::easeOutBack));
    } else {
        Log::Write("Words Not Match: No is. " + std::to_string(_saveNo));
        if (picked_) Tween::PunchRotation(*picked_, {0, 0, 12}, 0.5f, 6, 0.7f);  // a gentle "not this one"
    }
    if (_Countr == 2) {
        Log::Write("Words Match");
        Invoke("GenerateAlpha", 1.0);
        _Countr = 0;
        Invoke("PraisePair", 0.6);
    }
}

void AlphabetPairs::TilePressed(int index) {
    picked_ = {};
    for (auto& tile : _AlphaPos)
        if (tile)
            if (auto button = tile->GetComponent<Tk2dButton>(); button && button->IsPressed()) picked_ = tile;
    LetterVoices::Say(voices, index);
}

void AlphabetPairs::PraisePair() {
    if (praise) praise->Play();
    SceneFinish::endscene(*this);
    if (star) star->Play();
}

}  // namespace kg
