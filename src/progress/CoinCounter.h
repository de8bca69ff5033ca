#pragma once
#include "celebration/SceneFinish.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/RunStatic.h"

namespace kg {

class Tk2dTextMesh;

// The coin counter: the scene's view of the wallet. Shows the coin total on its own object's
// text, earns and spends through the wallet (which stores it at once), and flies one coin picture
// to the coin bar for each coin earned; the number shown counts up by one as each coin lands
// (at once when there is no flight to show), and never shows more than the wallet holds.
class CoinCounter : public Component, public CelebratesFinish {
public:
    static constexpr int kStickerPrice = 25;

    static inline RunStatic<Ref<CoinCounter>> instance;
    // The coin total, as the wallet holds it.
    int MainScore() const;
    TemplateRef _refTemplate;
    Ref<GameObject> _ScoreBar;
    Ref<GameObject> _ParentObj;
    Ref<GameObject> Generate_Pos;

    void Start() override;
    void AddScore(int AddScore);
    void DeductScore(int SubScore);
    // The wallet has stored the total already; kept for scenes that bind it.
    void SaveScore() {}
    Routine CoinEffect(int NoOfCoin);
    Routine GenerateCoin(Ref<GameObject> pos);

private:
    void ShowTotal();
    void ShowCount(int shown);
    // One coin landed on the bar: the count goes up by one.
    void CoinLanded();
    Ref<Tk2dTextMesh> _refText;
    int shown_ = 0;  // the number on show, behind the total while coins fly
};

}  // namespace kg
