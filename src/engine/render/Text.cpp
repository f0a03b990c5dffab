/*
 * Turns styled UTF-8 text into a pixel size or a finished texture. ParseRich cuts the text into
 * spans of one style, and LayoutLines cuts the spans into pieces and places them on lines. Measure
 * stops there and adds up the sizes, while Build also draws the pieces as runs and merges them
 * into one surface. Both get their fonts from GetFont, which opens them on demand into a
 * process-wide table. CloseFonts empties that table, unmaps the font file and quits SDL_ttf, and
 * the next GetFont starts all three again.
 */
#include "engine/render/Text.h"

#include <SDL.h>
#include <SDL_ttf.h>
#ifndef __EMSCRIPTEN__
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace tl {
namespace {

// The environment is read on the first call only, and an empty TL_FONT counts as unset. The
// reference is writable because SetFontFile assigns through it.
std::string& FontPath() {
    static std::string p = [] {
        if (const char* e = std::getenv("TL_FONT"); e && *e) return std::string(e);
        return std::string("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
    }();
    return p;
}

// Counts Build calls from the whole process, those for empty text included; Measure does not add
// to it.
uint64_t gBuilds = 0;

// Style is part of the key because TTF_SetFontStyle changes the font object itself: bold and
// regular of one size need separate objects.
struct FontKey {
    int size;
    int style;
    bool operator<(const FontKey& o) const { return size != o.size ? size < o.size : style < o.style; }
};

// A null value records a failed open, so that size and style is not tried again until CloseFonts
// clears the table.
std::map<FontKey, TTF_Font*>& Fonts() {
    static std::map<FontKey, TTF_Font*> f;
    return f;
}

// The font file mapped once for all its sizes: FreeType reads each glyph it loads from memory instead of
// seeking in and reading the file (a new screen measures hundreds of glyphs at sizes not used before;
// the dock's first frame spent a third of its time so). The pages read stay resident, about half a
// megabyte at the dock. In a web page the font opens as a file.
struct FontMap {
    void* data = nullptr;
    size_t size = 0;
    // Set before the attempt, so a file that cannot be mapped is tried once and OpenFont then
    // opens it by path. UnmapFont resets it.
    bool tried = false;
};

FontMap& MappedFont() {
    static FontMap m;
#ifndef __EMSCRIPTEN__
    if (!m.tried) {
        m.tried = true;
        int fd = open(FontPath().c_str(), O_RDONLY | O_CLOEXEC);
        struct stat st {};
        // The upper limit is there because SDL_RWFromConstMem takes the length as an int.
        if (fd >= 0 && fstat(fd, &st) == 0 && st.st_size > 0 && st.st_size <= INT32_MAX) {
            void* p = mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (p != MAP_FAILED) {
                m.data = p;
                m.size = size_t(st.st_size);
            }
        }
        // The mapping stays valid after its descriptor is closed.
        if (fd >= 0) close(fd);
    }
#endif
    return m;
}

// Call only once the fonts are closed, since they read glyphs from this memory. Resetting the
// struct lets the next open map the file again, by then perhaps another path.
void UnmapFont() {
    auto& m = MappedFont();
#ifndef __EMSCRIPTEN__
    if (m.data) munmap(m.data, m.size);
#endif
    m = FontMap{};
}

TTF_Font* OpenFont(int size) {
    auto& m = MappedFont();
    if (!m.data) return TTF_OpenFont(FontPath().c_str(), size);
    SDL_RWops* rw = SDL_RWFromConstMem(m.data, int(m.size));
    // The 1 makes SDL_ttf close the stream along with the font; the mapped memory behind it is not
    // freed by that.
    return rw ? TTF_OpenFontRW(rw, 1, size) : nullptr;
}

// Returns null when SDL_ttf or the font cannot be opened, so callers check. The table owns the
// pointer, which is valid until CloseFonts.
TTF_Font* GetFont(int size, bool bold, bool italic) {
    size = std::clamp(size, 1, 512);
    int style = (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0);
    FontKey k{size, style};
    auto& fonts = Fonts();
    if (auto it = fonts.find(k); it != fonts.end()) return it->second;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        LogError(std::string("text: TTF_Init failed: ") + TTF_GetError());
        return fonts[k] = nullptr;
    }
    // The font table was made before this, so it outlives the exit handler.
    [[maybe_unused]] static const bool closedAtExit = (std::atexit([] { TextLayout::CloseFonts(); }), true);
    TTF_Font* f = OpenFont(size);
    if (!f) {
        // One log line per process, although each new size and style fails on its own.
        static bool warned = false;
        if (!warned) LogError("text: cannot open the font " + FontPath() + ": " + TTF_GetError());
        warned = true;
    } else {
        TTF_SetFontStyle(f, style);
        TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    }
    return fonts[k] = f;
}

struct Span {
    std::string text;
    Color color;
    int size;
    bool bold, italic;
};

// Returns false for an unknown name, which makes ParseRich show the tag as text. Names match in
// lower case only.
bool NamedColor(std::string_view n, Color& c) {
    static const std::pair<const char*, const char*> names[] = {
        {"red", "#FF0000"},   {"green", "#008000"},  {"blue", "#0000FF"},    {"white", "#FFFFFF"},
        {"black", "#000000"}, {"yellow", "#FFFF00"}, {"orange", "#FFA500"},  {"grey", "#808080"},
        {"gray", "#808080"},  {"cyan", "#00FFFF"},   {"magenta", "#FF00FF"}, {"lime", "#00FF00"}};
    if (!n.empty() && n[0] == '#') return Color::Parse(n, c);
    for (auto& [k, v] : names)
        if (n == k) return Color::Parse(v, c);
    return false;
}

// Splits rich text into spans of one style; newlines stay in the text.
std::vector<Span> ParseRich(std::string_view s, const TextStyle& st) {
    // The style in force inside one open tag. The tag name is kept so that a closing tag can be
    // matched against it.
    struct Frame {
        Color color;
        int size;
        bool bold, italic;
        std::string tag;
    };
    // Alpha is forced to 1, and TextStyle's comparison skips alpha too, so a cached block serves a
    // text at any opacity.
    Color base{st.color.r, st.color.g, st.color.b, 1};
    std::vector<Frame> stack{{base, st.fontSize, st.bold, st.italic, ""}};
    std::vector<Span> out;
    std::string cur;
    // Gives the collected text the style on top of the stack, so it has to run before a push or
    // pop. It adds no empty span, which LayoutLines relies on when it reads the last character.
    auto flush = [&] {
        if (cur.empty()) return;
        auto& f = stack.back();
        out.push_back({std::move(cur), f.color, f.size, f.bold, f.italic});
        cur.clear();
    };
    for (size_t i = 0; i < s.size();) {
        if (st.richText && s[i] == '<') {
            size_t close = s.find('>', i);
            if (close != std::string_view::npos) {
                std::string_view tag = s.substr(i + 1, close - i - 1);
                bool handled = false;
                // Starts as a copy of the enclosing style, so a nested tag changes one property
                // and inherits the others.
                Frame f = stack.back();
                if (!tag.empty() && tag[0] == '/') {
                    std::string_view name = tag.substr(1);
                    // Only the innermost open tag can be closed: in "<b><i>x</b>" the "</b>" stays
                    // as text. The size check keeps the base frame, whose empty name would match
                    // "</>".
                    if (stack.size() > 1 && stack.back().tag == name) {
                        flush();
                        stack.pop_back();
                        handled = true;
                    }
                } else if (tag == "b" || tag == "i") {
                    (tag == "b" ? f.bold : f.italic) = true;
                    f.tag = std::string(tag);
                    handled = true;
                } else if (tag.starts_with("color=")) {
                    std::string_view v = tag.substr(6);
                    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\''))
                        v = v.substr(1, v.size() - 2);
                    Color c;
                    if (NamedColor(v, c)) {
                        f.color = c;
                        f.tag = "color";
                        handled = true;
                    }
                } else if (tag.starts_with("size=")) {
                    // atoi stops at the first non-digit: "24px" gives 24, while "abc" gives 0 and
                    // the tag stays as text.
                    int n = std::atoi(std::string(tag.substr(5)).c_str());
                    if (n > 0) {
                        f.size = n;
                        f.tag = "size";
                        handled = true;
                    }
                }
                if (handled) {
                    if (tag[0] != '/') {
                        flush();
                        stack.push_back(f);
                    }
                    i = close + 1;
                    continue;
                }
            }
        }
        // After a rejected tag only the '<' is taken as text, and scanning goes on right behind
        // it. In "1 < 2 <b>x</b>" the first '<' pairs with the '>' of "<b>" and fails, yet "<b>"
        // is still found.
        cur += s[i++];
    }
    flush();
    return out;
}

