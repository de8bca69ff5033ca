// The renderer drawing fixture scenes into an image with SDL's software renderer (no display):
// order, canvas, letterbox, panel animation, redrawing only what changed, screenshots.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <numbers>

#include "platform/Services.h"
#include "platform/ads/AdOverlay.h"
#include "platform/ads/SimulatedAdServer.h"
#include "platform/device/ToastDisplay.h"
#include "platform/render/Screen.h"
#include "platform/render/TextRaster.h"
#include "platform/render/Animator.h"
#include "platform/render/Image.h"
#include "platform/render/RenderServer.h"
#include "platform/render/SdlBackend.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Viewport.h"
#include "support/TestWorld.h"

namespace kg::test {
namespace {

namespace fs = std::filesystem;

// A folder removed when the test program ends (each test runs in a process of its own).
struct ScratchDir {
    fs::path path;
    // Uses the overload that reports through an error code, since an exception leaving a
    // destructor would end the program.
    ~ScratchDir() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

// A content root with plain coloured pictures, so pixels can be checked exactly.
fs::path FixtureRoot() {
    static const ScratchDir root{[] {
        fs::path dir = fs::temp_directory_path() / ("kg-render-" + std::to_string(::getpid()));
        fs::create_directories(dir / "assets/sprites");
        for (auto [name, argb] : {std::pair{"red", 0xFFFF0000u}, std::pair{"green", 0xFF00FF00u}}) {
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
            SDL_FillRect(s, nullptr, argb);
            IMG_SavePNG(s, (dir / "assets/sprites" / (std::string(name) + ".png")).string().c_str());
            SDL_FreeSurface(s);
        }
        // Left half red, right half green: shows which way a picture was turned or mirrored.
        SDL_Surface* halves = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_ARGB8888);
        const SDL_Rect left{0, 0, 16, 32}, right{16, 0, 16, 32};
        SDL_FillRect(halves, &left, 0xFFFF0000u);
        SDL_FillRect(halves, &right, 0xFF00FF00u);
        IMG_SavePNG(halves, (dir / "assets/sprites/halves.png").string().c_str());
        SDL_FreeSurface(halves);
        // A fine checker: any shift in how a scaled picture is sampled shows in its pixels.
        SDL_Surface* c = SDL_CreateRGBSurfaceWithFormat(0, 37, 23, 32, SDL_PIXELFORMAT_ARGB8888);
        for (int y = 0; y < c->h; ++y)
            for (int x = 0; x < c->w; ++x) {
                const SDL_Rect px{x, y, 1, 1};
                SDL_FillRect(c, &px, ((x + y) % 2) ? 0xFFFF8800u : 0x803300FFu);
            }
        IMG_SavePNG(c, (dir / "assets/sprites/checker.png").string().c_str());
        SDL_FreeSurface(c);
        // Clear but for a small block off its centre with a faint edge (a sun's rays, a button's
        // round shadow): its damage is the block, and what scaling smears past it.
        SDL_Surface* dot = SDL_CreateRGBSurfaceWithFormat(0, 40, 30, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(dot, nullptr, 0);
        const SDL_Rect faint{21, 5, 12, 10}, block{22, 6, 10, 8};
        SDL_FillRect(dot, &faint, 0x30FFFFFFu);
        SDL_FillRect(dot, &block, 0xFFFF00FFu);
        IMG_SavePNG(dot, (dir / "assets/sprites/dot.png").string().c_str());
        SDL_FreeSurface(dot);
        // A plate: rounded clear corners, ends that differ column by column, and a middle whose
        // rows are each one colour (a flat title plate), so it can slide along itself.
        SDL_Surface* plate = SDL_CreateRGBSurfaceWithFormat(0, 48, 16, 32, SDL_PIXELFORMAT_ARGB8888);
        for (int y = 0; y < plate->h; ++y)
            for (int x = 0; x < plate->w; ++x) {
                const SDL_Rect px{x, y, 1, 1};
                const bool corner = (x < 2 || x >= 46) && (y < 2 || y >= 14);
                const bool end = x < 7 || x >= 41;
                const Uint32 argb = corner ? 0 : end ? 0xFF000000u | (x * 0x050911u) : 0xFF203040u + y * 0x0A0300u;
                SDL_FillRect(plate, &px, argb);
            }
        IMG_SavePNG(plate, (dir / "assets/sprites/plate.png").string().c_str());
        SDL_FreeSurface(plate);
        // The same, taller, with a gloss across the top quarter that differs column by column: only
        // the rows under it are flat in the middle.
        SDL_Surface* gloss = SDL_CreateRGBSurfaceWithFormat(0, 48, 128, 32, SDL_PIXELFORMAT_ARGB8888);
        for (int y = 0; y < gloss->h; ++y)
            for (int x = 0; x < gloss->w; ++x) {
                const SDL_Rect px{x, y, 1, 1};
                const bool end = x < 7 || x >= 41, shine = y < 32 && (x * 7 + y * 3) % 5 == 0;
                const Uint32 argb = end ? 0xFF000000u | (x * 0x050911u) : shine ? 0xFFFFFFFFu : 0xFF203040u + y * 0x010100u;
                SDL_FillRect(gloss, &px, argb);
            }
        IMG_SavePNG(gloss, (dir / "assets/sprites/glossplate.png").string().c_str());
        SDL_FreeSurface(gloss);
        // The white picture the ad card's countdown ring is drawn with.
        fs::copy_file(fs::path(KG_SOURCE_DIR) / "assets/sprites/particle_circle.png",
                      dir / "assets/sprites/particle_circle.png", fs::copy_options::overwrite_existing);
        // Texts need the game's font.
        fs::create_directories(dir / "assets/fonts");
        fs::copy_file(fs::path(KG_SOURCE_DIR) / "assets/fonts/DejaVuSans-Bold.ttf", dir / "assets/fonts/DejaVuSans-Bold.ttf",
                      fs::copy_options::overwrite_existing);
        return dir;
    }()};
    return root.path;
}

// Background #102030; a red 4x4 sprite at the origin under a green 2x2 one at (1, 0); a blue
// UI rectangle over the red one's upper left; a yellow panel far right with an animator.
const char* kScene = R"({"objects": [
  {"name": "Cam", "tag": "MainCamera", "components": [{"type": "Camera", "backgroundColor": "#102030"}]},
  {"name": "Green", "position": [1, 0, 0], "components": [{"type": "SpriteRenderer", "sprite": "sprites/green.png", "size": [2, 2], "sortingOrder": 5}]},
  {"name": "Red", "components": [{"type": "SpriteRenderer", "sprite": "sprites/red.png", "size": [4, 4]}]},
  {"name": "Canvas", "children": [
    {"name": "Blue", "components": [{"type": "RectTransform", "offsetMin": [-2, 1], "offsetMax": [-1, 2]}, {"type": "Image", "color": "#0000ff"}]},
    {"name": "Panel", "components": [{"type": "RectTransform", "offsetMin": [5, -1], "offsetMax": [7, 1]},
      {"type": "Image", "color": "#ffff00"}, {"type": "Animator"}]}
  ]}
]})";

struct Rgb {
    int r, g, b;
};

// Reads the pixel at a point given in world units, with the origin in the middle of the view and y
// upwards. It uses the current viewport, so the image must have the size set there.
Rgb At(SdlBackend& image, float worldX, float worldY) {
    const PixelRect v = Viewport::Current().View();
    // The view is 10 units high, so a unit is v.h / 10 pixels. In a 1280 x 720 view, (-1.5, 1.5)
    // becomes x = 640 - 108 = 532 and y = 360 - 108 = 252; y is subtracted because pixel rows
    // count downwards.
    const int x = static_cast<int>(v.x + v.w / 2 + worldX * v.h / 10), y = static_cast<int>(v.y + v.h / 2 - worldY * v.h / 10);
    const std::uint32_t p = image.PixelAt(x, y);
    return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)};
}

