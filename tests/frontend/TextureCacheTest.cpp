// The cache of scaled copies: a picture that changes size every frame (a scaling tween, a
// filling bar) keeps two copies at most, while pictures shown at steady sizes keep theirs.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <filesystem>
#include <vector>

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

}  // namespace
}  // namespace kg::test
