/*
 * Lays out HTML pages with litehtml, paints them into pixels and finds their links. litehtml works
 * in CSS pixels with y down and calls back into Container, which turns its requests into calls on
 * a rasterizer whose y runs up. Load reads the page; it and SetViewport mark the layout stale, and
 * the next paint or link query runs Relayout, which first copies the viewport into Container.
 * Pictures are queued by name while the page is read and laid out, taken by the caller and handed
 * back through SetImage, which makes the layout stale again.
 */
#include "sdk/webview/headless/WebPagePainter.h"

#include <litehtml.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <span>

#include "engine/graphics/Texture2D.h"
#include "engine/render/Font.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Rasterizer.h"
#include "engine/text/Utf.h"

namespace sdk::webview {
namespace {

// What a browser gives every page before the page's own styles: the blocks, headings, lists,
// tables and inline emphasis pages are written with.
constexpr const char* UserAgentStyles = R"css(
html, address, blockquote, body, center, div, dl, dd, dt, fieldset, form, frameset, h1, h2, h3, h4, h5, h6,
hr, menu, ol, p, pre, ul, li, section, article, header, footer, nav, main, aside, figure, figcaption,
details, summary { display: block; }
head, script, style, title, meta, link, template, noscript { display: none; }
li { display: list-item; }
br { display: block; }
body { margin: 8px; }
p, blockquote, ul, ol, dl, figure, pre { margin-top: 1em; margin-bottom: 1em; }
blockquote, figure { margin-left: 40px; margin-right: 40px; }
dd { margin-left: 40px; }
h1 { font-size: 2em; margin-top: 0.67em; margin-bottom: 0.67em; font-weight: bold; }
h2 { font-size: 1.5em; margin-top: 0.83em; margin-bottom: 0.83em; font-weight: bold; }
h3 { font-size: 1.17em; margin-top: 1em; margin-bottom: 1em; font-weight: bold; }
h4 { margin-top: 1.33em; margin-bottom: 1.33em; font-weight: bold; }
h5 { font-size: 0.83em; margin-top: 1.67em; margin-bottom: 1.67em; font-weight: bold; }
h6 { font-size: 0.67em; margin-top: 2.33em; margin-bottom: 2.33em; font-weight: bold; }
ul, ol, menu { padding-left: 40px; }
ul, menu { list-style-type: disc; }
ol { list-style-type: decimal; }
ul ul, ol ul { list-style-type: circle; }
b, strong, th { font-weight: bold; }
i, em, cite, var, dfn, address { font-style: italic; }
u, ins { text-decoration: underline; }
s, strike, del { text-decoration: line-through; }
small { font-size: smaller; }
big { font-size: larger; }
sub { vertical-align: sub; font-size: smaller; }
sup { vertical-align: super; font-size: smaller; }
pre, code, kbd, samp, tt { font-family: monospace; }
pre { white-space: pre; }
a:link, a:visited, a { color: #0645ad; text-decoration: underline; cursor: pointer; }
hr { margin-top: 0.5em; margin-bottom: 0.5em; border-style: inset; border-width: 1px; color: gray; }
table { display: table; border-collapse: separate; border-spacing: 2px; }
thead { display: table-header-group; }
tbody { display: table-row-group; }
tfoot { display: table-footer-group; }
tr { display: table-row; }
td, th { display: table-cell; padding: 1px; vertical-align: inherit; }
caption { display: table-caption; text-align: center; }
img { display: inline-block; }
center { text-align: center; }
button, input, select, textarea { display: inline-block; }
)css";

// Packs red into the lowest byte and alpha into the highest, with the colour channels multiplied
// by alpha. Adding 127 rounds to the nearest value: red 200 at alpha 128 gives (25600 + 127) / 255
// = 100. Alpha 255 leaves the channels as they are.
std::uint32_t Premultiplied(const litehtml::web_color& c) {
    const unsigned a = c.alpha;
    const auto scale = [a](unsigned v) { return (v * a + 127) / 255; };
    return scale(c.red) | (scale(c.green) << 8) | (scale(c.blue) << 16) | (a << 24);
}

// The two added ranges hold CJK punctuation and the full-width and half-width forms, so a line may
// also break beside a full-width comma. split_text hands such characters on as words of their own.
bool IsBreakAnywhere(char32_t c) {
    // CJK text has no spaces: a line may break between any two of its characters.
    return engine::Utf::IsCjk(c) || (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF00 && c <= 0xFFEF);
}

bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

bool IsAsciiSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The word must be in lower case, since only the text is folded. at may equal text.size() but not
// exceed it: the subtraction is unsigned and would wrap around.
bool StartsWithFolded(std::string_view text, std::size_t at, std::string_view word) {
    if (text.size() - at < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (Lower(text[at + i]) != word[i]) return false;
    return true;
}

// The layout library crashes on a root laid out as a table part, and an inline style on the root
// beats every style sheet, so each <html> tag's style attribute is renamed out of use.
std::string WithoutRootInlineStyle(std::string html) {
    for (std::size_t tag = html.find('<'); tag != std::string::npos; tag = html.find('<', tag + 1)) {
        if (!StartsWithFolded(html, tag + 1, "html")) continue;
        std::size_t i = tag + 5;
        // The tag name has to end here, so a longer name that merely begins with html is left
        // alone.
        if (i < html.size() && !IsAsciiSpace(html[i]) && html[i] != '>' && html[i] != '/') continue;
        while (i < html.size() && html[i] != '>') {
            while (i < html.size() && (IsAsciiSpace(html[i]) || html[i] == '/')) ++i;
            const std::size_t name = i;
            while (i < html.size() && !IsAsciiSpace(html[i]) && html[i] != '=' && html[i] != '>' && html[i] != '/') ++i;
            // Overwriting one letter, style to xtyle, keeps the length of the text, so i and the
            // positions found later stay right.
            if (i - name == 5 && StartsWithFolded(html, name, "style")) html[name] = 'x';
            while (i < html.size() && IsAsciiSpace(html[i])) ++i;
            // An attribute without a value: the next turn starts at the following name or at the
            // '>'.
            if (i >= html.size() || html[i] != '=') continue;
            ++i;
            while (i < html.size() && IsAsciiSpace(html[i])) ++i;
            if (i < html.size() && (html[i] == '"' || html[i] == '\'')) {
                // A quoted value is jumped whole, so neither a '>' nor the word style inside it is
                // mistaken for part of the tag.
                const auto close = html.find(html[i], i + 1);
                i = close == std::string::npos ? html.size() : close + 1;
            } else {
                while (i < html.size() && !IsAsciiSpace(html[i]) && html[i] != '>') ++i;
            }
        }
        // The search goes on after this tag. If the tag ran to the end of the text, i equals its
        // size, and the minimum keeps the loop's tag + 1 from passing the end.
        tag = std::min(i, html.size() - 1);
    }
    return html;
}

}  // namespace

// What litehtml calls while it reads, lays out and draws a page. Positions arrive in whole CSS
// pixels, with the scroll already taken off when drawing. The drawing calls convert them with
// height and scale, which Relayout sets, so nothing may be drawn before a Relayout has filled
// those in.
struct WebPagePainter::Container final : litehtml::document_container {
    // A font as the page asked for it. ascent and descent belong to the padded line that
    // create_font works out, not to the typeface.
    struct FontEntry {
        float size = 16;  // CSS pixels
        engine::ui::FontStyle style = engine::ui::FontStyle::Normal;
        unsigned decoration = 0;
        int ascent = 0;
        int descent = 0;
    };