::testing::AssertionResult Near(Rgb got, Rgb want) {
    // Each channel may be off by up to 6, which leaves room for rounding in blending and scaling
    // but not for a wrong colour: the closest pair used here, background and black, differs by 16
    // or more in every channel.
    if (std::abs(got.r - want.r) <= 6 && std::abs(got.g - want.g) <= 6 && std::abs(got.b - want.b) <= 6)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << got.r << ", " << got.g << ", " << got.b << "), wanted (" << want.r
                                         << ", " << want.g << ", " << want.b << ")";
}

const Rgb kBackground{0x10, 0x20, 0x30}, kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kYellow{255, 255, 0};

class SoftwareRender : public ::testing::Test {
protected:
    SoftwareRender() : w(1.0 / 60.0, FixtureRoot()) {}
    // The image is made here and not in the constructor because ASSERT_TRUE needs a function it
    // can return from. If it fails, GoogleTest skips the test body, so the tests can use image
    // without checking it.
    void SetUp() override {
        w.LoadDocument(kScene);
        std::string error;
        image = SdlBackend::CreateImage(1280, 720, FixtureRoot() / "assets", error);
        ASSERT_TRUE(image) << error;
    }
    // Draws into the fixture's own image, not through the server's backend, so the picture shows
    // the scene as it stands even when no frame has run since loading.
    void Draw() { image->Draw(RenderServer::Of(w.engine()).BuildFrame().list, nullptr); }

    TestWorld w;
    std::unique_ptr<SdlBackend> image;
};

// How many pixels of what the server has shown differ from a full draw of the same frame
// (every `stride`-th row and column).
int PixelsUnlikeAFullDraw(RenderServer& render, int stride = 1) {
    auto& shown = static_cast<SdlBackend&>(render.Backend());
    std::string error;
    auto full = SdlBackend::CreateImage(1280, 720, FixtureRoot() / "assets", error);
    full->Draw(render.BuildFrame().list, nullptr);
    int differ = 0;
    for (int y = 0; y < 720; y += stride)
        for (int x = 0; x < 1280; x += stride) differ += shown.PixelAt(x, y) != full->PixelAt(x, y);
    return differ;
}


TEST_F(SoftwareRender, SpritesDrawBySortingOrderAndTheCanvasAboveThem) {
    Draw();
    // Each point lies where one colour should win. Red spans -2 to 2 both ways, green x 0 to 2 and
    // y -1 to 1, blue x -2 to -1 and y 1 to 2, so (-1.5, -1.5) is red alone and (0.5, 0) is red
    // under green.
    EXPECT_TRUE(Near(At(*image, -1.5f, -1.5f), kRed));
    EXPECT_TRUE(Near(At(*image, 0.5f, 0), kGreen)) << "the higher order is on top though earlier in the scene";
    EXPECT_TRUE(Near(At(*image, -1.5f, 1.5f), kBlue)) << "the canvas covers the sprite";
    EXPECT_TRUE(Near(At(*image, 6, 0), kYellow));
    EXPECT_TRUE(Near(At(*image, -6, -4), kBackground));
}

TEST_F(SoftwareRender, TurnedAndMirroredSpritesFaceTheRightWay) {
    struct Case {
        float angle;
        bool flipX;
        // World points inside the half that should be red and the half that should be green, one
        // unit from the centre.
        Vector2 redAt, greenAt;
    } cases[] = {
        {0, false, {-1, 0}, {1, 0}},
        {90, false, {0, -1}, {0, 1}},  // counter-clockwise: the left half goes down
        {-90, false, {0, 1}, {0, -1}},
        {90, true, {0, 1}, {0, -1}},
        {180, false, {1, 0}, {-1, 0}},
        {45, false, {-0.7f, -0.7f}, {0.7f, 0.7f}},
    };
    // Mirroring comes before turning. With flipX the red half is on the right, and 90 degrees
    // counter-clockwise carries right to up, so red is expected at (0, 1) instead of (0, -1).
    for (auto& c : cases) {
        w.LoadDocument(std::string(R"({"objects": [
          {"name": "Cam", "tag": "MainCamera", "components": [{"type": "Camera", "backgroundColor": "#102030"}]},
          {"name": "Turned", "rotation": )") + std::to_string(c.angle) + R"(, "components": [
             {"type": "SpriteRenderer", "sprite": "sprites/halves.png", "size": [4, 4], "flipX": )" +
                       (c.flipX ? "true" : "false") + R"(}]}]})");
        Draw();
        EXPECT_TRUE(Near(At(*image, c.redAt.x, c.redAt.y), kRed)) << c.angle << (c.flipX ? " mirrored" : "");
        EXPECT_TRUE(Near(At(*image, c.greenAt.x, c.greenAt.y), kGreen)) << c.angle << (c.flipX ? " mirrored" : "");
        // A 4 x 4 square turned by 45 degrees reaches 2.83 units along an axis, so (3.5, 3.5)
        // stays outside it at every angle.
        EXPECT_TRUE(Near(At(*image, 3.5f, 3.5f), kBackground)) << c.angle;
    }
}

// A turned picture is drawn straight from its upright copy: every pixel well inside the turned
// square is the picture's, every pixel well outside is the background, at any angle.
TEST_F(SoftwareRender, ATurnedSpriteCoversExactlyItsTurnedOutline) {
    for (float angle : {30.0f, 45.0f, 7.3f, -63.0f, 180.0f}) {
        w.LoadDocument(std::string(R"({"objects": [
          {"name": "Cam", "tag": "MainCamera", "components": [{"type": "Camera", "backgroundColor": "#102030"}]},
          {"name": "Square", "rotation": )") + std::to_string(angle) + R"(, "components": [
             {"type": "SpriteRenderer", "sprite": "sprites/red.png", "size": [4, 4]}]}]})");
        Draw();
        const double r = angle * 3.14159265358979 / 180, c = std::cos(r), s = std::sin(r);
        int wrong = 0;
        // The scanned square reaches 210 pixels from the centre at (640, 360). The sprite's
        // corners are 2.83 units, about 204 pixels, away, so the whole outline is inside the scan
        // at any angle.
        for (int y = 150; y < 570; ++y)
            for (int x = 430; x < 850; ++x) {
                // The pixel's centre in the square's own frame (72 pixels to the unit, y up).
                const double wx = (x + 0.5 - 640) / 72, wy = -(y + 0.5 - 360) / 72;
                // Turns the point back by the sprite's angle, so the turned square can be tested
                // as an upright one from -2 to 2 on both axes.
                const double u = wx * c + wy * s, v = -wx * s + wy * c;
                // The distance to the nearest edge. At the centre it is 2, on an edge 0, and at u
                // = 2.5, v = 0 it is -0.5.
                const double inside = 2 - std::max(std::abs(u), std::abs(v));  // units, < 0 outside
                const std::uint32_t p = image->PixelAt(x, y);
                const Rgb got{static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)};
                // Pixels within 1.5 pixels of the edge are in neither branch, because there the
                // soft edge mixes sprite and background.
                if (inside > 1.5 / 72) wrong += !Near(got, kRed);
                else if (inside < -1.5 / 72) wrong += !Near(got, kBackground);
            }
        EXPECT_EQ(wrong, 0) << angle << " degrees";
    }
}

TEST_F(SoftwareRender, ATallerOutputLetterboxesTheLandscapeView) {
    // The viewport and the image have to change together: the viewport decides where things are
    // placed, and the image must have the rows they are placed on.
    Viewport::Current().SetOutputSize(1280, 1000);
    image->Resize(1280, 1000);
    Draw();
    EXPECT_TRUE(Near(At(*image, 0.5f, 0), kGreen));
    // The view keeps its 1280 x 720, leaving (1000 - 720) / 2 = 140 rows above and below. Row 60
    // is therefore in the bar and row 160 is 20 rows into the view.
    const std::uint32_t bar = image->PixelAt(640, 60), view = image->PixelAt(20, 160);
    EXPECT_EQ(bar & 0xFFFFFF, 0u) << "black bar above the view";
    EXPECT_EQ(view & 0xFFFFFF, 0x102030u) << "the view starts 140 pixels down";
}

// A portrait game in a landscape window: the sides are the scene's own sky (the camera's
// background), and a pop-up's shade over the view shades them too.
TEST_F(SoftwareRender, APortraitScreenFillsTheSidesOfANarrowViewWithItsSky) {
    Screen::SetOrientation(ScreenOrientation::Portrait);
    Draw();
    EXPECT_EQ(image->PixelAt(200, 360) & 0xFFFFFF, 0x102030u) << "sky beside the 405 pixel wide view";
    EXPECT_EQ(image->PixelAt(450, 700) & 0xFFFFFF, 0x102030u) << "the view's left edge is at 437";
    EXPECT_TRUE(Near(At(*image, 0.5f, 0), kGreen)) << "same world scale, centred";
    const std::uint32_t edge = image->PixelAt(435, 360) & 0xFFFFFF;
    EXPECT_LT(edge & 0xFF, 0x30u) << "a soft shadow along the play area";
    // A shade on the canvas, and one drawn as a tinted picture in the world (the tower's).
    for (const char* shade : {R"({"name": "Canvas", "children": [{"name": "Shade", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1]}, {"type": "Image", "color": "#00000080"}]}]})",
                              R"({"name": "Shade", "components": [
        {"type": "SpriteRenderer", "sprite": "sprites/red.png", "size": [8, 13], "color": "#00000080", "sortingOrder": 50}]})"}) {
        w.LoadDocument(std::string(R"({"objects": [
          {"name": "Cam", "tag": "MainCamera", "components": [{"type": "Camera", "backgroundColor": "#f0f0f0"}]},)") +
                       shade + "]}");
        Draw();
        const Rgb side = At(*image, -6, 0), inside = At(*image, 0, 0);
        EXPECT_LT(side.r, 0xa0) << "the side is shaded with the view";
        EXPECT_TRUE(Near(side, inside)) << "as much as the view";
    }
    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
}

