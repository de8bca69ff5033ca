// A long play holds what one round through the game holds: fonts open once per face, and scene
// after scene leaves the objects, pictures, texts and descriptors where they were.
#include <gtest/gtest.h>

#include <SDL.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/TestWorld.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Stats.h"
#include "platform/render/RenderServer.h"
#include "platform/render/SdlBackend.h"
#include "platform/render/TextRaster.h"

namespace kg::test {
namespace {

namespace fs = std::filesystem;

int OpenDescriptors() {
    int n = 0;
    for ([[maybe_unused]] auto& e : fs::directory_iterator("/proc/self/fd")) ++n;
    return n;
}

TEST(LongPlay, TextsAtManySizesReadEachFontFileOnceAndDrawAsAFreshFontWould) {
    TextRaster raster(fs::path(KG_SOURCE_DIR) / "assets");
    SDL_FreeSurface(raster.Render("Start", 30, {1, 1, 1, 1}, true, 0, 0, TextAlign::Center, false));
    const int descriptors = OpenDescriptors();
    for (int px = 8; px <= 200; px += 3)
        for (bool bold : {true, false})
            SDL_FreeSurface(raster.Render("Coins 12", px, {1, 1, 1, 1}, bold, 0, 0, TextAlign::Center, false));
    EXPECT_EQ(raster.OpenFonts(), 2) << "book and bold, each once";
    EXPECT_EQ(OpenDescriptors(), descriptors) << "each font file is read once: no file stays open per size";
    EXPECT_LE(raster.OpenSizes(), 2 * static_cast<int>(TextRaster::kSizesPerFace));

    // A size set again on the shared face measures and draws as a font opened at that size.
    TextRaster fresh(fs::path(KG_SOURCE_DIR) / "assets");
    for (int px : {17, 64, 33}) {
        SDL_Surface* a = raster.Render("Apple 🍎", px, {1, 1, 1, 1}, true, 0, 0, TextAlign::Left, false);
        SDL_Surface* b = fresh.Render("Apple 🍎", px, {1, 1, 1, 1}, true, 0, 0, TextAlign::Left, false);
        ASSERT_TRUE(a && b);
        EXPECT_EQ(a->w, b->w) << px;
        EXPECT_EQ(a->h, b->h) << px;
        SDL_FreeSurface(a);
        SDL_FreeSurface(b);
    }
}

// Every scene of the build, drawn by the software renderer, round after round: after the first
// round, a round leaves nothing behind (a scene that kept an object, a picture or a text of the
// one before, or opened a font again, would count up here).
TEST(LongPlay, AHundredSceneLoadsLeaveObjectsPicturesTextsAndFontsWhereTheyWere) {
    TestWorld w(1.0 / 60.0);
    std::string error;
    auto image = SdlBackend::CreateImage(1280, 720, w.engine().ContentRoot() / "assets", error);
    ASSERT_TRUE(image) << error;
    // Drawn when asked, as headless runs draw: once a scene, into a picture.
    RenderServer& render = RenderServer::Of(w.engine());
    render.SetBackend(std::move(image), RenderServer::Mode::OnRequest);
    const fs::path picture = fs::temp_directory_path() / ("kg-longplay-" + std::to_string(getpid()) + ".png");
    // Every scene but the boot scene at build position 0, which a run opens once: nothing in play
    // opens it again (its store and ad layer would be made a second time).
    const std::vector<std::string> build(w.engine().Build().begin() + 1, w.engine().Build().end());
    auto show = [&](const std::string& name) {
        w.Load(name);
        // Frames, not game time: a scene may leave the game paused (time scale 0).
        for (int i = 0; i < 6; ++i) w.Frame();
        ASSERT_TRUE(render.Screenshot(picture, error)) << error;
    };
    auto round = [&] {
        for (const std::string& name : build) show(name);
        // Measured on one still screen, so that every round ends alike.
        show("GrownUps");
        StatsLine line;
        RenderServer::Of(w.engine()).Backend().AddStats(line);
        line.Add("objects", Object::Live().inMemory);
        line.Add("destroyed_held", Object::Live().destroyedHeld);
        line.Add("descriptors", OpenDescriptors());
        return line;
    };
    const StatsLine first = round();
    int loads = static_cast<int>(build.size()) + 1;
    StatsLine later;
    while (loads < 100) {
        later = round();
        loads += static_cast<int>(build.size()) + 1;
    }
    for (const char* key : {"objects", "destroyed_held", "pictures", "texts", "fonts", "descriptors"})
        EXPECT_EQ(later.Get(key), first.Get(key)) << key << "\nfirst: " << first.Text() << "\nlater: " << later.Text();
    EXPECT_LE(later.Get("text_bytes"), static_cast<std::int64_t>(TextureCache::kTextBudget));
    EXPECT_LE(later.Get("scaled_bytes") + later.Get("turned_bytes"), static_cast<std::int64_t>(TextureCache::kScaledBudget));
    EXPECT_LE(later.Get("fonts"), 3) << "book, bold and emoji";
    fs::remove(picture);
}

}  // namespace
}  // namespace kg::test
