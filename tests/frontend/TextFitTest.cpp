// Fitting texts to their boxes: the layout rules on a font of known widths, the real fonts
// drawing within the box, and the boxes toolkit text meshes take from the pictures under them.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/render/RenderServer.h"
#include "platform/render/SdlBackend.h"
#include "platform/render/Text.h"
#include "platform/render/TextFit.h"
#include "platform/render/TextRaster.h"
#include "platform/render/Tk2dTextMesh.h"
#include "platform/render/Viewport.h"
#include "support/TestWorld.h"

namespace kg::test {
namespace {

// Every code point is half a letter height wide; lines are 1.2 letter heights apart.
TextMetrics EvenFont() {
    TextMetrics m;
    m.width = [](const std::string& line, int px) {
        int n = 0;
        // Bytes of the form 10xxxxxx continue a UTF-8 character and are skipped, so the three-byte
        // "…" counts as one letter.
        for (unsigned char c : line) n += (c & 0xC0) != 0x80;
        return n * px / 2;
    };
    m.lineHeight = [](int px) { return px * 6 / 5; };
    m.lineSkip = [](int px) { return px * 6 / 5; };
    return m;
}

// One row of the layout table: the arguments handed to TextFit::Fit, then the size, lines and
// shortened flag it has to return. Rows that lose no text can leave the last field out.
struct FitCase {
    const char* what;
    std::string text;
    int px, boxW, boxH;
    bool wrap;
    int wantPx;
    std::vector<std::string> wantLines;
    bool shortened = false;
};

// Has to stay above the table: objects at namespace scope in one file are initialised from top to
// bottom, and the rows below append to this string.
const std::string kEllipsis = TextFit::kEllipsis;

// Sizes follow from half a letter height per character. "Fun Kids Land" has 13 characters: at 16
// px it needs 104 of 100 px, at 15 px 97, so 15 is wanted. "Put each number here" still needs 120
// px at 12 px, which is 60% of 20, so it breaks there into 90 and 24 px. At 8 px a character takes
// 4 px: a 30 px box holds seven, six letters and the ellipsis, while a 3 px box can't hold even
// the ellipsis.
const FitCase kFitCases[] = {
    {"a short text keeps its size", "Hi", 20, 100, 30, false, 20, {"Hi"}},
    {"a short wrapping text keeps its size", "Hi there", 20, 100, 30, true, 20, {"Hi there"}},
    {"a long single word shrinks", "Watermelon", 20, 80, 30, false, 16, {"Watermelon"}},
    {"a long word in a wrapping box shrinks too", "Watermelon", 20, 80, 90, true, 16, {"Watermelon"}},
    {"a wrapping text takes two lines at its size", "Pick a tool then tap", 20, 120, 60, true, 20,
     {"Pick a tool", "then tap"}},
    {"a wrapping text with room for one line shrinks", "Pick a tool then tap", 20, 120, 20, true, 12,
     {"Pick a tool then tap"}},
    {"a title shrinks on one line first", "Fun Kids Land", 20, 100, 60, false, 15, {"Fun Kids Land"}},
    {"a title too long at 60% wraps at a word boundary", "Put each number here", 20, 100, 60, false, 12,
     {"Put each number", "here"}},
    {"a title in a one-line box ends on one line at its smallest", "Put each number in its place", 20, 100, 12, false,
     8, {"Put each number in its" + kEllipsis}, true},
    {"an overlong word in a tiny box is cut at the smallest size", "Supercalifragilistic", 20, 30, 10, false, 8,
     {"Superc" + kEllipsis}, true},
    {"lines past the box height go, the last kept ends in an ellipsis", "one two three four five six", 20, 40, 10, true,
     8, {"one two" + kEllipsis}, true},
    {"a box narrower than an ellipsis shows nothing", "Hello", 20, 3, 10, false, 8, {""}, true},
    {"no box: lines as given", "A long line that no box holds", 20, 0, 0, true, 20, {"A long line that no box holds"}},
    {"lines the text breaks itself stay, whatever the height", "A\nB", 20, 100, 10, true, 20, {"A", "B"}},
};

TEST(TextFit, LaysTextsOutInTheirBoxes) {
    const TextMetrics m = EvenFont();
    for (const FitCase& c : kFitCases) {
        SCOPED_TRACE(c.what);
        const TextLayout l = TextFit::Fit(c.text, c.px, c.boxW, c.boxH, c.wrap, m);
        EXPECT_EQ(l.px, c.wantPx);
        EXPECT_EQ(l.lines, c.wantLines);
        EXPECT_EQ(l.shortened, c.shortened);
        // A width of 0 means there is no box, so the laid out width has no limit to be checked
        // against.
        if (c.boxW > 0) {
            EXPECT_LE(l.width, c.boxW);
        }
    }
}

// The game's fonts, as the backends use them.
std::filesystem::path Assets() { return std::filesystem::path(KG_SOURCE_DIR) / "assets"; }

// Compares row by row, because the pitch may include padding bytes at the end of a row that carry
// no picture. The factor 4 relies on surfaces of four bytes a pixel. A missing surface counts as
// different, even when both are missing.
bool SamePixels(SDL_Surface* a, SDL_Surface* b) {
    if (!a || !b || a->w != b->w || a->h != b->h) return false;
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(static_cast<Uint8*>(a->pixels) + y * a->pitch, static_cast<Uint8*>(b->pixels) + y * b->pitch,
                        a->w * 4) != 0)
            return false;
    return true;
}

// Guards against a box changing a text that needs no fitting: with room to spare, size, position
// and every pixel must equal the drawing made with box 0 x 0.
TEST(TextFit, ATextThatFitsDrawsAsWithoutABox) {
    TextRaster raster(Assets());
    for (bool wrap : {false, true}) {
        SDL_Surface* boxed = raster.Render("Fun Kids Land", 40, Color::White(), true, 600, 60, TextAlign::Center, wrap);
        SDL_Surface* free = raster.Render("Fun Kids Land", 40, Color::White(), true, 0, 0, TextAlign::Center, wrap);
        // An EXPECT rather than an ASSERT, so a mismatch still reaches the two calls that free the
        // surfaces.
        EXPECT_TRUE(SamePixels(boxed, free)) << "wrap " << wrap;
        SDL_FreeSurface(boxed);
        SDL_FreeSurface(free);
    }
}

// Real letters, emoji and kerning: what is drawn is never wider than the box, at any width.
TEST(TextFit, DrawnTextNeverExceedsItsBox) {
    TextRaster raster(Assets());
    // The emoji is written as its UTF-8 bytes. The space behind it also ends the last hex escape,
    // which would otherwise take in a following hex digit.
    const char* texts[] = {"Climb the Tower!", "Watermelon", "No internet \xF0\x9F\x93\xB6 try again",
                           "This game keeps its progress on this device only."};
    // Widths run from 12 to 420 px in steps of 17, which takes each text from boxes far too narrow
    // for it up to wide ones, with and without wrapping.
    for (const char* text : texts)
        for (bool wrap : {false, true})
            for (int boxW = 12; boxW <= 420; boxW += 17) {
                SDL_Surface* s = raster.Render(text, 48, Color::White(), true, boxW, 120, TextAlign::Left, wrap);
                if (!s) continue;  // nothing fits a box narrower than "…"
                EXPECT_LE(s->w, boxW) << text << " in " << boxW << " px, wrap " << wrap;
                SDL_FreeSurface(s);
            }
}

// A UI text in a 200 px wide box over a 1280x720 image: what it draws as its text changes.
TEST(TextFit, ANewTextIsFittedAgain) {
    // The label spans 2 * 1.39 = 2.78 units, and at 72 px a unit that is just over 200 px.
    TestWorld w;
    std::string error;
    RenderServer& render = RenderServer::Of(w.engine());
    render.SetBackend(SdlBackend::CreateImage(1280, 720, w.engine().ContentRoot() / "assets", error),
                      RenderServer::Mode::OnRequest);
    w.LoadDocument(R"({"objects": [
      {"name": "Cam", "tag": "MainCamera", "components": [{"type": "Camera"}]},
      {"name": "Canvas", "children": [
        {"name": "Label", "components": [{"type": "RectTransform", "offsetMin": [-1.39, -0.4], "offsetMax": [1.39, 0.4]},
          {"type": "Text", "text": "Hi", "fontSize": 0.5}]}]}]})");
    // Takes the width of the first text primitive in the draw list, measured by the backend
    // itself. The -1 for "no text drawn" would pass the upper limit below, but not the check that
    // the long label is wider than the short one.
    auto drawnWidth = [&] {
        for (RenderItem* item : render.Items())
            for (const DrawItem& p : item->Primitives())
                if (p.kind == DrawItem::Kind::Text) return render.Backend().Bounds(p).w;
        return -1.0f;
    };
    // Measured before any change, as the reference for both later comparisons.
    const float shortWidth = drawnWidth();
    Text& label = *w.Find("Canvas/Label")->GetComponent<Text>();
    label.SetText("A much longer label");
    w.Frame();
    EXPECT_LE(drawnWidth(), 200);
    // The longer text must really have been laid out anew: a drawing left over from "Hi" would
    // also stay under 200 px.
    EXPECT_GT(drawnWidth(), shortWidth);
    label.SetText("Hi");
    w.Frame();
    // Exact equality is intended: going back to the first text must bring back its first size,
    // with nothing kept from the shrunken one.
    EXPECT_EQ(drawnWidth(), shortWidth);
}

