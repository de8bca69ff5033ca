// Frame time of the surprise-box puzzle ("Scene7"), drawn with SDL's software renderer at
// 1280x720 (no display needed), while puzzles keep growing in (boxes and pieces scaling up) and
// five coins fly to the coin bar after each one: median and 99th percentile over 600 frames,
// once redrawing everything each frame and once drawing only what changed.
#include <cstdio>
#include <string>
#include <vector>

#include "letters/LetterPuzzle.h"
#include "progress/CoinCounter.h"
#include "platform/core/GameObject.h"
#include "support/HeadlessGame.h"
#include "support/Timing.h"

namespace {

using kg::bench::HeadlessGame;
using kg::bench::Percentile;
constexpr int kFrames = 600;
constexpr int kPuzzleEvery = 150;  // frames: a puzzle grows in over about 2.5 s, then the next

// A fresh puzzle: the old pieces go, the boxes start from nothing, and five coins are earned.
void NextPuzzle(kg::Engine& engine) {
    auto level = engine.FindObjectOfType<kg::LetterPuzzle>();
    if (!level) return;
    if (auto pieces = engine.Find("Pieces"))
        for (auto& p : pieces->Children()) engine.Destroy(p.get());
    for (auto& box : level->_Box) box->transform().SetLocalScale({0, 0, 1});
    level->CreateStartPuzzle();
    if (kg::CoinCounter::instance) kg::CoinCounter::instance->AddScore(5);
}

std::vector<double> Frames(HeadlessGame& game, bool full) {
    return game.TimeFrames(kFrames, full, [&](int i) {
        if (i % kPuzzleEvery == 0) NextPuzzle(game.engine());
    });
}

}  // namespace

int main() {
    auto game = HeadlessGame::Start("bench_letters");
    if (!game) return 1;
    auto& engine = game->engine();
    engine.Frame(0);
    (void)engine.RequestLoad("Scene7");
    engine.Frame(HeadlessGame::kStep);
    const auto full = Frames(*game, true);
    const auto changed = Frames(*game, false);
    std::printf("letters: Scene7, software rendering at %dx%d, %d frames, a new puzzle with 5 flying coins every %d frames\n",
                HeadlessGame::kWidth, HeadlessGame::kHeight, kFrames, kPuzzleEvery);
    std::printf("letters: full redraw        median %6.2f ms  p99 %6.2f ms\n", Percentile(full, 0.5), Percentile(full, 0.99));
    std::printf("letters: only what changed  median %6.2f ms  p99 %6.2f ms  (target median < 4 ms)\n",
                Percentile(changed, 0.5), Percentile(changed, 0.99));
    return 0;
}
