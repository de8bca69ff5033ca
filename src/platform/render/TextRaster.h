#pragma once
#include <filesystem>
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
    // The font sizes of letters and lines, as fitting asks for them.
    TextMetrics Metrics(bool bold);
    // Fonts open now: one per face (book, bold, emoji), whatever sizes texts use.
    int OpenFonts() const;

private:
    struct Run {
        std::string text;
        bool emoji = false;
    };
    // Sizes beyond kLargestPx use the font at kLargestPx.
    static constexpr int kLargestPx = 512;
    // The face at `px`: each face is opened once and set to the size asked for, so the font file
    // is held open once, not once per size.
    TTF_Font* Font(int px, bool bold);
    TTF_Font* EmojiFont();
    std::vector<Run> Runs(const std::string& text) const;
    int Measure(const std::string& text, TTF_Font* font, int lineHeight);
    SDL_Surface* RenderLine(const std::string& line, TTF_Font* font, int lineHeight, Color color);

    std::filesystem::path assetRoot_;
    struct Face {
        TTF_Font* font = nullptr;
        int px = 0;  // the size it is set to
        bool tried = false;
    };
    Face faces_[2];  // book, bold
    bool saidNoFont_ = false;
    TTF_Font* emoji_ = nullptr;
    bool emojiTried_ = false;
    bool ttfReady_ = false;
};

}  // namespace kg
