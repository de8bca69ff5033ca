// Alphabet pairs and the sticker shop, on their real scenes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "Finger.h"
#include "letters/AlphabetPairs.h"
#include "letters/LetterVoices.h"
#include "progress/CoinCounter.h"
#include "shop/StickerShop.h"
#include "ads/WatchAdsPopHandle.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/render/Button.h"
#include "platform/render/Image.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Text.h"
#include "platform/render/Tk2dButton.h"

namespace kg::test {
namespace {

// The scene is loaded afresh for each test. The fatal check in SetUp keeps a test body from
// running with an empty level.
struct Pairs : ::testing::Test {
    FingerWorld w;
    Ref<AlphabetPairs> level;
    void SetUp() override {
        w.Load("AlphabetPairs");
        level = w.engine().FindObjectOfType<AlphabetPairs>();
        ASSERT_TRUE(level);
    }
};

// The board as dealt: the number on each tile (the pair's places change with every deal).
std::vector<int> Board(const AlphabetPairs& level) {
    std::vector<int> numbers;
    // Tiles are read in the order of _AlphaPos, so two boards compare equal only when the same
    // number sits on the same tile.
    for (auto& tile : level._AlphaPos) numbers.push_back(tile->GetComponent<Tk2dButton>()->ObjectNumber);
    return numbers;
}

// A pressed tile says its letter, from the spoken letters the scene hands in; a letter the list
// has no voice for says nothing.
TEST_F(Pairs, APressedTileSaysItsLetter) {
    struct {
        std::string letter;  // as a piece's name writes it
        const char* heard;   // "" for silence
    } cases[] = {{"1", "Voice A"}, {"26", "Voice Z"}, {"0", ""}, {"27", ""}, {"7x", ""}, {"", ""}};
    for (const auto& c : cases) {
        // The length is taken before the call because a silent letter leaves the previous voice at
        // the end of the list. After "26" the last entry is still "Voice Z", so only a longer list
        // counts as speech, and "7x" must not pass as 7.
        const auto before = AudioSource::PlayedObjects().size();
        LetterVoices::Say(level->voices, c.letter);
        const auto played = AudioSource::PlayedObjects();
        EXPECT_EQ(played.size() > before ? played.back() : "", std::string(c.heard)) << "\"" << c.letter << "\"";
    }
    // The last entry so far is "Voice Z" from the cases above, so "Voice C" can only come from
    // this press.
    level->TilePressed(3);
    EXPECT_EQ(AudioSource::PlayedObjects().back(), "Voice C");
}

TEST_F(Pairs, TheSameRightTileTwiceCompletesTheDealAndAWrongTapBetweenKeepsTheCount) {
    const int wanted = level->SavedNumber();
    ASSERT_NE(wanted, 0);
    const std::vector<int> dealt = Board(*level);
    level->OnClickBtn(wanted);
    EXPECT_EQ(level->Count(), 1);
    // OnClickBtn takes a number, not a tile, so a wrong tap needs just a number other than the
    // wanted one: 1, or 2 when 1 is wanted. That number need not be on the board.
    level->OnClickBtn(wanted == 1 ? 2 : 1);
    EXPECT_EQ(level->Count(), 1) << "a wrong tile keeps the count";
    level->OnClickBtn(wanted);
    EXPECT_EQ(level->Count(), 0) << "the pair is complete";
    // The two waits stand on either side of the deal due at 1 s: at 0.9 s the old board must still
    // be there, at 1.1 s it must be gone.
    w.Advance(0.9);
    EXPECT_EQ(Board(*level), dealt) << "the pair stays on the board for a moment";
    w.Advance(0.2);  // the next deal, 1 s after the pair
    EXPECT_NE(Board(*level), dealt);
    EXPECT_EQ(level->Count(), 0);
}

// Over many deals the pair's two tiles never stand side by side (across or down on the 3 x 2
// board) and move from deal to deal; tapping one of them makes it stand out until the deal.
TEST_F(Pairs, ThePairNeverStandsSideBySideMovesAndAPickedTileStandsOut) {
    // Collects the indexes of the tiles that carry the wanted number. They come out in ascending
    // order, so comparing two results compares the places whichever tile of the pair is which.
    auto pairTiles = [&] {
        std::vector<int> at;
        for (int i = 0; i < static_cast<int>(level->_AlphaPos.size()); ++i)
            if (level->_AlphaPos[i]->GetComponent<Tk2dButton>()->ObjectNumber == level->SavedNumber()) at.push_back(i);
        return at;
    };
    // It starts empty, so the first deal counts as a move as well. That is why 40 deals must give
    // 40 moves and not 39.
    std::vector<int> before;
    int moved = 0;
    for (int deal = 0; deal < 40; ++deal) {
        const std::vector<int> at = pairTiles();
        ASSERT_EQ(at.size(), 2u) << deal;
        // An index runs along the rows of three: 4 is row 1, column 1. Tiles 2 and 3 follow each
        // other in number but lie in different rows and columns, so they are allowed, while 1 and
        // 4 share column 1 and are not. With just two rows, the same column already means
        // touching.
        const int ra = at[0] / 3, rb = at[1] / 3, ca = at[0] % 3, cb = at[1] % 3;
        EXPECT_FALSE((ra == rb && std::abs(ca - cb) == 1) || (ca == cb && ra != rb)) << "deal " << deal << ": " << at[0] << ", " << at[1];
        moved += at != before;
        before = at;
        // Dealing directly skips the completed pair and its one-second wait.
        level->GenerateAlpha();
    }
    EXPECT_EQ(moved, 40) << "the pair's places change every deal";
    // The loop dealt once more after its last check, so the pair has to be looked up again; the
    // indexes in before belong to the previous deal.
    Ref<GameObject> tile = level->_AlphaPos[pairTiles()[0]];
    w.TapObject(*tile);
    w.Advance(0.3);
    EXPECT_GT(tile->transform().LocalScale().x, 1.1f) << "the picked tile stands out";
}

// WCAG relative luminance and contrast ratio.
double Luminance(const Color& c) {
    // Undoes the gamma curve of one channel, given in the range 0 to 1. The weights below add up
    // to 1, so white has luminance 1 and black 0.
    auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}
double Contrast(const Color& a, const Color& b) {
    const double la = Luminance(a), lb = Luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. White against
    // black gives 1.05 / 0.05 = 21, and a colour against itself gives 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The letters are tinted per deal: every tile of a deal has its own colour, none keeps the one
// it had, so the pair never shares a colour; every colour stands out from the white card (WCAG
// AA for large text, 3:1); the palette gives each letter of the alphabet its own colour.
TEST_F(Pairs, EachDealTintsEveryLetterAnotherReadableColour) {
    const Color card = Color::White();
    ASSERT_GE(level->letterColours.size(), 26u);
    for (size_t i = 0; i < level->letterColours.size(); ++i) {
        // White has luminance 1, so a ratio of 3 allows a letter colour a luminance of at most
        // 1.05 / 3 - 0.05 = 0.30. A lighter colour added to the palette fails here.
        EXPECT_GE(Contrast(level->letterColours[i], card), 3.0) << "colour " << i;
        for (size_t j = 0; j < i; ++j) EXPECT_NE(level->letterColours[i], level->letterColours[j]) << i << ", " << j;
    }
    auto tint = [&](size_t tile) { return level->_AlphaPos[tile]->GetComponent<SpriteRenderer>()->GetColor(); };
    auto cardOf = [&](size_t tile) { return level->_AlphaPos[tile]->FindChild("Card"); };
    // Holds the previous deal's colours by tile index, so each tile is compared with itself. It is
    // empty on the first deal, which has nothing to compare with.
    std::vector<Color> before;
    for (int deal = 0; deal < 30; ++deal) {
        std::vector<Color> now;
        for (size_t t = 0; t < level->_AlphaPos.size(); ++t) {
            now.push_back(tint(t));
            // The tint must equal a palette entry exactly; a blended or faded colour would not be
            // found.
            EXPECT_NE(std::find(level->letterColours.begin(), level->letterColours.end(), now.back()), level->letterColours.end());
            for (size_t u = 0; u < t; ++u) EXPECT_NE(now[t], now[u]) << "deal " << deal << ": tiles " << u << " and " << t;
            if (!before.empty()) {
                EXPECT_NE(now[t], before[t]) << "deal " << deal << ": tile " << t << " kept its colour";
            }
            ASSERT_TRUE(cardOf(t));
            EXPECT_EQ(cardOf(t)->GetComponent<SpriteRenderer>()->GetColor(), card) << "the card stays white";
        }
        before = now;
        level->GenerateAlpha();
    }
}

TEST_F(Pairs, TappingATileAnswersItRightOrWrong) {
    auto tile = w.Find("Tiles/Tile1");
    // The deal decides whether this tile belongs to the pair, so the test reads that first and
    // then expects the matching answer. It must be read before the tap.
    const bool right = tile->GetComponent<Tk2dButton>()->ObjectNumber == level->SavedNumber();
    w.Tap(FingerWorld::At(*tile));
    // Long enough for the answer to show, and short enough to catch the wobble before the tile is
    // upright again.
    w.Advance(0.15);
    EXPECT_EQ(level->Count(), right ? 1 : 0);
    if (right) EXPECT_GT(tile->transform().LocalScale().x, 1.0f) << "a right tile stands out";
    else EXPECT_NE(tile->transform().LocalEulerAngles().z, 0) << "a wrong tile wobbles";
}

// There is no SetUp: a test calls Open itself, so it can store other preferences, such as an
// unlocked sticker, before the scene loads.
struct Shop : ::testing::Test {
    FingerWorld w;
    Ref<StickerShop> shop;
    void Open(int coins) {
        // The coins are stored before the load so that the shop scene starts with them.
        w.prefs().SetInt("TotalScore", coins);
        w.Load("ToyStikerScene");
        shop = w.engine().FindObjectOfType<StickerShop>();
        ASSERT_TRUE(shop);
    }
    // A slot and a button showing the same sprite is how the tests tell which sticker went into
    // which slot.
    Sprite SlotPicture(int slot) { return shop->AllSticker[slot]->GetComponent<Image>()->GetSprite(); }
    Sprite ButtonPicture(int n) { return shop->AllBtn[n]->GetComponent<Image>()->GetSprite(); }
};

// At 25 coins a sticker, 50 coins pay for exactly two. Slots fill in the order of buying, so
// sticker 3 lands in slot 0 and sticker 0 in slot 1.
TEST_F(Shop, TwoBoughtStickersFillTheFirstTwoSlotsInOrderAndSpendTheirCoins) {
    Open(50);
    shop->SelectSticker(3);
    shop->SelectSticker(0);
    EXPECT_TRUE(shop->AllSticker[0]->activeSelf());
    EXPECT_EQ(SlotPicture(0), ButtonPicture(3));
    EXPECT_EQ(SlotPicture(1), ButtonPicture(0));
    EXPECT_FALSE(shop->AllSticker[2]->activeSelf());
    EXPECT_FALSE(shop->AllBtn[3]->GetComponent<Button>()->enabled());
    EXPECT_EQ(w.prefs().GetInt("TotalScore"), 0);
    EXPECT_EQ(shop->FilledSlots(), 2);
}

TEST_F(Shop, TooFewCoinsChangeNothingButTheCounterShakesAndAVoiceSaysHowToEarnMore) {
    // One coin short of the price of 25, the closest a refused purchase can come.
    Open(24);
    shop->SelectSticker(0);
    EXPECT_FALSE(shop->AllSticker[0]->activeSelf());
    EXPECT_EQ(shop->FilledSlots(), 0);
    EXPECT_EQ(w.prefs().GetInt("TotalScore"), 24);
    EXPECT_TRUE(w.FindAny("coinsHint")->GetComponent<AudioSource>()->isPlaying()) << "how to earn more";
    w.Advance(0.1);
    EXPECT_NE(w.FindAny("CoinPlate")->transform().LocalEulerAngles().z, 0) << "the coin counter shakes";
    EXPECT_NE(shop->AllBtn[0]->transform().LocalEulerAngles().z, 0) << "the sticker wobbles";
    EXPECT_TRUE(shop->AllBtn[0]->FindChild("Price")->activeSelf());
}

// A video sticker goes onto the board the moment its video pays, without a second tap.
TEST_F(Shop, AVideoStickerGoesOntoTheBoardWhenItsVideoPays) {
    // With no coins at all, the sticker can only have been paid for by the video.
    Open(0);
    auto lock = w.FindAny("Canvas/Sticker5/StickerLock5");
    ASSERT_TRUE(lock);
    // Calls the completion handler directly, so no ad has to be loaded or played.
    lock->GetComponent<WatchAdsPopHandle>()->OnCompleteVideoWatches();
    EXPECT_EQ(shop->FilledSlots(), 1);
    EXPECT_EQ(SlotPicture(0), ButtonPicture(5));
    EXPECT_TRUE(shop->AllBtn[5]->FindChild("Owned")->activeSelf());
    EXPECT_EQ(w.prefs().GetInt("StickerLock5"), 1);
}

// Every coin sticker shows its price and no tick; a bought one loses its price and shows the tick.
// Video stickers show no price (they cost a video, shown by their lock).
TEST_F(Shop, CoinStickersShowTheirPriceAndBoughtOnesATick) {
    Open(25);
    for (int n = 0; n < static_cast<int>(shop->AllBtn.size()); ++n) {
        auto price = shop->AllBtn[n]->FindChild("Price");
        // The price object is missing altogether on a video sticker, while the tick exists on each
        // button and is merely inactive.
        EXPECT_EQ(static_cast<bool>(price), !StickerShop::IsVideoSticker(n)) << n;
        if (price) {
            EXPECT_EQ(price->FindChild("Amount")->GetComponent<Text>()->GetText(), std::to_string(StickerShop::kPrice));
        }
        EXPECT_FALSE(shop->AllBtn[n]->FindChild("Owned")->activeSelf()) << n;
    }
    // The 25 coins cover exactly this one purchase.
    shop->SelectSticker(2);
    EXPECT_FALSE(shop->AllBtn[2]->FindChild("Price")->activeSelf());
    EXPECT_TRUE(shop->AllBtn[2]->FindChild("Owned")->activeSelf());
}

TEST_F(Shop, AVideoStickerAfterItsUnlockIsPlacedFreeAndOtherNumbersAreNotVideoStickers) {
    // Stored before Open because the lock is expected to be gone once the scene has loaded. The
    // key is the lock object's own name, the same one a paid video writes.
    w.prefs().SetInt("StickerLock8", 1);  // the rewarded video was watched before
    Open(30);
    EXPECT_FALSE(w.FindAny("Canvas/Sticker8/StickerLock8"));
    EXPECT_TRUE(w.FindAny("Canvas/Sticker5/StickerLock5"));
    // Sticker 6 is not a video sticker, so this call must place nothing, although 30 coins would
    // cover its price.
    shop->SelectSticker2(6);
    EXPECT_EQ(shop->FilledSlots(), 0);
    shop->SelectSticker2(8);
    EXPECT_EQ(SlotPicture(0), ButtonPicture(8));
    EXPECT_EQ(w.prefs().GetInt("TotalScore"), 30);
    // The video stickers listed run from 5 to 32 in steps of three. The numbers refused below
    // include neighbours of that series and 33, just past its end.
    for (int n : {5, 8, 11, 14, 17, 20, 23, 26, 29, 32}) EXPECT_TRUE(StickerShop::IsVideoSticker(n)) << n;
    for (int n : {0, 4, 6, 7, 33}) EXPECT_FALSE(StickerShop::IsVideoSticker(n)) << n;
}

// A single slot makes the board full after one purchase. The first sticker takes 100 coins down to
// 75; the second must leave both the coins and its own button as they were.
TEST(ShopBoard, AFullBoardRefusesABuyAndSpendsNothing) {
    TestWorld w;
    w.prefs().SetInt("TotalScore", 100);
    w.LoadDocument(R"({"objects": [
      {"name": "Total", "components": [{"type": "Tk2dTextMesh"}, {"type": "ScoreHandling"}]},
      {"name": "Shop", "components": [{"type": "ToyScene", "AllSticker": ["Canvas/Slot"], "AllBtn": ["Canvas/A", "Canvas/B"]}]},
      {"name": "Canvas", "children": [
        {"name": "Slot", "active": false, "components": [{"type": "RectTransform"}, {"type": "Image"}]},
        {"name": "A", "components": [{"type": "RectTransform"}, {"type": "Image", "sprite": "sprites/cat.png"}, {"type": "Button"}]},
        {"name": "B", "components": [{"type": "RectTransform"}, {"type": "Image", "sprite": "sprites/dog.png"}, {"type": "Button"}]}]}
    ]})");
    auto shop = w.engine().FindObjectOfType<StickerShop>();
    shop->SelectSticker(0);
    shop->SelectSticker(1);
    EXPECT_EQ(shop->FilledSlots(), 1) << "the board is full";
    EXPECT_EQ(w.prefs().GetInt("TotalScore"), 75);
    EXPECT_TRUE(w.FindAny("Canvas/B")->GetComponent<Button>()->enabled());
}

TEST(ShopHome, WithoutTheSelectionScreenItGoesBackToWhereTheShopWasEntered) {
    FingerWorld w;
    w.Load("Scene7");
    // Enters the shop through the level's own handler, because Back has to return to the scene the
    // shop was entered from. Loading the shop scene directly would leave out that step.
    w.Find("Level7")->SendMessage("LoadSticker");
    w.Frame();
    ASSERT_EQ(w.SceneName(), "ToyStikerScene");
    w.Back();
    w.Frame();
    EXPECT_EQ(w.SceneName(), "Scene7");
}

TEST(ShopBack, BackClosesTheWatchVideoPopUpFirst) {
    FingerWorld w;
    w.Load("ToyStikerScene");
    auto shop = w.engine().FindObjectOfType<StickerShop>();
    shop->WatchAdsPopOpen(w.FindAny("Canvas/Sticker5/StickerLock5"));
    EXPECT_TRUE(w.FindAny("Canvas/WatchAdsPop")->activeSelf());
    // The first Back is used up by the pop-up, so the shop stays the current scene.
    w.Back();
    EXPECT_FALSE(w.FindAny("Canvas/WatchAdsPop")->activeSelf());
    EXPECT_EQ(w.SceneName(), "ToyStikerScene");
}

}  // namespace
}  // namespace kg::test
