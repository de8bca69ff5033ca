/*
 * Turns text into surfaces with SDL_ttf: letters come from a regular or bold face, emoji from one
 * fixed-size font scaled to the line. Layout picks the letter size and lines through TextFit,
 * which measures by way of Metrics; Render then draws those lines and stacks them in one surface.
 * Measuring and drawing both split a line with Runs, so each stretch goes to the same font in
 * both. Fonts open on first use and stay cached in the object; without a letter font Layout comes
 * back empty and Render null.
 */
#include "platform/render/TextRaster.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace kg {
namespace {

// The emoji font has one bitmap strike at this size; other sizes are scaled from it.
constexpr int kEmojiStrike = 109;

// The order is the preference: a font among the assets wins over the system's. An empty path means
// none exists.
std::filesystem::path FirstExisting(std::initializer_list<std::filesystem::path> paths) {
    for (auto& p : paths)
        if (std::filesystem::exists(p)) return p;
    return {};
}

// Decodes one UTF-8 code point at `i`, advancing it; bad bytes come back as U+FFFD.
char32_t NextCodePoint(const std::string& s, size_t& i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    // A stray continuation byte, or a sequence running past the end, uses up one byte only, so
    // decoding always moves on and picks up again at the next byte.
    if (extra < 0 || (extra > 0 && i + extra >= s.size())) {
        ++i;
        return 0xFFFD;
    }
    // The mask keeps the lead byte's payload bits: for C3 A9, C3 & 1F gives 3, and 3 << 6 | 29
    // gives E9, which is "é".
    char32_t cp = extra == 0 ? c : (c & (0x3F >> extra));
    for (int k = 1; k <= extra; ++k) {
        const unsigned char cc = static_cast<unsigned char>(s[i + k]);
        if ((cc >> 6) != 2) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (cc & 0x3F);
    }
    i += extra + 1;
    return cp;
}

bool IsEmoji(char32_t cp) {
    return (cp >= 0x1F000 && cp <= 0x1FAFF) || (cp >= 0x2600 && cp <= 0x27BF) || (cp >= 0x2B00 && cp <= 0x2BFF) ||
           cp == 0x2B50 || cp == 0x2764;
}

// Joiners and selectors stay with the emoji before them.
bool IsEmojiJoiner(char32_t cp) { return cp == 0x200D || cp == 0xFE0F || (cp >= 0x1F3FB && cp <= 0x1F3FF); }

// Sizes are raised to at least 1, so an empty line still gets a surface, one transparent pixel
// wide. The caller frees it.
SDL_Surface* NewSurface(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 1), std::max(h, 1), 32, SDL_PIXELFORMAT_ARGB8888);
    if (s) SDL_FillRect(s, nullptr, 0);
    return s;
}

// Copies `src` (any format) into `dst` at a rectangle, scaling smoothly when sizes differ.
void Place(SDL_Surface* src, SDL_Surface* dst, SDL_Rect at) {
    // SDL's linear stretch wants both surfaces in one 32-bit format, hence the conversion to that
    // of NewSurface. `src` stays the caller's to free.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return;
    SDL_SetSurfaceBlendMode(argb, SDL_BLENDMODE_NONE);  // runs never overlap: copy, keep alpha
    if (argb->w == at.w && argb->h == at.h) SDL_BlitSurface(argb, nullptr, dst, &at);
    else SDL_SoftStretchLinear(argb, nullptr, dst, &at);
    SDL_FreeSurface(argb);
}

}  // namespace

TextRaster::TextRaster(std::filesystem::path assetRoot) : assetRoot_(std::move(assetRoot)) {
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_) std::fprintf(stderr, "kidsgame: text drawing is off: %s\n", TTF_GetError());
}

TextRaster::~TextRaster() {
    // Fonts must close before TTF_Quit, and while the face's bytes they read from still exist.
    for (auto& f : faces_)
        for (auto& [_, sized] : f.sizes) TTF_CloseFont(sized.font);
    if (emoji_) TTF_CloseFont(emoji_);
    if (ttfReady_) TTF_Quit();
}