// Needs i < s.size(). A bad lead byte or a sequence cut off by the end counts as one byte, so len
// is at least 1 and callers' loops advance. Example: E4 B8 AD gives 4, then 0x138, then 0x4E2D.
uint32_t DecodeAt(std::string_view s, size_t i, size_t& len) {
    unsigned char c = s[i];
    len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    if (i + len > s.size()) len = 1;
    if (len == 1) return c;
    uint32_t cp = c & (0x7F >> len);
    for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (s[i + k] & 0x3F);
    return cp;
}

// The ranges also take in Hangul, CJK punctuation and full-width forms, so a line may break before
// or after any of these.
bool IsCjk(uint32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF) || cp >= 0x20000;
}

// A piece that wraps as one: a word, a run of spaces or one CJK character.
struct Piece {
    // Index into the span list; Build joins neighbouring pieces with the same index into one run.
    int span;
    std::string text;
    bool space;
    int width = 0;
};

// Width is the sum of the piece widths. Ascent, descent and skip are the largest among the line's
// spans, so mixed sizes share one baseline.
struct Line {
    std::vector<Piece> pieces;
    int width = 0;
    int ascent = 0, descent = 0, skip = 0;
};

int Width(const Span& sp, const std::string& t) {
    TTF_Font* f = GetFont(sp.size, sp.bold, sp.italic);
    int w = 0, h = 0;
    if (f && !t.empty()) TTF_SizeUTF8(f, t.c_str(), &w, &h);
    return w;
}