    litehtml::context context;
    std::shared_ptr<litehtml::document> document;
    // May be null: measuring then falls back on fixed shares of the font size, and draw_text draws
    // no glyphs.
    std::shared_ptr<engine::render::Font> font = engine::render::FontLibrary::Default();
    std::vector<FontEntry> fonts;  // handle - 1
    std::string baseUrl;
    std::string title;
    // Keyed by src as the page writes it. A null entry marks a picture that was asked for and has
    // not arrived or could not be read.
    std::map<std::string, std::shared_ptr<engine::Texture2D>> images;
    // Pictures the caller has yet to fetch; TakeWantedImages empties it.
    std::vector<WantedImage> wanted;
    // The address of the link just clicked: on_anchor_click fills it and LinkAt takes it out.
    std::optional<std::string> clicked;
    // Set by SetImage, because a picture's size can move what stands around it; cleared by
    // Relayout.
    bool imagesChanged = false;

    // The frame being painted.
    engine::render::Rasterizer raster;
    int width = 0;   // device pixels
    int height = 0;
    float scale = 1;
    // The clips that set_clip replaced, innermost last, for del_clip to put back.
    std::vector<engine::render::PixelRect> clips;

    // Applied after the page's own styles: the layout library crashes on a root laid out as a
    // table part (a page's "*{display:table-cell !important}"), so the root stays a block.
    litehtml::css rootStyles;

    Container() {
        context.load_master_stylesheet(UserAgentStyles);
        rootStyles.parse_stylesheet("html { display: block !important; }", nullptr, {}, {});
        // load_master_stylesheet sorts its own rules, but a sheet parsed by hand has to be put in
        // order of precedence before a document uses it.
        rootStyles.sort_selectors();
    }

    // Width of a character in CSS pixels. Layout measures with it and draw_text moves its pen by
    // it, so painted text keeps to the boxes it was laid out in. Without a font, half an em is
    // assumed.
    float Advance(char32_t c, const FontEntry& entry) const {
        return font ? font->Advance(c, entry.size, entry.style) : entry.size * 0.5f;
    }

