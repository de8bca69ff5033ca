// A whole visit, headless, with the finger: title, the letter puzzle (three letters placed),
// coins, the next puzzle, the sticker shop, a sticker bought, and back to the puzzle.
#include <gtest/gtest.h>

#include "Finger.h"
#include "letters/LetterPuzzle.h"
#include "progress/CoinCounter.h"
#include "shop/StickerShop.h"
#include "platform/core/Engine.h"
#include "platform/render/Image.h"

namespace kg::test {
namespace {

// A box is known by the name of its first child, which is the letter it takes. With no match the
// result is an empty reference, and the caller below dereferences it unchecked, so each piece must
// have its box.
Ref<GameObject> BoxFor(LetterPuzzle& level, const std::string& letter) {
    for (auto& box : level._Box)
        if (box->Children().front()->name() == letter) return box;
    return {};
}

class PlayThrough : public ::testing::TestWithParam<Pacing> {};

// The coins are chosen to come out even: 20 at the start and 5 for the finished puzzle make 25,
// the price of one sticker, which leaves 0.
TEST_P(PlayThrough, TitlePuzzleCoinsNextPuzzleShopStickerAndBack) {
    FingerWorld w;
    w.SetPacing(GetParam());
    w.prefs().SetInt("TotalScore", 20);
    w.Load("Home");
    w.Advance(2.5);
    w.Tap(FingerWorld::At(*w.Find("play")));
    w.Advance(0.1);
    ASSERT_EQ(w.SceneName(), "Scene7");
    // Boxes and pieces need this time to grow in before they can be dragged.
    w.Advance(3.2);
    auto level = w.engine().FindObjectOfType<LetterPuzzle>();
    std::vector<Ref<GameObject>> pieces;
    // Copied into a separate list because a placed piece is destroyed, which changes the children
    // during the drags.
    for (auto& c : w.Find("Pieces")->Children()) pieces.emplace_back(c);
    ASSERT_EQ(pieces.size(), 3u);
    const std::vector<int> letters = level->PuzzleLetters();
    for (auto& p : pieces) w.Drag(FingerWorld::At(*p), FingerWorld::At(*BoxFor(*level, p->name())));
    w.Frame();
    EXPECT_EQ(w.prefs().GetInt("TotalScore"), 25);
    // Outlasts the pause between a finished puzzle and the next deal.
    w.Advance(3.6);
    EXPECT_NE(level->PuzzleLetters(), letters) << "the next puzzle";
    w.Tap(FingerWorld::At(*w.Find("Stickers")));
    w.Advance(0.1);
    ASSERT_EQ(w.SceneName(), "ToyStikerScene");
    auto first = w.Find("Canvas/Sticker0");
    w.TapObject(*first);
    EXPECT_EQ(w.engine().FindObjectOfType<StickerShop>()->FilledSlots(), 1);
    EXPECT_EQ(w.prefs().GetInt("TotalScore"), 0);
    EXPECT_TRUE(w.Find("Canvas/SlotBack0/Sticker"));
    w.Back();
    w.Frame();
    EXPECT_EQ(w.SceneName(), "Scene7");
}

INSTANTIATE_TEST_SUITE_P(Pacings, PlayThrough, kBothPacings, PacingParamName);

}  // namespace
}  // namespace kg::test
