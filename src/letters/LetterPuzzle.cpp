#include "letters/LetterPuzzle.h"

#include <algorithm>
#include <string>
#include <utility>

#include "effects/Pictures.h"
#include "celebration/NextArrow.h"
#include "celebration/SceneFinish.h"
#include "letters/LetterVoices.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneHistory.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"

namespace kg {

void LetterPuzzle::Start() {
    _ShapeNum.clear();
    for (size_t i = 0; i < _CapitalLetter.size(); ++i) _ShapeNum.push_back(static_cast<int>(i) + 1);
    _BoxSurpriseNo = {1, 2, 3};
    CreateStartPuzzle();
}

void LetterPuzzle::Update() {
    if (Input::GetKeyUp(KeyCode::Escape)) home();  // back leaves the puzzle (it has no pop-up)
}

void LetterPuzzle::reshuffle(std::vector<int>& num) {
    const int n = static_cast<int>(num.size());
    for (int i = 0; i < n; ++i) std::swap(num[i], num[Random::Range(i, n)]);
}

void LetterPuzzle::DrawFromBag() {
    constexpr int kPerPuzzle = 3;
    const int n = static_cast<int>(_ShapeNum.size());
    if (n <= 2 * kPerPuzzle || bagDrawn_ == 0) {  // the first puzzle of a visit: a new bag
        reshuffle(_ShapeNum);
        bagDrawn_ = kPerPuzzle;
        return;
    }
    // The letters just played go to the back; the undrawn ones of this round stay in front.
    std::rotate(_ShapeNum.begin(), _ShapeNum.begin() + kPerPuzzle, _ShapeNum.end());
    const int fresh = n - bagDrawn_;
    if (fresh >= kPerPuzzle) {
        bagDrawn_ += kPerPuzzle;
        return;
    }
    // The round runs out: its last letters first, then new ones from a shuffle of the others
    // (not those just played, now at the back).
    for (int i = fresh; i < n - kPerPuzzle; ++i) std::swap(_ShapeNum[i], _ShapeNum[Random::Range(i, n - kPerPuzzle)]);
    bagDrawn_ = kPerPuzzle - fresh;
}

void LetterPuzzle::SayLetter(const std::string& letter) const { LetterVoices::Say(voices, letter); }

void LetterPuzzle::CreateStartPuzzle() {
    // A new puzzle: the finished one's next arrow goes back out of the way.
    if (deal_++ > 0 && nextArrow && nextArrow->Owner()->activeInHierarchy()) nextArrow->Leave();
    finished_ = false;
    Log::Write("Counter On::" + std::to_string(counter));
    counter += 1;
    if (counter % 3 == 0) {
        Log::Write("Counter On::" + std::to_string(counter));
        counter = 1;
        if (AdsObj) AdsObj->SetActive(true);
    }
    DrawFromBag();
    for (int i = 0; i < 3 && i < static_cast<int>(_ShapeNum.size()); ++i) CreatePiece(i);
    reshuffle(_BoxSurpriseNo);
    for (size_t i = 0; i < _BoxSurprise.size() && i < _Box.size() && i < _BoxSurpriseNo.size(); ++i) {
        const int k = _ShapeNum[_BoxSurpriseNo[i] - 1];
        if (!_Box[i]) continue;
        if (auto sprite = _Box[i]->GetComponent<SpriteRenderer>()) sprite->SetSprite(_CapitalLetter[k - 1]);
        if (!_Box[i]->Children().empty()) _Box[i]->Children().front()->SetName(std::to_string(k));
    }
    StartCoroutine(Box1Up());
    StartCoroutine(HandleAds());
}

void LetterPuzzle::CreatePiece(int i) {
    auto piece = Engine::Current().Instantiate(_Pref, transform().Position(), Parent ? Parent.get() : nullptr);
    if (!piece) return;
    Tween::ScaleTo(*piece, TweenArgs().X(1).Y(1).Z(1).Time(1).Delay(Random::Range(0.0f, 1.5f)).IsLocal().Ease(EaseType::spring));
    const int letter = _ShapeNum[i];
    if (letter - 1 < static_cast<int>(_SmallLetter.size())) Pictures::Set(*piece, _SmallLetter[letter - 1]);
    if (auto box = piece->GetComponent<BoxCollider>()) box->SetEnabled(true);
    piece->SetName(std::to_string(letter));
}

std::vector<int> LetterPuzzle::PuzzleLetters() const {
    return {_ShapeNum.begin(), _ShapeNum.begin() + std::min<size_t>(3, _ShapeNum.size())};
}

Routine LetterPuzzle::GrowBox(int index, const char* next) {
    Ref<GameObject> wrap;
    if (index < static_cast<int>(_Box.size()) && _Box[index]) {
        auto args = TweenArgs().X(1).Y(1).Time(1).IsLocal().Ease(EaseType::spring);
        if (*next) args.OnComplete(next, gameObject());
        Tween::ScaleTo(*_Box[index], args);
        // The box grows in wrapped as a gift.
        if ((wrap = _Box[index]->FindChild("Wrap"))) {
            Tween::Stop(*wrap);
            wrap->SetActive(true);
            wrap->transform().SetLocalPosition({0, 0, -0.1f});
            wrap->transform().SetLocalScale({1, 1, 1});
            wrap->transform().SetLocalEulerAngles({0, 0, 0});
        }
    }
    co_await WaitForSeconds(0.5);
    soundHandle();
    if (!wrap) co_return;
    // Grown in, the gift opens: its wrapping pops up and away, and the capital shows.
    co_await WaitForSeconds(0.9);
    if (!wrap) co_return;
    if (auto pop = wrap->GetComponent<AudioSource>()) pop->Play();
    Tween::MoveTo(*wrap, TweenArgs().Position({0.4f, 2.6f, -0.1f}).Time(kUnwrapSeconds).IsLocal().Ease(EaseType::easeInBack));
    Tween::RotateTo(*wrap, TweenArgs().Z(40).Time(kUnwrapSeconds).IsLocal());
    Tween::ScaleTo(*wrap, TweenArgs().X(0.2f).Y(0.2f).Time(kUnwrapSeconds).IsLocal());
    co_await WaitForSeconds(kUnwrapSeconds);
    if (wrap) wrap->SetActive(false);
}

Routine LetterPuzzle::Box1Up() { return GrowBox(0, "Box2Up"); }
Routine LetterPuzzle::Box2Up() { return GrowBox(1, "Box3Up"); }
Routine LetterPuzzle::Box3Up() { return GrowBox(2, ""); }

Routine LetterPuzzle::HandleAds() {
    co_await WaitForSeconds(3.0);
    if (AdsObj) AdsObj->SetActive(false);
}

void LetterPuzzle::soundHandle() {
    if (hintSound) hintSound->Play();
}

void LetterPuzzle::OpenBox(Ref<GameObject> obj) {
    if (!obj) return;
    if (auto sprite = obj->GetComponent<SpriteRenderer>()) sprite->SetEnabled(false);
    if (!obj->Children().empty())
        if (auto sprite = obj->Children().front()->GetComponent<SpriteRenderer>()) sprite->SetEnabled(true);
}

void LetterPuzzle::LoadMiniGame1() { SceneManager::LoadScene("MiniGame1"); }
void LetterPuzzle::LoadMiniGame2() { SceneManager::LoadScene("MiniGame2"); }

void LetterPuzzle::LoadSticker() { SceneManager::LoadScene("ToyStikerScene"); }

void LetterPuzzle::LoadAlphabetPairs() { SceneManager::LoadScene("AlphabetPairs"); }

// Back where the child came from: the title, a world's hub or the selection.
void LetterPuzzle::home() { SceneHistory::Back("Selection"); }

void LetterPuzzle::PraisePuzzle() {
    finished_ = true;
    SceneFinish::endscene(*this);
    StartCoroutine(SayLetters(PuzzleLetters()));
}

void LetterPuzzle::OnClickNext() {
    if (!finished_) return;
    // The boxes start again from nothing and grow in with the new letters.
    for (auto& box : _Box)
        if (box) {
            Tween::Stop(*box);
            box->transform().SetLocalScale({0, 0, 1});
        }
    CreateStartPuzzle();
}

// "Hooray, you matched all three!" and then the three letters, one after another.
Routine LetterPuzzle::SayLetters(std::vector<int> letters) {
    co_await WaitForSeconds(0.8);
    if (praise) praise->Play();
    co_await WaitForSeconds(2.2);
    for (int letter : letters) {
        LetterVoices::Say(voices, letter);
        co_await WaitForSeconds(0.7);
    }
}

}  // namespace kg
