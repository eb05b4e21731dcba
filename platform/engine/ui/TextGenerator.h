#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/FontStyle.h"
#include "engine/ui/UIVertex.h"

namespace engine::ui {

struct TextGenerationSettings {
    std::string font;  // resource name; its FontMetrics measure
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1.0f;
    bool richText = true;
    TextAnchor textAnchor = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    Color color = Color::white();
    // The rect the text is laid out in: its size, and the pivot (its local origin) within it.
    Vector2 generationExtents;
    Vector2 pivot{0.5f, 0.5f};
};

// One laid-out line: the first character's index in the text (UTF-16 units), its height
// (baseline to baseline, with line spacing) and the y of its top.
struct UILineInfo {
    int startCharIdx = 0;
    float height = 0.0f;
    float topY = 0.0f;
};

// One character of the text (tags included, at zero width): where the pen stood before it on
// its line, and how far it moved.
struct UICharInfo {
    Vector2 cursorPos;
    float charWidth = 0.0f;
};

// One drawn glyph: its character's index in the text (UTF-16 units), its line and its quad;
// and what a renderer draws in the quad: the character (U+FFFC for a quad tag), at its size in
// pixels and style.
struct UIGlyphInfo {
    int charIndex = 0;
    int line = 0;
    Rect rect;
    char32_t character = 0;
    float fontSize = 0.0f;
    FontStyle style = FontStyle::Normal;
};

// Lays text out into one quad (four vertices: top-left, top-right, bottom-right, bottom-left)
// per visible glyph, in the local space of the rect described by the settings.
//
// Rich text (when on): <b>, <i>, <size=N> (pixels, or N% of the size), <color=#RRGGBB[AA] or
// a name>, <material=N> and their closing tags, and <quad ... size=N width=W /> (one glyph, N
// high and N × W wide) draw no glyph of their own, whether or not they pair up; any other '<'
// is text. White space draws no glyph either, and a Chinese character is one glyph. Lines
// break at '\n', and when wrapping, after white space, around wide (CJK) characters (not
// before closing punctuation), or inside a word too long for a line. Truncation keeps only
// the lines that fit the rect's height; best fit takes the largest size in its range at which
// the text fits.
// One character of a rich text as the generator reads it: the tags read and left out.
struct RichCharacter {
    char32_t character = 0;
    Color32 color;
    float fontSize = 0.0f;
    FontStyle style = FontStyle::Normal;
};

class TextGenerator {
public:
    // The characters of `text` with the colour, size and style its tags give each (the tags as
    // Populate reads them; a quad tag is left out), starting from the given ones. For texts drawn
    // outside the UI, such as text meshes.
    static std::vector<RichCharacter> ReadRichText(std::string_view text, Color color, float fontSize, FontStyle style);

    // Lays the text out; false when nothing could be (no room, or empty text).
    bool Populate(std::string_view text, const TextGenerationSettings& settings);

    const std::vector<UIVertex>& verts() const { return _verts; }
    const std::vector<UILineInfo>& lines() const { return _lines; }
    const std::vector<UICharInfo>& characters() const { return _characters; }
    const std::vector<UIGlyphInfo>& glyphs() const { return _glyphs; }
    int lineCount() const { return static_cast<int>(_lines.size()); }
    int characterCount() const { return static_cast<int>(_characters.size()); }
    int characterCountVisible() const { return static_cast<int>(_glyphs.size()); }
    // The bounds of every glyph.
    Rect rectExtents() const { return _extents; }
    int fontSizeUsedForBestFit() const { return _fontSizeUsed; }

    // The width of the widest line without wrapping, and the height of all lines wrapped at the
    // settings' width (never truncated).
    float GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings) const;
    float GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings) const;

private:
    std::vector<UIVertex> _verts;
    std::vector<UILineInfo> _lines;
    std::vector<UICharInfo> _characters;
    std::vector<UIGlyphInfo> _glyphs;
    Rect _extents;
    int _fontSizeUsed = 0;
};

}  // namespace engine::ui