    // CSS pixels (y down, scrolled) to device pixels (y up).
    float DeviceX(float x) const { return x * scale; }
    // Counts from the bottom edge: with height 100 and scale 2, CSS y 10 becomes 80.
    float DeviceY(float y) const { return static_cast<float>(height) - y * scale; }
    // Rounds outwards, so a clip made from it does not cut a partly covered pixel. The lower CSS
    // edge becomes y0 because the axis flips. With height 100 and scale 1.5, a box at 1,10 of size
    // 5 by 7 gives x from 1 to 9 and y from 74 to 85.
    engine::render::PixelRect DeviceRect(const litehtml::position& p) const {
        return {static_cast<int>(std::floor(DeviceX(static_cast<float>(p.x)))),
                static_cast<int>(std::floor(DeviceY(static_cast<float>(p.y + p.height)))),
                static_cast<int>(std::ceil(DeviceX(static_cast<float>(p.x + p.width)))),
                static_cast<int>(std::ceil(DeviceY(static_cast<float>(p.y))))};
    }
    void Fill(float x, float y, float w, float h, std::uint32_t color) {
        // The top byte is alpha: a fully transparent colour has nothing to paint.
        if (w <= 0 || h <= 0 || (color >> 24) == 0) return;
        raster.FillRect(DeviceX(x), DeviceY(y + h), DeviceX(x + w), DeviceY(y), color);
    }

    // The family name goes unused: one font serves the whole page, in four styles. The handle
    // returned is the entry's place in fonts plus one, so 0 can stand for no font.
    litehtml::uint_ptr create_font(const litehtml::tchar_t*, int size, int weight, litehtml::font_style italic,
                                   unsigned int decoration, litehtml::font_metrics* fm) override {
        FontEntry entry;
        entry.size = static_cast<float>(std::clamp(size, 1, 400));
        const bool bold = weight >= 600;
        const bool slanted = italic == litehtml::fontStyleItalic;
        entry.style = bold && slanted ? engine::ui::FontStyle::BoldAndItalic
                      : bold          ? engine::ui::FontStyle::Bold
                      : slanted       ? engine::ui::FontStyle::Italic
                                      : engine::ui::FontStyle::Normal;
        entry.decoration = decoration;
        // The CJK font's own ascent and descent make a line one em high; pages read better with
        // the leading a browser gives.
        const float ascent = font ? font->Ascent(entry.size) : entry.size * 0.88f;
        const float descent = font ? font->Descent(entry.size) : entry.size * 0.12f;
        const int lineHeight = static_cast<int>(std::lround(entry.size * 1.3f));
        // What the line has beyond ascent and descent is shared equally above and below. At size
        // 16 without a font: the line is 21 high, ascent 14.08 and descent 1.92 leave 5, so the
        // gap is 2.5 and the ascent 16.58, rounded to 17. A typeface taller than the line gets no
        // gap.
        const float gap = std::max(0.0f, static_cast<float>(lineHeight) - ascent - descent) / 2;
        entry.ascent = static_cast<int>(std::lround(ascent + gap));
        // Taken as the remainder, not rounded by itself, so that ascent and descent add up to the
        // line height exactly: 17 + 4 = 21.
        entry.descent = lineHeight - entry.ascent;
        if (fm) {
            fm->ascent = entry.ascent;
            fm->descent = entry.descent;
            fm->height = lineHeight;
            fm->x_height = static_cast<int>(std::lround(entry.size * 0.5f));
            // Underlined or struck text needs its blanks drawn too, or the line would break
            // between words.
            fm->draw_spaces = (decoration & (litehtml::font_decoration_underline | litehtml::font_decoration_linethrough)) != 0;
        }
        fonts.push_back(entry);
        return static_cast<litehtml::uint_ptr>(fonts.size());
    }
    // Handles are places in fonts, so removing one entry would shift those after it. The list is
    // emptied as a whole in Load, once the old document is gone.
    void delete_font(litehtml::uint_ptr) override {}
    // Null for 0 or an unknown handle. The pointer goes into fonts and does not outlast the next
    // create_font, which may move the entries.
    const FontEntry* FontOf(litehtml::uint_ptr handle) const {
        return handle >= 1 && handle <= fonts.size() ? &fonts[handle - 1] : nullptr;
    }
    int text_width(const litehtml::tchar_t* text, litehtml::uint_ptr handle) override {
        const FontEntry* entry = FontOf(handle);
        if (!entry || !text) return 0;
        float width = 0;
        for (const char32_t c : engine::Utf::CodePoints(text)) width += Advance(c, *entry);
        // Rounded up, so that the whole-pixel box is not narrower than its text.
        return static_cast<int>(std::ceil(width));
    }
    void draw_text(litehtml::uint_ptr, const litehtml::tchar_t* text, litehtml::uint_ptr handle, litehtml::web_color color,
                   const litehtml::position& pos) override {
        const FontEntry* entry = FontOf(handle);
        if (!entry || !text) return;
        const std::uint32_t tint = Premultiplied(color);
        // The box ends one descent below the baseline: a box at y 50, 21 high with descent 4, has
        // its baseline at 67.
        const float baseline = static_cast<float>(pos.y + pos.height - entry->descent);
        // Skips the glyph work for text whose baseline lies two ems or more above the viewport, or
        // one em or more below it.
        if (font && DeviceY(baseline) - entry->size * scale < static_cast<float>(height) + entry->size * scale &&
            DeviceY(baseline) + entry->size * scale > 0) {
            // Glyphs are fetched at their device size, 24 for size 16 at scale 1.5, and drawn
            // without stretching.
            const int pixelSize = std::clamp(static_cast<int>(std::lround(entry->size * scale)), 1,
                                             engine::render::Font::MaxPixelSize);
            const float deviceBaseline = std::round(DeviceY(baseline));
            float pen = DeviceX(static_cast<float>(pos.x));
            for (const char32_t c : engine::Utf::CodePoints(text)) {
                const auto& glyph = font->Glyph(c, pixelSize, entry->style);
                if (glyph.coverage && glyph.width > 0 && glyph.height > 0) {
                    // Glyph and baseline land on whole pixels, which keeps the edges sharp. The
                    // pen itself keeps its fraction, so the rounding does not add up along the
                    // line.
                    const float x0 = std::round(pen) + static_cast<float>(glyph.left);
                    const float y0 = deviceBaseline + static_cast<float>(glyph.bottom);
                    engine::render::ImageSource source;
                    source.coverage = glyph.coverage;
                    source.width = glyph.width;
                    source.height = glyph.height;
                    source.stride = glyph.stride;
                    raster.DrawImage(source, x0, y0, x0 + static_cast<float>(glyph.width),
                                     y0 + static_cast<float>(glyph.height), 0, 0, 1, 1, tint);
                }
                pen += Advance(c, *entry) * scale;
            }
        }
        // In CSS pixels: 1 for small text, 2 at size 28. The underline starts one such thickness
        // below the baseline, and the strike line three tenths of an em above it.
        const float line = std::max(1.0f, entry->size / 14.0f);
        if (entry->decoration & litehtml::font_decoration_underline)
            Fill(static_cast<float>(pos.x), baseline + line, static_cast<float>(pos.width), line, tint);
        if (entry->decoration & litehtml::font_decoration_linethrough)
            Fill(static_cast<float>(pos.x), baseline - entry->size * 0.3f, static_cast<float>(pos.width), line, tint);
    }
    // Multiplies before dividing, because 96 / 72 alone would be cut to 1 in whole numbers: 12
    // points give 16 pixels and 10 points give 13.
    int pt_to_px(int pt) const override { return pt * 96 / 72; }
    int get_default_font_size() const override { return 16; }
    const litehtml::tchar_t* get_default_font_name() const override { return "sans-serif"; }