TEST_F(SoftwareRender, APanelWhoseAnimatorClosesFadesOutAndOpensAgain) {
    auto anim = w.Find("Canvas/Panel")->GetComponent<Animator>();
    anim->SetBool("IsOpen", false);
    w.Advance(0.15);
    Draw();
    const Rgb half = At(*image, 6, 0);
    // Red goes from 255 for the yellow panel down to 16 for the background, so a value between 56
    // and 250 can only be a fade under way. The exact shade is left open so that the test does not
    // depend on the curve.
    EXPECT_GT(half.r, kBackground.r + 40) << "still fading";
    EXPECT_LT(half.r, 250) << "already fading";
    // Together with the 0.15 s above this makes 0.35 s since closing, the same time that is given
    // to opening below.
    w.Advance(0.2);
    Draw();
    EXPECT_TRUE(Near(At(*image, 6, 0), kBackground)) << "closed";
    anim->SetBool("IsOpen", true);
    w.Advance(0.35);
    Draw();
    EXPECT_TRUE(Near(At(*image, 6, 0), kYellow));
}

TEST_F(SoftwareRender, TextIsDrawnInItsColour) {
    w.LoadDocument(R"({"objects": [{"name": "T", "components": [
      {"type": "RectTransform", "offsetMin": [-4, -1], "offsetMax": [4, 1]},
      {"type": "Text", "text": "HHHH", "fontSize": 1.5, "color": "#ffffff"}]}]})");
    Draw();
    // Only pure white counts, so the softened edges of the letters are left out. The scanned 480 x
    // 120 pixels lie inside the text's box of 8 x 2 units, which is 576 x 144 pixels.
    int white = 0;
    for (int y = 300; y < 420; ++y)
        for (int x = 400; x < 880; ++x) white += (image->PixelAt(x, y) & 0xFFFFFF) == 0xFFFFFF;
    EXPECT_GT(white, 2000) << "the letters' strokes";
}

// A turned text keeps its ink (about as much as upright), turns about its box's centre and
// lies the way it is turned.
TEST_F(SoftwareRender, ATurnedTextTurnsAboutItsCentreWithAllItsLetters) {
    w.LoadDocument(R"({"objects": [{"name": "T", "components": [
      {"type": "RectTransform", "offsetMin": [-4, -1], "offsetMax": [4, 1]},
      {"type": "Text", "text": "HHHH", "fontSize": 1.5, "color": "#ffffff", "alignment": "left"}]}]})");
    struct Ink {
        int count = 0, x0 = 1280, y0 = 720, x1 = -1, y1 = -1;
    };
    auto ink = [&] {
        Ink k;
        for (int y = 0; y < 720; ++y)
            for (int x = 0; x < 1280; ++x)
                if ((image->PixelAt(x, y) & 0xFFFFFF) == 0xFFFFFF) {
                    ++k.count;
                    k.x0 = std::min(k.x0, x), k.x1 = std::max(k.x1, x), k.y0 = std::min(k.y0, y), k.y1 = std::max(k.y1, y);
                }
        return k;
    };
    Draw();
    const Ink upright = ink();
    ASSERT_GT(upright.count, 2000);
    // Left-aligned, the word sits left of the box's centre (the view's centre here).
    const double ux = (upright.x0 + upright.x1) / 2.0 - 640, uy = (upright.y0 + upright.y1) / 2.0 - 360;
    ASSERT_LT(ux, -60);
    for (const float angle : {90.0f, 180.0f, 33.0f}) {
        w.Find("T")->transform().SetLocalEulerAngles({0, 0, angle});
        Draw();
        const Ink k = ink();
        EXPECT_NEAR(k.count, upright.count, upright.count * 0.25) << angle << " degrees: every letter drawn";
        const double kx = (k.x0 + k.x1) / 2.0 - 640, ky = (k.y0 + k.y1) / 2.0 - 360;
        EXPECT_NEAR(std::hypot(kx, ky), std::hypot(ux, uy), 12) << angle << " degrees: as far from the centre";
        if (angle == 90.0f) {
            EXPECT_GT(k.y1 - k.y0, 2 * (k.x1 - k.x0)) << "a word turned upright stands tall";
            EXPECT_NEAR(kx, 0, 12) << "above or below the centre";
        }
        if (angle == 180.0f) {
            EXPECT_NEAR(k.x1 - k.x0, upright.x1 - upright.x0, 6) << "upside down, as wide";
            EXPECT_NEAR(kx, -ux, 12) << "on the other side of the centre";
        }
    }
}

