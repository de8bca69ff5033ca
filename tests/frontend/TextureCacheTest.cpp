// The cache of scaled copies: a picture that changes size every frame (a scaling tween, a
// filling bar) keeps two copies at most, while pictures shown at steady sizes keep theirs.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/render/PictureBlitter.h"
#include "platform/render/TextureCache.h"

namespace kg::test {
namespace {

class TextureCacheTest : public ::testing::Test {
protected:
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    TextureCache* cache = new TextureCache(renderer, std::filesystem::path(KG_SOURCE_DIR) / "assets");
    ~TextureCacheTest() override {
        delete cache;
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    std::int64_t Copies() const {
        StatsLine line;
        cache->AddStats(line);
        return line.Get("scaled");
    }
};

TEST_F(TextureCacheTest, ATweenKeepsTwoSizesAndSteadySizesOfTheSamePictureStay) {
    const std::string star = "sprites/star.png", panel = "sprites/ui_panel.png";
    const TextureCache::Texture* picture = cache->Image(star);
    ASSERT_NE(picture, nullptr);
    const TextureCache::Part whole{0, 0, picture->w, picture->h};
    const SDL_Surface* small = nullptr;
    const SDL_Surface* large = nullptr;
    for (int frame = 0; frame < 60; ++frame) {
        // Two stars at steady sizes, a third growing, and the panel growing as texture copies.
        const SDL_Surface* s = cache->ScaledPixels(star, whole, 40, 40);
        const SDL_Surface* l = cache->ScaledPixels(star, whole, 90, 90);
        ASSERT_NE(cache->ScaledPixels(star, whole, 41 + frame, 41 + frame), nullptr);
        ASSERT_NE(cache->Scaled(panel, {0, 0, 64, 64}, 30 + frame, 20 + frame), nullptr);
        if (frame == 0) small = s, large = l;
        ASSERT_EQ(s, small) << "the steady copies are never made again, frame " << frame;
        ASSERT_EQ(l, large) << "frame " << frame;
        ASSERT_LE(Copies(), 2 + 2 + 2) << "frame " << frame;
        cache->NextFrame();
    }
    // The growth stops: its last size is drawn on and stays.
    cache->ScaledPixels(star, whole, 40, 40);
    cache->ScaledPixels(star, whole, 90, 90);
    const SDL_Surface* last = cache->ScaledPixels(star, whole, 100, 100);
    for (int frame = 0; frame < 5; ++frame) {
        cache->ScaledPixels(star, whole, 40, 40);
        cache->ScaledPixels(star, whole, 90, 90);
        EXPECT_EQ(cache->ScaledPixels(star, whole, 100, 100), last);
        cache->NextFrame();
    }
}

TEST_F(TextureCacheTest, APictureIsDecodedOnceAndGetsATextureOnlyWhenOneIsAskedFor) {
    const std::string star = "sprites/star.png";
    const TextureCache::Texture* picture = cache->Image(star);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->texture, nullptr) << "drawn in software, the pixels serve";
    StatsLine before;
    cache->AddStats(before);
    const TextureCache::Texture* textured = cache->ImageTexture(star);
    ASSERT_NE(textured, nullptr);
    EXPECT_NE(textured->texture, nullptr);
    EXPECT_EQ(textured->w, picture->w);
    StatsLine after;
    cache->AddStats(after);
    EXPECT_EQ(after.Get("picture_bytes"), 2 * before.Get("picture_bytes")) << "the texture is a second copy";
    // An opaque background drawn whole at its size is its own premultiplied copy.
    const TextureCache::Texture* back = cache->Image("sprites/bg_menu.png");
    ASSERT_TRUE(back && back->opaque);
    const SDL_Surface* same = cache->ScaledPixels("sprites/bg_menu.png", {0, 0, back->w, back->h}, back->w, back->h);
    ASSERT_NE(same, nullptr);
    StatsLine copies;
    cache->AddStats(copies);
    EXPECT_EQ(copies.Get("scaled_bytes"), 0);
    EXPECT_EQ(static_cast<const std::uint32_t*>(same->pixels)[0] >> 24, 0xFFu);
    EXPECT_EQ(cache->Image("sprites/no-such-picture.png"), nullptr);
    EXPECT_EQ(cache->ImageTexture("sprites/no-such-picture.png"), nullptr);
}

// A label whose box follows a turning picture is fitted to a new box every frame: boxes that
// lay it out alike share one copy (and its pixels), one that shrinks or wraps it gets its own.
TEST_F(TextureCacheTest, TextsLaidOutAlikeShareOneCopyWhateverTheirBox) {
    DrawItem label;
    label.kind = DrawItem::Kind::Text;
    label.text = "Vegetables and fruit";
    label.fontPx = 40;
    label.quad.angle = 4;  // turned: its pixels are kept beside its texture
    const TextureCache::Texture* wide = cache->Text(label, 900, 80);
    ASSERT_NE(wide, nullptr);
    const SDL_Surface* pixels = cache->TextPixels(label, 900, 80);
    ASSERT_NE(pixels, nullptr);
    StatsLine one;
    cache->AddStats(one);
    for (int w = 899; w > 700; --w) {
        ASSERT_EQ(cache->Text(label, w, 80), wide) << "box " << w;
        ASSERT_EQ(cache->TextPixels(label, w, 80), pixels) << "box " << w;
    }
    StatsLine still;
    cache->AddStats(still);
    EXPECT_EQ(still.Get("texts"), one.Get("texts"));
    EXPECT_EQ(still.Get("text_bytes"), one.Get("text_bytes"));
    struct Case {
        int boxW, boxH;
        bool wrap;
        const char* what;
    };
    for (const Case& c : {Case{wide->w / 2, 80, false, "shrunk to half the width"},
                          Case{wide->w * 2 / 3, 200, true, "wrapped onto two lines"}}) {
        label.wrap = c.wrap;
        const TextureCache::Texture* fitted = cache->Text(label, c.boxW, c.boxH);
        ASSERT_NE(fitted, nullptr) << c.what;
        EXPECT_NE(fitted, wide) << c.what;
        EXPECT_LE(fitted->w, c.boxW) << c.what;
    }
    // The wide box is still served by the first copy, and after the cache let its texts go, a
    // text made again has the same pixels.
    label.wrap = true;
    EXPECT_EQ(cache->Text(label, 800, 80), wide);
    std::vector<std::uint32_t> before(static_cast<std::size_t>(pixels->w) * pixels->h);
    for (int y = 0; y < pixels->h; ++y)
        std::memcpy(&before[static_cast<std::size_t>(y) * pixels->w],
                    static_cast<const std::uint8_t*>(pixels->pixels) + y * pixels->pitch, pixels->w * 4u);
    const int w = pixels->w, h = pixels->h;
    cache->ReleaseUnusedSince(cache->UseMark());
    const SDL_Surface* again = cache->TextPixels(label, 750, 80);
    ASSERT_NE(again, nullptr);
    ASSERT_EQ(again->w, w);
    ASSERT_EQ(again->h, h);
    for (int y = 0; y < h; ++y)
        ASSERT_EQ(std::memcmp(&before[static_cast<std::size_t>(y) * w],
                              static_cast<const std::uint8_t*>(again->pixels) + y * again->pitch, w * 4u),
                  0)
            << "row " << y;
}

// A turned copy is kept as bands of rows without their clear ends: drawn band by band it gives
// the pixels of its whole box, under any tint and clip, in less memory.
TEST_F(TextureCacheTest, ATurnedCopyDrawnByItsBandsGivesThePixelsOfItsWholeBox) {
    const std::string star = "sprites/star.png";
    const TextureCache::Texture* picture = cache->Image(star);
    ASSERT_NE(picture, nullptr);
    const SDL_Surface* scaled = cache->ScaledPixels(star, {0, 0, picture->w, picture->h}, 90, 80);
    ASSERT_NE(scaled, nullptr);
    const PictureBlitter::Source src{static_cast<const std::uint32_t*>(scaled->pixels), scaled->pitch / 4, scaled->w,
                                     scaled->h, false};
    constexpr int kSide = 160;
    struct Case {
        float degrees;
        PictureBlitter::Tint tint;
        PictureBlitter::Clip clip;
    };
    const PictureBlitter::Clip all{0, 0, kSide, kSide};
    for (const Case& c : {Case{3, {}, all}, Case{-10, {255, 255, 255, 128}, all}, Case{45, {200, 90, 255, 255}, all},
                          Case{7.5f, {}, {30, 50, 100, 61}}, Case{-30, {255, 255, 255, 40}, {0, 0, 80, kSide}}}) {
        SDL_Surface* box = SDL_CreateRGBSurfaceWithFormat(0, 130, 130, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(box, nullptr);
        SDL_memset(box->pixels, 0, static_cast<std::size_t>(box->pitch) * box->h);
        PictureBlitter::Draw(src, {static_cast<std::uint32_t*>(box->pixels), box->pitch / 4, box->w, box->h},
                             {65.25f, 64.5f, c.degrees, false, false}, {}, {0, 0, box->w, box->h});
        const auto bands = TextureCache::Bands(box);
        EXPECT_LT(bands->Bytes(), std::size_t{130} * 130 * 4) << c.degrees;
        // Over a patterned background, the box whole and the box by its bands.
        std::vector<std::uint32_t> whole(kSide * kSide), banded(kSide * kSide);
        for (int i = 0; i < kSide * kSide; ++i) whole[i] = banded[i] = 0xFF000000u | (i * 2654435761u >> 8);
        constexpr int kLeft = 13, kTop = 17;
        PictureBlitter::Draw({static_cast<const std::uint32_t*>(box->pixels), box->pitch / 4, box->w, box->h, false},
                             {whole.data(), kSide, kSide, kSide}, {kLeft + box->w / 2.0f, kTop + box->h / 2.0f}, c.tint,
                             c.clip);
        for (const TextureCache::TurnedBand& b : bands->bands)
            PictureBlitter::Draw({b.pixels, b.w, b.w, b.h, false}, {banded.data(), kSide, kSide, kSide},
                                 {kLeft + b.x + b.w / 2.0f, kTop + b.y + b.h / 2.0f}, c.tint, c.clip);
        int differ = 0;
        for (int i = 0; i < kSide * kSide; ++i) differ += whole[i] != banded[i];
        EXPECT_EQ(differ, 0) << "turned " << c.degrees;
        SDL_FreeSurface(box);
    }
}

// Turned copies stay within the copies' budget (counted by their bands' bytes) however many are
// kept, the oldest going first.
TEST_F(TextureCacheTest, TurnedCopiesKeepToTheBudget) {
    const std::string star = "sprites/star.png";
    ASSERT_NE(cache->Image(star), nullptr);
    constexpr int kSide = 900;  // about 3 MiB a copy: the budget holds ten
    auto make = [](std::uint32_t colour) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888);
        if (s) SDL_FillRect(s, nullptr, colour);
        return s;
    };
    for (int steps = 0; steps < 30; ++steps) {
        const TextureCache::TurnKey key{star, {0, 0, 10, 10}, 40, 40, steps};
        ASSERT_NE(cache->KeepTurned(key, make(0xFF000000u | static_cast<std::uint32_t>(steps))), nullptr);
        ASSERT_LE(cache->ScaledBytes(), TextureCache::kScaledBudget) << steps;
    }
    EXPECT_EQ(cache->Turned({star, {0, 0, 10, 10}, 40, 40, 0}), nullptr) << "the oldest went";
    const TextureCache::TurnedCopy* last = cache->Turned({star, {0, 0, 10, 10}, 40, 40, 29});
    ASSERT_NE(last, nullptr);
    ASSERT_EQ(last->bands.size(), std::size_t{(kSide + 31) / 32}) << "opaque rows: bands of 32 rows";
    EXPECT_EQ(last->bands[0].pixels[0], 0xFF00001Du);
    EXPECT_EQ(last->bands.back().pixels[kSide - 1], 0xFF00001Du);
}

}  // namespace
}  // namespace kg::test