    void draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) override {
        const std::uint32_t color = Premultiplied(marker.color);
        const auto& p = marker.pos;
        switch (marker.marker_type) {
            case litehtml::list_style_type_square:
                Fill(static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.width), static_cast<float>(p.height), color);
                break;
            case litehtml::list_style_type_circle:
            case litehtml::list_style_type_disc: {
                // A many-sided polygon, filled (disc) or as a ring (circle).
                const float cx = DeviceX(static_cast<float>(p.x) + static_cast<float>(p.width) / 2);
                const float cy = DeviceY(static_cast<float>(p.y) + static_cast<float>(p.height) / 2);
                const float r = static_cast<float>(std::min(p.width, p.height)) * scale / 2;
                // The ring runs from six tenths of the radius to the full radius. For a disc the
                // inner radius is 0, which puts both inner corners on the centre.
                const float inner = marker.marker_type == litehtml::list_style_type_circle ? r * 0.6f : 0.0f;
                constexpr int sides = 16;
                std::vector<engine::render::RasterVertex> vertices;
                std::vector<int> indices;
                for (int i = 0; i < sides; ++i) {
                    const float a0 = static_cast<float>(i) * 6.2831853f / sides;
                    const float a1 = static_cast<float>(i + 1) * 6.2831853f / sides;
                    // Every side brings four corners of its own: base and base + 1 on the outer
                    // edge, base + 2 and base + 3 on the inner.
                    const int base = static_cast<int>(vertices.size());
                    vertices.push_back({cx + r * std::cos(a0), cy + r * std::sin(a0)});
                    vertices.push_back({cx + r * std::cos(a1), cy + r * std::sin(a1)});
                    vertices.push_back({cx + inner * std::cos(a0), cy + inner * std::sin(a0)});
                    vertices.push_back({cx + inner * std::cos(a1), cy + inner * std::sin(a1)});
                    indices.insert(indices.end(), {base, base + 1, base + 2});
                    // A disc's side is a single wedge, complete with the first triangle; a ring's
                    // side needs the second one to fill the band.
                    if (inner > 0) indices.insert(indices.end(), {base + 1, base + 3, base + 2});
                }
                raster.FillTriangles(vertices, indices, color);
                break;
            }
            default: break;  // numbered marks are drawn as text
        }
    }