TEST_F(SoftwareRender, AFullScreenAdCardCoversTheGameAndTheToastSitsAtTheBottom) {
    FullScreenShow show;
    show.kind = FullScreenAdKind::RewardedVideo;
    show.lengthSeconds = 30;
    ASSERT_TRUE(w.engine().Platform().AdServer().OpenFullScreen(show));
    ToastDisplay::Show("Sorry,No Video Available");
    w.Frame();
    const SceneFrame frame = RenderServer::Of(w.engine()).BuildFrame();
    EXPECT_TRUE(frame.animating) << "the countdown runs";
    // The flags are gathered over the whole list, so the order in which card and toast are drawn
    // does not matter.
    bool badge = false, countdown = false, toast = false;
    for (auto& it : frame.list) {
        badge |= it.text == "Ad";
        // Only the start of the text is compared, because the seconds after it change as the
        // countdown runs.
        countdown |= it.text.rfind("Reward in ", 0) == 0;
        // The text must have a visible plate behind it and its centre in the lowest quarter of the
        // 720 rows.
        toast |= it.text == "Sorry,No Video Available" && it.background.a > 0 && it.quad.cy > 540;
    }
    EXPECT_TRUE(badge && countdown && toast);
    image->Draw(frame.list, nullptr);
    EXPECT_FALSE(Near(At(*image, 0.5f, 0), kGreen)) << "the game is hidden";
    EXPECT_TRUE(Near(At(*image, -8.5f, 0), {26, 31, 61})) << "the card's backdrop";
}

// The toast's picture pops in big, on a round badge, beside its text, all inside the game's
// view, landscape or portrait (a mini game's).
TEST_F(SoftwareRender, AToastWithAPictureShowsItBesideTheTextInsideTheView) {
    w.engine().Platform();  // the device layer, which draws toasts
    for (ScreenOrientation o : {ScreenOrientation::LandscapeLeft, ScreenOrientation::Portrait}) {
        SCOPED_TRACE(o == ScreenOrientation::Portrait ? "portrait" : "landscape");
        Screen::SetOrientation(o);
        const PixelRect view = Viewport::Current().View();
        ToastDisplay::Show("Sorry,No Video Available", ToastDisplay::kDefaultSeconds, {"sprites/checker.png", ""});
        w.Advance(0.5);  // popped in
        const SceneFrame frame = RenderServer::Of(w.engine()).BuildFrame();
        // Both point into frame.list, so they are valid only while this frame is in scope. They
        // stay null when the toast is missing, which the ASSERT below turns into a stop before
        // they are used.
        const DrawItem *picture = nullptr, *text = nullptr;
        for (auto& it : frame.list) {
            if (it.image == "sprites/checker.png") picture = &it;
            if (it.text == "Sorry,No Video Available") text = &it;
        }
        ASSERT_TRUE(picture && text);
        const DrawQuad& p = picture->quad;
        const DrawQuad& t = text->quad;
        // The smaller of two limits applies. In the 1280 x 720 view it is 720 * 0.15 = 108 pixels;
        // in the portrait view, 405 wide, it is 405 * 0.22, about 89.
        EXPECT_GE(p.h, std::min(view.h * 0.15f, view.w * 0.22f)) << "big enough for a small child to see at once";
        // Quads are given by centre and size, so edges are cx plus or minus w / 2: here the
        // picture's right edge against the left edge of the text's box.
        EXPECT_LT(p.cx + p.w / 2, t.cx - t.w / 2) << "left of the text";
        EXPECT_NEAR(p.cy, t.cy, 1) << "on one line with it";
        EXPECT_GE(t.w, 180) << "room for the text in two lines at most";
        EXPECT_GE(p.cx - p.w / 2, view.x);
        EXPECT_LE(t.cx + t.w / 2, view.x + view.w);
        EXPECT_LE(p.cy + p.h / 2, view.y + view.h);
    }
    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
}

// A toast with no picture keeps its letters and breaks into two lines where one does not fit, as in
// a portrait mini game, rather than shrinking until it is cut.
TEST_F(SoftwareRender, AToastWithoutAPictureWrapsAtItsSizeInsteadOfBeingCut) {
    w.engine().Platform();  // the device layer, which draws toasts
    // A second rasteriser over the same fixture font, used only to measure.
    TextRaster raster(FixtureRoot());
    for (ScreenOrientation o : {ScreenOrientation::LandscapeLeft, ScreenOrientation::Portrait}) {
        SCOPED_TRACE(o == ScreenOrientation::Portrait ? "portrait" : "landscape");
        Screen::SetOrientation(o);
        const PixelRect view = Viewport::Current().View();
        ToastDisplay::Show("Rewarded Ad Showed Give Reward");
        w.Advance(0.5);
        const SceneFrame frame = RenderServer::Of(w.engine()).BuildFrame();
        const DrawItem* text = nullptr;
        for (auto& it : frame.list)
            if (it.text == "Rewarded Ad Showed Give Reward") text = &it;
        ASSERT_TRUE(text);
        const DrawQuad& q = text->quad;
        // Lays the text out again with the size, box, weight and wrap flag of the draw item. The
        // result tells whether the words had to be cut or the letters made smaller to fit, which
        // the item itself does not show.
        const TextLayout fitted = raster.Layout(text->text, static_cast<int>(std::lround(text->fontPx)), text->bold,
                                                static_cast<int>(q.w), static_cast<int>(q.h), text->wrap);
        EXPECT_FALSE(fitted.shortened);
        EXPECT_EQ(fitted.px, static_cast<int>(std::lround(text->fontPx))) << "at its own size";
        // The plate's lower edge is the centre plus half the height of the laid-out lines plus the
        // padding. Dividing by 2.0f keeps the half pixel of an odd height.
        EXPECT_LE(q.cy + fitted.height / 2.0f + text->padding, view.y + view.h) << "its plate inside the view";
    }
    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
}

