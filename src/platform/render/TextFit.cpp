#include "platform/render/TextFit.h"

#include <algorithm>
#include <cmath>

namespace kg {
namespace {

std::vector<std::string> Paragraphs(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

TextLayout Make(int px, std::vector<std::string> lines, const TextMetrics& m) {
    TextLayout l;
    l.px = px;
    for (auto& line : lines) l.width = std::max(l.width, m.width(line, px));
    const int n = static_cast<int>(lines.size());
    l.height = n > 0 ? m.lineHeight(px) + m.lineSkip(px) * (n - 1) : 0;
    l.lines = std::move(lines);
    return l;
}

// The largest size in [lo, hi] for which `fits` holds, lo - 1 when none does. Wider letters
// never make a text narrower, so halving the range is enough.
template <class Fits>
int Largest(int lo, int hi, Fits fits) {
    if (fits(hi)) return hi;
    if (lo >= hi || !fits(lo)) return lo - 1;
    while (hi - lo > 1) {
        const int mid = lo + (hi - lo) / 2;
        (fits(mid) ? lo : hi) = mid;
    }
    return lo;
}

// Byte offsets where the UTF-8 code points of `s` start, and its size at the end.
std::vector<size_t> CodePointStarts(const std::string& s) {
    std::vector<size_t> at;
    for (size_t i = 0; i < s.size(); ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) at.push_back(i);
    at.push_back(s.size());
    return at;
}

std::string TrimEnd(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// The longest start of `line` that fits `boxW` with "…" after it; "…" alone, or nothing when
// not even that fits. `more`: text was dropped after this line, so it ends in "…" even if whole.
std::string Cut(const std::string& line, bool more, int px, int boxW, const TextMetrics& m) {
    if (!more && m.width(line, px) <= boxW) return line;
    const std::vector<size_t> at = CodePointStarts(line);
    auto with = [&](int k) { return TrimEnd(line.substr(0, at[k])) + TextFit::kEllipsis; };
    const int k = Largest(0, static_cast<int>(at.size()) - 1, [&](int n) { return m.width(with(n), px) <= boxW; });
    return k < 0 ? std::string() : with(k);
}

}  // namespace

int TextFit::LinesThatFit(int px, int boxH, const TextMetrics& m) {
    const int lineHeight = m.lineHeight(px), skip = std::max(1, m.lineSkip(px));
    return boxH < lineHeight ? 1 : 1 + (boxH - lineHeight) / skip;
}

std::vector<std::string> TextFit::Wrap(const std::string& paragraph, int px, int width, const TextMetrics& m) {
    if (width <= 0 || m.width(paragraph, px) <= width) return {paragraph};
    std::vector<std::string> lines;
    std::string line;
    size_t i = 0;
    while (i <= paragraph.size()) {
        size_t end = paragraph.find(' ', i);
        if (end == std::string::npos) end = paragraph.size();
        const std::string word = paragraph.substr(i, end - i);
        const std::string tried = line.empty() ? word : line + " " + word;
        if (!line.empty() && m.width(tried, px) > width) {
            lines.push_back(line);
            line = word;  // a word longer than the line stays whole on its own line
        } else {
            line = tried;
        }
        i = end + 1;
    }
    lines.push_back(line);
    return lines;
}

TextLayout TextFit::Fit(const std::string& text, int px, int boxW, int boxH, bool wrap, const TextMetrics& m) {
    const std::vector<std::string> paragraphs = Paragraphs(text);
    if (boxW <= 0 || px <= 0) return Make(px, paragraphs, m);
    const int soft = std::max(1, static_cast<int>(std::lround(px * kShrinkBeforeWrap)));
    const int smallest = std::max(1, static_cast<int>(std::lround(px * kSmallest)));
    auto linesAt = [&](int s) {
        if (!wrap && s > soft) return paragraphs;
        std::vector<std::string> lines;
        for (auto& p : paragraphs)
            for (auto& l : Wrap(p, s, boxW, m)) lines.push_back(l);
        return lines;
    };
    // Lines the text itself breaks never count against the box height.
    auto fits = [&](int s, const std::vector<std::string>& lines) {
        const int n = static_cast<int>(lines.size());
        if (n > LinesThatFit(s, boxH, m) && n > static_cast<int>(paragraphs.size())) return false;
        return std::all_of(lines.begin(), lines.end(), [&](const std::string& l) { return m.width(l, s) <= boxW; });
    };
    const int s = Largest(smallest, px, [&](int size) { return fits(size, linesAt(size)); });
    if (s >= smallest) return Make(s, linesAt(s), m);

    // Not even the smallest size fits: keep what the box holds, and say that there was more.
    std::vector<std::string> lines = linesAt(smallest);
    const size_t keep = std::max<size_t>(LinesThatFit(smallest, boxH, m), paragraphs.size());
    const bool dropped = lines.size() > keep;
    if (dropped) lines.resize(keep);
    for (size_t i = 0; i < lines.size(); ++i)
        lines[i] = Cut(lines[i], dropped && i + 1 == lines.size(), smallest, boxW, m);
    TextLayout l = Make(smallest, std::move(lines), m);
    l.shortened = true;
    return l;
}

}  // namespace kg