std::vector<Line> LayoutLines(const std::vector<Span>& spans, const TextStyle& st) {
    std::vector<Line> lines(1);
    auto metrics = [&](Line& l, const Span& sp) {
        TTF_Font* f = GetFont(sp.size, sp.bold, sp.italic);
        if (!f) return;
        l.ascent = std::max(l.ascent, TTF_FontAscent(f));
        l.descent = std::max(l.descent, -TTF_FontDescent(f));
        l.skip = std::max(l.skip, TTF_FontLineSkip(f));
    };
    // Trailing spaces are dropped from the line being closed, so they do not shift centred or
    // right-aligned text. The last line is not closed this way and keeps its own.
    auto newLine = [&] {
        auto& l = lines.back();
        while (!l.pieces.empty() && l.pieces.back().space) {
            l.width -= l.pieces.back().width;
            l.pieces.pop_back();
        }
        lines.emplace_back();
    };
    int maxW = st.maxWidth > 0 ? static_cast<int>(st.maxWidth) : 0;
    // With maxW 100 and a line at 70, a word of 40 wraps because 110 > 100. A space does not wrap,
    // and a piece too wide for an empty line is placed anyway, so no empty lines pile up.
    auto place = [&](Piece p, const Span& sp) {
        auto& l = lines.back();
        if (maxW && !p.space && !l.pieces.empty() && l.width + p.width > maxW) newLine();
        // Fetched again because newLine may reallocate the vector and leave l dangling.
        auto& l2 = lines.back();
        if (p.space && l2.pieces.empty() && lines.size() > 1) return;  // no leading space after a wrap
        metrics(l2, sp);
        l2.width += p.width;
        l2.pieces.push_back(std::move(p));
    };
    for (int si = 0; si < static_cast<int>(spans.size()); ++si) {
        const Span& sp = spans[si];
        std::string_view s = sp.text;
        size_t i = 0;
        while (i < s.size()) {
            size_t len;
            uint32_t cp = DecodeAt(s, i, len);
            if (cp == '\n') {
                // Both the line being ended and the new one take this span's height, so blank
                // lines keep their space.
                metrics(lines.back(), sp);
                newLine();
                metrics(lines.back(), sp);
                i += len;
                continue;
            }
            Piece p{si, {}, cp == ' ' || cp == '\t'};
            // Each space, tab or CJK character becomes its own piece; other characters gather into
            // a word up to the next of these or a newline.
            if (IsCjk(cp) || p.space) {
                p.text = std::string(s.substr(i, len));
                i += len;
            } else {
                size_t j = i;
                while (j < s.size()) {
                    size_t l2;
                    uint32_t c2 = DecodeAt(s, j, l2);
                    if (c2 == ' ' || c2 == '\t' || c2 == '\n' || IsCjk(c2)) break;
                    j += l2;
                }
                p.text = std::string(s.substr(i, j - i));
                i = j;
            }
            p.width = Width(sp, p.text);
            if (maxW && !p.space && p.width > maxW && !IsCjk(cp)) {
                // A word longer than the line: break it by characters.
                std::string_view w = p.text;
                for (size_t k = 0; k < w.size();) {
                    size_t l3;
                    DecodeAt(w, k, l3);
                    Piece c{si, std::string(w.substr(k, l3)), false};
                    c.width = Width(sp, c.text);
                    place(std::move(c), sp);
                    k += l3;
                }
                continue;
            }
            place(std::move(p), sp);
        }
    }
    // Lines without metrics, such as the single line of empty text, take the base style's height;
    // Measure therefore gives empty text one line of height.
    for (auto& l : lines)
        if (l.skip == 0) {
            Span base{"", st.color, st.fontSize, st.bold, st.italic};
            metrics(l, base);
        }
    // Drops last lines left empty by discarded spaces: "a\n " ends with one line, whereas "a\n"
    // keeps two.
    while (lines.size() > 1 && lines.back().pieces.empty() && spans.size() &&
           spans.back().text.back() != '\n')
        lines.pop_back();
    return lines;
}