// The box a toolkit text mesh gets, read from the draw list of a 1280x720 output (72 px a unit).
struct MeshBoxCase {
    // One scene and the box expected for its text mesh, given as width and horizontal centre in
    // output pixels.
    const char* what;
    const char* objects;  // scene objects beside the camera; the text is "T" somewhere in them
    const char* path;
    float wantW;  // pixels
    float wantCx;
};

// The view is 1280 px wide with its centre at 640. A 5 unit plaque is 360 px, and 70% of it leaves
// 252. The apple's text sits at 640 - 432 = 208, and a 2% margin leaves 182.4 px to its left,
// doubled to 364.8 to stay centred. The left aligned text starts at 568 and reaches 1.75 + 1 =
// 2.75 units, or 198 px, so its centre is 667.
const MeshBoxCase kMeshBoxCases[] = {
    {"on its parent's plaque: the plaque less 15% a side",
     R"({"name": "Plate", "components": [{"type": "SpriteRenderer", "sprite": "sprites/ui_title_plate.png", "size": [5, 2]}],
        "children": [{"name": "T", "components": [{"type": "Tk2dTextMesh", "text": "x"}]}]})",
     "Plate/T", 5 * 72 * 0.7f, 640},
    {"on a sibling's pill", R"({"name": "Door", "children": [
        {"name": "Pill", "components": [{"type": "SpriteRenderer", "sprite": "sprites/ui_pill_green.png", "size": [2, 1]}]},
        {"name": "T", "components": [{"type": "Tk2dTextMesh", "text": "x"}]}]})",
     "Door/T", 2 * 72 * 0.7f, 640},
    {"below its parent's picture: the view, as far as it reaches on both sides",
     R"({"name": "Apple", "position": [-6, 0, 0], "components": [{"type": "SpriteRenderer", "sprite": "sprites/apple.png", "size": [2, 2]}],
        "children": [{"name": "T", "position": [0, -1.5, 0], "components": [{"type": "Tk2dTextMesh", "text": "x"}]}]})",
     "Apple/T", 2 * (640 - 6 * 72 - 1280 * 0.02f), 640 - 6 * 72},
    {"left aligned: from its anchor to the plaque's inner edge",
     R"({"name": "Plate", "components": [{"type": "SpriteRenderer", "sprite": "sprites/ui_title_plate.png", "size": [5, 2]}],
        "children": [{"name": "T", "position": [-1, 0, 0], "components": [{"type": "Tk2dTextMesh", "text": "x", "alignment": "left"}]}]})",
     "Plate/T", (2.5f * 0.7f + 1) * 72, 640 - 72 + (2.5f * 0.7f + 1) * 72 / 2},
};

TEST(TextFit, ATextMeshFitsThePictureItSitsOn) {
    for (const MeshBoxCase& c : kMeshBoxCases) {
        SCOPED_TRACE(c.what);
        TestWorld w;
        // The case's objects are pasted in behind the camera, so each must be a complete JSON
        // object without a trailing comma.
        w.LoadDocument(std::string(R"({"objects": [{"name": "Cam", "tag": "MainCamera", "components": [{"type": "Camera"}]}, )") +
                       c.objects + "]}");
        // Has to run before the primitives are read.
        RenderServer::Of(w.engine()).Items();  // fills what is dirty
        const DrawList& list = w.Find(c.path)->GetComponent<Tk2dTextMesh>()->Item().Primitives();
        // An ASSERT, since the checks below index the first element.
        ASSERT_EQ(list.size(), 1u);
        // One pixel of tolerance absorbs rounding between scene units and pixels.
        EXPECT_NEAR(list[0].quad.w, c.wantW, 1);
        EXPECT_NEAR(list[0].quad.cx, c.wantCx, 1);
        EXPECT_FALSE(list[0].wrap);
    }
}

}  // namespace
}  // namespace kg::test