// The close control of a video card counts down as a ring that empties clockwise from the top,
// with no digits; when it is empty the close button is there and works.
TEST_F(SoftwareRender, TheCloseCountdownIsARingThatEmptiesThenTheCloseButtonComes) {
    FullScreenShow show;
    show.kind = FullScreenAdKind::RewardedVideo;
    show.lengthSeconds = 30;
    show.closeAfterSeconds = 5;  // the most the networks allow
    ASSERT_TRUE(w.engine().Platform().AdServer().OpenFullScreen(show));
    const PixelRect close = AdOverlay::CloseButtonRect(1280, 720);
    // The radius is half the button's width less 6 percent of it, so the sampled points fall
    // within the ring's stroke. For a width of 100 that is 44 pixels from the centre.
    const float cx = close.x + close.w / 2, cy = close.y + close.h / 2, r = close.w / 2 - close.w * 0.06f;
    auto amber = [&](float degrees) {  // a point on the ring, clockwise from the top
        const float a = degrees * std::numbers::pi_v<float> / 180;
        // Sine goes with x and minus cosine with y, so 0 degrees is the top and 90 degrees the
        // right-hand side, as on a clock.
        const std::uint32_t p = image->PixelAt(static_cast<int>(cx + r * std::sin(a)), static_cast<int>(cy - r * std::cos(a)));
        return ((p >> 16) & 0xFF) > 200 && ((p >> 8) & 0xFF) > 120 && (p & 0xFF) < 90;
    };
    struct Step {
        double at;      // seconds since the card opened
        // This is (5 - at) / 5 for the 5 second countdown: at 1.25 s, 3.75 / 5 = 0.75 is left, and
        // at 4.375 s, 0.625 / 5 = 0.125.
        float left;     // the ring still there
    } steps[] = {{0, 1}, {1.25, 0.75f}, {2.5, 0.5f}, {4.375, 0.125f}};
    double now = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.at);
        // The steps hold times since opening while Advance takes a duration, so only the
        // difference is run.
        w.Advance(s.at - now);
        now = s.at;
        const SceneFrame frame = RenderServer::Of(w.engine()).BuildFrame();
        // Counts triangles. At 0.75 the ring should have 0.75 * 144 = 108, and the tolerance of
        // 1.5 / 72 allows 3 more or fewer.
        int ring = 0;
        for (auto& it : frame.list) {
            ring += it.kind == DrawItem::Kind::Triangle;
            // True for an item centred between the button's sides and above its lower edge. Texts
            // elsewhere on the card may contain digits.
            const bool inClose = it.quad.cx > close.x && it.quad.cx < close.x + close.w && it.quad.cy < close.y + close.h;
            if (it.kind == DrawItem::Kind::Text && inClose) {
                EXPECT_EQ(it.text.find_first_of("0123456789"), std::string::npos) << "no digits: " << it.text;
            }
        }
        EXPECT_NEAR(ring / 144.0, s.left, 1.5 / 72) << "two triangles for each of 72 steps of the turn";
        EXPECT_FALSE(AdOverlay::Close(w.engine())) << "no closing before the countdown ends";
        image->Draw(frame.list, nullptr);
        EXPECT_TRUE(amber(3)) << "the ring starts at the top";
        // Sampling 8 degrees to either side of the ring's end keeps clear of its edge. With half
        // left, 172 degrees must be amber and 188 must not.
        EXPECT_EQ(amber(s.left * 360 - 8), true) << "and reaches round as far as is left";
        // For the full ring the sample is at 368 degrees, which wraps round to 8 and is amber
        // again, so the expected value is true in that one case.
        EXPECT_EQ(amber(s.left * 360 + 8), s.left * 360 + 8 >= 360) << "the rest is empty";
    }
    // Goes 0.05 s past the 5 second countdown, so rounding in the frame steps cannot leave it
    // unfinished.
    w.Advance(5.05 - now);
    const SceneFrame frame = RenderServer::Of(w.engine()).BuildFrame();
    bool cross = false;
    for (auto& it : frame.list) {
        EXPECT_NE(it.kind, DrawItem::Kind::Triangle) << "the ring is gone";
        // The cross must also be fully opaque, so one that is still faint does not count.
        cross |= it.text == "\xC3\x97" && it.color.a >= 1;
    }
    EXPECT_TRUE(cross) << "the close button is up";
    EXPECT_TRUE(AdOverlay::Close(w.engine()));
}

TEST(RenderServer, RedrawsOnlyWhatChangedAndTheResultEqualsAFullDraw) {
    TestWorld w(1.0 / 60.0, FixtureRoot());
    w.LoadDocument(kScene);
    std::string error;
    auto& render = RenderServer::Of(w.engine());
    render.SetBackend(SdlBackend::CreateImage(1280, 720, FixtureRoot() / "assets", error), RenderServer::Mode::EveryChange);
    w.Frame();
    EXPECT_TRUE(render.PresentedLastFrame());
    w.Frame();
    EXPECT_FALSE(render.PresentedLastFrame()) << "nothing changed";

    w.Find("Red")->GetComponent<SpriteRenderer>()->SetSprite({"sprites/checker.png"});
    w.Frame();
    const auto before = render.GetStats();
    w.Find("Green")->transform().SetPosition({1.5f, 0.5f, 0});
    w.Frame();
    EXPECT_TRUE(render.PresentedLastFrame());
    EXPECT_EQ(render.GetStats().partial, before.partial + 1) << "a small move redraws a small area";

    EXPECT_EQ(PixelsUnlikeAFullDraw(render, 2), 0);
}

// A picture with wide clear margins damages only where its pixels show, scaled up or down and
// mirrored, and what is redrawn in part still equals a full draw.
TEST(RenderServer, APictureDamagesOnlyWhereItsPixelsShow) {
    struct Case {
        const char* name;
        float size;  // world units across (40 picture pixels)
        bool flipX;
        float turn = 0;  // degrees
    };
    for (const Case& c : {Case{"scaled up", 6, false}, Case{"scaled down", 0.37f, false}, Case{"mirrored", 3.3f, true},
                          Case{"mirrored, large", 9, true}, Case{"turned", 6, false, 23}, Case{"turned, mirrored", 4.1f, true, -67},
                          Case{"turned, scaled down", 0.41f, false, 31}}) {
        SCOPED_TRACE(c.name);
        TestWorld w(1.0 / 60.0, FixtureRoot());
        const std::string size = std::to_string(c.size) + ", " + std::to_string(c.size * 0.75f);
        w.LoadDocument(R"({"objects": [
          {"name": "Cam", "tag": "MainCamera", "components": [{"type": "Camera", "backgroundColor": "#102030"}]},
          {"name": "Under", "position": [0.2, 0.1, 0], "components": [{"type": "SpriteRenderer", "sprite": "sprites/checker.png", "size": [3, 2]}]},
          {"name": "Dot", "position": [-0.3, 0.2, 0], "components": [{"type": "SpriteRenderer", "sprite": "sprites/dot.png", "size": [)" +
                       size + R"(], "sortingOrder": 2, "flipX": )" + (c.flipX ? "true" : "false") + R"(}]}
        ]})");
        std::string error;
        auto& render = RenderServer::Of(w.engine());
        render.SetBackend(SdlBackend::CreateImage(1280, 720, FixtureRoot() / "assets", error), RenderServer::Mode::EveryChange);
        w.Find("Dot")->transform().SetLocalEulerAngles({0, 0, c.turn});
        w.Frame();
        const float steps[][2] = {{0.013f, 0.007f}, {0.31f, -0.2f}, {-0.9f, 0.45f}};
        for (const auto& step : steps) {
            auto& t = w.Find("Dot")->transform();
            t.SetPosition(t.Position() + Vector3{step[0], step[1], 0});
            w.Frame();
            ASSERT_EQ(render.GetStats().full, 1u) << "every move after the first frame is drawn in part";
            double damaged = 0;
            for (const PixelRect& d : render.LastDamage()) damaged += d.w * d.h;
            // The block and its faint edge are 12 x 10 of the picture's 40 x 30 pixels: its old
            // and new place with the smear come to far less than the picture's whole box.
            const double px = c.size * 72 / 40;  // output pixels a picture pixel
            const double a = 12 * px + 2 * std::max(1.0, px) + 6, b = 10 * px + 2 * std::max(1.0, px) + 6;
            const double r = c.turn * std::numbers::pi / 180, cs = std::abs(std::cos(r)), sn = std::abs(std::sin(r));
            EXPECT_LE(damaged, c.turn == 0 ? 2 * a * b + 8192 : 2 * (a * cs + b * sn + 8) * (a * sn + b * cs + 8) + 8192);
            EXPECT_EQ(PixelsUnlikeAFullDraw(render), 0) << "after a step of " << step[0] << ", " << step[1];
        }
    }
}

// Turning sprites are redrawn in part every frame: a wobble (back and forth over a few angles,
// drawn from kept copies once it comes back to one) and a spin (drawn afresh each frame). The
// window must show exactly what a complete draw from nothing shows.
TEST(RenderServer, TurningSpritesRedrawnInPartEqualAFullDrawAndDamageTheirTurnedBox) {
    TestWorld w(1.0 / 60.0, FixtureRoot());
    w.LoadDocument(R"({"objects": [
      {"name": "Cam", "tag": "MainCamera", "components": [{"type": "Camera", "backgroundColor": "#102030"}]},
      {"name": "Wobble", "position": [-3, 0.3, 0], "components": [{"type": "SpriteRenderer", "sprite": "sprites/checker.png", "size": [3, 2]}]},
      {"name": "Spin", "position": [3.1, -0.2, 0], "components": [{"type": "SpriteRenderer", "sprite": "sprites/halves.png", "size": [2.5, 2.5], "flipX": true}]}
    ]})");
    std::string error;
    auto& render = RenderServer::Of(w.engine());
    render.SetBackend(SdlBackend::CreateImage(1280, 720, FixtureRoot() / "assets", error), RenderServer::Mode::EveryChange);
    w.Frame();
    const float wobble[] = {0, 2, 4, 2, 0, -2, -4, -2, 0, 2, 4, 2};
    for (int i = 0; i < 12; ++i) {
        w.Find("Wobble")->transform().SetLocalEulerAngles({0, 0, wobble[i]});
        w.Find("Spin")->transform().SetLocalEulerAngles({0, 0, i * 7.7f});
        w.Frame();
        ASSERT_EQ(render.GetStats().full, 1u) << "every change after the first frame is drawn in part";
        EXPECT_EQ(PixelsUnlikeAFullDraw(render), 0) << "frame " << i;
    }

    // The damage of a turn follows the outlines, old and new: it holds every pixel of both (and
    // their soft edge), in rectangles that do not overlap, and little more.
    w.Find("Wobble")->SetActive(false);
    w.Frame();
    auto& spin = w.Find("Spin")->transform();
    spin.SetLocalEulerAngles({0, 0, 0});
    spin.SetPosition({0.5f, -0.2f, 0});
    spin.SetLocalScale({2, 2, 1});  // large enough for bands to pay for themselves
    w.Frame();
    spin.SetLocalEulerAngles({0, 0, 30});
    w.Frame();
    const std::vector<PixelRect>& damage = render.LastDamage();
    const double cx = 640 + 0.5 * 72, cy = 360 + 0.2 * 72, half = 2.5 * 72;
    // A turn of the object (counterclockwise, y up) is clockwise by minus as much on the output.
    auto inside = [&](double x, double y, double degrees, double edge) {  // within `edge` of the outline
        const double r = degrees * std::numbers::pi / 180, dx = x - cx, dy = y - cy;
        const double u = dx * std::cos(r) + dy * std::sin(r), v = -dx * std::sin(r) + dy * std::cos(r);
        return std::max(std::abs(u), std::abs(v)) <= half + edge;
    };
    long outline = 0, missed = 0, damaged = 0;
    for (int y = 0; y < 720; ++y)
        for (int x = 0; x < 1280; ++x) {
            int in = 0;
            for (const PixelRect& d : damage) in += d.Contains(x + 0.5f, y + 0.5f);
            EXPECT_LE(in, 1) << "damage rectangles overlap at " << x << ", " << y;
            damaged += in;
            if (inside(x + 0.5, y + 0.5, 0, 0) || inside(x + 0.5, y + 0.5, -30, 1)) {
                ++outline;
                missed += in == 0;
            }
        }
    EXPECT_EQ(missed, 0);
    EXPECT_LE(damaged, 1.4 * outline) << damage.size() << " rectangles";
    EXPECT_LE(damage.size(), 24u);
}