// Glyph runs may overhang each other; keep the stronger pixel instead of overwriting.
void BlitMax(SDL_Surface* src, SDL_Surface* dst, int dx, int dy) {
    SDL_LockSurface(src);
    SDL_LockSurface(dst);
    for (int y = 0; y < src->h; ++y) {
        int ty = dy + y;
        if (ty < 0 || ty >= dst->h) continue;
        auto* s =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(src->pixels) + y * src->pitch);
        auto* d = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + ty * dst->pitch);
        for (int x = 0; x < src->w; ++x) {
            int tx = dx + x;
            if (tx < 0 || tx >= dst->w) continue;
            if ((s[x] >> 24) > (d[tx] >> 24)) d[tx] = s[x];
        }
    }
    SDL_UnlockSurface(dst);
    SDL_UnlockSurface(src);
}

// Distance from this line's top to the next one's: a skip of 40 at spacing 1.5 gives 60.
int LineHeight(const Line& l, const TextStyle& st) {
    return static_cast<int>(std::lround(l.skip * st.lineSpacing));
}

}  // namespace

// The path is checked first, so a missing file leaves the current font in use. TextCache does not
// notice the switch; its block stays until Invalidate or a change of text or style.
bool TextLayout::SetFontFile(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    CloseFonts();
    FontPath() = path;
    return true;
}

// The order matters: fonts are closed while their mapped memory and SDL_ttf still exist.
void TextLayout::CloseFonts() {
    for (auto& [k, f] : Fonts())
        if (f) TTF_CloseFont(f);
    Fonts().clear();
    UnmapFont();
    if (TTF_WasInit()) TTF_Quit();
}

const std::string& TextLayout::fontFile() { return FontPath(); }
uint64_t TextLayout::buildCount() { return gBuilds; }

// Uses the same parser as drawing, so a tag that would be shown as text is kept here too.
std::string TextLayout::StripTags(std::string_view utf8) {
    std::string out;
    for (auto& s : ParseRich(utf8, TextStyle{})) out += s.text;
    return out;
}

// The last line counts its ascent plus descent instead of its spacing: skip 40 at spacing 1.5,
// then a last line of 30 + 8, makes 98. Width comes from separate pieces, so Build's block can
// differ slightly.
void TextLayout::Measure(std::string_view utf8, const TextStyle& st, int& w, int& h) {
    w = h = 0;
    auto spans = ParseRich(utf8, st);
    auto lines = LayoutLines(spans, st);
    for (size_t i = 0; i < lines.size(); ++i) {
        w = std::max(w, lines[i].width);
        h += i + 1 < lines.size() ? LineHeight(lines[i], st) : lines[i].ascent + lines[i].descent;
    }
}

