/*
 * Shows the coin total and lets the number climb as coin pictures land. Wallet holds the real
 * total, while shown_ is only the number on display and may lag behind it. AddScore pays at once,
 * then CoinEffect starts one GenerateCoin per coin, and each landing raises the display by one.
 */
#include "activities/ScoreHandling.h"

#include <algorithm>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Tk2dTextMesh.h"
#include "platform/tween/Tween.h"
#include "progress/Wallet.h"

namespace kg {

void ScoreHandling::Start() {
    instance = SelfRef<ScoreHandling>();
    _refText = GetComponent<Tk2dTextMesh>();
    ShowTotal();
    Log::Write("MainScore::" + std::to_string(MainScore()));
}

int ScoreHandling::MainScore() const { return Wallet::Total(); }

void ScoreHandling::ShowTotal() { ShowCount(MainScore()); }

void ScoreHandling::ShowCount(int shown) {
    // The upper limit stops late coins from overshooting: with a total of 12 and 11 shown, two
    // landings give 12 and 12.
    shown_ = std::clamp(shown, 0, MainScore());
    if (_refText) _refText->SetText(std::to_string(shown_));
}

void ScoreHandling::CoinLanded() { ShowCount(shown_ + 1); }

void ScoreHandling::AddScore(int n) {
    Wallet::Earn(n);
    if (n <= 0 || !_refTemplate || !_ScoreBar || !Generate_Pos) {
        ShowTotal();  // no coins to watch land
        return;
    }
    StartCoroutine(CoinEffect(n));
}

void ScoreHandling::DeductScore(int n) {
    // The test is against a sticker's price, whatever the amount.
    if (MainScore() < kStickerPrice) {
        Log::Write("not enough coin");
        return;
    }
    Wallet::Change(-static_cast<std::int64_t>(n));
    // Subtracting from shown_ leaves coins still in flight to be counted when they land.
    ShowCount(shown_ - n);
}

Routine ScoreHandling::CoinEffect(int n) {
    for (int i = 0; i < n; ++i) {
        StartCoroutine("GenerateCoin", Generate_Pos);
        // Coins start 0.1 seconds apart, so the last of five lands after about 1.5 seconds: 0.4 +
        // 0.1 + 1.0.
        co_await WaitForSeconds(0.1);
    }
}

Routine ScoreHandling::GenerateCoin(Ref<GameObject> pos) {
    co_await WaitForSeconds(0.1);
    if (!pos || !_ScoreBar) co_return;
    auto coin = Engine::Current().Instantiate(_refTemplate, std::nullopt, _ParentObj ? _ParentObj.get() : nullptr);
    if (!coin) co_return;
    coin->transform().SetPosition(pos->transform().Position());
    Tween::Jump(*coin, _ScoreBar->transform().Position(), 1.0f, 1, 1.0f);
    Engine::Current().Destroy(coin.get(), 1.0);
    co_await WaitForSeconds(1.0);  // it lands
    CoinLanded();
}

}  // namespace kg
