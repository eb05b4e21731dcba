/*
 * Turns text into positioned glyph quads in three stages. Parse reads the tags and yields one item
 * for each character or quad tag, with its size, style, colour and advance; BreakLines groups the
 * items into lines by index; Populate places the lines in the rect and emits vertices, glyph
 * records and one pen record per code point. Best fit repeats the first two stages for each
 * candidate size. The preferred sizes come from the same two stages through Measure, so measuring
 * and drawing share their line breaking, and measuring leaves the stored layout untouched.
 */
#include "engine/ui/TextGenerator.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/text/Utf.h"
#include "engine/ui/FontMetrics.h"

namespace engine::ui {
namespace {

constexpr float Slack = 1e-3f;  // so a line exactly as wide (or high) as its rect still fits

// One thing the pen passes over: a character or a whole quad tag. Style tags produce no item. A
// newline is flagged both white and newline, so code that treats the two differently must test
// newline first.
struct Item {
    char32_t character = 0;
    // This counts UTF-16 units while slot counts code points, so they part after a character above
    // U+FFFF: in such a character followed by "a", the "a" has charIndex 2 and slot 1.
    int charIndex = 0;  // UTF-16 index in the text
    int slot = 0;       // index among the text's code points
    float size = 0.0f;
    FontStyle style = FontStyle::Normal;
    Color32 color;
    bool quad = false;
    float quadWidth = 1.0f;
    bool white = false;
    bool newline = false;
    float advance = 0.0f;
};

// A half-open range of items. It includes the line's trailing white space and its newline, though
// width leaves them out.
struct Line {
    size_t first = 0;
    size_t last = 0;  // one past
    float width = 0.0f;
    float height = 0.0f;
    float ascent = 0.0f;
};

struct Parsed {
    std::vector<Item> items;
    // Per code point: its item, or for a tag's code points -(index of the next item) - 1.
    std::vector<int> slotItem;
};

// White space as the app's original runtime classes it (\s of its regular expressions).
bool IsWhite(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// Punctuation that must not begin a line.
bool IsClosing(char32_t c) {
    switch (c) {
        case U'，': case U'。': case U'、': case U'；': case U'：': case U'？': case U'！': case U'）':
        case U'」': case U'』': case U'】': case U'》': case U'〉': case U'”': case U'’': case U'．':
        case U'…': case U'～':
            return true;
        default: return false;
    }
}

// The whole text must be a non-negative number, with an optional final '%': "50%" gives 50 with
// percent set, while "12px" and "-3" are refused. Use value only when the result is true, as a
// refused text may already have written to it.
bool ParseNumber(std::string_view text, float& value, bool& percent) {
    percent = !text.empty() && text.back() == '%';
    if (percent) text.remove_suffix(1);
    if (text.empty()) return false;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size() && value >= 0.0f;
}

std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// The value of `name=` among a quad's attributes.
std::string_view Attribute(std::string_view content, std::string_view name) {
    size_t at = 0;
    while ((at = content.find(name, at)) != std::string_view::npos) {
        // The name counts only at the start or after a space, and only with '=' right behind it,
        // so "width=" is not found inside "linewidth=". Otherwise the search goes on past this
        // match.
        const bool starts = at == 0 || content[at - 1] == ' ';
        const size_t valueStart = at + name.size();
        if (starts && valueStart < content.size() && content[valueStart] == '=') {
            // The value ends at a space or '/', so in "quad size=20 width=2/" the width reads as
            // "2".
            size_t end = content.find_first_of(" /", valueStart + 1);
            if (end == std::string_view::npos) end = content.size();
            return Unquote(content.substr(valueStart + 1, end - valueStart - 1));
        }
        at = valueStart;
    }
    return {};
}

// The tag state at the current point of the text. Bold and italic are nesting depths, while sizes
// and colours are stacks whose last entry applies, so a closing tag restores what was in force
// before its opening one.
struct Style {
    float baseSize;
    Color baseColor;
    int bold = 0;
    int italic = 0;
    std::vector<float> sizes;
    std::vector<Color> colors;
    int materials = 0;

    float size() const { return sizes.empty() ? baseSize : sizes.back(); }
    Color color() const { return colors.empty() ? baseColor : colors.back(); }
    FontStyle fontStyle(FontStyle base) const {
        // Tags add to the base style and cannot take from it: in a bold label, "</b>" leaves the
        // text bold.
        const bool b = bold > 0 || base == FontStyle::Bold || base == FontStyle::BoldAndItalic;
        const bool i = italic > 0 || base == FontStyle::Italic || base == FontStyle::BoldAndItalic;
        return b && i ? FontStyle::BoldAndItalic : b ? FontStyle::Bold : i ? FontStyle::Italic : FontStyle::Normal;
    }
};

enum class TagKind { None, Style, Quad };

TagKind ApplyValueTag(std::string_view content, Style& style, float& quadSize, float& quadWidth);

// Reads the tag whose content (between '<' and '>') is given; applies its style change.
TagKind ApplyTag(std::string_view content, Style& style, float& quadSize, float& quadWidth) {
    // Depth stops at zero, so a stray closing tag does not cancel the next opening one.
    auto close = [](int& depth) { depth = std::max(0, depth - 1); };
    if (content == "b") {
        ++style.bold;
    } else if (content == "/b") {
        close(style.bold);
    } else if (content == "i") {
        ++style.italic;
    } else if (content == "/i") {
        close(style.italic);
    } else if (content == "/size") {
        if (!style.sizes.empty()) style.sizes.pop_back();
    } else if (content == "/color") {
        if (!style.colors.empty()) style.colors.pop_back();
    } else if (content == "/material") {
        close(style.materials);
    } else {
        // Whatever is not a plain tag is tried as one with a value; if that gives None too, the
        // caller keeps the '<' as text.
        return ApplyValueTag(content, style, quadSize, quadWidth);
    }
    return TagKind::Style;
}

// Tags with a value: size, color, material and quad.
TagKind ApplyValueTag(std::string_view content, Style& style, float& quadSize, float& quadWidth) {
    if (content.starts_with("size=")) {
        float value = 0.0f;
        bool percent = false;
        float size = style.size();  // an unreadable size keeps the current one
        // A percentage is taken of the base size, not of the enclosing tag's: with base 20,
        // "size=50%" nested in another "size=50%" still gives 10.
        if (ParseNumber(Unquote(content.substr(5)), value, percent)) size = percent ? style.baseSize * value / 100.0f : value;
        style.sizes.push_back(size);
        return TagKind::Style;
    }
    if (content.starts_with("color=")) {
        Color color;
        const std::string value(Unquote(content.substr(6)));
        // An unreadable colour pushes the current one again, so its closing tag has an entry of
        // its own to pop and the outer colour survives.
        style.colors.push_back(Color::TryParseHtmlString(value, color) ? color : style.color());
        return TagKind::Style;
    }
    if (content.starts_with("material=")) {
        ++style.materials;
        return TagKind::Style;
    }
    // The character after "quad" is checked so that a longer word such as "quadrant" stays text.
    if (content.starts_with("quad") && (content.size() == 4 || content[4] == ' ' || content[4] == '/')) {
        float value = 0.0f;
        bool percent = false;
        quadSize = style.size();
        // Here a percentage is of the size in force: inside a size of 10, "size=50%" gives 5. A
        // missing attribute reads as empty, fails to parse and leaves the default.
        if (ParseNumber(Attribute(content, "size"), value, percent)) quadSize = percent ? style.size() * value / 100.0f : value;
        quadWidth = 1.0f;
        if (ParseNumber(Attribute(content, "width"), value, percent)) quadWidth = percent ? value / 100.0f : value;
        return TagKind::Quad;
    }
    return TagKind::None;
}

void Parse(const std::vector<char32_t>& text, const TextGenerationSettings& settings, float baseSize,
           const FontMetrics& metrics, Parsed& out) {
    out.items.clear();
    out.slotItem.assign(text.size(), 0);
    Style style{baseSize, settings.color, 0, 0, {}, {}, 0};
    int charIndex = 0;
    // Code points of tags whose following item is not known yet. They are resolved as soon as the
    // next item is about to be added, or after the loop.
    std::vector<size_t> tagSlots;
    auto unitsOf = [](char32_t c) { return c > 0xFFFF ? 2 : 1; };
    for (size_t i = 0; i < text.size();) {
        if (settings.richText && text[i] == U'<') {
            // The scan stops at another '<' as well, so in "a < <b>" the first '<' is text and the
            // "<b>" is still read as a tag.
            size_t close = i + 1;
            while (close < text.size() && text[close] != U'>' && text[close] != U'<') ++close;
            if (close < text.size() && text[close] == U'>') {
                std::string content;
                for (size_t k = i + 1; k < close; ++k) content += Utf::FromCodePoint(text[k]);
                float quadSize = 0.0f, quadWidth = 1.0f;
                const TagKind kind = ApplyTag(content, style, quadSize, quadWidth);
                if (kind != TagKind::None) {
                    const int start = charIndex;
                    for (size_t k = i; k <= close; ++k) {
                        charIndex += unitsOf(text[k]);
                        // A quad's '<' is left out because it carries the quad's own item; the
                        // rest of the tag points to that item like any tag before it.
                        if (kind == TagKind::Style || k > i) tagSlots.push_back(k);
                    }
                    if (kind == TagKind::Quad) {
                        // The whole tag draws as one glyph, standing at its '<'.
                        Item quad;
                        quad.character = U'\uFFFC';
                        quad.charIndex = start;
                        quad.slot = static_cast<int>(i);
                        quad.size = quadSize;
                        quad.color = Color32(style.color());
                        quad.quad = true;
                        quad.quadWidth = quadWidth;
                        quad.advance = quadSize * quadWidth;
                        // This must run before the push, while the item count is still the index
                        // the quad is about to take.
                        for (size_t slot : tagSlots) out.slotItem[slot] = -static_cast<int>(out.items.size()) - 1;
                        tagSlots.clear();
                        out.slotItem[i] = static_cast<int>(out.items.size());
                        out.items.push_back(quad);
                    }
                    i = close + 1;
                    continue;
                }
            }
        }
        for (size_t slot : tagSlots) out.slotItem[slot] = -static_cast<int>(out.items.size()) - 1;
        tagSlots.clear();
        Item item;
        item.character = text[i];
        item.charIndex = charIndex;
        item.slot = static_cast<int>(i);
        item.size = style.size();
        item.style = style.fontStyle(settings.fontStyle);
        item.color = Color32(style.color());
        item.newline = text[i] == U'\n';
        item.white = IsWhite(text[i]);
        item.advance = item.newline ? 0.0f : metrics.Advance(text[i], item.size, item.style);
        out.slotItem[i] = static_cast<int>(out.items.size());
        out.items.push_back(item);
        charIndex += unitsOf(text[i]);
        ++i;
    }
    // Tags at the end of the text point one past the last item, which Populate checks for.
    for (size_t slot : tagSlots) out.slotItem[slot] = -static_cast<int>(out.items.size()) - 1;
}

void EmitLine(const std::vector<Item>& items, size_t first, size_t last, float baseSize, float lineSpacing,
              const FontMetrics& metrics, std::vector<Line>& lines) {
    Line line;
    line.first = first;
    line.last = last;
    float width = 0.0f, inked = 0.0f, size = 0.0f;
    for (size_t k = first; k < last; ++k) {
        width += items[k].advance;
        // Only a visible item moves this mark, so "ab " with advances of 10 has width 20, not 30.
        // Centred and right-aligned lines are placed by this width.
        if (!items[k].white) inked = width;  // trailing white space takes no room
        // The tallest item sets the line's height, white space included. The newline is skipped so
        // that its size cannot stretch the line it ends.
        if (!items[k].newline) size = std::max(size, items[k].size);
    }
    // An empty line, or one with only a newline, has no size of its own and takes the base size's
    // height.
    if (size <= 0.0f) size = baseSize;
    line.width = inked;
    line.height = metrics.LineHeight(size) * lineSpacing;
    line.ascent = metrics.Ascent(size);
    lines.push_back(line);
}

// Wide white space is excluded because BreakLines handles white space in its own branch.
bool Breakable(const Item& item) { return !item.white && FixedFontMetrics::IsWide(item.character); }

// Each pass of the outer loop emits one line and starts the next where it ended, so the lines
// cover all items in order without gaps. Empty text still gives one empty line, and "a\n" gives
// two.
void BreakLines(const std::vector<Item>& items, bool wrap, float width, float baseSize, float lineSpacing,
                const FontMetrics& metrics, std::vector<Line>& lines) {
    lines.clear();
    const size_t n = items.size();
    size_t start = 0;
    while (true) {
        float x = 0.0f;
        size_t breakAt = start;  // a line may end here (start: nowhere yet)
        size_t j = start;
        bool wrapped = false;
        for (; j < n; ++j) {
            const Item& item = items[j];
            if (item.newline) break;
            // White space never causes a wrap, however far it runs past the width. It stays at the
            // end of its line, and the next line may begin after it.
            if (item.white) {
                x += item.advance;
                breakAt = j + 1;
                continue;
            }
            // This comes before the width test so that a wide character that does not fit can
            // itself start the next line.
            if (wrap && j > start && Breakable(item) && !IsClosing(item.character)) breakAt = j;
            // Requiring j > start gives every line at least one item, even one wider than the
            // rect; without it the loop would not advance.
            if (wrap && j > start && x + item.advance > width + Slack) {
                // With width 50 and advances of 10, "abc defg" overflows at "e"; the last break is
                // after the space, so "abc " is emitted and "defg" is scanned afresh. With no
                // break found, the word is cut at the item that overflowed.
                const size_t end = breakAt > start ? breakAt : j;
                EmitLine(items, start, end, baseSize, lineSpacing, metrics, lines);
                start = end;
                wrapped = true;
                break;
            }
            x += item.advance;
            // No break is offered before closing punctuation, so the character ahead of it moves
            // down with it: with width 20 and advances of 10, "你好，" becomes "你" and "好，".
            if (wrap && Breakable(item) && !(j + 1 < n && IsClosing(items[j + 1].character))) breakAt = j + 1;
        }
        if (wrapped) continue;
        if (j < n) {  // a newline: it ends this line
            EmitLine(items, start, j + 1, baseSize, lineSpacing, metrics, lines);
            start = j + 1;
            continue;
        }
        // The rest of the text is the last line; after a final newline it is empty, with first
        // equal to the item count.
        EmitLine(items, start, n, baseSize, lineSpacing, metrics, lines);
        return;
    }
}

// The lines of the text at the settings' size, wrapped at their width or not, never truncated.
std::vector<Line> Measure(std::string_view text, const TextGenerationSettings& settings, bool wrap) {
    // Only the width of the extents matters here, and only when wrapping.
    const FontMetrics& metrics = FontMetrics::ForFont(settings.font);
    const float size = static_cast<float>(settings.fontSize);
    Parsed parsed;
    std::vector<Line> lines;
    Parse(Utf::CodePoints(text), settings, size, metrics, parsed);
    BreakLines(parsed.items, wrap, settings.generationExtents.x, size, settings.lineSpacing, metrics, lines);
    return lines;
}

float TotalHeight(const std::vector<Line>& lines) {
    float total = 0.0f;
    for (const auto& line : lines) total += line.height;
    return total;
}

}  // namespace

const char* ToString(TextAnchor anchor) {
    // The order must follow the enum's values, three columns to a row, which Populate also relies
    // on to split an anchor.
    static const char* const names[] = {"UpperLeft",  "UpperCenter",  "UpperRight", "MiddleLeft", "MiddleCenter",
                                        "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};
    const int i = static_cast<int>(anchor);
    return i >= 0 && i < 9 ? names[i] : "Unknown";
}

std::vector<RichCharacter> TextGenerator::ReadRichText(std::string_view text, Color color, float fontSize, FontStyle style) {
    TextGenerationSettings settings;
    settings.color = color;
    settings.fontStyle = style;
    settings.richText = true;
    Parsed parsed;
    // Default metrics are enough because only character, colour, size and style are read from the
    // items, not their advances.
    Parse(Utf::CodePoints(text), settings, fontSize, FontMetrics::Default(), parsed);
    std::vector<RichCharacter> characters;
    characters.reserve(parsed.items.size());
    for (const Item& item : parsed.items)
        if (!item.quad) characters.push_back({item.character, item.color, item.size, item.style});
    return characters;
}

bool TextGenerator::Populate(std::string_view text, const TextGenerationSettings& settings) {
    _verts.clear();
    _lines.clear();
    _characters.clear();
    _glyphs.clear();
    _extents = Rect();
    const FontMetrics& metrics = FontMetrics::ForFont(settings.font);
    const std::vector<char32_t> characters = Utf::CodePoints(text);
    const Vector2 extents = settings.generationExtents;
    const bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
    const bool truncate = settings.verticalOverflow == VerticalWrapMode::Truncate;

    Parsed parsed;
    std::vector<Line> lines;
    float size = static_cast<float>(settings.fontSize);
    if (settings.resizeTextForBestFit) {
        const int low = std::min(settings.resizeTextMinSize, settings.resizeTextMaxSize);
        const int high = std::max(settings.resizeTextMinSize, settings.resizeTextMaxSize);
        size = static_cast<float>(low);
        // Sizes are tried from the largest down, so the first that fits is the answer; if none
        // does, the lowest set above stays. Each one parses again, since advances and percentage
        // sizes depend on the base size. Every candidate costs a full layout, so a wide range is
        // slow on long text.
        for (int candidate = high; candidate >= low; --candidate) {
            Parse(characters, settings, static_cast<float>(candidate), metrics, parsed);
            BreakLines(parsed.items, wrap, extents.x, static_cast<float>(candidate), settings.lineSpacing, metrics, lines);
            bool fits = TotalHeight(lines) <= extents.y + Slack;
            // Wrapping alone does not ensure the width, because a single item wider than the rect
            // still gets a line.
            for (const auto& line : lines) fits = fits && (!wrap || line.width <= extents.x + Slack);
            if (fits) {
                size = static_cast<float>(candidate);
                break;
            }
        }
    }
    _fontSizeUsed = static_cast<int>(size);
    Parse(characters, settings, size, metrics, parsed);
    BreakLines(parsed.items, wrap, extents.x, size, settings.lineSpacing, metrics, lines);
    if (truncate) {
        // Whole lines are kept from the top until one does not fit: with lines of 20 in a height
        // of 50, two remain, as a third would need 60. This precedes the placing below, so the
        // anchor aligns only the kept lines.
        float used = 0.0f;
        size_t keep = 0;
        while (keep < lines.size() && used + lines[keep].height <= extents.y + Slack) used += lines[keep++].height;
        lines.resize(keep);
    }

    // The pivot becomes the origin: extents of 200 by 100 with pivot (0.5, 0.5) give x from -100
    // to 100 and y from -50 to 50.
    const Rect box(-settings.pivot.x * extents.x, -settings.pivot.y * extents.y, extents.x, extents.y);
    const int anchor = static_cast<int>(settings.textAnchor);
    // The anchor counts along the rows, so MiddleRight, 5, gives column 2 and row 1.
    const int column = anchor % 3, row = anchor / 3;
    const float total = TotalHeight(lines);
    // The y axis points up, so this is the block's highest edge and lines go down from it. For a
    // middle row with a total of 40 around y 0, it is 20.
    float top = row == 0 ? box.yMax() : row == 1 ? box.center().y + total * 0.5f : box.yMin() + total;

    _characters.assign(characters.size(), UICharInfo{});
    // The pen position of each item is kept so that tags, resolved after the loop, can look up the
    // item that follows them.
    std::vector<Vector2> pens(parsed.items.size(), Vector2(box.xMin(), top));
    bool anyGlyph = false;
    float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    for (size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        const float baseline = top - line.ascent;
        float pen = column == 0 ? box.xMin() : column == 1 ? box.xMin() + (box.width - line.width) * 0.5f
                                                            : box.xMax() - line.width;
        UILineInfo info;
        // A last empty line has no item to take an index from, so it starts at the end of the
        // text.
        info.startCharIdx = line.first < parsed.items.size() ? parsed.items[line.first].charIndex
                                                             : Utf::Utf16Length(text);
        info.height = line.height;
        info.topY = top;
        _lines.push_back(info);
        for (size_t k = line.first; k < line.last; ++k) {
            const Item& item = parsed.items[k];
            pens[k] = Vector2(pen, top);
            // White space and newlines get a pen record here too, although they draw nothing.
            _characters[static_cast<size_t>(item.slot)] = {Vector2(pen, top), item.advance};
            if (!item.white && !item.newline) {
                const Rect glyph = item.quad ? Rect(0.0f, -metrics.Descent(item.size), item.advance, item.size)
                                             : metrics.GlyphBounds(item.character, item.size, item.style);
                const float x0 = pen + glyph.x, y0 = baseline + glyph.y;
                const float x1 = x0 + glyph.width, y1 = y0 + glyph.height;
                // The corners go clockwise from the top left. Vertices and the glyph record are
                // pushed together, so glyph n owns vertices 4n to 4n + 3.
                _verts.push_back({Vector3(x0, y1, 0.0f), item.color, Vector2(0.0f, 1.0f)});
                _verts.push_back({Vector3(x1, y1, 0.0f), item.color, Vector2(1.0f, 1.0f)});
                _verts.push_back({Vector3(x1, y0, 0.0f), item.color, Vector2(1.0f, 0.0f)});
                _verts.push_back({Vector3(x0, y0, 0.0f), item.color, Vector2(0.0f, 0.0f)});
                _glyphs.push_back({item.charIndex, static_cast<int>(l), Rect::MinMaxRect(x0, y0, x1, y1),
                                   item.character, item.size, item.style});
                // The first glyph sets the bounds; starting from zeros would stretch them to the
                // origin.
                if (!anyGlyph) {
                    xMin = x0, yMin = y0, xMax = x1, yMax = y1;
                    anyGlyph = true;
                } else {
                    xMin = std::min(xMin, x0), yMin = std::min(yMin, y0);
                    xMax = std::max(xMax, x1), yMax = std::max(yMax, y1);
                }
            }
            pen += item.advance;
        }
        top -= line.height;
    }
    // A tag's characters stand where the character after them does.
    for (size_t slot = 0; slot < parsed.slotItem.size(); ++slot) {
        const int item = parsed.slotItem[slot];
        if (item >= 0) continue;
        const size_t next = static_cast<size_t>(-item - 1);
        // A tag with no item after it stands at the box's left edge, at the y where a next line
        // would begin.
        _characters[slot] = {next < pens.size() ? pens[next] : Vector2(box.xMin(), top), 0.0f};
    }
    if (anyGlyph) _extents = Rect::MinMaxRect(xMin, yMin, xMax, yMax);
    // True as soon as one line was kept, even one without glyphs; false when truncation dropped
    // them all.
    return !_lines.empty();
}

float TextGenerator::GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings) const {
    float width = 0.0f;
    // Newlines still divide the text with wrapping off, so the result is the widest of those
    // lines.
    for (const auto& line : Measure(text, settings, false)) width = std::max(width, line.width);
    return width;
}

float TextGenerator::GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings) const {
    return TotalHeight(Measure(text, settings, settings.horizontalOverflow == HorizontalWrapMode::Wrap));
}

}  // namespace engine::ui