// A window that redraws in part from its still layer shows exactly what a complete draw from
// nothing shows, whatever happens around a live item: one sprite keeps moving over a translucent
// background, under a translucent picture and past a still one, and then something else changes.
TEST(RenderServer, RedrawsFromTheStillLayerEqualAFullDraw) {
    struct Case {
        const char* what;
        std::function<void(TestWorld&)> change;
        bool moverStops = false;
    };
    auto sprite = [](TestWorld& w, const char* name) { return w.Find(name)->GetComponent<SpriteRenderer>(); };
    const std::vector<Case> cases{
        {"a still sprite moves", [](TestWorld& w) { w.Find("Low")->transform().SetPosition({-1.5f, 0.3f, 0}); }},
        {"a still sprite turns", [](TestWorld& w) { w.Find("Low")->transform().SetLocalEulerAngles({0, 0, 20}); }},
        {"a sprite appears", [](TestWorld& w) { w.FindAny("Late")->SetActive(true); }},
        {"a still sprite disappears", [](TestWorld& w) { w.Find("Low")->SetActive(false); }},
        {"a still sprite comes over the live one", [&](TestWorld& w) { sprite(w, "Low")->SetSortingOrder(20); }},
        {"the picture under the live sprite changes", [&](TestWorld& w) { sprite(w, "Low")->SetSprite({"sprites/checker.png"}); }},
        {"the background changes", [&](TestWorld& w) { sprite(w, "Back")->SetSprite({"sprites/halves.png"}); }},
        {"the live sprite stops and joins the layer", [](TestWorld&) {}, true},
    };
    for (const Case& c : cases) {
        TestWorld w(1.0 / 60.0, FixtureRoot());
        w.LoadDocument(R"({"objects": [
          {"name": "Cam", "tag": "MainCamera", "components": [{"type": "Camera", "backgroundColor": "#102030"}]},
          {"name": "Back", "components": [{"type": "SpriteRenderer", "sprite": "sprites/checker.png", "size": [9, 5]}]},
          {"name": "Low", "position": [-2, 0, 0], "components": [{"type": "SpriteRenderer", "sprite": "sprites/green.png", "size": [2, 2], "sortingOrder": 1}]},
          {"name": "Far", "position": [5, 3, 0], "components": [{"type": "SpriteRenderer", "sprite": "sprites/red.png", "size": [1, 1], "sortingOrder": 2}]},
          {"name": "Late", "active": false, "position": [-2.5, -0.5, 0], "components": [{"type": "SpriteRenderer", "sprite": "sprites/red.png", "size": [1, 1], "sortingOrder": 3}]},
          {"name": "Mover", "position": [-4, 0, 0], "components": [{"type": "SpriteRenderer", "sprite": "sprites/halves.png", "size": [2, 2], "sortingOrder": 5}]},
          {"name": "Over", "position": [-1, 0.5, 0], "components": [{"type": "SpriteRenderer", "sprite": "sprites/checker.png", "size": [3, 3], "sortingOrder": 10}]}
        ]})");
        std::string error;
        auto& render = RenderServer::Of(w.engine());
        render.SetBackend(SdlBackend::CreateImage(1280, 720, FixtureRoot() / "assets", error), RenderServer::Mode::EveryChange);
        float x = -4;
        int frame = 0;
        // The mover moves on (unless it stopped); a sprite far away sways all along.
        auto step = [&](bool mover = true) {
            x += mover ? 0.05f : 0;
            w.Find("Mover")->transform().SetPosition({x, 0.1f * std::sin(x * 3), 0});
            w.Find("Far")->transform().SetPosition({5 + 0.1f * std::sin(++frame * 0.5f), 3, 0});
            w.Frame();
        };
        auto sameAsFull = [&](const char* when) {
            EXPECT_EQ(PixelsUnlikeAFullDraw(render), 0) << c.what << ", " << when;
        };
        for (int i = 0; i < 40; ++i) step();
        StatsLine line;
        render.AddStats(line);
        ASSERT_GT(line.Get("layer_bytes"), 0) << "the still sprites lie in the layer while one moves";
        const std::uint64_t partial = render.GetStats().partial;
        c.change(w);
        for (int i = 0; i < 3; ++i) {
            step(!c.moverStops);
            sameAsFull("just after");
        }
        for (int i = 0; i < 40; ++i) step(!c.moverStops);
        if (c.moverStops) step();  // moves again, out of the layer that took it in
        sameAsFull("once things settled");
        EXPECT_GT(render.GetStats().partial, partial) << c.what << ": drawn in part";
    }
}

