/*
 * Holds a label's text and settings, and turns them into sizes for layout and quads for drawing,
 * both through one TextGenerator. Setters ignore an unchanged value; those that can alter the
 * text's measure go through Changed, which drops the cached sizes and marks mesh and layout dirty.
 * The sizes are then measured again when next asked for, and the glyphs when the mesh is next
 * populated.
 */
#include "engine/ui/Text.h"

namespace engine::ui {

void Text::Changed() {
    // Both flags must fall before layout asks again, or it would be given the old sizes.
    _preferredWidthKnown = _preferredHeightKnown = false;
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::SetText(std::string value) {
    if (value == _text) return;
    _text = std::move(value);
    Changed();
}

void Text::SetFont(std::string name) {
    if (name == _font) return;
    _font = std::move(name);
    Changed();
}

void Text::SetFontSize(int size) {
    if (size == _fontSize) return;
    _fontSize = size;
    Changed();
}

void Text::SetFontStyle(FontStyle style) {
    if (style == _fontStyle) return;
    _fontStyle = style;
    Changed();
}

void Text::SetLineSpacing(float spacing) {
    if (spacing == _lineSpacing) return;
    _lineSpacing = spacing;
    Changed();
}

void Text::SetSupportRichText(bool value) {
    if (value == _richText) return;
    _richText = value;
    Changed();
}

void Text::SetAlignment(TextAnchor alignment) {
    if (alignment == _alignment) return;
    _alignment = alignment;
    // Alignment moves the lines without changing their size, so the cached measures stay valid and
    // no new layout is requested.
    SetVerticesDirty();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
    if (mode == _horizontalOverflow) return;
    _horizontalOverflow = mode;
    Changed();
}

void Text::SetVerticalOverflow(VerticalWrapMode mode) {
    if (mode == _verticalOverflow) return;
    _verticalOverflow = mode;
    Changed();
}

void Text::SetResizeTextForBestFit(bool value) {
    if (value == _bestFit) return;
    _bestFit = value;
    Changed();
}

void Text::SetResizeTextMinSize(int size) {
    if (size == _bestFitMin) return;
    _bestFitMin = size;
    Changed();
}

void Text::SetResizeTextMaxSize(int size) {
    if (size == _bestFitMax) return;
    _bestFitMax = size;
    Changed();
}

TextGenerationSettings Text::GetGenerationSettings(Vector2 extents) const {
    TextGenerationSettings settings;
    settings.font = _font;
    settings.fontSize = _fontSize;
    settings.fontStyle = _fontStyle;
    settings.lineSpacing = _lineSpacing;
    settings.richText = _richText;
    settings.textAnchor = _alignment;
    settings.horizontalOverflow = _horizontalOverflow;
    settings.verticalOverflow = _verticalOverflow;
    settings.resizeTextForBestFit = _bestFit;
    settings.resizeTextMinSize = _bestFitMin;
    settings.resizeTextMaxSize = _bestFitMax;
    settings.color = color();
    settings.generationExtents = extents;
    // The pivot is the origin of the generated vertices, which puts them in the rect transform's
    // local space.
    settings.pivot = rectTransform()->pivot();
    return settings;
}

float Text::preferredWidth() const {
    if (!_preferredWidthKnown) {
        // The width is measured without wrapping, so the zero extents have no effect on it.
        _preferredWidth = _generator.GetPreferredWidth(_text, GetGenerationSettings(Vector2::zero()));
        _preferredWidthKnown = true;
    }
    return _preferredWidth;
}

float Text::preferredHeight() const {
    const float width = rectTransform()->rect().width;
    // Wrapping depends on the width, so a height measured at 200 is not reused once the rect is
    // 150 wide, even if the text is unchanged.
    if (!_preferredHeightKnown || _preferredHeightAt != width) {
        _preferredHeight = _generator.GetPreferredHeight(_text, GetGenerationSettings(Vector2(width, 0.0f)));
        _preferredHeightAt = width;
        _preferredHeightKnown = true;
    }
    return _preferredHeight;
}

void Text::OnPopulateMesh(VertexHelper& vh) { PopulateGlyphs(_text, vh); }

void Text::PopulateGlyphs(std::string_view text, VertexHelper& vh) {
    vh.Clear();
    // This layout stays in the generator and is what cachedTextGenerator shows until the next
    // mesh.
    _generator.Populate(text, GetGenerationSettings(GetPixelAdjustedRect().size()));
    const auto& verts = _generator.verts();
    // Vertices come four to a glyph, in the corner order the generator pushed them.
    for (size_t i = 0; i + 3 < verts.size(); i += 4) {
        vh.AddUIVertexQuad({verts[i], verts[i + 1], verts[i + 2], verts[i + 3]});
    }
}

}  // namespace engine::ui
