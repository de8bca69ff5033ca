#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/DrawList.h"
#include "platform/render/TextFit.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace kg {

// Turns text into pixels with SDL_ttf: letters in DejaVu Sans (bold or book), colour emoji in
// Noto Color Emoji scaled to the letter height, fitted to a box (TextFit) and aligned.
class TextRaster {
public:
    explicit TextRaster(std::filesystem::path assetRoot);
    ~TextRaster();
    TextRaster(const TextRaster&) = delete;
    TextRaster& operator=(const TextRaster&) = delete;

    // The text at `px` fitted to a box of boxW x boxH pixels (boxW <= 0: no box), as TextFit lays
    // it out with these fonts; px 0 and no lines when there is no font.
    TextLayout Layout(const std::string& text, int px, bool bold, int boxW, int boxH, bool wrap);
    // A new ARGB surface (the caller frees it) with the text laid out as Layout says, or null when
    // there is nothing to draw or no font. Opacity is left to the caller (color.a is not applied).
    SDL_Surface* Render(const std::string& text, int px, Color color, bool bold, int boxW, int boxH, TextAlign align,
                        bool wrap);
    // The same for a text laid out before (its px and lines): the pixels depend on nothing else.
    SDL_Surface* Render(const TextLayout& layout, Color color, bool bold, TextAlign align);
    // The font sizes of letters and lines, as fitting asks for them.
    TextMetrics Metrics(bool bold);
    // Faces in use (book, bold, emoji: each file read or held open once), and the sizes open
    // from them.
    int OpenFonts() const;
    int OpenSizes() const;
    // Bytes of the font files read into memory.
    std::size_t FontFileBytes() const;
    static constexpr std::size_t kSizesPerFace = 8;

private:
    struct Run {
        std::string text;
        bool emoji = false;
    };
    // Sizes beyond kLargestPx use the font at kLargestPx.
    static constexpr int kLargestPx = 512;
    // The face at `px`. Each face's file is read once into memory and every size is opened
    // from those bytes: no file stays open per size, and each size keeps its own glyphs, so
    // fitting a text over several sizes stays as fast as with a font per size. At most
    // kSizesPerFace sizes stay open per face, the least recently used closing first.
    TTF_Font* Font(int px, bool bold);
    TTF_Font* EmojiFont();
    std::vector<Run> Runs(const std::string& text) const;
    int Measure(const std::string& text, TTF_Font* font, int lineHeight);
    SDL_Surface* RenderLine(const std::string& line, TTF_Font* font, int lineHeight, Color color);

    std::filesystem::path assetRoot_;
    struct Sized {
        TTF_Font* font = nullptr;
        std::uint64_t lastUse = 0;
    };
    struct Face {
        std::vector<char> bytes;  // the font file
        std::map<int, Sized> sizes;
        bool tried = false;
    };
    Face faces_[2];  // book, bold
    std::uint64_t useClock_ = 0;
    bool saidNoFont_ = false;
    TTF_Font* emoji_ = nullptr;
    bool emojiTried_ = false;
    bool ttfReady_ = false;
};

}  // namespace kg