    void load_image(const litehtml::tchar_t* src, const litehtml::tchar_t* base, bool) override {
        // A null entry counts as known, so a picture used several times, or one that failed to
        // load, is asked for once per page.
        if (!src || !*src || images.count(src)) return;
        images[src] = nullptr;  // asked for once
        wanted.push_back({src, base && *base ? std::string(base) : baseUrl});
    }
    // A picture still on its way measures 0 by 0; once SetImage has stored it, the next layout
    // asks again. One picture pixel counts as one CSS pixel, so 200 pixels across cover 400 device
    // pixels at scale 2.
    void get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t*, litehtml::size& sz) override {
        const auto it = src ? images.find(src) : images.end();
        if (it == images.end() || !it->second) {
            sz.width = sz.height = 0;
            return;
        }
        sz.width = it->second->width();
        sz.height = it->second->height();
    }
    // Stretches the whole picture over a box given in CSS pixels. The stride is counted in pixels,
    // not bytes.
    void DrawPicture(const engine::Texture2D& picture, float x, float y, float w, float h) {
        const auto& pixels = picture.premultiplied();
        engine::render::ImageSource source;
        source.rgba = pixels.data();
        source.width = picture.width();
        source.height = picture.height();
        source.stride = picture.width();
        raster.DrawImage(source, DeviceX(x), DeviceY(y + h), DeviceX(x + w), DeviceY(y), 0, 0, 1, 1, 0xFFFFFFFFu);
    }
    // litehtml paints img elements through this call as well as backgrounds. The colour goes
    // first, so it shows through the clear parts of a picture.
    void draw_background(litehtml::uint_ptr, const litehtml::background_paint& bg) override {
        const auto saved = raster.clip();
        // Tiles may begin before the box and end after it; the narrower clip cuts them off and is
        // undone at the end.
        raster.SetClip(saved.Intersect(DeviceRect(bg.clip_box)));
        const auto& box = bg.clip_box;
        Fill(static_cast<float>(box.x), static_cast<float>(box.y), static_cast<float>(box.width), static_cast<float>(box.height),
             Premultiplied(bg.color));
        const auto it = bg.image.empty() ? images.end() : images.find(bg.image);
        // A size of zero or less would make the divisions below meaningless and keep the tile
        // loops from ending.
        if (it != images.end() && it->second && bg.image_size.width > 0 && bg.image_size.height > 0) {
            const float w = static_cast<float>(bg.image_size.width);
            const float h = static_cast<float>(bg.image_size.height);
            float x0 = static_cast<float>(bg.position_x);
            float y0 = static_cast<float>(bg.position_y);
            const bool repeatX = bg.repeat == litehtml::background_repeat_repeat || bg.repeat == litehtml::background_repeat_repeat_x;
            const bool repeatY = bg.repeat == litehtml::background_repeat_repeat || bg.repeat == litehtml::background_repeat_repeat_y;
            // Moves the start back or forward by whole tiles to the last one at or before the
            // box's edge, which keeps the pattern in place. Position 30, box edge 10 and width 8
            // give ceil(2.5) = 3 tiles, so the first starts at 6.
            if (repeatX) x0 -= std::ceil((x0 - static_cast<float>(box.x)) / w) * w;
            if (repeatY) y0 -= std::ceil((y0 - static_cast<float>(box.y)) / h) * h;
            // Without repeat the end is one tile on, so the loop runs once.
            const float x1 = repeatX ? static_cast<float>(box.x + box.width) : x0 + w;
            const float y1 = repeatY ? static_cast<float>(box.y + box.height) : y0 + h;
            for (float y = y0; y < y1; y += h)
                for (float x = x0; x < x1; x += w) DrawPicture(*it->second, x, y, w, h);
        }
        raster.SetClip(saved);
    }
    // Borders are filled as plain bars inside the box, whatever their line style, and rounded
    // corners are drawn square. Left and right come last and so own the corners.
    void draw_borders(litehtml::uint_ptr, const litehtml::borders& b, const litehtml::position& p, bool) override {
        const auto side = [](const litehtml::border& border) {
            return border.width > 0 && border.style != litehtml::border_style_none && border.style != litehtml::border_style_hidden;
        };
        const float x = static_cast<float>(p.x), y = static_cast<float>(p.y);
        const float w = static_cast<float>(p.width), h = static_cast<float>(p.height);
        if (side(b.top)) Fill(x, y, w, static_cast<float>(b.top.width), Premultiplied(b.top.color));
        if (side(b.bottom))
            Fill(x, y + h - static_cast<float>(b.bottom.width), w, static_cast<float>(b.bottom.width), Premultiplied(b.bottom.color));
        if (side(b.left)) Fill(x, y, static_cast<float>(b.left.width), h, Premultiplied(b.left.color));
        if (side(b.right))
            Fill(x + w - static_cast<float>(b.right.width), y, static_cast<float>(b.right.width), h, Premultiplied(b.right.color));
    }

    void set_caption(const litehtml::tchar_t* caption) override { title = caption ? caption : ""; }
    // A base address in the page replaces the one given to Load; an empty one changes nothing.
    void set_base_url(const litehtml::tchar_t* base) override {
        if (base && *base) baseUrl = base;
    }
    void link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) override {}
    // Just notes the address; following it is left to whoever called LinkAt.
    void on_anchor_click(const litehtml::tchar_t* url, const litehtml::element::ptr&) override {
        if (url && *url) clicked = url;
    }
    void set_cursor(const litehtml::tchar_t*) override {}
    // Changes ASCII letters; text in other scripts stays as it is. Capitalizing touches the first
    // character alone.
    void transform_text(litehtml::tstring& text, litehtml::text_transform tt) override {
        if (tt == litehtml::text_transform_uppercase) text = engine::Utf::ToUpperAscii(text);
        else if (tt == litehtml::text_transform_lowercase) text = engine::Utf::ToLowerAscii(text);
        else if (tt == litehtml::text_transform_capitalize && !text.empty() && text[0] >= 'a' && text[0] <= 'z')
            text[0] = static_cast<char>(text[0] - 'a' + 'A');
    }
    // Outside stylesheets are not fetched: pages style themselves inline.
    void import_css(litehtml::tstring&, const litehtml::tstring&, litehtml::tstring&) override {}
    void set_clip(const litehtml::position& pos, const litehtml::border_radiuses&, bool validX, bool validY) override {
        auto rect = DeviceRect(pos);
        const auto& current = raster.clip();
        // An axis that is not valid is not limited by this clip and keeps the bounds in force.
        if (!validX) rect.x0 = current.x0, rect.x1 = current.x1;
        if (!validY) rect.y0 = current.y0, rect.y1 = current.y1;
        // The clip in force is stacked before the narrower one replaces it. Intersecting means a
        // nested clip can shrink the area but not widen it.
        clips.push_back(current);
        raster.SetClip(current.Intersect(rect));
    }
    void del_clip() override {
        // A call without a matching set_clip leaves the clip alone.
        if (clips.empty()) return;
        raster.SetClip(clips.back());
        clips.pop_back();
    }
    // The viewport in CSS pixels: 1080 device pixels at scale 3 are 360 wide. The page's media
    // queries see the same size.
    void get_client_rect(litehtml::position& client) const override {
        client = litehtml::position(0, 0, static_cast<int>(static_cast<float>(width) / scale),
                                    static_cast<int>(static_cast<float>(height) / scale));
    }
    std::shared_ptr<litehtml::element> create_element(const litehtml::tchar_t*, const litehtml::string_map&,
                                                      const std::shared_ptr<litehtml::document>&) override {
        // Null tells litehtml to create its own element for the tag.
        return nullptr;
    }
    void get_media_features(litehtml::media_features& media) const override {
        litehtml::position client;
        get_client_rect(client);
        media.type = litehtml::media_type_screen;
        media.width = media.device_width = client.width;
        media.height = media.device_height = client.height;
        media.color = 8;
        media.color_index = 256;
        media.monochrome = 0;
        // In dots per inch, with 96 for scale 1, so scale 2 reports 192.
        media.resolution = static_cast<int>(96 * scale);
    }
    // litehtml compares these with the page's :lang() selectors.
    void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override {
        language = "zh";
        culture = "CN";
    }
    // Cuts text into the pieces between which litehtml may break a line: "ab", a blank and two CJK
    // characters come out as one word, one space and two more words. Each blank is reported
    // singly, so preformatted text keeps its count.
    void split_text(const char* text, const std::function<void(const litehtml::tchar_t*)>& onWord,
                    const std::function<void(const litehtml::tchar_t*)>& onSpace) override {
        std::string word;
        const auto flush = [&] {
            if (!word.empty()) onWord(word.c_str());
            word.clear();
        };
        for (const char32_t c : engine::Utf::CodePoints(text ? text : "")) {
            if (IsSpace(c)) {
                flush();
                onSpace(engine::Utf::FromCodePoint(c).c_str());
            } else if (IsBreakAnywhere(c)) {
                // The letters gathered so far come before this character and have to be reported
                // first.
                flush();
                onWord(engine::Utf::FromCodePoint(c).c_str());
            } else {
                word += engine::Utf::FromCodePoint(c);
            }
        }
        // The last word has no blank after it to send it off.
        flush();
    }
};

