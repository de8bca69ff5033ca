/*
 * Plays a round of letter tiles in which the player taps the letter whose number is held in
 * _saveNo. GenerateAlpha shuffles the letters, deals them onto the tiles and lets changeSignle
 * copy one of them over another tile. OnClickBtn counts the right taps, and the second one
 * schedules both the praise and the next deal.
 */
#include "activities/Level6.h"

#include <string>
#include <utility>

#include "navigation/SceneFinish.h"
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
namespace {

void PlayObject(const std::string& name) {
    if (auto go = FindObject(name))
        if (auto audio = go->GetComponent<AudioSource>()) audio->Play();
}

}  // namespace

void Level6::Start() { GenerateAlpha(); }

void Level6::Update() {
    if (Input::GetKeyUp(KeyCode::Escape)) back();
}

void Level6::back() { SceneManager::LoadScene("Scene7"); }

void Level6::reshuffle(std::vector<Ref<GameObject>>& texts) {
    const int n = static_cast<int>(texts.size());
    // Slot i swaps with itself or a later slot and is final after its step. This relies on
    // Random::Range(i, n) staying below n, as the result is used as an index.
    for (int i = 0; i < n; ++i) std::swap(texts[i], texts[Random::Range(i, n)]);
}

void Level6::CopyLetter(const GameObject& from, GameObject& to) {
    auto src = from.GetComponent<SpriteRenderer>();
    auto dst = to.GetComponent<SpriteRenderer>();
    // Picture and button settings are copied separately, each only when both objects have that
    // component.
    if (src && dst) dst->SetSprite(src->GetSprite());
    auto sb = from.GetComponent<Tk2dButton>();
    auto db = to.GetComponent<Tk2dButton>();
    if (sb && db) {
        db->ObjectNumber = sb->ObjectNumber;
        db->targetObject = sb->targetObject;
        db->releasedMethod = sb->releasedMethod;
    }
}

void Level6::GenerateAlpha() {
    reshuffle(_Alphabets);
    // Letters beyond the number of tiles sit this round out; the shuffle decides which.
    for (size_t i = 0; i < _AlphaPos.size() && i < _Alphabets.size(); ++i)
        if (_Alphabets[i] && _AlphaPos[i]) CopyLetter(*_Alphabets[i], *_AlphaPos[i]);
    changeSignle();
}

void Level6::changeSignle() {
    // The smaller size keeps both drawn indices valid in either list and limits the draw to
    // letters dealt to a tile.
    const int n = static_cast<int>(std::min(_AlphaPos.size(), _Alphabets.size()));
    if (n == 0) return;
    const int a = Random::Range(0, n);
    _shufleNum2 = Random::Range(0, n);
    if (_shufleNum2 == a) _shufleNum2 = Random::Range(0, n);
    const GameObject& letter = *_Alphabets[_shufleNum2];
    // With _shufleNum2 = 3 and a = 5, tile 5 takes on the letter already dealt to tile 3.
    if (_AlphaPos[a]) CopyLetter(letter, *_AlphaPos[a]);
    auto button = letter.GetComponent<Tk2dButton>();
    _saveNo = button ? button->ObjectNumber : 0;
    auto sprite = letter.GetComponent<SpriteRenderer>();
    Log::Write("letter is: " + (sprite ? sprite->GetSprite().path : std::string()));
}

void Level6::OnClickBtn(int index) {
    if (index == _saveNo) {
        // Only matching taps move the count; a wrong one leaves it as it was.
        _Countr += 1;
        Log::Write("Right");
    } else {
        Log::Write("Words Not Match: No is. " + std::to_string(_saveNo));
    }
    if (_Countr == 2) {
        Log::Write("Words Match");
        // Despite the call order, the praise at 0.6 seconds comes before the new deal at 1.0. Both
        // run by name, so the strings must match those in RegisterActivities.
        Invoke("GenerateAlpha", 1.0);
        _Countr = 0;
        Invoke("PraisePair", 0.6);
    }
}

void Level6::TilePressed(int index) {
    // The sound's object is found by a tag that is the number as text: index 7 looks for "7".
    if (auto voice = Engine::Current().FindWithTag(std::to_string(index)))
        if (auto audio = voice->GetComponent<AudioSource>()) audio->Play();
}

void Level6::PraisePair() {
    PlayObject("pairPraise");
    SceneFinish::endscene(*this);
    if (auto star = FindObject("star"))
        if (auto burst = star->GetComponent<ParticleSystem>()) burst->Play();
}

}  // namespace kg
