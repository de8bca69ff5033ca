// The cache of scaled copies: a picture that changes size every frame (a scaling tween, a
// filling bar) keeps two copies at most, while pictures shown at steady sizes keep theirs.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>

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

}  // namespace
}  // namespace kg::test
