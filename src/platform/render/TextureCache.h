#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <set>
#include <tuple>
#include <vector>

#include "platform/core/Stats.h"
#include "platform/render/DrawList.h"
#include "platform/render/PictureShape.h"
#include "platform/render/TextRaster.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace kg {

// The textures of one SDL renderer: pictures loaded once by path (and kept scaled to the sizes
// they are drawn at), texts fitted and rendered once per (text, size, colour, style, box), and the
// white pieces rectangles are made of.
class TextureCache {
public:
    struct Texture {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        bool opaque = false;  // no transparent pixel: drawn without blending when fully visible
        // Of a loaded picture: the box of its pixels that are not fully transparent, in its own
        // pixels (x0, y0 inclusive, x1, y1 exclusive; empty when nothing shows). What lies
        // outside it draws nothing, so it need not be damaged.
        int inkX0 = 0, inkY0 = 0, inkX1 = 0, inkY1 = 0;
        // Of a loaded picture: its runs of alike columns and rows (a picture sliding along them
        // changes no pixel there) and a box of its fully opaque pixels (what lies under it there
        // does not show).
        PictureShape shape;
    };
    // A part of a picture, in its pixels.
    struct Part {
        int x = 0, y = 0, w = 0, h = 0;
        auto operator<=>(const Part&) const = default;
    };