std::shared_ptr<TextBlock> TextLayout::Build(std::string_view utf8, const TextStyle& st) {
    ++gBuilds;
    auto block = std::make_shared<TextBlock>();
    block->alignment = st.alignment;
    auto spans = ParseRich(utf8, st);
    if (spans.empty()) return block;
    auto lines = LayoutLines(spans, st);
    int w = 0, h = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        w = std::max(w, lines[i].width);
        h += i + 1 < lines.size() ? LineHeight(lines[i], st) : lines[i].ascent + lines[i].descent;
    }
    block->lines = static_cast<int>(lines.size());
    // No font could be opened; the block keeps its line count but has no texture and zero size.
    if (h <= 0) return block;
    // Render every run first: a whole run can come out wider than its measured pieces (kerning,
    // overhang), and the block must hold what was really drawn.
    struct Run {
        SDL_Surface* surface;
        int x, y;
    };
    std::vector<std::vector<Run>> rendered(lines.size());
    std::vector<int> lineW(lines.size(), 0);
    int y0 = 0;
    for (size_t li = 0; li < lines.size(); ++li) {
        auto& l = lines[li];
        int x = 0, extent = 0;
        size_t k = 0;
        while (k < l.pieces.size()) {
            int sp = l.pieces[k].span;
            std::string run;
            size_t e = k;
            while (e < l.pieces.size() && l.pieces[e].span == sp) run += l.pieces[e++].text;
            const Span& sr = spans[sp];
            TTF_Font* f = GetFont(sr.size, sr.bold, sr.italic);
            if (f && !run.empty()) {
                int adv = 0, hh = 0;
                TTF_SizeUTF8(f, run.c_str(), &adv, &hh);
                SDL_Color c{sr.color.R8(), sr.color.G8(), sr.color.B8(), sr.color.A8()};
                if (SDL_Surface* g = TTF_RenderUTF8_Blended(f, run.c_str(), c)) {
                    SDL_Surface* g32 = g->format->format == SDL_PIXELFORMAT_ARGB8888
                                           ? g
                                           : SDL_ConvertSurfaceFormat(g, SDL_PIXELFORMAT_ARGB8888, 0);
                    if (g32 != g) SDL_FreeSurface(g);
                    if (g32) {
                        // Lowers a smaller font to the shared baseline: with a line ascent of 40
                        // and a font ascent of 24, the run starts 16 pixels down.
                        rendered[li].push_back({g32, x, y0 + l.ascent - TTF_FontAscent(f)});
                        extent = std::max(extent, x + g32->w);
                    }
                }
                // The next run starts at the measured advance, not at the surface's edge, so an
                // overhang may overlap it.
                x += adv;
            }
            k = e;
        }
        lineW[li] = std::max(extent, x);
        y0 += li + 1 < lines.size() ? LineHeight(l, st) : 0;
    }
    w = 0;
    for (int lw : lineW) w = std::max(w, lw);
    // Text of newlines alone ends here, with its line count set and no texture.
    if (w <= 0) {
        for (auto& rl : rendered)
            for (auto& r : rl) SDL_FreeSurface(r.surface);
        return block;
    }
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surf) SDL_FillRect(surf, nullptr, 0);
    // TextAnchor lists its values in rows of left, center, right, so the remainder is the column:
    // MiddleRight is 5, which gives 2.
    int col = static_cast<int>(st.alignment) % 3;
    for (size_t li = 0; li < lines.size(); ++li) {
        int off = col == 0 ? 0 : col == 1 ? (w - lineW[li]) / 2 : (w - lineW[li]);
        for (auto& r : rendered[li]) {
            if (surf) BlitMax(r.surface, surf, r.x + off, r.y);
            // Freed even when surf could not be created, as the runs have no other owner.
            SDL_FreeSurface(r.surface);
        }
    }
    if (!surf) return block;
    block->width = w;
    block->height = h;
    // The surface passes to the texture and is not freed here.
    block->texture = Texture::FromSurface(surf, "text");
    return block;
}

// The returned reference is to the cache's own member, so a later Get can change what it points
// to; copy the pointer to keep a block.
const std::shared_ptr<TextBlock>& TextCache::Get(std::string_view utf8, const TextStyle& style) {
    if (!valid_ || style_ != style || text_ != utf8) {
        text_ = std::string(utf8);
        style_ = style;
        block_ = TextLayout::Build(utf8, style);
        valid_ = true;
        ++builds_;
    }
    return block_;
}

}  // namespace tl