// A flat plate that slides sideways along itself changes only at its ends: that is all it
// damages, and what is redrawn in part equals a full draw, over a fine checker.
TEST(RenderServer, AFlatPlateSlidingAlongItselfDamagesItsEndsAndEqualsAFullDraw) {
    struct Case {
        const char* name;
        float width;  // world units across (48 picture pixels)
        bool flipX;
        float dx, dy;  // world units a step
        bool ends;     // only its ends are damaged (and, with a gloss, the glossy rows)
        const char* sprite = "plate";
    };
    for (const Case& c : {Case{"scaled up, sideways", 8, false, 0.05f, 0, true},
                          Case{"scaled up, mirrored, long steps", 8, true, -0.6f, 0, true},
                          Case{"scaled down", 0.9f, false, 0.02f, 0, false},
                          Case{"up and down: its rows differ", 8, false, 0, 0.05f, false},
                          Case{"both ways at once", 8, false, 0.04f, 0.04f, false},
                          Case{"a gloss on top, flat below", 8, false, 0.05f, 0, true, "glossplate"},
                          Case{"a gloss, mirrored, long steps", 8, true, -0.3f, 0, true, "glossplate"}}) {
        SCOPED_TRACE(c.name);
        TestWorld w(1.0 / 60.0, FixtureRoot());
        w.LoadDocument(R"({"objects": [
          {"name": "Cam", "tag": "MainCamera", "components": [{"type": "Camera", "backgroundColor": "#102030"}]},
          {"name": "Under", "components": [{"type": "SpriteRenderer", "sprite": "sprites/checker.png", "size": [12, 6]}]},
          {"name": "Plate", "position": [-1, 0.3, 0], "components": [{"type": "SpriteRenderer", "sprite": "sprites/)" + std::string(c.sprite) +
                       R"(.png", "size": [)" + std::to_string(c.width) + ", " + std::to_string(c.width / 3) +
                       R"(], "sortingOrder": 2, "flipX": )" + (c.flipX ? "true" : "false") + R"(}]}
        ]})");
        std::string error;
        auto& render = RenderServer::Of(w.engine());
        render.SetBackend(SdlBackend::CreateImage(1280, 720, FixtureRoot() / "assets", error), RenderServer::Mode::EveryChange);
        w.Frame();
        for (int i = 0; i < 6; ++i) {
            auto& t = w.Find("Plate")->transform();
            t.SetPosition(t.Position() + Vector3{c.dx, c.dy, 0});
            w.Frame();
            ASSERT_EQ(render.GetStats().full, 1u) << "every step after the first frame is drawn in part";
            EXPECT_EQ(PixelsUnlikeAFullDraw(render), 0) << "step " << i;
            if (!render.PresentedLastFrame()) continue;  // a step within a pixel
            double damaged = 0;
            for (const PixelRect& d : render.LastDamage()) damaged += d.w * d.h;
            const double box = (c.width * 72 + std::abs(c.dx) * 72) * (c.width / 3 * 72 + std::abs(c.dy) * 72);
            // Each end is 7 of the 48 columns, with what scaling smears and the step beside it.
            const double end = c.width * 72 * 7 / 48 + 2 * c.width * 72 / 48 + 4 + std::abs(c.dx) * 72;
            // The glossy quarter is damaged across, with a band of rows beside it for the mixing.
            const double height = c.width / 3 * 72, glossy = c.sprite == std::string("glossplate") ? height * 0.375 : 0;
            const double across = c.width * 72 + std::abs(c.dx) * 72;
            if (!c.ends) {
                EXPECT_GE(damaged, box * 0.9) << "step " << i;
                continue;
            }
            EXPECT_LE(damaged, 2 * end * (height + 2) + glossy * across) << "step " << i;
            if (glossy == 0) EXPECT_LE(damaged, box * 0.6) << "step " << i;
        }
    }
}

// Whatever changes wholly under an opaque picture above it shows no change, so a frame in which
// nothing else changed presents nothing; what comes out from under it, and what the picture
// uncovers when it moves, fades or goes, is redrawn, and equals a full draw.
TEST(RenderServer, ChangesUnderAnOpaquePictureDamageNothingUntilItUncoversThem) {
    TestWorld w(1.0 / 60.0, FixtureRoot());
    w.LoadDocument(R"({"objects": [
      {"name": "Cam", "tag": "MainCamera", "components": [{"type": "Camera", "backgroundColor": "#102030"}]},
      {"name": "Under", "components": [{"type": "SpriteRenderer", "sprite": "sprites/checker.png", "size": [12, 6]}]},
      {"name": "Mover", "position": [-0.5, 0, 0], "components": [{"type": "SpriteRenderer", "sprite": "sprites/halves.png", "size": [1, 1], "sortingOrder": 1}]},
      {"name": "Card", "components": [{"type": "SpriteRenderer", "sprite": "sprites/plate.png", "size": [6, 3], "sortingOrder": 5}]}
    ]})");
    std::string error;
    auto& render = RenderServer::Of(w.engine());
    render.SetBackend(SdlBackend::CreateImage(1280, 720, FixtureRoot() / "assets", error), RenderServer::Mode::EveryChange);
    w.Frame();
    auto& mover = w.Find("Mover")->transform();
    auto& card = w.Find("Card")->transform();
    auto sprite = [&](const char* name) { return w.Find(name)->GetComponent<SpriteRenderer>(); };
    struct Step {
        const char* what;
        std::function<void()> change;
        bool shows;  // the frame presents something
    };
    const std::vector<Step> steps{
        {"the sprite moves under the card", [&] { mover.SetPosition({0.3f, 0.2f, 0}); }, false},
        {"it turns under the card", [&] { mover.SetLocalEulerAngles({0, 0, 30}); }, false},
        {"it changes its picture under the card", [&] { sprite("Mover")->SetSprite({"sprites/checker.png"}); }, false},
        {"it moves out past the card's edge", [&] { mover.SetPosition({2.9f, 0.2f, 0}); }, true},
        {"it comes back under", [&] { mover.SetPosition({0.4f, -0.3f, 0}); }, true},
        {"the card moves a little while the sprite moves", [&] {
             card.SetPosition({0.2f, 0.1f, 0});
             mover.SetPosition({0.1f, -0.2f, 0});
         }, true},
        {"the card fades", [&] { sprite("Card")->SetColor({1, 1, 1, 0.6f}); }, true},
        {"the sprite moves under the faded card", [&] { mover.SetPosition({-0.4f, 0.1f, 0}); }, true},
        {"the card is opaque again", [&] { sprite("Card")->SetColor({1, 1, 1, 1}); }, true},
        {"the sprite moves while the card leaves", [&] {
             mover.SetPosition({0.6f, 0.3f, 0});
             w.Find("Card")->SetActive(false);
         }, true},
    };
    for (const Step& s : steps) {
        s.change();
        w.Frame();
        EXPECT_EQ(render.PresentedLastFrame(), s.shows) << s.what;
        EXPECT_EQ(PixelsUnlikeAFullDraw(render), 0) << s.what;
    }
}