    TextureCache(SDL_Renderer* renderer, std::filesystem::path assetRoot);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // A picture under assets/ (its size and whether it is opaque); null when it cannot be loaded
    // (said once on stderr). Its texture is made only when ImageTexture asks for it: drawn in
    // software, a picture is read from its pixels and a texture would be a second copy.
    const Texture* Image(const std::string& path);
    // The same with its texture, made on first use; null when either cannot be made.
    const Texture* ImageTexture(const std::string& path);
    // A part of a picture scaled to exactly w x h pixels, so it is drawn unscaled: the same
    // pixels whatever part of the screen is redrawn, and cheaper than scaling every frame.
    const Texture* Scaled(const std::string& path, Part part, int w, int h);
    // The pixels of that scaled copy (ARGB, premultiplied), kept for drawing it turned in
    // software: one copy serves every angle (an opaque picture drawn whole at its own size is
    // its own copy). Null on failure.
    const SDL_Surface* ScaledPixels(const std::string& path, Part part, int w, int h);
    // A turned copy of such pixels: the picture, its drawn size, its turn (in kTurnStep steps),
    // where its centre falls within a pixel (sixteenths) and its mirroring.
    struct TurnKey {
        std::string path;
        Part part;
        int w = 0, h = 0, steps = 0, phaseX = 0, phaseY = 0, flips = 0;
    };
    static constexpr float kTurnStep = 0.5f;
    // A turned copy as kept: a turned picture's box is mostly clear corners and margins, so it is
    // kept as bands of rows, each trimmed to the columns where any of its rows shows something.
    // A band is premultiplied ARGB, `w` pixels a row, its top left at (x, y) of the box; what
    // lies outside the bands is clear.
    struct TurnedBand {
        int x = 0, y = 0, w = 0, h = 0;
        const std::uint32_t* pixels = nullptr;
    };
    struct TurnedCopy {
        int w = 0, h = 0;  // the box it was drawn in
        std::vector<TurnedBand> bands;
        std::unique_ptr<std::uint32_t[]> pixels;  // the bands' pixels, one after the other
        std::size_t Bytes() const;
    };
    // The bands of a box of premultiplied ARGB pixels (only its fully clear pixels are left out).
    static std::shared_ptr<const TurnedCopy> Bands(const SDL_Surface* box);
    // The kept turned copy for `key`, or null.
    const TurnedCopy* Turned(const TurnKey& key);
    // Whether a copy turned as `key` is worth keeping: the picture turned to it before and turns
    // back and forth over a few angles (a wobble). One that turns round and round (a sun) meets
    // new angles all the time: it is drawn straight away every frame instead, and the turns kept
    // of it until it showed that go.
    bool WorthKeepingTurned(const TurnKey& key);
    // Keeps a turned copy drawn into `box` (premultiplied ARGB, freed here) as its bands.
    const TurnedCopy* KeepTurned(const TurnKey& key, SDL_Surface* box);
    // Bytes the scaled and turned copies may hold together; the least recently used go first.
    static constexpr std::size_t kScaledBudget = 32u << 20;
    std::size_t ScaledBytes() const { return scaledBytes_; }
    // Bytes the kept texts may hold together; the least recently used go first.
    static constexpr std::size_t kTextBudget = 16u << 20;
    std::size_t TextBytes() const { return textBytes_; }
    // Pictures, scaled copies, turned copies, texts (each with its bytes) and open fonts.
    void AddStats(StatsLine& line) const;
    // A mark of "now" in the order of use, and the release of every picture, copy and text
    // not used since a mark (what the scene before this one showed).
    std::uint64_t UseMark() const { return useClock_; }
    // A frame was presented: what the next one draws counts as drawn in a new frame.
    void NextFrame() { ++frame_; }
    void ReleaseUnusedSince(std::uint64_t mark);
    // A text fitted to a box of boxW x boxH pixels; null when empty or no font.
    const Texture* Text(const DrawItem& item, int boxW, int boxH);
    // The same text's pixels (ARGB, premultiplied), kept beside its texture from the first ask
    // (Text keeps them from the start for a turned text): what a turned text is drawn from in
    // software. Null when empty or no font.
    const SDL_Surface* TextPixels(const DrawItem& item, int boxW, int boxH);
    // A white pixel, and a white anti-aliased disc for round corners.
    const Texture* White();
    const Texture* Disc();

private:
    struct Picture {
        Texture texture;
        SDL_Surface* pixels = nullptr;  // ARGB, the source of scaled copies
        std::uint64_t lastUse = 0;
    };
    struct ScaledCopy {
        Texture texture;              // a texture, or only its size when the copy is pixels
        SDL_Surface* pixels = nullptr;
        std::shared_ptr<const TurnedCopy> turned;  // or the bands of a turned copy
        std::size_t bytes = 0;
        std::uint64_t lastUse = 0;
        std::uint64_t lastFrame = 0;
        bool oneOff = false;  // made at a size the picture was never asked for before
    };
    struct TextCopy {
        Texture texture;
        SDL_Surface* pixels = nullptr;  // premultiplied, only once TextPixels asked for them
        std::uint64_t lastUse = 0;
    };
    // Text, size, colour, bold, box width and height, alignment, wrapping: what a draw asks for.
    using TextKey = std::tuple<std::string, int, std::uint32_t, bool, int, int, int, bool>;
    // What a text's pixels depend on: its lines as laid out (joined by '\n'), their size, colour,
    // bold and alignment. A label whose box follows a turning picture is fitted to a new box
    // every frame but laid out the same: it is kept once.
    using LaidKey = std::tuple<std::string, int, std::uint32_t, bool, int>;
    // How the text of `item` at `px` is laid out in a box of boxW x boxH, fitted once per box.
    const LaidKey& LaidOut(const DrawItem& item, int px, int boxW, int boxH);
    SDL_Surface* RenderLaid(const LaidKey& key, const DrawItem& item);
    // Each box a text was fitted to and how it was laid out in it (small: no pixels).
    std::map<TextKey, LaidKey> laid_;
    // Path, part, size, and whether the copy is a texture (0), pixels (1) or turned pixels (2),
    // then the turn, phase and mirroring of a turned one.
    using ScaledKey = std::tuple<std::string, Part, int, int, int, int, int, int, int>;
    using PictureKey = std::tuple<std::string, Part, int, int>;
    static ScaledKey KeyOf(const TurnKey& key);
    Texture Make(SDL_Surface* surface, bool keepSurface = false);
    // A new size of a picture is on its way (`key`): its copies at other sizes that were made
    // for a size never asked for before and drawn neither in this frame nor in the one before go
    // now. A scaling tween or a filling bar asks for a new size every frame and never comes back
    // to one: it leaves two copies. A size asked for again (a pulse that grows and shrinks, a
    // picture redrawn after a while beside a tween of itself) is kept like any other, so what
    // comes back is scaled twice at most; pictures drawn every frame stay.
    void Supersede(const ScaledKey& key);
    // Whether the picture, part and kind of `key` were asked for at its size before (and notes it).
    bool SeenBefore(const ScaledKey& key);
    // The sizes each picture, part and kind of copy was asked for since the last release.
    std::map<std::tuple<std::string, Part, int>, std::set<std::pair<int, int>>> sizes_;
    std::uint64_t frame_ = 0;
    // Drops the least recently used copies until `incoming` more bytes fit the budget.
    void TrimScaled(std::size_t incoming);
    ScaledCopy& Keep(const ScaledKey& key, Texture texture, SDL_Surface* pixels = nullptr,
                     std::shared_ptr<const TurnedCopy> turned = nullptr);
    // Frees a copy's texture and pixels and takes its bytes off the count.
    void Drop(ScaledCopy& copy);
    // A new ARGB surface holding the part scaled to w x h; null on failure.
    SDL_Surface* ScaleSurface(SDL_Surface* source, Part part, int w, int h);

    SDL_Renderer* renderer_;
    std::filesystem::path assetRoot_;
    TextRaster raster_;
    std::map<std::string, Picture> images_;
    std::map<ScaledKey, ScaledCopy> scaled_;
    // The turns each scaled picture was drawn at, up to the most a wobble takes.
    std::map<PictureKey, std::set<std::tuple<int, int, int, int>>> turns_;
    std::map<LaidKey, TextCopy> texts_;
    std::size_t scaledBytes_ = 0;
    std::size_t textBytes_ = 0;
    // Drops the least recently used texts until `incoming` more bytes fit the text budget.
    void TrimTexts(std::size_t incoming);
    void DropText(TextCopy& copy);
    std::uint64_t useClock_ = 0;
    Texture white_, disc_;
};

}  // namespace kg
