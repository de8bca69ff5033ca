/*
 * Credits the wallet first and lets the number on show catch up. AddScore stores the coins at
 * once, then CoinEffect starts one GenerateCoin per coin, and each landing raises the count
 * through ShowCount. Start must run before the text can change, since it finds the text mesh.
 */
#include "progress/CoinCounter.h"

#include <algorithm>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Tk2dTextMesh.h"
#include "platform/tween/Tween.h"
#include "progress/Wallet.h"

namespace kg {

void CoinCounter::Start() {
    instance = SelfRef<CoinCounter>();
    _refText = GetComponent<Tk2dTextMesh>();
    ShowTotal();
    Log::Write("MainScore::" + std::to_string(MainScore()));
}

int CoinCounter::MainScore() const { return Wallet::Total(); }

void CoinCounter::ShowTotal() { ShowCount(MainScore()); }

void CoinCounter::ShowCount(int shown) {
    // The total is read afresh on each call, so a coin landing after a spend cannot push the
    // number past the wallet.
    shown_ = std::clamp(shown, 0, MainScore());
    if (_refText) _refText->SetText(std::to_string(shown_));
}

void CoinCounter::CoinLanded() { ShowCount(shown_ + 1); }

void CoinCounter::AddScore(int n) {
    Wallet::Earn(n);
    if (n <= 0 || !_refTemplate || !_ScoreBar || !Generate_Pos) {
        ShowTotal();  // no coins to watch land
        return;
    }
    StartCoroutine(CoinEffect(n));
}

void CoinCounter::DeductScore(int n) {
    // The test is against a sticker's price, whatever the amount.
    if (MainScore() < kStickerPrice) {
        Log::Write("not enough coin");
        return;
    }
    Wallet::Change(-static_cast<std::int64_t>(n));
    // Coins in flight stay owed: with total 30, 27 shown and 25 spent, 2 is shown and the three
    // still flying bring it to 5.
    ShowCount(shown_ - n);
}

Routine CoinCounter::CoinEffect(int n) {
    for (int i = 0; i < n; ++i) {
        StartCoroutine("GenerateCoin", Generate_Pos);
        co_await WaitForSeconds(0.1);
    }
}

Routine CoinCounter::GenerateCoin(Ref<GameObject> pos) {
    co_await WaitForSeconds(0.1);
    if (!pos || !_ScoreBar) co_return;
    auto coin = Engine::Current().Instantiate(_refTemplate, std::nullopt, _ParentObj ? _ParentObj.get() : nullptr);
    if (!coin) co_return;
    coin->transform().SetPosition(pos->transform().Position());
    Tween::Jump(*coin, _ScoreBar->transform().Position(), 1.0f, 1, 1.0f);
    Engine::Current().Destroy(coin.get(), 1.0);
    // Matches the one-second jump and the delayed destroy above.
    co_await WaitForSeconds(1.0);  // it lands
    CoinLanded();
}

}  // namespace kg
