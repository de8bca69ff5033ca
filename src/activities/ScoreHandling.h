#pragma once
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/RunStatic.h"

namespace kg {

class Tk2dTextMesh;

// The coin counter: keeps the coin total ("TotalScore" in the preference store), shows it on its
// own object's text, saves it after every change, and flies one coin picture to the coin bar for
// each coin earned.
class ScoreHandling : public Component {
public:
    static constexpr int kStickerPrice = 25;

    static inline RunStatic<Ref<ScoreHandling>> instance;
    int MainScore = 0;
    TemplateRef _refTemplate;
    Ref<GameObject> _ScoreBar;
    Ref<GameObject> _ParentObj;
    Ref<GameObject> Generate_Pos;

    void Start() override;
    void AddScore(int AddScore);
    void DeductScore(int SubScore);
    void SaveScore();
    Routine CoinEffect(int NoOfCoin);
    Routine GenerateCoin(Ref<GameObject> pos);

private:
    void ShowTotal();
    Ref<Tk2dTextMesh> _refText;
};

}  // namespace kg