// The cached font of a face at one size, opened when missing. The pointer stays owned here and
// holds only until a later call for another size of the same face, which may close it.
TTF_Font* TextRaster::Font(int px, bool bold) {
    Face& face = faces_[bold ? 1 : 0];
    if (!face.tried) {
        // Set before trying, so a missing file is looked for once and not at every text.
        face.tried = true;
        if (ttfReady_) {
            auto boldPath = FirstExisting({assetRoot_ / "fonts/DejaVuSans-Bold.ttf",
                                           "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"});
            auto bookPath =
                FirstExisting({assetRoot_ / "fonts/DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"});
            // Regular text falls back to the bold file when no regular one is found; bold has no
            // such fallback.
            auto path = bold || bookPath.empty() ? boldPath : bookPath;
            if (!path.empty()) {
                std::ifstream in(path, std::ios::binary);
                face.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            }
            if (face.bytes.empty() && !saidNoFont_) {
                saidNoFont_ = true;
                std::fprintf(stderr, "kidsgame: no font for texts (%s)\n",
                             path.empty() ? "no DejaVu Sans found" : ("cannot read " + path.string()).c_str());
            }
        }
    }
    if (face.bytes.empty()) return nullptr;
    if (auto it = face.sizes.find(px); it != face.sizes.end()) {
        it->second.lastUse = ++useClock_;
        return it->second.font;
    }
    // The cache is full: the size unused for longest goes. With last uses 5, 9 and 7, the one at 5
    // is closed.
    if (face.sizes.size() >= kSizesPerFace) {
        auto oldest = face.sizes.begin();
        for (auto it = face.sizes.begin(); it != face.sizes.end(); ++it)
            if (it->second.lastUse < oldest->second.lastUse) oldest = it;
        TTF_CloseFont(oldest->second.font);
        face.sizes.erase(oldest);
    }
    // SDL_RWFromConstMem does not copy, so face.bytes must stay unchanged while any size is open.
    // The 1 lets SDL_ttf close the stream along with the font.
    TTF_Font* font = TTF_OpenFontRW(SDL_RWFromConstMem(face.bytes.data(), static_cast<int>(face.bytes.size())), 1, px);
    if (!font) {
        if (!saidNoFont_) std::fprintf(stderr, "kidsgame: no font for texts (%s)\n", TTF_GetError());
        saidNoFont_ = true;
        return nullptr;
    }
    face.sizes[px] = {font, ++useClock_};
    return font;
}

int TextRaster::OpenFonts() const {
    int n = emoji_ ? 1 : 0;
    for (auto& f : faces_) n += f.bytes.empty() ? 0 : 1;
    return n;
}

std::size_t TextRaster::FontFileBytes() const {
    // Counts the letter faces only; the emoji font is opened by path and its file is not held
    // here.
    std::size_t n = 0;
    for (auto& f : faces_) n += f.bytes.size();
    return n;
}

int TextRaster::OpenSizes() const {
    int n = emoji_ ? 1 : 0;
    for (auto& f : faces_) n += static_cast<int>(f.sizes.size());
    return n;
}

TTF_Font* TextRaster::EmojiFont() {
    // A failed attempt is remembered too: later calls return null without searching again.
    if (emojiTried_) return emoji_;
    emojiTried_ = true;
    auto path = FirstExisting({assetRoot_ / "fonts/NotoColorEmoji.ttf", "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"});
    if (ttfReady_ && !path.empty()) emoji_ = TTF_OpenFont(path.string().c_str(), kEmojiStrike);
    return emoji_;
}

std::vector<TextRaster::Run> TextRaster::Runs(const std::string& text) const {
    std::vector<Run> runs;
    size_t i = 0;
    while (i < text.size()) {
        const size_t start = i;
        const char32_t cp = NextCodePoint(text, i);
        // A joiner continues an emoji run but never starts one; after a letter it stays with the
        // letters.
        const bool emoji = IsEmoji(cp) || (IsEmojiJoiner(cp) && !runs.empty() && runs.back().emoji);
        if (runs.empty() || runs.back().emoji != emoji) runs.push_back({"", emoji});
        // The original bytes are copied, bad ones included, so the runs put end to end give the
        // text back.
        runs.back().text.append(text, start, i - start);
    }
    return runs;
}

int TextRaster::Measure(const std::string& text, TTF_Font* font, int lineHeight) {
    int total = 0;
    for (auto& run : Runs(text)) {
        int w = 0, h = 0;
        TTF_Font* f = run.emoji ? EmojiFont() : font;
        if (!f || TTF_SizeUTF8(f, run.text.c_str(), &w, &h) != 0) continue;
        // Emoji are measured as if scaled to the full line height, while RenderLine uses nine
        // tenths of it, so they draw no wider than measured. A 120 x 100 run on a 20 pixel line
        // measures 24 and draws 21 wide.
        total += run.emoji && h > 0 ? w * lineHeight / h : w;
    }
    return total;
}