WebPagePainter::WebPagePainter() : _container(std::make_unique<Container>()) {}
WebPagePainter::~WebPagePainter() {
    // The document refers to its container: it goes first.
    if (_container) _container->document.reset();
}

void WebPagePainter::Load(std::string_view html, std::string baseUrl) {
    auto& c = *_container;
    // The old document goes before the fonts and pictures that its elements refer to.
    c.document.reset();
    c.fonts.clear();
    c.images.clear();
    c.wanted.clear();
    c.title.clear();
    // Set before the document is created, like the clearing above: reading the page already calls
    // back into Container, which may ask for fonts and pictures, set the title or replace this
    // address.
    c.baseUrl = std::move(baseUrl);
    const std::string text = WithoutRootInlineStyle(engine::Utf::Sanitize(std::string(html)));
    c.document = litehtml::document::createFromUTF8(text.c_str(), &c, &c.context, &c.rootStyles);
    _scrollY = 0;
    _laidOut = false;
}

bool WebPagePainter::HasPage() const { return _container->document != nullptr; }

// Width and height are device pixels. Scale is kept between 0.25 and 8, so the divisions by it
// elsewhere are sound. An unchanged viewport returns early and costs no new layout.
void WebPagePainter::SetViewport(int width, int height, float scale) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    scale = std::clamp(scale, 0.25f, 8.0f);
    if (width == _width && height == _height && scale == _scale) return;
    _width = width;
    _height = height;
    _scale = scale;
    _laidOut = false;
}