// A word that wobbles: its damage follows the turned letters, and a window that redraws only
// that shows what a complete draw shows.
TEST(RenderServer, ATurningWordIsRedrawnAlongItsLettersAndEqualsAFullDraw) {
    TestWorld w(1.0 / 60.0, FixtureRoot());
    w.LoadDocument(R"({"objects": [
      {"name": "Cam", "tag": "MainCamera", "components": [{"type": "Camera", "backgroundColor": "#102030"}]},
      {"name": "Back", "components": [{"type": "SpriteRenderer", "sprite": "sprites/checker.png", "size": [9, 5]}]},
      {"name": "Sign", "position": [0.5, -0.2, 0], "components": [],
       "children": [{"name": "Label", "components": [{"type": "Tk2dTextMesh", "text": "Vegetables", "size": 0.8, "color": "#d84315", "sortingOrder": 2}]}]}
    ]})");
    std::string error;
    auto& render = RenderServer::Of(w.engine());
    render.SetBackend(SdlBackend::CreateImage(1280, 720, FixtureRoot() / "assets", error), RenderServer::Mode::EveryChange);
    auto& shown = static_cast<SdlBackend&>(render.Backend());
    w.Frame();
    const float wobble[] = {3, 6.5f, 9, 5, 0.7f, -4, -8.2f, -3};
    for (int i = 0; i < 8; ++i) {
        w.Find("Sign")->transform().SetLocalEulerAngles({0, 0, wobble[i]});
        w.Frame();
        EXPECT_EQ(PixelsUnlikeAFullDraw(render), 0) << "frame " << i;
    }
    // The word's damage: bands along it, not the square its turn could reach.
    w.Find("Sign")->transform().SetLocalEulerAngles({0, 0, 10});
    w.Frame();
    float damaged = 0;
    for (const PixelRect& d : render.LastDamage()) damaged += d.w * d.h;
    const DrawItem& word = render.BuildFrame().list.back();
    ASSERT_EQ(word.kind, DrawItem::Kind::Text);
    const PixelRect box = shown.Bounds(word);
    EXPECT_LT(damaged, 0.6f * box.w * box.h) << "the old and new word against the square around one";
}

// Once nothing moves, nothing is presented and the layer's memory goes back.
TEST(RenderServer, TheStillLayerGoesWhenNothingMoves) {
    TestWorld w(1.0 / 60.0, FixtureRoot());
    w.LoadDocument(kScene);
    std::string error;
    auto& render = RenderServer::Of(w.engine());
    render.SetBackend(SdlBackend::CreateImage(1280, 720, FixtureRoot() / "assets", error), RenderServer::Mode::EveryChange);
    auto layerBytes = [&] {
        StatsLine line;
        render.AddStats(line);
        return line.Get("layer_bytes");
    };
    for (int i = 0; i < 40; ++i) {
        w.Find("Green")->transform().SetPosition({1 + i * 0.02f, 0, 0});
        w.Frame();
    }
    EXPECT_EQ(layerBytes(), 1280 * 720 * 4);
    w.Find("Blue")->GetComponent<Image>()->SetColor({0, 0, 1, 1});  // the same: nothing to draw
    w.Frame();
    EXPECT_FALSE(render.PresentedLastFrame());
    EXPECT_EQ(layerBytes(), 1280 * 720 * 4) << "Green has just moved: it may move on";
    for (int i = 0; i < 40; ++i) w.Frame();
    EXPECT_FALSE(render.PresentedLastFrame());
    EXPECT_EQ(layerBytes(), 0) << "nothing moved for a while: nothing to keep apart";
    w.Find("Green")->transform().SetPosition({0, 1, 0});
    w.Frame();
    EXPECT_EQ(layerBytes(), 1280 * 720 * 4) << "it moves again over the still rest";
}

// What the window shows is counted when asked: a flat red square moved one pixel to the right
// changes two columns of it (the one it left, the one it reached); what is redrawn is its ends
// (its middle slid along itself), far less than its old and new place, though more than the two
// columns. A move by a fraction that lands on the same whole pixels redraws nothing.
TEST(RenderServer, CountsTheChangedPixelsAndSkipsMovesThatLandOnTheSamePixels) {
    TestWorld w(1.0 / 60.0, FixtureRoot());
    w.LoadDocument(R"({"objects": [
      {"name": "Cam", "tag": "MainCamera", "components": [{"type": "Camera", "backgroundColor": "#102030"}]},
      {"name": "Square", "components": [{"type": "SpriteRenderer", "sprite": "sprites/red.png", "size": [4, 4]}]}
    ]})");
    std::string error;
    auto& render = RenderServer::Of(w.engine());
    render.SetBackend(SdlBackend::CreateImage(1280, 720, FixtureRoot() / "assets", error), RenderServer::Mode::EveryChange);
    render.SetCountChanges(true);
    w.Frame();
    const RenderServer::Stats first = render.GetStats();
    EXPECT_EQ(first.damagedPixels, 1280u * 720u) << "the first frame is drawn whole";

    auto& square = w.Find("Square")->transform();
    square.SetPosition({1.0f / 72, 0, 0});  // one pixel
    w.Frame();
    RenderServer::Stats now = render.GetStats();
    EXPECT_EQ(now.changedPixels - first.changedPixels, 2u * 288u);
    EXPECT_GE(now.damagedPixels - first.damagedPixels, 2u * 288u);
    EXPECT_LE(now.damagedPixels - first.damagedPixels, 289u * 288u / 3);

    square.SetPosition({1.2f / 72, 0.1f / 72, 0});  // the same whole pixels
    w.Frame();
    EXPECT_FALSE(render.PresentedLastFrame());
    EXPECT_EQ(render.GetStats().damagedPixels, now.damagedPixels);

    StatsLine line;
    render.AddStats(line);
    EXPECT_EQ(line.Get("changed_px"), static_cast<std::int64_t>(now.changedPixels));
    EXPECT_EQ(line.Get("damaged_px"), static_cast<std::int64_t>(now.damagedPixels));
    render.SetCountChanges(false);
    StatsLine uncounted;
    render.AddStats(uncounted);
    EXPECT_EQ(uncounted.Get("changed_px"), -1) << "not counted, not printed";
}

TEST(RenderServer, OnRequestDrawsNothingUntilAScreenshotWhichSavesThePicture) {
    TestWorld w(1.0 / 60.0, FixtureRoot());
    w.LoadDocument(kScene);
    auto& render = RenderServer::Of(w.engine());
    w.Frame();
    // The frame above ran with no backend set by the test. Both counters at zero show that running
    // the game alone drew neither a full nor a partial picture.
    EXPECT_EQ(render.GetStats().full + render.GetStats().partial, 0u) << "headless frames draw nothing";
    const fs::path png = FixtureRoot() / "shot.png";
    std::string error;
    ASSERT_TRUE(render.Screenshot(png, error)) << error;
    SDL_Surface* s = IMG_Load(png.string().c_str());
    ASSERT_TRUE(s);
    EXPECT_EQ(s->w, 1280);
    EXPECT_EQ(s->h, 720);
    // The loaded PNG may use another pixel layout. Converting it makes each pixel one 32-bit value
    // with red, green and blue in known places.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    const auto* px = static_cast<const std::uint32_t*>(argb->pixels);
    // The pitch is in bytes, so pitch / 4 is the number of pixels in a row. Row 360, column 640 -
    // 108 = 532 is world (-1.5, 0), inside the red sprite and left of the green one, which starts
    // at column 640.
    EXPECT_EQ(px[360 * (argb->pitch / 4) + 640 - 36 - 72] & 0xFFFFFF, 0xFF0000u) << "the red sprite";
    SDL_FreeSurface(argb);
    SDL_FreeSurface(s);
    // Linux does not let folders be made under /proc, so saving fails here whatever rights the
    // test runs with. The failure must return false and leave a message.
    EXPECT_FALSE(render.Screenshot("/proc/no/such/dir/shot.png", error));
    EXPECT_NE(error, "");
}

}  // namespace
}  // namespace kg::test