SDL_Surface* TextRaster::RenderLine(const std::string& line, TTF_Font* font, int lineHeight, Color color) {
    // Channels are clamped and rounded, 0.5 becoming 128. The colour's own alpha is not used:
    // letters are rendered at full opacity.
    const SDL_Color c{static_cast<Uint8>(std::clamp(color.r, 0.f, 1.f) * 255 + 0.5f),
                      static_cast<Uint8>(std::clamp(color.g, 0.f, 1.f) * 255 + 0.5f),
                      static_cast<Uint8>(std::clamp(color.b, 0.f, 1.f) * 255 + 0.5f), 255};
    std::vector<std::pair<SDL_Surface*, SDL_Rect>> parts;
    int x = 0;
    for (auto& run : Runs(line)) {
        TTF_Font* f = run.emoji ? EmojiFont() : font;
        // A run without a font or surface takes no width, as in Measure.
        if (!f) continue;
        SDL_Surface* s = TTF_RenderUTF8_Blended(f, run.text.c_str(), run.emoji ? SDL_Color{255, 255, 255, 255} : c);
        if (!s) continue;
        SDL_Rect at{x, 0, s->w, s->h};
        if (run.emoji) {  // one fixed strike: scale it to the letters
            const int h = lineHeight * 9 / 10;
            // Centred in the line: at height 20 the emoji is 18 high and starts 1 pixel down.
            at = {x, (lineHeight - h) / 2, s->h > 0 ? s->w * h / s->h : 0, h};
        }
        x += at.w;
        parts.push_back({s, at});
    }
    SDL_Surface* out = NewSurface(x, lineHeight);
    // Each part is freed even when the output surface could not be made.
    for (auto& [s, at] : parts) {
        if (out) Place(s, out, at);
        SDL_FreeSurface(s);
    }
    return out;
}

TextMetrics TextRaster::Metrics(bool bold) {
    TextMetrics m;
    m.width = [this, bold](const std::string& line, int px) {
        // The font is looked up by size at each call, not captured, because fitting tries several
        // sizes and the cache may close one in between. The functions hold `this` and must not
        // outlive the raster.
        TTF_Font* font = Font(px, bold);
        return font ? Measure(line, font, TTF_FontHeight(font)) : 0;
    };
    m.lineHeight = [this, bold](int px) {
        TTF_Font* font = Font(px, bold);
        return font ? TTF_FontHeight(font) : 0;
    };
    m.lineSkip = [this, bold](int px) {
        TTF_Font* font = Font(px, bold);
        return font ? TTF_FontLineSkip(font) : 0;
    };
    return m;
}

TextLayout TextRaster::Layout(const std::string& text, int px, bool bold, int boxW, int boxH, bool wrap) {
    // Checking the font first keeps TextFit from working with metrics that are all 0.
    if (text.empty() || px <= 0 || !Font(std::min(px, kLargestPx), bold)) return {};
    return TextFit::Fit(text, std::min(px, kLargestPx), boxW, boxH, wrap, Metrics(bold));
}

SDL_Surface* TextRaster::Render(const std::string& text, int px, Color color, bool bold, int boxW, int boxH,
                                TextAlign align, bool wrap) {
    return Render(Layout(text, px, bold, boxW, boxH, wrap), color, bold, align);
}

SDL_Surface* TextRaster::Render(const TextLayout& layout, Color color, bool bold, TextAlign align) {
    // The pointer stays good through the loop below, since RenderLine opens no other letter size.
    TTF_Font* font = layout.px > 0 ? Font(layout.px, bold) : nullptr;
    if (!font || layout.lines.empty()) return nullptr;
    const int lineHeight = TTF_FontHeight(font);
    const int skip = TTF_FontLineSkip(font);
    std::vector<SDL_Surface*> lines;
    for (auto& l : layout.lines) lines.push_back(RenderLine(l, font, lineHeight, color));
    // The width comes from the drawn lines, not the layout, as emoji can come out narrower than
    // measured.
    int w = 0;
    for (auto* l : lines)
        if (l) w = std::max(w, l->w);
    // Three lines of height 20 with a skip of 22 make 64 pixels, the same sum TextFit uses.
    const int h = lineHeight + skip * (static_cast<int>(lines.size()) - 1);
    SDL_Surface* out = NewSurface(w, h);
    for (size_t i = 0; i < lines.size(); ++i) {
        SDL_Surface* l = lines[i];
        if (!l) continue;
        // Lines align within the widest line, not the box: 60 pixels in 100 start at 0, 20 or 40.
        const int x = align == TextAlign::Left ? 0 : align == TextAlign::Right ? w - l->w : (w - l->w) / 2;
        if (out) Place(l, out, {x, static_cast<int>(i) * skip, l->w, l->h});
        SDL_FreeSurface(l);
    }
    return out;
}

}  // namespace kg