// Runs when the page, the viewport or a picture has changed. Container gets the new size first,
// because the calls litehtml makes below read it.
void WebPagePainter::Relayout() {
    auto& c = *_container;
    c.width = _width;
    c.height = _height;
    c.scale = _scale;
    if (c.document && _width > 0) {
        // The page may have been read while Container still held an older size, so its media
        // queries are matched again before the layout.
        c.document->media_changed();
        c.document->render(std::max(1, static_cast<int>(static_cast<float>(_width) / _scale)));
    }
    // Set before ScrollTo, which asks ContentHeight for the document's height and gets it only
    // once the page counts as laid out. The new layout may be shorter, so the scroll is brought
    // back within its range.
    _laidOut = true;
    c.imagesChanged = false;
    ScrollTo(_scrollY);
}

// In CSS pixels and at least the viewport's height, so a short page does not scroll. Before a
// layout the viewport's height stands in for the page's, and MaxScroll comes out as 0.
int WebPagePainter::ContentHeight() const {
    const int viewport = _scale > 0 ? static_cast<int>(static_cast<float>(_height) / _scale) : 0;
    const auto& doc = _container->document;
    return std::max(viewport, doc && _laidOut ? doc->height() : 0);
}

// A page 2000 CSS pixels high in a viewport of 1200 device pixels at scale 2 scrolls by up to 2000
// - 600 = 1400.
float WebPagePainter::MaxScroll() const {
    return std::max(0.0f, static_cast<float>(ContentHeight()) - static_cast<float>(_height) / _scale);
}

void WebPagePainter::ScrollTo(float cssY) { _scrollY = std::clamp(cssY, 0.0f, MaxScroll()); }

// Fills pixels with one premultiplied value per device pixel. background is copied in as it stands
// and so must be premultiplied too; it is all that shows when no page is loaded.
void WebPagePainter::Paint(std::vector<std::uint32_t>& pixels, std::uint32_t background) {
    if (!_laidOut || _container->imagesChanged) Relayout();
    auto& c = *_container;
    pixels.assign(static_cast<size_t>(_width) * static_cast<size_t>(_height), background);
    if (_width == 0 || _height == 0) return;
    c.raster.SetTarget(pixels.data(), _width, _height);
    // Each frame starts without the clips of the one before.
    c.raster.ResetClip();
    c.clips.clear();
    if (!c.document) return;
    // litehtml draws at whole CSS pixels. LinkAt rounds the scroll in the same way, so a click
    // meets what is painted.
    const int top = static_cast<int>(std::lround(_scrollY));
    // The clip is in the viewport's place, where elements land after the scroll's offset: in the
    // page's place it would leave out every line in the scrolled distance below the top.
    litehtml::position clip(0, 0, static_cast<int>(static_cast<float>(_width) / _scale) + 1,
                            static_cast<int>(static_cast<float>(_height) / _scale) + 1);
    // The page is moved up by the scroll. The extra pixel in the clip makes up for what the
    // division cuts off: 1001 device pixels at scale 2 give 500, plus 1.
    c.document->draw(0, 0, -top, &clip);
}

void WebPagePainter::Paint(engine::Texture2D& texture, std::uint32_t background) {
    // This buffer and the one for the straight colours are members, so repeated paints reuse their
    // memory.
    std::vector<std::uint32_t>& pixels = _painted;
    Paint(pixels, background);
    // The texture is kept at 1 by 1 or more even when the viewport is empty; there are then no
    // pixels to copy.
    if (texture.width() != std::max(_width, 1) || texture.height() != std::max(_height, 1))
        texture.Reinitialize(std::max(_width, 1), std::max(_height, 1));
    if (_width == 0 || _height == 0) return;
    // The texture holds straight colours.
    std::vector<std::uint8_t>& bytes = _straight;
    bytes.resize(pixels.size() * 4);
    const auto unpremultiply = [&](size_t i) {
        const std::uint32_t p = pixels[i];
        const unsigned a = p >> 24;
        if (a == 255) {
            // Copying the four bytes at once puts red first only where the low byte comes first in
            // memory, so this relies on a little-endian machine.
            std::memcpy(&bytes[i * 4], &p, 4);
            return;
        }
        // Divides the alpha out again, rounding to the nearest: 100 at alpha 128 gives (25500 +
        // 64) / 128 = 199. Alpha 0 has no colour to recover and gives 0, and a channel larger than
        // its alpha stops at 255.
        const auto straight = [a](unsigned v) { return a == 0 ? 0u : std::min(255u, (v * 255 + a / 2) / a); };
        bytes[i * 4 + 0] = static_cast<std::uint8_t>(straight(p & 0xFF));
        bytes[i * 4 + 1] = static_cast<std::uint8_t>(straight((p >> 8) & 0xFF));
        bytes[i * 4 + 2] = static_cast<std::uint8_t>(straight((p >> 16) & 0xFF));
        bytes[i * 4 + 3] = static_cast<std::uint8_t>(a);
    };
    // Most of a page is opaque, where premultiplied and straight agree: such runs are copied.
    constexpr size_t Run = 16;
    size_t i = 0;
    for (; i + Run <= pixels.size(); i += Run) {
        std::uint32_t all = 0xFFFFFFFFu;
        // The top byte of the combined value stays 255 only if all 16 pixels have alpha 255.
        for (size_t j = 0; j < Run; ++j) all &= pixels[i + j];
        if ((all >> 24) == 255u) {
            std::memcpy(&bytes[i * 4], &pixels[i], Run * 4);
            continue;
        }
        for (size_t j = 0; j < Run; ++j) unpremultiply(i + j);
    }
    // The last pixels, fewer than a full run.
    for (; i < pixels.size(); ++i) unpremultiply(i);
    texture.SetPixelBlock(0, 0, _width, _height, bytes);
}

// Takes device pixels from the viewport's top left corner, y down. At scale 2 and scroll 500, the
// point 300,200 is 150,100 in the viewport and 150,600 in the page; litehtml wants both.
std::optional<std::string> WebPagePainter::LinkAt(int x, int y) {
    auto& c = *_container;
    if (!c.document) return std::nullopt;
    if (!_laidOut || c.imagesChanged) Relayout();
    const int cx = static_cast<int>(static_cast<float>(x) / _scale);
    const int cy = static_cast<int>(static_cast<float>(y) / _scale);
    const int docY = cy + static_cast<int>(std::lround(_scrollY));
    c.clicked.reset();
    litehtml::position::vector redraw;
    // Plays a whole click, and litehtml reports a link under it through on_anchor_click. Leaving
    // afterwards keeps hover styles from staying on for the next paint.
    c.document->on_mouse_over(cx, docY, cx, cy, redraw);
    c.document->on_lbutton_down(cx, docY, cx, cy, redraw);
    c.document->on_lbutton_up(cx, docY, cx, cy, redraw);
    c.document->on_mouse_leave(redraw);
    return std::exchange(c.clicked, std::nullopt);
}

// Finds the first link whose href, as written, or whose trimmed text equals the argument. The box
// is in device pixels relative to the viewport, as LinkAt takes them, and lies partly or wholly
// outside when the link is scrolled away.
std::optional<WebPagePainter::Box> WebPagePainter::LinkBox(const std::string& textOrAddress) {
    auto& c = *_container;
    if (!c.document || !c.document->root()) return std::nullopt;
    if (!_laidOut || c.imagesChanged) Relayout();
    for (const auto& link : c.document->root()->select_all("a")) {
        const char* href = link->get_attr("href");
        std::string text;
        link->get_text(text);
        if ((href && textOrAddress == href) || engine::Utf::Trim(text) == textOrAddress) {
            // An inline link has no box of its own: it covers the boxes of what it holds.
            int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            // The first box found sets the bounds outright; widening from the zeros above would
            // stretch them to the page's corner.
            bool any = false;
            // A std::function, because the lambda has to call itself for the children.
            const std::function<void(const litehtml::element::ptr&)> cover = [&](const litehtml::element::ptr& el) {
                const auto p = el->get_placement();
                if (p.width > 0 && p.height > 0) {
                    x0 = any ? std::min(x0, p.x) : p.x;
                    y0 = any ? std::min(y0, p.y) : p.y;
                    x1 = any ? std::max(x1, p.x + p.width) : p.x + p.width;
                    y1 = any ? std::max(y1, p.y + p.height) : p.y + p.height;
                    any = true;
                }
                for (size_t i = 0; i < el->get_children_count(); ++i) cover(el->get_child(static_cast<int>(i)));
            };
            cover(link);
            if (!any) return std::nullopt;
            // The scroll is taken off y before scaling: a link at page y 600 with scroll 500 and
            // scale 2 lies at 200.
            return Box{static_cast<int>(static_cast<float>(x0) * _scale),
                       static_cast<int>((static_cast<float>(y0) - _scrollY) * _scale),
                       static_cast<int>(static_cast<float>(x1 - x0) * _scale),
                       static_cast<int>(static_cast<float>(y1 - y0) * _scale)};
        }
    }
    return std::nullopt;
}

std::vector<WebPagePainter::WantedImage> WebPagePainter::TakeWantedImages() {
    if (!_laidOut) Relayout();  // pictures are named while the page is read and laid out
    // Leaves the queue empty, so a picture is handed out once.
    return std::exchange(_container->wanted, {});
}

// src must be the string given in WantedImage, as the page's elements look the picture up by it.
void WebPagePainter::SetImage(const std::string& src, const std::vector<std::uint8_t>& bytes) {
    auto& c = *_container;
    auto picture = std::make_shared<engine::Texture2D>();
    // On unreadable bytes the entry stays as it was: the picture is not asked for again and the
    // layout stands.
    if (!picture->LoadImage(bytes)) return;
    c.images[src] = std::move(picture);
    c.imagesChanged = true;
}

const std::string& WebPagePainter::title() const { return _container->title; }

}  // namespace sdk::webview
